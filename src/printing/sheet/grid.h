// Where each cell of a sheet lies, once the texts are fitted to the columns and the rows to the
// texts.
#pragma once

#include "printing/sheet/sheet.h"
#include "printing/sheet/typesetter.h"

#include <QRectF>

#include <span>

namespace torvela::sheet {

/// A cell that leaves a mark on paper: a text, a border or both.
struct Box {
    int row;
    int column;
    const Cell* cell;
    Font font;         ///< the cell's, at the size at which its text is set
    QStringList lines; ///< without their trailing blanks; none when the text is all blanks
    bool cut = false;  ///< the end of the text is not in the lines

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

    /// Those that begin from row `first` up to but not including `end`; by row, then by column.
    std::span<const Box> boxes(int first, int end) const;
    int rows() const { return static_cast<int>(tops_.size()) - 1; }
    int columns() const { return static_cast<int>(lefts_.size()) - 1; }
    double width() const { return lefts_.back(); }
    /// The reduction, if any, at which the columns fit the paper.
    double scale() const { return scale_; }
    /// No text is set smaller than this; at that scale it is the least that the page allows.
    double least_font_size() const;

    // Any row or column past the last one begins where the grid ends.
    double top(int row) const { return tops_[std::min(row - 1, rows())]; }
    double left(int column) const { return lefts_[std::min(column - 1, columns())]; }

    QRectF rect(const Box& box) const;
    /// The box together with the empty neighbours that its text may run over, less a gutter before
    /// a text that begins where they end.
    QRectF room(const Box& box) const;

private:
    void collect_boxes();
    void measure_columns();
    void set_text(Box& box, Typesetter& typesetter) const;
    void measure_rows();
    /// The last row under the box that may grow.
    std::optional<int> growing_row(const Box& box) const;

    const Sheet& sheet_;
    std::vector<Box> boxes_;
    std::set<std::pair<int, int>> taken_; ///< row and column of each cell that stops a text
    std::vector<double> lefts_{0};
    std::vector<double> tops_{0};
    double scale_ = 1;
};

} // namespace torvela::sheet
