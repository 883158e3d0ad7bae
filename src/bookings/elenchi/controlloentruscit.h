// What the start-up check found: overdue bookings, then the arrivals of the next days.
#pragma once

#include "bookings/regole/elenchi_prenotazioni.h"
#include "desktop/window.h"
#include "panels/contesto.h"

#include <map>

namespace torvela {

class controlloentruscit : public Window {
public:
    controlloentruscit(const Contesto& contesto, const EsitoIngressi& esito);

private:
    void apri_cliente();

    const Contesto& contesto;
    std::map<int, Cliente> clienti; ///< by booking number

    ListBox& elenco = list_box("List1").fixed_pitch(15);
    Label& avviso = label("Text1").warning();
};

} // namespace torvela
