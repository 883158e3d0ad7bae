/*
 * Gathers a booking's amounts, charges and note into one structure. The booking itself supplies
 * the starting values; for a closed booking, the movements from its closing onwards may then
 * replace the cleaning and security deposit figures, and a revocation adds its remarks. One
 * overload works on loaded tables, the other loads them first.
 */
#include "bookings/regole/importi_prenotazione.h"

#include "store/movimenti.h"

namespace torvela {
namespace {

// A recorded amount above or below zero counts as collected: "50,00" gives no tariff and nothing
// due. "0,00" gives the tariff and is due, while the `non_dovuto` mark is never due.
VoceAddebito voce(const QString& registrata, const QString& tariffa)
{
    const bool incassata = !Importo::da(registrata).zero();
    return {formatta_importo(registrata), incassata ? QString{} : formatta_importo(tariffa),
            !incassata && registrata != non_dovuto};
}

} // namespace

ImportiPrenotazione vedi_importi_prenotazione(int numero, const Prenotazioni& prenotazioni,
                                              const Saldi& saldi, const Note& note,
                                              const Agenzia& agenzia)
{
    const Prenotazione& prenotazione = prenotazioni[numero];
    const auto movimenti = leggi_movimenti(saldi, prenotazioni);
    const Importo affitto = Importo::da(prenotazione.affitto);
    // With no note this is 0, and the note table is still read at that row below.
    const int numero_nota = nota_della_prenotazione(prenotazioni, numero, note);

    ImportiPrenotazione importi{
        .stato = stato_prenotazione(prenotazione),
        .affitto = affitto,
        .acconto = Importo::da(prenotazione.acconto).al_centesimo(),
        .saldo = saldo_versato(prenotazione, saldi),
        .residuo = affitto_da_versare(prenotazione, saldi),
        .diritti = voce(prenotazione.diritti, agenzia.diritti),
        .pulizia = voce(prenotazione.pulizia, agenzia.pulizia),
        .cauzione = voce(prenotazione.cauzione, cauzione_dovuta(agenzia, affitto).testo()),
        .ultima_pulizia = formatta_importo(prenotazione.pulizia),
        .ultima_cauzione = formatta_importo(prenotazione.cauzione),
        .cauzione_trattenuta = cauzione_trattenuta(movimenti, numero),
        .numero_nota = numero_nota,
        .nota = note[numero_nota].testo,
    };
    // The closing is looked up only for a booking that has one; an open booking keeps the values
    // set above.
    if (importi.stato == StatoPrenotazione::aperta)
        return importi;

    const int chiusura = movimento_di_chiusura(prenotazione);
    for (const MovimentoLetto& movimento : movimenti) {
        // The loop runs on after a match, so the last amount in the list wins: cleaning of 40 in
        // the closing and 45 in a later movement leaves 45. A zero amount leaves the earlier
        // figure standing.
        if (movimento.prenotazione != numero || movimento.numero < chiusura)
            continue;
        if (!movimento.pulizia.zero())
            importi.ultima_pulizia = movimento.pulizia.testo();
        if (!movimento.cauzione.zero())
            importi.ultima_cauzione = movimento.cauzione.testo();
    }
    if (importi.stato == StatoPrenotazione::revocata) {
        importi.nota += " - REVOCATO  " + data_breve(prenotazione.chiusura);
        // When the closing movement is not in the table, the remark on the refund stays empty.
        if (saldi.contiene(chiusura))
            importi.restituito = " RESTITUITO  €  " + formatta_importo(saldi[chiusura].acconto);
    }
    return importi;
}

// The four tables are loaded again at each call, so nothing is reused from an earlier view.
ImportiPrenotazione vedi_importi_prenotazione(int numero, const Archivio& archivio)
{
    return vedi_importi_prenotazione(numero, carica_prenotazioni(archivio), carica_saldi(archivio),
                                     carica_noteaff(archivio), carica_agenzia(archivio));
}

} // namespace torvela
