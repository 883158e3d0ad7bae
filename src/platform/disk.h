// The four calls with which a commit changes the disk. Tests derive from this to make them fail.
#pragma once

#include <QFileDevice>
#include <QString>

#include <optional>

namespace torvela {

class Disk {
public:
    virtual ~Disk() = default;

    /// Creates or truncates the file, writes it and waits until it is on the medium.
    virtual bool write(const QString& path, const QByteArray& content,
                       std::optional<QFileDevice::Permissions> permissions);
    /// Replaces the target, if there is one, in a single step.
    virtual bool rename(const QString& from, const QString& to);
    virtual bool remove(const QString& path);
    /// Waits until the folder's list of names is on the medium.
    virtual bool sync_folder(const QString& path);
};

} // namespace torvela
