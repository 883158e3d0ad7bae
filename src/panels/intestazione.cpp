#include "panels/intestazione.h"

#include <QEvent>
#include <QImageReader>

namespace torvela {
namespace {

/// As a bitmap first: guessing the format loads every image plugin, which delays the start.
QImage leggi_immagine(const QString& file)
{
    QImageReader lettore{file, "bmp"};
    lettore.setAutoDetectImageFormat(false);
    return lettore.canRead() ? lettore.read() : QImage{file};
}

} // namespace

Logo::Logo(Window& finestra, const Archivio& archivio, QSize riquadro)
    : QLabel(&finestra), archivio_(archivio)
{
    setObjectName("ICONAAGENZIA");
    setAccessibleName("Logo dell'agenzia");
    setAlignment(Qt::AlignCenter);
    setFixedSize(riquadro);
}

bool Logo::event(QEvent* evento)
{
    if (evento->type() == QEvent::Show ||
        (evento->type() == QEvent::EnabledChange && isEnabled())) {
        QImage logo = leggi_immagine(archivio_.file_logo());
        if (!logo.isNull()) {
            logo = logo.scaled(size() * devicePixelRatioF(), Qt::KeepAspectRatio,
                               Qt::SmoothTransformation);
            logo.setDevicePixelRatio(devicePixelRatioF());
        }
        setPixmap(QPixmap::fromImage(logo));
    }
    return QLabel::event(evento);
}

Item intestazione(Window& finestra, const Archivio& archivio, const Items& titoli,
                  const Item& a_destra)
{
    QLayout* colonna = column(titoli);
    colonna->setSpacing(1);
    return row(
        {*new Logo{finestra, archivio}, aligned(colonna, Qt::AlignVCenter), stretch(), a_destra});
}

} // namespace torvela
