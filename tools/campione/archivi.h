// Whole sample archives for the working year, written into an empty data folder.
#pragma once

#include "store/archivio.h"

#include <QDate>

namespace torvela {

/// A small agency as it would stand on that day: past stays settled, later ones open, some free.
void archivio_dimostrativo(const Archivio& archivio, QDate oggi);

/// 200 owners, 500 apartments and 1000 each of clients, periods, bookings, notes and movements,
/// but for `posti_liberi` bookings, notes and movements. As many periods are free, the last ones.
void archivio_pieno(const Archivio& archivio, int posti_liberi);
/// The working year's share of that, for a folder whose registers are full already.
void annata_piena(const Archivio& archivio, int posti_liberi);

} // namespace torvela
