// An installed program on archives at full capacity, and the means to work its windows.
#pragma once

#include "desktop/window.h"
#include "panels/contesto.h"
#include "printing/stampante.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <stdexcept>

namespace torvela::bench {

/// The real disk, with a stopwatch on the two calls that wait for the medium.
class TimedDisk : public Disk {
public:
    bool write(const QString& path, const QByteArray& content,
               std::optional<QFileDevice::Permissions> permissions) override;
    bool sync_folder(const QString& path) override;

    double sync_ms = 0;
};

/// Makes the PDF of a machine without a printer, and opens no viewer.
class PdfPrinter : public Stampante {
public:
    using Stampante::Stampante;
    void stampa(const sheet::Sheet& foglio, const QString& nome) override;

    QString last_pdf;
};

struct Workbench {
    /// As for archivio_pieno(), after ten full years. Today is 10 May of the current year.
    explicit Workbench(int posti_liberi);

    // Beside the executable, because the folder for temporary files may be in memory.
    QTemporaryDir folder{QCoreApplication::applicationDirPath() + "/workbench"};
    TimedDisk disk;
    FileKeyStore keys{folder.filePath("keys")};
    Archivio archivio{disk, keys, folder.path(), QDate::currentDate().year()};
    PdfPrinter printer{archivio};
    Contesto contesto{archivio, printer, [this] {
                          return QDate{archivio.anno_gestione(), 5, 10}.startOfDay();
                      }};
};

struct Workbenches {
    Workbench booked{1};    ///< room for just one more booking
    Workbench vacant{1000}; ///< every period free: the worst for a search
    Workbench one_owner{1}; ///< every apartment and movement is the first owner's

    Workbenches();
};

using MakeWindow = std::function<Window&(Desktop&, const Contesto&)>;

template <class W, class... Arguments>
MakeWindow window(Arguments... arguments)
{
    return [=](Desktop& desktop, const Contesto& contesto) -> Window& {
        return desktop.create<W>(contesto, arguments...);
    };
}

/// Works one window by object name. Each step returns once its outcome is painted, and throws if
/// it brought up a message: a refusal is quick, and must not pass for the work.
class User : public QObject {
public:
    User();

    void open(const MakeWindow& make, const Contesto& contesto);
    void click(const QString& name);
    /// A line of a list or a drop-down; -1 is the last.
    void pick(const QString& name, int line);
    /// Types the text into a box or a drop-down, and leaves it.
    void enter(const QString& name, const QString& text);

    template <class Widget>
    Widget& control(const QString& name) const
    {
        if (auto* found = dynamic_cast<Widget*>(window_->findChild<QWidget*>(name)))
            return *found;
        throw std::runtime_error{"no such control: " + name.toStdString()};
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void settle();

    Desktop desktop_{[] {}};
    Window* window_ = nullptr;
    QString message_;
};

} // namespace torvela::bench
