/*
 * Picks random colours and repeats a step on a timer, which together make a label change colour.
 */
#include "shell/colori.h"

#include <QRandomGenerator>
#include <QTimer>

namespace torvela {

QColor colore_a_caso()
{
    // fromRgb() ignores the alpha bits of the random number, so the colour is opaque.
    return QColor::fromRgb(QRandomGenerator::global()->generate());
}

void anima(QWidget& widget, Handler passo)
{
    // As a child of the widget the timer dies with it, so a step may hold a reference to the
    // widget.
    auto* timer = new QTimer{&widget};
    timer->callOnTimeout(&widget, std::move(passo));
    timer->start(std::chrono::milliseconds{500});
}

Label& cangiante(Label& etichetta)
{
    anima(etichetta, [&etichetta] { etichetta.set_text_colour(colore_a_caso()); });
    return etichetta;
}

} // namespace torvela
