// Keeps other running copies of the program out of a folder.
#pragma once

#include <QString>

#include <map>
#include <memory>
#include <system_error>

#include <dirent.h>
#include <sys/types.h>

namespace torvela {

/// A lock on the folder itself: it leaves no file, and ends with its last copy or with the process.
using Hold = std::shared_ptr<DIR>;

/// Those of one running copy, which may come to the same folder often and by several paths.
class Holds {
public:
    /// Null on failure; the error is `operation_would_block` when another copy holds the folder.
    /// A file system that cannot lock is no failure.
    Hold take(const QString& folder, std::error_code& error);

private:
    std::map<std::pair<dev_t, ino_t>, Hold::weak_type> taken_;
};

} // namespace torvela
