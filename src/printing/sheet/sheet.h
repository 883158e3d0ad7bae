// A spreadsheet page in memory: what a template holds and a document writes. Rows and columns are
// counted from 1, lengths are in points, and a cell holds text, never a formula.
#pragma once

#include <QColor>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QString>

#include <map>
#include <optional>
#include <set>
#include <vector>

namespace torvela::sheet {

struct Font {
    QString name = QStringLiteral("Arial");
    double size = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QColor colour = Qt::black;
};

struct Border {
    double width = 0; ///< zero draws nothing
    QColor colour = Qt::black;
};

struct Style {
    Font font;
    Qt::Alignment horizontal = Qt::AlignLeft;
    Qt::Alignment vertical = Qt::AlignBottom;
    bool wrap = false;
    bool shrink = false; ///< a text too wide for its cell is set smaller, whatever is beside it
    Border left, top, right, bottom;
};

struct Cell {
    QString text;
    Style style;
    // More than one when the cell is merged with those below it or to its right.
    int rows = 1;
    int columns = 1;
};

struct Row {
    std::optional<double> height;
    bool fitted = true; ///< grows when its texts need more
    std::optional<Style> style;
    std::map<int, Cell> cells;
};

struct Column {
    std::optional<double> width;
    std::optional<Style> style;
};

/// Hangs from the top left corner of a cell.
struct Picture {
    int row = 1;
    int column = 1;
    QImage image;
    QSizeF size;
};

/// The paper is always A4.
struct PageSetup {
    std::optional<QPageLayout::Orientation> orientation; ///< without one, whichever fits better
    QMarginsF margins{36, 36, 36, 36};
    bool centred = true;
    double least_font_size = 5; ///< on paper, whatever the cells ask for

    /// For a sheet of this width.
    QPageLayout::Orientation orientation_for(double width) const;
    QRectF printable_area(double width) const;
};

class Sheet {
public:
    /// What holds wherever a row, a column or a cell says nothing of its own.
    struct Defaults {
        Style style;
        double row_height = 12.75;
        double column_width = 48;
    };

    Defaults defaults;
    PageSetup page;
    std::vector<Picture> pictures;

    QString text(int row, int column) const;
    const Style& style(int row, int column) const;
    double row_height(int row) const;
    double column_width(int column) const;
    const std::map<int, Row>& rows() const { return rows_; }

    /// Made on first use, in the style of its row or else of its column.
    Cell& cell(int row, int column);
    Row& row(int number) { return rows_[number]; }
    Column& column(int number) { return columns_[number]; }

    void write(int row, int column, const QString& text) { cell(row, column).text = text; }
    void set_row_height(int row, double points);
    void fit_row(int row);
    /// In the unit of spreadsheets: how many digits of the standard font the column holds.
    void set_column_characters(int number, double characters);

    /// The picture at its own size times the factors. A null image places nothing.
    void place(const QImage& image, int row, int column, double width_factor = 1,
               double height_factor = 1);

    /// The rows from this one to the next such row print on one page, reduced as far as the least
    /// font size allows. If that is not enough they run on over as many pages as they fill, as does
    /// a sheet without any such row.
    void start_page(int row) { page_starts_.insert(row); }
    const std::set<int>& page_starts() const { return page_starts_; }

    /// The same sheet with only the rows from `first` up to but not including `end`, and neither
    /// pictures nor pages.
    Sheet excerpt(int first, int end) const;

    /// Adds the rows, pictures and pages of another sheet below the last row of this one, and
    /// returns the number of that row.
    int append(const Sheet& other);

private:
    const Cell* find(int row, int column) const;

    std::map<int, Row> rows_;
    std::map<int, Column> columns_;
    std::set<int> page_starts_;
};

} // namespace torvela::sheet
