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
    /// The user has settled on another date: not while turning the calendar's pages, nor halfway
    /// through typing a number.
    DatePicker& on_change(Handler handler);

    /// Runs no handler.
    void set_date(QDate date);

    void left() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void report_change(bool from_keyboard);
    void set_typed_day();
    void forget_typed_day();

    Handler click_;
    Handler change_;
    QDate reported_;
    int typed_day_ = 0; ///< 0 unless a day was typed during this visit
    bool day_half_typed_ = false;
    bool calendar_open_ = false;
    bool losing_focus_ = false;
};

} // namespace torvela
