/*
 * Lets the user choose an item from a list or type it, and tells a real pick from text that merely
 * matches. Picks from the list and with Enter meet in picked(), while fill(), set_text() and
 * set_key() change what is shown and settle the entry without running the click handler.
 */
#include "desktop/combo_box.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QScopedValueRollback>
#include <QStandardItemModel>

namespace torvela {

ComboBox::ComboBox(Window& window, const QString& name) : ControlOf(window, name)
{
    setEditable(true);
    setInsertPolicy(NoInsert);
    setCompleter(nullptr); // It would turn a new "VIA ROMA" into the stored "VIA ROMAGNA".
    setFocusPolicy(Qt::StrongFocus);
    setMaxVisibleItems(16);
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    keep_room_when_hidden(*this);
    at_least(10);

    connect(this, &QComboBox::activated, this, [this] {
        // QComboBox can emit activated while it handles the loss of focus, when the typed text
        // matches an item; leaving must not count as a pick.
        if (!losing_focus_)
            picked();
    });
    connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString& typed) {
        // Written back only when something was altered, since setting the text moves the cursor to
        // the end.
        if (const QString kept = storable(typed, u'*'); kept != typed)
            setEditText(kept);
    });
}

ComboBox& ComboBox::at_least(int count)
{
    setMinimumContentsLength(count);
    return *this;
}

ComboBox& ComboBox::list_only()
{
    setEditable(false);
    return *this;
}

ComboBox& ComboBox::on_click(Handler handler)
{
    click_ = std::move(handler);
    return *this;
}

void ComboBox::fill(const Lines& lines)
{
    QList<QStandardItem*> items;
    for (const Line& line : lines) {
        items << new QStandardItem{line.text};
        items.last()->setData(line.key, Qt::UserRole);
    }
    clear();
    if (!items.isEmpty())
        static_cast<QStandardItemModel*>(model())->invisibleRootItem()->appendRows(items);
    // Qt selects the first item added to an empty list; this goes back to none.
    set_text({});
}

void ComboBox::set_text(const QString& text)
{
    // The index comes first, because setting it overwrites the edit text. An unlisted text gives
    // -1 and is still shown.
    setCurrentIndex(text.isEmpty() ? -1 : findText(text));
    setEditText(text);
    settle_entry();
}

int ComboBox::key() const
{
    // Items may share a text: with keys 4 and 9 under one name, picking the second gives 9, but
    // typing the name with neither picked gives 4.
    const bool picked = currentIndex() >= 0 && itemText(currentIndex()) == text();
    return itemData(picked ? currentIndex() : findText(text())).toInt();
}

void ComboBox::set_key(int key)
{
    setCurrentIndex(findData(key));
    settle_entry();
}

void ComboBox::picked()
{
    settle_entry();
    run(click_);
}

void ComboBox::showPopup()
{
    const bool typed = !text().isEmpty() && itemText(currentIndex()) != text();
    const int first = typed ? findText(text().trimmed(), Qt::MatchStartsWith) : -1;
    QComboBox::showPopup();
    if (first >= 0)
        view()->setCurrentIndex(model()->index(first, 0));
}

void ComboBox::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Case is ignored, so "roma" picks "ROMA"; without a match, Enter opens the list.
        if (const int typed = findText(text(), Qt::MatchFixedString); typed >= 0) {
            if (itemText(currentIndex()) != text())
                setCurrentIndex(typed);
            picked();
            return;
        }
        [[fallthrough]];
    // In a closed list these would pick every item on the way to the one wanted.
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        showPopup();
        return;
    default:
        QComboBox::keyPressEvent(event);
    }
}

void ComboBox::focusOutEvent(QFocusEvent* event)
{
    const QScopedValueRollback guard{losing_focus_, true};
    QComboBox::focusOutEvent(event);
}

void ComboBox::wheelEvent(QWheelEvent* event)
{
    event->ignore();
}

} // namespace torvela
