/*
 * Drives the invoice window as a clerk would and checks what it shows, says, stores and prints.
 * The fixture builds on StagioneTest, whose archive, clerk and printer the tests share; its
 * helpers read groups of boxes in a fixed order and pair a button with its expected messages.
 * Stored invoices are compared as raw lines of the year's file, so a change in field order shows
 * up here. The first test needs no window and checks the arithmetic alone.
 */
#include "accounts/fattura.h"
#include "accounts/stagione.h"
#include "store/anagrafiche.h"

namespace torvela {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::SizeIs;

constexpr auto file_fatture = "fatture2026.dat";

class FatturaTest : public StagioneTest {
protected:
    // The code is the next one free, so it depends on the customers already there: the first one
    // added in a test gets 0003.
    void cliente(const QString& nome, const QString& codice_fiscale) const
    {
        salva_clienti(archivio, riga_nuova,
                      {prossimo_codice_cliente(archivio), nome, "VIA PO 1", "10121", "TORINO", "",
                       "TO", codice_fiscale});
    }

    // Code, name, street, town and tax code, in this order.
    QStringList intestatario() const
    {
        return testi({"Text14", "Text8", "Text9", "Text10", "Text11"});
    }
    /// Taxable amount, VAT, withholding and total.
    QStringList importi() const { return testi({"Text2", "Text3", "Text12", "Text13"}); }

    void richiama(const QString& numero)
    {
        clerk.click("cerca");
        clerk.pick("Combo1", numero);
    }

