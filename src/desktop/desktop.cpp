/*
 * Keeps the list of windows, ordered by which last had control, and closes them together on
 * quitting. The list holds guarded pointers, which turn null when a window is deleted elsewhere,
 * so windows() skips them and adopt() drops them.
 */
#include "desktop/desktop.h"

#include "desktop/window.h"

namespace torvela {

Desktop::~Desktop()
{
    for (Window* window : windows())
        window->discard();
    for (const QPointer<Window>& window : std::as_const(windows_))
        delete window;
}

void Desktop::start(Window& window)
{
    window.take_control();
}

void Desktop::discard_set_aside(const Window* spared)
{
    // windows() returns a copy, so a discard may change the list during the loop.
    for (Window* window : windows()) {
        if (window->state_ == Window::State::set_aside && window != spared)
            window->discard();
    }
}

void Desktop::quit()
{
    for (Window* window : windows())
        window->discard();
    on_quit_();
}

std::vector<Window*> Desktop::windows() const
{
    std::vector<Window*> alive;
    for (const QPointer<Window>& window : windows_) {
        if (window && window->state_ != Window::State::closed)
            alive.push_back(window);
    }
    return alive;
}

void Desktop::adopt(Window& window)
{
    window.desktop_ = this;
    windows_.removeAll(nullptr);
    windows_.append(&window);
}

void Desktop::bring_to_front(Window& window)
{
    windows_.move(windows_.indexOf(&window), 0);
}

} // namespace torvela
