// A booking's life: what it is worth, and each step that changes it along with its note, its money
// and its periods.
#pragma once

#include "store/tables.h"

namespace torvela {

enum class StatoPrenotazione { aperta, saldata, revocata };

StatoPrenotazione stato_prenotazione(const Prenotazione& prenotazione);

/// The number of its balance or revocation movement; 0 while it is open.
int movimento_di_chiusura(const Prenotazione& prenotazione);

/// The rent that its balance brought; zero unless it is settled.
Importo saldo_versato(const Prenotazione& prenotazione, const Saldi& saldi);

/// Rent less deposits less balance, which is negative when too much was paid; zero once revoked.
Importo residuo_affitto(const Prenotazione& prenotazione, const Saldi& saldi);

/// The residual that a payment is measured against: to the cent, and never below zero.
Importo affitto_da_versare(const Prenotazione& prenotazione, const Saldi& saldi);

/// The agency's percentage of the rent, or its minimum when that is greater.
Importo cauzione_dovuta(const Agenzia& agenzia, Importo affitto);

/// The row of the booking's note; 0 when it has none, or its number leads to another's note.
int nota_della_prenotazione(const Prenotazioni& prenotazioni, int numero, const Note& note);

struct NuovaPrenotazione {
    Prenotazione prenotazione; ///< its closing date, note number and reference are not read
    QDate data;
    QString nota;
};

/// Stores the note, the booking, its first movement and the periods. Returns the booking number.
int registra_prenotazione(const Archivio& archivio, const NuovaPrenotazione& nuova);

/// The agency's items that are collected with the balance.
struct VociAgenzia {
    Importo diritti;
    Importo pulizia;
    Importo cauzione;

    Importo totale() const { return diritti + pulizia + cauzione; }
};

struct Pagamento {
    int prenotazione = 0;
    QDate data;
    Importo versato;
    VociAgenzia voci; ///< those still to collect and not left out, each to the cent
};

/// Any part of the residual rent, or all of it together with all the items.
bool pagamento_ammesso(Importo versato, Importo residuo, const VociAgenzia& voci);

/// Less than the residual rent is a further deposit; anything else settles the booking, and pays
/// the items when it exceeds the rent. Returns the state that the booking is left in.
StatoPrenotazione registra_pagamento(const Archivio& archivio, const Pagamento& pagamento);

/// Gives back this much of the deposits, whatever its sign, and the cleaning and security deposit
/// paid with the booking and not yet refunded; frees its periods.
void revoca_prenotazione(const Archivio& archivio, int numero, Importo rimborso, QDate data);

/// Gives back this much of the security deposit, whatever its sign. Refuses more than is held,
/// unless nothing is: a deposit may have been taken without being recorded.
void restituisci_cauzione(const Archivio& archivio, int numero, Importo rimborso, QDate data);

/// Rewrites the booking's note, or gives it one, which must not be empty.
void salva_nota(const Archivio& archivio, int numero, const QString& testo);

} // namespace torvela
