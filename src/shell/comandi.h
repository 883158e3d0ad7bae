// The command table: which window each entry of the menus opens, and what the menu does meanwhile.
#pragma once

#include "desktop/window.h"
#include "panels/contesto.h"

namespace torvela {

struct Comando {
    QString voce;
    Meanwhile menu = Meanwhile::stay;
    /// Finds or makes the window. An entry without one does nothing.
    std::function<Window&(Desktop&, const Contesto&)> finestra;
};

struct Comandi {
    std::vector<Comando> disponibilita;
    std::vector<Comando> prenotazioni;
    std::vector<Comando> proprietari;
    std::vector<Comando> clienti;
    std::vector<Comando> appartamenti;
    Comando contabilita;
    Comando stampe;
    /// In the utilities, whose place their windows take.
    std::vector<Comando> fatture;
};

Comandi tabella_comandi();

QStringList voci(const std::vector<Comando>& comandi);

} // namespace torvela
