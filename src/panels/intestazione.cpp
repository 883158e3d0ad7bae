/*
 * Sets the agency's logo beside a window's stacked titles, loading the picture on events and not
 * in the constructor, so that a replaced file appears when the label is next shown.
 */
#include "panels/intestazione.h"

#include "panels/logo.h"

#include <QEvent>

namespace torvela {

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
        QImage logo = leggi_logo(archivio_);
        if (!logo.isNull()) {
            // Scaled in device pixels: at a ratio of 2, a 60 by 46 box takes a picture of up to
            // 120 by 92, which the ratio set below brings back to the box's size.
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
