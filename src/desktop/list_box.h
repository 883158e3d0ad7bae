// A list of lines. A line is clicked with the mouse, or with Enter or the space bar, and only that
// highlights it: the highlight is always the choice. The arrow keys move an outline.
#pragma once

#include "desktop/control.h"
#include "desktop/line.h"

#include <QListWidget>

namespace torvela {

/// The caption of a column of a fixed-pitch list. A long one wraps.
struct Heading {
    QString text;
    int first = 0; ///< the column's first character in a line, from 0
    int width = 0; ///< in characters
    Qt::Alignment alignment = Qt::AlignLeft;
};

/// A line that ends in an amount, with the amount ending at this column: what stands before it is
/// padded, or unindented. Nothing is cut: a line too long for the column runs past it.
QString amount_flush_at(const QString& line, int column);

/// Where the amounts of these lines end: at this column, or further right, as far as the longest
/// line needs to stand whole.
int amounts_end_for(const QStringList& lines, int column);

class ListBox : public ControlOf<ListBox, QListWidget> {
public:
    ListBox(Window& window, const QString& name);

    ListBox& fixed_pitch(int pixels = 13);
    /// The least it shows without scrolling.
    ListBox& fits(int characters, int lines);
    /// Taller lines, for a list of commands.
    ListBox& roomy();
    /// Call after fixed_pitch(), and again when the columns move; then fill().
    ListBox& headings(std::vector<Heading> headings);
    /// Each line ends in an amount, which is drawn flush to this column, and the headings over it
    /// with it. A longer line moves every amount of the list, and those headings, to its right.
    ListBox& amounts_end_at(int column);
    /// Hidden, and outside the layout: when shown it lies over this control, until Esc or hide().
    ListBox& over(QWidget& anchor);
    /// The arrow keys click too: for a list that stays on the page with its choice.
    ListBox& follows_selection();
    ListBox& on_click(Handler handler);
    ListBox& on_double_click(Handler handler);

    /// Leaves no line selected.
    void fill(const Lines& lines);
    /// The selected line's key; 0 when there is none.
    int key() const;
    QString text() const;
    /// Selects the line with this key, or else none, and runs no handler.
    void highlight(int key);
    /// Selects the line with this key, if there is one, and runs the click handler.
    void select(int key);

    QWidget* anchor() const { return anchor_; }
    int line_height() const { return fontMetrics().height() + line_padding_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void click_current();
    void lie_over_anchor();
    void place_headings();

    Handler click_;
    Handler double_click_;
    QWidget* headings_ = nullptr;
    QWidget* anchor_ = nullptr;
    int characters_ = 24;
    int lines_ = 6;
    int line_padding_ = 6;
    int amounts_end_ = 0; ///< as asked; a longer line moves it

    bool follows_selection_ = false;
};

} // namespace torvela
