// One row of the letting calendar: its five controls, and the states they go through together.
//
// A row is closed, open, or under edit: open with its price put aside and the price box unlocked.
#pragma once

#include "desktop/window.h"
#include "owners_apartments/calendario/date_righe.h"
#include "store/record.h"

#include <optional>

namespace torvela {

class RigaPeriodo {
public:
    /// `indice` counts from 0.
    RigaPeriodo(Window& finestra, int indice);

    Items controlli() const { return {spunta, dal, al, prezzo, stato}; }
    Soggiorno giorni() const { return {dal.date(), al.date()}; }
    void imposta_giorni(const Soggiorno& giorni);
    DateRiga date() const;

    bool aperta() const { return aperta_; }
    /// Opened for a new period, which is not stored yet.
    bool in_sospeso() const { return aperta_ && !registrato_; }
    bool in_modifica() const { return aperta_ && !prezzo.isReadOnly(); }
    bool libera() const { return stato.text() == stato_periodo::libero; }
    bool ha_i_suoi_giorni() const { return registrato_ && registrato_->giorni() == giorni(); }

    void pulisci(QDate giorno);
    /// Opens the row on a stored period. Only a free one can be edited or unticked.
    void mostra(const Periodo& periodo);
    void apri();
    /// Gives up any edit: the closed row shows its period as it is stored.
    void chiudi();
    /// On the screen only, until a price is entered.
    void libera_dal_proprietario();
    void abilita_date(bool abilitate);

    void inizia_modifica();
    void riprendi_prezzo();
    /// The edit starts again from the first day; a stored period gets its own days back.
    void rifiuta_giorni();
    /// Only for a stored period under edit, which is shown again as it is stored.
    void annulla_modifica();
    /// Keeps Tab off the state of a priced row, where the blank meant for the next tick would wipe
    /// the price.
    void regola_tabulazione();

    const int indice;
    CheckBox& spunta;
    DatePicker& dal;
    DatePicker& al;
    TextBox& prezzo;
    TextBox& stato;

    /// Which of the apartment's periods it writes, in file order from 0. Unlike a record number,
    /// this holds when a rewrite drops other lines of the file.
    std::optional<int> posto;

private:
    void imposta_aperta(bool aperta);
    void mostra_registrato();
    void blocca_prezzo(bool bloccato);

    std::optional<Periodo> registrato_;
    QString importo_precedente_;
    bool aperta_ = false;
};

} // namespace torvela
