// A fixture with a program folder and a data folder of its own, for the year 2026.
#pragma once

#include "campione/campione.h"
#include "support/printers.h"

#include <QMap>
#include <QTemporaryDir>

namespace torvela {

/// The real disk, which can be told to fail.
class FaultyDisk : public Disk {
public:
    enum class Fault { once, from_then_on }; ///< the latter leaves what a killed program leaves

    /// Counts from the next call, which is number 1.
    void fail_call(int number, Fault fault = Fault::once);
    /// The next write fails, however many reads come before it.
    void fail_write() { write_fails_ = true; }
    void mend();
    bool has_failed() const { return failed_; }

    std::optional<QStringList> list(const QString& folder) override;
    std::optional<QByteArray> read(const QString& path) override;
    bool write(const QString& path, const QByteArray& content,
               std::optional<QFileDevice::Permissions> permissions) override;
    bool rename(const QString& from, const QString& to) override;
    bool remove(const QString& path) override;
    bool sync_folder(const QString& path) override;

private:
    bool fails();

    int countdown_ = -1;
    Fault fault_ = Fault::once;
    bool failed_ = false;
    bool write_fails_ = false;
};

class ArchivioTest : public testing::Test {
protected:
    ArchivioTest();

    /// Copies the towns, the logo and the templates into the program folder.
    void installa() const;

    // A file is named as in the data folder, or as "../programma/NAME".
    QString percorso(const QString& file) const;
    QByteArray leggi_byte(const QString& file) const;
    void scrivi_byte(const QString& file, const QByteArray& contenuto) const;
    /// Its lines; the test fails unless each ends with CR LF. A missing file has none.
    QStringList righe(const QString& file) const;
    void scrivi(const QString& file, const QStringList& righe) const;
    /// The data folder's files that are not empty, to compare before and after.
    QMap<QString, QByteArray> fotografia() const;

    QDate giorno(int giorno, int mese) const { return campione.giorno(giorno, mese); }

    QTemporaryDir radice;
    FaultyDisk disco;
    FileKeyStore chiavi{radice.filePath("chiavi")};
    Archivio archivio{disco, chiavi, radice.filePath("programma"), 2026};
    Campione campione{archivio};
};

} // namespace torvela
