// The program as a process: how soon it shows its first window, and how much memory it takes.
#include "suites.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <sys/resource.h>
#include <xcb/xcb.h>

namespace torvela::bench {
namespace {

/// Watches the display from outside. It must be a bare X server, which is black where nothing has
/// been painted.
class Screen {
public:
    Screen()
    {
        if (xcb_connection_has_error(x_.get()))
            throw std::runtime_error{"there is no X display: use bench/run.sh"};
    }

    void wait_until(bool painted) const
    {
        const QDeadlineTimer deadline{10'000};
        while (centre_painted() != painted) {
            if (deadline.hasExpired())
                throw std::runtime_error{painted ? "no window appeared" : "the screen is in use"};
            QThread::usleep(250);
        }
    }

private:
    bool centre_painted() const
    {
        const xcb_screen_t& screen = *xcb_setup_roots_iterator(xcb_get_setup(x_.get())).data;
        const auto request =
            xcb_get_image(x_.get(), XCB_IMAGE_FORMAT_Z_PIXMAP, screen.root,
                          screen.width_in_pixels / 2, screen.height_in_pixels / 2, 1, 1, ~0U);
        const std::unique_ptr<xcb_get_image_reply_t, decltype(&free)> pixel{
            xcb_get_image_reply(x_.get(), request, nullptr), free};
        return pixel && *xcb_get_image_data(pixel.get()) != 0;
    }

    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> x_{xcb_connect(nullptr, nullptr),
                                                                    xcb_disconnect};
};

double ms_to_first_window(const QString& program)
{
    QCoreApplication::processEvents(); // Our own last window may still be on its way out.
    const Screen screen;
    screen.wait_until(false);

    QProcess process;
    QElapsedTimer timer;
    timer.start();
    process.start(program, {});
    screen.wait_until(true);
    const double elapsed = timer.nsecsElapsed() / 1e6;
    process.kill();
    process.waitForFinished();
    return elapsed;
}

} // namespace

void add_process(const Workbench& bench)
{
    // The program looks for its files beside itself, and would find the workbench's folder in use.
    const QDir own{bench.folder.filePath("started")};
    own.mkpath(".");
    for (const QFileInfo& file : QDir{bench.folder.path()}.entryInfoList(QDir::Files))
        QFile::copy(file.filePath(), own.filePath(file.fileName()));
    const QString program = own.filePath("torvela");
    QFile::copy(TORVELA_PROGRAM, program);

    add_figure("start/against a bare window", {1.5, "x"}, [program](State& state) {
        // The best of five each, in turn: one hiccup of the machine would swing the ratio.
        double bare = qInf();
        double ours = qInf();
        for (auto _ : state) {
            for (int turn = 0; turn < 5; ++turn) {
                bare = std::min(bare, ms_to_first_window(TORVELA_BARE_WINDOW));
                ours = std::min(ours, ms_to_first_window(program));
            }
        }
        state.counters["figure"] = ours / bare;
        state.counters["ms against"] = ours;
        state.counters["ms bare"] = bare;
    });

    // This process holds the whole program, and has by now done more than a day's work with it.
    add_figure("memory/peak", {80, "MiB"}, [](State& state) {
        rusage usage{};
        for (auto _ : state)
            getrusage(RUSAGE_SELF, &usage);
        state.counters["figure"] = usage.ru_maxrss / 1024.0;
    });
}

} // namespace torvela::bench
