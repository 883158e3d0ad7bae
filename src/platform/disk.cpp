#include "platform/disk.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace torvela {

bool Disk::write(const QString& path, const QByteArray& content,
                 std::optional<QFileDevice::Permissions> permissions)
{
    QFile file{path};
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (permissions)
        file.setPermissions(*permissions); // A memory stick has none to set; that is no failure.
    return file.write(content) == content.size() && file.flush() && ::fsync(file.handle()) == 0;
}

bool Disk::rename(const QString& from, const QString& to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

bool Disk::remove(const QString& path)
{
    return QFile::remove(path);
}

bool Disk::sync_folder(const QString& path)
{
    const int handle = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY);
    if (handle < 0)
        return false;
    // Some network file systems do not sync folders, and say so with EINVAL.
    const bool synced = ::fsync(handle) == 0 || errno == EINVAL;
    ::close(handle);
    return synced;
}

} // namespace torvela
