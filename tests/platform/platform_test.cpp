/*
 * Checks the conversion of text to a single-byte code page, the commits of a folder on disk and
 * the protection of stored secrets. The folder and secret tests work on real files in the
 * fixture's directory and compare its contents or permissions afterwards. A refusal is caught as
 * text, and an empty text means that the action went through.
 */
#include "platform/code_page.h"
#include "platform/secret.h"
#include "support/archivio_test.h"

#include <QDir>
#include <QProcess>

namespace torvela {
namespace {

TEST(CodePage, EveryByteComesBackAndCapitalsStayStorable)
{
    QByteArray bytes;
    for (int byte = 0; byte < 256; ++byte)
        bytes += static_cast<char>(byte);
    EXPECT_EQ(to_code_page(from_code_page(bytes)), bytes);
    EXPECT_EQ(from_code_page("\x80\x92\xE0\x9F"), "€’àŸ");
    EXPECT_EQ(from_code_page("citt\xE0"), "città");
    EXPECT_EQ(to_code_page(u"città"), "citt\xE0");
    // The euro sign has a byte of its own, but Ł has none and turns into a question mark, so this
    // direction can lose text.
    EXPECT_EQ(to_code_page(u"città € Ł"), "citt\xE0 \x80 ?");
    EXPECT_FALSE(in_code_page(u'Ł'));
    // The Unicode capital of µ is a Greek letter outside the code page, so µ stays as it is, while
    // ÿ has its capital at 0x9F.
    EXPECT_EQ(upper_case("città µ ÿ"), "CITTÀ µ Ÿ");
}

using FolderTest = ArchivioTest;

TEST_F(FolderTest, NamesMatchInAnyCaseAndWithEitherSeparator)
{
    scrivi_byte("CLIENTI.DAT", "old");
    const Folder folder{disco, radice.path() + "\\DATI\\"};
    EXPECT_EQ(folder.read("clienti.dat"), "old");
    // The new bytes go into the existing CLIENTI.DAT; a second file differing only in case would
    // appear as another key in the snapshot.
    folder.commit({{"clienti.dat", "new"}});
    EXPECT_EQ(fotografia(), (QMap<QString, QByteArray>{{"CLIENTI.DAT", "new"}}));
}

TEST_F(FolderTest, AReadOnlyFileStopsTheWholeCommit)
{
    scrivi_byte("a", "old");
    scrivi_byte("b", "old");
    // If a were replaced before b proved unwritable, the snapshot would no longer match.
    QFile::setPermissions(percorso("b"), QFileDevice::ReadOwner);
    const auto before = fotografia();
    const Folder folder{disco, percorso("")};
    EXPECT_THAT(refusal_of([&] {
                    folder.commit({{"a", "new"}, {"b", "new"}});
                }),
                HasText(percorso("b")));
    EXPECT_EQ(fotografia(), before);
}

TEST_F(FolderTest, AnotherCopyIsKeptOutOfTheFoldersInUseAndOfNoOthers)
{
    Disk other;
    const auto enter = [&](const QString& name) {
        return refusal_of([&] { Folder{other, radice.filePath(name)}; });
    };
    scrivi_byte("clienti.dat.torvela-new", "a save under way");
    // The refused copy must not tidy away the other one's pending file.
    EXPECT_THAT(enter("dati"), HasText("UN'ALTRA COPIA"));
    EXPECT_THAT(fotografia().keys(), testing::ElementsAre("clienti.dat.torvela-new"));

    QProcess viewer;
    // Without arguments cat runs until its input closes, so this child outlives the move to
    // another folder. A lock inherited by the child would still hold dati.
    viewer.start("cat", {});
    ASSERT_TRUE(viewer.waitForStarted());
    archivio.salva_cartella(radice.filePath("dati/../programma"));
    carica_clienti(archivio.dell_anno(2020));
    EXPECT_EQ(enter("dati"), "");
    EXPECT_THAT(enter("programma"), HasText("UN'ALTRA COPIA"));
    viewer.closeWriteChannel();
    viewer.waitForFinished();
}

using SecretTest = ArchivioTest;

TEST_F(SecretTest, OnlyItsOwnKeyRevealsAnUntamperedSecret)
{
    const QString stored = Protector{chiavi, {}}.protect("A1,è");
    EXPECT_FALSE(stored.contains(u','));
    EXPECT_EQ(reveal(chiavi, stored), "A1,è");

    FileKeyStore elsewhere{radice.filePath("elsewhere")};
    // A foreign key store or a shortened text yields no value at all, not a garbled one.
    EXPECT_FALSE(reveal(elsewhere, stored));
    EXPECT_FALSE(reveal(chiavi, stored.chopped(8)));

    // Given a text that is already stored, the second Protector reuses its key, so one key file
    // remains.
    Protector{chiavi, {stored}}.protect("more");
    const QFileInfoList keys = QDir{radice.filePath("chiavi")}.entryInfoList(QDir::Files);
    ASSERT_EQ(keys.size(), 1);
    EXPECT_FALSE(keys[0].permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther));
}

} // namespace
} // namespace torvela
