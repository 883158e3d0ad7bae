/*
 * Writes expenses, payments to owners and invoices, each in one Transazione whose commit() comes
 * last, so that a refusal on the way stores nothing. Expenses and payments share uscita(), which
 * checks the input and builds the movement; the reference added afterwards is what tells an
 * expense from a payment when leggi_movimenti() reads it back. Invoices take their numbering from
 * the table itself, and their addressee is looked up in a register before they are stored.
 */
#include "store/conti.h"

#include "common/refusal.h"
#include "store/agenzia.h"
#include "store/movimenti.h"

#include <algorithm>

namespace torvela {
namespace {

/// Money that leaves an owner's account. A statement would pass over one that is not above zero.
Movimento uscita(QDate data, const QString& proprietario, Importo importo)
{
    esigi_data(data);
    if (proprietario.trimmed().isEmpty())
        throw Refusal{"NON E' STATO REGISTRATO NULLA: SCEGLI IL PROPRIETARIO"};
    // Tested to the cent, so that 0.004 counts as nothing.
    if (!importo.al_centesimo().positivo())
        throw Refusal{"INSERIRE L'IMPORTO "};
    return {data, proprietario, "0", "0", importo.testo(), "0", "0"};
}

} // namespace

void registra_spesa(const Archivio& archivio, const NuovaSpesa& spesa)
{
    Movimento movimento = uscita(spesa.data, spesa.proprietario, spesa.importo);
    Transazione t{archivio};
    if (t.tabella<Appartamento>().riga_del_codice(spesa.appartamento) == 0)
        throw Refusal{"LA SPESA NON E' STATA REGISTRATA: SCEGLI UN APPARTAMENTO DEL PROPRIETARIO"};

    Spese& spese = t.tabella<Spesa>();
    // Each record names the other's row. With 4 expenses on file the new one will be row 5, so the
    // movement takes " 5 "; the movement is then added, and the row it gets goes into the expense.
    // No other expense may be added in between.
    movimento.riferimento = numero_nel_movimento(Importo::euro(spese.righe() + 1));
    movimento.appartamento = spesa.appartamento;
    const int riga = t.tabella<Movimento>().aggiungi(movimento);
    spese.aggiungi({spesa.appartamento, spesa.descrizione, QString::number(riga)});
    t.commit();
}

void paga_proprietario(const Archivio& archivio, const PagamentoProprietario& pagamento)
{
    Transazione t{archivio};
    t.tabella<Movimento>().aggiungi(
        uscita(pagamento.data, pagamento.proprietario, pagamento.importo));
    // The record added to the account's file is an empty one, committed together with the
    // movement.
    if (pagamento.con_assegno)
        t.tabella<MovimentoConto>(carica_banche(archivio)[riga_banca_agenzia].conto).aggiungi({});
    t.commit();
}

int prossimo_numero_fattura(const Fatture& fatture)
{
    // The number is the row, unless a line has been taken out of the file.
    int ultimo = fatture.righe();
    // Nine rows whose highest number is 10 give 11, where the row count alone would give 10 a
    // second time.
    for (const Fattura& fattura : fatture)
        ultimo = std::max(ultimo, numero(fattura.numero));
    return ultimo + 1;
}

void esigi_registro_integro(const Archivio& archivio, const Fattura& fattura)
{
    // With neither code, the name may be in the unread part of either.
    if (fattura.proprietario.isEmpty())
        archivio.esigi_integri<Cliente>();
    if (fattura.cliente.isEmpty())
        archivio.esigi_integri<Proprietario>();
}

QString aliquota_di(const Fattura& fattura, const Agenzia& agenzia)
{
    if (fattura.tipo() == TipoIva::con_ritenuta) // No VAT is charged, so none can disagree.
        return agenzia.perc_iva;
    // With a rate of 22, a taxable 100.00 gives 22.00: an invoice that bears 22.00 gets the rate,
    // one that bears 20.00 gets an empty text.
    const Importo iva = Importo::da(fattura.imponibile).percento(Percentuale::da(agenzia.perc_iva));
    return iva.al_centesimo() == Importo::da(fattura.iva) ? agenzia.perc_iva : QString{};
}

void salva_fatture(const Archivio& archivio, const Fattura& fattura)
{
    esigi_registro_integro(archivio, fattura);
    Transazione t{archivio};
    // The client's code decides when both are filled in; the owner's is looked up only without it.
    const int intestatario = fattura.cliente.isEmpty()
                                 ? t.tabella<Proprietario>().riga_del_codice(fattura.proprietario)
                                 : t.tabella<Cliente>().riga_del_codice(fattura.cliente);
    if (intestatario == 0)
        throw Refusal{"LA FATTURA NON E' STATA SALVATA: IL NOMINATIVO NON E' IN ARCHIVIO.\n"
                      "CORREGGILO, OPPURE REGISTRALO PRIMA TRA I CLIENTI O I PROPRIETARI"};

    Fatture& fatture = t.tabella<Fattura>();
    const int prossimo = prossimo_numero_fattura(fatture);
    // An unreadable number becomes 0, which cannot be the next one, as that is at least 1.
    const int scelto = leggi_numero(fattura.numero).value_or(0);
    const int riga =
        fatture.trova([&](const Fattura& altra) { return leggi_numero(altra.numero) == scelto; });
    // When 13 is next, 12 replaces the row that has it, 13 is added and 14 is refused, as is a
    // lower number that no row has.
    if (riga == 0 && scelto != prossimo)
        throw Refusal{
            QString{"IL NUMERO DELLA FATTURA NON E' VALIDO: IL PROSSIMO E' IL %1"}.arg(prossimo)};
    fatture.salva(riga, fattura);
    t.commit();
}

} // namespace torvela
