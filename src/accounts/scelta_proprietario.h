// The owner chooser: a drop-down of the register that gives way to a box with the name chosen.
#pragma once

#include "panels/scelta_a_tendina.h"
#include "store/tables.h"

namespace torvela {

class SceltaProprietario {
public:
    /// `alla_scelta` runs when the user has chosen an owner.
    SceltaProprietario(Window& finestra, const Archivio& archivio, const QString& nome_casella,
                       Handler alla_scelta);
    SceltaProprietario(const SceltaProprietario&) = delete;

    /// Its place in a layout.
    Item posto();

    const std::optional<Proprietario>& scelto() const { return scelto_; }
    /// Without an owner the drop-down comes back, empty. Runs no handler. The box shows the name as
    /// the drop-down did, so that a namesake keeps his code there.
    void imposta(std::optional<Proprietario> proprietario);
    /// Empties the choice and waits for another.
    void cambia();
    /// Reads the register again, and the chosen owner with it: one since deleted is dropped.
    void ricarica();

private:
    void scegli();

    const Archivio& archivio_;
    SceltaATendina nome_;
    Handler alla_scelta_;
    Proprietari proprietari_;
    std::optional<Proprietario> scelto_;
};

} // namespace torvela
