// Town, postcode and province of an address, completed from the list of towns as they are left.
#pragma once

#include "desktop/window.h"
#include "store/citta.h"

namespace torvela {

/// Takes over the edit handlers of the town and postcode boxes, and the whole pick list, which
/// needs no place in the layout.
class CampiCitta {
public:
    enum class Forma {
        registro,     ///< the pick list reads town, postcode, province
        prenotazione, ///< town, province, postcode; leaving the postcode first empties the town
        agenzia,      ///< the same, with no province box: the province follows the town's name
    };

    CampiCitta(const Archivio& archivio, Forma forma, TextBox& citta, TextBox& cap,
               TextBox* provincia, ListBox& elenco);
    CampiCitta(const CampiCitta&) = delete;

    /// Call before storing the address: refuses while the list waits for its pick.
    void esigi_scelta() const;
    /// Call when the boxes turn to another record.
    void chiudi_elenco() { elenco_.hide(); }

private:
    void lasciata_citta();
    void lasciato_cap();
    void cerca(const QString& chiave);
    void proponi(std::vector<Citta> candidate);
    void scegli();
    void mostra(const Citta& citta);

    const Archivio& archivio_;
    Forma forma_;
    TextBox& citta_;
    TextBox& cap_;
    TextBox* provincia_;
    ListBox& elenco_;
    std::vector<Citta> proposte_;
};

} // namespace torvela
