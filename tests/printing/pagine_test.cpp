// The supplied templates on paper, and what happens when no page can come out.
#include "stampa_test.h"

#include "printing/sheet/layout.h"
#include "printing/sheet/output.h"

#include <QFileInfo>
#include <QProcess>

namespace torvela {
namespace {

// Runs a command-line tool and returns its output with each run of white space, line ends
// included, reduced to one space. A tool that cannot be started fails the test but does not stop
// it; the result is then empty.
QString esegui(const QString& programma, const QStringList& argomenti)
{
    QProcess processo;
    processo.start(programma, argomenti);
    EXPECT_TRUE(processo.waitForFinished()) << programma;
    return QString::fromUtf8(processo.readAllStandardOutput()).simplified();
}

// Adds a second owner, apartment and client with long names, and a booking with a long note, so
// that the tests meet the widest texts. The booking is the first one recorded, hence number 1.
class PagineTest : public StampaTest {
protected:
    PagineTest()
    {
        campione.appartamento("0020", campione.proprietario(nome), via);
        campione.periodo("0020", giorno(28, 8), giorno(13, 9), "10.500,00");
        auto nuova = campione.prenotazione(
            campione.cliente(nome), campione.periodo("0020", giorno(1, 7), giorno(15, 7), "1200"),
            "400,00");
        // Four repeats of 49 characters make a note of 196.
        nuova.nota = QString{"Arrivo in serata, con un cane di piccola taglia. "}.repeated(4);
        registra_prenotazione(archivio, nuova);
    }

