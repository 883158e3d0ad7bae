// The frame in which a booking is found, by client or by number, and its receipt printed again.
#pragma once

#include "desktop/window.h"
#include "panels/contesto.h"

namespace torvela {

class Ristampa {
public:
    /// The window that holds the frame.
    enum class Sede {
        /// The number search always lists every booking; a wrong number is passed over in silence.
        trova_prenotazione,
        /// The number search keeps the last client's list; a wrong number is told.
        menu_stampe,
    };

    Ristampa(Window& finestra, const Contesto& contesto, Sede sede);
    Ristampa(const Ristampa&) = delete;

    Frame& riquadro() const { return riquadro_; }
    /// Reads the bookings and the clients, and lists them all.
    void carica();

private:
    Item disponi();
    void mostra_ricerca();
    void scegli_cliente();
    void scegli_prenotazione(int numero);
    void scelta_prenotazione();

    Window& finestra_;
    const Contesto& contesto_;
    Sede sede_;
    Prenotazioni prenotazioni_;
    Clienti clienti_;

    Switch& per_nome_ = finestra_.switch_button("Command4", "CERCA PER NOME CLIENTE");
    Switch& per_numero_ = finestra_.switch_button("Command5", "CERCA PER NUMERO RICEVUTA");
    Label& invito_nome_ = finestra_.label("Label6", "NOME CLIENTE");
    Label& invito_numero_ = finestra_.label("Label7", "NUMERO RICEVUTA");
    ComboBox& nomi_ = finestra_.combo_box("Combo1").tip("NOME CLIENTE");
    TextBox& numero_ = finestra_.text_box("Text1").free_text().bold().tip("NUMERO RICEVUTA");
    ListBox& elenco_ = finestra_.list_box("List1").tip("PRENOTAZIONI");
    Button& stampa_ =
        finestra_.button(sede_ == Sede::menu_stampe ? "stampapre" : "stampa", "print", "STAMPA")
            .primary();
    Frame& riquadro_ = finestra_.frame("RICEVUTA DA RISTAMPARE", disponi()).named("SCELTAPRENOT");
};

} // namespace torvela
