// The changing colours of the about box and of the copy windows' prompt.
#pragma once

#include "desktop/label.h"

namespace torvela {

QColor colore_a_caso();

/// Calls `passo` twice a second for as long as the widget lives.
void anima(QWidget& widget, Handler passo);

/// Gives the label a new text colour twice a second.
Label& cangiante(Label& etichetta);

} // namespace torvela
