/*
 * Checks the page that collects a further deposit or the balance of a booking. apri_saldo stores
 * the booking, picks it through scegli and opens the page. An amount up to the open rent is a
 * deposit, while the sum of the rent and the ticked items settles the booking; amounts between or
 * above are refused. The tests follow this into saldi2026.dat, the booking row and the notes, and
 * also check that a payment refused or not written leaves the files alone.
 */
#include "bookings/pagamenti/restcauz.h"
#include "bookings/stagione_prenotata.h"

namespace torvela {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SaldoTest : public StagionePrenotata {
protected:
    // Settings and other bookings must be in place before this call, since it goes as far as the
    // open page.
    void apri_saldo(const NuovaPrenotazione& nuova)
    {
        registra_prenotazione(archivio, nuova);
        scegli(Operazione::saldo, nuova.prenotazione.dal);
        clerk.click("SALDO");
    }
};

TEST_F(SaldoTest, AFurtherDepositThenTheBalanceThenTheRefund)
{
    NuovaPrenotazione nuova = settimana(rossi, luglio);
    nuova.nota = "CON CANE";
    apri_saldo(nuova);
    EXPECT_FALSE(clerk.window("VisuPrenotCliente")->isEnabled());
    EXPECT_EQ(clerk.focused(), "Text14");
    EXPECT_THAT(testi({"Text1", "Text3", "Text4", "Text5", "Text6", "Text16", "Text17"}),
                ElementsAre("    1 - 0012 - 0001 - DE-LUCA ANNA             - VIA TRENTO-", "1",
                            "ROSSI MARIO", "MILANO", "     - 04/07/2026 - 11/07/2026", "0001",
                            "0012"));
    // The rent is 1.200,00 with 400,00 paid. Another 299,50 makes 699,50 and leaves 500,50, so the
    // booking stays open.
    clerk.type("Text14", "299,5");
    clerk.click("Command1");
    EXPECT_THAT(testi({"Text8", "Text10"}), ElementsAre("699,50", "500,50"));
    EXPECT_THAT(visibili({"SALDO", "REVOCA"}), ElementsAre("SALDO", "REVOCA"));

    // Moves the clock, so that the balance carries a date of its own in the rows and notes below.
    adesso = adesso.addDays(1);
    clerk.click("SALDO");
    // Leaves out the item of 50,00. Cleaning at 40,00 and the security deposit at 150,00 remain,
    // so the items come to 190,00 and the whole to 690,50.
    clerk.click("Check1");
    clerk.double_click("Text14");
    clerk.look_at("saldoaff");
    EXPECT_THAT(testi({"Text2", "Text14", "Text15"}),
                ElementsAre("190,00", "690,50", "11/05/2026"));
    clerk.click("Command1");
    EXPECT_THAT(testi({"Text9", "Text10"}), ElementsAre("500,50", "0,00"));
    EXPECT_THAT(visibili({"SALDO", "REVOCA"}), IsEmpty());
    clerk.click("ESCI");

    adesso.setDate(giorno(11, 7));
    apri<RESTCAUZ>();
    EXPECT_EQ(clerk.text("Text1"), "001") << "the only booking of the year is chosen already";
    clerk.double_click("Text3");
    clerk.click("SALVA");

    // One row for each movement: the booking, the further deposit, the balance with its items
    // apart, and the refund.
    EXPECT_THAT(righe("saldi2026.dat"),
                ElementsAre("01/03/2026*0001*400,00*0,00*0*0,00*0,00*1*0012",
                            "10/05/2026*0001*299,50*0*0*0*0*1*0012",
                            "11/05/2026*0001*0*500,50*0*40,00*150,00*1*0012",
                            "11/07/2026*0001*0*0*0*0*-150,00*001*0012"));
    EXPECT_THAT(righe("prenotazioni2026.dat"),
                ElementsAre("0012*0001*04/07/2026*11/07/2026*1.200,00*699,5*0,00*0,00*0,00*"
                            "11/05/2026*2*3*1****"));
    // The first payment leaves the original note as it was and writes a second row, which the
    // later steps extend.
    EXPECT_THAT(righe("noteaff2026.dat"),
                ElementsAre("CON CANE*1*0012",
                            "CON CANE - Versato ACCONTO IL 10/05/2026 - SALDATO IL 11/05/2026 - "
                            "RESTITUITA CAUZIONE IL 11/07/2026*1*0012"));
}

TEST_F(SaldoTest, TakesPartOfTheRentOrAllThatIsDue)
{
    apri_saldo(settimana(rossi, luglio));
    // The open rent is 800,00 and the items add 50, 40 and 150, so 1.040,00 is all that is due.
    // Amounts up to 800 pass, and so does exactly 1.040; 850 is more than the rent and less than
    // the whole.
    const std::pair<QString, QString> casi[] = {
        {"0", "0,00"}, {"800", "800,00"}, {"1040", "1.040,00"}, {"800,01", ""},
        {"850", ""},   {"1040,01", ""},   {"-1", ""},           {"cento", ""}};
    for (const auto& [digitato, mostrato] : casi) {
        clerk.enter("Text14", digitato);
        EXPECT_EQ(clerk.text("Text14"), mostrato) << digitato;
        // The list holds one message where the box was cleared and is empty where the amount was
        // accepted.
        EXPECT_EQ(clerk.said(), QStringList(mostrato.isEmpty() ? 1 : 0,
                                            " IL VALORE DIGITATO NON PUO' ESSERE VALIDO "));
    }
}

TEST_F(SaldoTest, DepositsThatCoverTheRentLeaveTheItemsToCollect)
{
    // The first booking has paid its rent exactly and the second 50,00 too much. ND marks cleaning
    // and security deposit as not due, while 0,00 leaves the first item to collect.
    scrivi("prenotazioni2026.dat",
           {"0012*0001*04/07/2026*11/07/2026*900,00*900,00*0,00*ND*ND*0.00.00***1****",
            "0012*0001*01/08/2026*08/08/2026*900,00*950,00*0,00*ND*ND*0.00.00***2****"});
    for (const QDate dal : {luglio, agosto}) {
        scegli(Operazione::saldo, dal);
        clerk.click("SALDO");
        clerk.click("ESCI"); // Leaving without paying keeps the way to the balance.
        EXPECT_THAT(visibili({"SALDO", "REVOCA"}), ElementsAre("SALDO"));
        clerk.click("SALDO");
        clerk.double_click("Text14");
        clerk.click("Command1");
        EXPECT_THAT(visibili({"SALDO", "REVOCA"}), IsEmpty());
        clerk.click("ESCI");
    }
    // Both pay the same 50,00, so the second booking's surplus is not set against the item.
    EXPECT_THAT(righe("saldi2026.dat"), ElementsAre("10/05/2026*0001*0*0,00*50,00*0*0*1*0012",
                                                    "10/05/2026*0001*0*0,00*50,00*0*0*2*0012"));
}

TEST_F(SaldoTest, OnlyAnItemStillDueCountsAndCanBeLeftOut)
{
    // The settings are changed before the booking is stored and the page opened.
    Agenzia agenzia = Campione::impostazioni();
    // Four decimals matter here: 12,5004% of 1.200,50 is 150,0673 and gives 150,07, while 12,5%
    // would be 150,0625 and give 150,06.
    agenzia.perc_cauzione = "12,5004";
    campione.agenzia(agenzia);
    NuovaPrenotazione nuova = settimana(rossi, luglio);
    nuova.prenotazione.affitto = "1.200,50";
    nuova.prenotazione.diritti = "ND";
    nuova.prenotazione.pulizia = "35";
    apri_saldo(nuova);
    // One item is not due and the cleaning is already paid, so the security deposit alone makes up
    // the 150,07.
    EXPECT_THAT(testi({"Text11", "Text12", "Text13", "Text18", "Text19", "Text20", "Text2"}),
                ElementsAre("ND", "35,00", "0,00", "50,00", "", "150,07", "150,07"));

    // All that is due: 1.200,50 less 400,00 is 800,50, and 150,07 comes on top.
    clerk.enter("Text14", "950,57");
    // Neither item is due, so the boxes stay unticked and the amount typed is kept.
    clerk.click("Check1");
    clerk.click("Check2");
    EXPECT_FALSE(clerk.checked("Check1") || clerk.checked("Check2"));
    EXPECT_EQ(clerk.text("Text14"), "950,57");

    // Leaving out the security deposit changes the sum due, so the amount typed for the old sum is
    // cleared along with its date.
    clerk.click("Check3");
    EXPECT_THAT(testi({"Text2", "Text14", "Text15"}), ElementsAre("0,00", "", ""));
    clerk.click("Command1");
    EXPECT_THAT(clerk.messages(),
                ElementsAre(Message{"INSERISCI L'IMPORTO A SALDO ", "CONFERMA SALDO"}));

    clerk.click("Check3");
    clerk.double_click("Text14");
    clerk.click("Command1");
    EXPECT_EQ(righe("saldi2026.dat").last(), "10/05/2026*0001*0*800,50*0*0*150,07*1*0012");
}

TEST_F(SaldoTest, ARefusedOrFailedPaymentWritesNothingAndThePageStays)
{
    apri_saldo(settimana(rossi, luglio));
    const auto prima = fotografia();
    // 900 lies between the rent of 800,00 and the whole of 1.040,00.
    clerk.type("Text14", "900");
    clerk.click("Command1");
    EXPECT_THAT(clerk.said(), ElementsAre(HasText("NON PUO' ESSERE VALIDO")));

    clerk.enter("Text14", "800");
    disco.fail_write();
    clerk.click("Command1");
    EXPECT_THAT(clerk.said(), ElementsAre(HasText("IMPOSSIBILE SCRIVERE")));
    // After the failed write the page still holds the amount, so the clerk can confirm again or
    // leave.
    EXPECT_TRUE(clerk.visible("Command1"));
    EXPECT_EQ(clerk.text("Text14"), "800,00");

    clerk.click("ESCI");
    EXPECT_EQ(clerk.front_name(), "VisuPrenotCliente");
    EXPECT_TRUE(clerk.visible("SALDO"));
    EXPECT_EQ(fotografia(), prima);
}

} // namespace
} // namespace torvela
