#include "panels/logo.h"

#include <QImageReader>

namespace torvela {

QImage leggi_logo(const Archivio& archivio)
{
    // As a bitmap first: guessing the format loads every image plugin, which delays the start.
    QImageReader lettore{archivio.file_logo(), "bmp"};
    lettore.setAutoDetectImageFormat(false);
    return lettore.canRead() ? lettore.read() : QImage{lettore.fileName()};
}

} // namespace torvela
