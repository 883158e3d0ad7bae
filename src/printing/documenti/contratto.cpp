/*
 * Builds the text of the letting contract from the data of a receipt. The length and the first
 * month of the stay select a pair of arrival and departure hours, the agency's setting selects the
 * payee of the cheque, and condizioni() sets both into the fixed wording of the articles. Nothing
 * is stored or printed here: the caller gets a list of rows.
 */
#include "printing/documenti/contratto.h"

namespace torvela {
namespace {

// Completes the words "assegno circolare intestato ". An empty setting counts as "1", and a value
// other than the three known ones gives an empty text.
QString beneficiario_assegno(const Ricevuta& r)
{
    const QString& scelta = r.agenzia.intestatario_assegno;
    if (scelta == "1" || scelta.isEmpty())
        return "all'agenzia " + r.agenzia.nome;
    if (scelta == "2")
        return " al sig. " + r.proprietario;
    if (scelta == "3")
        return " a " + r.agenzia.altro_intestatario;
    return {};
}

} // namespace

// Nights are counted, not days: 1 to 31 July is 30 nights and gets the monthly hours, 1 to 15 July
// is 14 and gets the fortnightly ones, 1 to 16 August is 15 and gets those of August. An invalid
// date makes daysTo() return 0, which ends in the empty pair.
Orari orari_del_soggiorno(const Ricevuta& r)
{
    constexpr int agosto = 8;
    const Agenzia& agenzia = r.agenzia;
    const auto notti = r.prenotazione.dal.daysTo(r.prenotazione.al);
    if (notti > 17)
        return {agenzia.ingresso_mensile, agenzia.uscita_mensile};
    if (notti < 10 || notti == 17)
        return {};
    // Only the month of arrival counts: 30 July to 14 August, 15 nights, still has the fortnightly
    // hours.
    if (r.prenotazione.dal.month() == agosto)
        return {agenzia.ingresso_agosto, agenzia.uscita_agosto};
    return {agenzia.ingresso_quindicinale, agenzia.uscita_quindicinale};
}

QStringList condizioni(const Ricevuta& r)
{
    const Agenzia& agenzia = r.agenzia;
    const Prenotazione& prenotazione = r.prenotazione;
    // Rows a and b are printed whatever the length of the stay; for 7 nights the hours in 5 a are
    // blank and those in 5 b apply.
    const Orari orari = orari_del_soggiorno(r);
    // The booking's own fee goes before the agency's, but only when it is a positive amount.
    const QString& pulizie = versato(prenotazione.pulizia) ? prenotazione.pulizia : agenzia.pulizia;
    // A missing price becomes seven underscores, a space to fill in by hand; a price of "0" is
    // printed as it is.
    const auto o_a_penna = [](const QString& prezzo) {
        return prezzo.isEmpty() ? QString(7, u'_') : prezzo;
    };
    const QString lunga = "  a.  Per la locazione mensile o quindicinale\u00a0: ";
    const QString breve = "  b.  Per la locazione settimanale\u00a0: ";

    // Neighbouring literals join into one row and only a comma ends it, so a comma lost between
    // two of them would silently merge two rows.
    return {
        "1. \u00a0 Periodi\u00a0:",
        "  a.  Locazione MENSILE: 01-31 (1/30 nel caso di Giugno o Settembre) del mese locazione",
        "  b.  Locazione QUINDICINALE:  01-15 o 16-31 (16/30 nel caso di Giugno o Settembre)-(01-16 "
        "o 16-31 in agosto) ",
        "  c.  Locazione SETTIMANALE: da Sabato a Sabato",

        "2.    Pagamenti:",
        "  a.  La prenotazione si intende valida previo versamento di caparra pari al 30% "
        "dell’importo complessivo del soggiorno. Il saldo dovrà essere versato il giorno "
        "dell’arrivo, alla consegna delle chiavi, in contanti o con assegno circolare intestato " +
            beneficiario_assegno(r) +
            ", oppure Bancomat o Carta di Credito, mentre per il saldo non si accettano assegni di "
            "conto corrente bancario o postale.",

        "3.    Extra e pulizie",
        lunga + "Energia elettrica € " + o_a_penna(prenotazione.costo_energia) +
            " al KW - Gas a bombola - Pulizie finali a carico del villeggiante.",
        breve + "consumi a forfait € " + o_a_penna(prenotazione.consumi) + " - Pulizie finali € " +
            pulizie + ", obbligatorie.",

        "4. Deposito cauzionale,",
        lunga + agenzia.perc_cauzione + "% del totale pattuito",
        breve + "€uro " + agenzia.cauzione_minima,

        "5. Disponibilità dell’appartamento",
        lunga + "ingresso il primo giorno previsto dal contratto dopo le ore " + orari.ingresso +
            " e l’uscita entro le ore " + orari.uscita +
            " dell’ultimo giorno previsto dal contratto.",
        breve + "ingresso il Sabato dopo le ore " + agenzia.ingresso_settimanale +
            ", la partenza il Sabato entro le ore " + agenzia.uscita_settimanale,

        "6. \u00a0 L’appartamento sarà consegnato per il numero dei posti letto indicati. Non è "
        "consentito ospitare più persone dei posti letto prenotati; il personale dell’Agenzia potrà "
        "effettuare controlli.",

        "7. \u00a0 Il giorno di arrivo verrà depositata dal conduttore una cauzione, nella misura "
        "stabilita al punto 4, a garanzia di eventuali danni all’immobile. La cauzione sarà "
        "restituita per intero il giorno della partenza, detratto il valore dei danni riscontrati o "
        "di quanto risultasse mancante nell’appartamento.",

        "8. \u00a0 Rinunce: In caso di annullamento della prenotazione, il cliente dovrà darne "
        "immediata comunicazione direttamente all’Ufficio dell’Agenzia " +
            agenzia.nome + "   " + agenzia.citta +
            " ai recapiti indicati nella presente, tramite fax o telegramma\u00a0; l’anticipo "
            "versato non verrà restituito.",

        "9. \u00a0 Eventuali animali domestici devono essere dichiarati contestualmente alla "
        "presente.",

        "10. In base alla legge 675/96 art. 10 (privacy), si informa che i dati del cliente sono "
        "conservati presso la sede della società per il tempo prescritto dalle norme civili e "
        "fiscali e potranno essere utilizzati per inviare all’interessato le offerte e le proposte "
        "last minute dell’Agenzia.",
    };
}

} // namespace torvela
