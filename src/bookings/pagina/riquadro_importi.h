// The booking page's money: the rent, the deposit, and the agency's three items.
#pragma once

#include "desktop/window.h"
#include "store/record.h"

namespace torvela::pagina {

class RiquadroImporti {
public:
    RiquadroImporti(Window& pagina, const Agenzia& agenzia);
    RiquadroImporti(const RiquadroImporti&) = delete;

    Frame& riquadro();

    void blocca();
    void pulisci();
    /// Starts again from a period's price, with all the agency's items still to pay.
    void proponi(Importo prezzo);

    Importo cauzione_proposta() const { return cauzione_proposta_.importo(); }
    void compila(Prenotazione& prenotazione) const;

private:
    /// A click marks the item as not due; a double click as paid now, at its usual amount.
    TextBox& voce(const QString& nome, std::function<Importo()> consueto);
    void lasciato_affitto();
    void ricalcola(Importo affitto);

    Window& pagina_;
    const Agenzia& agenzia_;

    TextBox& affitto_ = pagina_.text_box("Text15").amount().bold();
    TextBox& acconto_ = pagina_.text_box("Text16").amount();
    TextBox& diritti_ = voce("Text17", [this] { return Importo::da(agenzia_.diritti); });
    TextBox& pulizia_ = voce("Text18", [this] { return Importo::da(agenzia_.pulizia); });
    TextBox& cauzione_ = voce("Text19", [this] { return cauzione_proposta(); });
    TextBox& cauzione_proposta_ =
        pagina_.text_box("Text29").amount().display().tip("CAUZIONE PROPOSTA");
};

} // namespace torvela::pagina
