/*
 * Checks the text that reaches the cells of a printed booking receipt. The fixture puts a booking
 * straight into the archive, prints it under its row number, and the tests then read cells of the
 * last sheet. Each call of stampa adds another booking and another sheet, so loops can call it
 * repeatedly and still examine the newest one. The cases pin down the parties, the sums, the
 * arrival and departure hours, the payee and the refusal of unknown numbers.
 */
#include "printing/documenti/stampa_test.h"

#include "store/conti.h"

namespace torvela {
namespace {

using testing::AllOf;

class RicevutaTest : public StampaTest {
protected:
    /// Prints a fortnight of July at 1.200,00, with 400,00 paid and every item due, once changed.
    void stampa(const std::function<void(Prenotazione&)>& cambia = [](auto&) {})
    {
        // In diritti, pulizia and cauzione, 0,00 stands for still due, a positive amount for
        // already paid and ND for not owed; the tests below rely on all three.
        Prenotazione prenotazione{.appartamento = "0012",
                                  .cliente = "0001",
                                  .dal = giorno(1, 7),
                                  .al = giorno(15, 7),
                                  .affitto = "1200",
                                  .acconto = "400,00",
                                  .diritti = "0,00",
                                  .pulizia = "0,00",
                                  .cauzione = "0,00"};
        cambia(prenotazione);
        // Adding the record past the rules of the store lets a test use a client or an apartment
        // that does not exist.
        aggiungi<Prenotazione>({prenotazione});
        // A booking is numbered by its position in the table, so the row count just after adding
        // is the number of the new one.
        const int ultima = carica_prenotazioni(archivio).righe();
        // The single decimal is deliberate input: 1.012,5 has to come out as 1.012,50.
        stampa_ricevuta_prenotazione(stampante, QString::number(ultima), Importo::da(u"1.012,5"));
    }
};

TEST_F(RicevutaTest, NamesThePartiesAndIsDatedByTheBookingNotByAnExpenseOfTheSameNumber)
{
    // This expense is dated 2 February, so a date taken from the wrong table would show as 02/02
    // instead of 01/03/2026.
    registra_spesa(archivio, {giorno(2, 2), "0001", "0012", Importo::euro(30), "SERRATURA"});
    auto nuova = campione.prenotazione(
        "0001", campione.periodo("0012", giorno(1, 7), giorno(15, 7), "1.200,00"), "400,00");
    // The note looks like a formula but has to be printed as the text it is.
    nuova.nota = "=1+1";
    registra_prenotazione(archivio, nuova);
    // Taken after the booking is stored and compared at the end, to show that printing leaves the
    // archive as it was.
    const auto prima = fotografia();

    // The booking number is printed as passed, here 001, while apartment 0012 loses its leading
    // zeros and appears as 12.
    stampa_ricevuta_prenotazione(stampante, "001", Importo::euro(150));

    attese(
        {{"A2", "CASE AL MARE"},
         {"B2", "CERVIA - RA  01/03/2026   Ric. n°   001 / 12"},
         {"B3", "Spett.le Signor ROSSI MARIO"},
         {"B6", "Località 20121  MILANO  (MI)"},
         {"A10", " Nota : =1+1"},
         {"A12", " Vi confermiamo la prenotazione di un appartamento in CERVIA - RA di proprietà "
                 "del sig. NERI-CONTI ADA  in via  DEI MILLE 7 con n° 2 vani e n° 4 letti. "
                 "Appartamento tipo Bilocale"},
         {"B32", "01/03/2026        CASE AL MARE"},
         {"A33", "1. \u00a0 Periodi\u00a0:"}});
    EXPECT_TRUE(cella("A52").startsWith("10. In base alla legge"));
    EXPECT_EQ(fotografia(), prima);
}

TEST_F(RicevutaTest, ItemsStillDueAreAddedUpToTheCent)
{
    // The balance in B24 is 1.200 - 400 + 50 of agency fees = 850. The extras in B26 are 1.012,50
    // deposit + 30 for two beds + 40 cleaning + 30 for three sets of linen = 1.112,50.
    stampa([](Prenotazione& p) {
        p.letti_aggiunti = "2";
        p.lenzuola = "3";
    });
    attese({{"B19", " Prezzo stabilito.............................€  1.200,00"},
            {"A21", "Cauzione per L'appartamento  ............................€ 1.012,50"},
            {"A22", "Letto aggiunto € (15,00) per n. 2 Letti .................... € 30,00"},
            {"A23", "Pulizia finale obbligatoria da versare ...................... € 40,00"},
            {"A25", "Lenzuola € (10,00) a pers./settim. n. 3 persone ...... € 30,00"},
            {"B22", "Diritti Agenzia da versare  ................€   50,00"},
            {"B24", " (esclusi gli extra).............................€  850,00"},
            {"B26", "  extra da pagare:.............................€  1.112,50"}});
}

TEST_F(RicevutaTest, ItemsPaidOrNotDueAddNothing)
{
    // With no fee or extra left to pay, the balance is just 1.200 - 400 = 800.
    const auto niente_in_piu = [this] {
        EXPECT_THAT(cella("B24"), HasText("€  800,00"));
        EXPECT_THAT(cella("B26"), HasText("€  0,00"));
    };

    stampa([](Prenotazione& p) { p.diritti = p.pulizia = p.cauzione = "60,00"; });
    attese({{"A21", "Cauzione   € 60,00  per appartamento già versata"},
            {"A22", "Letto aggiunto € (15,00) per n. 0 Letti .................... € 0,00"},
            {"A23", "Pulizia finale già versata  ...................... € 60,00"},
            {"B22", " Diritti Agenzia versata .....................€   60,00"}});
    // The forfeit clause quotes the cleaning amount already paid; with ND, below, it falls back to
    // the 40,00 charged when cleaning is due.
    EXPECT_THAT(cella("A41"), HasText("forfait € _______ - Pulizie finali € 60,00,"));
    niente_in_piu();

    stampa([](Prenotazione& p) { p.diritti = p.pulizia = p.cauzione = "ND"; });
    attese({{"A21", "Cauzione per appartamento non dovuto"},
            {"A23", "Pulizia finale non richiesta "},
            {"B22", ""}});
    EXPECT_THAT(cella("A41"), HasText("Pulizie finali € 40,00,"));
    niente_in_piu();
}

TEST_F(RicevutaTest, HoursFollowTheLengthOfTheStay)
{
    // The pairs sit on either side of the limits: in July 9 nights give no hours, 10 to 16 give 15
    // and 9, 17 give none again and 18 give 16 and 10. Fourteen nights in August have hours of
    // their own.
    const struct {
        int mese, notti;
        QString ingresso, uscita;
    } casi[]{{7, 9, "", ""},      {7, 10, "15", "9"}, {7, 16, "15", "9"}, {7, 17, "", ""},
             {7, 18, "16", "10"}, {8, 7, "", ""},     {8, 14, "18", "8"}, {8, 30, "16", "10"}};
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.notti);
        stampa([&](Prenotazione& p) {
            p.dal = giorno(1, caso.mese);
            p.al = p.dal.addDays(caso.notti);
        });
        // A blank hour leaves two spaces in a row in the expected text, so an hour printed where
        // none belongs fails the test too.
        EXPECT_THAT(cella("A16"), AllOf(HasText("dopo le ore " + caso.ingresso + " al "),
                                        HasText("entro le ore " + caso.uscita + " alle ")));
        EXPECT_THAT(cella("A46"), HasText(caso.ingresso + " e l’uscita entro le ore " +
                                          caso.uscita + " dell’ultimo"));
    }
}