    /// Presses a button, answers its questions and expects these messages.
    void premi(const QString& pulsante, std::initializer_list<Answer> risposte,
               const QStringList& messaggi)
    {
        // The answers are queued before the click, because the questions come up while the click
        // is being handled.
        clerk.will_answer(risposte);
        clerk.click(pulsante);
        const QStringList detti = clerk.said();
        // A wrong count ends the helper here, before the loop could index past the expected
        // messages. The test that called it goes on.
        ASSERT_EQ(detti.size(), messaggi.size()) << detti.join(" | ").toStdString();
        for (qsizetype i = 0; i < detti.size(); ++i)
            EXPECT_THAT(detti[i], HasText(messaggi[i]));
    }
};

// Tries a thousand bases, from 105,000 to 105,999, for three tax kinds. At 105,014 with VAT the
// parts print as 105,01 and 23,10; a total rounded by itself from 128,11708 would print 128,12,
// one cent more than their sum.
TEST(TotaliFattura, ThePartsAddUpToTheCent)
{
    for (const TipoIva tipo : {TipoIva::nessuno, TipoIva::con_ritenuta, TipoIva::esente}) {
        for (int millesimi = 0; millesimi < 1000; ++millesimi) {
            const Importo base = Importo::da("105," + con_zeri(millesimi, 3));
            const auto [iva, ritenuta, totale] = totali_fattura(base, tipo, Percentuale{22});
            // Going through the text and back compares the amounts as printed, without hidden
            // decimals. A missing part counts as zero.
            const auto stampato = [](std::optional<Importo> importo) {
                return Importo::da(importo.value_or(Importo{}).testo());
            };
            ASSERT_EQ(stampato(base) + stampato(iva) + stampato(ritenuta), stampato(totale));
        }
    }
}

TEST_F(FatturaTest, AnOwnerIsInvoicedTheCommissionOfTheSeason)
{
    apri<fattura>(Destinatario::proprietario);
    clerk.look_at("fattura-vuota");
    clerk.keys("ver");
    clerk.press(Qt::Key_Tab);
    EXPECT_THAT(intestatario(), ElementsAre("0001", "VERDI LUCA", "EMILIA 5", "40121 BOLOGNA (BO)",
                                            Campione::codice_fiscale));
    // The amount proposed is a tenth of this: 105,005, shown as 105,01. VAT at 22% is 23,10, and
    // the total 128,11.
    EXPECT_EQ(clerk.text("Text15"), "1.050,05");
    EXPECT_THAT(importi(), ElementsAre("105,01", "23,10", "", "128,11"));
    clerk.type("Text1", "Provvigione 2026");
    clerk.look_at("fattura");

    const QString modello = "../programma/stampe/fattura.xls";
    // The template is taken away to make the print fail, then put back byte for byte so that the
    // same invoice can be printed below.
    const QByteArray integro = leggi_byte(modello);
    QFile::remove(percorso(modello));
    premi("STAMPA", {Answer::yes}, {"NON E' STATA SALVATA", "MANCA"});
    scrivi_byte(modello, integro);
    clerk.click("SALVA");
    // After the failed print and a save there must be one line, not two. The empty third item is
    // the customer, since this invoice goes to an owner; the empty ninth is the withholding.
    EXPECT_THAT(righe(file_fatture),
                ElementsAre("10/05/2026*1**0001*Provvigione 2026*105,01*23,10*1**128,11"));
    EXPECT_THAT(stampante.fogli, IsEmpty());

    // Leaving with a stored but unprinted invoice asks first; a yes prints one sheet and then
    // closes.
    clerk.will_answer({Answer::yes});
    clerk.close_window();
    EXPECT_THAT(clerk.said(), ElementsAre(HasText("NON E' STATA STAMPATA")));
    ASSERT_THAT(stampante.fogli, SizeIs(1));
    EXPECT_EQ(stampante.fogli[0].text(10, 3), "VERDI LUCA");
    EXPECT_EQ(stampante.fogli[0].text(39, 4), "128,11");
    EXPECT_EQ(clerk.front_name(), "MENU");
}

TEST_F(FatturaTest, EachTaxKindIsStoredAndRecalled)
{
    cliente("ALFA SRL", "01234567897");
    // On 1.000,00 VAT is 220,00. The third kind charges no VAT and adds 115,00, that is 11,5%, and
    // the fourth adds nothing.
    const std::tuple<QString, QString, QStringList> casi[] = {
        {"ROSSI", "Check1", {"1.000,00", "220,00", "", "1.220,00"}},
        {"ALFA", "Check2", {"1.000,00", "220,00", "", "1.220,00"}},
        {"ALFA", "Check3", {"1.000,00", "", "115,00", "1.115,00"}},
        {"ALFA", "Check4", {"1.000,00", "", "", "1.000,00"}}};
    for (const auto& [nome, tipo, attesi] : casi) {
        apri<fattura>(Destinatario::cliente);
        clerk.enter("Text8", nome);
        // Choosing the customer may have set the kind already, and a click on a checked box would
        // take it off again.
        if (!clerk.checked(tipo))
            clerk.click(tipo);
        clerk.type("Text1", "Soggiorno");
        clerk.press(Qt::Key_Return);
        clerk.keys("e pulizia");
        clerk.type("Text2", "1000");
        EXPECT_EQ(clerk.text("Text13"), attesi.last());
        // Yes stores the invoice, no leaves it unprinted, so the sheets counted at the end come
        // from the recalls.
        premi("ESCI", {Answer::yes, Answer::no}, {"NON E' STATA SALVATA", "NON E' STATA STAMPATA"});
    }
    EXPECT_THAT(righe(file_fatture), SizeIs(4));

    // The VAT rate and the customer's tax code change after the invoices are stored. A recall must
    // show the stored amounts and kind, not work them out again from today's data.
    Agenzia agenzia = Campione::impostazioni();
    agenzia.perc_iva = "25";
    campione.agenzia(agenzia);
    Cliente alfa = carica_clienti(archivio)[3];
    alfa.codice_fiscale = Campione::codice_fiscale;
    salva_clienti(archivio, 3, alfa);
    // The window is opened for owners although the four invoices are made out to customers: a
    // recall must work from either.
    apri<fattura>(Destinatario::proprietario);
    for (int numero = 1; const auto& [nome, tipo, attesi] : casi) {
        richiama(QString::number(numero++));
        EXPECT_THAT(clerk.text("Text8"), HasText(nome));
        EXPECT_TRUE(clerk.checked(tipo));
        EXPECT_EQ(clerk.visible("ritenuta"), tipo == "Check3");
        EXPECT_EQ(clerk.text("Text1"), "Soggiorno\ne pulizia");
        // Moving through the boxes and printing are moments when the amounts could be
        // recalculated; they must stay as stored.
        for (const QString casella : {"Text8", "Text2", "STAMPA"})
            clerk.click(casella);
        EXPECT_THAT(importi(), ElementsAreArray(attesi));
        // Only an invoice that charges no VAT has nothing to contradict the present rate.
        EXPECT_EQ(clerk.text("Label5"), tipo == "Check3" ? "25" : "");
        if (tipo == "Check3")
            clerk.look_at("fattura-ritenuta");
    }
    EXPECT_THAT(stampante.fogli, SizeIs(4));
}

TEST_F(FatturaTest, AnOwnerIsRecalledByCodeOrOnOlderInvoicesByRow)
{
    // Without its first line the file has code 0002 in row 1, so codes and rows no longer agree.
    // `0002` must give BIANCHI EVA by code and `2` must give NERI UGO by row, while the missing
    // 0001 gives no name.
    scrivi("proprietari.IND", righe("proprietari.IND").sliced(1));
    const std::pair<QString, QString> casi[] = {
        {"0002", "BIANCHI EVA"}, {"2", "NERI UGO"}, {"0001", ""}, {"", ""}};
    apri<fattura>(Destinatario::proprietario);
    for (const auto& [riferimento, nome] : casi) {
        // The file is rewritten while the window stays open, so each recall has to read it afresh.
        scrivi(file_fatture, {"01/02/2026*1**" + riferimento + "*X*10,00*2,00***12,00"});
        richiama("1");
        EXPECT_THAT(testi({"Text8", "Text10", "Text13"}),
                    ElementsAre(nome, nome.isEmpty() ? "" : "40121 BOLOGNA BO", "12,00"));
    }
}

TEST_F(FatturaTest, APickTakesTheVeryPersonPicked)
{
    cliente("MORINI ADA", "");
    cliente("MORI", "09876543210");
    cliente("MORI", "01234567897");
    apri<fattura>(Destinatario::cliente);
    clerk.enter("Text8", "mori");
    // The code is added only to the names that occur twice, since those could not be told apart
    // without it. Until one is picked, no box is filled.
    EXPECT_THAT(clerk.lines("List1"),
                ElementsAre("MORINI ADA", "MORI (COD. 0004)", "MORI (COD. 0005)"));
    EXPECT_THAT(intestatario() + importi(), testing::Each(""));
    clerk.look_at("fattura-elenco");

    // A yes to the missing tax code puts the cursor in its box, and no amount is proposed yet.
    clerk.will_answer({Answer::yes});
    clerk.pick("List1", "MORINI ADA");
    EXPECT_THAT(clerk.said(), ElementsAre(HasText("IL CODICE FISCALE E' ASSENTE")));
    EXPECT_EQ(clerk.focused(), "Text11");
    EXPECT_THAT(importi(), ElementsAre("", "", "", ""));
    clerk.look_at("fattura-senza-codice");

    clerk.click("ritorno");
    // The last entry is taken by keyboard. It shares its name with 0004 but not its tax code, so a
    // pick resolved by name would show the wrong number.
    clerk.press(Qt::Key_End);
    clerk.press(Qt::Key_Return);
    EXPECT_THAT(intestatario(),
                ElementsAre("0005", "MORI", "VIA PO 1", "10121 TORINO  (TO)", "01234567897"));
    EXPECT_TRUE(clerk.checked("Check2"));
    EXPECT_EQ(clerk.text("Text2"), "0,00");

    clerk.click("cambia");
    EXPECT_THAT(intestatario() + importi(), testing::Each(""));

    clerk.click("ESCI");
    omonimi();
    apri<fattura>(Destinatario::proprietario);
    clerk.enter("Text8", "galli ugo");
    EXPECT_THAT(clerk.lines("List1"),
                ElementsAre("GALLI UGO (COD. 0005)", "GALLI UGO (COD. 0008)"));
    // The same for owners: the code picks the second GALLI UGO. A tenth of 700,00 is 70,00, with
    // 15,40 of VAT, and the line must be stored under 0008.
    clerk.pick("List1", "0008");
    EXPECT_THAT(testi({"Text14", "Text8", "Text15", "Text2"}),
                ElementsAre("0008", "GALLI UGO", "700,00", "70,00"));
    clerk.type("Text1", "Provvigione");
    clerk.click("SALVA");
    EXPECT_THAT(righe(file_fatture),
                ElementsAre("10/05/2026*1**0008*Provvigione*70,00*15,40*1**85,40"));
}

TEST_F(FatturaTest, ANameTypedOverAnotherKeepsNothingOfThatPerson)
{
    cliente("MORINI ADA", "");
    apri<fattura>(Destinatario::cliente);
    clerk.type("Text1", "Soggiorno");
    clerk.enter("Text8", "galli");
    // After a no to the warning, neither the amounts nor the tax kind of the previous customer may
    // remain.
    clerk.will_answer({Answer::no});
    clerk.enter("Text8", "morini");
    EXPECT_THAT(clerk.said(), ElementsAre(HasText("IL CODICE FISCALE E' ASSENTE")));
    EXPECT_THAT(importi(), testing::Each(""));
    EXPECT_FALSE(clerk.checked("Check1"));

    clerk.enter("Text8", "rossi");
    EXPECT_EQ(clerk.text("Text2"), "2.100,00"); // 900,05 and 1.200,50, each without its cents
    // An unknown name stays in its box for correction, but the data of the customer before it
    // goes.
    clerk.enter("Text8", "nessuno");
    EXPECT_THAT(clerk.said(), ElementsAre(HasText("NON E' STATO TROVATO NESSUN CLIENTE")));
    EXPECT_THAT(intestatario(), ElementsAre("", "nessuno", "", "", ""));
    EXPECT_THAT(importi(), testing::Each(""));
    // A typed amount is not enough to save: the name must belong to a registered customer.
    clerk.type("Text2", "300");
    premi("SALVA", {}, {"IL NOMINATIVO NON E' IN ARCHIVIO"});

    // The click that puts a proposal over the typed amount does not store it.
    clerk.type("Text8", "galli");
    clerk.click("SALVA");
    EXPECT_EQ(clerk.text("Text2"), "450,00");
    EXPECT_THAT(righe(file_fatture), IsEmpty());
}

TEST_F(FatturaTest, DamagedBookingsProposeNoAmount)
{
    // The added line has no separators, so the load of the bookings stops at row 1 with nothing
    // read. The customer is still found, but the amount must stay blank: a 0,00 would pass for a
    // real sum.
    scrivi("prenotazioni2026.dat", QStringList{"guasta"} + righe("prenotazioni2026.dat"));
    apri<fattura>(Destinatario::cliente);
    clerk.enter("Text8", "ross");
    EXPECT_THAT(clerk.said(), ElementsAre(HasText("prenotazioni2026.dat NON SI LEGGE")));
    EXPECT_THAT(testi({"Text8", "Text2"}), ElementsAre("ROSSI MARIO", ""));
}

TEST_F(FatturaTest, AnOwnerUnderContractIsPickedOnlyWhenTypingCannotFindHerAlone)
{
    campione.proprietario("BIANCO LEO");
    apri<fattura>(Destinatario::proprietario);
    // `bianc` fits two owners, but `bianchi` finds her alone, so the click on the list is turned
    // down and the list stays open. Typed in full she shows 150,00 and no proposed amount.
    clerk.enter("Text8", "bianc");
    clerk.pick("List1", "BIANCHI EVA");
    EXPECT_TRUE(clerk.visible("List1"));
    EXPECT_EQ(clerk.text("Text8"), "");
    clerk.enter("Text8", "bianchi");
    EXPECT_THAT(testi({"Text8", "Text15", "Text2"}), ElementsAre("BIANCHI EVA", "150,00", ""));

    // Now even her full name fits a second owner and typing cannot single her out, so the same
    // pick is accepted.
    campione.proprietario("BIANCHI EVARISTO");
    clerk.enter("Text8", "bianchi eva");
    clerk.pick("List1", "BIANCHI EVA");
    EXPECT_THAT(testi({"Text8", "Text15"}), ElementsAre("BIANCHI EVA", "150,00"));
}

TEST_F(FatturaTest, ATaxKindMustSuitTheCode)
{
    apri<fattura>(Destinatario::cliente);
    clerk.enter("Text8", "galli");
    // The refused click must leave both the kind and the amounts as they were.
    premi("Check3", {}, {"AL CLIENTE E' STATO INSERITO IL CODICE FISCALE"});
    EXPECT_TRUE(clerk.checked("Check1") && !clerk.checked("Check3"));
    EXPECT_THAT(importi(), ElementsAre("450,00", "99,00", "", "549,00"));

    // Eleven digits are a VAT number, so the withholding is allowed and Check1 is now the one
    // refused. On 450,00 it is 51,75 in place of 99,00 of VAT.
    clerk.type("Text11", "01234567897");
    clerk.click("Check3");
    premi("Check1", {}, {"AL CLIENTE E' STATO INSERITA LA PARTITA IVA"});
    EXPECT_THAT(importi(), ElementsAre("450,00", "", "51,75", "501,75"));
    // A second click takes the withholding off and brings VAT back.
    clerk.click("Check3");
    EXPECT_THAT(importi(), ElementsAre("450,00", "99,00", "", "549,00"));
}

// Supplies what is missing one piece at a time, so that the next obstacle shows: name,
// description, amount, date, number. Whichever button asks for the save, its refusal must stop the
// printing or leaving that would follow; the checks at the end cover the whole sequence.
TEST_F(FatturaTest, ARefusedSaveNeitherPrintsNorLeaves)
{
    const QString domanda = "NON E' STATA SALVATA";
    apri<fattura>(Destinatario::cliente);
    premi("SALVA", {}, {"NESSUN NOMINATIVO"});
    premi("STAMPA", {}, {"NESSUNA FATTURA DA STAMPARE"});
    clerk.enter("Text8", "galli");
    premi("STAMPA", {Answer::yes}, {domanda, "MANCA LA DESCRIZIONE"});
    clerk.type("Text1", "Soggiorno");
    clerk.type("Text2", "cento");
    premi("ESCI", {Answer::yes}, {domanda, "MANCA L'IMPORTO"});
    clerk.type("Text2", "100");
    clerk.type("Text5", "31/02/2026");
    premi("SALVA", {}, {"LA DATA NON E' VALIDA"});
    // The search empties the number. With no invoice stored, the only one accepted is then 1, so 2
    // is refused.
    clerk.click("cerca");
    premi("SALVA", {}, {"SENZA NUMERO"});
    clerk.type("Text4", "2");
    premi("SALVA", {}, {"IL PROSSIMO E' IL 1"});
    // Declining to save must not print, and cancelling must keep the window open.
    premi("STAMPA", {Answer::no}, {domanda});
    premi("ESCI", {Answer::cancel}, {domanda});

    EXPECT_EQ(clerk.front_name(), "fattura");
    EXPECT_THAT(righe(file_fatture), IsEmpty());
    EXPECT_THAT(stampante.fogli, IsEmpty());
}

TEST_F(FatturaTest, AStoredInvoiceIsNeitherReplacedUnaskedNorChangedInSilence)
{
    scrivi(file_fatture, {"01/02/2026*1*0001**Prima*10,00*2,20*1**12,20"});
    apri<fattura>(Destinatario::cliente);
    clerk.enter("Text8", "galli");
    clerk.type("Text1", "Seconda");
    // Leaving the date box asks about an earlier date. A no puts today's back, a yes keeps the one
    // typed.
    for (const auto& [risposta, data] :
         {std::pair{Answer::no, "10/05/2026"}, std::pair{Answer::yes, "09/05/2026"}}) {
        clerk.type("Text5", "09/05/2026");
        premi("Text4", {risposta}, {"inferiore alla data odierna"});
        EXPECT_EQ(clerk.text("Text5"), data);
    }

    clerk.type("Text4", "1");
    // A no must leave the stored invoice alone; the yes that follows replaces it in place, under
    // the same number.
    premi("SALVA", {Answer::no}, {"ESISTE GIA'"});
    EXPECT_THAT(righe(file_fatture), ElementsAre(HasText("Prima")));
    premi("SALVA", {Answer::yes}, {"ESISTE GIA'"});
    // The invoice is stored by now, so a changed amount is reported at each button instead of
    // being saved or dropped unasked.
    clerk.type("Text2", "1");
    premi("SALVA", {}, {"NON E' REGISTRATO"});
    premi("STAMPA", {}, {"NON E' REGISTRATO"});
    premi("ESCI", {Answer::no}, {"NON E' REGISTRATO"});
    // The amount goes back to the stored 450,00 and the customer alone differs, so comparing the
    // amounts would miss this change.
    clerk.enter("Text8", "rossi");
    clerk.type("Text2", "450");
    premi("SALVA", {}, {"NON E' REGISTRATO"});
    premi("ESCI", {Answer::yes}, {"NON E' REGISTRATO"});
    EXPECT_EQ(clerk.front_name(), "MENU");
    // The line is the one confirmed with yes: customer 0002 and 450,00, without a trace of the two
    // later changes.
    EXPECT_THAT(righe(file_fatture),
                ElementsAre("09/05/2026*1*0002**Seconda*450,00*99,00*1**549,00"));
    EXPECT_THAT(stampante.fogli, IsEmpty());
}

} // namespace
} // namespace torvela
