/*
 * Drives the apartment card through its controls and compares the screen, the messages and the
 * rows of the apartments file. The fixture stores two owners and gives both apartments to the
 * first, so BIANCHI stands for an owner who has none. A test changes the archive before it opens
 * the card, then types, picks and stores through the clerk. Messages are taken as they are read,
 * so a test reads or discards earlier ones before it matches the next exactly.
 */
#include "owners_apartments/scheda_test.h"
#include "store/anagrafiche.h"

namespace torvela {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto file_appartamenti = "appartamenti.ind";

class AppartamentTest : public SchedaTest {
protected:
    AppartamentTest()
    {
        const QString rossi = campione.proprietario("ROSSI");
        campione.proprietario("BIANCHI");
        // VIA ROMAGNA has to be stored before VIA ROMA: the completion test types "via ro", which
        // fits both, and expects the first.
        campione.appartamento("0001", rossi, "VIA ROMAGNA");
        campione.appartamento("0002", rossi, "VIA ROMA");
    }
};

TEST_F(AppartamentTest, AnOwnersApartmentsAreListedAndEachIsRewrittenInItsRow)
{
    // Row 1 is overwritten with little more than owner, code and street, so that picking 0001
    // later meets an incomplete card while 0002 stays complete.
    salva_appartamenti(archivio, 1, {.proprietario = "0001", .codice = "0001"}, "VIA ROMAGNA");
    apri<appartament>();
    clerk.look_at("appartament-vuota");
    EXPECT_TRUE(clerk.locked("Text2") && !clerk.enabled("Check1"));
    clerk.enter("Combo1", "rossi");
    EXPECT_THAT(clerk.lines("List1"), ElementsAre("1 - 0001 - VIA ROMAGNA", "2 - 0002 - VIA ROMA"));
    // The last apartment listed is the one loaded: "2" from Text22 followed by the code "0002"
    // from Text44.
    EXPECT_EQ(clerk.text("Text22") + clerk.text("Text44"), "20002");

    clerk.click("Text2");
    clerk.type("Text9", "vista mare");
    EXPECT_THAT(registra_scheda(), IsEmpty());
    // Index 1 is the second apartment. Owner 0001 opens the row, code 0002 closes it, and the
    // typed note lands just before the code.
    EXPECT_EQ(righe(file_appartamenti)[1],
              "0001*0002*7*BIL*SI*1*NO*PRIMO*4*ESTIVO**vista mare*0002");

    clerk.pick("List1", "0001");
    EXPECT_FALSE(clerk.visible("List1") || clerk.checked("Option2"));
    clerk.pick("Combo2", "ANNUALE");
    EXPECT_THAT(clerk.said(), ElementsAre("LA SCHEDA NON E' COMPLETA"));
    clerk.click("SCEGLI");
    EXPECT_FALSE(clerk.enabled("Check1"));
    // Going back to 0002 reads the note from the archive again, after the incomplete card of 0001
    // has been on screen.
    clerk.pick("List1", "0002");
    EXPECT_EQ(clerk.text("Text9"), "vista mare");

    clerk.click("cambia");
    EXPECT_EQ(clerk.text("Text1") + clerk.text("Text2") + clerk.text("Text27"), "");
    EXPECT_FALSE(clerk.visible("SCEGLI") || clerk.enabled("Check1"));
}

TEST_F(AppartamentTest, WithoutAPeriodicityTheCalendarWaitsForOne)
{
    Appartamento senza = carica_appartamenti(archivio)[2];
    // A complete apartment loses just its periodicity, so the message and the shut calendar can
    // have no other cause.
    senza.periodicita.clear();
    salva_appartamenti(archivio, 2, senza, "VIA ROMA");
    apri_scheda_di("ROSSI");
    EXPECT_THAT(clerk.said(), ElementsAre("DEVI VALORIZZARE LA PERIODICITA'"));
    EXPECT_FALSE(clerk.enabled("Check1"));
    const auto prima = fotografia();
    // The save is declined, yet the calendar opens: it waits for a periodicity on the card, not
    // for a stored one. The snapshot proves that nothing was written.
    registra_scheda(Answer::no);
    EXPECT_TRUE(clerk.enabled("Check1"));
    EXPECT_EQ(fotografia(), prima);
}

TEST_F(AppartamentTest, ANewApartmentNeedsACodeOfItsOwnAndARowThatCanBeWritten)
{
    apri_scheda_di("BIANCHI");
    clerk.press(Qt::Key_Tab);
    clerk.keys("2");
    clerk.press(Qt::Key_Tab);
    EXPECT_THAT(clerk.said(), ElementsAre("NON CI SONO APPARTAMENTI PER QUESTO PROPRIETARIO",
                                          "CODICE APPARTAMENTO E' OBLIGATORIO ",
                                          "CODICE APPARTAMENTO GIA' INSERITO "));
    // The two texts are joined: the focus is back on Text44 and the refused code has been emptied.
    EXPECT_EQ(clerk.focused() + clerk.text("Text44"), "Text44");
    // A letter, five digits and a blank between digits are each refused. Blanks around the number
    // are not: " 7 " below becomes "0007".
    for (const QString errato : {"2B", "abc", "12345", "0 7"}) {
        clerk.enter("Text44", errato);
        EXPECT_THAT(clerk.said(), ElementsAre(HasText('"' + errato + "\" NON E' UN CODICE")));
        EXPECT_EQ(clerk.focused(), "Text44");
    }
    clerk.enter("Text44", " 7 "); // Another code than 2.
    EXPECT_EQ(clerk.text("Text44"), "0007");
    clerk.pick("Combo3", "VIA ROMA");
    compila_dati();

    const auto prima = fotografia();
    // Each case is a code, a row and the refusal expected. Code 1 belongs to a stored apartment
    // and 1000 is reserved. Code 3 is free, but with two rows stored a new apartment must go to
    // row 3, so row 4, row 1 and no row are all refused.
    const std::array<QString, 3> casi[] = {{"1", "3", "GIA' ASSEGNATO"},
                                           {"1000", "3", "RISERVATO"},
                                           {"3", "4", "LA 3 PER UNO NUOVO"},
                                           {"3", "1", "LA 3 PER UNO NUOVO"},
                                           {"3", "", "LA 3 PER UNO NUOVO"}};
    for (const auto& [codice, riga, rifiuto] : casi) {
        clerk.type("Text44", codice);
        clerk.type("Text27", riga);
        EXPECT_THAT(registra_scheda(), ElementsAre(HasText(rifiuto)));
        EXPECT_EQ(fotografia(), prima);
    }

    clerk.type("Text27", "3");
    registra_scheda();
    // The same card is stored a second time. The file must still hold a single new row, since the
    // second save rewrites row 3 instead of adding a fourth.
    EXPECT_THAT(registra_scheda(), IsEmpty());
    EXPECT_THAT(righe(file_appartamenti).mid(2),
                ElementsAre("0002*0002*3**SI*1*NO*TERRA*4*ESTIVO***0003"));
    EXPECT_EQ(clerk.text("Text23"), "3");

    // Another owner's apartment is not replaced by a card that never showed it.
    const auto registrati = righe(file_appartamenti);
    clerk.type("Text44", "1");
    clerk.type("Text27", "1");
    // Even with a yes ready the file must stay as it is. Picking the periodicity starts the save,
    // and the second message names the owner who holds 0001.
    clerk.will_answer({Answer::yes});
    clerk.pick("Combo2", "ESTIVO");
    EXPECT_THAT(clerk.said().value(1), HasText("0001 (VIA ROMAGNA) E' REGISTRATO A NOME DI ROSSI"));
    EXPECT_EQ(righe(file_appartamenti), registrati);
}

TEST_F(AppartamentTest, ACardWithoutAnOwnerIsNotStored)
{
    apri_scheda_di("BIANCHI");
    // Discards the message about an owner without apartments, which would otherwise spoil the
    // exact match below.
    clerk.said();
    clerk.click("cambia");
    clerk.click("AGGIUNGI");
    clerk.enter("Text44", "3");
    clerk.pick("Combo3", "VIA ROMA");
    compila_dati();
    EXPECT_THAT(registra_scheda(), ElementsAre(HasText("SCEGLI PRIMA IL PROPRIETARIO")));
    EXPECT_EQ(righe(file_appartamenti).size(), 2);
    EXPECT_EQ(clerk.text("Text44"), "0003");
}

TEST_F(AppartamentTest, StreetsAreCompletedOrAdded)
{
    apri_scheda_di("ROSSI");
    clerk.enter("Text2", "via ro");
    EXPECT_EQ(clerk.text("Text2"), "VIA ROMAGNA");
    clerk.enter("Text2", "via po");

    clerk.click("AGGIUNGI");
    clerk.look_at("appartament-nuovo");
    EXPECT_EQ(clerk.text("Text22") + clerk.text("Text27"), "33");
    clerk.keys("9");
    // Leaving the field adds the street at once, so the mistyped name stays in the file as 0004
    // and the corrected one becomes 0005. The apartment keeps the last one entered.
    clerk.enter("Combo3", "via dnate");
    clerk.enter("Combo3", "via dante");
    compila_dati();
    registra_scheda();
    EXPECT_THAT(righe("Vie.dat").mid(2),
                ElementsAre("0003**VIA PO* $$", "0004**VIA DNATE* $$", "0005**VIA DANTE* $$"));
    EXPECT_EQ(Immobili{archivio}.via_di(u"9"), "VIA DANTE");
    clerk.click("SCEGLI");
    EXPECT_EQ(clerk.lines("List1").last(), "3 - 0009 - VIA DANTE");
}

TEST_F(AppartamentTest, ClicksStepThroughTheFloors)
{
    apri_scheda_di("ROSSI");
    // Six values, the blank among them, take seven clicks to come round to TERRA again.
    for (const char* piano : {"TERRA", "PRIMO", "SECONDO", "TERZO", "OLTRE IL 3°", "", "TERRA"}) {
        clerk.click("Text7");
        EXPECT_EQ(clerk.text("Text7"), piano);
    }
}

} // namespace
} // namespace torvela
