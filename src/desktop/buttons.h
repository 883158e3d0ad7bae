// Buttons, switches, tick boxes, options and the scroll bar.
#pragma once

#include "desktop/control.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace torvela {

class Button : public ControlOf<Button, QPushButton> {
public:
    /// `picture` names a file of resources/icons, or is empty. The tooltip is also the accessible
    /// name and, until caption() gives another, the caption.
    Button(Window& window, const QString& name, const QString& picture, const QString& tooltip);

    Button& caption(const QString& text);
    /// A square of this many pixels, with the picture alone.
    Button& square(int side = 28);
    /// The page's main action.
    Button& primary();
    /// It steps through records, so a double click is two steps. Any other button acts once.
    Button& stepping();
    Button& on_click(Handler handler);

    bool steps() const { return stepping_; }
    void set_back_colour(QColor colour);

private:
    Handler click_;
    QString picture_;
    bool stepping_ = false;
};

/// A small button whose colour is its state: red when off, green when on. The click handler runs
/// after a click has turned it over; set_on() runs nothing.
class Switch : public ControlOf<Switch, QPushButton> {
public:
    Switch(Window& window, const QString& name, const QString& tooltip);

    Switch& on_click(Handler handler);

    bool is_on() const { return isChecked(); }
    void set_on(bool on) { setChecked(on); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void show_state();

    Handler click_;
};

/// The click handler runs whenever the tick changes, by the user's hand or by set_checked().
class CheckBox : public ControlOf<CheckBox, QCheckBox> {
public:
    CheckBox(Window& window, const QString& name, const QString& caption);

    CheckBox& on_click(Handler handler);

    void set_checked(bool checked);

private:
    Handler click_;
    bool quiet_ = false;
};

/// Options of which at most one is selected.
class OptionGroup : public QButtonGroup {
public:
    using QButtonGroup::QButtonGroup;

    /// Leaves none selected, and runs no handler.
    void clear();
};

/// The click handler runs whenever the option becomes selected, by the user's hand or by select().
class Option : public ControlOf<Option, QRadioButton> {
public:
    Option(Window& window, const QString& name, const QString& caption, OptionGroup& group);

    Option& on_click(Handler handler);

    void select();

private:
    Handler click_;
    bool quiet_ = false;
};

/// A horizontal bar that steps through records, from position 0.
class ScrollBar : public ControlOf<ScrollBar, QScrollBar> {
public:
    ScrollBar(Window& window, const QString& name);

    ScrollBar& on_change(Handler handler);

    /// Both run the change handler when they move the bar.
    void set_value(int value);
    void set_maximum(int maximum);

private:
    void change_from_code(const Handler& change);

    Handler change_;
    bool quiet_ = false;
};

} // namespace torvela
