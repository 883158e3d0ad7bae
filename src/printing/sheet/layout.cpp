#include "printing/sheet/layout.h"

#include "printing/sheet/grid.h"

#include <algorithm>

namespace torvela::sheet {
namespace {

constexpr double picture_clearance = 3;

/// The rows of one page, from `first` up to but not including `end`.
struct Span {
    int first;
    int end;
    double scale;

    bool holds(int row) const { return row >= first && row < end; }
};

/// The rows before which a page of these boxes may end: never within a merged cell.
std::vector<int> possible_ends(std::span<const Box> boxes)
{
    std::vector<int> ends;
    for (const Box& box : boxes) {
        if (ends.empty() || box.row >= ends.back())
            ends.push_back(box.row);
        ends.back() = std::max(ends.back(), box.last_row() + 1);
    }
    return ends;
}

/// The scale at which the smallest of these texts comes down to the least size.
double least_scale(std::span<const Box> boxes, const Grid& grid)
{
    double least = 0;
    for (const Box& box : boxes) {
        if (!box.lines.isEmpty())
            least = std::max(least, grid.scale() * grid.least_font_size() / box.font.size);
    }
    return least;
}

/// The scale at which the rows from `first` up to `end` fill the page's height, if the columns
/// allow.
double filling_scale(const Grid& grid, double page_height, int first, int end)
{
    return std::min(grid.scale(), page_height / (grid.top(end) - grid.top(first)));
}

/// Whether the rows from `first` on that hold these boxes can be reduced to one page.
bool on_one_page(const Grid& grid, double page_height, int first, std::span<const Box> boxes)
{
    const int end = possible_ends(boxes).back();
    return filling_scale(grid, page_height, first, end) >= least_scale(boxes, grid);
}

std::vector<Span> paginate(const Sheet& sheet, const Grid& grid, double page_height)
{
    const std::set<int>& starts = sheet.page_starts();
    std::vector<Span> spans;
    for (int first = 1; first <= grid.rows();) {
        const auto next = starts.upper_bound(first);
        const int limit = next == starts.end() ? grid.rows() + 1 : *next;
        const std::span<const Box> boxes = grid.boxes(first, limit);
        if (boxes.empty()) { // Rows left blank before the next page start are not worth a page.
            first = limit;
            continue;
        }

        const auto scale_to = [&](int end) { return filling_scale(grid, page_height, first, end); };
        std::vector<int> ends = possible_ends(boxes);
        if (!starts.contains(first) || !on_one_page(grid, page_height, first, boxes)) {
            while (ends.size() > 1 && scale_to(ends.back()) < grid.scale())
                ends.pop_back();
        }
        spans.push_back({first, ends.back(), scale_to(ends.back())});
        first = ends.back();
    }
    return spans.empty() ? std::vector<Span>{{1, 1, 1}} : spans;
}

/// How far from its start something is set in a space that has this much to spare.
double indent(Qt::Alignment alignment, double spare)
{
    if (alignment & (Qt::AlignRight | Qt::AlignBottom))
        return spare;
    return alignment & Qt::AlignCenter ? spare / 2 : 0;
}

void place_text(Page& page, const Box& box, const Grid& grid, Typesetter& typesetter)
{
    if (box.lines.isEmpty())
        return;
    const Style& style = box.cell->style;
    const QRectF inside = grid.rect(box).marginsRemoved(Grid::padding);
    const QRectF room = grid.room(box).marginsRemoved(Grid::padding);

    const Font& font = box.font;
    const double height = Typesetter::line_height(font);
    const auto shown =
        std::clamp<qsizetype>(qsizetype(inside.height() / height + 0.01), 1, box.lines.size());
    double top = inside.top() + indent(style.vertical, inside.height() - shown * height);
    for (const QString& line : box.lines.first(shown)) {
        const double width = typesetter.width(line, font);
        const double aligned = inside.left() + indent(style.horizontal, inside.width() - width);
        const double left = std::max(room.left(), std::min(aligned, room.right() - width));
        page.texts.push_back({.text = line,
                              .font = typesetter.pixel_font(font),
                              .colour = font.colour,
                              .rect = {left, top, width, height},
                              .baseline = top + Typesetter::ascent(font),
                              .cut = box.cut || shown < box.lines.size()});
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
    Layout layout{sheet.page.orientation_for(grid.width()), {}};
    const QRectF area = sheet.page.printable_area(grid.width());

    for (const Span& span : paginate(sheet, grid, area.height())) {
        Page& page = layout.pages.emplace_back();
        const double spare = area.width() - grid.width() * span.scale;
        page.to_paper.translate(area.left() + (sheet.page.centred ? spare / 2 : 0), area.top())
            .scale(span.scale, span.scale)
            .translate(0, -grid.top(span.first));

        for (const Box& box : grid.boxes(span.first, span.end)) {
            place_text(page, box, grid, typesetter);
            place_borders(page, box.cell->style, grid.rect(box));
        }
        for (const Picture& picture : sheet.pictures) {
            if (span.holds(picture.row))
                place_picture(page, picture, grid, {grid.width(), grid.top(span.end)});
        }
    }
    return layout;
}

bool fits_one_page(const Sheet& sheet, int first, int end)
{
    const Sheet rows = sheet.excerpt(first, end);
    Typesetter typesetter;
    const Grid grid{rows, typesetter};
    const std::span<const Box> boxes = grid.boxes(first, end);
    const double page_height = rows.page.printable_area(grid.width()).height();
    return boxes.empty() || on_one_page(grid, page_height, first, boxes);
}

} // namespace torvela::sheet
