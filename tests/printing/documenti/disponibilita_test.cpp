/*
 * Checks the two availability sheets, one for the whole season and one for a single month, by
 * storing free periods, printing and reading the cells back. Cells are read from the sheet printed
 * last, so each print is followed by its own checks. Records pile up within a test: the page test
 * counts on that, while the month test empties the file before each case.
 */
#include "printing/documenti/stampa_test.h"

namespace torvela {
namespace {

class DisponibilitaTest : public StampaTest {
protected:
    // LIB marks a period as free; the season test also stores AFF and OCC periods, which must not
    // be printed.
    Periodo libero(QDate dal, QDate al, const char* appartamento = "0012") const
    {
        return {appartamento, dal, al, "1200", "LIB"};
    }

    const QString prezzo = "   Euro   1.200,00";
    const QString filetto = QString(74, u'-');
};

TEST_F(DisponibilitaTest, SeasonSheetHasABlockForEachApartmentWithFreePeriods)
{
    aggiungi<Appartamento>(
        {{.proprietario = "0001", .codice_via = "000", .tipo = "TRI", .codice = "012B"},
         {.proprietario = "0077", .codice_via = "000", .tipo = "MON", .codice = "0030"}});
    // The code 12 must find apartment 0012. July periods keep the order of the file, so 20 - 27
    // stands above 05 - 12. 012B has no free period and gets no block.
    aggiungi<Periodo>({libero(giorno(3, 10), giorno(10, 10), "0030"),
                       libero(giorno(15, 3), giorno(15, 12), "12"),
                       libero(giorno(20, 7), giorno(27, 7)),
                       libero(giorno(5, 7), giorno(12, 7)),
                       libero(giorno(1, 7), giorno(15, 7)),
                       libero(giorno(28, 7), giorno(3, 8)),
                       {"0012", giorno(1, 6), giorno(30, 6), "900", "AFF"},
                       {"012B", giorno(1, 6), giorno(30, 6), "900", "OCC"}});

    stampa_disponibilita_totale(stampante);

    // The start chooses the column: 15 March goes to B, headed MAGGIO, and 3 October to F. C10
    // stays blank because the June period is not free.
    attese({{"B2", "Di ANNA FERRI"},
            {"E2", " ANNO DI GESTIONE : 2026"},
            {"D5", ""},
            {"A10", "0012 - BIL"},
            {"A11", "NERI-CONTI ADA"},
            {"A12", "Via : DEI MILLE"},
            {"B10", "15/3 - 15/12" + prezzo},
            {"C10", ""},
            {"D10", "20 - 27" + prezzo},
            {"D11", "05 - 12" + prezzo},
            {"D13", "28/7 - 03/8" + prezzo},
            {"A14", filetto},
            {"B14", QString(37, u'-')},
            {"A15", "0030 - MON"},
            {"F15", "03/10 - 10/10" + prezzo},
            {"A16", filetto},
            {"A17", ""}});
    EXPECT_EQ(foglio().row_height(14), 10.5);
    EXPECT_EQ(foglio().style(8, 2).font.size, 24);
}

TEST_F(DisponibilitaTest, BlockRunsOnOverAsManyPagesAsItNeeds)
{
    const Periodo luglio = libero(giorno(1, 7), giorno(15, 7));
    // A page has 38 rows, and lines go in rows 10 to 37. With 27 periods the closing dashes fit in
    // row 37; a 28th pushes them to row 48, the tenth of page 2.
    aggiungi(std::vector(27, luglio));
    stampa_disponibilita_totale(stampante);
    attese({{"A37", filetto}, {"B39", ""}});

    aggiungi<Periodo>({luglio});
    stampa_disponibilita_totale(stampante);
    attese({{"A38", ""}, {"F43", "PAG. : 2"}, {"B46", "MAGGIO"}, {"A48", filetto}});

    // With the 28 already stored this makes 588, exactly 21 full pages, so the dashes alone open
    // page 22 at row 21 * 38 + 10 = 808.
    aggiungi(std::vector(20 * 28, luglio));
    stampa_disponibilita_totale(stampante);
    EXPECT_EQ(foglio().page_starts().size(), 22U);
    EXPECT_EQ(foglio().text(21 * 38 + 10, 1), filetto);
}

TEST_F(DisponibilitaTest, MonthSheetShowsEveryPeriodThatBeginsInTheMonthExactlyOnce)
{
    // Columns B, C and D take whole months, first halves and second halves, with some tolerance: 1
    // to 30 July is a whole month and 1 to 16 August a first half. Among the rest, starts on the
    // 1st or 15th go to E and the others here to F.
    const struct {
        QDate dal, al;
        QString riga; ///< "€" stands for the price
    } casi[]{
        {giorno(1, 7), giorno(31, 7), "¦01 - 31¦¦¦¦"},
        {giorno(1, 7), giorno(30, 7), "¦01 - 30¦¦¦¦"},
        {giorno(1, 2), giorno(28, 2), "¦01 - 28¦¦¦¦"},
        {giorno(1, 7), giorno(15, 7), "¦¦01 - 15€¦¦¦"},
        {giorno(1, 8), giorno(16, 8), "¦¦01 - 16€¦¦¦"},
        {giorno(16, 7), giorno(30, 7), "¦¦¦16 - 30€¦¦"},
        {giorno(16, 2), giorno(28, 2), "¦¦¦16 - 28€¦¦"},
        {giorno(1, 7), giorno(14, 7), "¦¦¦¦01 - 14€¦"},
        {giorno(15, 7), giorno(31, 7), "¦¦¦¦15 - 31€¦"},
        {giorno(1, 7), giorno(31, 8), "¦¦¦¦01/7 - 31/8€¦"},
        {giorno(16, 7), giorno(25, 7), "¦¦¦¦¦16 - 25€"},
        {giorno(17, 7), giorno(31, 7), "¦¦¦¦¦17 - 31€"},
        {giorno(25, 7), giorno(1, 8), "¦¦¦¦¦25/7 - 01/8€"},
    };
    for (const auto& caso : casi) {
        scrivi(archivio.nome_file<Periodo>(), {});
        // The first period overlaps the month but begins in the one before, so only the second may
        // appear.
        aggiungi<Periodo>({libero(caso.dal.addMonths(-1), caso.al), libero(caso.dal, caso.al)});
        stampa_disponibilita_mese(stampante, caso.dal.month());
        EXPECT_EQ(riga(10, 6).replace(prezzo, "€"), "0012 - BIL" + caso.riga);
        EXPECT_EQ(riga(11, 6), "NERI-CONTI ADA¦¦¦¦¦");
        // A whole month has its price two rows below the dates; the other columns keep both in one
        // cell.
        EXPECT_EQ(cella("B12"), cella("B10").isEmpty() ? "" : prezzo);
    }

    stampa_disponibilita_mese(stampante, 12);
    attese({{"D5", "MESE : DICEMBRE"}, {"B8", "MESE INTERO"}, {"A10", ""}});
}

} // namespace
} // namespace torvela
