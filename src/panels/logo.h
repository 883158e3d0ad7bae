// The agency's logo, for the windows and for the printed pages.
#pragma once

#include "store/archivio.h"

#include <QImage>

namespace torvela {

/// Null when the file is missing or unreadable: windows and documents then do without it.
QImage leggi_logo(const Archivio& archivio);

} // namespace torvela
