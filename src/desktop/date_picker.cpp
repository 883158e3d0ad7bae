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
    if (std::exchange(reported_, date()) == date())
        return;
    if (from_keyboard)
        call(click_);
    call(change_);
}

void DatePicker::mousePressEvent(QMouseEvent* event)
{
    if (!run(click_))
        return;
    // Asked for only now: a calendar is costly to build, and a page may have thirty-two.
    calendarWidget()->installEventFilter(this);
    QDateEdit::mousePressEvent(event);
}

void DatePicker::focusInEvent(QFocusEvent* event)
{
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
