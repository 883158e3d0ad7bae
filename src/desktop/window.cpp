/*
 * Builds pages, runs handlers and passes control between windows. Each window keeps a state and a
 * pointer to its opener: open() and hand_over() set that pointer and call take_control() on the
 * next window, and leave() uses it to find the way back. withdraw() is the shared way out, and
 * takes along the windows this one opened. Handlers go through run(), which shows a Refusal as a
 * message and reports whether any message appeared.
 */
#include "desktop/window.h"

#include "common/refusal.h"
#include "desktop/look.h"
#include "desktop/notice.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace torvela {
namespace {

class HeadingBand : public QWidget {
public:
    explicit HeadingBand(QLayout* content)
    {
        // The 2 extra pixels at the bottom keep the content off the line that paintEvent() draws
        // there.
        content->setContentsMargins(look::margin, look::spacing, look::margin, look::spacing + 2);
        setLayout(content);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter{this};
        painter.fillRect(rect(), look::paper);
        painter.fillRect(0, height() - 2, width(), 2, isEnabled() ? look::accent : look::rule);
    }
};

} // namespace

// CustomizeWindowHint drops the default title-bar buttons, so there is no close box until
// show_close_box() adds it.
Window::Window(const QString& name, const QString& caption)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowMinMaxButtonsHint)
{
    setObjectName(name);
    setWindowTitle(caption);
}

