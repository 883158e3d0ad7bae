// The heading of a window: the agency's logo, the titles, and what else belongs on that band.
#pragma once

#include "desktop/window.h"
#include "store/archivio.h"

namespace torvela {

/// "ICONA.BMP", fitted to its box and read again whenever it is shown or enabled again. Without
/// the file the box is empty.
class Logo : public QLabel {
public:
    Logo(Window& finestra, const Archivio& archivio, QSize riquadro = {60, 46});

protected:
    bool event(QEvent* evento) override;

private:
    const Archivio& archivio_;
};

/// For Window::set_page(). The titles stand one under the other.
Item intestazione(Window& finestra, const Archivio& archivio, const Items& titoli,
                  const Item& a_destra = {});

} // namespace torvela
