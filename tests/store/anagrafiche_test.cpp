/*
 * Checks the registers of clients, owners, apartments, bank accounts, agency settings and towns
 * against the exact text of their files. Tests either save through the store and compare raw
 * lines, or write raw lines and see how the store reads them. Registers separate fields with '*',
 * the accounts with commas, and CANC marks a deleted entry. Codes tie the files together, so
 * deleting a person or changing a code depends on what the yearly files still name. A refused
 * operation throws Refusal, and comparing fotografia before and after shows that no file changed.
 */
#include "store/agenzia.h"
#include "store/anagrafiche.h"
#include "store/citta.h"
#include "store/controlli.h"
#include "support/archivio_test.h"

#include <QDir>

namespace torvela {
namespace {

using testing::ElementsAre;
using AnagraficheTest = ArchivioTest;

TEST_F(AnagraficheTest, RegistersAreWrittenInTheirFileForm)
{
    campione.appartamento("0012", campione.proprietario("VERDI"), "VIA ROMA");
    campione.cliente("ROSSI");
    salva_appartamenti(archivio, riga_nuova, {.codice = "0013"}, "VIA IGNOTA");

    EXPECT_THAT(
        righe("proprietari.IND"),
        ElementsAre(
            "VERDI*EMILIA 5*BOLOGNA*BO*40121*051 000222*0001*RSSMRA80A01H501U*PROVV*proprietario@example.org"));
    EXPECT_THAT(
        righe("clienti.dat"),
        ElementsAre(
            "0001*ROSSI*DANTE 8*20121*MILANO*02 000333*MI*RSSMRA80A01H501U*cliente@example.org"));
    // The first field is the owner and the second the street: VIA ROMA is known and gives 0001,
    // while a street that is not found gives 000 and does not stop the save.
    EXPECT_THAT(
        righe("appartamenti.ind"),
        ElementsAre("0001*0001*7*BIL*SI*1*NO*PRIMO*4*ESTIVO***0012", "*000***********0013"));

    // A new code is stored as the file holds codes, and only a code of up to four digits is one.
    salva_appartamenti(archivio, riga_nuova, {.codice = " 7 "}, "");
    EXPECT_EQ(righe("appartamenti.ind").last(), "*000***********0007");
    // " 1" is 0001 once padded, so this counts as keeping the code, not changing it.
    salva_proprietari(archivio, 1, {.nominativo = "VERDI", .codice = " 1"});
    EXPECT_EQ(righe("proprietari.IND").first().section(u'*', 6, 6), "0001");

    const auto prima = fotografia();
    // Codes are compared after padding, so "12" and "7" collide with 0012 and 0007. "0 8" has a
    // blank inside and "12345" a digit too many.
    for (const QString codice : {"12", "1000", "", "7", "abc", "0 8", "12345"})
        EXPECT_THROW(salva_appartamenti(archivio, riga_nuova, {.codice = codice}, ""), Refusal);
    EXPECT_THAT(refusal_of([&] {
                    salva_proprietari(archivio, riga_nuova,
                                      {.nominativo = "NERI", .codice = "abc"});
                }),
                HasText("\"abc\" NON E' UN CODICE: SCRIVI DA 1 A 4 CIFRE"));
    // The register has three rows. Row 4 is refused rather than appended, since new entries go
    // through riga_nuova.
    EXPECT_THROW(salva_appartamenti(archivio, 4, {.codice = "0014"}, ""), Refusal);
    // A client or street called CANC would read as a deleted entry, so the word is refused as a
    // name.
    EXPECT_THROW(salva_clienti(archivio, 1, {"0001", "CANC"}), Refusal);
    EXPECT_THROW(salva_vie(archivio, "CANC"), Refusal);
    EXPECT_EQ(fotografia(), prima);
}

/// Client 0007, owner 0008 and his apartment 0012, and each kind of line that can name them.
class CitazioniTest : public ArchivioTest {
protected:
    CitazioniTest() { ricomincia(); }

