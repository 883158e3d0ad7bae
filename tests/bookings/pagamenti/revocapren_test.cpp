/*
 * Checks how a booking is revoked and what of its money goes back. The tests store bookings, reach
 * the page through scegli, and compare both the page and the files. The clerk chooses to return
 * none, part or all of the deposit, while cleaning and security deposit are returned beside it.
 * What was already refunded before the revocation has to be taken off, and leaving the page must
 * change nothing.
 */
#include "bookings/stagione_prenotata.h"

namespace torvela {
namespace {

using testing::ElementsAre;
using RevocaTest = StagionePrenotata;

TEST_F(RevocaTest, APartialRefundFreesThePeriodForAnotherBooking)
{
    // August is stored first, so the booking to revoke is number 2 and a mix-up with the first row
    // would show.
    prenota(rossi, agosto);
    prenota_con_cauzione(luglio);
    scegli(Operazione::saldo_o_revoca, luglio);
    clerk.click("REVOCA");
    EXPECT_FALSE(clerk.window("VisuPrenotCliente")->isVisible());
    // Booking 2, with 400,00 of deposit, 40,00 for cleaning and 150,00 of security deposit to
    // return, on the date of the day.
    EXPECT_THAT(testi({"Text3", "Text2", "Text9", "Text10", "Text11", "Text12", "Text8"}),
                ElementsAre("2", "400,00", "40,00", "150,00", "0001", "0012", "10/05/2026"));
    clerk.click("Option2");
    clerk.enter("Text7", "250");
    clerk.look_at("REVOCAPREN");
    clerk.click("Command1");

    clerk.look_at("VisuPrenotCliente-revocata");
    EXPECT_THAT(testi({"Text10", "Text13", "Text14", "Text16"}),
                ElementsAre("0,00", "-150,00", "ARRIVA IN SERATA - REVOCATO  10/05/2026",
                            " RESTITUITO  €  -250,00"));
    EXPECT_THAT(visibili({"SALDO", "REVOCA", "Text16"}), ElementsAre("Text16"));
    // The three refunds are negative, each in its own field: 250 of the deposit, then 40 and 150.
    EXPECT_EQ(righe("saldi2026.dat").last(), "10/05/2026*0001*-250,00*0*0*-40 *-150 *2*0012");
    // The rent is down to 0,00 and the day of the revocation closes the booking. REVOC003 fits the
    // third row of saldi2026.dat, which follows the rows of the two bookings.
    EXPECT_EQ(righe("prenotazioni2026.dat").last(),
              "0012*0001*04/07/2026*11/07/2026*0,00*400,00*0,00*40,00*150,00*10/05/2026* 1*"
              "REVOC003*2****");
    EXPECT_THAT(righe("periodi2026.ind"), ElementsAre("0012*01/08/2026*08/08/2026*1.200,00*AFF",
                                                      "0012*04/07/2026*11/07/2026*1.200,00*LIB"));
    // Period 2 is free again, so it can be booked, and the new booking gets number 3 instead of
    // the old number.
    EXPECT_EQ(campione.prenota(rossi, 2, "400,00"), 3);

    clerk.pick("List1", "01/08/2026 - ");
    EXPECT_THAT(visibili({"SALDO", "REVOCA", "Text16"}), ElementsAre("SALDO", "REVOCA"));
}

TEST_F(RevocaTest, ASecurityDepositIsNotGivenBackTwice)
{
    restituisci_cauzione(archivio, prenota_con_cauzione(luglio), Importo::euro(100), giorno(2, 4));
    restituisci_cauzione(archivio, prenota_con_cauzione(agosto), Importo::euro(150), giorno(2, 4));
    scegli(Operazione::revoca, luglio);
    // The security deposit is 150,00 in both: after a refund of 100 there are 50,00 to return, and
    // after 150 nothing.
    for (const auto& [dal, da_rendere] : {std::pair{luglio, "50,00"}, {agosto, "0,00"}}) {
        clerk.pick("List1", data_breve(dal) + " - ");
        clerk.click("REVOCA");
        EXPECT_EQ(clerk.text("Text10"), da_rendere);
        clerk.click("Command1");
    }
    // Two bookings and two refunds make the first four rows. Where no security deposit is left,
    // the field is empty and not zero.
    EXPECT_THAT(righe("saldi2026.dat").mid(4),
                ElementsAre("10/05/2026*0001*0,00*0*0*-40 *-50 *1*0012",
                            "10/05/2026*0001*0,00*0*0*-40 **2*0012"));
    // The revocation returned the last 50,00, so even 10 more is refused.
    EXPECT_THROW(restituisci_cauzione(archivio, 1, Importo::euro(10), giorno(2, 8)), Refusal);
}

TEST_F(RevocaTest, TheRefundIsNegativeAndWithinTheDeposit)
{
    prenota(rossi, luglio);
    const auto prima = fotografia();
    scegli(Operazione::saldo_o_revoca, luglio);
    clerk.click("REVOCA");
    // To begin with nothing is returned, and the amount cannot be typed.
    EXPECT_TRUE(clerk.checked("Option1") && clerk.locked("Text7"));
    EXPECT_EQ(clerk.text("Text7"), "0,00");

    clerk.click("Option3");
    clerk.click("Text7");
    // Passing through the locked box fills in the whole deposit.
    clerk.press(Qt::Key_Tab);
    EXPECT_EQ(clerk.text("Text7"), "-400,00");
    EXPECT_TRUE(clerk.locked("Text7"));

    clerk.click("Option2");
    EXPECT_EQ(clerk.text("Text7"), "");
    // The clerk types a positive amount and the page turns it negative. The whole deposit of 400
    // is still accepted.
    clerk.enter("Text7", "400");
    EXPECT_EQ(clerk.text("Text7"), "-400,00");
    // One cent too many and a word are both cleared from the box, and confirming with them writes
    // nothing.
    for (const char* digitato : {"400,01", "meta"}) {
        clerk.type("Text7", digitato);
        clerk.click("Command1");
        EXPECT_EQ(clerk.text("Text7"), "");
    }
    EXPECT_THAT(clerk.said(),
                ElementsAre("E' STATO INSERITO UN VALORE MAGGIORE \n DELL'ACCONTO VERSATO ",
                            HasText("NON E' UN IMPORTO")));

    clerk.click("ESCI");
    EXPECT_TRUE(clerk.visible("REVOCA") && clerk.visible("SALDO"));
    EXPECT_EQ(fotografia(), prima);
}

} // namespace
} // namespace torvela
