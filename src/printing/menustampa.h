// The print menu: the documents that are printed away from the window where their data are entered.
#pragma once

#include "panels/tasto.h"
#include "printing/documenti/documenti.h"
#include "printing/ristampa.h"

#include <array>

namespace torvela {

// The order of the fields matters, because they are initialised from top to bottom and the later
// ones use the earlier: the frames are built inside the initialisers of `scelte` and `invito`, out
// of switches, labels and lists that must already exist.
class menustampa : public Window {
public:
    explicit menustampa(const Contesto& contesto);

private:
    /// A main button with its label, and the frame that it opens, if it has one.
    struct Scelta {
        Tasto& pulsante;
        Label& nome;
        Frame* riquadro;
    };

    // A switch that prints one register when turned on, with the label beside it.
    struct Elenco {
        Switch& interruttore;
        Label& nome;
        Registro registro;
    };

    Scelta scelta(const QString& pulsante, const QString& figura, Label& nome, Frame* riquadro);
    Elenco elenco(const QString& interruttore, Label& nome, Registro registro);
    Item colonna_scelte();
    Frame& riquadro_invito();
    Frame& riquadro_disponibilita();
    Frame& riquadro_elenchi();

    void premi(const Scelta& premuta);
    void apri(const Scelta* nuova);
    void mostra_disponibilita();
    void stampa_disponibilita();
    void stampa_elenco(const Elenco& scelto);

    // Kept by reference, so it must outlive the window.
    const Contesto& contesto;
    // Stands before `scelte`, which takes the address of its frame.
    Ristampa ristampa{*this, contesto, Ristampa::Sede::menu_stampe};

    Switch& completa = switch_button("TOTALE", "TUTTA LA STAGIONE");
    Switch& per_mese = switch_button("XMESE", "UN SOLO MESE");
    Label& invito_completa = label("Label14", "COMPLETA");
    Label& invito_per_mese = label("Label13", "PER MESE");
    ComboBox& mesi = combo_box("Combo2").list_only().at_least(16);
    // Starts hidden and appears once the whole season or a month is chosen.
    Button& stampa_periodi = button("stampaDIS", "print", "STAMPA").primary().hidden();

    // Must come before `scelte`, since riquadro_elenchi goes through this array to fill its frame.
    std::array<Elenco, 3> elenchi{
        elenco("Command8", label("Label10", "PROPRIETARI"), Registro::proprietari),
        elenco("Command9", label("Label11", "CLIENTI"), Registro::clienti),
        elenco("Command10", label("Label12", "APPARTAMENTI"), Registro::appartamenti)};

    // The click handlers and `aperta` hold addresses of these elements, so they must stay where
    // they are for the life of the window.
    std::array<Scelta, 4> scelte{
        scelta("Command1", "booking", label("Label3", "RISTAMPA PRENOTAZIONI"),
               &ristampa.riquadro()),
        scelta("Command2", "invoice", label("Label4", "RISTAMPA FATTURE"), nullptr),
        scelta("Command6", "calendar", label("Label9", "DISPONIBILITA"), &riquadro_disponibilita()),
        scelta("Command7", "list", label("Label8", "ELENCHI"), &riquadro_elenchi())};
    // Points into `scelte`; null while no button is marked.
    const Scelta* aperta = nullptr;
    Frame& invito = riquadro_invito(); ///< holds the frames' place while none is shown
};

} // namespace torvela
