/*
 * Fills the apartment chooser once, at construction, and turns a choice into the code, street,
 * owner and beds on show. The code box doubles as the state: scelto() is true as long as it holds
 * text, so mostra_scelto and pulisci switch the panel between its two conditions. The bed count is
 * kept as a number beside its label, for the page to read through letti().
 */
#include "bookings/pagina/riquadro_appartamento.h"

namespace torvela::pagina {

RiquadroAppartamento::RiquadroAppartamento(Window& pagina, const Archivio& archivio,
                                           Handler alla_scelta, Handler al_cambio)
    : pagina_(pagina), immobili_(archivio)
{
    scelta_.fill(elenco_appartamenti(immobili_));
    // The boxes are filled before the page's handler runs, so that the handler already finds
    // codice(), letti() and titolare() of the new choice.
    scelta_.on_click([this, alla_scelta = std::move(alla_scelta)] {
        mostra_scelto();
        alla_scelta();
    });
    cambia_.on_click(std::move(al_cambio));
}

Item RiquadroAppartamento::riquadro()
{
    return pagina_.frame("APPARTAMENTO", form({{"CODICE APP.", per_codice_.posto(), "VIA", via_},
                                               {"SIGNOR.",
                                                row({proprietario_, codice_proprietario_}),
                                                {},
                                                row({grow(posti_), cambia_})}}));
}

void RiquadroAppartamento::pulisci()
{
    for (TextBox* casella : {&codice_, &via_, &proprietario_, &codice_proprietario_})
        casella->clear();
    // With no beds, a click in the linen box of the extras can count nothing and leaves it blank.
    letti_ = 0;
    posti_.clear();
    cambia_.hide();
    scelta_.set_text({});
    per_codice_.offri(true);
    scelta_.focus();
}

ModPeriodi::Titolare RiquadroAppartamento::titolare() const
{
    return {codice_proprietario_.text(), proprietario_.text(), via_.text()};
}

void RiquadroAppartamento::mostra_scelto()
{
    const Appartamento& appartamento = immobili_.appartamenti[scelta_.key()];
    const Proprietario& proprietario = immobili_.proprietario_di(appartamento.codice);
    codice_.set_text(con_zeri(appartamento.codice));
    via_.set_text(immobili_.via_di(appartamento.codice));
    proprietario_.set_text(proprietario.nominativo);
    codice_proprietario_.set_text(proprietario.codice);
    const QString posti = posti_letto(appartamento);
    posti_.set_text("POSTI LETTO " + posti);
    letti_ = numero(posti);
    per_codice_.offri(false);
    cambia_.show();
}

} // namespace torvela::pagina
