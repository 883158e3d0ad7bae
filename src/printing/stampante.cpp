/*
 * Prints a sheet or, for want of a printer, saves it as a PDF and opens that. stampa chooses the
 * way; when salva_pdf fails it throws, so mostra_pdf is not reached without a written document.
 * mostra_pdf does not wait for the viewer: its process object reports back through signals and
 * then deletes itself.
 */
#include "printing/stampante.h"

#include "common/refusal.h"
#include "desktop/message_box.h"
#include "printing/sheet/output.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace torvela {
namespace {

/// Goes with the application, but lets a viewer that is still open outlive it.
class Apertura : public QProcess {
public:
    Apertura() : QProcess(qApp) {}
    // QProcess kills a child still marked as running when it is destroyed, so the state is changed
    // first.
    ~Apertura() override { setProcessState(NotRunning); }
};

} // namespace

void Stampante::stampa(const sheet::Sheet& foglio, const QString& nome)
{
    // Not under a relative data folder, which would move along with the current one.
    if (QDir::isAbsolutePath(archivio_.cartella_dati()))
        QDir::setCurrent(archivio_.cartella_programma());

    const QPrinterInfo predefinita = QPrinterInfo::defaultPrinter();
    if (predefinita.isNull()) {
        const QDir documenti{QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)};
        mostra_pdf(salva_pdf(foglio, documenti.filePath("TORVELA"), nome));
    } else if (!sheet::print(foglio, predefinita, nome)) {
        throw Refusal{
            QString{"LA STAMPANTE %1 E' FERMA O NON ACCETTA IL DOCUMENTO.\nCONTROLLALA E RIPETI LA "
                    "STAMPA"}
                .arg(predefinita.printerName()),
            titolo_errore_di_stampa};
    }
}

QString salva_pdf(const sheet::Sheet& foglio, const QString& cartella, const QString& nome)
{
    // The result is not checked, since a missing folder makes the open below fail.
    QDir{}.mkpath(cartella);
    const QString radice = QDir{cartella}.filePath(safe_file_name(nome));
    QFile file{radice + ".pdf"};
    // With NOME.pdf and NOME (2).pdf present this stops at NOME (3).pdf. NewOnly then makes open
    // fail if another program has taken that name meanwhile.
    for (int copia = 2; file.exists(); ++copia)
        file.setFileName(radice + QString{" (%1).pdf"}.arg(copia));

    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        // flush brings out write errors, such as a full disk, that would otherwise surface only on
        // closing. A partial file is removed.
        if (sheet::write_pdf(foglio, file, nome) && file.flush())
            return file.fileName();
        file.remove();
    }
    throw Refusal{QString{"NON C'E' UNA STAMPANTE PREDEFINITA E NON SI RIESCE A SALVARE IL "
                          "DOCUMENTO IN\n%1\nCONTROLLA LA CARTELLA E RIPETI LA STAMPA"}
                      .arg(QDir::toNativeSeparators(cartella)),
                  titolo_errore_di_stampa};
}

void mostra_pdf(const QString& pdf)
{
    // Captures the path by value, because it runs after this function has returned.
    const auto indica = [pdf] {
        show_message(QApplication::activeWindow(),
                     "NON C'E' UNA STAMPANTE PREDEFINITA E IL DOCUMENTO NON SI APRE DA SOLO.\nLO "
                     "TROVI IN\n" +
                         QDir::toNativeSeparators(pdf),
                     "DOCUMENTO SALVATO", {Answer::ok});
    };

    // Qt would report success as soon as xdg-open has started, viewer or no viewer.
    auto* apertura = new Apertura;
    apertura->setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(apertura, &QProcess::finished, [=](int esito) {
        if (esito != 0)
            indica();
        apertura->deleteLater();
    });
    QObject::connect(apertura, &QProcess::errorOccurred, [=](QProcess::ProcessError errore) {
        // A process that did not start never emits finished, so this handler takes over the
        // fallback and the clean-up; other errors are left to finished.
        if (errore != QProcess::FailedToStart)
            return;
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(pdf)))
            indica();
        apertura->deleteLater();
    });
    apertura->start("xdg-open", {QFileInfo{pdf}.absoluteFilePath()});
}

} // namespace torvela
