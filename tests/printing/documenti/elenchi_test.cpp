/*
 * Checks the printed lists of free periods, of bookings and of the registers of clients, owners
 * and apartments. Each test prints through the fixture and reads cells, whole rows, row heights or
 * page starts from the sheet. Blanks and dashes inside a cell are part of the expected text. One
 * test damages the data files in turn and expects a refusal in place of a sheet.
 */
#include "printing/documenti/stampa_test.h"

namespace torvela {
namespace {

using ElenchiTest = StampaTest;
using testing::ElementsAre;

TEST_F(ElenchiTest, AvailabilityListHasOneHeaderAndKeepsHyphenatedNamesInTheirColumn)
{
    const RigaDisponibilita periodo{1,
                                    "0012",
                                    "NERI-CONTI ADA",
                                    "LUNGOMARE GRAZIA DELEDDA NORD",
                                    giorno(1, 6),
                                    giorno(15, 6),
                                    Importo::euro(500)};
    // Forty lines fill rows 10 to 49 with no second heading, whereas the registers start a new
    // page at row 39.
    stampa_elenco_disponibilita(stampante, std::vector(40, periodo));

    attese({{"C1", "Agenzia immobiliare CASE AL MARE"},
            {"C3", "Via DEI PINI 12 - 48015 - CERVIA - RA"},
            {"E2", " ELENCO : STAMPA_DISPONIB"},
            {"H5", "PAG. : 1"},
            {"E7", QString(74, u'-')},
            {"G9", QString(37, u'-')},
            {"H9", QString(55, u'-')},
            {"A50", ""}});
    EXPECT_EQ(riga(8, 8), "COD.¦PROPRIETARIO¦VIA¦COSTO¦DAL¦AL¦NOTE¦");
    // The street is cut to 24 characters, which drops NORD. The hyphen in the owner's name must
    // not split it over two cells.
    for (int numero = 10; numero <= 49; ++numero)
        EXPECT_EQ(riga(numero, 8), "- 0012 ¦ NERI-CONTI ADA           ¦ LUNGOMARE GRAZIA DELEDDA ¦"
                                   "   500,00 |¦ 01/06¦ 15/06¦¦");
}

TEST_F(ElenchiTest, NothingIsPrintedFromADamagedFile)
{
    // The receipt in the first case is for booking 1, so that booking has to exist.
    campione.prenota("0001", campione.periodo("0012", giorno(1, 7), giorno(15, 7), "900,00"),
                     "0,00");
    // Each document is paired with a file that it has to read. The calls are wrapped in functions
    // so that they run only once the file has been damaged.
    const std::pair<QString, std::function<void()>> casi[] = {
        {"clienti.dat", [&] { stampa_ricevuta_prenotazione(stampante, "1", {}); }},
        {"clienti.dat", [&] { stampa_elenco_anagrafica(stampante, Registro::clienti); }},
        {"clienti.dat", [&] { stampa_fattura(stampante, {.cliente = "0001"}, {}); }},
        {"saldi2026.dat", [&] { stampa_elenco_prenotazioni(stampante, {}, {}); }},
        {"periodi2026.ind", [&] { stampa_elenco_disponibilita(stampante, {}); }},
        {"Vie.dat", [&] { stampa_disponibilita_totale(stampante); }}};
    for (const auto& [file, stampa] : casi) {
        const QStringList sane = righe(file);
        scrivi(file, sane + QStringList{"riga*rotta"});
        EXPECT_THAT(refusal_of(stampa), HasText(file + " NON SI LEGGE ALLA RIGA 2"));
        // The owners' list needs none of the damaged files and must still come out in every round.
        EXPECT_EQ(refusal_of([&] { stampa_elenco_anagrafica(stampante, Registro::proprietari); }),
                  "");
        // Without this the next document could be refused for the damage of an earlier round.
        scrivi(file, sane);
    }
    // One owners' list for each round, and nothing from the refused documents.
    EXPECT_EQ(stampante.fogli.size(), std::size(casi));
}

TEST_F(ElenchiTest, OpenBookingsAreListedByOwnerThenNumberWithTheirLatestNote)
{
    campione.appartamento("0020", campione.proprietario("bassi ugo"), "ROMA");
    const Prenotazione senza_diritti{"0012", "0001", giorno(1, 7), giorno(15, 7), "1", "1", "ND"};
    // Seven equal records give the archive a booking 7, whose ND is printed in the column after
    // the price.
    aggiungi(std::vector(7, senza_diritti));
    // 7 and 007 mean the same booking, and the later of its two notes is the one printed.
    aggiungi<Nota>({{"VECCHIA", "7", "0012"}, {"NUOVA", "007", "0012"}});
    const auto linea = [&](int numero, const char* appartamento, StatoPrenotazione stato) {
        return RigaPrenotazione{numero,        appartamento,        giorno(1, 7),
                                giorno(15, 7), Importo::euro(1250), "ROSSI*MARIO",
                                stato};
    };
    using enum StatoPrenotazione;

    // Five of the seven lines are printed, since the settled and the revoked ones drop out.
    // Apartment 0099 is not on file, so it has no owner's name and comes first; then bassi ugo,
    // then NERI-CONTI ADA. Numbers compare as numbers: 200 precedes 1000, which would come first
    // as text.
    stampa_elenco_prenotazioni(stampante,
                               {linea(1000, "0012", aperta), linea(200, "0012", aperta),
                                linea(7, "0012", aperta), linea(2, "0012", saldata),
                                linea(3, "0020", revocata), linea(9, "0020", aperta),
                                linea(4, "0099", aperta)},
                               {});

    attese({{"A10", "- 004  "},
            {"C10", "  0099  - "},
            {"A11", "- 009  "},
            {"H11", ""},
            {"A13", "- 200  "},
            {"A14", "- 1000  "},
            {"A15", ""}});
    EXPECT_EQ(riga(12, 8), "- 007  ¦  ROSSI*MARIO               ¦  0012  -NERI-CONTI ADA ¦"
                           " DEI MILLE ¦ 1/7 - 15/7 ¦    1.250,00  ¦         ND¦NUOVA");
}

TEST_F(ElenchiTest, DeparturesFilterPrevailsInTheSubtitle)
{
    // Only the first entry spells out its type, and the others take theirs from it. With both
    // dates set, the arrival date is left out of the subtitle.
    for (const auto& [filtro, testo] :
         {std::pair{FiltroStampato{}, ""},
          {{giorno(1, 7), {}}, "INGRESSI DEL : 01/07/2026"},
          {{giorno(1, 7), giorno(2, 8)}, "USCITE DEL : 02/08/2026"}}) {
        stampa_elenco_prenotazioni(stampante, {}, filtro);
        attese({{"E5", testo}, {"A10", ""}});
    }
}

TEST_F(ElenchiTest, RegistersAreInNameOrderWhateverTheCaseAndThenByStreet)
{
    // È sorts as E, not by its character code, which lies beyond Z. The lower-case rossi mario
    // ties with the fixture's client 0001, so the street decides: CORSO ADUA before DANTE 8.
    aggiungi<Cliente>({{"0002", "ZANI"},
                       {"0003", "rossi mario", "CORSO ADUA"},
                       {"0004", "ÈRCOLI"},
                       {"5", "ROSSI"}});
    stampa_elenco_anagrafica(stampante, Registro::clienti);
    attese({{"E2", " ELENCO : CLIENTI"},
            {"A10", "- 0004"},
            {"A11", "-00 5"},
            {"A12", "- 0003"},
            {"A14", "- 0002"}});
    EXPECT_EQ(riga(13, 6), "- 0001¦ROSSI MARIO ¦ DANTE 8 ¦ 20121 - MILANO                  -  "
                           "MI ¦ 02 000333 ¦ cliente@example.org ");

    stampa_elenco_anagrafica(stampante, Registro::proprietari);
    attese({{"E2", " ELENCO : PROPRIETARI"}, {"B10", "NERI-CONTI ADA "}, {"A11", ""}});

    // The name of owner 0077 comes out blank, which sorts this apartment ahead of NERI-CONTI ADA.
    // Of the note's 70 letters 58 are printed, between two blanks.
    aggiungi<Appartamento>({{.proprietario = "0077",
                             .codice_via = "000",
                             .note = QString(70, u'n'),
                             .codice = "0030"}});
    stampa_elenco_anagrafica(stampante, Registro::appartamenti);
    attese(
        {{"E8", " N O T E "}, {"F8", ""}, {"B10", " "}, {"E10", u' ' + QString(58, u'n') + u' '}});
    EXPECT_EQ(riga(11, 6),
              "- 0012¦NERI-CONTI ADA ¦ DEI MILLE ¦ 48015 - CERVIA - RA             -   ¦  ¦  ");
}

TEST_F(ElenchiTest, TwentyNinthLineOpensASecondPageWithItsOwnHeader)
{
    // With the fixture's own client this makes 28 lines, in rows 10 to 37, which just fill the
    // page.
    aggiungi(std::vector(27, Cliente{"0002", "BASSI"}));
    stampa_elenco_anagrafica(stampante, Registro::clienti);
    attese({{"B37", "ROSSI MARIO "}, {"C39", ""}});

    aggiungi<Cliente>({{"0003", "ZANI"}});
    stampa_elenco_anagrafica(stampante, Registro::clienti);
    attese(
        {{"F5", "PAG. : 1"}, {"B38", ""}, {"F43", "PAG. : 2"}, {"A46", "COD."}, {"B48", "ZANI "}});
    EXPECT_THAT(foglio().page_starts(), ElementsAre(1, 39));
    EXPECT_EQ(foglio().pictures.back().row, 39);

    std::vector<double> altezze;
    // The heading of page 2 must bring its row heights along, not just its text: rows 44, 45 and
    // 47 are low, while row 46 holds the column titles at full height.
    for (int numero = 39; numero <= 47; ++numero)
        altezze.push_back(foglio().row_height(numero));
    EXPECT_THAT(altezze, ElementsAre(19.5, 19.5, 19.5, 19.5, 19.5, 10.5, 10.5, 19.5, 10.5));
    // Rows 40, 43 and 48 are rows 2, 5 and 10 of a page, moved down by 38.
    EXPECT_EQ(foglio().style(40, 5).font.size, 18);
    EXPECT_EQ(foglio().style(43, 5).font.size, 14);
    EXPECT_EQ(foglio().style(48, 2).font.name, "Courier New");
}

} // namespace
} // namespace torvela
