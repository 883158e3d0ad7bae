// Where each cell of a sheet lies once the rows have been fitted to their texts.
#pragma once

#include "printing/sheet/sheet.h"
#include "printing/sheet/typesetter.h"

#include <QRectF>

namespace torvela::sheet {

/// A cell that leaves a mark on paper: a text, a border or both.
struct Box {
    int row;
    int column;
    const Cell* cell;
    QStringList lines; ///< without their trailing blanks; none when the text is all blanks

    bool merged() const { return cell->rows > 1 || cell->columns > 1; }
    /// Merged cells wrap unasked: LibreOffice drops that setting when it opens a template, and the
    /// contract would lose half its words.
    bool wraps() const { return cell->style.wrap || (merged() && !cell->style.shrink); }
    int last_row() const { return row + cell->rows - 1; }
    int last_column() const { return column + cell->columns - 1; }
};

/// Refers to the sheet, which must outlive it. It ends at the last row and column that print.
class Grid {
public:
    /// Between a cell's edges and its text.
    static constexpr QMarginsF padding{2, 1, 2, 1};

    Grid(const Sheet& sheet, Typesetter& typesetter);

    /// By row, then by column.
    const std::vector<Box>& boxes() const { return boxes_; }
    int rows() const { return static_cast<int>(tops_.size()) - 1; }
    int columns() const { return static_cast<int>(lefts_.size()) - 1; }
    double width() const { return lefts_.back(); }

    // Any row or column past the last one begins where the grid ends.
    double top(int row) const { return tops_[std::min(row - 1, rows())]; }
    double left(int column) const { return lefts_[std::min(column - 1, columns())]; }

    QRectF rect(const Box& box) const;
    /// The box together with the empty neighbours that its text may run over.
    QRectF room(const Box& box) const;

private:
    void collect_boxes(const Sheet& sheet);
    void measure_columns(const Sheet& sheet);
    void break_lines(Typesetter& typesetter);
    void measure_rows(const Sheet& sheet);

    std::vector<Box> boxes_;
    std::set<std::pair<int, int>> taken_; ///< row and column of each cell that stops a text
    std::vector<double> lefts_{0};
    std::vector<double> tops_{0};
};

} // namespace torvela::sheet
