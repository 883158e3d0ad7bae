#include "shell/archivi/cerca_cart.h"

#include "panels/intestazione.h"

namespace torvela {

CERCA_CART::CERCA_CART(const Contesto& contesto) : Window("CERCA_CART", "SCEGLI CARTELLA DATI")
{
    Button& uscita = exit_button("OK").primary().on_click([this, &contesto] {
        // A folder that cannot be remembered is in use all the same, so the window still closes.
        if (!cartella.empty())
            run([&] { contesto.archivio.salva_cartella(cartella.text()); });
        leave();
    });
    set_width(7200);
    set_page(intestazione(*this, contesto.archivio, {label({}, windowTitle()).title()}),
             frame({}, column({grow(scelta.pagina()), form({{"CARTELLA", cartella}})})),
             {stretch(), uscita});
}

/// The box follows the browsing, and whoever closes the window has not chosen that folder.
void CERCA_CART::closeEvent(QCloseEvent* evento)
{
    cartella.clear();
    Window::closeEvent(evento);
}

void CERCA_CART::sospendi(Desktop& desktop)
{
    for (Window* finestra : desktop.windows()) {
        if (dynamic_cast<CERCA_CART*>(finestra))
            finestra->set_aside();
    }
}

} // namespace torvela
