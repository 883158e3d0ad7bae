/*
 * Moves the five controls of a calendar row together between closed, open and under edit. Opening,
 * closing and showing a stored period go through imposta_aperta, which sets the tick, the enabled
 * controls and the price lock in one pass. The stored period, when there is one, is what a closed
 * row shows and what an abandoned edit returns to.
 */
#include "owners_apartments/calendario/riga_periodo.h"

#include "desktop/look.h"

namespace torvela {
namespace {

QString nome(const char* famiglia, int numero)
{
    return famiglia + QString::number(numero);
}

} // namespace

// The control names follow from the index: 0 takes Check1, DTPicker1, DTPicker2, prez10 and
// situ28, while 15 takes Check16, DTPicker31, DTPicker32, prez25 and situ43.
RigaPeriodo::RigaPeriodo(Window& finestra, int indice)
    : indice(indice),
      spunta(finestra.check_box(nome("Check", indice + 1), QString::number(indice + 1) + "°")),
      dal(finestra.date_picker(nome("DTPicker", 2 * indice + 1))),
      al(finestra.date_picker(nome("DTPicker", 2 * indice + 2))),
      prezzo(finestra.text_box(nome("prez", indice + 10)).amount()),
      stato(finestra.text_box(nome("situ", indice + 28)).chars(5).locked())
{
    stato.setAlignment(Qt::AlignCenter);
    dal.setAccessibleName(spunta.text() + " DAL");
    al.setAccessibleName(spunta.text() + " AL");
    prezzo.setAccessibleName(spunta.text() + " PREZZO");
    stato.setAccessibleName(spunta.text() + " SITUAZIONE");
}

void RigaPeriodo::imposta_giorni(const Soggiorno& giorni)
{
    dal.set_date(giorni.dal);
    al.set_date(giorni.al);
}

DateRiga RigaPeriodo::date() const
{
    // A row opened for a new period no longer counts as vacant, though nothing is stored for it
    // yet.
    return {.giorni = giorni(),
            .vuota = !aperta_ && !registrato_,
            .occupata = stato.text() == stato_periodo::occupato};
}

void RigaPeriodo::pulisci(QDate giorno)
{
    posto.reset();
    // Forgotten before chiudi(), which would otherwise draw the stored period again.
    registrato_.reset();
    chiudi();
    imposta_giorni({giorno, giorno});
    prezzo.tip({});
    stato.clear();
}

void RigaPeriodo::mostra(const Periodo& periodo)
{
    registrato_ = periodo;
    // The state goes in before the row opens, because abilita_date reads it through libera().
    mostra_registrato();
    imposta_aperta(true);
    spunta.setEnabled(libera());
}

void RigaPeriodo::apri()
{
    stato.set_text(stato_periodo::libero);
    imposta_aperta(true);
}

void RigaPeriodo::chiudi()
{
    if (registrato_) {
        mostra_registrato();
    } else {
        prezzo.clear();
        stato.clear();
    }
    imposta_aperta(false);
}

void RigaPeriodo::libera_dal_proprietario()
{
    stato.set_text(stato_periodo::libero);
    spunta.setEnabled(true);
    abilita_date(true);
}

void RigaPeriodo::abilita_date(bool abilitate)
{
    // True is a request: the dates also need an open row whose state reads free.
    for (DatePicker* data : {&dal, &al})
        data->setEnabled(abilitate && aperta_ && libera());
}

void RigaPeriodo::inizia_modifica()
{
    // Every click on a date comes here, and only the first finds the stored price in the box.
    if (!in_modifica()) {
        importo_precedente_ = prezzo.text();
        prezzo.tip(importo_precedente_);
        blocca_prezzo(false);
    }
    prezzo.clear();
}

void RigaPeriodo::riprendi_prezzo()
{
    // A blank or zero price is not put back, so the box keeps what it holds.
    if (in_modifica() && !Importo::da(importo_precedente_).zero())
        prezzo.set_text(importo_precedente_);
}

void RigaPeriodo::rifiuta_giorni()
{
    if (registrato_)
        imposta_giorni(registrato_->giorni());
    inizia_modifica();
    dal.focus();
}

void RigaPeriodo::annulla_modifica()
{
    // Showing the period again locks the price box, and that is what ends the edit.
    if (registrato_ && in_modifica())
        mostra(*registrato_);
}

void RigaPeriodo::regola_tabulazione()
{
    // An edit empties the price box, so the stored price is asked as well.
    const bool prezzata = !prezzo.empty() || (registrato_ && !registrato_->prezzo.isEmpty());
    stato.setFocusPolicy(prezzata ? Qt::ClickFocus : Qt::StrongFocus);
}

void RigaPeriodo::imposta_aperta(bool aperta)
{
    aperta_ = aperta; // First: a tick that agrees with it is not taken for the clerk's.
    spunta.set_checked(aperta);
    abilita_date(true);
    // A period's dates must be read even while they cannot be changed; a vacant row's may fade.
    for (DatePicker* data : {&dal, &al})
        data->set_disabled_colour(aperta || registrato_ ? look::ink : look::edge);
    prezzo.setEnabled(aperta);
    stato.setEnabled(aperta);
    regola_tabulazione();
    // Opening or closing a row ends any edit; inizia_modifica unlocks the price again.
    blocca_prezzo(true);
}

void RigaPeriodo::mostra_registrato()
{
    imposta_giorni(registrato_->giorni());
    prezzo.set_text(formatta_importo(registrato_->prezzo));
    stato.set_text(registrato_->stato.trimmed());
}

void RigaPeriodo::blocca_prezzo(bool bloccato)
{
    prezzo.locked(bloccato).set_back_colour(bloccato ? QColor{} : look::fresh);
}

} // namespace torvela
