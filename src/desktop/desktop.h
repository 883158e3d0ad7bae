// Owns the program's windows, shown or set aside, and ends the program.
#pragma once

#include "desktop/double_click_guard.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

namespace torvela {

class Window;

class Desktop {
public:
    /// `on_quit` runs once every window has been put away.
    explicit Desktop(std::function<void()> on_quit) : on_quit_(std::move(on_quit)) {}
    Desktop(const Desktop&) = delete;
    ~Desktop();

    /// A new window, not yet shown. Its constructor is its load step.
    template <class W, class... Arguments>
    W& create(Arguments&&... arguments)
    {
        auto* window = new W(std::forward<Arguments>(arguments)...);
        adopt(*window);
        return *window;
    }

    /// The window of this class that is open or set aside, as it was left; else a new one.
    template <class W, class... Arguments>
    W& recall(Arguments&&... arguments)
    {
        for (Window* window : windows()) {
            if (auto* wanted = dynamic_cast<W*>(window))
                return *wanted;
        }
        return create<W>(std::forward<Arguments>(arguments)...);
    }

    /// Shows the first window.
    void start(Window& window);
    /// Closes the windows set aside, for when what they hold has gone out of date.
    void discard_set_aside(const Window* spared = nullptr);
    void quit();

    /// Those not closed, the one that last had control first.
    std::vector<Window*> windows() const;

private:
    friend class Window;
    void adopt(Window& window);
    void bring_to_front(Window& window);

    std::function<void()> on_quit_;
    QList<QPointer<Window>> windows_;
    DoubleClickGuard double_click_guard_;
};

} // namespace torvela
