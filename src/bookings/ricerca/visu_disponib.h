// The availability search: the free periods by date, apartment, street or month. It only reads.
#pragma once

#include "bookings/ricerca/filtri.h"
#include "panels/contesto.h"

namespace torvela {

class visu_disponib : public Window {
public:
    visu_disponib(const Contesto& contesto, Ricerca ricerca);

private:
    void vedi_periodi(const CriteriDisponibilita& criteri);
    void elenca(std::vector<RigaDisponibilita> righe);
    void apri_periodo();

    const Contesto& contesto;
    const Immobili immobili{contesto.archivio};
    std::vector<RigaDisponibilita> trovate;

    std::unique_ptr<ricerca::Filtro> filtro;
    ListBox& elenco = list_box("List1");
};

} // namespace torvela
