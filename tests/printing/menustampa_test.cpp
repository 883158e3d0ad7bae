/*
 * Drives the print menu as a clerk would, by clicking, typing and picking, and compares what is
 * visible and what is printed. In these tests stampa gives the text printed by a press, or an
 * empty string when nothing came out. The steps within a test build on each other, since the
 * window keeps its state between clicks.
 */
#include "printing/menustampa.h"
#include "support/ristampa_test.h"

namespace torvela {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Not;
using MenuStampaTest = RistampaTest;

TEST_F(MenuStampaTest, AtMostOneChoiceIsOpen)
{
    apri<menustampa>();
    clerk.look_at("menustampa-inizio");
    // Each step starts from the state left by the one before. Opening another choice closes the
    // current one; a second press closes Command7 but leaves Command2 marked.
    const struct {
        QString premuto, segnato, riquadro;
    } passi[] = {{"Command1", "Command1", "SCELTAPRENOT"},
                 {"Command6", "Command6", "STAMPDISPON"},
                 {"Command2", "Command2", ""},
                 {"Command2", "Command2", ""},
                 {"Command7", "Command7", "SCELTA"},
                 {"Command7", "", ""}};
    for (const auto& [premuto, segnato, riquadro] : passi) {
        EXPECT_EQ(stampa(premuto), "");
        EXPECT_EQ(visibili({"SCELTAPRENOT", "STAMPDISPON", "SCELTA"}), riquadro);
        for (const char* pulsante : {"Command1", "Command2", "Command6", "Command7"})
            EXPECT_EQ(clerk.text(pulsante), pulsante == segnato ? "_" : "") << premuto;
    }
    clerk.click("Command3");
    EXPECT_EQ(clerk.front_name(), "MENU");
}

TEST_F(MenuStampaTest, AReceiptIsPrintedOnlyForTheNumberOfABooking)
{
    apri<menustampa>();
    clerk.click("Command1");
    clerk.click("Command4");
    clerk.look_at("menustampa-nome");
    clerk.pick("Combo1", "ROSSI MARIO");
    // The print button appears once a name is picked, but after the switch to Command5 it is
    // hidden again.
    EXPECT_EQ(ricerca("stampapre"), "Text1 List1 stampapre");
    clerk.look_at("menustampa");
    clerk.pick("List1", "003");
    EXPECT_THAT(stampa("stampapre"), AllOf(HasText("003 / 12"), HasText("..€ 160,00")));

    clerk.click("Command5");
    EXPECT_EQ(ricerca("stampapre"), "Text1 List1");
    EXPECT_THAT(clerk.lines("List1"), ElementsAre("001 0012", "003 0012"));
    // Booking 2 is not among the two lines listed, yet typing its number prints it.
    clerk.type("Text1", "2");
    EXPECT_THAT(stampa("stampapre"), HasText("VERDI LUCA"));
    // With three bookings, 4 is just past the end; each bad entry prints nothing and gives one
    // message.
    for (const char* sbagliato : {"4", "0", "2a", ""}) {
        clerk.type("Text1", sbagliato);
        EXPECT_EQ(stampa("stampapre"), "");
        EXPECT_THAT(clerk.said(), ElementsAre(HasText("NESSUNA PRENOTAZIONE")));
    }

    // Closing and reopening the choice drops the filter, so all three bookings are listed again.
    clerk.click("Command1");
    clerk.click("Command1");
    EXPECT_THAT(clerk.lines("List1"), ElementsAre("001", "002", "003"));
}

TEST_F(MenuStampaTest, TheMonthPrintedIsTheOneShown)
{
    const auto in_vista = [this] {
        return visibili({"Label14", "Label13", "Combo2", "stampaDIS"});
    };
    const auto stagione = AllOf(HasText("ANNO DI GESTIONE"), Not(HasText("MESE : ")));
    apri<menustampa>();
    clerk.click("Command6");
    clerk.click("XMESE");
    EXPECT_EQ(in_vista(), "Combo2");
    clerk.click("TOTALE");
    EXPECT_EQ(in_vista(), "Label14 stampaDIS");
    clerk.click("XMESE");
    // Without a chosen month the list stands at all months, and printing gives the whole season.
    EXPECT_EQ(clerk.text("Combo2"), "TUTTI I MESI");
    EXPECT_THAT(stampa("stampaDIS"), stagione);

    clerk.pick("Combo2", "MAGGIO");
    // Two presses close and reopen the choice; the month picked must survive them.
    clerk.click("Command6");
    clerk.click("Command6");
    clerk.look_at("menustampa-mese");
    EXPECT_THAT(stampa("stampaDIS"), HasText("MESE : MAGGIO"));
    // The whole season wins over the month still picked in the list.
    clerk.click("TOTALE");
    EXPECT_THAT(stampa("stampaDIS"), stagione);
    clerk.click("TOTALE");
    EXPECT_EQ(in_vista(), "Label14 Label13");
}

TEST_F(MenuStampaTest, ARegisterIsPrintedAsItsSwitchTurnsOn)
{
    apri<menustampa>();
    clerk.click("Command7");
    EXPECT_THAT(stampa("Command8"), HasText("ELENCO : PROPRIETARI"));
    EXPECT_THAT(stampa("Command9"), HasText("ELENCO : CLIENTI"));
    EXPECT_THAT(stampa("Command10"), HasText("ELENCO : APPARTAMENTI"));
    clerk.look_at("menustampa-elenchi");
    // The three switches exclude each other, so only the last one pressed can still be on.
    EXPECT_FALSE(clerk.checked("Command8") || clerk.checked("Command9"));
    // This press turns the switch off, which must not print the register a second time.
    EXPECT_EQ(stampa("Command10"), "");
}

} // namespace
} // namespace torvela
