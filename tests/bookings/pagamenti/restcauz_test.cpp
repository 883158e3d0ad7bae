/*
 * Checks the window that gives a security deposit back, on the page and in the files. The fixture
 * stores three bookings, of which the second has paid a deposit of 150,00, and a client without
 * bookings. A booking is chosen by number or by client name, then the amount is entered and saved.
 * A refund is limited by what is left of the deposit, so the tests repeat it until nothing
 * remains, and then try a booking that paid none.
 */
#include "bookings/pagamenti/restcauz.h"
#include "bookings/stagione_prenotata.h"

namespace torvela {
namespace {

using testing::ElementsAre;

class RimborsoCauzioneTest : public StagionePrenotata {
protected:
    RimborsoCauzioneTest()
    {
        prenota(rossi, giorno(6, 6));
        prenota_con_cauzione(luglio);
        prenota(campione.cliente("BIANCHI ADA"), agosto);
        campione.cliente("VERDI UGO");
        apri<RESTCAUZ>();
    }

    // The boxes that describe the chosen booking. The amount in Text3 is left out, as the clerk
    // types it.
    const QStringList pagina{"Text1", "Text2", "Label6", "Label9",
                             "Text4", "Text5", "Text6",  "Text7"};
};

TEST_F(RimborsoCauzioneTest, RefundsADepositPaidOnBooking)
{
    clerk.look_at("RESTCAUZ-vuota");
    EXPECT_THAT(clerk.lines("NRICH"), ElementsAre("001", "002", "003"));
    clerk.enter("NRICH", "2");
    EXPECT_THAT(testi(pagina), ElementsAre("002", "ROSSI MARIO", "04/07/2026 - 11/07/2026",
                                           "150,00", "0001", "0012", "ARRIVA IN SERATA", "1"));
    EXPECT_THAT(visibili({"NOCLI", "Text2"}), ElementsAre("Text2"));
    EXPECT_EQ(clerk.focused(), "Text3");

    // One cent more than the deposit is refused, and the amount is entered anew.
    clerk.enter("Text3", "150,01");
    clerk.click("SALVA");
    EXPECT_THAT(clerk.said(), ElementsAre(HasText("AL MASSIMO € 150,00")));

    clerk.enter("Text3", "50");
    clerk.look_at("RESTCAUZ");
    clerk.click("SALVA");
    // The refund is typed as 50 and stored as a negative amount.
    EXPECT_EQ(righe("saldi2026.dat").last(), "10/05/2026*0001*0*0*0*0*-50,00*002*0012");
    // The rest is 150,00 less 50,00, and the note keeps its old text before the new one.
    EXPECT_THAT(
        testi({"Text3", "Label9", "Text6"}),
        ElementsAre("-50,00", "100,00", "ARRIVA IN SERATA - RESTITUITA CAUZIONE IL 10/05/2026"));
    // The button stays off after a save until a booking is picked, so a second click cannot repeat
    // the refund.
    EXPECT_FALSE(clerk.enabled("SALVA"));
    clerk.pick("NRICH", "003");
    EXPECT_TRUE(clerk.enabled("SALVA"));

    // Once all of it is back, the deposit is not given back a second time.
    clerk.pick("NRICH", "002");
    // A double click fills in what is left, 100,00, which brings the refunds to 150,00.
    clerk.double_click("Text3");
    clerk.click("SALVA");
    EXPECT_EQ(righe("saldi2026.dat").last(), "10/05/2026*0001*0*0*0*0*-100,00*002*0012");
    const auto restituita = fotografia();
    clerk.pick("NRICH", "002");
    clerk.enter("Text3", "20");
    clerk.click("SALVA");
    // The first message comes on entering the amount and the second on saving, which is refused.
    EXPECT_THAT(clerk.said(), ElementsAre("NON E' STATA VERSATA NESSUNA CAUZIONE",
                                          HasText("E' GIA' STATA RESTITUITA TUTTA")));
    EXPECT_EQ(fotografia(), restituita);
}

TEST_F(RimborsoCauzioneTest, ANameChoosesTheLastBookingOrNone)
{
    clerk.pick("NOCLI", "ROSSI MARIO");
    // ROSSI MARIO has bookings 1 and 2, and the later one is taken. By name the number shows as 2,
    // where the list of numbers gives 002.
    EXPECT_THAT(testi({"Text1", "Label9"}), ElementsAre("2", "150,00"));
    EXPECT_THAT(visibili({"NRICH", "Text1"}), ElementsAre("Text1"));
    clerk.type("NOCLI", "bianchi ada");
    clerk.click("Text6");
    EXPECT_THAT(testi({"Text1", "Label9", "Text6"}), ElementsAre("3", "0,00", ""));

    clerk.pick("NOCLI", "VERDI UGO");
    EXPECT_THAT(clerk.said(), ElementsAre(HasText("NON HA PRENOTAZIONI")));
    // The one text left is the deposit, back to zero, so nothing of BIANCHI ADA remains beside the
    // new name.
    EXPECT_EQ(testi(pagina).join(""), "0,00");

    clerk.pick("NOCLI", "ROSSI MARIO");
    // A double click on the number clears the page and brings the list of numbers back.
    clerk.double_click("Text1");
    EXPECT_EQ(testi(pagina).join(""), "");
    clerk.pick("NRICH", "001");
    EXPECT_EQ(clerk.text("Label6"), "06/06/2026 - 13/06/2026");

    // A long name is shown whole.
    const QString lungo = "MARIA ANTONIETTA DE' BORBONI DELLE DUE SICILIE";
    // The week after the one BIANCHI ADA has taken, in the same flat.
    prenota(campione.cliente(lungo), agosto.addDays(7));
    clerk.click("ESCI");
    apri<RESTCAUZ>();
    clerk.pick("NRICH", "004");
    clerk.look_at("RESTCAUZ-nome-lungo");
    EXPECT_EQ(clerk.text("Text2"), lungo);
    EXPECT_TRUE(clerk.visible("Text2") && mostra_intero("Text2"));
}

TEST_F(RimborsoCauzioneTest, NeedsABookingAndAnAmountButOnlyWarnsOfNoDeposit)
{
    const auto prima = fotografia();
    const QString senza_cauzione = "NON E' STATA VERSATA NESSUNA CAUZIONE";
    // There are three bookings, so 4 finds none. The first save then lacks both amount and booking
    // and names the amount; the second has an amount and names the booking.
    clerk.enter("NRICH", "4");
    clerk.click("SALVA");
    clerk.enter("Text3", "20");
    clerk.click("SALVA");
    EXPECT_THAT(clerk.said(), ElementsAre(HasText("NESSUNA PRENOTAZIONE HA QUESTO NUMERO"),
                                          "NON E' STATO INSERITO NESSUN IMPORTO", senza_cauzione,
                                          HasText("NON E' STATA SCELTA NESSUNA PRENOTAZIONE")));
    EXPECT_EQ(fotografia(), prima);

    clerk.pick("NRICH", "003");
    EXPECT_EQ(clerk.text("Text3"), "");
    clerk.enter("Text3", "20");
    clerk.click("SALVA");
    // A booking that paid no deposit gets a warning and the refund is stored, whereas one whose
    // deposit is all returned was refused above.
    EXPECT_THAT(clerk.said(), ElementsAre(senza_cauzione));
    EXPECT_EQ(righe("noteaff2026.dat").last(), " - RESTITUITA CAUZIONE IL 10/05/2026*003*0012");
    // The new note is the second row, after the one stored with booking 2.
    EXPECT_EQ(clerk.text("Text7"), "2");
}

} // namespace
} // namespace torvela
