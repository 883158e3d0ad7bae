// What the owners' accounts write: expenses, payments to owners and invoices.
#pragma once

#include "store/tables.h"

namespace torvela {

struct NuovaSpesa {
    QDate data;
    QString proprietario;
    QString appartamento;
    Importo importo;
    QString descrizione;
};

/// Stores the movement and its description, each pointing at the other.
void registra_spesa(const Archivio& archivio, const NuovaSpesa& spesa);

struct PagamentoProprietario {
    QDate data;
    QString proprietario;
    Importo importo;
    bool con_assegno = false; ///< a cheque also leaves a record in the file of the agency's account
};

void paga_proprietario(const Archivio& archivio, const PagamentoProprietario& pagamento);

int prossimo_numero_fattura(const Fatture& fatture);

/// Refuses while the register in which the invoice's addressee was looked for is damaged.
void esigi_registro_integro(const Archivio& archivio, const Fattura& fattura);

/// Replaces the invoice that has this one's number, or adds it under the next number.
void salva_fatture(const Archivio& archivio, const Fattura& fattura);

} // namespace torvela
