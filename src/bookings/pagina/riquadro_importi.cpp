/*
 * Keeps the amounts of a booking in step with the rent. A period's price enters through proponi
 * and a rent typed by the clerk through lasciato_affitto; both end in ricalcola, which derives the
 * deposit and the proposed caution money. The agency's three items stand apart: they start at zero
 * and are changed by clicks in their own boxes. compila then copies the texts on show into the
 * booking.
 */
#include "bookings/pagina/riquadro_importi.h"

#include "bookings/regole/offerta.h"
#include "store/prenotazioni.h"

namespace torvela::pagina {

RiquadroImporti::RiquadroImporti(Window& pagina, const Agenzia& agenzia)
    : pagina_(pagina), agenzia_(agenzia)
{
    affitto_.on_edit([this] { lasciato_affitto(); });
    acconto_.on_leave([this] {
        if (acconto_.importo().positivo())
            acconto_.format_importo();
    });
}

TextBox& RiquadroImporti::voce(const QString& nome, std::function<Importo()> consueto)
{
    TextBox& casella = pagina_.text_box(nome).amount();
    return casella
        .on_click([&casella] {
            // The old text goes into the tip before it is overwritten, so the clerk can still see
            // it.
            casella.tip(casella.text()).locked(false).set_text(non_dovuto);
            casella.selectAll(); // So that typing an amount replaces it.
        })
        .on_double_click([&casella, consueto = std::move(consueto)] {
            // The amount is worked out at the double click, because the caution money depends on
            // the rent shown at that time.
            casella.set_importo(consueto());
            casella.selectAll();
        })
        .on_leave([&casella] { casella.format_importo(); });
}

Frame& RiquadroImporti::riquadro()
{
    cauzione_proposta_.setAccessibleName(cauzione_proposta_.toolTip());
    return pagina_.frame(
        "IMPORTI",
        form({{"PREZZO DELL'AFFITTO  €", affitto_},
              {"IMPORTO ACCONTO  €", acconto_},
              {"DIRITTI DI AGENZIA  €", diritti_},
              {"PULIZIA FINALE  €", pulizia_},
              {"CAUZIONE  €", row({cauzione_, "(", cauzione_proposta_, "€ )", stretch()})}}));
}

void RiquadroImporti::blocca()
{
    for (TextBox* casella : {&affitto_, &acconto_, &diritti_, &pulizia_, &cauzione_})
        casella->locked();
}

void RiquadroImporti::pulisci()
{
    // The tips are emptied too, since a click leaves the former amount there.
    for (TextBox* casella : {&affitto_, &acconto_, &diritti_, &pulizia_, &cauzione_})
        casella->tip({}).clear();
    cauzione_proposta_.clear();
}

void RiquadroImporti::proponi(Importo prezzo)
{
    ricalcola(prezzo);
    // These three are set to zero but not unlocked here: a click in the box does that.
    for (TextBox* casella : {&diritti_, &pulizia_, &cauzione_})
        casella->set_importo({});
    affitto_.locked(false);
    acconto_.locked(false);
}

void RiquadroImporti::compila(Prenotazione& prenotazione) const
{
    prenotazione.affitto = affitto_.text();
    prenotazione.acconto = acconto_.text();
    prenotazione.diritti = diritti_.text();
    prenotazione.pulizia = pulizia_.text();
    prenotazione.cauzione = cauzione_.text();
}

void RiquadroImporti::lasciato_affitto()
{
    // An empty rent is left without a message, and the deposit and proposal keep their values.
    if (affitto_.text().trimmed().isEmpty())
        return;
    const auto affitto = Importo::leggi(affitto_.text());
    // An unreadable or negative amount changes nothing besides bringing up the message. A valid
    // one is rounded to the cent before the other amounts are derived from it.
    if (affitto && !affitto->negativo())
        ricalcola(affitto->al_centesimo());
    else
        pagina_.tell("L'AFFITTO DEVE ESSERE UN IMPORTO, COME 1.250,00: CORREGGILO");
}

void RiquadroImporti::ricalcola(Importo affitto)
{
    affitto_.set_importo(affitto);
    // A deposit typed by hand is replaced here whenever the rent is worked out again.
    acconto_.set_importo(acconto_proposto(affitto));
    cauzione_proposta_.set_importo(cauzione_dovuta(agenzia_, affitto));
}

} // namespace torvela::pagina
