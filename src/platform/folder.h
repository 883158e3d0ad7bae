// A folder of archives: names match without regard to case, and changes are all or nothing.
#pragma once

#include "common/refusal.h"
#include "platform/disk.h"

#include <QString>

#include <optional>
#include <vector>

namespace torvela {

/// The path as it is on disk: "\" separates folders like "/", and a name that does not exist as
/// written is matched without regard to case. What matches nothing stays as written.
QString locate(QString path);

/// Certainly not there, as against one that cannot be looked at just now.
bool no_such_folder(const QString& path);

/// The names in a folder, which is neither held nor touched. Refuses when it cannot be listed.
QStringList names_in(Disk& disk, const QString& folder);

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
    /// Opens and holds the folder, first finishing or discarding a commit that was interrupted in
    /// it. One that another running copy holds is refused untouched.
    Folder(Disk& disk, const QString& path, Refusal::Then if_in_use = Refusal::Then::carry_on);

    const QString& path() const { return path_; }
    /// Whoever keeps this keeps the folder held.
    const Hold& hold() const { return hold_; }

    QStringList names() const { return names_in(disk_, path_); }
    QString path_of(const QString& name) const;

    /// Nothing when the folder lists no such file. One that it lists but that cannot be read is a
    /// failure.
    std::optional<QByteArray> read(const QString& name) const;
    /// Leaves an existing file alone. False when there is none and none can be made.
    bool create_if_missing(const QString& name) const;
    QByteArray read_or_create(const QString& name) const;

    /// Replaces all the files or, when it throws, none.
    void commit(const std::vector<NewFile>& files) const;

private:
    QString staged(const QString& name) const;
    bool stage(const NewFile& file, const std::optional<QString>& replaced) const;
    bool settle(const QStringList& present) const;

    Disk& disk_;
    QString path_;
    Hold hold_;
};

} // namespace torvela
