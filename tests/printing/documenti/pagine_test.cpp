// The supplied templates on paper, and what happens when no page can come out.
#include "printing/documenti/stampa_test.h"

#include "printing/sheet/layout.h"
#include "printing/sheet/output.h"
#include "printing/sheet/typesetter.h"

#include <QFileInfo>
#include <QProcess>

namespace torvela {
namespace {

// Runs a program to its end and returns its output on one line, with each run of blanks and line
// breaks folded into a single blank. If it does not finish, the test is marked as failed, but the
// caller goes on with what was read.
QString esegui(const QString& programma, const QStringList& argomenti)
{
    QProcess processo;
    processo.start(programma, argomenti);
    EXPECT_TRUE(processo.waitForFinished()) << programma;
    return QString::fromUtf8(processo.readAllStandardOutput()).simplified();
}

/// A template as LibreOffice saves it after a change of font: these columns and rows, but no font
/// sizes, no wrapping and no page set-up.
QByteArray risalvato(const QByteArray& tabella)
{
    return R"(<Workbook><Styles><Style ID="Default"/></Styles><Worksheet Name="Foglio1"><Table>)" +
           tabella + "</Table><WorksheetOptions/></Worksheet></Workbook>";
}

class PagineTest : public StampaTest {
protected:
    PagineTest()
    {
        // Owner, client and street are long, and the owner's name has a hyphen, so that the
        // columns of each document meet wide values.
        campione.appartamento("0020", campione.proprietario(nome), via);
        campione.periodo("0020", giorno(28, 8), giorno(13, 9), "10.500,00");
        auto nuova = campione.prenotazione(
            campione.cliente(nome), campione.periodo("0020", giorno(1, 7), giorno(15, 7), "1200"),
            "400,00");
        // This becomes booking 1, which the tests refer to by number. Its last word, taglia.,
        // later serves to find where a note ends.
        nuova.nota = QString{"Arrivo in serata, con un cane di piccola taglia. "}.repeated(4);
        registra_prenotazione(archivio, nuova);
    }

