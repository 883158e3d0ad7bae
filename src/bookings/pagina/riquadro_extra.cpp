/*
 * Counts added beds and linen by clicks, shows what they cost, and hands the four boxes to the
 * booking as text. Both counters go through conta and share clic_, while the charge beside a box
 * hangs on its change event and so follows typing too. The agency's prices are read once, at
 * construction. When asked, the panel also turns the two numbers into phrases for the note, with
 * the clerk's consent.
 */
#include "bookings/pagina/riquadro_extra.h"

#include "common/codici.h"

namespace torvela::pagina {
namespace {

constexpr int massimo_letti_aggiunti = 3;

QString testo_addebito(Importo addebito)
{
    return "( " + addebito.testo() + " € )";
}

/// The charge follows the number in the box, whether it is clicked or typed.
void mostra_addebito(TextBox& casella, Label& addebito, Importo prezzo)
{
    casella.on_change([&casella, &addebito, prezzo] {
        // Two beds at 15 euro make a charge of 30. An amount that is not positive empties the
        // label, so a blank box shows no charge.
        const Importo totale = prezzo * numero(casella.text());
        addebito.set_text(totale.positivo() ? testo_addebito(totale) : QString{});
    });
}

} // namespace

RiquadroExtra::RiquadroExtra(Window& pagina, const Agenzia& agenzia,
                             std::function<int()> posti_letto)
    : pagina_(pagina)
{
    letti_.on_click([this] { conta(letti_, massimo_letti_aggiunti); });
    // The count is shared, so it goes back to zero on leaving: after two clicks here, the first
    // click on the linen gives 1 and not 3.
    letti_.on_leave([this] { clic_ = 0; });
    // The limit is asked for at each click, so it follows the apartment chosen at that moment.
    lenzuola_.on_click(
        [this, posti_letto = std::move(posti_letto)] { conta(lenzuola_, posti_letto()); });
    mostra_addebito(letti_, costo_letti_, Importo::da(agenzia.costo_letto));
    mostra_addebito(lenzuola_, costo_lenzuola_, Importo::da(agenzia.costo_lenzuola));
}

Frame& RiquadroExtra::riquadro()
{
    // Room for a charge from the start, so that the page does not shift under the mouse.
    costo_letti_.setMinimumWidth(
        costo_letti_.fontMetrics().horizontalAdvance(testo_addebito(Importo::euro(1000))));
    Label& solo_settimanali = pagina_.label({}, "(Solo affitti settimanali)").subtitle();
    solo_settimanali.setAlignment(Qt::AlignTop);
    solo_settimanali.setMinimumHeight(letti_.sizeHint().height()); // In step with the amounts.
    return pagina_.frame(
        "EXTRA", form({{"LETTI AGGIUNTI N°", row({letti_, grow(costo_letti_)})},
                       {"LENZUOLA ( per persone N°)", row({lenzuola_, grow(costo_lenzuola_)})},
                       {solo_settimanali},
                       {"CONSUMI  A  FORFAIT  €", consumi_},
                       {"COSTO ENERGIA  €/Kwh", energia_}}));
}

void RiquadroExtra::pulisci()
{
    for (TextBox* casella : {&letti_, &lenzuola_, &consumi_, &energia_})
        casella->clear();
    clic_ = 0;
}

void RiquadroExtra::compila(Prenotazione& prenotazione) const
{
    // The texts are copied as they stand in the boxes, without being read as numbers.
    prenotazione.letti_aggiunti = letti_.text();
    prenotazione.lenzuola = lenzuola_.text();
    prenotazione.consumi = consumi_.text();
    prenotazione.costo_energia = energia_.text();
}

QStringList RiquadroExtra::chiedi_frasi_per_la_nota()
{
    QStringList frasi;
    const auto chiedi = [&](const TextBox& casella, const QString& richiesta,
                            const QString& per_uno, const QString& per_molti) {
        if (casella.empty() ||
            !pagina_.confirm(richiesta + "\n vuoi aggiungere la nota ? ", "LETTI AGGIUNTO"))
            return;
        // A yes from the clerk is not enough: a text that does not give a positive number adds no
        // phrase. One has its own wording, and larger numbers are put in place of %1.
        if (const int quanti = numero(casella.text()); quanti > 0)
            frasi << (quanti == 1 ? per_uno : per_molti.arg(casella.text()));
    };
    chiedi(letti_, "Sono richiesti letti aggiuntivi !! ", " Aggiungere un letto - ",
           " Aggiungere %1 letti - ");
    chiedi(lenzuola_, "Sono state richieste delle lenzuola !! ",
           " Portare delle lenzuola per una persona - ",
           " Portare delle lenzuola per %1 persone - ");
    return frasi;
}

void RiquadroExtra::conta(TextBox& casella, int massimo)
{
    // With a maximum of 3, successive clicks give 1, 2, 3, blank, 1. With a maximum of 0 the box
    // stays blank.
    clic_ = clic_ < massimo ? clic_ + 1 : 0;
    casella.set_text(clic_ > 0 ? QString::number(clic_) : " ");
    casella.selectAll(); // So that typing a number replaces it.
}

} // namespace torvela::pagina
