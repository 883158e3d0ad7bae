/*
 * Describes how the rows of a record type lie in its text file, so that the generic table can read
 * and write different records with the same code. A call to schema() picks a specialisation by
 * record type and returns a static object built at the first call. Tabella walks campi in order
 * both to split a line and to write one, so moving an entry changes the meaning of files already
 * on disk. Members left out of an initialiser keep the defaults of Schema.
 */
#include "store/schemi.h"

#include "store/record.h"

namespace torvela {
namespace {

// For tables where a row without its key is of no use: an emptied key and the marker both take the
// row out at the next write. Tables that may hold rows left unread test for the marker alone, or
// have no such rule.
bool senza_chiave(const QString& chiave)
{
    return chiave.isEmpty() || chiave == cancellato;
}

} // namespace

// Deletion goes by the name, not by the code in front of it. Nine fields need at least eight
// separators; with one fewer the load stops at that line.
template <>
const Schema<Cliente>& schema()
{
    using R = Cliente;
    static const Schema<R> clienti{
        .file = "clienti.dat",
        .capacita = 1000,
        .se_pieno = "CANCELLA UN CLIENTE DEGLI ANNI PASSATI",
        .campi = {&R::codice, &R::nominativo, &R::via, &R::cap, &R::citta, &R::telefono,
                  &R::provincia, &R::codice_fiscale, &R::email},
        .eliminato = [](const R& r) { return senza_chiave(r.nominativo); },
    };
    return clienti;
}

// The code is the seventh field here but the first of a customer. Tabella::codici() finds its
// place through campi, index 6 here and 0 there, instead of assuming a column.
template <>
const Schema<Proprietario>& schema()
{
    using R = Proprietario;
    static const Schema<R> proprietari{
        .file = "proprietari.IND",
        .capacita = 200,
        .se_pieno = "CANCELLA UN PROPRIETARIO DEGLI ANNI PASSATI",
        .campi = {&R::nominativo, &R::via, &R::citta, &R::provincia, &R::cap, &R::telefono,
                  &R::codice, &R::codice_fiscale, &R::rapporto, &R::email},
        .eliminato = [](const R& r) { return senza_chiave(r.nominativo); },
    };
    return proprietari;
}

template <>
const Schema<Appartamento>& schema()
{
    using R = Appartamento;
    static const Schema<R> appartamenti{
        .file = "appartamenti.ind",
        .capacita = 500,
        .campi = {&R::proprietario, &R::codice_via, &R::numero_civico, &R::tipo, &R::soggiorno,
                  &R::bagni, &R::giardino, &R::piano, &R::posti_letto, &R::periodicita,
                  &R::riservato, &R::note, &R::codice},
        .eliminato = [](const R& r) { return senza_chiave(r.codice_via); },
    };
    return appartamenti;
}

// The closing item must be present when a line is read: `7**PO` fails and `7**PO* $$` passes,
// though its text is not compared. A line without any separator is kept as an empty row, so an
// empty name must not count as deleted, or the next write would lose that line.
template <>
const Schema<Via>& schema()
{
    using R = Via;
    static const Schema<R> vie{
        .file = "Vie.dat",
        .capacita = 500,
        .campi = {&R::codice, &R::riservato, &R::nome},
        .chiusura = " $$",
        .tolleranza = Tolleranza::righe_senza_campi,
        .eliminato = [](const R& r) { return r.nome == cancellato; },
    };
    return vie;
}

// Marking a period makes no room at once: aggiungi() counts the rows in memory, marked ones
// included, and contenuto() is what leaves them out.
template <>
const Schema<Periodo>& schema()
{
    using R = Periodo;
    static const Schema<R> periodi{
        .file = "periodi{anno}.ind",
        .capacita = 1000,
        .se_pieno = "CANCELLA DA UN CALENDARIO UN PERIODO NON PRENOTATO",
        .campi = {&R::appartamento, &R::dal, &R::al, &R::prezzo, &R::stato},
        .eliminato = [](const R& r) { return senza_chiave(r.appartamento); },
    };
    return periodi;
}

template <>
const Schema<Prenotazione>& schema()
{
    using R = Prenotazione;
    // A bare `&R::dal` would become a field whose date is required, and a booking without that
    // date would end the load.
    const auto data = [](QDate R::*campo) {
        return Campo<R>{campo, Campo<R>::Forma::data_facoltativa};
    };
    // No row is ever left out: the movements, which cannot be rewritten, name bookings by line.
    static const Schema<R> prenotazioni{
        .file = "prenotazioni{anno}.dat",
        .capacita = 1000,
        .campi = {&R::appartamento, &R::cliente, data(&R::dal), data(&R::al), &R::affitto,
                  &R::acconto, &R::diritti, &R::pulizia, &R::cauzione, data(&R::chiusura), &R::nota,
                  &R::riferimento, &R::periodo, &R::letti_aggiunti, &R::consumi, &R::costo_energia,
                  &R::lenzuola},
    };
    return prenotazioni;
}

// A line with the text alone still loads, and goes back with its two missing separators: `abc`
// becomes `abc**`.
template <>
const Schema<Nota>& schema()
{
    using R = Nota;
    static const Schema<R> noteaff{
        .file = "noteaff{anno}.dat",
        .capacita = 1000,
        .campi = {{&R::testo, Campo<R>::Forma::testo_a_righe}, &R::prenotazione, &R::appartamento},
        .tolleranza = Tolleranza::completa,
    };
    return noteaff;
}

// A line that cannot be read keeps its place: if the third is damaged, the fourth is still row 4.
template <>
const Schema<Movimento>& schema()
{
    using R = Movimento;
    static const Schema<R> saldi{
        .file = "saldi{anno}.dat",
        .capacita = 1000,
        .campi = {Campo<R>{&R::data, Campo<R>::Forma::data_facoltativa}, &R::proprietario,
                  &R::acconto, &R::saldo, &R::altro_importo, &R::pulizia, &R::cauzione,
                  &R::riferimento, &R::appartamento},
        .tolleranza = Tolleranza::conserva,
    };
    return saldi;
}

template <>
const Schema<Spesa>& schema()
{
    using R = Spesa;
    static const Schema<R> spese{
        .file = "spese{anno}.dat",
        .capacita = 100,
        .campi = {&R::appartamento, &R::descrizione, &R::movimento},
        .tolleranza = Tolleranza::conserva,
    };
    return spese;
}

// An unread line becomes a record with an empty number, so the test is for the marker alone and
// such a line stays in the file.
template <>
const Schema<Fattura>& schema()
{
    using R = Fattura;
    static const Schema<R> fatture{
        .file = "fatture{anno}.dat",
        .capacita = 100,
        .campi = {&R::data, &R::numero, &R::cliente, &R::proprietario,
                  Campo<R>{&R::descrizione, Campo<R>::Forma::testo_a_righe}, &R::imponibile,
                  &R::iva, &R::tipo_iva, &R::ritenuta, &R::totale},
        .tolleranza = Tolleranza::conserva,
        .eliminato = [](const R& r) { return r.numero == cancellato; },
    };
    return fatture;
}

template <>
const Schema<MovimentoConto>& schema()
{
    using R = MovimentoConto;
    static const Schema<R> contocorr{
        .file = "ContoCorr{conto}{anno}.dat",
        .capacita = 1000,
        .campi = {&R::campo0, &R::campo1, &R::campo2, &R::data, &R::campo4},
        .tolleranza = Tolleranza::conserva,
    };
    return contocorr;
}

// The comma separates here, so controlla_testo() refuses a comma in these fields and lets an
// asterisk through.
template <>
const Schema<Banca>& schema()
{
    using R = Banca;
    static const Schema<R> banche{
        .file = "BANCHE.IND",
        .cartella = Cartella::programma,
        .capacita = 100,
        .se_pieno = "TOGLI UN CONTO, REGISTRANDOLO CON CANC COME DENOMINAZIONE DELLA BANCA",
        .separatore = u',',
        .campi = {&R::banca, &R::intestatario, &R::conto, &R::codice_accesso, &R::citta, &R::iban,
                  &R::proprietario},
        .tolleranza = Tolleranza::completa,
        .eliminato = [](const R& r) { return r.banca == cancellato; },
    };
    return banche;
}

// A short line fills the fields from the top and leaves the rest empty, so a new field belongs at
// the end: anywhere else it would shift the values of existing lines.
template <>
const Schema<Agenzia>& schema()
{
    using R = Agenzia;
    static const Schema<R> agenzia{
        .file = "AGENZIA.IND",
        .cartella = Cartella::programma,
        .capacita = 100, // One line is written; of several, the last is in force.
        .campi = {&R::nome,
                  &R::via,
                  &R::citta,
                  &R::telefono,
                  &R::partita_iva,
                  &R::responsabile,
                  &R::tel_responsabile,
                  &R::diritti,
                  &R::perc_affitti,
                  &R::perc_iva,
                  &R::cauzione_minima,
                  &R::pulizia,
                  &R::email,
                  &R::perc_cauzione,
                  &R::cap,
                  &R::ingresso_mensile,
                  &R::uscita_mensile,
                  &R::ingresso_quindicinale,
                  &R::uscita_quindicinale,
                  &R::ingresso_settimanale,
                  &R::uscita_settimanale,
                  &R::ingresso_agosto,
                  &R::uscita_agosto,
                  &R::intestatario_assegno,
                  &R::altro_intestatario,
                  &R::affitto_con_iva,
                  &R::costo_lenzuola,
                  &R::costo_letto},
        .tolleranza = Tolleranza::completa,
        .eliminato = [](const R& r) { return r.nome == cancellato; },
    };
    return agenzia;
}

} // namespace torvela
