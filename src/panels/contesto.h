// All that a window needs from outside itself. main() builds one; tests build their own.
#pragma once

#include "store/tables.h"

#include <QDateTime>

#include <functional>

namespace torvela {

class Stampante;

struct Contesto {
    Archivio& archivio;
    Stampante& stampante;
    std::function<QDateTime()> adesso;

    QDate oggi() const { return adesso().date(); }
    /// The working year, as headings show it.
    QString anno() const { return QString::number(archivio.anno_gestione()); }
};

} // namespace torvela
