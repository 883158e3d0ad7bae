// Works real windows as a person would: by object name, with real mouse and key events.
#pragma once

#include "desktop/window.h"
#include "support/printers.h"

#include <QMessageBox>

#include <deque>

namespace torvela {

struct Message {
    QString text;
    QString title = "TORVELA";

    bool operator==(const Message&) const = default;
};

void PrintTo(const Message& message, std::ostream* out);

/// Controls are looked for in the window at the front. Working one that is not there, is hidden
/// or lies under another fails the test.
class Clerk : public QObject {
public:
    explicit Clerk(Desktop& desktop);
    /// Fails the test on messages that nobody took, and on answers that nobody asked for.
    ~Clerk() override;

    /// The visible window that last had control, or the one named in turn_to().
    Window& front() const;
    /// Its object name; empty when no window is visible.
    QString front_name() const;
    /// Null unless it is open or set aside.
    Window* window(const QString& name) const;
    /// Turns to another visible window, until the program gives control to a third.
    void turn_to(const QString& name);

    void click(const QString& name);
    void double_click(const QString& name);
    /// Clicks into the box and replaces its text; the focus stays there.
    void type(const QString& name, const QString& text);
    /// The same, then leaves the box with the Tab key.
    void enter(const QString& name, const QString& text);
    /// Types wherever the focus is.
    void keys(const QString& text);
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    /// Clicks the line of a list or drop-down that is this text, or else the first to contain it.
    void pick(const QString& name, const QString& text);
    /// By position, from 0: for lines that read alike.
    void pick_line(const QString& name, int row);
    void double_pick(const QString& name, const QString& text);
    /// Through the picker's calendar.
    void pick_date(const QString& name, QDate date);
    /// Steps a scroll bar to this position with the arrow keys.
    void scroll(const QString& name, int position);
    /// Through the window manager.
    void close_window();

    /// The answers to the next questions; Cancel is Esc. Notices are dismissed without one.
    void will_answer(std::initializer_list<Answer> answers);
    /// The messages shown since the last call.
    std::vector<Message> messages();
    /// Their texts alone.
    QStringList said();

    QWidget& control(const QString& name) const;
    template <class Widget>
    Widget& control(const QString& name) const
    {
        return dynamic_cast<Widget&>(control(name));
    }
    /// What a box, label, button, frame or picker shows.
    QString text(const QString& name) const;
    QStringList lines(const QString& name) const;
    bool visible(const QString& name) const { return control(name).isVisible(); }
    bool enabled(const QString& name) const { return control(name).isEnabled(); }
    bool checked(const QString& name) const { return control(name).property("checked").toBool(); }
    bool locked(const QString& name) const { return control(name).property("readOnly").toBool(); }
    QString focused() const;

    /// Fails when the window does not fit a 1366 x 768 screen, or a control is clipped or has no
    /// place. With TORVELA_SCREENSHOTS set to a folder, also saves its picture there.
    void look_at(const QString& picture_name);

    /// Lets the program finish whatever the last action began.
    void settle();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Window* front_or_null() const;
    void answer(QMessageBox& box);
    void click_at(QWidget& widget, QPoint point, bool twice = false);
    int line_with(const QString& name, const QString& text);
    void click_line(const QString& name, int row, bool twice);

    Desktop& desktop_;
    QPointer<Window> turned_to_;
    QPointer<Window> turned_from_;
    std::deque<Answer> answers_;
    std::vector<Message> messages_;
};

} // namespace torvela
