/*
 * Implements a disk that fails on demand and the fixture whose archive works on it, inside a
 * temporary folder. Each disk operation first asks a shared countdown whether it is its turn to
 * fail and otherwise goes to the real disk. The fixture's own reading and writing bypass that
 * disk, so preparing and checking files neither fails nor moves the countdown.
 */
#include "support/archivio_test.h"

#include "platform/code_page.h"

#include <QDir>

#include <filesystem>
#include <utility>

namespace torvela {

void FaultyDisk::fail_call(int number, Fault fault)
{
    countdown_ = number;
    fault_ = fault;
    failed_ = false;
}

void FaultyDisk::mend()
{
    // The record of a past failure stays, so that a test can still ask for it after mending.
    countdown_ = -1;
    write_fails_ = false;
}

bool FaultyDisk::fails()
{
    // With 3, the first two calls lower the count to 1 and pass, and the third brings it to 0 and
    // fails. A count left at 0 fails the later calls too, while -1 means no fault is planned.
    if (countdown_ < 0 || (countdown_ > 0 && --countdown_ > 0))
        return false;
    if (fault_ == Fault::once)
        mend();
    return failed_ = true;
}

std::optional<QStringList> FaultyDisk::list(const QString& folder)
{
    return fails() ? std::nullopt : Disk::list(folder);
}

std::optional<QByteArray> FaultyDisk::read(const QString& path)
{
    return fails() ? std::nullopt : Disk::read(path);
}

bool FaultyDisk::write(const QString& path, const QByteArray& content,
                       std::optional<QFileDevice::Permissions> permissions)
{
    // A planned write failure is used up here and does not move the countdown.
    if (!std::exchange(write_fails_, false) && !fails())
        return Disk::write(path, content, permissions);
    failed_ = true;
    // Half of the content reaches the disk, as when a write is cut short.
    Disk::write(path, content.first(content.size() / 2), permissions);
    return false;
}

bool FaultyDisk::rename(const QString& from, const QString& to)
{
    return !fails() && Disk::rename(from, to);
}

bool FaultyDisk::remove(const QString& path)
{
    return !fails() && Disk::remove(path);
}

bool FaultyDisk::sync_folder(const QString& path)
{
    return !fails() && Disk::sync_folder(path);
}

ArchivioTest::ArchivioTest()
{
    QDir{radice.path()}.mkdir("programma");
    QDir{radice.path()}.mkdir("dati");
    // Both folders must exist by now, since this writes into the program folder.
    archivio.salva_cartella(radice.filePath("dati/"));
}

void ArchivioTest::installa() const
{
    using std::filesystem::copy_options;
    std::filesystem::copy(TORVELA_SUPPLIED_FILES, archivio.cartella_programma().toStdString(),
                          copy_options::recursive | copy_options::skip_existing);
}

QString ArchivioTest::percorso(const QString& file) const
{
    // Cleaning the path resolves "../programma/NAME", and an empty name gives the data folder
    // itself.
    return QDir::cleanPath(radice.filePath("dati/" + file));
}

QByteArray ArchivioTest::leggi_byte(const QString& file) const
{
    QFile aperto{percorso(file)};
    return aperto.open(QIODevice::ReadOnly) ? aperto.readAll() : QByteArray{};
}

void ArchivioTest::scrivi_byte(const QString& file, const QByteArray& contenuto) const
{
    QFile aperto{percorso(file)};
    ASSERT_TRUE(aperto.open(QIODevice::WriteOnly)) << file;
    aperto.write(contenuto);
}

QStringList ArchivioTest::righe(const QString& file) const
{
    QStringList lette = from_code_page(leggi_byte(file)).split("\r\n");
    // Splitting "a\r\n" gives "a" and an empty last part, which is taken off. A missing file gives
    // just the empty part, hence no lines.
    EXPECT_EQ(lette.takeLast(), "") << file << " does not end with CR LF";
    return lette;
}

void ArchivioTest::scrivi(const QString& file, const QStringList& righe) const
{
    // The extra empty entry ends the last line with CR LF; an empty list makes an empty file.
    scrivi_byte(file, to_code_page((righe + QStringList{""}).join("\r\n")));
}

QMap<QString, QByteArray> ArchivioTest::fotografia() const
{
    QMap<QString, QByteArray> contenuti;
    for (const QFileInfo& file : QDir{percorso("")}.entryInfoList(QDir::Files | QDir::Hidden)) {
        // Loading a missing table creates an empty file, which must not count as a change. Files
        // left over from a save do count, as they have content.
        if (file.size() > 0)
            contenuti[file.fileName()] = leggi_byte(file.fileName());
    }
    return contenuti;
}

} // namespace torvela
