/*
 * Shows lines with a key behind each, and draws their amounts and headings on one grid of
 * character cells. fill() is the centre: it finds the longest line and the column where the
 * amounts end, hands both to the delegate, shifts the headings to match, and stores each key under
 * Qt::UserRole, where key() and highlight() read it. Qt's own selecting is switched off in
 * selectionCommand(), so mouse and keyboard choices pass through click_current(), which selects
 * first and then runs the handler. A list over an anchor also watches the window, to keep its
 * place.
 */
#include "desktop/list_box.h"

#include "desktop/look.h"
#include "desktop/window.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace torvela {
namespace {

constexpr int text_margin = 6;

// Fractional on purpose: at 7.8 pixels a character, column 40 starts at 312, while a width rounded
// to 8 would put its heading at 320.
qreal character_width(const QWidget& list)
{
    return QFontMetricsF{list.font()}.horizontalAdvance(u'N');
}

/// Draws each line whole and at a known offset, so that the headings can stand over its columns.
class LineDelegate : public QStyledItemDelegate {
public:
    explicit LineDelegate(ListBox& list) : QStyledItemDelegate(&list), list_(list) {}

    void set_longest(const QString& text) { longest_ = text; }
    void set_amounts_end(int column) { amounts_end_ = column; }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        // One size serves the whole list, since the list asks for uniform item sizes. The longest
        // text is fitted as it will be drawn, so that horizontal scrolling reaches its end.
        return {list_.fontMetrics().horizontalAdvance(fitted(longest_)) + 2 * text_margin,
                list_.line_height()};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        if (selected)
            painter->fillRect(option.rect, option.palette.highlight());
        else if (option.state & QStyle::State_MouseOver)
            painter->fillRect(option.rect, look::accent_tint);
        // The outline marks the line the arrow keys have reached but nobody has chosen yet.
        if (!selected && option.state & QStyle::State_HasFocus)
            look::draw_panel(*painter, option.rect, Qt::transparent, look::accent, 2);
        painter->setFont(option.font);
        painter->setPen(
            option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));

        constexpr auto flags = Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip;
        painter->drawText(option.rect.adjusted(text_margin, 0, 0, 0), flags,
                          fitted(index.data().toString()));
    }

private:
    QString fitted(const QString& text) const
    {
        return amounts_end_ == 0 ? text : amount_flush_at(text, amounts_end_);
    }

    ListBox& list_;
    QString longest_;
    int amounts_end_ = 0;
};

class HeadingBar : public QWidget {
public:
    HeadingBar(QListWidget& list, std::vector<Heading> headings)
        : QWidget(&list), list_(list), headings_(std::move(headings))
    {
        // The font must be set before the loop, which measures each heading wrapped to the width
        // of its own column.
        setFont(look::heading_font());
        int tallest = 0;
        QStringList texts;
        for (const Heading& heading : headings_) {
            const QRect needed = fontMetrics().boundingRect(place_of(heading).toRect(),
                                                            Qt::TextWordWrap, heading.text);
            tallest = qMax(tallest, needed.height());
            texts << heading.text;
        }
        setFixedHeight(tallest + 10);
        setAccessibleName(texts.join(", "));
        // The bar is a child of the list, not of its scrolling viewport, so it has to repaint
        // itself at the new offset.
        connect(list.horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { update(); });
    }

    /// The headings that end at this column or beyond it, those over the amounts, move right.
    void move_from(int column, int by)
    {
        from_ = column;
        by_ = by;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter{this};
        painter.fillRect(rect(), look::accent_tint);
        painter.setPen(look::accent);
        for (const Heading& heading : headings_) {
            const auto flags = heading.alignment | Qt::AlignVCenter;
            painter.drawText(place_of(heading), flags.toInt() | Qt::TextWordWrap | Qt::TextDontClip,
                             heading.text);
        }
    }

private:
    QRectF place_of(const Heading& heading) const
    {
        const qreal character = character_width(list_);
        // With from_ 40 and by_ 3, a heading at 30 with width 10 ends at 40 and is drawn from 33;
        // one at 0 with width 20 stays.
        const int first = heading.first + (heading.first + heading.width >= from_ ? by_ : 0);
        return {text_margin + first * character - list_.horizontalScrollBar()->value(), 0,
                heading.width * character, static_cast<qreal>(height())};
    }

