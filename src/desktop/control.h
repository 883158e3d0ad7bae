// What all controls share: a design name, handlers that run under their window's guard, leaving.
//
// A handler set with on_...() runs in two ways. For the user's action it runs through
// Window::run(), which catches a Refusal. For a set_...() call it runs at once, inside the calling
// handler, so that a Refusal stops that one too.
#pragma once

#include <QWidget>

#include <functional>

namespace torvela {

class Window;
using Handler = std::function<void()>;

class Control {
public:
    virtual ~Control() = default;

    /// The focus has gone to another control of the window.
    virtual void left();

protected:
    Control(Window& window, QWidget& widget, const QString& name);

    static void call(const Handler& handler);
    /// For the user's actions. False when a message interrupted the handler.
    bool run(const Handler& handler) const;
    /// The typed text less what its file cannot hold, with a notice when anything was taken out.
    QString storable(const QString& typed, QChar separator, bool several_lines = false) const;

    /// What the user can type into it.
    virtual QString entry() const { return {}; }
    /// The entry is the program's own, or has been dealt with: only a change from here is an edit.
    void settle_entry() { settled_entry_ = entry(); }
    /// The program has put something in it, or has opened it, that the user has yet to see.
    void report_news() const;

    Window& window_;
    Handler leave_;
    Handler edit_;

private:
    QString settled_entry_;
};

/// Chainable settings, so that a control is declared in one line.
template <class Self, class Widget>
class Chainable : public Widget {
public:
    using Widget::Widget;

    Self& named(const QString& name)
    {
        this->setObjectName(name);
        return self();
    }
    Self& hidden()
    {
        this->hide();
        return self();
    }
    /// Gives up its room while hidden. By default it keeps it, so that the page does not jump.
    Self& collapsing()
    {
        QSizePolicy policy = this->sizePolicy();
        policy.setRetainSizeWhenHidden(false);
        this->setSizePolicy(policy);
        return self();
    }
    Self& tip(const QString& text)
    {
        this->setToolTip(text);
        return self();
    }

protected:
    Self& self() { return static_cast<Self&>(*this); }
};

template <class Self, class Widget>
class ControlOf : public Chainable<Self, Widget>, public Control {
public:
    /// Runs also when the user only passes through, so it must empty and replace nothing.
    Self& on_leave(Handler handler)
    {
        leave_ = std::move(handler);
        return this->self();
    }
    /// Runs on leaving, before the leave handler, when the user has changed the text.
    Self& on_edit(Handler handler)
    {
        edit_ = std::move(handler);
        return this->self();
    }

    /// Takes the focus. A move made by a handler is not leaving; made by a leave handler, it keeps
    /// the user in the control.
    void focus() { this->setFocus(Qt::OtherFocusReason); }

protected:
    ControlOf(Window& window, const QString& name) : Control(window, *this, name) {}
};

/// Call after setting a widget's size policy, which resets this.
void keep_room_when_hidden(QWidget& widget);

} // namespace torvela
