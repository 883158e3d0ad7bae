/*
 * Keeps the apartments' periods and the bookings that rest on them in agreement. A booking stores
 * its period as a row number, so a single row is taken out through togli_periodo(), which
 * renumbers the bookings in the same transaction. Saving, cancelling and transferring periods open
 * and commit their own Transazione; aggiorna_periodi() works inside the caller's, once the booking
 * is in the table, and leaves the commit to the caller. Nights are checked against the bookings
 * that are not revoked.
 */
#include "store/periodi.h"

#include "common/refusal.h"
#include "platform/code_page.h"
#include "store/prenotazioni.h"

#include <algorithm>

namespace torvela {
namespace {

Occupazione occupazione_di(const Prenotazione& prenotazione)
{
    return {prenotazione.giorni(), numero(prenotazione.periodo)};
}

bool attiva(const Prenotazione& prenotazione)
{
    return stato_prenotazione(prenotazione) != StatoPrenotazione::revocata;
}

// Rows count from 1, so the default `esclusa` of 0 leaves out no booking.
std::vector<Occupazione> occupazioni(const Prenotazioni& prenotazioni, QStringView appartamento,
                                     int esclusa = 0)
{
    std::vector<Occupazione> attive;
    for (const int n : prenotazioni.numeri()) {
        const Prenotazione& prenotazione = prenotazioni[n];
        if (n != esclusa && stesso_codice(prenotazione.appartamento, appartamento) &&
            attiva(prenotazione))
            attive.push_back(occupazione_di(prenotazione));
    }
    return attive;
}

/// The owner may keep a single day; what is offered or let needs a night.
void controlla_giorni(const Soggiorno& giorni, bool da_affittare)
{
    esigi_data(giorni.dal);
    esigi_data(giorni.al);
    if (giorni.al < giorni.dal)
        throw Refusal{"IL PERIODO FINISCE PRIMA DI COMINCIARE: CORREGGI LE DATE"};
    if (da_affittare && giorni.al == giorni.dal)
        throw Refusal{"IL PERIODO NON COMPRENDE NESSUNA NOTTE: CORREGGI LE DATE"};
    // For a period that begins on 1 January 2024, the last end allowed is 1 January 2025.
    if (giorni.al > giorni.dal.addYears(1))
        throw Refusal{"IL PERIODO DURA PIU' DI UN ANNO: CORREGGI LE DATE"};
}

/// Takes a period out of the table and renumbers the bookings' periods to match.
void togli_periodo(Transazione& t, int tolto)
{
    t.tabella<Periodo>().elimina(tolto);
    Prenotazioni& prenotazioni = t.tabella<Prenotazione>();
    // Revoked bookings are renumbered too. When period 3 is taken out, a booking of 3 gets 0, one
    // of 5 gets 4 and one of 2 stays as it is.
    for (const int n : prenotazioni.numeri()) {
        Prenotazione prenotazione = prenotazioni[n];
        const int periodo = numero(prenotazione.periodo);
        if (periodo < tolto)
            continue;
        prenotazione.periodo = QString::number(periodo == tolto ? 0 : periodo - 1);
        prenotazioni.sostituisci(n, prenotazione);
    }
}

/// Rows marked as deleted in the file would vanish at the rewrite without the bookings knowing.
/// Returns the number that period `seguito` has afterwards.
int togli_periodi_eliminati(Transazione& t, int seguito = 0)
{
    const Periodi& periodi = t.tabella<Periodo>();
    // From the last row to the first, so that a removal shifts only rows already looked at. With
    // `seguito` 5 and rows 2 and 7 marked, taking out 7 changes nothing and taking out 2 brings it
    // to 4.
    for (int n = periodi.righe(); n >= 1; --n) {
        if (!periodi.eliminata(n))
            continue;
        togli_periodo(t, n);
        if (n < seguito)
            --seguito;
    }
    return seguito;
}

void scrivi_calendario(Periodi& periodi, const Calendario& calendario)
{
    for (const auto& [n, periodo] : calendario)
        periodi.sostituisci(n, periodo);
}

/// The same day in another year; 29 February becomes the 28th where there is none.
std::vector<Periodo> periodi_da_trasferire(const Archivio& origine)
{
    const QString file = origine.nome_file<Periodo>();
    // A plain read, which creates nothing: a mistyped year must not pass for one without periods,
    // whose transfer would empty the destination.
    const auto contenuto = origine.apri(Cartella::dati).read(file);
    if (!contenuto)
        throw Refusal{"IL FILE " + file + " NON ESISTE: CONTROLLA L'ANNO DI ORIGINE"};

    const QString testo = from_code_page(*contenuto);
    std::vector<Periodo> periodi;
    // Blank lines are counted too, so that the number in the message is the line's place in the
    // file.
    int letta = 0;
    for (const QStringView riga : righe_di(testo)) {
        ++letta;
        if (const auto periodo = Periodi::leggi_riga(riga))
            periodi.push_back(*periodo);
        else if (!riga.trimmed().isEmpty())
            throw Refusal{QString{"LA RIGA %1 DEL FILE %2 NON SI LEGGE.\nNON E' STATO TRASFERITO "
                                  "NULLA: CORREGGILA E RIPROVA"}
                              .arg(QString::number(letta), file)};
    }
    return periodi;
}

} // namespace

Calendario calendario_di(const Periodi& periodi, QStringView appartamento)
{
    Calendario calendario;
    // Copies under their row numbers, which can be changed apart from the table and put back by
    // scrivi_calendario().
    for (const int n : periodi.numeri()) {
        if (stesso_codice(periodi[n].appartamento, appartamento))
            calendario.emplace(n, periodi[n]);
    }
    return calendario;
}

void controlla_giorni(const Periodo& periodo)
{
    // A period with no price is not offered to clients, so a single day is enough for it.
    controlla_giorni(periodo.giorni(), !periodo.prezzo.isEmpty());
}

bool copre_notti_affittate(const Periodo& periodo, const Prenotazioni& prenotazioni)
{
    // Kept for the owner over a client's nights, it would contradict the booking; with no price,
    // it becomes the owner's again when the booking is revoked.
    const QStringView stato = QStringView{periodo.stato}.trimmed();
    // Only these two states contradict a booking; a period in another state is left as it is.
    return (stato == stato_periodo::libero || stato == stato_periodo::del_proprietario) &&
           notti_affittate(periodo.giorni(), occupazioni(prenotazioni, periodo.appartamento));
}

int salva_periodo(const Archivio& archivio, int numero, Periodo periodo)
{
    controlla_giorni(periodo);
    Transazione t{archivio};
    // The code `cancellato` is refused even when the register has a row for it.
    if (t.tabella<Appartamento>().riga_del_codice(periodo.appartamento) == 0 ||
        periodo.appartamento == cancellato)
        throw Refusal{"IL PERIODO NON E' STATO REGISTRATO: REGISTRA PRIMA LA SCHEDA "
                      "DELL'APPARTAMENTO, SCEGLIENDO LA PERIODICITA'"};
    periodo.appartamento = con_zeri(periodo.appartamento);

    Periodi& periodi = t.tabella<Periodo>();
    // The number is a row, and may have been chosen before the table was read here: a row of
    // another apartment must not be overwritten.
    if (numero != 0 && !stesso_codice(periodi[numero].appartamento, periodo.appartamento))
        throw Refusal{"IL PERIODO E' DI UN ALTRO APPARTAMENTO: RIPETI LA SCELTA"};
    if (copre_notti_affittate(periodo, t.tabella<Prenotazione>()))
        periodo.stato = stato_periodo::occupato;

    // Saving comes first, while `numero` still means the row the caller chose. The purge can then
    // move that row, so its new number is returned: a period added as row 9 becomes 8 if one
    // marked row stood before it.
    numero = togli_periodi_eliminati(t, periodi.salva(numero, periodo));
    t.commit();
    return numero;
}

void cancella_periodo(const Archivio& archivio, int numero)
{
    Transazione t{archivio};
    const auto attive =
        occupazioni(t.tabella<Prenotazione>(), t.tabella<Periodo>()[numero].appartamento);
    // Only bookings in force stand in the way; a revoked one that names this period gets 0 from
    // togli_periodo().
    if (std::ranges::find(attive, numero, &Occupazione::periodo) != attive.end())
        throw Refusal{"IL PERIODO E' PRENOTATO: PRIMA DI CANCELLARLO REVOCA LA PRENOTAZIONE"};
    // Before the purge, which could shift the row that `numero` means.
    togli_periodo(t, numero);
    togli_periodi_eliminati(t);
    t.commit();
}

void trasferisci_periodi(const Archivio& archivio, int anno_origine, int anno_destinazione)
{
    // Read in full before the destination's table is emptied, so a line that cannot be read stops
    // the transfer with nothing changed.
    const auto origine = periodi_da_trasferire(archivio.dell_anno(anno_origine));
    // A named object, because the transaction keeps a reference to it until the commit.
    const Archivio destinazione = archivio.dell_anno(anno_destinazione);
    Transazione t{destinazione};
    if (t.tabella<Prenotazione>().trova(attiva) != 0)
        throw Refusal{QString{"L'ANNO %1 HA GIA' DELLE PRENOTAZIONI E I SUOI PERIODI NON POSSONO "
                              "ESSERE SOSTITUITI:\nSCEGLI UN ALTRO ANNO DI DESTINAZIONE"}
                          .arg(anno_destinazione)};

    // Both days move by the same years, so that a New Year week stays the one it was.
    const int anni = anno_destinazione - anno_origine;
    Periodi& periodi = t.tabella_da_capo<Periodo>();
    for (const Periodo& periodo : origine) {
        // Moved by one year, 27 December 2024 to 3 January 2025 becomes 27 December 2025 to 3
        // January 2026. The price is kept, and the state starts again as free.
        periodi.aggiungi({.appartamento = periodo.appartamento,
                          .dal = periodo.dal.addYears(anni),
                          .al = periodo.al.addYears(anni),
                          .prezzo = periodo.prezzo,
                          .stato = stato_periodo::libero});
    }
    t.commit();
}

void aggiorna_periodi(Transazione& t, int prenotazione, int anno_gestione)
{
    const Prenotazioni& prenotazioni = t.tabella<Prenotazione>();
    const QString appartamento = prenotazioni[prenotazione].appartamento;
    const Occupazione questa = occupazione_di(prenotazioni[prenotazione]);
    // The booking itself is left out, or its own nights would clash with it.
    auto attive = occupazioni(prenotazioni, appartamento, prenotazione);
    Periodi& periodi = t.tabella<Periodo>();
    Calendario calendario = calendario_di(periodi, appartamento);

    if (attiva(prenotazioni[prenotazione])) {
        controlla_giorni(questa.giorni, true);
        if (notti_affittate(questa.giorni, attive))
            throw Refusal{"ALCUNE NOTTI DEL PERIODO SONO GIA' AFFITTATE: CORREGGI LE DATE"};
        // contains() comes first, since [] would add an empty period under a missing number, such
        // as the 0 of a booking without a period.
        if (!calendario.contains(questa.periodo) || !calendario[questa.periodo].libero())
            throw Refusal{"IL PERIODO SCELTO NON E' LIBERO: SCEGLINE UN ALTRO"};
        if (!calendario[questa.periodo].giorni().condivide_notti(questa.giorni))
            throw Refusal{
                "LE DATE SONO FUORI DAL PERIODO SCELTO: CORREGGILE, O SCEGLI IL LORO PERIODO"};
        // Added only after the check on the nights: prenota_periodi() gets every booking in force,
        // this one included, while libera_periodi() gets only the others.
        attive.push_back(questa);
        prenota_periodi(calendario, questa, attive, anno_gestione);
    } else {
        libera_periodi(calendario, questa, attive);
    }
    // The calendar's keys are row numbers, so it is written back before the purge can change them.
    scrivi_calendario(periodi, calendario);
    togli_periodi_eliminati(t);
}

} // namespace torvela