    QListWidget& list_;
    std::vector<Heading> headings_;
    int from_ = 0;
    int by_ = 0;
};

/// A line split for drawing its amount flush to a column, without copying it.
struct AmountLine {
    QStringView text;   ///< what stands before the amount, less the blanks given up
    QStringView amount; ///< after the last blank
    qsizetype room;     ///< what the text is padded to

    // "Rent 50" at column 10 has the amount "50" and room for 10 - 2 - 1 = 7, so "Rent" is padded
    // to 7 and the line ends at 10. A line without a blank is all amount. The members are views
    // into the line, which must outlive them, and amount must be declared before room, which is
    // computed from it.
    AmountLine(QStringView line, int column)
        : amount(line.sliced(line.lastIndexOf(u' ') + 1)),
          room(qMax(column - amount.size() - 1, qsizetype{1}))
    {
        QStringView before = line.chopped(amount.size());
        while (before.endsWith(u' '))
            before.chop(1);
        // While the text runs past its room, it gives up its indent, but for one blank.
        while (before.size() > room && before.startsWith(u"  "))
            before = before.sliced(1);
        text = before;
    }

    qsizetype size() const { return qMax(text.size(), room) + 1 + amount.size(); }
};

} // namespace

QString amount_flush_at(const QString& line, int column)
{
    const AmountLine split{line, column};
    return split.text.toString().leftJustified(split.room) + u' ' + split.amount.toString();
}

int amounts_end_for(const QStringList& lines, int column)
{
    // Never less than the column asked for. "Insurance 120" at column 10 has room for 6 but needs
    // 9 + 1 + 3 = 13, so the amounts end at 13.
    qsizetype end = column;
    for (const QString& line : lines)
        end = qMax(end, AmountLine{line, column}.size());
    return static_cast<int>(end);
}

ListBox::ListBox(Window& window, const QString& name) : ControlOf(window, name)
{
    // The casts to LineDelegate elsewhere in this class rely on this delegate staying in place.
    setItemDelegate(new LineDelegate{*this});
    setUniformItemSizes(true);
    setHorizontalScrollMode(ScrollPerPixel);
    viewport()->setAttribute(Qt::WA_Hover);
    connect(this, &QListWidget::itemClicked, this, [this] { click_current(); });
    connect(this, &QListWidget::itemDoubleClicked, this, [this] { run(double_click_); });
}

ListBox& ListBox::fixed_pitch(int pixels)
{
    setFont(look::fixed_font(pixels));
    return *this;
}

ListBox& ListBox::fits(int characters, int lines)
{
    characters_ = characters;
    lines_ = lines;
    updateGeometry();
    return *this;
}

ListBox& ListBox::roomy()
{
    line_padding_ = 14;
    return *this;
}

ListBox& ListBox::headings(std::vector<Heading> headings)
{
    // A new bar starts without a shift, and only fill() gives it one. It also measures with the
    // list's font of this moment.
    delete headings_;
    headings_ = new HeadingBar{*this, std::move(headings)};
    setViewportMargins(0, headings_->height(), 0, 0);
    place_headings();
    headings_->show();
    return *this;
}

ListBox& ListBox::amounts_end_at(int column)
{
    amounts_end_ = column;
    static_cast<LineDelegate*>(itemDelegate())->set_amounts_end(column);
    return *this;
}

ListBox& ListBox::over(QWidget& anchor)
{
    anchor_ = &anchor;
    // The window's resizing reaches eventFilter(), which moves the list along with its anchor.
    window_.installEventFilter(this);
    return hidden();
}

ListBox& ListBox::follows_selection()
{
    follows_selection_ = true;
    return *this;
}

ListBox& ListBox::on_click(Handler handler)
{
    click_ = std::move(handler);
    return *this;
}

ListBox& ListBox::on_double_click(Handler handler)
{
    double_click_ = std::move(handler);
    return *this;
}

