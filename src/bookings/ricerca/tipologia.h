// The options for the kind of apartment wanted: any, which is where they start, or one of four.
#pragma once

#include "desktop/window.h"

#include <array>

namespace torvela::ricerca {

class Tipologia {
public:
    enum Voce { tutte, monolocale, bilocale, trilocale, quadrilocale };
    /// The name and the caption of each option, in the order above.
    using Opzioni = std::array<std::pair<const char*, const char*>, 5>;

    Tipologia(Window& finestra, const Opzioni& opzioni);

    /// For the layout; call once.
    Item riga(const QString& nome = {}) const;
    void on_click(const Handler& handler);

    /// Unset for any.
    std::optional<QString> tipo() const;

private:
    std::vector<Option*> opzioni_;
};

} // namespace torvela::ricerca
