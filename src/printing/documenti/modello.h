// What every document starts from: its template, the logo, and cells named as on the sheet.
#pragma once

#include "panels/logo.h"
#include "printing/sheet/sheet.h"
#include "store/archivio.h"

namespace torvela {

namespace colonna {
enum : int { A = 1, B, C, D, E, F, G, H };
}

/// A fresh copy of a template of the "stampe" folder. Refuses one that is missing or unreadable.
sheet::Sheet apri_modello(const Archivio& archivio, const QString& file);

} // namespace torvela
