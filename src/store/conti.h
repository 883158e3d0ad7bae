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

/// An invoice does not store its VAT rate: this is the agency's present one where the amounts bear
/// it out or, with withholding, bear no VAT at all, and empty where they do not.
QString aliquota_di(const Fattura& fattura, const Agenzia& agenzia);

/// Replaces the invoice that has this one's number, or adds it under the next number. Its
/// addressee must be in the register, from which every reprint takes name and address.
void salva_fatture(const Archivio& archivio, const Fattura& fattura);

} // namespace torvela