void ListBox::fill(const Lines& lines)
{
    clear();
    QStringList texts;
    QString longest;
    for (const Line& line : lines) {
        texts << line.text;
        if (line.text.size() > longest.size())
            longest = line.text;
    }
    auto* delegate = static_cast<LineDelegate*>(itemDelegate());
    delegate->set_longest(longest);
    if (amounts_end_ != 0) {
        // amounts_end_ keeps the column asked for, and only the delegate and the headings get the
        // wider one. So a long line stops counting at the next fill().
        const int end = amounts_end_for(texts, amounts_end_);
        delegate->set_amounts_end(end);
        if (headings_)
            static_cast<HeadingBar*>(headings_)->move_from(amounts_end_, end - amounts_end_);
    }
    addItems(texts);
    // Each setData() would otherwise signal a change of its own. The block must come after
    // addItems(), whose signals tell the view about the new rows.
    const QSignalBlocker nothing_to_repaint{model()};
    for (int row = 0; row < count(); ++row)
        item(row)->setData(Qt::UserRole, lines[row].key);
    report_news();
}

int ListBox::key() const
{
    const auto selected = selectedItems();
    return selected.isEmpty() ? 0 : selected.first()->data(Qt::UserRole).toInt();
}

QString ListBox::text() const
{
    const auto selected = selectedItems();
    return selected.isEmpty() ? QString{} : selected.first()->text();
}

void ListBox::highlight(int key)
{
    // Searched from the end: of lines with the same key the last one wins, and without a match row
    // ends at -1, which stands for no line.
    int row = count() - 1;
    while (row >= 0 && item(row)->data(Qt::UserRole) != key)
        --row;
    setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
}

void ListBox::select(int key)
{
    highlight(key);
    if (currentItem())
        call(click_);
}

void ListBox::click_current()
{
    if (!currentItem())
        return;
    // Selected before the handler runs, so that key() and text() already give the new choice
    // there.
    setCurrentRow(currentRow(), QItemSelectionModel::ClearAndSelect);
    run(click_);
}

QSize ListBox::sizeHint() const
{
    const int frame = 2 * frameWidth();
    // 24 characters of 7.8 pixels make 187.2, rounded up to 188, and 200 with both margins. The
    // scroll bar's width is added whether or not it shows.
    const int text = qCeil(characters_ * character_width(*this)) + 2 * text_margin;
    return {text + verticalScrollBar()->sizeHint().width() + frame,
            lines_ * line_height() + viewportMargins().top() + frame};
}

void ListBox::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Escape && anchor_) {
        run([this] { hide(); });
    } else if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
        click_current();
    } else {
        const int before = currentRow();
        QListWidget::keyPressEvent(event);
        // The row is compared because a key that moves nothing, such as Down on the last line,
        // must not run the handler again.
        if (follows_selection_ && currentRow() != before)
            click_current();
    }
}

QItemSelectionModel::SelectionFlags ListBox::selectionCommand(const QModelIndex&,
                                                              const QEvent*) const
{
    // Without this, Qt would select whatever line the arrow keys reach, and the highlight would no
    // longer be the choice.
    return QItemSelectionModel::NoUpdate;
}

void ListBox::showEvent(QShowEvent* event)
{
    // A spontaneous event comes from the window system, as when a minimised window returns, and
    // must not lose the choice.
    if (anchor_ && !event->spontaneous())
        clearSelection(); // It is shown for a new choice.
    lie_over_anchor();
    report_news();
    QListWidget::showEvent(event);
}

void ListBox::resizeEvent(QResizeEvent* event)
{
    QListWidget::resizeEvent(event);
    place_headings();
}

void ListBox::place_headings()
{
    // The bar takes the viewport's width, so this has to follow the base class's resizing.
    if (headings_)
        headings_->setGeometry(frameWidth(), frameWidth(), viewport()->width(),
                               headings_->height());
}

bool ListBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &window_ && event->type() == QEvent::Resize)
        lie_over_anchor();
    return QListWidget::eventFilter(watched, event);
}

void ListBox::lie_over_anchor()
{
    if (!anchor_)
        return;
    // At least as large as the anchor. Near the right or bottom edge of the window the list is
    // moved back, not made smaller.
    QRect place{anchor_->mapTo(&window_, QPoint{}), sizeHint().expandedTo(anchor_->size())};
    place.moveRight(qMin(place.right(), window_.width() - look::spacing));
    place.moveBottom(qMin(place.bottom(), window_.height() - look::spacing));
    setGeometry(place);
    raise();
}

} // namespace torvela
