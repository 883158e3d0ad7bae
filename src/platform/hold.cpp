/*
 * Opens a folder, identifies it by device and inode, and either shares the hold still alive for it
 * or locks it without waiting.
 */
#include "platform/hold.h"

#include <QFile>

#include <cerrno>
#include <sys/file.h>
#include <sys/stat.h>

namespace torvela {

Hold Holds::take(const QString& folder, std::error_code& error)
{
    const auto failure = [&error] {
        error.assign(errno, std::generic_category());
        return Hold{};
    };

    // opendir() sets close-on-exec, so a PDF viewer that outlives us does not keep the lock.
    DIR* const opened = ::opendir(QFile::encodeName(folder).constData());
    if (!opened)
        return failure();
    const Hold hold{opened, ::closedir};
    struct stat status {};
    if (::fstat(::dirfd(opened), &status) != 0)
        return failure();

    Hold::weak_type& earlier = taken_[{status.st_dev, status.st_ino}];
    // flock() ties a lock to one opening, so locking again through the new descriptor would clash
    // with this process's own lock.
    if (!earlier.expired())
        return earlier.lock();
    if (::flock(::dirfd(opened), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        return failure();
    earlier = hold;
    return hold;
}

} // namespace torvela
