// Turns a sheet into A4 pages of positioned texts, lines and pictures, ready for any device.
#pragma once

#include "printing/sheet/sheet.h"

#include <QFont>
#include <QRectF>

namespace torvela::sheet {

struct PlacedText {
    QString text;
    QFont font; ///< at Typesetter::pixels_per_point
    QColor colour;
    QRectF rect;
    double baseline = 0;
    bool cut = false; ///< its cell holds more than there was room for
};

struct PlacedBorder {
    QRectF rect;
    QColor colour;
};

struct PlacedPicture {
    QRectF rect;
    QImage image;
};

/// Everything is placed in the sheet's own points; `to_paper` takes those to points on the paper.
struct Page {
    QTransform to_paper;
    std::vector<PlacedText> texts;
    std::vector<PlacedBorder> borders;
    std::vector<PlacedPicture> pictures;
};

struct Layout {
    QPageLayout::Orientation orientation;
    std::vector<Page> pages; ///< at least one
};

/// A sheet wider than the paper is reduced to its width, and a picture as far as keeps it clear of
/// every text and border. Only a row that alone is taller than the paper is reduced past the least
/// font size.
Layout lay_out(const Sheet& sheet);

/// Whether the rows from `first` up to but not including `end`, begun as a page, print on one page
/// without a text under the least font size. They are measured alone, whatever else the sheet
/// holds.
bool fits_one_page(const Sheet& sheet, int first, int end);

} // namespace torvela::sheet
