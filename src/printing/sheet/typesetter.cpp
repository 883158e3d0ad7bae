/*
 * Sets text on an enlarged grid of 20 pixels to the point and converts widths back to points, so
 * that fractions of a point survive a QFont's whole pixel sizes. The measuring methods take their
 * font from face, which builds each one once and keeps it.
 */
#include "printing/sheet/typesetter.h"

#include <QTextLayout>

namespace torvela::sheet {

// A 10 point font is made at 200 pixels. The reference stays good as more fonts are added, because
// a std::map does not move its entries. Colour is left out of the key, as it changes no width.
const Typesetter::Face& Typesetter::face(const Font& font)
{
    const int pixels = std::max(1, static_cast<int>(font.size * pixels_per_point));
    const std::tuple key{pixels, font.bold, font.italic, font.underline, font.name};
    if (const auto known = faces_.find(key); known != faces_.end())
        return known->second;

    QFont made{font.name};
    made.setPixelSize(pixels);
    made.setBold(font.bold);
    made.setItalic(font.italic);
    made.setUnderline(font.underline);
    // Without hinting, kerning and ligatures a text is exactly as wide as its characters.
    made.setHintingPreference(QFont::PreferNoHinting);
    made.setKerning(false);
    made.setStyleStrategy(QFont::PreferNoShaping);
    return faces_.emplace(key, Face{made, QFontMetricsF{made}}).first->second;
}

double Typesetter::width(QStringView text, const Font& font)
{
    const QFontMetricsF& metrics = face(font).metrics;
    double pixels = 0;
    for (const QChar character : text)
        pixels += metrics.horizontalAdvance(character);
    return pixels / pixels_per_point;
}

QString Typesetter::cut(const QString& text, const Font& font, double room)
{
    const QFontMetricsF& metrics = face(font).metrics;
    double pixels = room * pixels_per_point;
    qsizetype length = 0;
    // 200 pixels of room hold three characters of 60; a fourth would leave -40. An exact fit still
    // counts.
    while (length < text.size() && (pixels -= metrics.horizontalAdvance(text[length])) >= 0)
        ++length;
    return text.first(length);
}

QStringList Typesetter::wrap(QString text, const Font& font, double room)
{
    text.replace(u'\n', QChar::LineSeparator);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QTextLayout layout{text, pixel_font(font)};
    layout.setTextOption(option);

    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width decides where a line ends, so it must be set before its length is read and the
        // next line is made.
        line.setLineWidth(room * pixels_per_point);
        lines << text.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    return lines;
}

} // namespace torvela::sheet
