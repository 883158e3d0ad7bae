#include "desktop/date_picker.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QTimer>

#include <utility>

namespace torvela {

DatePicker::DatePicker(Window& window, const QString& name) : ControlOf(window, name)
{
    setDisplayFormat("dd/MM/yyyy");
    setCalendarPopup(true);
    setKeyboardTracking(false);
    setFixedWidth(fontMetrics().horizontalAdvance("00/00/0000") + 44);
    reported_ = date();
    lineEdit()->installEventFilter(this);

    connect(this, &QDateEdit::dateChanged, this, [this] {
        // The first is reported when the calendar closes, the second if the picker is left.
        if (!calendar_open_ && !losing_focus_)
            run([this] { report_change(true); });
    });
}

DatePicker& DatePicker::on_click(Handler handler)
{
    click_ = std::move(handler);
    return *this;
}

DatePicker& DatePicker::on_change(Handler handler)
{
    change_ = std::move(handler);
    return *this;
}

void DatePicker::set_date(QDate date)
{
    const QSignalBlocker quiet{this};
    forget_typed_day();
    setDate(date);
    reported_ = this->date();
}

void DatePicker::left()
{
    report_change(true);
    Control::left();
}

void DatePicker::report_change(bool from_keyboard)
{
    if (date() == minimumDate())
        set_date(reported_); // That is what Qt makes of a year left half typed.
    set_typed_day();
    if (std::exchange(reported_, date()) == date())
        return;
    if (from_keyboard)
        call(click_);
    call(change_);
}

// The day is typed before its month, and Qt would hold it to the month still shown: "31/10" typed
// over a date in September would give the 30th. So the day's digits are read here, and the day is
// set again when month and year have followed.
void DatePicker::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Shift)
        return; // On its way to the "/" of an Italian keyboard.
    const bool second = std::exchange(day_half_typed_, false);
    const bool after_day = second || (typed_day_ != 0 && currentSection() == MonthSection &&
                                      lineEdit()->hasSelectedText());
    if (currentSection() == DaySection && key >= Qt::Key_0 && key <= Qt::Key_9) {
        typed_day_ = (second ? typed_day_ * 10 : 0) + (key - Qt::Key_0);
        day_half_typed_ = !second && typed_day_ <= 3;
        set_typed_day();
    } else if (!after_day || key != Qt::Key_Slash) {
        if (key >= Qt::Key_Home && key <= Qt::Key_PageDown)
            typed_day_ = 0;
        QDateEdit::keyPressEvent(event);
        return;
    }
    setSelectedSection(day_half_typed_ ? DaySection : MonthSection);
    if (!day_half_typed_)
        run([this] { report_change(true); });
}

void DatePicker::set_typed_day()
{
    const QDate shown = date();
    const QDate typed{shown.year(), shown.month(), qMin(typed_day_, shown.daysInMonth())};
    if (typed.isValid() && typed_day_ <= 31 && typed != shown) {
        const QSignalBlocker quiet{this};
        setDate(typed);
    }
}

void DatePicker::forget_typed_day()
{
    typed_day_ = 0;
    day_half_typed_ = false;
}

void DatePicker::mousePressEvent(QMouseEvent* event)
{
    forget_typed_day();
    if (!run(click_))
        return;
    // Asked for only now: a calendar is costly to build, and a page may have thirty-two.
    calendarWidget()->installEventFilter(this);
    QDateEdit::mousePressEvent(event);
}

void DatePicker::focusInEvent(QFocusEvent* event)
{
    forget_typed_day();
    QDateEdit::focusInEvent(event);
    if (event->reason() == Qt::BacktabFocusReason || event->reason() == Qt::OtherFocusReason)
        setSelectedSection(DaySection);
}

void DatePicker::focusOutEvent(QFocusEvent* event)
{
    const QScopedValueRollback guard{losing_focus_, true};
    QDateEdit::focusOutEvent(event);
}

bool DatePicker::focusNextPrevChild(bool next)
{
    return QWidget::focusNextPrevChild(next); // One Tab leaves, without a stop at month and year.
}

void DatePicker::wheelEvent(QWheelEvent* event)
{
    event->ignore();
}

bool DatePicker::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lineEdit()) {
        if (event->type() == QEvent::MouseButtonPress && isEnabled() && !run(click_))
            return true;
        if (event->type() == QEvent::MouseButtonRelease)
            setSelectedSection(currentSection()); // So that typing replaces it.
    } else if (event->type() == QEvent::Show) {
        calendar_open_ = true;
    } else if (event->type() == QEvent::Hide) {
        // Later, because Qt puts the old date back after hiding a calendar that was dismissed.
        QTimer::singleShot(0, this, [this] {
            calendar_open_ = false;
            run([this] { report_change(false); });
        });
    }
    return QDateEdit::eventFilter(watched, event);
}

} // namespace torvela
