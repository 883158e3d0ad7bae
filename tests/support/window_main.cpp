/*
 * Runs the window tests on Qt's offscreen platform, with the program's look applied and Qt's
 * messages sent to stderr.
 */
#include "desktop/look.h"

#include <gmock/gmock.h>

#include <QApplication>
#include <QDir>

namespace {

void report_warning(QtMsgType, const QMessageLogContext&, const QString& text)
{
    // The offscreen platform remarks on every window-manager feature that it lacks.
    if (!text.startsWith("This plugin does not support") && !text.contains("XDG_RUNTIME_DIR"))
        fprintf(stderr, "%s\n", qPrintable(text));
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    // Must precede QApplication, which picks its platform plugin while it is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" TORVELA_SCREEN);
    qInstallMessageHandler(report_warning);
    QApplication application{argc, argv};
    // Tests close windows and carry on, so that must not quit the application.
    QApplication::setQuitOnLastWindowClosed(false);
    torvela::look::apply();
    if (qEnvironmentVariableIsSet("TORVELA_SCREENSHOTS"))
        QDir{}.mkpath(qEnvironmentVariable("TORVELA_SCREENSHOTS"));
    return RUN_ALL_TESTS();
}
