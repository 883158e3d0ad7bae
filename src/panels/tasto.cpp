/*
 * Paints a large picture button, whose lit state lies wholly in its colours, and builds the hidden
 * list of commands for a menu.
 */
#include "panels/tasto.h"

#include "desktop/look.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace torvela {

Tasto::Tasto(Window& finestra, const QString& nome, const QString& figura,
             const QString& didascalia, int lato)
    : Button(finestra, nome, figura, didascalia), figura_(figura)
{
    square(lato);
    accendi(false);
}

void Tasto::accendi(bool acceso)
{
    set_back_colour(acceso ? look::accent : look::accent_tint);
    // The picture is made anew with each change, since its colour must stand out from the
    // background: paper on accent when lit, accent on the tint otherwise.
    setIcon(look::icon(figura_, acceso ? look::paper : look::accent));
}

/// The picture stays in the middle; a caption is only a mark along the lower edge.
void Tasto::paintEvent(QPaintEvent*)
{
    QStyleOptionButton aspetto;
    initStyleOption(&aspetto);
    // Without the text the style centres the picture alone; the caption is then drawn separately,
    // its bottom 3 pixels above the button's edge.
    aspetto.text.clear();
    QStylePainter pittore{this};
    pittore.drawControl(QStyle::CE_PushButton, aspetto);
    pittore.setPen(look::paper);
    pittore.drawText(rect().adjusted(0, 0, 0, -3), Qt::AlignHCenter | Qt::AlignBottom, text());
}

ListBox& elenco_di_voci(Window& finestra, const QString& nome, const QStringList& voci)
{
    ListBox& elenco = finestra.list_box(nome).roomy().fits(20, static_cast<int>(voci.size()));
    elenco.fill(numbered(voci));
    elenco.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    elenco.setFrameStyle(QFrame::Box | QFrame::Plain);
    look::set_colour(elenco, QPalette::WindowText, look::accent); // The colour of a plain frame.
    return elenco.hidden();
}

} // namespace torvela
