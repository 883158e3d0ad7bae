// The frame of the availability search in which the clerk says what is wanted: one for each kind.
#pragma once

#include "bookings/regole/disponibilita.h"
#include "common/parole.h"
#include "desktop/window.h"

#include <memory>

namespace torvela::ricerca {

inline constexpr auto titolo_avvisi = "VEDI DISPONIBILITA'";

/// What a filter has of the window that it stands in.
struct Ambiente {
    Window& finestra;
    const Immobili& immobili;
    int anno = 0;
    std::function<void(const CriteriDisponibilita&)> cerca;
    Handler svuota; ///< empties the results
};

class Filtro {
public:
    static std::unique_ptr<Filtro> per(Ricerca ricerca, Ambiente ambiente);

    explicit Filtro(Ambiente ambiente) : ambiente(std::move(ambiente)) {}
    Filtro(const Filtro&) = delete;
    virtual ~Filtro() = default;

    /// Lays out its controls and gives them their handlers; call once.
    virtual Frame& riquadro() = 0;

protected:
    const Ambiente ambiente;
    Window& finestra = ambiente.finestra;
};

} // namespace torvela::ricerca
