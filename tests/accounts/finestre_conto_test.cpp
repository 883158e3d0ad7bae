/*
 * Drives the windows on an owner's account (statement, summary, payment, expenses, list of
 * movements) through a clerk who picks, types and clicks on controls by name, over the season that
 * StagioneTest sets up. Each test opens a window with apri, goes on through the windows' own
 * buttons and checks the screen, the messages, the printed sheets or the rows left in the data
 * files. The windows hand the chosen owner to one another, so a step may rest on a pick made many
 * clicks before. Within a test the steps build on each other and cannot be reordered.
 */
#include "accounts/estrattocontopropr.h"
#include "accounts/saldoproprietario.h"
#include "accounts/spese.h"
#include "accounts/stagione.h"
#include "accounts/vedisaldi.h"
#include "store/anagrafiche.h"

namespace torvela {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using FinestreContoTest = StagioneTest;

// Compared with the whole text of a message, so each letter and the space at the end must match
// what the windows show.
constexpr auto liquidato = "IL PROPRIETARIO E' GIA' STATO LIGUIDATO !! ";

// Takes the 864,54 owed to VERDI LUCA down to zero in two payments, 400,00 and then the remaining
// 464,54, after which neither the summary nor the statement may open another one.
TEST_F(FinestreContoTest, APartPaymentByChequeAndTheSettlementLeaveNothingDue)
{
    apri<EstrattoContoPropr>();
    // Sorted by name: the season enters VERDI LUCA first.
    EXPECT_THAT(clerk.lines("Combo1"), ElementsAre("BIANCHI EVA", "NERI UGO", "VERDI LUCA"));
    clerk.look_at("EstrattoContoPropr-vuoto");
    clerk.pick("Combo1", "VERDI LUCA");
    clerk.click("SALDIPROP");
    EXPECT_THAT(testi({"Text1", "Text2", "Text3", "Text8", "Text4"}),
                ElementsAre("VERDI LUCA", "EMILIA 5", "BOLOGNA", "0001", "864,54"));
    // The keys below go to whatever has the focus, so the window itself must put it on the amount.
    EXPECT_EQ(clerk.focused(), "Text5");
    clerk.keys("400");
    clerk.click("Option2");
    EXPECT_TRUE(clerk.visible("Text6") && !clerk.visible("Text7") && !clerk.visible("Combo1"));
    clerk.look_at("SaldoProprietario");
    clerk.click("SALVA");
    EXPECT_EQ(righe("saldi2026.dat").last(), "10/05/2026*0001*0*0*400,00*0*0**");
    EXPECT_THAT(testi({"Text4", "Text5"}), ElementsAre("464,54", ""));

    clerk.click("RITORNA");
    EXPECT_THAT(clerk.lines("List1"), Contains(HasText("AL PROPRIETARIO PER")));
    clerk.look_at("EstrattoContoPropr");
    clerk.click("SINTESI");
    // The figures must close: 1.050,05 of rents less 80,50 of expenses, 400,00 paid and 105,01 of
    // commission gives 464,54.
    EXPECT_THAT(
        testi({"Text1", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8"}),
        ElementsAre("VERDI LUCA", "10/05/2026", "1.050,05", "80,50", "400,00", "105,01", "464,54"));
    clerk.look_at("SINTESICONTOPROP");

    clerk.click("SALDO");
    // A double click on the amount fills in all that is still due, here 464,54.
    clerk.double_click("Text5");
    clerk.click("SALVA");
    EXPECT_EQ(clerk.text("Text4"), "0,00");
    EXPECT_THAT(righe("ContoCorr1234562026.dat"), SizeIs(1));

    clerk.click("RITORNA");
    // With nothing left to pay, the statement ends at the rule and has no total row.
    EXPECT_THAT(clerk.lines("List1").last(), HasText("---"));
    clerk.click("SINTESI");
    clerk.click("SALDO");
    clerk.click("RITORNA");
    clerk.click("Check1"); // Filtered, the rents alone would look unpaid.
    // Payments already made are not among the filtered rows, so the refusal must be worked out
    // from the whole account and not from the list on screen.
    clerk.click("SALDIPROP");
    EXPECT_THAT(clerk.messages(), ElementsAre(Message{liquidato, "SINTESI ESTRATTO CONTO"},
                                              Message{liquidato, "DETTAGLI ESTRATTO CONTO"}));
    clerk.click("ESCI");
    EXPECT_EQ(clerk.front_name(), "MENU");
}

// A name that occurs once is listed bare, a repeated one with its code, which is all that tells
// the two accounts apart.
TEST_F(FinestreContoTest, TwoOwnersOfOneNameAreToldApartAndEachIsOwedHisOwn)
{
    omonimi();
    apri<EstrattoContoPropr>();
    EXPECT_THAT(clerk.lines("Combo1"),
                ElementsAre("BIANCHI EVA", "GALLI UGO (COD. 0005)", "GALLI UGO (COD. 0008)",
                            "NERI UGO", "VERDI LUCA"));
    // The typed name fits two owners, so the window must ask rather than take the first. The pick
    // list still in view shows that nobody was chosen.
    clerk.enter("Combo1", "galli ugo");
    EXPECT_THAT(clerk.said(), ElementsAre(HasText("SCEGLI DALL'ELENCO")));
    EXPECT_TRUE(clerk.visible("Combo1"));
    clerk.pick("Combo1", "GALLI UGO (COD. 0008)");
    EXPECT_EQ(clerk.text("Text1"), "GALLI UGO (COD. 0008)");
    EXPECT_THAT(clerk.lines("List1"), ElementsAre(HasText("0090 01/09/2026 15/09/2026     700,00"),
                                                  HasText("10% SU 700,00 €       70,00"),
                                                  HasText("---"), HasText("O       630,00")));
    clerk.look_at("EstrattoContoPropr-omonimi");
    clerk.click("SINTESI");
    EXPECT_THAT(testi({"Text1", "Text4", "Text7", "Text8"}),
                ElementsAre("GALLI UGO (COD. 0008)", "700,00", "70,00", "630,00"));

    clerk.click("SALDO");
    EXPECT_THAT(testi({"Text8", "Text4"}), ElementsAre("0008", "630,00"));
    // Code and balance must change together with the owner, or the payment saved below would land
    // on 0008.
    clerk.click("cambioprop");
    clerk.pick("Combo1", "GALLI UGO (COD. 0005)");
    EXPECT_THAT(testi({"Text8", "Text4"}), ElementsAre("0005", "90,00"));
    clerk.look_at("SaldoProprietario-omonimi");
    clerk.double_click("Text5");
    clerk.click("SALVA");
    EXPECT_EQ(righe("saldi2026.dat").last(), "10/05/2026*0005*0*0*90,00*0*0**");

    // The statement comes back on 0005, chosen in the payment window, and not on 0008 with whom it
    // was left. 100,00 less 90,00 paid and 10,00 of commission leaves nothing due.
    clerk.click("RITORNA");
    EXPECT_THAT(clerk.lines("List1"), ElementsAre(HasText("100,00"), HasText("90,00"),
                                                  HasText("10% SU 100,00"), HasText("---")));
    // His one apartment, 0078, is filled in without a pick.
    clerk.click("insspese");
    EXPECT_THAT(testi({"Text3", "Text4", "Text5", "Text10"}),
                ElementsAre("GALLI UGO (COD. 0005)", "0005", "0078", "0,00"));
    clerk.look_at("spese-omonimi");
}

TEST_F(FinestreContoTest, TheFilterShapesOnlyTheListAndItsPrintout)
{
    apri<EstrattoContoPropr>();
    clerk.click("Check1");
    EXPECT_THAT(clerk.lines("List1"), IsEmpty());
    clerk.enter("Combo1", "VERDI LUCA");
    // The filters exclude one another, so this click also clears Check1.
    clerk.click("Check3");
    EXPECT_FALSE(clerk.checked("Check1") || clerk.visible("SINTESI"));
    // The commission row stays under a filter but counts only the rents listed, here none.
    EXPECT_THAT(clerk.lines("List1"),
                ElementsAre(HasText("CALDAIA"), HasText("SU 0,00"), HasText("---")));

    clerk.click("STAMPA");
    ASSERT_THAT(stampante.fogli, SizeIs(1));
    EXPECT_EQ(stampante.fogli[0].text(8, 3), "VERDI LUCA");
    EXPECT_EQ(stampante.fogli[0].text(12, 4), "     80,50");

    // The payment window gets the balance of the whole account, although the filtered rows alone
    // come to -80,50.
    clerk.click("SALDIPROP");
    EXPECT_EQ(clerk.text("Text4"), "864,54");
    clerk.click("RITORNA");
    // Changing owner also drops the filter; otherwise the next statement would start out narrowed.
    clerk.click("cambia");
    EXPECT_TRUE(clerk.visible("Combo1") && clerk.visible("SINTESI") && !clerk.checked("Check3"));
    EXPECT_THAT(clerk.lines("List1"), IsEmpty());
}

// What survives closing is the owner, not her figures or her row in the register: reopening looks
// her up again and reads the movements afresh.
TEST_F(FinestreContoTest, AStatementSetAsideComesBackFromTheFiles)
{
    apri<EstrattoContoPropr>();
    clerk.pick("Combo1", "BIANCHI EVA");
    clerk.click("SINTESI");
    clerk.click("ESCI");
    EXPECT_EQ(clerk.front_name(), "MENU");

    scrivi("proprietari.IND", righe("proprietari.IND").sliced(1)); // She moves up a row.
    // Written while the statement is closed: 150,00 less 170,00 gives the -20,00 below, with no
    // commission because she is under contract.
    paga_proprietario(archivio, {giorno(6, 4), "0002", Importo::euro(170)});
    apri<EstrattoContoPropr>();
    EXPECT_EQ(clerk.text("Text1"), "BIANCHI EVA");
    EXPECT_THAT(clerk.lines("List1"),
                ElementsAre(HasText("150,00"), HasText("170,00"), HasText("---")));
    clerk.click("SALDIPROP");
    EXPECT_EQ(clerk.text("Text4"), "-20,00");
    clerk.click("ESCI");

    // After this second cut the owner is no longer found, and the window must start again from the
    // pick list.
    scrivi("proprietari.IND", righe("proprietari.IND").sliced(1));
    apri<EstrattoContoPropr>();
    EXPECT_TRUE(clerk.visible("Combo1"));
    EXPECT_THAT(clerk.lines("List1"), IsEmpty());
}

TEST_F(FinestreContoTest, APaymentNeedsAnAmountAndGoesToTheOwnerChosen)
{
    // Compared again after the refusals, so that even a partial write would show.
    const auto prima = fotografia();
    apri<SaldoProprietario>();
    clerk.look_at("SaldoProprietario-vuoto");
    clerk.type("Text5", "10");
    clerk.click("SALVA");
    EXPECT_THAT(clerk.said(), ElementsAre(HasText("SCEGLI IL PROPRIETARIO")));
    clerk.pick("Combo1", "VERDI LUCA");
    for (const QString importo : {"", "dieci", "-5"}) {
        clerk.type("Text5", importo);
        clerk.click("SALVA");
        EXPECT_THAT(clerk.said(), ElementsAre("INSERIRE L'IMPORTO "));
    }
    EXPECT_EQ(fotografia(), prima);

    clerk.click("cambioprop");
    clerk.pick("Combo1", "NERI UGO");
    clerk.type("Text5", "20");
    clerk.click("SALVA");
    // The first save empties the amount, so a second click is refused instead of paying 20,00
    // twice.
    clerk.click("SALVA");
    EXPECT_THAT(clerk.said(), ElementsAre("INSERIRE L'IMPORTO "));
    EXPECT_EQ(righe("saldi2026.dat").last(), "10/05/2026*0003*0*0*20,00*0*0**");

    // A namesake entered while the payment window is open: the statement must stay on 0003 and now
    // show his code.
    campione.proprietario("NERI UGO");
    clerk.click("RITORNA");
    EXPECT_EQ(clerk.text("Text1"), "NERI UGO (COD. 0003)");
    clerk.click("cambia");
    clerk.press(Qt::Key_Down);
    // End lands on VERDI LUCA, Up on the row before, NERI UGO with code 0004, and Return chooses
    // him.
    for (const Qt::Key tasto : {Qt::Key_End, Qt::Key_Up, Qt::Key_Return})
        clerk.press(tasto);
    clerk.click("insspese");
    EXPECT_THAT(testi({"Text3", "Text4"}), ElementsAre("NERI UGO (COD. 0004)", "0004"));
    clerk.click("ESCI");
    EXPECT_EQ(clerk.front_name(), "MENU");
}

TEST_F(FinestreContoTest, EachExpenseIsStoredOnceOnTheApartmentPicked)
{
    apri<EstrattoContoPropr>();
    clerk.pick("Combo1", "VERDI LUCA");
    clerk.click("insspese");
    EXPECT_THAT(clerk.lines("List1"), ElementsAre("1 - 0012 - VIALE ITALIA             -  7",
                                                  "2 - 0034 - VIA DELLE DUNE           -  7"));
    clerk.look_at("spese-elenco");
    clerk.pick("List1", "0012");
    // The note is still locked here: an apartment is chosen but no amount has been entered.
    EXPECT_TRUE(clerk.locked("Text9"));
    // Goes back to choosing, which must drop the 0012 picked before.
    clerk.click("SCEGLI");
    EXPECT_EQ(clerk.text("Text5"), "");
    clerk.pick("List1", "0034");
    EXPECT_THAT(testi({"Text4", "Text5", "Text6", "Text7", "Text10"}),
                ElementsAre("0001", "0034", "VIA DELLE DUNE", "7", "864,54"));
    clerk.enter("Text8", "1000");
    clerk.keys("tetto");
    clerk.look_at("spese");
    clerk.click("Command1");
    // The 2 is the number of the description, TETTO being the second row of spese2026.dat after
    // CALDAIA. The balance goes from 864,54 to -135,46, as an expense may exceed what is due.
    EXPECT_EQ(righe("saldi2026.dat").last(), "10/05/2026*0001*0*0*1.000,00*0*0* 2 *0034");
    EXPECT_EQ(clerk.text("Text10"), "-135,46");
    clerk.click("Command1");
    EXPECT_THAT(clerk.said(), ElementsAre("inserire la nota spese"));
    // The apartment stays chosen after a save, so GRONDAIA goes on 0034 without a new pick.
    clerk.enter("Text8", "20");
    clerk.keys("grondaia");
    clerk.click("Command1");

    clerk.click("cambioprop");
    EXPECT_THAT(testi({"Text5", "Text8", "Text9", "Text10"}), ElementsAre("", "", "", "0"));
    // With a single apartment there is nothing to choose: the expense goes straight on 0056.
    clerk.pick("Combo1", "BIANCHI EVA");
    EXPECT_FALSE(clerk.visible("List1") || clerk.visible("SCEGLI"));
    clerk.enter("Text8", "5");
    clerk.keys("chiavi");
    clerk.click("Command1");
    EXPECT_THAT(righe("spese2026.dat"), ElementsAre(HasText("CALDAIA"), "0034*TETTO*9",
                                                    "0034*GRONDAIA*10", "0056*CHIAVI*11"));

    clerk.click("ESCI");
    apri<EstrattoContoPropr>();
    EXPECT_THAT(clerk.lines("List1"), Contains(HasText("TETTO")));
}

// Each step supplies what the last refusal asked for, so that the next reason comes up. No refusal
// may write anything.
TEST_F(FinestreContoTest, AnIncompleteExpenseIsRefused)
{
    // This apartment belongs to BIANCHI EVA; NERI UGO must still be told that he has none.
    campione.appartamento("0000", "0002", "VIA DEL PORTO");
    const auto prima = fotografia();
    apri<spese>();
    clerk.look_at("spese-vuoto");
    const auto rifiutata = [this](const char* motivo) {
        clerk.click("Command1");
        EXPECT_THAT(clerk.said(), ElementsAre(HasText(motivo)));
    };
    rifiutata("inserire la nota spese");
    clerk.enter("Text8", "10");
    clerk.keys("vetro");
    rifiutata("SCEGLI IL PROPRIETARIO");
    clerk.pick("Combo1", "NERI UGO");
    rifiutata("NON HA APPARTAMENTI");
    clerk.click("cambioprop");
    clerk.pick("Combo1", "VERDI LUCA");
    rifiutata("SCEGLI UN APPARTAMENTO");
    clerk.pick("List1", "0012");
    clerk.type("Text8", "dieci");
    rifiutata("INSERIRE L'IMPORTO ");
    EXPECT_EQ(fotografia(), prima);
}

TEST_F(FinestreContoTest, NoAccountIsShownPrintedOrChargedFromADamagedFile)
{
    for (const QString file :
         {"proprietari.IND", "appartamenti.ind", "prenotazioni2026.dat", "saldi2026.dat"}) {
        const QStringList integro = righe(file);
        scrivi(file, integro + QStringList{"riga*guasta"});
        // Taken with the damaged row already in place, so equality also proves that no window
        // rewrote the file.
        const auto prima = fotografia();
        // Expects exactly this many messages, each naming the file and the row, counted from 1:
        // with three good rows the damaged one is row 4. Then it closes the window if one is open.
        const auto rifiutati = [&](int quanti) {
            const QString dove =
                file + " NON SI LEGGE ALLA RIGA " + QString::number(integro.size() + 1);
            EXPECT_THAT(clerk.said(), testing::AllOf(SizeIs(quanti), testing::Each(HasText(dove))));
            if (clerk.front_name() != "MENU")
                clerk.click("ESCI");
        };

        // A damaged register is refused by the owners' pick list itself: a window that fills it
        // at its opening does not open, and one that fills it each time it gets control shows it
        // empty.
        if (file == "proprietari.IND") {
            apri<EstrattoContoPropr>();
            EXPECT_THAT(clerk.lines("Combo1"), IsEmpty());
            rifiutati(1);
            apri<SaldoProprietario>();
            rifiutati(1);
            apri<spese>();
            rifiutati(1);
            EXPECT_EQ(clerk.front_name(), "MENU");
            // The continue skips the restore at the end of the loop, and the next round must meet
            // one damaged file only.
            scrivi(file, integro);
            continue;
        }

        apri<EstrattoContoPropr>();
        // Two refusals are due, one for the pick and one for the action after it; the same holds
        // for the two windows below.
        clerk.pick("Combo1", "BIANCHI EVA");
        clerk.click("STAMPA");
        EXPECT_THAT(clerk.lines("List1"), IsEmpty());
        rifiutati(2);

        apri<SaldoProprietario>();
        clerk.pick("Combo1", "BIANCHI EVA");
        clerk.type("Text5", "10");
        clerk.click("SALVA");
        rifiutati(2);

        apri<spese>();
        clerk.pick("Combo1", "BIANCHI EVA");
        clerk.enter("Text8", "10");
        clerk.type("Text9", "chiavi");
        clerk.click("Command1");
        rifiutati(2);

        EXPECT_THAT(stampante.fogli, IsEmpty());
        EXPECT_EQ(fotografia(), prima);
        scrivi(file, integro);
    }
}

TEST_F(FinestreContoTest, EachListShowsItsOwnKindOfMovement)
{
    // Gives BIANCHI EVA a second movement beside her deposit of 150,00, hence the 2 in the first
    // row of the table.
    paga_proprietario(archivio, {giorno(6, 4), "0002", Importo::euro(40)});
    const std::tuple<ElencoMovimenti, QString, int, int, QString> elenchi[] = {
        {ElencoMovimenti::tutti, "", 6, 2, "VEDISALDI"},
        {ElencoMovimenti::saldi_proprietari, "SALDI / ACCONTI", 1, 1, "VEDISALDI-saldi"},
        {ElencoMovimenti::spese, "--- SPESE ---", 1, 0, "VEDISALDI-spese"}};
    for (const auto& [quali, titolo, di_tutti, di_bianchi, immagine] : elenchi) {
        apri<VEDISALDI>(quali);
        EXPECT_EQ(clerk.text("Label1"), titolo);
        // Nothing is listed until asked for: Command1 without an owner lists everybody's
        // movements, while a pick narrows the list at once.
        EXPECT_THAT(clerk.lines("List1"), IsEmpty());
        clerk.click("Command1");
        EXPECT_THAT(clerk.lines("List1"), SizeIs(di_tutti));
        clerk.look_at(immagine);
        clerk.pick("Combo1", "BIANCHI EVA");
        EXPECT_THAT(clerk.lines("List1"), SizeIs(di_bianchi));
        clerk.click("ESCI");
    }

    omonimi();
    apri<VEDISALDI>(ElencoMovimenti::tutti);
    clerk.pick("Combo1", "GALLI UGO (COD. 0008)");
    EXPECT_THAT(clerk.lines("List1"), ElementsAre(HasText("700,00")));
    clerk.look_at("VEDISALDI-omonimi");
    // An ambiguous name must also clear the list, or the 700,00 of 0008 would seem to answer it.
    clerk.type("Combo1", "GALLI UGO");
    clerk.click("Command1");
    EXPECT_THAT(clerk.said(), ElementsAre(HasText("SCEGLI DALL'ELENCO")));
    EXPECT_THAT(clerk.lines("List1"), IsEmpty());
}

} // namespace
} // namespace torvela
