// Who is at the desk.
#pragma once

#include <QString>

namespace torvela {

/// The login name; empty when the system does not know it.
QString user_name();

} // namespace torvela
