// Takes one payment on a booking: a further deposit, or the balance with the agency's items.
#pragma once

#include "bookings/pagamenti/riquadri_prenotazione.h"
#include "panels/contesto.h"

namespace torvela {

class saldoaff : public Window {
public:
    /// Hears the state that a stored payment left the booking in, before the window is left.
    using Registrato = std::function<void(StatoPrenotazione)>;

    saldoaff(const Contesto& contesto, const PrenotazioneScelta& scelta, Registrato registrato);

private:
    struct RigaVoce {
        const VoceAddebito& voce;
        TextBox& registrata;
        CheckBox& esclusa;
        TextBox& tariffa;

        Importo da_incassare() const;
    };

    Items riga(const QString& titolo, const RigaVoce& voce);
    Item riquadro_agenzia();

    VociAgenzia voci() const;
    void calcola_residuo();
    void cambia_esclusione(const RigaVoce& voce);
    void accetta(Importo importo);
    void controlla_versato();
    void conferma();

    const Contesto& contesto;
    const int prenotazione;
    const ImportiPrenotazione importi;
    const Registrato registrato;

    RiquadroConteggi conteggi{*this};
    RigaVoce diritti{importi.diritti, text_box("Text11"), check_box("Check1"), text_box("Text18")};
    RigaVoce pulizia{importi.pulizia, text_box("Text12"), check_box("Check2"), text_box("Text19")};
    RigaVoce cauzione{importi.cauzione, text_box("Text13"), check_box("Check3"),
                      text_box("Text20")};
    TextBox& residuo_agenzia = text_box("Text2").amount().display().bold();

    TextBox& versato = text_box("Text14").amount().bold();
    TextBox& data = text_box("Text15").chars(9).display();
    Button& pulsante_conferma = button("Command1", "confirm", "CONFERMA").primary();
};

} // namespace torvela
