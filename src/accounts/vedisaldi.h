// The list of the year's money movements, of every owner or of one.
#pragma once

#include "common/parole.h"
#include "desktop/window.h"
#include "panels/contesto.h"

namespace torvela {

class VEDISALDI : public Window {
public:
    VEDISALDI(const Contesto& contesto, ElencoMovimenti quali);

private:
    ComboBox& proprietario = combo_box("Combo1").at_least(34);
    ListBox& elenco = list_box("List1").fixed_pitch().fits(118, 20);
};

} // namespace torvela
