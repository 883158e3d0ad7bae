#include "desktop/double_click_guard.h"

#include "desktop/buttons.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWindow>

namespace torvela {
namespace {

bool acts_once(const QWidget* widget)
{
    const auto* button = dynamic_cast<const Button*>(widget);
    return qobject_cast<const QPushButton*>(widget) && !(button && button->steps());
}

} // namespace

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
    if (!pressed_ || !pressed_->isVisible() || pressed_->window()->windowHandle() != watched)
        return true;
    return acts_once(pressed_->window()->childAt(static_cast<QMouseEvent*>(event)->pos()));
}

} // namespace torvela
