// The booking page's extras: added beds, linen, consumption and the price of energy.
#pragma once

#include "desktop/window.h"
#include "store/record.h"

namespace torvela::pagina {

class RiquadroExtra {
public:
    /// `posti_letto` says for how many people the apartment can be given linen.
    RiquadroExtra(Window& pagina, const Agenzia& agenzia, std::function<int()> posti_letto);
    RiquadroExtra(const RiquadroExtra&) = delete;

    Frame& riquadro();

    void pulisci();
    void compila(Prenotazione& prenotazione) const;
    /// Asks whether the beds and the linen go into the note, and returns the phrases that do.
    QStringList chiedi_frasi_per_la_nota();

private:
    /// Each click counts one more; past the most, the box shows a blank and the count starts again.
    void conta(TextBox& casella, int massimo);

    Window& pagina_;
    int clic_ = 0; ///< one count for both boxes

    TextBox& letti_ = pagina_.text_box("Text31").chars(3);
    Label& costo_letti_ = pagina_.label("Label30");
    TextBox& lenzuola_ = pagina_.text_box("Text34").chars(3);
    Label& costo_lenzuola_ = pagina_.label("Label34");
    TextBox& consumi_ = pagina_.text_box("Text32").amount();
    TextBox& energia_ = pagina_.text_box("Text33").amount();
};

} // namespace torvela::pagina
