/*
 * Measures a sheet: which cells print, where the columns and rows lie, and how each text is broken
 * into lines. The constructor's steps must keep their order, since the texts need the taken cells
 * and the column edges, and the row heights need the finished lines. Afterwards the grid is just
 * read, and rect and room turn rows and columns into points.
 */
#include "printing/sheet/grid.h"

#include <algorithm>
#include <numeric>

namespace torvela::sheet {
namespace {

/// Added to the padding between two texts, so that they do not read as one.
constexpr double gutter = 6;
/// How far a text is reduced to keep it on one line.
constexpr double least_fit = 0.7;

bool has_text(const Cell& cell)
{
    return !QStringView{cell.text}.trimmed().isEmpty();
}

bool has_border(const Style& style)
{
    return style.left.width + style.top.width + style.right.width + style.bottom.width > 0;
}

QString without_trailing_blanks(QString text)
{
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

} // namespace

Grid::Grid(const Sheet& sheet, Typesetter& typesetter) : sheet_(sheet)
{
    collect_boxes();
    measure_columns();
    for (Box& box : boxes_) {
        if (has_text(*box.cell))
            set_text(box, typesetter);
    }
    measure_rows();
}

void Grid::collect_boxes()
{
    for (const auto& [number, row] : sheet_.rows()) {
        for (const auto& [column, cell] : row.cells) {
            // The cells come by row, then by column, so a merged cell is met before those it
            // covers, and these are dropped whatever they hold.
            const bool under_a_merge = taken_.contains({number, column});
            if (under_a_merge)
                continue;
            const Box box{number, column, &cell, cell.style.font};
            if (has_text(cell) || has_border(cell.style))
                boxes_.push_back(box);
            // A cell with just a border is not marked as taken, so a neighbour's text may run
            // across it. A blank merged cell still stops one.
            if (!has_text(cell) && !box.merged())
                continue;
            for (int r = box.row; r <= box.last_row(); ++r) {
                for (int c = box.column; c <= box.last_column(); ++c)
                    taken_.insert({r, c});
            }
        }
    }
}

void Grid::measure_columns()
{
    for (const Box& box : boxes_) {
        // Holds one edge more than there are columns: widths of 50 and 30 give 0, 50 and 80.
        while (columns() < box.last_column())
            lefts_.push_back(width() + sheet_.column_width(columns() + 1));
    }
    // Columns 600 wide on 480 of paper give 0.8; narrower ones stay at 1.
    scale_ = std::min(1.0, sheet_.page.printable_area(width()).width() / width());
}

/// A text too wide for its room is first set smaller. If that is not enough it goes on to further
/// lines, and only in a row of fixed height is it cut. A rule of hyphens is meant to be cut.
void Grid::set_text(Box& box, Typesetter& typesetter) const
{
    constexpr double rounding_allowance = 0.995;
    // The rows are not measured yet, so only the width of the room means anything here.
    const double width = room(box).marginsRemoved(padding).width();
    QString text = without_trailing_blanks(box.cell->text).remove(u'\r').replace(u'\t', u' ');
    Font& font = box.font;
    font.size = std::max(font.size, least_font_size());

    if (!box.wraps()) {
        text.replace(u'\n', u' ');
        const bool rule = text.count(u'-') == text.size();
        const double fit = rounding_allowance * width / typesetter.width(text, font);
        // In a room of 100, a text 125 wide gives a fit of 0.796, so size 10 becomes 7.96. One 200
        // wide would need 0.4975 but stops at 0.7, and wraps if a row can grow. The least font
        // size overrides both.
        if (fit < 1 && !rule)
            font.size = std::max(font.size * std::max(fit, least_fit), least_font_size());
        if (fit >= 1 || rule || !growing_row(box)) {
            box.lines << typesetter.cut(text, font, width);
            box.cut = box.lines.front() != text;
            return;
        }
    }
    for (const QString& line : typesetter.wrap(text, font, width))
        box.lines << without_trailing_blanks(line);
}

void Grid::measure_rows()
{
    std::vector<double> heights; // Of row 1 and onward.
    for (const Box& box : boxes_) {
        while (std::ssize(heights) < box.last_row())
            heights.push_back(sheet_.row_height(static_cast<int>(heights.size()) + 1));
    }

    // Each box sees the heights already raised for those before it, so a shared row grows by what
    // is still lacking. Two rows of 12 under a text that needs 30 lack 6, and the lowest row that
    // may grow becomes 18.
    for (const Box& box : boxes_) {
        const double needed =
            box.lines.size() * Typesetter::line_height(box.font) + padding.top() + padding.bottom();
        const double lacking =
            needed - std::reduce(heights.begin() + box.row - 1, heights.begin() + box.last_row());
        if (const auto row = lacking > 0 ? growing_row(box) : std::nullopt)
            heights[*row - 1] += lacking;
    }
    // The sums follow the 0 already in `tops_`: heights of 12 and 18 give 0, 12 and 30.
    std::partial_sum(heights.begin(), heights.end(), std::back_inserter(tops_));
}

std::optional<int> Grid::growing_row(const Box& box) const
{
    for (int number = box.last_row(); number >= box.row; --number) {
        // A row that the sheet does not list may grow as well; only a listed row that is not
        // fitted keeps its height.
        const auto row = sheet_.rows().find(number);
        if (row == sheet_.rows().end() || row->second.fitted)
            return number;
    }
    return {};
}

std::span<const Box> Grid::boxes(int first, int end) const
{
    // The binary search relies on collect_boxes having added the boxes in row order.
    return {std::ranges::lower_bound(boxes_, first, {}, &Box::row),
            std::ranges::lower_bound(boxes_, end, {}, &Box::row)};
}

double Grid::least_font_size() const
{
    // One pixel more, since a font's size is rounded down to whole pixels.
    return sheet_.page.least_font_size / scale() + 1 / Typesetter::pixels_per_point;
}

QRectF Grid::rect(const Box& box) const
{
    return {QPointF{left(box.column), top(box.row)},
            QPointF{left(box.last_column() + 1), top(box.last_row() + 1)}};
}

QRectF Grid::room(const Box& box) const
{
    const Style& style = box.cell->style;
    const auto empty = [&](int column) { return !taken_.contains({box.row, column}); };
    int first = box.column;
    int last = box.last_column();
    if (!style.wrap && !style.shrink && !box.merged()) {
        // A text spreads away from the side it is aligned to, and a centred one both ways, until a
        // taken cell or the grid's edge.
        while (style.horizontal != Qt::AlignLeft && first > 1 && empty(first - 1))
            --first;
        while (style.horizontal != Qt::AlignRight && last < columns() && empty(last + 1))
            ++last;
    }

    // Only a left-aligned neighbour begins right at this edge, where the two texts would touch.
    const bool text_follows =
        !empty(last + 1) && sheet_.style(box.row, last + 1).horizontal == Qt::AlignLeft;
    QRectF room = rect(box);
    room.setLeft(left(first));
    room.setRight(left(last + 1) - (text_follows ? gutter : 0));
    return room;
}

} // namespace torvela::sheet
