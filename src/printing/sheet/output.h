// Paints a sheet on a printer or into a PDF. Each needs a QGuiApplication, for the fonts, and
// returns false when the pages did not come out.
#pragma once

#include "printing/sheet/sheet.h"

class QIODevice;
class QPrinterInfo;

namespace torvela::sheet {

/// One collated copy.
[[nodiscard]] bool print(const Sheet& sheet, const QPrinterInfo& printer, const QString& title);

/// Into a device that is open for writing.
[[nodiscard]] bool write_pdf(const Sheet& sheet, QIODevice& device, const QString& title);
/// Replaces the file, if there is one.
[[nodiscard]] bool write_pdf(const Sheet& sheet, const QString& path);

} // namespace torvela::sheet
