#include "desktop/focus_watch.h"

#include "desktop/window.h"

#include <QApplication>
#include <QTimer>

#include <utility>

namespace torvela {
namespace {

bool usable(const QWidget* control)
{
    return control && control->isVisible() && control->isEnabled();
}

bool is_tab_stop(const QWidget* widget)
{
    return usable(widget) && widget->focusPolicy() & Qt::TabFocus && !widget->focusProxy();
}

QWidget* tab_stop_after(QWidget& start, bool forward = true)
{
    const auto step = forward ? &QWidget::nextInFocusChain : &QWidget::previousInFocusChain;
    for (QWidget* next = (start.*step)(); next != &start; next = (next->*step)()) {
        if (is_tab_stop(next))
            return next;
    }
    return nullptr;
}

} // namespace

FocusWatch::FocusWatch(Window& window) : window_(window)
{
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { focus_moved(now); });
}

void FocusWatch::suspend()
{
    current_ = nullptr;
    // A window that hands on control as it opens was never active, so no move has been seen.
    if (!last_ && window_.focusWidget() != &window_)
        last_ = window_.focusWidget();
}

void FocusWatch::resume()
{
    QWidget* control = last_ ? last_.data() : window_.focusWidget();
    if (!control && first_)
        control = is_tab_stop(first_) ? first_ : tab_stop_after(*first_);
    (usable(control) ? control : &window_)->setFocus(Qt::ActiveWindowFocusReason);
}

void FocusWatch::focus_moved(QWidget* now)
{
    // Message boxes, drop-downs and other applications are all other windows.
    if (!now || now->window() != &window_ || now == current_)
        return;
    const QPointer<QWidget> previous = std::exchange(current_, now);
    if (now != &window_)
        last_ = now;
    auto* control = dynamic_cast<Control*>(previous.data());
    if (!control || !usable(previous) || window_.in_handler())
        return;

    const bool by_mouse = QGuiApplication::mouseButtons() != Qt::NoButton;
    leaving_ = control;
    news_ = news_in_target_ = false;
    const bool undisturbed = window_.run([control] { control->left(); });
    const bool kept = window_.focusWidget() == previous;
    const bool to_exit = now == window_.exit_control();
    const bool unseen =
        news_in_target_ || (news_ && !to_exit && qobject_cast<QAbstractButton*>(now));
    // Tab selects the text that it finds, and the handler may since have put another there.
    if (auto* box = dynamic_cast<TextBox*>(now); box && box->hasFocus() && news_ && !by_mouse)
        box->selectAll();
    // The exit is not barred, and going there for it is no second leaving of the box.
    if (kept && to_exit) {
        current_ = now;
        window_.run([now] { now->setFocus(); });
    }
    if (by_mouse && (!undisturbed || unseen || kept || !usable(now)))
        drop_click(kept && to_exit);
}

void FocusWatch::note_news(const Control& control)
{
    news_ |= &control != leaving_;
    news_in_target_ |= dynamic_cast<const Control*>(current_.data()) == &control;
}

// Qt moves the focus first and delivers the press afterwards, when its release may be long gone.
void FocusWatch::drop_click(bool then_exit)
{
    exit_instead_ = then_exit;
    qApp->installEventFilter(this);
    QTimer::singleShot(0, this, [this] { qApp->removeEventFilter(this); });
}

bool FocusWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (!watched->isWidgetType() ||
        (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick))
        return false;
    qApp->removeEventFilter(this);
    if (exit_instead_)
        QTimer::singleShot(0, window_.exit_control(), &QAbstractButton::click);
    event->accept();
    return true;
}

bool FocusWatch::move_focus(bool forward)
{
    // A handler has hidden or disabled the control in use. Qt would put the user into the next one,
    // whose leave handler would then run for a visit that nobody made.
    if (window_.in_handler()) {
        window_.setFocus();
        return true;
    }
    if (window_.focusWidget() != &window_ || !last_)
        return false;

    QWidget* next = tab_stop_after(*last_, forward);
    if (next)
        next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return next != nullptr;
}

} // namespace torvela
