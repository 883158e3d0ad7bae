/*
 * Finds a booking by client or by number and checks the receipt that is printed for it. The tests
 * follow which search controls are on view at each step, because the next one depends on how many
 * bookings the client has. A booking's number is its place in the file, counted from 1.
 */
#include "bookings/trova_prenot.h"
#include "support/ristampa_test.h"

namespace torvela {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using TrovaPrenotTest = RistampaTest;

TEST_F(TrovaPrenotTest, AClientsReceiptIsPrintedWithTheDepositDue)
{
    apri<TROVA_PRENOT>();
    EXPECT_EQ(ricerca("stampa"), "Label6 Label7");
    clerk.look_at("TROVA_PRENOT-inizio");
    const auto cerca = [this](const QString& nome) {
        // Command4 stays checked once clicked, so it is cleared first and the second click starts
        // the client search afresh.
        if (clerk.checked("Command4"))
            clerk.click("Command4");
        clerk.click("Command4");
        EXPECT_EQ(ricerca("stampa"), "Combo1");
        clerk.pick("Combo1", nome);
    };

    cerca("ROSSI MARIO");
    EXPECT_EQ(ricerca("stampa"), "List1 stampa");
    EXPECT_THAT(clerk.lines("List1"), ElementsAre("001 0012", "003 0012"));
    clerk.look_at("TROVA_PRENOT");
    clerk.pick("List1", "001");
    EXPECT_THAT(stampa("stampa"), AllOf(HasText("001 / 12"), HasText("..€ 150,00")));

    cerca("VERDI LUCA");
    // A single booking needs no list: its number goes straight into Text1.
    EXPECT_EQ(ricerca("stampa"), "Text1 stampa");
    EXPECT_THAT(stampa("stampa"), AllOf(HasText("002 / 12"), HasText("..€ 237,50")));

    cerca("BIANCHI ADA");
    EXPECT_EQ(stampa("stampa"), "");
    clerk.click("USCITA");
    EXPECT_EQ(clerk.front_name(), "MENU");
}

TEST_F(TrovaPrenotTest, TheNamesakePickedIsPrintedUntilTheBookingIsRevoked)
{
    prenota(campione.cliente("VERDI LUCA"), 9, "900,00");
    apri<TROVA_PRENOT>();
    clerk.click("Command4");
    // Two clients are now called VERDI LUCA, so the line is picked by its position and not by its
    // text.
    clerk.pick_line("Combo1", 3);
    EXPECT_THAT(stampa("stampa"), HasText("004 / 12"));

    // The booking is revoked behind the open window, so the second print must notice what the
    // first could not.
    revoca_prenotazione(archivio, 4, {}, giorno(2, 4));
    EXPECT_EQ(stampa("stampa"), "");
    EXPECT_THAT(clerk.said(), ElementsAre(HasText("004 E' STATA REVOCATA IL 02/04/2026")));
}

TEST_F(TrovaPrenotTest, TheNumberSearchListsEveryBookingUpToTheThousandth)
{
    const QStringList tre = righe("prenotazioni2026.dat");
    // ROSSI's first booking fills places 1 to 999 and VERDI's takes 1000, which is why number 2
    // prints ROSSI below.
    scrivi("prenotazioni2026.dat", QStringList(999, tre[0]) << tre[1]);
    apri<TROVA_PRENOT>();
    clerk.click("Command4");
    clerk.pick("Combo1", "VERDI LUCA");
    EXPECT_EQ(clerk.text("Text1"), "1000");

    clerk.click("Command5");
    EXPECT_FALSE(clerk.checked("Command4"));
    EXPECT_EQ(ricerca("stampa"), "Text1 List1");
    EXPECT_EQ(clerk.lines("List1").size(), 1000);
    clerk.look_at("TROVA_PRENOT-numero");
    clerk.type("Text1", "2");
    EXPECT_THAT(stampa("stampa"), HasText("ROSSI MARIO"));
    clerk.type("Text1", "");
    clerk.pick("List1", "1000");
    EXPECT_THAT(stampa("stampa"), AllOf(HasText("1000 / 12"), HasText("VERDI LUCA")));
    clerk.type("Text1", "1001");
    EXPECT_EQ(stampa("stampa"), "");
}

} // namespace
} // namespace torvela
