/*
 * Finds a booking by client or by receipt number and prints its receipt again. Both searches end
 * in `numero_`: picking a client's booking or a row of the list writes the number there, typing
 * enters it directly, and the print button looks up the booking from that text. The searches work
 * on the bookings and clients held in memory, so carica must run before the frame is used. `sede_`
 * settles the few points in which the two windows differ.
 */
#include "printing/ristampa.h"

#include "panels/elenchi_di_scelta.h"
#include "printing/documenti/documenti.h"

namespace torvela {

Ristampa::Ristampa(Window& finestra, const Contesto& contesto, Sede sede)
    : finestra_(finestra), contesto_(contesto), sede_(sede)
{
    per_nome_.on_click([this] {
        per_numero_.set_on(false);
        mostra_ricerca();
        if (per_nome_.is_on())
            nomi_.focus();
    });
    per_numero_.on_click([this] {
        per_nome_.set_on(false);
        // A search by client may have left just that client's bookings in the list, so the full
        // list is put back.
        if (sede_ == Sede::trova_prenotazione)
            elenco_.fill(numeri_di_ricevuta(prenotazioni_));
        mostra_ricerca();
        if (per_numero_.is_on())
            numero_.focus();
    });
    nomi_.on_click([this] { scegli_cliente(); });
    elenco_.on_click([this] { scegli_prenotazione(elenco_.key()); });
    numero_.on_change([this] {
        // Typing highlights the matching row and shows the button whether or not the number
        // exists; that is checked when the button is pressed.
        elenco_.highlight(prenotazione_indicata(prenotazioni_, numero_.text()));
        stampa_.show();
    });
    stampa_.on_click([this] { scelta_prenotazione(); });
    mostra_ricerca();
}

// Called from the initialiser of `riquadro_`, the last field, because the switches, boxes and
// button that it arranges must exist by then.
Item Ristampa::disponi()
{
    for (QWidget* campo : QWidgetList{&nomi_, &numero_, &elenco_})
        campo->setAccessibleName(campo->toolTip());
    nomi_.lineEdit()->setPlaceholderText("SCEGLI IL CLIENTE");
    numero_.setPlaceholderText("N° RICEVUTA");
    numero_.setMaximumWidth(invito_numero_.sizeHint().width());
    elenco_.fixed_pitch().headings({{"RICEVUTE", 0, 12}}).fits(14, 5);

    // The pictures tell the switches apart while their captions are hidden.
    QLayout* nome = row({finestra_.label({}).picture("client", 20), per_nome_,
                         grow(overlay({invito_nome_, nomi_}))});
    QLayout* numero = row({finestra_.label({}).picture("invoice", 20), per_numero_,
                           overlay({invito_numero_, numero_})});
    return column({nome, grow(row({column({numero, stretch()}), grow(elenco_),
                                   aligned(stampa_, Qt::AlignBottom)}))});
}

void Ristampa::carica()
{
    // The keys of the two lists lead back into `prenotazioni_` and `clienti_`, so data and lists
    // are renewed together. A list filled from older data could lead to the wrong record.
    prenotazioni_ = carica_prenotazioni(contesto_.archivio);
    clienti_ = carica_clienti(contesto_.archivio);
    elenco_.fill(numeri_di_ricevuta(prenotazioni_));
    nomi_.fill(nomi_dei_clienti(clienti_));
}

void Ristampa::mostra_ricerca()
{
    const bool in_attesa = !per_nome_.is_on() && !per_numero_.is_on();
    invito_nome_.setVisible(in_attesa);
    invito_numero_.setVisible(in_attesa);
    nomi_.setVisible(per_nome_.is_on());
    numero_.clear(); // An earlier number would stand there without STAMPA, even when typed again.
    numero_.setVisible(per_numero_.is_on());
    elenco_.setVisible(per_numero_.is_on());
    stampa_.hide();
}

void Ristampa::scegli_cliente()
{
    const Cliente& cliente = clienti_[nomi_.key()];
    Lines sue;
    // Each row gains the apartment, to tell one client's bookings apart, but keeps the booking's
    // number as its key.
    for (const auto& [testo, numero] : numeri_di_ricevuta(prenotazioni_)) {
        const Prenotazione& prenotazione = prenotazioni_[numero];
        if (stesso_codice(prenotazione.cliente, cliente.codice))
            sue.push_back({testo + u' ' + prenotazione.appartamento, numero});
    }
    elenco_.fill(sue);
    nomi_.hide();
    stampa_.show();

    // A single booking is chosen at once. Several are offered in the list, with the number box
    // beside it in the print menu. With none, just the print button appears.
    if (sue.size() == 1) {
        scegli_prenotazione(sue.front().key);
    } else if (!sue.empty()) {
        numero_.setVisible(sede_ == Sede::menu_stampe);
        elenco_.show();
        elenco_.focus();
    }
}

// A click in the list and a client with a single booking both end here. The number goes through
// the text box because scelta_prenotazione reads it from there.
void Ristampa::scegli_prenotazione(int numero)
{
    numero_.set_text(con_zeri(numero, 3));
    numero_.show();
    elenco_.hide();
    stampa_.show();
    stampa_.focus();
}

void Ristampa::scelta_prenotazione()
{
    // The text is looked up again at the press, since it may have been typed by hand; 0 means that
    // no booking matches.
    const int numero = prenotazione_indicata(prenotazioni_, numero_.text());
    if (numero != 0) {
        // The deposit is worked out at each printing from the booking's rent and the agency's data
        // as they are now.
        const Importo cauzione = cauzione_dovuta(carica_agenzia(contesto_.archivio),
                                                 Importo::da(prenotazioni_[numero].affitto));
        stampa_ricevuta_prenotazione(contesto_.stampante, numero_.text(), cauzione);
    } else if (sede_ == Sede::menu_stampe) {
        finestra_.tell("NESSUNA PRENOTAZIONE TROVATA: SCEGLI UN ALTRO CLIENTE O UN ALTRO NUMERO "
                       "DI RICEVUTA");
    }
}

} // namespace torvela
