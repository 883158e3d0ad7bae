// The year transfer, the archive copy and the restore.
#include "shell/archivi/dest_arch.h"
#include "shell/archivi/rec_arch.h"
#include "shell/archivi/trasferisciper.h"
#include "support/finestre_test.h"

#include <QDir>

namespace torvela {
namespace {

using testing::ElementsAre;

class ArchiviTest : public FinestreTest {
protected:
    // partenza is set before this body runs, so it keeps the directory to go back to. The folder
    // lists and the plain names dati and copie start from radice.
    ArchiviTest()
    {
        QDir::setCurrent(radice.path());
        QDir{}.mkdir("copie");
    }
    ~ArchiviTest() override { QDir::setCurrent(partenza); }

    /// Each file holds its own path.
    void riempi(const QString& cartella) const
    {
        // The names cover a hidden file, one with no extension, another year and capitals. As the
        // text is the path, a file in dati that reads copie/clienti.dat shows where it came from.
        for (const char* nome : {".nascosto", "clienti.dat", "LEGGIMI", "periodi2026.ind",
                                 "saldi2025.dat", "saldi2026.dat", "SPESE2026.DAT"})
            scrivi_byte("../" + cartella + "/" + nome, (cartella + "/" + nome).toUtf8());
    }
    // Without QDir::Hidden the list would leave out .nascosto.
    static QStringList file_in(const QString& cartella)
    {
        return QDir{cartella}.entryList(QDir::Files | QDir::Hidden);
    }

