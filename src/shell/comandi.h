// The command table: which window each entry of the menus opens.
#pragma once

#include "desktop/window.h"
#include "panels/contesto.h"

namespace torvela {

/// Finds or makes the window to open; null when there is none to show.
using Apertura = std::function<Window*(Desktop&, const Contesto&)>;

inline constexpr auto nessuna_finestra = [](Desktop&, const Contesto&) -> Window* {
    return nullptr;
};

/// A window that was set aside comes back as it was left.
template <class W, class... Argomenti>
Apertura finestra(Argomenti... argomenti)
{
    return [=](Desktop& desktop, const Contesto& contesto) -> Window* {
        return &desktop.recall<W>(contesto, argomenti...);
    };
}

struct Comando {
    QString voce;
    Meanwhile menu = Meanwhile::stay;
    Apertura apertura = nessuna_finestra;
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
    /// The start-up check: it has a window only when some booking needs attention.
    Apertura controllo_ingressi = nessuna_finestra;
};

Comandi tabella_comandi();

QStringList voci(const std::vector<Comando>& comandi);

} // namespace torvela
