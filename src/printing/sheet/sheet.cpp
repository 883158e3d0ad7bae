/*
 * Keeps a sheet as sparse, ordered maps of rows and columns, where a position that was never set
 * falls back to the sheet's defaults. The const lookups go through entry and insert nothing,
 * whereas cell and the row setters create what they name. Row numbers tie rows, pictures and page
 * starts together, so append shifts all three by one offset.
 */
#include "printing/sheet/sheet.h"

#include <QPageSize>

namespace torvela::sheet {

namespace {

constexpr double points_per_pixel = 72.0 / 96;

template <class Value>
const Value* entry(const std::map<int, Value>& map, int key)
{
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

QRectF inside_margins(const QMarginsF& margins, QPageLayout::Orientation orientation)
{
    const QSizeF a4 = QPageSize::size(QPageSize::A4, QPageSize::Point);
    const QRectF paper{{}, orientation == QPageLayout::Portrait ? a4 : a4.transposed()};
    return paper.marginsRemoved(margins);
}

} // namespace

QPageLayout::Orientation PageSetup::orientation_for(double width) const
{
    const bool wide = width > inside_margins(margins, QPageLayout::Landscape).width();
    return orientation.value_or(wide ? QPageLayout::Landscape : QPageLayout::Portrait);
}

QRectF PageSetup::printable_area(double width) const
{
    return inside_margins(margins, orientation_for(width));
}

const Cell* Sheet::find(int row, int column) const
{
    const Row* found = entry(rows_, row);
    return found ? entry(found->cells, column) : nullptr;
}

QString Sheet::text(int row, int column) const
{
    const Cell* found = find(row, column);
    return found ? found->text : QString{};
}

// The nearest answer wins: cell, row, column, then defaults. An existing cell answers with its own
// style even when its text is empty.
const Style& Sheet::style(int row, int column) const
{
    if (const Cell* found = find(row, column))
        return found->style;
    if (const Row* found = entry(rows_, row); found && found->style)
        return *found->style;
    if (const Column* found = entry(columns_, column); found && found->style)
        return *found->style;
    return defaults.style;
}

double Sheet::row_height(int row) const
{
    const Row* found = entry(rows_, row);
    return found && found->height ? *found->height : defaults.row_height;
}

double Sheet::column_width(int column) const
{
    const Column* found = entry(columns_, column);
    return found && found->width ? *found->width : defaults.column_width;
}

// The inherited style is copied into the new cell, so a later change to its row or column does not
// reach it. An existing cell is left as it is.
Cell& Sheet::cell(int row, int column)
{
    const Cell blank{.style = style(row, column)};
    return rows_[row].cells.try_emplace(column, blank).first->second;
}

void Sheet::set_row_height(int row, double points)
{
    rows_[row].height = points;
    rows_[row].fitted = false;
}

void Sheet::fit_row(int row)
{
    rows_[row].height.reset();
    rows_[row].fitted = true;
}

void Sheet::set_column_characters(int number, double characters)
{
    // A digit is 7 pixels wide at 10 points, and a column has 5 pixels of padding.
    const double digit = 0.7 * defaults.style.font.size;
    // At 10 points a digit is 7 pixels, so 10 characters give 75 pixels or 56.25 points.
    column(number).width = (characters * digit + 5) * points_per_pixel;
}

void Sheet::place(const QImage& image, int row, int column, double width_factor,
                  double height_factor)
{
    if (image.isNull())
        return;
    const QSizeF size{image.width() * width_factor, image.height() * height_factor};
    pictures.push_back({row, column, image, size * points_per_pixel});
}

Sheet Sheet::excerpt(int first, int end) const
{
    Sheet excerpt;
    excerpt.defaults = defaults;
    excerpt.page = page;
    excerpt.columns_ = columns_;
    // Both ends are lower bounds, so rows keep their numbers and `end` itself stays out; `first`
    // must not be greater than `end`.
    excerpt.rows_.insert(rows_.lower_bound(first), rows_.lower_bound(end));
    return excerpt;
}

int Sheet::append(const Sheet& other)
{
    // With a last row of 12, row 1 of the other sheet becomes row 13. Columns are not carried
    // over, so the added rows take the widths of this sheet.
    const int offset = rows_.empty() ? 0 : rows_.rbegin()->first;
    for (const auto& [number, row] : other.rows_)
        rows_[offset + number] = row;
    for (Picture picture : other.pictures) {
        picture.row += offset;
        pictures.push_back(picture);
    }
    for (const int start : other.page_starts_)
        start_page(offset + start);
    return offset;
}

} // namespace torvela::sheet
