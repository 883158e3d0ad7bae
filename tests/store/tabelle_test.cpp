/*
 * Checks how tables are loaded from and written back to their text files, including damaged, full,
 * missing and unreadable ones, and how the data folder's path is remembered. Most tests write a
 * file directly, add a record through a transaction and compare the refusal text or the resulting
 * lines. Records are numbered from 1 by their line, so a blank line that is kept also takes up a
 * number.
 */
#include "store/anagrafiche.h"
#include "support/archivio_test.h"

#include <QDir>

#include <random>

namespace torvela {
namespace {

using testing::ElementsAre;

class TabelleTest : public ArchivioTest {
protected:
    template <class Record>
    QString aggiungi(const Record& record)
    {
        // An empty result means that the record was committed; otherwise it is the refusal's text.
        return refusal_of([&] {
            Transazione t{archivio, schema<Record>().cartella};
            t.tabella<Record>().aggiungi(record);
            t.commit();
        });
    }

    /// Whatever the file holds, adding a record either is refused, as loading the file is, or
    /// keeps every line.
    template <class Record>
    void maltratta(const Record& record)
    {
        const QString file = (schema<Record>().cartella == Cartella::dati ? "" : "../programma/") +
                             archivio.nome_file<Record>();
        // The file starts out empty, so after this it holds just one line as the program writes
        // it, CR LF included. The damaged versions are built from that line.
        ASSERT_EQ(aggiungi(record), "") << file;
        const QByteArray riga = leggi_byte(file);

        // One line more than the table can hold, then a blank line between two good ones.
        QList<QByteArray> guasti{riga.repeated(schema<Record>().capacita + 1),
                                 riga + "\r\n" + riga};
        // The limit leaves out the CR LF and at least the last character of the record. Each cut
        // line is tried both before a good line and at the end of the file with no line end.
        for (qsizetype taglio = 1; taglio < riga.size() - 2; taglio += 3)
            guasti << riga + riga.first(taglio) + "\r\n" + riga << riga + riga.first(taglio);
        // A fixed seed gives the same bytes on each run, so a failure can be repeated.
        std::mt19937 caso{7};
        QByteArray binario;
        while (binario.size() < 2000)
            binario += static_cast<char>(caso());
        guasti << riga + binario + "x";

        for (const QByteArray& guasto : guasti) {
            scrivi_byte(file, guasto);
            // Loading and adding must give the same verdict, both being empty when the damage is
            // tolerated.
            const QString rifiuto_del_lettore = refusal_of([&] { archivio.carica<Record>(); });
            const QString rifiuto = aggiungi(record);
            EXPECT_EQ(rifiuto_del_lettore, rifiuto) << file;
            if (!rifiuto.isEmpty()) {
                EXPECT_THAT(rifiuto, HasText(archivio.nome_file<Record>()));
                // A refused file must keep its bytes exactly, so that nothing is lost before
                // someone repairs it.
                EXPECT_EQ(leggi_byte(file), guasto) << file;
                continue;
            }
            const QList<QByteArray> prima = guasto.split('\n');
            const QList<QByteArray> dopo = leggi_byte(file).split('\n');
            // The new record must add a line; this also keeps the index below within range.
            ASSERT_GT(dopo.size(), prima.size()) << file;
            // A line may gain empty fields when written back, so the old one need only be a prefix
            // of the new one. Trimming disregards the CR that splitting at LF leaves.
            for (qsizetype i = 0; i < prima.size(); ++i)
                EXPECT_TRUE(dopo[i].trimmed().startsWith(prima[i].trimmed())) << file << i;
        }
    }
};

TEST_F(TabelleTest, TruncatedBinaryAndOverlongFilesLoseNoLine)
{
    const QDate data = giorno(1, 7);
    maltratta(Cliente{.codice = "0001", .nominativo = "ROSSI", .email = "x"});
    maltratta(Proprietario{.nominativo = "VERDI", .codice = "0001"});
    maltratta(Appartamento{.codice_via = "0001", .codice = "0001"});
    maltratta(Via{"0001", "", "VIA ROMA"});
    maltratta(Periodo{"0001", data, data, "1,00", "LIB"});
    maltratta(Prenotazione{"0001", "0001", data, data});
    maltratta(Nota{"testo", "1", "0001"});
    maltratta(Movimento{data, "0001", "1,00"});
    maltratta(Spesa{"0001", "VETRO", "1"});
    maltratta(Fattura{data, "1"});
    maltratta(MovimentoConto{});
    maltratta(Banca{"BANCA", "ROSSI"});
}

TEST_F(TabelleTest, EachLoaderTreatsAnEmptyLineItsOwnWay)
{
    const QString periodo = "0012*1/7/2026*15/07/2026*1.200,00*LIB*oltre";
    const Periodo letto{"0012", giorno(1, 7), giorno(15, 7), "1.200,00", "LIB"};
    // For periods a blank line between records is an error, for loading and for adding alike.
    scrivi("periodi2026.ind", {periodo, "", periodo});
    EXPECT_THAT(refusal_of([&] { carica_periodi(archivio); }),
                HasText("periodi2026.ind NON SI LEGGE ALLA RIGA 2"));
    EXPECT_THAT(aggiungi(letto), HasText("periodi2026.ind NON SI LEGGE ALLA RIGA 2"));

    // Blank lines at the end are dropped instead. The date 1/7/2026 comes back as 01/07/2026, and
    // the surplus field stays on its own line without passing to the added record.
    scrivi("periodi2026.ind", {periodo, "", ""});
    aggiungi(carica_periodi(archivio)[1]);
    EXPECT_THAT(righe("periodi2026.ind"),
                ElementsAre("0012*01/07/2026*15/07/2026*1.200,00*LIB*oltre",
                            "0012*01/07/2026*15/07/2026*1.200,00*LIB"));

    // In the notes a blank line counts as record 2 and is written back as empty fields, so the
    // added note is number 4. Its line break is stored as a vertical tab, which does not end a
    // line.
    scrivi("noteaff2026.dat", {"a*1*0001", " ", "c*3*0001"});
    aggiungi(Nota{"d\ne", "4", "0001"});
    EXPECT_THAT(righe("noteaff2026.dat"), ElementsAre("a*1*0001", "**", "c*3*0001", "d\ve*4*0001"));
    EXPECT_EQ(carica_noteaff(archivio)[4].testo, "d\ne");

    // Streets count a blank line too: VIA PO stays number 3 and the new street gets code 0004.
    scrivi("Vie.dat", {"0001**VIA ROMA* $$", "", "0003**VIA PO* $$"});
    salva_vie(archivio, " VIA NUOVA ");
    EXPECT_EQ(carica_vie(archivio)[3].nome, "VIA PO");
    EXPECT_EQ(righe("Vie.dat").last(), "0004**VIA NUOVA* $$");
}

TEST_F(TabelleTest, ACopyWritesBackItsLinesAfterTheLoadHasGone)
{
    scrivi("Vie.dat", {"0001**VIA ROMA* $$", "0002**VIA ROMA* $$"});
    auto caricata = std::make_unique<Vie>(carica_vie(archivio));
    const Vie copia = *caricata;
    // The copy must own or share what it needs to write its lines, not refer into the table
    // destroyed here.
    caricata.reset();
    EXPECT_EQ(copia.contenuto(), leggi_byte("Vie.dat"));
    EXPECT_EQ(copia[2].nome, "VIA ROMA");
}

TEST_F(TabelleTest, RefusesWhatWouldSplitARecordAndAFullTable)
{
    // An asterisk would split a field and a CR or LF a line, while Ł has no place in the files'
    // code page. Ò and €, below, take one byte each.
    for (const QString nome : {"A*B", "A\nB", "A\rB", "ŁUKASZ"})
        EXPECT_NE(aggiungi(Cliente{"0001", nome}), "") << nome;
    EXPECT_NE(aggiungi(Banca{"A,B"}), "");
    EXPECT_EQ(aggiungi(Cliente{"0001", "NICOLÒ €"}), "");
    EXPECT_EQ(leggi_byte("clienti.dat"), "0001*NICOL\xD2 \x80*******\r\n");

    // A hundred lines fill this table.
    scrivi("spese2026.dat", QStringList(100, "0001*VETRO*1"));
    EXPECT_THAT(aggiungi(Spesa{}),
                testing::AllOf(HasText("PIENO"), HasText("UN'ALTRA CARTELLA DATI")));
}

TEST_F(TabelleTest, AMissingFileIsEmptyButAnUnreadableOneIsAnError)
{
    // Loading a missing file also creates it.
    EXPECT_EQ(carica_clienti(archivio).righe(), 0);
    EXPECT_TRUE(QFile::exists(percorso("clienti.dat")));
    // A folder under the file's name exists but cannot be read as a file.
    QDir{}.mkdir(percorso("saldi2026.dat"));
    EXPECT_THAT(refusal_of([&] { carica_saldi(archivio); }), HasText("IMPOSSIBILE LEGGERE"));

    archivio.salva_cartella(percorso("non esiste"));
    // The exception itself is needed here, for its title and for whether it ends the program.
    try {
        carica_proprietari(archivio);
        FAIL();
    } catch (const Refusal& rifiuto) {
        EXPECT_EQ(rifiuto.title(), "AVVISO ERRORE");
        EXPECT_TRUE(rifiuto.ends_program());
    }
}

TEST_F(TabelleTest, TheDataFolderIsRemembered)
{
    // The last line counts, cut at its last comma, so a folder may have a comma in its name. The
    // order matters: the blank last line of the fourth case leaves the /c/ of the third in force.
    const std::pair<QByteArray, QString> casi[] = {
        {"C:\\A\\,$$\r\nD:\\B\\,$$\r\n", "D:\\B\\"},
        {"/a, b/,$$\r\n", "/a, b/"},
        {"/c/,altro\r\n", "/c/"},
        {"/d/,$$\r\n\r\n", "/c/"},
    };
    for (const auto& [contenuto, cartella] : casi) {
        scrivi_byte("../programma/cartella.txt", contenuto);
        archivio.leggi_cartella();
        EXPECT_EQ(archivio.cartella_dati(), cartella);
    }

    archivio.salva_cartella("/Łódź/");
    // A second archive on the same program folder stands for a restart. The name must survive
    // although Ł is not in the code page.
    Archivio riavviato{disco, chiavi, archivio.cartella_programma(), 2026};
    riavviato.leggi_cartella();
    EXPECT_EQ(riavviato.cartella_dati(), "/Łódź/");

    // The failed save is reported, yet reading the folder again still gives the new one.
    disco.fail_write();
    EXPECT_THAT(refusal_of([&] { archivio.salva_cartella("/nuova/"); }), HasText("cartella.txt"));
    archivio.leggi_cartella();
    EXPECT_EQ(archivio.cartella_dati(), "/nuova/");
}

} // namespace
} // namespace torvela
