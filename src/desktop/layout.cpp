/*
 * Turns nested lists of Items into Qt layouts, and reads the finished layouts back for accessible
 * names and tab order. Rows and columns go through box(), grids through new_grid() and place(),
 * and form() then adds names, indents and stretches to a filled grid. collect_controls() walks
 * layouts and the widgets in them, so set_tab_order() finds something only once the page has its
 * layout.
 */
#include "desktop/layout.h"

#include "desktop/label.h"
#include "desktop/list_box.h"
#include "desktop/look.h"

#include <QBoxLayout>
#include <QGridLayout>

namespace torvela {
namespace {

QLayout* box(QBoxLayout::Direction direction, const Items& items)
{
    auto* layout = new QBoxLayout{direction};
    layout->setContentsMargins({});
    layout->setSpacing(look::spacing);
    // An item with no widget, no layout and no stretch adds nothing here, while in a grid it still
    // takes up a column.
    for (const Item& item : items) {
        if (item.widget) {
            layout->addWidget(item.widget, item.stretch, item.alignment);
        } else if (item.layout) {
            layout->addLayout(item.layout, item.stretch);
            item.layout->setAlignment(item.alignment);
        } else if (item.stretch > 0) {
            layout->addStretch(item.stretch);
        }
    }
    return layout;
}

QGridLayout* new_grid()
{
    auto* layout = new QGridLayout;
    layout->setContentsMargins({});
    layout->setHorizontalSpacing(look::spacing);
    layout->setVerticalSpacing(look::spacing - 2);
    return layout;
}

void place(QGridLayout& layout, Item item, int row, int column, int span = 1)
{
    // Aligned, a control of fixed width does not hold its whole column to that width.
    if (item.widget && !item.alignment && item.widget->maximumWidth() < QWIDGETSIZE_MAX)
        item.alignment = Qt::AlignLeft;
    if (item.widget)
        layout.addWidget(item.widget, row, column, 1, span, item.alignment);
    else if (item.layout)
        layout.addLayout(item.layout, row, column, 1, span, item.alignment);
    // Stretch belongs to the whole column: of several growing items in one column, the last placed
    // decides.
    if (item.stretch > 0)
        layout.setColumnStretch(column, item.stretch);
}

QGridLayout* filled_grid(const std::vector<Items>& rows)
{
    int columns = 0;
    for (const Items& items : rows)
        columns = qMax(columns, static_cast<int>(items.size()));

    QGridLayout* layout = new_grid();
    for (int row = 0; const Items& items : rows) {
        for (int column = 0; const Item& item : items) {
            // The last item is known by its address. In a grid of 4 columns, the second and last
            // item of a row stands in column 1 and spans 4 - 1 = 3.
            place(*layout, item, row, column, &item == &items.back() ? columns - column : 1);
            ++column;
        }
        ++row;
    }
    return layout;
}

void collect_controls(QLayout* layout, QWidget* widget, QWidgetList& controls)
{
    // The walk stops at a control, so the widgets inside it are not listed on their own.
    if (dynamic_cast<Control*>(widget) || (widget && widget->focusPolicy() & Qt::TabFocus)) {
        controls << widget;
        return;
    }
    if (widget)
        layout = widget->layout();
    for (int i = 0; layout && i < layout->count(); ++i)
        collect_controls(layout->itemAt(i)->layout(), layout->itemAt(i)->widget(), controls);
}

void name_field(const Item& caption, const Item& field)
{
    const auto* label = qobject_cast<QLabel*>(caption.widget);
    QWidgetList controls;
    collect_controls(field.layout, field.widget, controls);
    for (QWidget* control : std::as_const(controls)) {
        // A name given earlier is kept, and buttons are passed over, as they carry a text of their
        // own.
        if (label && control->accessibleName().isEmpty() && !control->inherits("QAbstractButton"))
            control->setAccessibleName(label->text().trimmed());
    }
}

} // namespace

Item::Item(const QString& caption) : widget(&(new Label{nullptr, caption})->subtitle()) {}

Item grow(Item item, int share)
{
    item.stretch = share;
    return item;
}

Item stretch()
{
    return grow({});
}

Item aligned(Item item, Qt::Alignment alignment)
{
    item.alignment = alignment;
    return item;
}

QLayout* row(const Items& items)
{
    return box(QBoxLayout::LeftToRight, items);
}

QLayout* column(const Items& items)
{
    return box(QBoxLayout::TopToBottom, items);
}

QLayout* grid(const std::vector<Items>& rows)
{
    return filled_grid(rows);
}

QLayout* form(const std::vector<Items>& rows)
{
    QGridLayout* layout = filled_grid(rows);
    bool any_grows = false;
    for (const Items& items : rows) {
        // Fields stand at the odd positions, each after its caption: 0 and 1, 2 and 3. A last
        // caption without a field is passed over.
        for (std::size_t field = 1; field < items.size(); field += 2) {
            name_field(items[field - 1], items[field]);
            if (auto* caption = qobject_cast<QLabel*>(items[field - 1].widget);
                caption && field > 1)
                caption->setIndent(look::spacing); // Nearer to its field than to the one before.
            any_grows |= items[field].stretch > 0;
        }
    }
    for (int field = 1; !any_grows && field < layout->columnCount(); field += 2)
        layout->setColumnStretch(field, 1);
    // rowCount() is one past the last row, so an empty row takes the spare height.
    layout->setRowStretch(layout->rowCount(), 1);
    return layout;
}

QLayout* overlay(const Items& items)
{
    QGridLayout* layout = new_grid();
    for (const Item& item : items)
        place(*layout, item, 0, 0);
    return layout;
}

QLayout* as_layout(const Item& item)
{
    return item.layout ? item.layout : column({item});
}

QWidget* set_tab_order(QWidget& page)
{
    QWidgetList controls;
    collect_controls(nullptr, &page, controls);
    for (QObject* child : page.children()) {
        // A list with an anchor lies outside the layouts, so the walk misses it; it goes in right
        // after its anchor.
        if (auto* list = dynamic_cast<ListBox*>(child); list && list->anchor())
            controls.insert(controls.indexOf(list->anchor()) + 1, list);
    }
    for (qsizetype i = 1; i < controls.size(); ++i)
        QWidget::setTabOrder(controls[i - 1], controls[i]);
    // Null when the page has no controls.
    return controls.value(0);
}

} // namespace torvela
