// The calls with which folders are read and changed. Tests derive from this to make them fail.
#pragma once

#include "platform/hold.h"

#include <QFileDevice>
#include <QStringList>

#include <optional>

namespace torvela {

class Disk {
public:
    virtual ~Disk() = default;

    // These two give the whole or nothing, whatever the failure.
    virtual std::optional<QStringList> list(const QString& folder);
    virtual std::optional<QByteArray> read(const QString& path);

    /// Creates or truncates the file, writes it and waits until it is on the medium.
    virtual bool write(const QString& path, const QByteArray& content,
                       std::optional<QFileDevice::Permissions> permissions);
    /// Replaces the target, if there is one, in a single step.
    virtual bool rename(const QString& from, const QString& to);
    virtual bool remove(const QString& path);
    /// Waits until the folder's list of names is on the medium.
    virtual bool sync_folder(const QString& path);

    Holds& holds() { return holds_; }

private:
    Holds holds_;
};

} // namespace torvela
