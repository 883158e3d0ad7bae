/*
 * Does the invoice's arithmetic and finds its addressee. Clients and owners sit in two registers
 * but leave here as one type, Persona, built by persona_di() both for the searches by name and for
 * the way back from a stored invoice. Nothing is kept between calls: each lookup loads its
 * register again.
 */
#include "accounts/regole/fatturazione.h"

namespace torvela {
namespace {

// The tax code is trimmed because proponi_tipo_iva() goes by its length, which padding would
// falsify. Postcode and province pass as they are stored.
template <class Record>
Persona persona_di(const Record& record)
{
    Persona persona{.codice = record.codice.trimmed(),
                    .nome = record.nominativo.trimmed(),
                    .via = record.via.trimmed(),
                    .cap = record.cap,
                    .citta = record.citta.trimmed(),
                    .provincia = record.provincia,
                    .codice_fiscale = record.codice_fiscale.trimmed()};
    // Compiled for owners alone, so a client's record needs no rapporto field. A client keeps the
    // register that Persona starts with.
    if constexpr (std::is_same_v<Record, Proprietario>) {
        persona.registro = Destinatario::proprietario;
        persona.rapporto = record.rapporto.trimmed();
    }
    return persona;
}

// The finds keep the register's order; without a match the vector is empty.
template <class Record>
std::vector<Persona> cerca(const Tabella<Record>& registro, const QString& nome_cercato)
{
    std::vector<Persona> trovate;
    for (const Record& record : registro) {
        if (inizia_con(record.nominativo, nome_cercato))
            trovate.push_back(persona_di(record));
    }
    return trovate;
}

template <class Record>
std::optional<Persona> alla_riga(const Tabella<Record>& registro, int riga)
{
    // A row outside the table gives nobody instead of being read.
    if (!registro.contiene(riga))
        return {};
    return persona_di(registro[riga]);
}

/// Older invoices name an owner by row, in plain digits. A reference with leading zeros is always
/// a code: read as a row, that of a deleted owner would lead to somebody else.
int riga_del_proprietario(const Proprietari& proprietari, const QString& riferimento)
{
    // An empty reference must not match an owner whose code is blank.
    const int riga = proprietari.trova([&](const Proprietario& proprietario) {
        return !riferimento.isEmpty() && proprietario.codice.trimmed() == riferimento;
    });
    // When no owner has the code, 12 is taken as row 12, while 0012 stays at row 0, which means
    // not found.
    return riga != 0 || riferimento.startsWith(u'0') ? riga : numero(riferimento);
}

} // namespace

TotaliFattura totali_fattura(Importo imponibile, TipoIva tipo, Percentuale aliquota)
{
    // Rounded first, so that the tax is worked out on the amount that enters the total: 100.00 at
    // 22 per cent gives 22.00 and 122.00.
    imponibile = imponibile.al_centesimo();
    if (tipo == TipoIva::esente)
        return {.totale = imponibile};
    if (tipo == TipoIva::con_ritenuta) {
        // Half of the amount, then 23 per cent of that half, rounded once at the end: 1000.00
        // gives 500.00, then 115.00.
        const Importo ritenuta =
            imponibile.percento(Percentuale{50}).percento(Percentuale{23}).al_centesimo();
        return {.ritenuta = ritenuta, .totale = imponibile + ritenuta};
    }
    const Importo iva = imponibile.percento(aliquota).al_centesimo();
    return {.iva = iva, .totale = imponibile + iva};
}

Importo imponibile_cliente(const Prenotazioni& prenotazioni, const QString& codice)
{
    Importo somma;
    for (const Prenotazione& prenotazione : prenotazioni) {
        // The cents go from each rent before it is added, not from the sum. Each booking under the
        // client's code counts, whatever its state.
        if (stesso_codice(prenotazione.cliente, codice))
            somma += Importo::da(prenotazione.affitto).senza_centesimi();
    }
    return somma;
}

std::vector<Persona> cerca_cliente(const Archivio& archivio, const QString& nome_cercato)
{
    return cerca(carica_clienti(archivio), nome_cercato);
}

std::vector<Persona> cerca_proprietario(const Archivio& archivio, const QString& nome_cercato)
{
    return cerca(carica_proprietari(archivio), nome_cercato);
}

std::optional<Persona> intestatario_di(const Archivio& archivio, const Fattura& fattura)
{
    // A client's code takes precedence; the owner's reference is read when there is none.
    if (!fattura.cliente.isEmpty()) {
        const Clienti clienti = carica_clienti(archivio);
        return alla_riga(clienti, clienti.riga_del_codice(fattura.cliente));
    }
    const Proprietari proprietari = carica_proprietari(archivio);
    return alla_riga(proprietari,
                     riga_del_proprietario(proprietari, fattura.proprietario.trimmed()));
}

} // namespace torvela