    /// Each with a full page of lines.
    void stampa_ogni_documento()
    {
        // A five-digit amount is used throughout, to fill the narrow number columns.
        const Importo importo = Importo::euro(12'345);
        const QDate dal = giorno(16, 10);
        const QDate al = giorno(30, 10);
        const Intestatario intestatario{nome, via, "SAN GIOVANNI IN PERSICETO", "01234567897"};
        const QString cifra = importo.testo();
        stampa_ricevuta_prenotazione(stampante, "1", importo);
        stampa_fattura(
            stampante,
            {dal, "1", "", "", QString{"RIGA\n"}.repeated(30), cifra, cifra, "4", cifra, cifra},
            intestatario);
        stampa_estratto_conto(stampante, intestatario, {20, {QString(90, u'X'), cifra}});
        stampa_elenco_disponibilita(stampante, {28, {1, "0020", nome, via, dal, al, importo}});
        // The first 20 lines refer to booking 2; resize keeps them and appends 8 lines for booking
        // 1, which makes 28.
        std::vector<RigaPrenotazione> aperte(20, {2, "0020", dal, al, importo, nome});
        aperte.resize(28, {1, "0020", dal, al, importo, nome}); // These have the long note.
        stampa_elenco_prenotazioni(stampante, aperte, {dal});
        stampa_disponibilita_totale(stampante);
        stampa_disponibilita_mese(stampante, 8);
        stampa_elenco_anagrafica(stampante, Registro::clienti);
    }

    // Declared below the constructor, yet initialised before its body runs, so the constructor can
    // use both strings.
    const QString nome = "DE SANTIS-BIANCHI MARIA LUISA";
    const QString via = "LUNGOMARE GRAZIA DELEDDA";
};

TEST_F(PagineTest, EachDocumentFitsOnePageWithNothingCutAndAnyLogoClearOfTheText)
{
    // An ordinary shape, a very wide one and a very tall one. Each logo replaces the previous file
    // before the eight documents are printed again, which gives 24 sheets in all.
    for (const QSize misura : {QSize{160, 120}, {2000, 300}, {300, 2000}}) {
        QImage logo{misura, QImage::Format_Mono};
        logo.fill(0);
        ASSERT_TRUE(logo.save(archivio.file_logo(), "BMP"));
        stampa_ogni_documento();
    }
    for (const sheet::Sheet& stampato : stampante.fogli) {
        // The trace shows the position of the sheet. Position 10, for example, is the second logo
        // (10 / 8 = 1) and the third document (10 % 8 = 2), the statement of account.
        SCOPED_TRACE(&stampato - stampante.fogli.data());
        const sheet::Layout impaginato = sheet::lay_out(stampato);
        ASSERT_EQ(impaginato.pages.size(), 1U);
        const sheet::Page& pagina = impaginato.pages.front();
        // A4 in points, turned on its side for a landscape document.
        const QSizeF a4{595, 842};
        const QRectF carta{{},
                           impaginato.orientation == QPageLayout::Portrait ? a4 : a4.transposed()};
        ASSERT_EQ(pagina.pictures.size(), 1U);
        for (const sheet::PlacedText& testo : pagina.texts) {
            // Lines of dashes may be cut, since they serve as rules and lose no information.
            EXPECT_TRUE(!testo.cut || testo.text.startsWith("---")) << testo.text;
            // Text is placed in the coordinates of the sheet, so it is mapped to the paper before
            // the comparison with its edges. The logo shares the coordinates of the text and needs
            // no mapping.
            EXPECT_TRUE(carta.contains(pagina.to_paper.mapRect(testo.rect))) << testo.text;
            EXPECT_FALSE(testo.rect.intersects(pagina.pictures.front().rect)) << testo.text;
        }
    }
}

TEST_F(PagineTest, ReceiptReachesThePdfWholeAndNeverReplacesAnEarlierOne)
{
    stampa_ricevuta_prenotazione(stampante, "1", Importo::euro(150));
    const QString cartella = radice.filePath("documenti/TORVELA");
    // The name tries to step out of the folder; the PDF must still land inside it.
    const QString pdf = salva_pdf(foglio(), cartella, "../Ricevuta");
    EXPECT_EQ(QFileInfo{pdf}.path(), cartella);
    // An empty sheet is saved under the same name on purpose: had it replaced the receipt, the
    // checks of the PDF's text below would fail. Chopping 4 characters removes ".pdf".
    EXPECT_EQ(salva_pdf({}, cartella, "../Ricevuta"), pdf.chopped(4) + " (2).pdf");

    // The space after the 1 keeps a count such as 12 from matching.
    EXPECT_THAT(esegui("pdfinfo", {pdf}),
                testing::AllOf(HasText("Pages: 1 "), HasText("595 x 842 pts (A4)")));
    // Wrapped cells come out of the PDF with line breaks that the cell does not have, so all
    // spaces are removed from both sides before comparing.
    const QString testo = esegui("pdftotext", {"-raw", pdf, "-"}).remove(u' ');
    for (const char* nome_cella : {"B3", "A12", "B24", "A38", "A50", "A52"})
        EXPECT_THAT(testo, HasText(cella(nome_cella).simplified().remove(u' ')));
}

TEST_F(PagineTest, ThousandClientsTakeThirtySixPages)
{
    // Together with the clients of the two fixtures this makes 1000. At 28 lines a page, 35 pages
    // hold 980 and the 36th takes the remaining 20.
    aggiungi(std::vector(998, Cliente{"0003", "BASSI"}));
    stampa_elenco_anagrafica(stampante, Registro::clienti);
    const QString pdf = radice.filePath("clienti.pdf");
    ASSERT_TRUE(sheet::write_pdf(foglio(), pdf));

    EXPECT_THAT(esegui("pdfinfo", {pdf}),
                testing::AllOf(HasText("Pages: 36 "), HasText("842 x 595 pts (A4)")));
    // ROSSI MARIO was recorded first but is found on the last page, because the names come out in
    // alphabetical order.
    EXPECT_THAT(esegui("pdftotext", {"-layout", "-f", "36", pdf, "-"}),
                testing::AllOf(HasText("PAG. : 36"), HasText("- 0001 ROSSI MARIO DANTE 8")));
}

TEST_F(PagineTest, OnlyAMissingLogoPassesInSilence)
{
    const auto stampa = [this] { stampa_elenco_anagrafica(stampante, Registro::clienti); };
    const QString modello = percorso("../programma/stampe/ELENCO.xls");

    QFile::remove(archivio.file_logo());
    // With the logo gone and the template's name in another letter case, printing must still work.
    QFile::rename(modello, percorso("../programma/stampe/elenco.XLS"));
    stampa();
    EXPECT_TRUE(foglio().pictures.empty());

    QFile::remove(percorso("../programma/stampe/elenco.XLS"));
    EXPECT_THAT(refusal_of(stampa), testing::AllOf(HasText("MANCA"), HasText(modello)));
    // The template exists again, but its content is not the expected format, which gets a message
    // of its own.
    scrivi_byte("../programma/stampe/ELENCO.xls", "\xD0\xCF\x11\xE0");
    EXPECT_THAT(refusal_of(stampa), HasText("XML 2003"));
    EXPECT_EQ(stampante.fogli.size(), 1U);

    // The template path is a file, so no folder can be created beneath it and saving has to fail.
    EXPECT_THAT(refusal_of([&] { salva_pdf(foglio(), modello + "/non una cartella", "Elenco"); }),
                HasText("NON SI RIESCE A SALVARE"));
}

} // namespace
} // namespace torvela
