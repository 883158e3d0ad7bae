// The booking page's apartment: the chooser and, once one is chosen, its street, owner and beds.
#pragma once

#include "bookings/pagina/modperiodi.h"
#include "panels/scelta_a_tendina.h"

namespace torvela::pagina {

class RiquadroAppartamento {
public:
    RiquadroAppartamento(Window& pagina, const Archivio& archivio, Handler alla_scelta,
                         Handler al_cambio);
    RiquadroAppartamento(const RiquadroAppartamento&) = delete;

    Item riquadro();

    /// Back to the chooser.
    void pulisci();
    /// From now on only clearing the page changes the apartment.
    void fissa() { cambia_.hide(); }

    bool scelto() const { return !codice_.empty(); }
    QString codice() const { return codice_.text(); }
    int letti() const { return letti_; }
    ModPeriodi::Titolare titolare() const;

private:
    void mostra_scelto();

    Window& pagina_;
    const Immobili immobili_;
    int letti_ = 0;

    ComboBox& scelta_ = pagina_.combo_box("Combo1").at_least(24);
    TextBox& codice_ = pagina_.text_box("Text7").bold().display();
    const SceltaATendina per_codice_{scelta_, codice_};
    TextBox& via_ = pagina_.text_box("Text4").display();
    TextBox& proprietario_ = pagina_.text_box("Text3").display();
    TextBox& codice_proprietario_ =
        pagina_.text_box("Text27").chars(5).display().tip("CODICE DEL PROPRIETARIO");
    Label& posti_ = pagina_.label("Label35").bold();
    Button& cambia_ = pagina_.button("cambia", "change", "CAMBIA APPARTAMENTO");
};

} // namespace torvela::pagina
