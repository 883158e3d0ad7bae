// The lines of the list of the year's money movements.
#pragma once

#include "common/parole.h"
#include "store/archivio.h"

#include <QStringList>

namespace torvela {

/// Of the owner with that code, or of every owner. A movement that leads to no owner is listed
/// under any, so that it cannot go unnoticed.
QStringList elenca_movimenti(const Archivio& archivio, ElencoMovimenti elenco,
                             const std::optional<QString>& proprietario = {});

} // namespace torvela
