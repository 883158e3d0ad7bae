// The README's first booking, on the sample agency. Its pictures come from here.
#include "campione/archivi.h"
#include "printing/sheet/output.h"
#include "shell/oldran.h"
#include "support/finestre_test.h"

#include <QDir>

namespace torvela {
namespace {

class DemoTest : public FinestreTest {
protected:
    // The current directory is set first, because dati/ is saved as a relative path and has to
    // lead into radice.
    DemoTest()
    {
        QDir::setCurrent(radice.path());
        archivio.salva_cartella("dati/"); // The menu shows it, and a picture should not date.
        archivio_dimostrativo(archivio, contesto.oggi());
    }
    ~DemoTest() override { QDir::setCurrent(partenza); }

    const QString partenza = QDir::currentPath();
};

TEST_F(DemoTest, ANewcomerTakesAFirstBooking)
{
    desktop.start(desktop.create<OLDRAN>(contesto));
    clerk.click("AVANTI");
    // The sample agency already gives the check something to show, so it comes up before the menu.
    ASSERT_EQ(clerk.front_name(), "controlloentruscit");
    clerk.click("ESCI");
    clerk.click("prenotazioni");
    clerk.look_at("readme-menu");

    clerk.pick("List1", "INSERISCI PRENOTAZIONE");
    clerk.pick("Combo1", "0102");
    // Three letters are enough for a client on file: the receipt below names ROSSI MARIO, and no
    // question about a new client comes up.
    clerk.enter("Text8", "ros");
    clerk.click("CONFERMA");
    clerk.pick("List1", "01/08/2026 - 15/08/2026");
    clerk.double_click("Text17");
    clerk.type("Text20", "Arrivano in treno, nel pomeriggio");
    clerk.look_at("readme-booking");
    clerk.click("SALVA");
    clerk.click("STAMPA");
    ASSERT_EQ(stampante.fogli.size(), 1u);
    EXPECT_EQ(stampante.fogli[0].text(3, 2), "Spett.le Signor ROSSI MARIO");
    // The receipt goes to the test's own folder when the variable is not set.
    const QString cartella = qEnvironmentVariable("TORVELA_SCREENSHOTS", radice.path());
    EXPECT_TRUE(sheet::write_pdf(stampante.fogli[0], cartella + "/readme-receipt.pdf"));
    clerk.click("ESCI");

    clerk.click("appartamenti");
    clerk.pick("List2", "INSERIMENTO / MODIFICA");
    // The owner's name is read from the archive, so the test does not depend on who owns 0102 in
    // the sample.
    clerk.pick("Combo1", Immobili{archivio}.proprietario_di(u"0102").nominativo);
    clerk.pick("List1", "0102");
    clerk.look_at("readme-calendar");
    EXPECT_EQ(clerk.text("situ34"), "AFF");
}

} // namespace
} // namespace torvela
