/*
 * Looks up the real user ID in the system's password database.
 */
#include "platform/user.h"

#include <pwd.h>
#include <unistd.h>

namespace torvela {

QString user_name()
{
    const passwd* user = ::getpwuid(::getuid());
    return user ? QString::fromLocal8Bit(user->pw_name) : QString{};
}

} // namespace torvela
