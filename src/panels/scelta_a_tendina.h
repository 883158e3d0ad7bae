// A drop-down that gives its place to a box once the choice is made.
#pragma once

#include "desktop/window.h"

namespace torvela {

struct SceltaATendina {
    ComboBox& tendina;
    TextBox& casella;

    /// For the layout; call once.
    Item posto() const { return overlay({tendina, casella}); }

    /// Shows the drop-down, or else the box.
    void offri(bool offerta) const
    {
        tendina.setVisible(offerta);
        casella.setVisible(!offerta);
    }
};

} // namespace torvela
