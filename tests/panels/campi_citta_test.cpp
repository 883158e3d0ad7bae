/*
 * Drives a small address window with town, postcode and province boxes and a list of towns, using
 * simulated clerk input, and compares the three boxes after each step. Where a postcode alone does
 * not settle the town, the boxes stay blank until a line of the list is picked. The forms registro
 * and prenotazione order the parts of that line differently, so the blanks left in the boxes
 * differ too.
 */
#include "panels/campi_citta.h"
#include "support/finestre_test.h"

#include <QTest>

namespace torvela {
namespace {

using testing::ElementsAre;
using Forma = CampiCitta::Forma;

class Indirizzo : public Window {
public:
    Indirizzo(const Contesto& contesto, Forma forma)
        : Window("indirizzo", {}),
          campi(contesto.archivio, forma, citta, cap, &provincia, list_box("elenco"))
    {
        set_width(7000);
        set_page({}, column({cap, citta, provincia, text_area("note").lines(8)}));
    }

private:
    // These references have to stay above campi: members are initialised in the order of
    // declaration, and the constructor hands all three to it.
    TextBox& citta = text_box("citta");
    TextBox& cap = text_box("cap");
    TextBox& provincia = text_box("provincia");
    CampiCitta campi;
};

class CampiCittaTest : public FinestreTest {
protected:
    QStringList campi()
    {
        return {clerk.text("citta"), clerk.text("cap"), clerk.text("provincia")};
    }
};

TEST_F(CampiCittaTest, ANameFindsItsTownButKeepsAPostcodeThatFits)
{
    apri<Indirizzo>(Forma::registro);
    clerk.enter("citta", "cervi");
    EXPECT_THAT(campi(), ElementsAre("CERVIA", "48015", "RA"));

    // ROMA comes padded to 24 characters when found by postcode, while CERVIA, found by name, is
    // not. The Tab must leave 00185 as typed.
    clerk.enter("cap", "00185");
    clerk.press(Qt::Key_Tab);
    EXPECT_THAT(campi(), ElementsAre(QString{"ROMA"}.leftJustified(24), "00185", "RM"));
}

TEST_F(CampiCittaTest, PassingThroughAStoredAddressLeavesItAlone)
{
    const QStringList indirizzi[] = {{"ARNAD", "11020", "AO"}, {"BERLIN", "10997", "D"}};
    for (const Forma forma : {Forma::registro, Forma::prenotazione}) {
        for (const QStringList& indirizzo : indirizzi) {
            apri<Indirizzo>(forma);
            // Set on the controls and not typed, so the clerk's only input is the click and the
            // two Tabs.
            clerk.control<TextBox>("citta").set_text(indirizzo[0]);
            clerk.control<TextBox>("cap").set_text(indirizzo[1]);
            clerk.control<TextBox>("provincia").set_text(indirizzo[2]);
            clerk.click("cap");
            clerk.press(Qt::Key_Tab);
            clerk.press(Qt::Key_Tab);
            EXPECT_EQ(campi(), indirizzo);
            clerk.front().leave();
        }
    }
}

TEST_F(CampiCittaTest, ATownWithAHyphenIsPickedWhole)
{
    const QString nome = "ANTEY-SAINT-ANDRE'";
    apri<Indirizzo>(Forma::registro);
    clerk.enter("cap", "11020");
    EXPECT_THAT(campi(), ElementsAre("", "", ""));
    clerk.pick("elenco", nome.leftJustified(24) + " - 11020 - AO");
    EXPECT_THAT(campi(), ElementsAre(nome, " 11020 ", " AO"));
    EXPECT_FALSE(clerk.visible("elenco"));

    clerk.front().leave();
    apri<Indirizzo>(Forma::prenotazione);
    clerk.enter("cap", "11020");
    clerk.pick("elenco", nome.leftJustified(24) + " - AO - 11020");
    // The name runs up to the first hyphen after the 24-character column, hence 25 with the blank.
    // AO stands between two separators and keeps a blank on both sides.
    EXPECT_THAT(campi(), ElementsAre(nome.leftJustified(25), " 11020", " AO "));
}

TEST_F(CampiCittaTest, AClickWithCtrlPicksTheLineAlreadySelected)
{
    apri<Indirizzo>(Forma::registro);
    clerk.enter("cap", "11020");
    // Down makes a line current without picking it. In Qt a Ctrl-click on a selected item can
    // deselect it, so a pick that relied on the selection could find nothing.
    clerk.press(Qt::Key_Down);
    auto& elenco = clerk.control<ListBox>("elenco");
    QTest::mouseClick(elenco.viewport(), Qt::LeftButton, Qt::ControlModifier,
                      elenco.visualItemRect(elenco.currentItem()).center());
    EXPECT_EQ(clerk.text("cap"), " 11020 ");
}

} // namespace
} // namespace torvela
