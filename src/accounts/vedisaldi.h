// The list of the year's money movements, of every owner or of one.
#pragma once

#include "common/parole.h"
#include "desktop/window.h"
#include "panels/contesto.h"
#include "store/tables.h"

namespace torvela {

class VEDISALDI : public Window {
public:
    VEDISALDI(const Contesto& contesto, ElencoMovimenti quali);

private:
    /// Nothing for every owner.
    std::optional<QString> codice_scelto() const;

    Proprietari proprietari; ///< as the drop-down lists them
    ComboBox& proprietario = combo_box("Combo1").at_least(34);
    ListBox& elenco = list_box("List1").fixed_pitch().fits(118, 20);
};

} // namespace torvela