TEST_F(RicevutaTest, SettingsChooseThePayeeAndTheVatNote)
{
    Agenzia agenzia = Campione::impostazioni();
    agenzia.altro_intestatario = "MARE SRL";
    agenzia.affitto_con_iva = "si";
    // The first pair spells out its type, from which the bare braces after it are deduced. An
    // unknown choice such as 9 leaves the payee blank.
    for (const auto& [scelta, testo] : {std::pair{"", "all'agenzia CASE AL MARE"},
                                        {"2", " al sig. NERI-CONTI ADA"},
                                        {"3", " a MARE SRL"},
                                        {"9", ""}}) {
        agenzia.intestatario_assegno = scelta;
        // The settings are stored again before each receipt, because the choice is made when the
        // receipt is printed.
        campione.agenzia(agenzia);
        stampa();
        EXPECT_THAT(cella("A38"), HasText(QString{"circolare intestato %1, oppure"}.arg(testo)));
    }
    EXPECT_TRUE(cella("B19").endsWith("1.200,00 ( + IVA 22 % all'arrivo)"));
}

TEST_F(RicevutaTest, UnknownClientAndApartmentPrintEmptyButAnUnknownBookingIsRefused)
{
    // This is the first booking, so its number is 1; the number of the missing apartment is still
    // printed, as 99.
    stampa([](Prenotazione& p) { p.cliente = p.appartamento = "0099"; });
    attese({{"B2", "CERVIA - RA     Ric. n°   1 / 99"}, {"B3", "Spett.le Signor "}});

    // One booking exists, so 2 is just past the end and 0 just before the start; the other two are
    // not numbers.
    for (const char* numero : {"2", "0", "", "1x"})
        EXPECT_THAT(refusal_of([&] { stampa_ricevuta_prenotazione(stampante, numero, {}); }),
                    HasText("NON ESISTE"));
    // The one sheet is from the successful print above, so no refusal left a page behind.
    EXPECT_EQ(stampante.fogli.size(), 1U);
}

} // namespace
} // namespace torvela
