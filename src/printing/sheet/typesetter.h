// Measures and breaks text in points, the same on every screen and printer.
#pragma once

#include "printing/sheet/sheet.h"

#include <QFont>
#include <QFontMetricsF>
#include <QStringList>

#include <tuple>

namespace torvela::sheet {

class Typesetter {
public:
    /// A QFont has a whole number of pixels, so text is set at this many pixels to the point.
    static constexpr double pixels_per_point = 20;

    static double line_height(const Font& font) { return font.size * 1.2; }
    /// From the top of a line to its baseline.
    static double ascent(const Font& font) { return font.size * 0.95; }

    const QFont& pixel_font(const Font& font) { return face(font).font; }
    double width(QStringView text, const Font& font);
    /// As many of the first characters as fit.
    QString cut(const QString& text, const Font& font, double room);
    /// Broken at its line breaks, and between words where a line would not fit.
    QStringList wrap(QString text, const Font& font, double room);

private:
    struct Face {
        QFont font;
        QFontMetricsF metrics;
    };

    const Face& face(const Font& font);

    std::map<std::tuple<int, bool, bool, bool, QString>, Face> faces_;
};

} // namespace torvela::sheet
