#include "desktop/look.h"
#include "printing/stampante.h"
#include "shell/oldran.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv)
{
    using namespace torvela;

    std::jthread caratteri = look::read_font_settings();
    QApplication applicazione{argc, argv};
    caratteri.join();
    QApplication::setQuitOnLastWindowClosed(false);
    look::apply();

    Disk disco;
    DesktopKeyStore chiavi;
    Archivio archivio{disco, chiavi, QApplication::applicationDirPath(),
                      QDate::currentDate().year()};
    Stampante stampante{archivio};
    const Contesto contesto{archivio, stampante, [] { return QDateTime::currentDateTime(); }};

    // Not quit(), which first asks every window to close and gives up when one declines.
    // Queued, because the start form may end the program before the event loop has begun.
    Desktop desktop{[] { QTimer::singleShot(0, [] { QCoreApplication::exit(); }); }};
    desktop.start(desktop.create<OLDRAN>(contesto));
    return QApplication::exec();
}
