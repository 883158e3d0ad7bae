/*
 * Checks the invoice and the statement of account, whose values go into set cells of a template.
 * The tests establish which cell receives the tax number, which texts of the template survive, and
 * how a long statement continues on a second page. As cells are read from the sheet printed last,
 * the checks directly follow each print.
 */
#include "printing/documenti/stampa_test.h"

namespace torvela {
namespace {

using LettereTest = StampaTest;

const Intestatario intestatario{"ROSSI MARIO", "DANTE 8", "MILANO", "X123"};

TEST_F(LettereTest, InvoiceShowsTheTaxNumberAndTheTotalsOfItsKind)
{
    const QString esente = "Esente IVA Art. 10 punti 1-9 del DPR 633/72 e successive modifiche";
    const QString cf = Campione::codice_fiscale;
    const QString pi = "01234567897";
    // The kind and the number together choose the row: kinds 2 and 4 put a VAT number in C18 but a
    // codice fiscale in C17, and kind 3 uses C19. Without a kind no row is filled.
    const struct {
        QString tipo, codice, iva, c17, c18, c19, b36, d37;
    } casi[]{{"1", cf, "22,00", cf, "", "", "I.V.A. 22 %", "110,50"},
             {"2", pi, "22,00", "", pi, "", "I.V.A. 22 %", "110,50"},
             {"2", cf, "20,00", cf, "", "", "I.V.A.", "110,50"},
             {"3", pi, "", "", "", pi, "I.V.A. 22 %", ""},
             {"4", pi, "", "", pi, "", esente, ""},
             {"4", cf, "", cf, "", "", esente, ""},
             {"", pi, "22,00", "", "", "", "I.V.A. 22 %", ""}};
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.tipo + u' ' + caso.codice);
        stampa_fattura(stampante,
                       {giorno(3, 9), "7", "0001", "", "UNO\nDUE", "100,00", caso.iva, caso.tipo,
                        "11,50", "110,50"},
                       {"ROSSI MARIO", "DANTE 8", "MILANO", caso.codice});
        // The label gives the rate when the tax is 22 % of the amount: 22,00 on 100,00 does, 20,00
        // does not. Kind 3 names it even with no tax entered.
        attese({{"C17", caso.c17},
                {"C18", caso.c18},
                {"C19", caso.c19},
                {"B36", caso.b36},
                {"D37", caso.d37}});
    }
    // This reads the last invoice of the loop, the one without a kind.
    attese({{"B5", "48015 - CERVIA - RA"},
            {"C7", "P.IVA  01234567897"},
            {"C10", "ROSSI MARIO"},
            {"C12", "MILANO"},
            {"B20", "7"},
            {"B21", "03/09/2026"},
            {"A26", "UNO\nDUE"},
            {"D28", "100,00"},
            {"D35", "100,00"},
            {"D36", "22,00"},
            {"D38", "11,50"},
            {"D39", "110,50"}});
}

TEST_F(LettereTest, FixedTextsOfATemplateSurviveOnlyWhereNothingIsWritten)
{
    const QByteArray cella = "<Cell><Data>FISSO</Data></Cell>";
    // Every cell of the template reads FISSO, so a blank cell was blanked by the document and a
    // remaining FISSO was never written.
    const QByteArray modello = "<Workbook><Worksheet Name='Foglio1'><Table>" +
                               ("<Row>" + cella.repeated(4) + "</Row>").repeated(40) +
                               "</Table></Worksheet></Workbook>";
    scrivi_byte("../programma/stampe/fattura.xls", modello);
    scrivi_byte("../programma/stampe/estrattoconto.xls", modello);

    // This invoice has no date, so B21, where the date would go, keeps the template's text.
    stampa_fattura(stampante, {}, intestatario);
    attese({{"A24", ""},
            {"B25", ""},
            {"C30", ""},
            {"B21", "FISSO"},
            {"B26", "FISSO"},
            {"A27", "FISSO"},
            {"B34", "FISSO"},
            {"A39", "FISSO"}});

    // Even without lines the statement blanks A12 and D39, while B21 between them is left alone.
    stampa_estratto_conto(stampante, intestatario, {});
    attese({{"A12", ""}, {"D39", ""}, {"B21", "FISSO"}, {"A40", "FISSO"}});
}

TEST_F(LettereTest, LongStatementGoesOnUnderTheSameLetterhead)
{
    std::vector<RigaEstratto> righe;
    for (int n = 1; n <= 20; ++n)
        righe.push_back({QString{"RIGA %1"}.arg(n), "  1.234,56"});
    stampa_estratto_conto(stampante, intestatario, righe);
    attese({{"C8", "ROSSI MARIO"},
            {"B11", "ESTRATTO CONTO"},
            {"A12", "RIGA 1"},
            {"D12", "  1.234,56"},
            {"A31", "RIGA 20"}});
    EXPECT_THAT(foglio().page_starts(), testing::ElementsAre(1));

    // Rows 12 to 31 take 20 lines. The 21st goes to page 2, which starts 39 rows further down: row
    // 12 becomes 51, and the name moves from C8 to C47.
    righe.push_back({"TOTALE", "     99,00"});
    stampa_estratto_conto(stampante, intestatario, righe);
    attese({{"A32", ""},
            {"B41", "CASE AL MARE"},
            {"C47", "ROSSI MARIO"},
            {"A51", "TOTALE"},
            {"D51", "     99,00"},
            {"A52", ""}});
    EXPECT_THAT(foglio().page_starts(), testing::ElementsAre(1, 40));
    EXPECT_EQ(foglio().pictures.back().row, 40);
}

} // namespace
} // namespace torvela