    /// Each with a full page of lines.
    void stampa_ogni_documento()
    {
        const Importo importo = Importo::euro(12'345);
        const QDate dal = giorno(16, 10);
        const QDate al = giorno(30, 10);
        const Intestatario intestatario{nome, via, "SAN GIOVANNI IN PERSICETO", "01234567897"};
        const QString cifra = importo.testo();
        stampa_ricevuta_prenotazione(stampante, "1", importo);
        // Kind 4 brings the long text on exemption into the invoice.
        stampa_fattura(
            stampante,
            {dal, "1", "", "", QString{"RIGA\n"}.repeated(30), cifra, cifra, "4", cifra, cifra},
            intestatario);
        // A count and a value in braces make that many equal lines; 20 are all that one page of
        // the statement takes.
        stampa_estratto_conto(stampante, intestatario, {20, {QString(90, u'X'), cifra}});
        stampa_elenco_disponibilita(stampante, {28, {1, "0020", nome, via, dal, al, importo}});
        // 24 lines, three more from the resize and the last one make 28, which is a full page.
        std::vector<RigaPrenotazione> aperte(24, {2, "0012", dal, al, importo, "ROSSI MARIO"});
        aperte.resize(27, {2, "0020", dal, al, importo, nome});
        aperte.push_back({1, "0020", dal, al, importo, nome}); // This has the long note.
        stampa_elenco_prenotazioni(stampante, aperte, {dal});
        stampa_disponibilita_totale(stampante);
        stampa_disponibilita_mese(stampante, 8);
        stampa_elenco_anagrafica(stampante, Registro::clienti);
    }

    // Members are initialised before the constructor's body runs, so the body can already store
    // records under this name and street.
    const QString nome = "DE SANTIS-BIANCHI MARIA LUISA";
    const QString via = "LUNGOMARE GRAZIA DELEDDA";
};

TEST_F(PagineTest, EachDocumentFitsOnePageWithNothingCutAndAnyLogoClearOfTheText)
{
    // A small, a very wide and a very tall logo, each used for all the documents. The format
    // passed to save counts over the file's extension, so the PNG can lie under the same file
    // name.
    for (const auto& [misura, formato] :
         {std::pair{QSize{160, 120}, "BMP"}, {{2000, 300}, "BMP"}, {{300, 2000}, "PNG"}}) {
        QImage logo{misura, QImage::Format_Mono};
        logo.fill(0);
        ASSERT_TRUE(logo.save(archivio.file_logo(), formato));
        stampa_ogni_documento();
    }
    for (const sheet::Sheet& stampato : stampante.fogli) {
        // The index identifies the failing print: with eight documents a round, 9 is the invoice
        // with the second logo.
        SCOPED_TRACE(&stampato - stampante.fogli.data());
        const sheet::Layout impaginato = sheet::lay_out(stampato);
        ASSERT_EQ(impaginato.pages.size(), 1U);
        const sheet::Page& pagina = impaginato.pages.front();
        const QSizeF a4{595, 842};
        // A4 in points, turned for landscape sheets. Texts are laid out in the sheet's own
        // coordinates, so they go through to_paper before being compared with it.
        const QRectF carta{{},
                           impaginato.orientation == QPageLayout::Portrait ? a4 : a4.transposed()};
        ASSERT_EQ(pagina.pictures.size(), 1U);
        for (const sheet::PlacedText& testo : pagina.texts) {
            // A row of dashes may be cut at the edge of its cell, as it still reads as a rule;
            // other text must be whole.
            EXPECT_TRUE(!testo.cut || testo.text.startsWith("---")) << testo.text;
            EXPECT_TRUE(carta.contains(pagina.to_paper.mapRect(testo.rect))) << testo.text;
            // Both rectangles are in sheet coordinates, so neither needs mapping.
            EXPECT_FALSE(testo.rect.intersects(pagina.pictures.front().rect)) << testo.text;
        }
    }
}

/// Every sheet of paper opens with the heading and its own page number.
void ogni_foglio_intestato(const sheet::Sheet& stampato, const QString& voce = "COD.")
{
    const std::vector<sheet::Page> pagine = sheet::lay_out(stampato).pages;
    for (int numero = 1; const sheet::Page& pagina : pagine) {
        QStringList testi;
        for (const sheet::PlacedText& testo : pagina.texts)
            testi << testo.text;
        EXPECT_TRUE(testi.contains(voce)) << numero;
        // Comparing with a list of one also catches a second page number on the sheet. EXPECT_EQ
        // evaluates its arguments once, so the counter advances by one for each page, after the
        // check above has reported it.
        EXPECT_EQ(testi.filter("PAG. : "), QStringList{"PAG. : " + QString::number(numero++)});
    }
}

TEST_F(PagineTest, WrappedLinesRunOnWholeAndLegibleUnderTheHeadingOfEverySheet)
{
    const QString lungo = nome + " DELLA ROVERE ASSUNTA";
    // All 33 lines are for booking 1, so each carries the long note and wraps.
    const std::vector<RigaPrenotazione> aperte(
        33, {1, "0020", giorno(1, 7), giorno(15, 7), Importo::euro(800), lungo});
    stampa_elenco_prenotazioni(stampante, aperte, {});
    // Span counts the further columns, so this gives eight of equal width. The list is then
    // printed again, and both sheets must pass the same checks.
    scrivi_byte("../programma/stampe/CONTRATTI.xls",
                risalvato(R"(<Column Width="190" Span="7"/>)"));
    stampa_elenco_prenotazioni(stampante, aperte, {});

    for (const sheet::Sheet& stampato : stampante.fogli) {
        ogni_foglio_intestato(stampato);
        QString tutto;
        for (const sheet::Page& pagina : sheet::lay_out(stampato).pages) {
            // The lower edge of the last note finished on this page. It starts at zero on every
            // page, so the first row under a heading is not checked for a rule above it.
            double fine_nota = 0;
            for (const sheet::PlacedText& testo : pagina.texts) {
                const double punti = testo.font.pixelSize() / sheet::Typesetter::pixels_per_point;
                // The size on paper is the font size times the scale of the page: 10 points at a
                // scale of 0.7 give 7, the least allowed.
                ASSERT_GE(punti * pagina.to_paper.m11(), 7) << testo.text;
                // 595 points is the height of an A4 sheet in landscape.
                ASSERT_LT(pagina.to_paper.mapRect(testo.rect).bottom(), 595) << testo.text;
                const auto li_divide = [&](const sheet::PlacedBorder& linea) {
                    return linea.rect.top() > fine_nota && linea.rect.bottom() < testo.rect.top();
                };
                if (testo.text == "- 001" && fine_nota > 0) {
                    // One border for each of the columns A to H has to lie wholly between the end
                    // of the note and the start of the next row.
                    ASSERT_EQ(std::ranges::count_if(pagina.borders, li_divide), 8);
                }
                if (testo.text.endsWith("taglia."))
                    fine_nota = testo.rect.bottom();
                tutto += testo.text + u' ';
            }
        }
        // The pieces of wrapped texts were joined with blanks, so a note split over lines or
        // sheets counts as one again. A piece lost or repeated inside it would lower the count.
        EXPECT_EQ(tutto.simplified().count(cella("H10").simplified()), 33);
        EXPECT_EQ(tutto.simplified().count(lungo), 33);
    }

    aggiungi(std::vector(57, Cliente{"0002", QString(41, u'W'), QString(32, u'W')}));
    stampa_elenco_anagrafica(stampante, Registro::clienti);
    ogni_foglio_intestato(foglio());

    // Beside a column of periods an owner's name has no room to run over, and wraps.
    for (int numero = 30; numero < 40; ++numero) {
        const QString codice = "00" + QString::number(numero);
        campione.appartamento(codice, campione.proprietario(QString(41, u'W')), QString(32, u'W'));
        // The days 1, 8 and 15 give three May periods, which fill column B in the rows beside the
        // owner's name.
        for (int giorno_di_maggio = 1; giorno_di_maggio < 22; giorno_di_maggio += 7)
            campione.periodo(codice, giorno(giorno_di_maggio, 5), giorno(giorno_di_maggio + 6, 5),
                             "900");
    }
    stampa_disponibilita_totale(stampante);
    // The heading of the season sheet has no COD. column, so another title is looked for.
    ogni_foglio_intestato(foglio(), "APPARTAMENTO");
}

TEST_F(PagineTest, LongLetterheadIsWholeAndKeepsClearOfItsNeighbour)
{
    Agenzia agenzia = Campione::impostazioni();
    agenzia.nome = "IMMOBILIARE RIVIERA DEI PINI E DELLE SALINE S.N.C.";
    agenzia.via = via + " 128/B";
    campione.agenzia(agenzia);
    // With no invoice data, what is left to measure is mainly the letterhead and the fixed texts.
    stampa_fattura(stampante, {}, {});
    stampa_estratto_conto(stampante, {}, {});

    for (const sheet::Sheet& stampato : stampante.fogli) {
        const auto testi = sheet::lay_out(stampato).pages.at(0).texts;
        for (const sheet::PlacedText& testo : testi) {
            EXPECT_FALSE(testo.cut) << testo.text;
            EXPECT_GE(testo.font.pixelSize() / sheet::Typesetter::pixels_per_point, 6.5);
            // A strip 8 units wide to the right of the text. It starts 1 unit off, so the text
            // does not collide with itself when the inner loop reaches it.
            const QRectF accanto{testo.rect.topRight() + QPointF{1, 0},
                                 testo.rect.bottomRight() + QPointF{9, 0}};
            for (const sheet::PlacedText& altro : testi)
                EXPECT_FALSE(altro.rect.intersects(accanto)) << testo.text << altro.text;
        }
    }
}

TEST_F(PagineTest, ReceiptKeepsItsLogoAndItsCentreWhateverTheTemplateHasDropped)
{
    // Two columns of 200 and 53 rows, with nothing to say that the page is centred.
    scrivi_byte("../programma/stampe/prenotazione.xls",
                risalvato(R"(<Column Width="200" Span="1"/><Row Height="12.8" Span="52"/>)"));
    stampa_ricevuta_prenotazione(stampante, "1", Importo::euro(150));

    const sheet::Page pagina = sheet::lay_out(foglio()).pages.at(0);
    EXPECT_EQ(pagina.pictures.at(0).rect.size(), foglio().pictures.at(0).size);
    // The columns are 400 wide together, so their middle, 200, must fall on the middle of the
    // paper at 297.5 points, give or take one.
    EXPECT_NEAR(pagina.to_paper.map(QPointF{200, 0}).x(), 595 / 2.0, 1);
}

TEST_F(PagineTest, ReceiptReachesThePdfWholeAndNeverReplacesAnEarlierOne)
{
    stampa_ricevuta_prenotazione(stampante, "1", Importo::euro(150));
    const QString cartella = radice.filePath("documenti/TORVELA");
    // The ../ in the title must not lead out of the folder, as the next check shows.
    const QString pdf = salva_pdf(foglio(), cartella, "../Ricevuta");
    EXPECT_EQ(QFileInfo{pdf}.path(), cartella);
    // Even an empty sheet gets a file of its own; chopped(4) takes off .pdf to build the expected
    // name.
    EXPECT_EQ(salva_pdf({}, cartella, "../Ricevuta"), pdf.chopped(4) + " (2).pdf");

    // The blank after the 1 keeps 10 or more pages from matching.
    EXPECT_THAT(esegui("pdfinfo", {pdf}),
                testing::AllOf(HasText("Pages: 1 "), HasText("595 x 842 pts (A4)")));
    // The extracted text can have its blanks in other places than the cells, so they are removed
    // on both sides.
    const QString testo = esegui("pdftotext", {"-raw", pdf, "-"}).remove(u' ');
    for (const char* nome_cella : {"B3", "A12", "B24", "A38", "A50", "A52"})
        EXPECT_THAT(testo, HasText(cella(nome_cella).simplified().remove(u' ')));
}

TEST_F(PagineTest, ThousandClientsTakeThirtySixPages)
{
    // The fixture's client and the one from the constructor bring the total to 1000. At 28 lines a
    // page that fills 35 pages and leaves 20 lines for the 36th, where ROSSI MARIO comes last by
    // name.
    aggiungi(std::vector(998, Cliente{"0003", "BASSI"}));
    stampa_elenco_anagrafica(stampante, Registro::clienti);
    const QString pdf = radice.filePath("clienti.pdf");
    ASSERT_TRUE(sheet::write_pdf(foglio(), pdf));

    EXPECT_THAT(esegui("pdfinfo", {pdf}),
                testing::AllOf(HasText("Pages: 36 "), HasText("842 x 595 pts (A4)")));
    EXPECT_THAT(esegui("pdftotext", {"-layout", "-f", "36", pdf, "-"}),
                testing::AllOf(HasText("PAG. : 36"), HasText("- 0001 ROSSI MARIO DANTE 8")));
}

TEST_F(PagineTest, OnlyAMissingLogoPassesInSilence)
{
    const auto stampa = [this] { stampa_elenco_anagrafica(stampante, Registro::clienti); };
    const QString modello = percorso("../programma/stampe/ELENCO.xls");

    QFile::remove(archivio.file_logo());
    // The template must be found under a name that differs only in case, and the missing logo just
    // leaves the sheet without a picture.
    QFile::rename(modello, percorso("../programma/stampe/elenco.XLS"));
    stampa();
    EXPECT_TRUE(foglio().pictures.empty());

    QFile::remove(percorso("../programma/stampe/elenco.XLS"));
    EXPECT_THAT(refusal_of(stampa), testing::AllOf(HasText("MANCA"), HasText(modello)));
    // These bytes are not XML, and the refusal names the format that is expected.
    scrivi_byte("../programma/stampe/ELENCO.xls", "\xD0\xCF\x11\xE0");
    EXPECT_THAT(refusal_of(stampa), HasText("XML 2003"));
    // Only the first print produced a sheet; the two refused ones added none.
    EXPECT_EQ(stampante.fogli.size(), 1U);

    // ELENCO.xls is a file, so no folder can be made beneath it.
    EXPECT_THAT(refusal_of([&] { salva_pdf(foglio(), modello + "/non una cartella", "Elenco"); }),
                HasText("NON SI RIESCE A SALVARE"));
}

} // namespace
} // namespace torvela
