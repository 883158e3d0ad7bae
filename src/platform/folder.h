// A folder of archives: names match without regard to case, and changes are all or nothing.
#pragma once

#include "platform/disk.h"

#include <QString>

#include <optional>
#include <vector>

namespace torvela {

/// The path as it is on disk: "\" separates folders like "/", and a name that does not exist as
/// written is matched without regard to case. What matches nothing stays as written.
QString locate(QString path);

/// The text with "_" for every character that a file name cannot hold.
QString safe_file_name(QString text);

struct NewFile {
    QString name;
    QByteArray content;
    /// Without any, the file keeps those of the one it replaces.
    std::optional<QFileDevice::Permissions> permissions;
};

/// Every failure is a Refusal.
class Folder {
public:
    /// Opens the folder (an empty path is the current one), first finishing or discarding a commit
    /// that was interrupted in it.
    Folder(Disk& disk, const QString& path);

    QString path_of(const QString& name) const;

    /// Nothing when there is no such file. One that exists but cannot be read is a failure.
    std::optional<QByteArray> read(const QString& name) const;
    /// Leaves an existing file alone. False when there is none and none can be made.
    bool create_if_missing(const QString& name) const;
    QByteArray read_or_create(const QString& name) const;

    /// Replaces all the files or, when it throws, none.
    void commit(const std::vector<NewFile>& files) const;

private:
    QString staged(const QString& name) const;
    bool stage(const NewFile& file, const QString& name_on_disk) const;
    bool settle() const;

    Disk& disk_;
    QString path_;
};

} // namespace torvela
