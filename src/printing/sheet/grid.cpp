#include "printing/sheet/grid.h"

#include <algorithm>
#include <numeric>

namespace torvela::sheet {
namespace {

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

Grid::Grid(const Sheet& sheet, Typesetter& typesetter)
{
    collect_boxes(sheet);
    measure_columns(sheet);
    break_lines(typesetter);
    measure_rows(sheet);
}

void Grid::collect_boxes(const Sheet& sheet)
{
    for (const auto& [number, row] : sheet.rows()) {
        for (const auto& [column, cell] : row.cells) {
            const bool under_a_merge = taken_.contains({number, column});
            if (under_a_merge)
                continue;
            const Box box{number, column, &cell, {}};
            if (has_text(cell) || has_border(cell.style))
                boxes_.push_back(box);
            if (!has_text(cell) && !box.merged())
                continue;
            for (int r = box.row; r <= box.last_row(); ++r) {
                for (int c = box.column; c <= box.last_column(); ++c)
                    taken_.insert({r, c});
            }
        }
    }
}

void Grid::measure_columns(const Sheet& sheet)
{
    for (const Box& box : boxes_) {
        while (columns() < box.last_column())
            lefts_.push_back(width() + sheet.column_width(columns() + 1));
    }
}

void Grid::break_lines(Typesetter& typesetter)
{
    for (Box& box : boxes_) {
        if (!has_text(*box.cell))
            continue;
        QString text = without_trailing_blanks(box.cell->text).remove(u'\r').replace(u'\t', u' ');
        if (!box.wraps()) {
            box.lines << text.replace(u'\n', u' ');
            continue;
        }
        const double room = rect(box).marginsRemoved(padding).width();
        for (const QString& line : typesetter.wrap(text, box.cell->style.font, room))
            box.lines << without_trailing_blanks(line);
    }
}

void Grid::measure_rows(const Sheet& sheet)
{
    std::vector<double> heights; // Of row 1 and onward.
    for (const Box& box : boxes_) {
        while (std::ssize(heights) < box.last_row())
            heights.push_back(sheet.row_height(static_cast<int>(heights.size()) + 1));
    }

    // What a text lacks is added to the last row under it that may grow.
    for (const Box& box : boxes_) {
        const double needed = box.lines.size() * Typesetter::line_height(box.cell->style.font) +
                              padding.top() + padding.bottom();
        const double lacking =
            needed - std::reduce(heights.begin() + box.row - 1, heights.begin() + box.last_row());
        for (int number = box.last_row(); lacking > 0 && number >= box.row; --number) {
            const auto row = sheet.rows().find(number);
            if (row == sheet.rows().end() || row->second.fitted) {
                heights[number - 1] += lacking;
                break;
            }
        }
    }
    std::partial_sum(heights.begin(), heights.end(), std::back_inserter(tops_));
}

QRectF Grid::rect(const Box& box) const
{
    return {QPointF{left(box.column), top(box.row)},
            QPointF{left(box.last_column() + 1), top(box.last_row() + 1)}};
}

QRectF Grid::room(const Box& box) const
{
    QRectF room = rect(box);
    const Style& style = box.cell->style;
    if (style.wrap || style.shrink || box.merged())
        return room;

    int first = box.column;
    int last = box.column;
    while (style.horizontal != Qt::AlignLeft && first > 1 && !taken_.contains({box.row, first - 1}))
        --first;
    while (style.horizontal != Qt::AlignRight && last < columns() &&
           !taken_.contains({box.row, last + 1}))
        ++last;
    room.setLeft(left(first));
    room.setRight(left(last + 1));
    return room;
}

} // namespace torvela::sheet
