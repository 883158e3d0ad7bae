// A fixture for the program as a whole: freshly installed, and started as main() starts it.
#pragma once

#include "printing/sheet/output.h"
#include "shell/oldran.h"
#include "support/finestre_test.h"

#include <QDir>
#include <QProcess>

namespace torvela {

class ProgrammaTest : public FinestreTest {
protected:
    ProgrammaTest()
    {
        QFile::remove(percorso("../programma/cartella.txt"));
        QDir::setCurrent(radice.path()); // The folder lists open here.
    }
    ~ProgrammaTest() override { QDir::setCurrent(partenza_); }

    /// Nothing is left of an earlier run but its files.
    void avvia()
    {
        programma_finito = false;
        archivio = Archivio{disco, chiavi, archivio.cartella_programma(), adesso.date().year()};
        desktop.start(desktop.create<OLDRAN>(contesto));
    }

    void dal_menu(const QString& tasto, const QString& voce)
    {
        const QMap<QString, QString> elenchi{{"prenotazioni", "List1"},
                                             {"appartamenti", "List2"},
                                             {"proprietar", "List3"},
                                             {"client", "List4"},
                                             {"disponibilita", "List5"}};
        clerk.click(tasto);
        clerk.pick(elenchi[tasto], voce);
    }

    void dalle_utilita(const QString& voce)
    {
        clerk.click("utilit");
        if (!clerk.visible("List1"))
            clerk.click("Command4");
        clerk.pick("List1", voce);
    }

    /// By the exit button of the window at the front.
    void esci() { clerk.click(clerk.front().exit_control()->objectName()); }

    void compila(std::initializer_list<std::pair<QString, QString>> caselle)
    {
        for (const auto& [casella, testo] : caselle)
            clerk.type(casella, testo);
    }

    /// Presses a button that asks one question, and answers Yes.
    void conferma(const QString& pulsante, const char* domanda)
    {
        clerk.will_answer({Answer::yes});
        clerk.click(pulsante);
        EXPECT_THAT(clerk.said(), testing::ElementsAre(HasText(domanda)));
    }

    /// Presses a button that prints one document, and reads its PDF back for these texts.
    void stampa(const QString& pulsante, const QStringList& attesi)
    {
        stampante.fogli.clear();
        clerk.click(pulsante);
        ASSERT_EQ(stampante.fogli.size(), 1U) << pulsante;
        const QString pdf = radice.filePath("stampa.pdf");
        ASSERT_TRUE(sheet::write_pdf(stampante.fogli[0], pdf));

        QProcess lettore;
        lettore.start("pdftotext", {"-layout", pdf, "-"});
        ASSERT_TRUE(lettore.waitForFinished()) << lettore.errorString();
        const QString letto = QString::fromUtf8(lettore.readAllStandardOutput()).simplified();
        for (const QString& atteso : attesi)
            EXPECT_THAT(letto, HasText(atteso));
    }

private:
    const QString partenza_ = QDir::currentPath();
};

} // namespace torvela
