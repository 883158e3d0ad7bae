#include "platform/disk.h"

#include <QFile>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace torvela {

// Not with QDir, which hides failures, and would also sort, filter and stat the entries.
std::optional<QStringList> Disk::list(const QString& folder)
{
    DIR* const stream = ::opendir(QFile::encodeName(folder).constData());
    if (!stream)
        return {};
    QStringList names;
    for (;;) {
        errno = 0; // The only way that readdir() tells a failure from the end.
        const dirent* const entry = ::readdir(stream);
        if (!entry)
            break;
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names << QFile::decodeName(entry->d_name);
    }
    const bool failed = errno != 0;
    ::closedir(stream);
    if (failed)
        return {};
    return names;
}

// Not with readAll(), which goes by the size that it is told and may stop short in silence.
std::optional<QByteArray> Disk::read(const QString& path)
{
    const int handle = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (handle < 0)
        return {};
    QByteArray content;
    std::array<char, 65536> block;
    ssize_t count = 0;
    while ((count = ::read(handle, block.data(), block.size())) > 0)
        content.append(block.data(), count);
    ::close(handle);
    if (count < 0)
        return {};
    return content;
}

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
