// Decides when a control of a window has been left, and what becomes of the click that left it.
#pragma once

#include <QPointer>
#include <QWidget>

namespace torvela {

class Control;
class Window;

class FocusWatch : public QObject {
public:
    explicit FocusWatch(Window& window);

    /// Where the focus goes on opening, or to the first control after it that can take it.
    void start_at(QWidget* first) { first_ = first; }
    /// Call before the window is hidden or disabled, which is not leaving, and after it is back.
    void suspend();
    void resume();

    /// Qt's request to move the focus on. False leaves the move to Qt.
    bool move_focus(bool forward);
    /// A button that is being clicked must not act on it, unless it is in the control being left;
    /// nor may a click act on what has just been put into the very control clicked.
    void note_news(const Control& control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void focus_moved(QWidget* now);
    void drop_click(bool then_exit);

    Window& window_;
    QWidget* first_ = nullptr;
    QPointer<QWidget> current_; ///< the control that the user is in
    QPointer<QWidget> last_;    ///< the same, but kept while the focus is in no control
    const Control* leaving_ = nullptr;
    bool news_ = false;           ///< since that control began to be left
    bool news_in_target_ = false; ///< the same, in the control that the focus has gone to
    bool exit_instead_ = false;
};

} // namespace torvela
