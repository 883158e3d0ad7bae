// A few helpers with which layout code reads like the form it makes.
#pragma once

#include <QLayout>

#include <vector>

namespace torvela {

/// A widget, a nested layout, a caption, or nothing: `{}` is an empty cell.
struct Item {
    Item() = default;
    Item(QWidget& shown) : widget(&shown) {}
    Item(QLayout* nested) : layout(nested) {}
    Item(const QString& caption);
    Item(const char* caption) : Item(QString{caption}) {}

    QWidget* widget = nullptr;
    QLayout* layout = nullptr;
    int stretch = 0;
    Qt::Alignment alignment;
};

using Items = std::vector<Item>;

/// The item takes the spare room of its row or column; in a grid, of its column.
Item grow(Item item, int share = 1);
/// Spare room.
Item stretch();
Item aligned(Item item, Qt::Alignment alignment);

QLayout* row(const Items& items);
QLayout* column(const Items& items);
/// The last item of a short row spans the remaining columns.
QLayout* grid(const std::vector<Items>& rows);
/// A grid of captions and fields, one or more pairs a row, kept to the top of its room. The fields
/// take the spare width, and their captions as accessible names.
QLayout* form(const std::vector<Items>& rows);
/// Items that share one place, because only one is shown at a time.
QLayout* overlay(const Items& items);

/// The item as a layout that a widget can take.
QLayout* as_layout(const Item& item);

/// Makes the Tab key follow the page: its layouts from the first item to the last. Returns the
/// first control, if there is any.
QWidget* set_tab_order(QWidget& page);

} // namespace torvela
