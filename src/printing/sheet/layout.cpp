#include "printing/sheet/layout.h"

#include "printing/sheet/grid.h"

#include <QPageSize>

#include <algorithm>

namespace torvela::sheet {
namespace {

/// Rows that would have to shrink further than this to share a page run on to another instead.
constexpr double least_reduction = 0.5;
constexpr double picture_clearance = 3;

/// The rows of one page, from `first` up to but not including `end`.
struct Span {
    int first;
    int end;
    double scale;

    bool holds(int row) const { return row >= first && row < end; }
};

QRectF printable_area(const PageSetup& setup, QPageLayout::Orientation orientation)
{
    const QSizeF a4 = QPageSize::size(QPageSize::A4, QPageSize::Point);
    const QRectF paper{{}, orientation == QPageLayout::Portrait ? a4 : a4.transposed()};
    return paper.marginsRemoved(setup.margins);
}

QPageLayout::Orientation orientation_of(const PageSetup& setup, const Grid& grid)
{
    const bool wide = grid.width() > printable_area(setup, QPageLayout::Landscape).width();
    return setup.orientation.value_or(wide ? QPageLayout::Landscape : QPageLayout::Portrait);
}

std::vector<Span> paginate(const Sheet& sheet, const Grid& grid, QSizeF area)
{
    const double full_width = std::min(1.0, area.width() / grid.width());
    const std::set<int>& starts = sheet.page_starts();
    const auto height = [&](int first, int end) { return grid.top(end) - grid.top(first); };

    std::vector<Span> spans;
    int first = 1;
    do {
        const auto next = starts.upper_bound(first);
        const int limit = std::min(next == starts.end() ? INT_MAX : *next, grid.rows() + 1);
        Span span{first, limit, std::min(full_width, area.height() / height(first, limit))};
        if (!starts.contains(first) || span.scale < full_width * least_reduction) {
            span.end = first + 1;
            while (span.end < limit && height(first, span.end + 1) * full_width <= area.height())
                ++span.end;
            span.scale = std::min(full_width, area.height() / height(first, span.end));
        }
        // Rows left blank before the next page start are not worth a page.
        if (spans.empty() ||
            std::ranges::any_of(grid.boxes(), [&](const Box& box) { return span.holds(box.row); }))
            spans.push_back(span);
        first = span.end;
    } while (first <= grid.rows());
    return spans;
}

/// How far from its start something is set in a space that has this much to spare.
double indent(Qt::Alignment alignment, double spare)
{
    if (alignment & (Qt::AlignRight | Qt::AlignBottom))
        return spare;
    return alignment & Qt::AlignCenter ? spare / 2 : 0;
}

/// A line only a little too wide is set smaller even where its cell does not ask for it, rather
/// than lose the end of a name or the last digits of an amount. A rule of hyphens is meant to be
/// cut.
Font fitted_font(const QString& line, const Style& style, double room, Typesetter& typesetter)
{
    constexpr double least_unasked = 0.7;
    constexpr double rounding_allowance = 0.995;
    const double fit = rounding_allowance * room / typesetter.width(line, style.font);
    const bool rule = line.count(u'-') == line.size();

    Font font = style.font;
    if (fit < 1 && !rule && (style.shrink || fit >= least_unasked))
        font.size *= fit;
    return font;
}

void place_text(Page& page, const Box& box, const Grid& grid, Typesetter& typesetter)
{
    if (box.lines.isEmpty())
        return;
    const Style& style = box.cell->style;
    const QRectF inside = grid.rect(box).marginsRemoved(Grid::padding);
    const QRectF room = grid.room(box).marginsRemoved(Grid::padding);

    const Font font =
        box.wraps() ? style.font : fitted_font(box.lines.front(), style, room.width(), typesetter);
    const double height = Typesetter::line_height(font);
    const auto shown =
        std::clamp<qsizetype>(qsizetype(inside.height() / height + 0.01), 1, box.lines.size());
    double top = inside.top() + indent(style.vertical, inside.height() - shown * height);
    for (QString line : box.lines.first(shown)) {
        double width = typesetter.width(line, font);
        const bool cut = !box.wraps() && width > room.width();
        if (cut) {
            line = typesetter.cut(line, font, room.width());
            width = typesetter.width(line, font);
        }
        const double aligned = inside.left() + indent(style.horizontal, inside.width() - width);
        const double left = std::max(room.left(), std::min(aligned, room.right() - width));
        page.texts.push_back({.text = line,
                              .font = typesetter.pixel_font(font),
                              .colour = font.colour,
                              .rect = {left, top, width, height},
                              .baseline = top + Typesetter::ascent(font),
                              .cut = cut || shown < box.lines.size()});
        top += height;
    }
}

void place_borders(Page& page, const Style& style, const QRectF& cell)
{
    const auto place = [&](const Border& border, QPointF from, QPointF to) {
        const QPointF half{border.width / 2, border.width / 2};
        if (border.width > 0)
            page.borders.push_back({{from - half, to + half}, border.colour});
    };
    place(style.left, cell.topLeft(), cell.bottomLeft());
    place(style.top, cell.topLeft(), cell.topRight());
    place(style.right, cell.topRight(), cell.bottomRight());
    place(style.bottom, cell.bottomLeft(), cell.bottomRight());
}

/// `end` is the bottom right corner of the page's cells.
void place_picture(Page& page, const Picture& picture, const Grid& grid, QPointF end)
{
    const QPointF corner{grid.left(picture.column) + Grid::padding.left(),
                         grid.top(picture.row) + picture_clearance};
    // The scales at which the picture stops short of a point, across and down.
    const auto reach = [&](QPointF point) {
        return std::pair{(point.x() - picture_clearance - corner.x()) / picture.size.width(),
                         (point.y() - picture_clearance - corner.y()) / picture.size.height()};
    };

    double scale = std::min({1.0, reach(end).first, reach(end).second});
    const auto avoid = [&](const QRectF& obstacle) {
        const auto [beside, above] = reach(obstacle.topLeft());
        if (obstacle.right() > corner.x() && obstacle.bottom() > corner.y())
            scale = std::min(scale, std::max(beside, above));
    };
    for (const PlacedText& text : page.texts)
        avoid(text.rect);
    for (const PlacedBorder& border : page.borders)
        avoid(border.rect);
    if (scale > 0)
        page.pictures.push_back({{corner, picture.size * scale}, picture.image});
}

} // namespace

Layout lay_out(const Sheet& sheet)
{
    Typesetter typesetter;
    const Grid grid{sheet, typesetter};
    Layout layout{orientation_of(sheet.page, grid), {}};
    const QRectF area = printable_area(sheet.page, layout.orientation);

    for (const Span& span : paginate(sheet, grid, area.size())) {
        Page& page = layout.pages.emplace_back();
        const double spare = area.width() - grid.width() * span.scale;
        page.to_paper.translate(area.left() + (sheet.page.centred ? spare / 2 : 0), area.top())
            .scale(span.scale, span.scale)
            .translate(0, -grid.top(span.first));

        for (const Box& box : grid.boxes()) {
            if (span.holds(box.row)) {
                place_text(page, box, grid, typesetter);
                place_borders(page, box.cell->style, grid.rect(box));
            }
        }
        for (const Picture& picture : sheet.pictures) {
            if (span.holds(picture.row))
                place_picture(page, picture, grid, {grid.width(), grid.top(span.end)});
        }
    }
    return layout;
}

} // namespace torvela::sheet
