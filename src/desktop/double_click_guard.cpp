#include "desktop/double_click_guard.h"

#include <QApplication>
#include <QWindow>

namespace torvela {

DoubleClickGuard::DoubleClickGuard()
{
    qApp->installEventFilter(this);
}

// A widget gets the first half as a press and the second as a double click alone. That is stopped
// at the native window, because on its way to a widget it would already have moved the focus.
bool DoubleClickGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType())
        pressed_ = static_cast<QWidget*>(watched);
    if (event->type() != QEvent::MouseButtonDblClick || !watched->isWindowType())
        return false;
    return !pressed_ || !pressed_->isVisible() || pressed_->window()->windowHandle() != watched;
}

} // namespace torvela