    // Empties the archive and writes the three registers again. Tests that loop over cases call it
    // each time, because the fixture itself is built once per test.
    void ricomincia()
    {
        for (const QString& file : fotografia().keys())
            QFile::remove(percorso(file));
        scrivi("clienti.dat", {"0007*ROSSI*******"});
        scrivi("proprietari.IND", {"VERDI******0008***"});
        scrivi("appartamenti.ind", {"0008*0001***********0012"});
    }

    // The apartment is written as 12 here and as 0012 in its register, so finding it takes a
    // comparison that ignores leading zeros.
    const QString periodo = "12*01/07/2026*15/07/2026*900,00*LIB";
    const QString prenotazione = "0012*0007*01/07/2026*15/07/2026*900,00************";
    const QString movimento = "01/03/2026*0008*0*0*50,00*0*0*1*0012";
    const QString fattura_cliente = "01/03/2026*1*0007*******";
    const QString fattura_proprietario = "01/03/2026*1**0008******";
};

TEST_F(CitazioniTest, NobodyIsDeletedWhomTheCurrentArchivesName)
{
    // A booking holds back the owner as well as the client, because its apartment 0012 belongs to
    // owner 0008; a period reaches him the same way. A line that cannot be read holds back both,
    // as it might name either.
    const struct {
        QString file, riga;
        bool cliente, proprietario; ///< held back
    } casi[] = {{"prenotazioni%1.dat", prenotazione, true, true},
                {"FATTURE%1.DAT", fattura_cliente, true, false},
                {"fatture%1.dat", fattura_proprietario, false, true},
                {"saldi%1.dat", movimento, false, true},
                {"periodi%1.ind", periodo, false, true},
                {"prenotazioni%1.dat", "riga*rotta", true, true}};
    // The archive is open on 2024 while today falls in 2026, so the years that count are 2024,
    // 2026 and anything later.
    archivio.imposta_anno(2024);
    const QDate oggi{2026, 5, 10};
    for (const auto& caso : casi) {
        for (const int anno : {2023, 2024, 2025, 2026, 2028}) {
            SCOPED_TRACE(caso.file.arg(anno));
            ricomincia();
            QFile::remove(percorso(caso.file.arg(anno).toLower()));
            scrivi(caso.file.arg(anno), {caso.riga});
            // Both deletions are tried and a refusal is only caught here; the registers show the
            // outcome.
            refusal_of([&] { cancella_cliente(archivio, 1, oggi); });
            refusal_of([&] { cancella_proprietario(archivio, 1, oggi); });
            const bool corrente = anno != 2023 && anno != 2025;
            // Each register starts with one line, so its size is 1 when the person was held back
            // and 0 when deleted, which is what the condition converts to.
            EXPECT_EQ(righe("clienti.dat").size(), corrente && caso.cliente);
            EXPECT_EQ(righe("proprietari.IND").size(), corrente && caso.proprietario);
        }
    }
}

TEST_F(CitazioniTest, ACodeStaysWhileAnyYearNamesIt)
{
    // Gives the text of the refusal, or an empty string when the new code was accepted.
    const auto ricodifica_appartamento = [&] {
        return refusal_of([&] { salva_appartamenti(archivio, 1, {.codice = "0013"}, ""); });
    };
    const auto ricodifica_proprietario = [&] {
        return refusal_of(
            [&] { salva_proprietari(archivio, 1, {.nominativo = "VERDI", .codice = "9"}); });
    };
    const auto rifiuto = HasText("NON PUO' CAMBIARE");
    // Unlike a deletion, a change of code looks at past years too: 2019 blocks it just as 2027
    // does.
    for (const auto& [file, riga] : {std::pair{"periodi2027.ind", periodo},
                                     {"prenotazioni2019.dat", prenotazione},
                                     {"saldi2026.dat", movimento}}) {
        ricomincia();
        scrivi(file, {"rotta", riga});
        EXPECT_THAT(ricodifica_appartamento(), rifiuto) << file;
    }
    // The movement still names 0012, yet a save that keeps the code goes through.
    salva_appartamenti(archivio, 1, {.note = "MARE", .codice = "0012"}, "");
    EXPECT_THAT(ricodifica_proprietario(), rifiuto) << "the movement";

    ricomincia();
    EXPECT_THAT(ricodifica_proprietario(), rifiuto) << "the apartment";
    // The accepted save names no owner, so the apartment stops pointing to 0008 and the account
    // added next is what holds the code.
    EXPECT_EQ(ricodifica_appartamento(), "");
    salva_banche(archivio, 2, {.proprietario = "0008"});
    EXPECT_THAT(ricodifica_proprietario(), rifiuto) << "the account";
    salva_banche(archivio, 2, {.banca = "CANC"});
    EXPECT_EQ(ricodifica_proprietario(), "");
    // The apartment is now 0013, so a period for 0012 has nothing to belong to.
    EXPECT_THROW(campione.periodo("0012", giorno(1, 7), giorno(15, 7), "900,00"), Refusal);
}

TEST_F(CitazioniTest, ANewPersonNeverInheritsFromADeletedOne)
{
    // With the apartments emptied and both people deleted, their codes survive only in the 2016
    // booking and the 2025 invoice. New codes must pass those, giving 0008 and 0009, or a newcomer
    // would take over old records.
    scrivi("appartamenti.ind", {});
    scrivi("prenotazioni2016.dat", {"riga*rotta", prenotazione});
    scrivi("fatture2025.dat", {fattura_proprietario});
    cancella_proprietario(archivio, 1, giorno(10, 5));
    cancella_cliente(archivio, 1, giorno(10, 5));
    EXPECT_EQ(prossimo_codice_cliente(archivio), "0008");
    EXPECT_EQ(prossimo_codice_proprietario(archivio), "0009");

    // The next code follows the highest one, not the last line or the number of lines. The new
    // client is given row 3, with A and B ahead of it and the CANC line not counted.
    scrivi("clienti.dat", {"0042*A*******", "0007*CANC*******", "0041*B*******"});
    EXPECT_EQ(prossimo_codice_cliente(archivio), "0043");
    EXPECT_EQ(salva_clienti(archivio, riga_nuova, {"0043", "C"}), 3);

    // Codes have four digits, so after 9999 the answer is a refusal and not 10000.
    scrivi("proprietari.IND", {"VERDI******9999***"});
    EXPECT_THAT(refusal_of([&] { prossimo_codice_proprietario(archivio); }),
                HasText("NESSUN CODICE DOPO IL 9999"));
}

constexpr auto file_banche = "../programma/BANCHE.IND";

TEST_F(AnagraficheTest, RowOneOfTheBanksStaysTheAgencys)
{
    // Even with no accounts the first free row is 2, because row 1 is reserved for the agency.
    EXPECT_EQ(prossima_riga_banca(carica_banche(archivio)), 2);
    salva_banche(archivio, 2, {.banca = "CASSA", .proprietario = "0001"});
    // Row 1 cannot be saved as an ordinary account, row 4 would leave a gap after row 2, and a
    // blank or zero code names no owner.
    for (const auto& [riga, codice] :
         {std::pair{1, "0001"}, {1, ""}, {4, "0001"}, {3, " "}, {3, "0"}})
        EXPECT_THROW(salva_banche(archivio, riga, {.proprietario = codice}), Refusal) << riga;

    // Row 1 remains as a blank line instead of vanishing, which would move CASSA up into the
    // agency's place.
    salva_agenzia(archivio, {.nome = "CANC"}, {.banca = "CANC"});
    EXPECT_THAT(righe(file_banche), ElementsAre(",,,,,,0000", "CASSA,,,,,,0001"));
    EXPECT_THAT(righe("../programma/AGENZIA.IND"), ElementsAre());
}

TEST_F(AnagraficheTest, AccessCodesAreProtectedAndSurviveAMissingKey)
{
    // The dash occurs only in the two readable codes, so finding none later means that both are
    // protected, including the one in the row that was not saved.
    scrivi(file_banche, {"BANCA,AGENZIA,1,AB-1,ROMA,,0000", "CASSA,VERDI,2,CD-2,ROMA,,0001"});
    salva_banche(archivio, 2, leggi_banca(archivio, 2), Accesso::invariato);
    EXPECT_FALSE(leggi_byte(file_banche).contains('-'));
    EXPECT_EQ(leggi_banca(archivio, 2).codice_accesso, "CD-2");

    QDir{}.rename(radice.filePath("chiavi"), radice.filePath("altrove"));
    const QStringList protette = righe(file_banche);
    Banca banca = leggi_banca(archivio, 2);
    EXPECT_EQ(banca.codice_accesso, "");
    // Without its key the code reads as empty. Accesso::invariato makes the save keep the stored
    // text, where a plain save would put the empty code over it.
    salva_banche(archivio, 2, banca, Accesso::invariato);
    EXPECT_EQ(righe(file_banche), protette);

    banca.codice_accesso = "EF-3";
    // A new code can be stored and read back although the old keys are gone, and row 1 keeps its
    // protected text untouched.
    salva_banche(archivio, 2, banca);
    EXPECT_EQ(leggi_banca(archivio, 2).codice_accesso, "EF-3");
    EXPECT_EQ(righe(file_banche)[0], protette[0]);
}

TEST_F(AnagraficheTest, TheLastLineOfTheSettingsIsInForce)
{
    // The empty last line is passed over. SECONDA has no street, and none is borrowed from the
    // line before.
    scrivi("../programma/AGENZIA.IND", {"PRIMA*VIA A", "SECONDA", ""});
    EXPECT_EQ(carica_agenzia(archivio).nome, "SECONDA");
    EXPECT_EQ(carica_agenzia(archivio).via, "");
}

TEST_F(AnagraficheTest, TownsAreFoundByNameOrPostcode)
{
    installa();
    EXPECT_EQ(cerca_citta(archivio, "ROMA").per_nome->nome, "ROMA");
    // The missing apostrophe is forgiven, but a name must otherwise match whole: "ROMAG " does not
    // find a town that merely begins that way.
    EXPECT_EQ(cerca_citta(archivio, "FORLI").per_nome, (Citta{"FORLI'", "47121", "FC"}));
    EXPECT_FALSE(cerca_citta(archivio, "ROMAG ").per_nome);
    EXPECT_THAT(cerca_citta(archivio, " 48015 ").per_cap,
                ElementsAre(Citta{"CERVIA", "48015", "RA"}));
    EXPECT_GT(cerca_citta(archivio, "11020").per_cap.size(), 10u);
    EXPECT_TRUE(citta_con_cap(archivio, "ROMA   ", " 00185"));
    EXPECT_FALSE(citta_con_cap(archivio, "ROMA", "48015"));
}

TEST(Controlli, TaxCodesAndIbans)
{
    // Characters after the sixteenth are ignored. In the last code a letter stands for a digit, M
    // for 1, as the tax code allows when two people would share one, and its check letter is M
    // too.
    for (const QString codice : {"RSSMRA80A01H501U", "RSSMRA80A01H501UX", "RSSMRA80A01H50MM"})
        EXPECT_TRUE(controlla_codice_fiscale(codice)) << codice;
    // The first has the wrong check letter, and the second changes the year without changing that
    // letter.
    for (const QString codice : {"RSSMRA80A01H501V", "RSSMRA81A01H501U", "01234567897", ""})
        EXPECT_FALSE(controlla_codice_fiscale(codice)) << codice;

    EXPECT_TRUE(controlla_iban(u"IT60X0542811101000000123456"));
    // Swapped final digits break the remainder by 97, and the French number is well formed but not
    // Italian.
    for (const QString iban : {"IT60X0542811101000000123465", "IT60 X054 2811 1010 0000 01",
                               "FR1420041010050500013M02606", ""})
        EXPECT_FALSE(controlla_iban(iban)) << iban;
}

} // namespace
} // namespace torvela
