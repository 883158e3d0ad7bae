// A date with a drop-down calendar.
#pragma once

#include "desktop/control.h"

#include <QDateEdit>

namespace torvela {

class DatePicker : public ControlOf<DatePicker, QDateEdit> {
public:
    DatePicker(Window& window, const QString& name);

    /// The mouse went down on it, or its date was changed from the keyboard; before the change.
    DatePicker& on_click(Handler handler);
    /// The user has settled on another date: picked it, stepped to it, or typed it and then left
    /// the picker or pressed Enter.
    DatePicker& on_change(Handler handler);

    /// Runs no handler.
    void set_date(QDate date);
    /// For the change handler: false when the date came from the keyboard.
    bool from_calendar() const { return calendar_open_; }
    /// How its date reads while it is disabled.
    void set_disabled_colour(QColor colour);

    void left() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void fixup(QString& text) const override;
    bool focusNextPrevChild(bool next) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void report_change();
    bool type_day(int key);
    void set_typed_day();
    void forget_typed_day();

    Handler click_;
    Handler change_;
    QDate reported_;
    int typed_day_ = 0; ///< 0 unless a day was typed during this visit
    bool day_half_typed_ = false;
    bool calendar_open_ = false;
};

} // namespace torvela