    const QString partenza = QDir::currentPath();
};

TEST_F(ArchiviTest, TheTransferTakesOnlyYearsOfFourDigits)
{
    scrivi("periodi2026.ind", {"0001*01/06/2026*15/06/2026*1.200,00*AFF"});
    apri<Trasferisciper>();
    clerk.look_at("Trasferisciper");
    clerk.click("Command1");
    EXPECT_THAT(righe("periodi2027.ind"), ElementsAre("0001*01/06/2027*15/06/2027*1.200,00*LIB"));

    const auto prima = fotografia();
    // "../x" is four characters long, so counting them would not refuse it: they have to be
    // digits.
    for (const auto& [origine, destinazione] : {std::pair{"2026", "28"}, {"../x", "2028"}}) {
        clerk.type("Text1", origine);
        clerk.type("Text2", destinazione);
        clerk.click("Command1");
        EXPECT_THAT(clerk.said(), ElementsAre(HasText("QUATTRO CIFRE")));
    }
    EXPECT_EQ(fotografia(), prima);
}

TEST_F(ArchiviTest, TheCopyTakesTheFilesShown)
{
    riempi("dati");
    apri<Dest_arch>();
    clerk.look_at("Dest_arch");
    EXPECT_EQ(clerk.lines("File1"), file_in("dati"));
    clerk.click("Command1");
    EXPECT_THAT(clerk.said(), ElementsAre(HasText("l'indirizzo di destinazione")));

    // Three of the seven files have 2026 in their names, and the list is narrowed to these.
    clerk.click("gest_preced");
    EXPECT_THAT(clerk.lines("File1"),
                ElementsAre("periodi2026.ind", "saldi2026.dat", "SPESE2026.DAT"));
    clerk.click("Check2");
    EXPECT_FALSE(clerk.checked("Check4"));
    clerk.click("Check2");
    clerk.double_pick("Dir1", "copie");
    clerk.click("Command1");
    clerk.look_at("Dest_arch-copiati");
    EXPECT_THAT(file_in("copie"), ElementsAre("saldi2026.dat", "SPESE2026.DAT"));
    EXPECT_EQ(clerk.lines("List1"), file_in("copie"));
    EXPECT_EQ(clerk.text("Label7"), "2");
    EXPECT_FALSE(clerk.enabled("Command1") || clerk.visible("Label1"));

    // A finished copy disables its button. A change of filter enables it again, and this one
    // leaves no file to take.
    clerk.click("Check3");
    clerk.click("Command1");
    EXPECT_THAT(clerk.said(), ElementsAre(HasText("NESSUN FILE DA COPIARE")));
}

TEST_F(ArchiviTest, ASourceThatHasGoneIsToldAndCanBeTriedAgain)
{
    // Copies once with success, then takes the source away under the open window: first the folder
    // is gone, then it is there but empty, and the two messages come in that order.
    const auto prova = [this](const QString& origine) {
        clerk.double_pick("Dir1", "copie");
        clerk.click("Command1");
        clerk.click("Check2");
        QDir{}.rename(origine, "via");
        clerk.click("Command1");
        QDir{}.mkdir(origine); // What a memory stick leaves behind.
        clerk.click("Command1");
        EXPECT_THAT(clerk.said(), ElementsAre(HasText("IMPOSSIBILE LEGGERE LA CARTELLA"),
                                              HasText("NESSUN FILE DA COPIARE")));
        EXPECT_EQ(clerk.text("Label7"), "");

        // The empty folder has to go first, or the real one could not get its name back.
        QDir{}.rmdir(origine);
        QDir{}.rename("via", origine);
        clerk.click("Command1");
        EXPECT_NE(clerk.text("Label7"), "");
        clerk.click("uscita");
    };
    riempi("dati");
    apri<Dest_arch>();
    prova("dati");
    apri<Rec_arch>();
    // Restores from what the first run has put into copie.
    prova("copie");
}

TEST_F(ArchiviTest, AFileThatFailsIsNamedAndTheRestAreCopied)
{
    riempi("dati");
    // The copy takes over the permissions too, so after the first round copie holds a clienti.dat
    // that cannot be written, and the second round fails on it.
    QFile::setPermissions("dati/clienti.dat", QFile::ReadOwner);
    apri<Dest_arch>();
    clerk.double_pick("Dir1", "dati");
    clerk.click("Command1");
    EXPECT_THAT(clerk.said(), ElementsAre(HasText("STESSA CARTELLA")));

    clerk.double_pick("Dir1", QFileInfo{radice.path()}.fileName());
    clerk.pick("Dir1", "copie");
    clerk.press(Qt::Key_Return);
    clerk.click("Command1");
    EXPECT_EQ(file_in("copie"), file_in("dati"));
    EXPECT_EQ(QFile::permissions("copie/clienti.dat"), QFile::permissions("dati/clienti.dat"));

    scrivi_byte("saldi2026.dat", "nuovo");
    clerk.click("Check2");
    clerk.click("Command1");
    EXPECT_THAT(clerk.said(), ElementsAre(HasText(":\nclienti.dat\n")));
    // Four .dat files were to be copied and clienti.dat failed. A copy that is not complete leaves
    // its button enabled.
    EXPECT_EQ(clerk.text("Label7"), "3");
    EXPECT_EQ(leggi_byte("../copie/saldi2026.dat"), "nuovo");
    EXPECT_TRUE(clerk.enabled("Command1"));
}

TEST_F(ArchiviTest, WhicheverCallFailsAFileIsOldOrNewAndCountedOnlyWhenNew)
{
    scrivi_byte("clienti.dat", "nuovo");
    // Each round lets one more disk call succeed than the last, and the loop ends after a round
    // that finishes before the failing call is reached. has_failed() speaks of the round before,
    // so round 1 needs its own condition.
    for (int chiamata = 1; chiamata == 1 || disco.has_failed(); ++chiamata) {
        disco.mend();
        const Folder dati{disco, "dati"};
        const Folder copie{disco, "copie"};
        copie.commit({{"clienti.dat", "vecchio"}});
        disco.fail_call(chiamata, FaultyDisk::Fault::from_then_on);
        const EsitoCopia esito = copia_file(disco, dati, copie, {"clienti.dat"});
        const QByteArray trovato = leggi_byte("../copie/clienti.dat");
        // New text in a file reported as failed is allowed; old text in a file counted as copied
        // is not.
        EXPECT_TRUE(trovato == "nuovo" || (trovato == "vecchio" && esito.copiati.isEmpty()));
        EXPECT_EQ(esito.copiati.size() + esito.falliti.size(), 1);
    }
}

TEST_F(ArchiviTest, WhicheverCallFailsARestoreIsAllOldAndToldOrAllNew)
{
    riempi("copie");
    const QStringList nomi = file_in("copie");
    for (int chiamata = 1; chiamata == 1 || disco.has_failed(); ++chiamata) {
        riempi("dati");
        disco.fail_call(chiamata, FaultyDisk::Fault::from_then_on);
        const QString rifiuto = refusal_of([&] {
            recupera_file({disco, "copie"}, {disco, "dati"}, nomi);
        });
        disco.mend();
        // The folder is opened again on a working disk before it is judged. A restore cut short
        // must be settled by then, with no extra file left over.
        archivio.apri(Cartella::dati);
        ASSERT_EQ(file_in("dati"), nomi);
        for (const QString& nome : nomi)
            EXPECT_EQ(leggi_byte(nome), (rifiuto.isEmpty() ? "copie/" : "dati/") + nome.toUtf8());
    }
}

TEST_F(ArchiviTest, TheRestoreTakesThePatternOrOneFile)
{
    riempi("copie");
    scrivi_byte("spese2026.dat", "rovinato");
    apri<Rec_arch>();
    clerk.click("Command1");
    clerk.double_pick("Dir1", "copie");
    clerk.look_at("Rec_arch");
    EXPECT_EQ(clerk.text("Label9"), "*2026.*");
    clerk.click("Option2");
    clerk.click("Command1");
    const Message nessuno{"Non è stato scelto nessun File da Recuperare !!!", "COPIA ARCHIVI"};
    EXPECT_THAT(clerk.messages(), ElementsAre(nessuno, nessuno));

    clerk.pick("File1", "SPESE");
    // Picking the drive must not lose the file already chosen in copie.
    clerk.pick("Drive1", "/");
    clerk.click("Command1");
    // The copy's name is in capitals, yet it replaces spese2026.dat instead of settling beside it.
    EXPECT_THAT(file_in("dati"), ElementsAre("spese2026.dat"));
    EXPECT_EQ(leggi_byte("spese2026.dat"), "copie/SPESE2026.DAT");
    clerk.click("uscita");

    // Set aside and not closed, so that the restore has a window to clear away.
    apri<Trasferisciper>();
    clerk.front().leave(Afterwards::keep_me);
    // Neither of these two files is in the copy. The one with text is named in the message and
    // kept; the empty one is no longer there afterwards.
    scrivi_byte("prenotazioni2026.dat", "cominciate dopo");
    scrivi_byte("fatture2026.dat", "");
    apri<Rec_arch>();
    clerk.double_pick("Dir1", "copie");
    clerk.click("Command1");
    EXPECT_THAT(clerk.said(), ElementsAre(HasText(":\nprenotazioni2026.dat\n")));
    EXPECT_THAT(fotografia().keys(), ElementsAre("periodi2026.ind", "prenotazioni2026.dat",
                                                 "saldi2026.dat", "spese2026.dat"));
    EXPECT_EQ(clerk.text("Label7"), "3");
    EXPECT_EQ(clerk.window("Trasferisciper"), nullptr) << "set aside before the restore";
}

} // namespace
} // namespace torvela
