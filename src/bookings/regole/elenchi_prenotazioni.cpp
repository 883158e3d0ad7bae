/*
 * Builds three kinds of list from the booking table: one client's bookings, those that pass a
 * filter, and the open ones whose arrival is past or near. The list functions select bookings and
 * gather what a line needs from the other registers; the `testo_riga` overloads then turn one row
 * into text, using column widths given by the caller. The first two lists work on tables passed
 * in, while the arrivals check loads its own from the archive.
 */
#include "bookings/regole/elenchi_prenotazioni.h"

#include <QStringList>

#include <algorithm>

namespace torvela {
namespace {

using Tipo = FiltroPrenotazioni::Tipo;

constexpr int giorni_di_preavviso = 5;

// A period filter wants the whole stay inside it: 28 June to 5 July fails for 1 to 31 July.
// Arrival and departure each compare a single day and ignore the filter's other date. The month
// filter ignores the year and drops bookings whose rent is zero.
bool passa(const Prenotazione& prenotazione, const FiltroPrenotazioni& filtro)
{
    switch (filtro.tipo) {
    case Tipo::periodo:
        return filtro.dal <= prenotazione.dal && prenotazione.al <= filtro.al;
    case Tipo::ingresso:
        return prenotazione.dal == filtro.dal;
    case Tipo::uscita:
        return prenotazione.al == filtro.al;
    case Tipo::mese:
        return prenotazione.dal.month() == filtro.mese && !Importo::da(prenotazione.affitto).zero();
    case Tipo::nessuno:
        break;
    }
    return true;
}

// Each mark has four characters, which keeps the column even. Whatever is neither open nor revoked
// reads "SALD".
QString sigla(StatoPrenotazione stato)
{
    if (stato == StatoPrenotazione::aperta)
        return "----";
    return stato == StatoPrenotazione::revocata ? "REVO" : "SALD";
}

// Fills with blanks but never cuts: a name longer than the width pushes the later columns to the
// right.
QString colonna_nome(const QString& nome, int larghezza)
{
    return nome.trimmed().leftJustified(larghezza);
}

} // namespace

std::vector<PrenotazioneDelCliente> vedi_prenotazioni_cliente(const Prenotazioni& prenotazioni,
                                                              const Immobili& immobili,
                                                              QStringView codice_cliente)
{
    std::vector<PrenotazioneDelCliente> trovate;
    for (const int numero : prenotazioni.numeri()) {
        const Prenotazione& prenotazione = prenotazioni[numero];
        if (!stesso_codice(prenotazione.cliente, codice_cliente))
            continue;
        // The lookups below use the trimmed code; the form with zeros goes only into the row.
        const QString appartamento = prenotazione.appartamento.trimmed();
        trovate.push_back({numero, con_zeri(appartamento),
                           immobili.appartamenti.con_codice(appartamento).proprietario,
                           immobili.proprietario_di(appartamento).nominativo,
                           immobili.via_di(appartamento), prenotazione.giorni()});
    }
    return trovate;
}

// Searches downwards from the last row, so the first match is the highest number: with five rows
// and the client on 2 and 4, it stops at 4. The test for 0 comes first, so row 0 is not read when
// nothing matches.
int ultima_prenotazione(const Prenotazioni& prenotazioni, QStringView codice_cliente)
{
    int numero = prenotazioni.righe();
    while (numero > 0 && !stesso_codice(prenotazioni[numero].cliente, codice_cliente))
        --numero;
    return numero;
}

std::vector<RigaPrenotazione> elenca_prenotazioni(const Prenotazioni& prenotazioni,
                                                  const Clienti& clienti, const Saldi& saldi,
                                                  const FiltroPrenotazioni& filtro)
{
    std::vector<RigaPrenotazione> righe;
    for (const int numero : prenotazioni.numeri()) {
        const Prenotazione& prenotazione = prenotazioni[numero];
        if (!passa(prenotazione, filtro))
            continue;
        // By month the balance already paid is added back: a residual of 0 after a balance of 670
        // is listed as 670.
        Importo residuo = residuo_affitto(prenotazione, saldi);
        if (filtro.tipo == Tipo::mese)
            residuo += saldo_versato(prenotazione, saldi);
        righe.push_back({numero, prenotazione.appartamento, prenotazione.dal, prenotazione.al,
                         residuo, clienti.con_codice(prenotazione.cliente).nominativo.trimmed(),
                         stato_prenotazione(prenotazione)});
    }
    return righe;
}

EsitoIngressi controlla_ingressi(const Archivio& archivio, QDate oggi)
{
    // The result is dropped; what counts is the loading itself, which comes before the other
    // registers are read.
    carica_proprietari(archivio);
    const Prenotazioni prenotazioni = carica_prenotazioni(archivio);
    const Clienti clienti = carica_clienti(archivio);
    const Saldi saldi = carica_saldi(archivio);

    EsitoIngressi esito{.da_ripetere = prenotazioni.righe() == 0};
    for (const int numero : prenotazioni.numeri()) {
        const Prenotazione& prenotazione = prenotazioni[numero];
        // There is no lower limit, so past arrivals get through and are split off below. If today
        // is 10 July, an arrival on the 9th is overdue, the 10th to the 15th are imminent and the
        // 16th is skipped.
        if (stato_prenotazione(prenotazione) != StatoPrenotazione::aperta ||
            prenotazione.dal > oggi.addDays(giorni_di_preavviso))
            continue;
        (prenotazione.dal < oggi ? esito.scaduti : esito.imminenti)
            .push_back({numero, cliente_di(prenotazione, clienti), prenotazione.appartamento,
                        prenotazione.dal, residuo_affitto(prenotazione, saldi)});
    }
    // The stable sort keeps bookings of the same day in number order. The overdue ones need no
    // sorting, as the loop already met them in that order.
    std::ranges::stable_sort(esito.imminenti, {}, &IngressoAtteso::dal);
    return esito;
}

Cliente cliente_di(const Prenotazione& prenotazione, const Clienti& clienti)
{
    // Row 0 means that the code was not found.
    const int riga = clienti.riga_del_codice(prenotazione.cliente);
    return riga != 0 ? clienti[riga] : Cliente{.codice = prenotazione.cliente};
}

QString testo_riga(const PrenotazioneDelCliente& prenotazione, int proprietari, int vie)
{
    return QStringList{QString::number(prenotazione.numero).rightJustified(5),
                       prenotazione.appartamento,
                       prenotazione.codice_proprietario,
                       colonna_nome(prenotazione.proprietario, proprietari),
                       colonna_nome(prenotazione.via, vie),
                       data_breve(prenotazione.giorni.dal),
                       data_breve(prenotazione.giorni.al)}
        .join(u" - ");
}

QString testo_riga(const RigaPrenotazione& prenotazione, int clienti)
{
    return QStringList{
        con_zeri(prenotazione.numero, 3), prenotazione.appartamento,
        data_breve(prenotazione.dal),     data_breve(prenotazione.al),
        in_colonna(prenotazione.residuo), colonna_nome(prenotazione.cliente, clienti),
        sigla(prenotazione.stato)}
        .join(" * ");
}

// A client missing from the register has no name here, so the column is filled with blanks and the
// later ones stay in place.
QString testo_riga(const IngressoAtteso& ingresso, int clienti)
{
    return QStringList{con_zeri(ingresso.numero, 3),
                       colonna_nome(ingresso.cliente.nominativo, clienti), ingresso.appartamento,
                       data_breve(ingresso.dal), in_colonna(ingresso.dovuto)}
        .join(" * ");
}

} // namespace torvela
