#include "desktop/date_picker.h"

#include "desktop/look.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>

#include <utility>

namespace torvela {

DatePicker::DatePicker(Window& window, const QString& name) : ControlOf(window, name)
{
    setDisplayFormat("dd/MM/yyyy");
    setCalendarPopup(true);
    setKeyboardTracking(false);
    setCorrectionMode(CorrectToNearestValue); // Or a year left half typed never reaches fixup().
    setFixedWidth(fontMetrics().horizontalAdvance("00/00/0000") + 44);
    reported_ = date();
    lineEdit()->installEventFilter(this);

    connect(this, &QDateEdit::dateChanged, this, &DatePicker::set_typed_day);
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

void DatePicker::set_disabled_colour(QColor colour)
{
    // Not on the picker itself, whose calendar draws the other months' days in that colour.
    look::set_disabled_ink(*lineEdit(), colour);
}

void DatePicker::left()
{
    report_change();
    Control::left();
}

void DatePicker::report_change()
{
    if (std::exchange(reported_, date()) == date())
        return;
    if (!from_calendar())
        call(click_);
    call(change_);
}

void DatePicker::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Shift || type_day(key)) // Shift leads to the "/" of an Italian keyboard.
        return;
    if (key >= Qt::Key_Home && key <= Qt::Key_PageDown)
        typed_day_ = 0;
    QDateEdit::keyPressEvent(event);
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Up || key == Qt::Key_Down ||
        key == Qt::Key_PageUp || key == Qt::Key_PageDown)
        run([this] { report_change(); });
}

// The day is typed before its month, and Qt would hold it to the month still shown: "31/10" typed
// over a date in September would give the 30th. So the day's digits are read here, and the day is
// set again when month and year have followed. False for a key that is no part of the day.
bool DatePicker::type_day(int key)
{
    const bool second = std::exchange(day_half_typed_, false);
    const bool after_day = second || (typed_day_ != 0 && currentSection() == MonthSection &&
                                      lineEdit()->hasSelectedText());
    if (currentSection() == DaySection && key >= Qt::Key_0 && key <= Qt::Key_9) {
        typed_day_ = (second ? typed_day_ * 10 : 0) + (key - Qt::Key_0);
        day_half_typed_ = !second && typed_day_ <= 3;
        set_typed_day();
    } else if (!after_day || key != Qt::Key_Slash) {
        return false;
    }
    setSelectedSection(day_half_typed_ ? DaySection : MonthSection);
    return true;
}

/// "27" is 2027. A month or a year that cannot be read gives way to the one shown before.
void DatePicker::fixup(QString& text) const
{
    const auto part = [&](int n) { return text.section(u'/', n, n).toInt(); };
    const int year = part(2) >= 10 && part(2) <= 99 ? 2000 + part(2) : part(2);
    const QDate month{year >= minimumDate().year() ? year : date().year(),
                      part(1) >= 1 && part(1) <= 12 ? part(1) : date().month(), 1};
    text = month.addDays(qBound(1, part(0), month.daysInMonth()) - 1).toString(displayFormat());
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
        if (event->type() == QEvent::MouseButtonRelease && isEnabled())
            setSelectedSection(currentSection()); // So that typing replaces it.
    } else if (event->type() == QEvent::Show) {
        calendar_open_ = true;
    } else if (event->type() == QEvent::Hide) {
        // Later, because Qt puts the old date back after hiding a calendar that was dismissed.
        QTimer::singleShot(0, this, [this] {
            run([this] { report_change(); });
            calendar_open_ = false;
        });
    }
    return QDateEdit::eventFilter(watched, event);
}

} // namespace torvela