Window::~Window()
{
    // The handlers reach into a derived window that is gone, and Qt still moves the focus about.
    state_ = State::closed;
    focus_.reset();
    // Deleted here and not by ~QWidget(), which runs after this class's members are gone.
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

CheckBox& Window::check_box(const QString& name, const QString& caption)
{
    return *new CheckBox{*this, name, caption};
}

Option& Window::option(const QString& name, const QString& caption, OptionGroup& group)
{
    return *new Option{*this, name, caption, group};
}

Button& Window::button(const QString& name, const QString& picture, const QString& tooltip)
{
    return *new Button{*this, name, picture, tooltip};
}

Button& Window::exit_button(const QString& name, const QString& tooltip)
{
    exit_ = &button(name, "exit", tooltip).on_click([this] { leave(); });
    return *exit_;
}

Switch& Window::switch_button(const QString& name, const QString& tooltip)
{
    return *new Switch{*this, name, tooltip};
}

Label& Window::label(const QString& name, const QString& text)
{
    return (new Label{this, text})->named(name);
}

Frame& Window::frame(const QString& title, const Item& content)
{
    return *new Frame{this, title, as_layout(content)};
}

void Window::set_page(const Item& heading, const Item& body, const Items& buttons)
{
    QLayout* content = buttons.empty() ? column({grow(body)}) : column({grow(body), row(buttons)});
    content->setSpacing(look::spacing + 2);
    content->setContentsMargins(look::margin, look::spacing + 2, look::margin, look::spacing + 2);
    heading_ = new HeadingBand{as_layout(heading)};
    QLayout* page = column({*heading_, grow(content)});
    page->setSpacing(0);
    setLayout(page);
    focus_->start_at(set_tab_order(*this));
}

void Window::tell(const QString& text, const QString& title)
{
    message(text, title, {Answer::ok});
}

void Window::notify(const QString& text)
{
    // notice_ is a QPointer, so it is null if the notice has already deleted itself, and at most
    // one lies on the heading. set_page() must have run before, as it makes the heading.
    delete notice_;
    notice_ = new Notice{*heading_, text};
}

bool Window::confirm(const QString& text, const QString& title)
{
    return decide(text, title) == Answer::yes;
}

Answer Window::decide(const QString& text, const QString& title)
{
    return message(text, title, {Answer::yes, Answer::no});
}

Answer Window::ask(const QString& text, const QString& title)
{
    return message(text, title, {Answer::yes, Answer::no, Answer::cancel});
}

Answer Window::message(const QString& text, const QString& title,
                       std::initializer_list<Answer> answers)
{
    ++messages_shown_;
    QWidget* const parent = isVisible() ? this : QApplication::activeWindow();
    const Answer answer = show_message(parent, text, title, answers);
    if (parent)
        parent->activateWindow();
    return answer;
}

bool Window::run(const Handler& handler)
{
    if (state_ == State::closed)
        return false;
    const int messages_before = messages_shown_;
    // A count, since handlers can nest; closeEvent() does nothing until it is back at 0.
    const QScopedValueRollback running{handlers_running_, handlers_running_ + 1};
    try {
        handler();
    } catch (const Refusal& refusal) {
        tell(refusal.text(), refusal.title());
        if (refusal.ends_program())
            desktop().quit();
    }
    return messages_shown_ == messages_before;
}

void Window::open(Window& other, Meanwhile meanwhile)
{
    other.opener_ = this;
    other.opener_meanwhile_ = meanwhile;
    // Suspended first, because hiding or disabling a window makes Qt move the focus.
    if (meanwhile != Meanwhile::stay)
        focus_->suspend();
    if (meanwhile == Meanwhile::hide_me)
        hide();
    else if (meanwhile == Meanwhile::disable_me)
        setEnabled(false);
    other.take_control();
}

void Window::hand_over(Window& next, Afterwards afterwards)
{
    // Taken over before withdraw(), which clears opener_ and discards the windows that still name
    // this one as opener, next included. If A opened B and B hands over to C, leaving C leads to
    // A.
    next.opener_ = opener_;
    next.opener_meanwhile_ = opener_meanwhile_;
    withdraw(afterwards);
    next.take_control();
}

void Window::leave(Afterwards afterwards)
{
    Window* const opener = opener_;
    withdraw(afterwards);
    if (!opener || opener->state_ != State::at_work)
        return;
    // An opener that stayed may by now be waiting for some other window.
    if (opener_meanwhile_ != Meanwhile::stay || (opener->isVisible() && opener->isEnabled()))
        opener->take_control();
}

void Window::set_aside()
{
    withdraw(Afterwards::keep_me);
}

void Window::withdraw(Afterwards afterwards)
{
    // Set first, so that run() turns away handlers set off by the hiding of a closing window.
    state_ = afterwards == Afterwards::keep_me ? State::set_aside : State::closed;
    opener_ = nullptr;
    // Goes down the whole chain: if this window opened B and B opened C, discarding B discards C.
    for (Window* window : desktop().windows()) {
        if (window->opener_ == this)
            window->discard();
    }
    focus_->suspend();
    hide();
    // The handler that closes the window may still be on the stack, and run() reads the window's
    // members after it.
    if (state_ == State::closed)
        deleteLater();
}

void Window::discard()
{
    withdraw(Afterwards::close_me);
}

void Window::appear()
{
    // Keep above the nearest window that waits on the screen, which a click would otherwise raise.
    Window* below = opener_;
    while (below && !below->isVisible())
        below = below->opener_;
    if (state_ == State::created) {
        // Qt::Dialog contains the Qt::Window bit, so clearing it clears both; the next line sets
        // Qt::Window again.
        setWindowFlag(Qt::Dialog, opener_ != nullptr);
        setWindowFlag(Qt::Window);
        ensurePolished();
        // set_width(9000) asks for 600 pixels: content 520 wide is opened at 600, content 700 wide
        // at 700.
        resize(sizeHint().expandedTo({opening_width_, 0}));
        move(screen()->availableGeometry().center() - rect().center() - QPoint{0, 12});
    }
    // Creates the native window, without which windowHandle() is null.
    winId();
    windowHandle()->setTransientParent(below ? below->windowHandle() : nullptr);
    show();
}

void Window::take_control()
{
    setEnabled(true);
    if (!isVisible())
        appear();
    // Comes after appear(), which knows a first opening by State::created, and sizes and centres
    // the window only then.
    state_ = State::at_work;
    desktop().bring_to_front(*this);
    focus_->resume();
    raise();
    activateWindow();
    run([this] { activate(); });
}

void Window::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || QApplication::activeWindow() != this ||
        isEnabled() || state_ != State::at_work)
        return;
    // A click on a waiting window, or on its task-bar entry, must not swallow what is typed next.
    for (Window* window : desktop().windows()) {
        if (window->isVisible() && window->isEnabled())
            return window->activateWindow();
    }
}

void Window::closeEvent(QCloseEvent* event)
{
    // Ignoring the event keeps Qt from closing the window; the close box only presses the exit
    // button, and not while a handler runs.
    event->ignore();
    if (!exit_ || !isEnabled() || in_handler())
        return;
    // As a click would: the control in use is left first.
    QTimer::singleShot(0, exit_, [this] {
        exit_->setFocus();
        exit_->click();
    });
}

bool Window::focusNextPrevChild(bool next)
{
    // focus_ is null while the destructor deletes the children.
    return (focus_ && focus_->move_focus(next)) || QWidget::focusNextPrevChild(next);
}

} // namespace torvela
