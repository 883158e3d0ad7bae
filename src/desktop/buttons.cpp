/*
 * Connects Qt's buttons and scroll bar to the one handler that each control holds. Button and
 * Switch listen to clicked, which a change of state from code does not emit. CheckBox, Option and
 * ScrollBar listen to signals that code sets off too, so their setters raise quiet_ during the
 * change and then call the handler themselves, once and only if something changed.
 */
#include "desktop/buttons.h"

#include "desktop/look.h"

#include <QPainter>
#include <QScopedValueRollback>

namespace torvela {

Button::Button(Window& window, const QString& name, const QString& picture, const QString& tooltip)
    : ControlOf(window, name), picture_(picture)
{
    setAutoDefault(true); // Enter presses the button that has the focus.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    keep_room_when_hidden(*this);
    setIcon(look::icon(picture_));
    setIconSize({20, 20});
    setToolTip(tooltip);
    // Stays when square() removes the caption, so a screen reader still has a name to say.
    setAccessibleName(tooltip.trimmed());
    caption(tooltip.trimmed());
    connect(this, &QPushButton::clicked, this, [this] { run(click_); });
}

Button& Button::caption(const QString& text)
{
    setText(text);
    return *this;
}

Button& Button::square(int side)
{
    setFixedSize(side, side);
    // The icon grows with the button: a side of 40 gives an icon of 25.
    setIconSize(QSize{side, side} * 0.62);
    return caption({});
}

Button& Button::primary()
{
    set_back_colour(look::accent);
    look::set_colour(*this, QPalette::ButtonText, look::paper);
    // The icon is made again from the picture's name, because its colour is fixed when it is made.
    setIcon(look::icon(picture_, look::paper));
    setFont(look::bold(font()));
    return *this;
}

Button& Button::stepping()
{
    stepping_ = true;
    return *this;
}

Button& Button::on_click(Handler handler)
{
    click_ = std::move(handler);
    return *this;
}

void Button::set_back_colour(QColor colour)
{
    look::set_colour(*this, QPalette::Button, colour);
}

Switch::Switch(Window& window, const QString& name, const QString& tooltip)
    : ControlOf(window, name)
{
    setCheckable(true);
    setFixedSize(40, 22);
    setToolTip(tooltip);
    setAccessibleName(tooltip);
    // No toggled signal comes for the starting state, so the first colour is set by hand.
    show_state();
    // Two signals with two tasks: toggled also follows setChecked(), so the colour is right
    // however the state changes, while clicked runs the handler only for a click.
    connect(this, &QPushButton::toggled, this, [this] { show_state(); });
    connect(this, &QPushButton::clicked, this, [this] { run(click_); });
}

Switch& Switch::on_click(Handler handler)
{
    click_ = std::move(handler);
    return *this;
}

void Switch::show_state()
{
    // The palette holds the track's colour, and paintEvent() takes it from there.
    look::set_colour(*this, QPalette::Button, is_on() ? QColor{0, 128, 0} : QColor{192, 0, 0});
}

// The knob's side is for those who do not tell red from green.
void Switch::paintEvent(QPaintEvent*)
{
    QPainter painter{this};
    const QColor track = isEnabled() ? palette().color(QPalette::Button) : look::edge;
    look::draw_panel(painter, rect(), track, track, height() / 2);
    // At 40 by 22 the knob is 16 wide and leaves a margin of 3; it starts at 21 when on and at 3
    // when off.
    const int side = height() - 6;
    const QRect knob{is_on() ? width() - side - 3 : 3, 3, side, side};
    look::draw_panel(painter, knob, look::paper, look::paper, side / 2);
    // This painting replaces Qt's own, so the mark of the focus has to be drawn here as well.
    if (hasFocus())
        look::draw_panel(painter, knob.adjusted(5, 5, -5, -5), track, track, side / 2);
}

CheckBox::CheckBox(Window& window, const QString& name, const QString& caption)
    : ControlOf(window, name)
{
    setText(caption);
    connect(this, &QCheckBox::toggled, this, [this] {
        if (!quiet_)
            run(click_);
    });
}

CheckBox& CheckBox::on_click(Handler handler)
{
    click_ = std::move(handler);
    return *this;
}

void CheckBox::set_checked(bool checked)
{
    if (checked == isChecked())
        return;
    {
        const QScopedValueRollback guard{quiet_, true};
        setChecked(checked);
    }
    // Comes after the block, so quiet_ is already restored if the handler changes this box again.
    call(click_);
}

void OptionGroup::clear()
{
    if (QAbstractButton* selected = checkedButton()) {
        // An exclusive group does not let its checked button be unchecked, so the rule is lifted
        // for a moment. No handler runs, since an option ignores being deselected.
        setExclusive(false);
        selected->setChecked(false);
        setExclusive(true);
    }
}

Option::Option(Window& window, const QString& name, const QString& caption, OptionGroup& group)
    : ControlOf(window, name)
{
    setText(caption);
    group.addButton(this);
    // A new choice toggles two options, the one left and the one taken; only the latter runs its
    // handler, so the change is handled once.
    connect(this, &QRadioButton::toggled, this, [this](bool selected) {
        if (selected && !quiet_)
            run(click_);
    });
}

Option& Option::on_click(Handler handler)
{
    click_ = std::move(handler);
    return *this;
}

void Option::select()
{
    // Choosing the option that is already chosen runs nothing.
    if (isChecked())
        return;
    {
        const QScopedValueRollback guard{quiet_, true};
        setChecked(true);
    }
    call(click_);
}

ScrollBar::ScrollBar(Window& window, const QString& name) : ControlOf(window, name)
{
    setOrientation(Qt::Horizontal);
    setInvertedControls(false); // Or the right arrow key would step back.
    // The bar has nowhere to move until set_maximum() gives it a range.
    setRange(0, 0);
    setPageStep(1);
    setMinimumSize(160, 20);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    keep_room_when_hidden(*this);
    connect(this, &QScrollBar::valueChanged, this, [this] {
        if (!quiet_)
            run(change_);
    });
}

ScrollBar& ScrollBar::on_change(Handler handler)
{
    change_ = std::move(handler);
    return *this;
}

void ScrollBar::set_value(int value)
{
    change_from_code([=, this] { setValue(value); });
}

void ScrollBar::set_maximum(int maximum)
{
    change_from_code([=, this] { setMaximum(maximum); });
}

// Compares the value before and after, because a new maximum may move it too: with the value at 8,
// a maximum of 5 pulls it to 5 and the handler runs, while a maximum of 10 leaves it alone and
// nothing runs.
void ScrollBar::change_from_code(const Handler& change)
{
    const int before = value();
    {
        const QScopedValueRollback guard{quiet_, true};
        change();
    }
    if (value() != before)
        call(change_);
}

} // namespace torvela
