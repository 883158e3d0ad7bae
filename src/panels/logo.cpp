#include "panels/logo.h"

#include <QFile>
#include <QImageReader>

namespace torvela {

QImage leggi_logo(const Archivio& archivio)
{
    QFile file{archivio.file_logo()};
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // As a bitmap first: guessing the format loads every image plugin, which delays the start.
    QImageReader lettore{&file, "bmp"};
    lettore.setAutoDetectImageFormat(false);
    return lettore.canRead() ? lettore.read() : QImage{file.fileName()};
}

} // namespace torvela
