// Showing the PDF that stands in for the paper on a machine without a printer.
#include "support/finestre_test.h"

#include <QScopeGuard>
#include <QTest>

namespace torvela {
namespace {

using MostraPdfTest = FinestreTest;

TEST_F(MostraPdfTest, TheClerkIsToldWhereAPdfIsOnlyWhenNothingOpensIt)
{
    const auto ripristino = qScopeGuard([path = qgetenv("PATH")] { qputenv("PATH", path); });
    qputenv("PATH", percorso(".").toLocal8Bit());
    const QString pdf = percorso("Ricevuta 2026-001.pdf");
    const auto non_si_apre = [&] {
        mostra_pdf(pdf);
        QStringList detti;
        EXPECT_TRUE(QTest::qWaitFor([&] { return !(detti << clerk.said()).isEmpty(); }));
        EXPECT_THAT(detti, testing::ElementsAre(HasText(pdf)));
    };
    non_si_apre(); // There is no xdg-open.

    // This one opens only a file that exists.
    scrivi_byte("xdg-open", "#!/bin/sh\n[ -f \"$1\" ] || exit 3\n: > \"$1.aperto\"\n");
    QFile::setPermissions(percorso("xdg-open"), QFile::ReadOwner | QFile::ExeOwner);
    scrivi_byte("Fattura.pdf", "%PDF");
    mostra_pdf(percorso("Fattura.pdf"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(percorso("Fattura.pdf.aperto")); }));
    non_si_apre();
}

} // namespace
} // namespace torvela
