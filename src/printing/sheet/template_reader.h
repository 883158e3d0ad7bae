// Reads a template in the XML Spreadsheet 2003 form: column widths, row heights, fonts, alignment,
// merges, borders, fixed texts and page set-up. Formulas and everything else are passed over.
#pragma once

#include "printing/sheet/sheet.h"

#include <QByteArray>

namespace torvela::sheet {

/// Nothing when the file is not well formed or has no worksheet of this name.
std::optional<Sheet> read_template(const QByteArray& xml, QStringView worksheet);

} // namespace torvela::sheet
