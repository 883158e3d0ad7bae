// The booking receipt with its letting contract: one page of two columns.
#include "printing/documenti/documenti.h"

#include "common/refusal.h"
#include "printing/documenti/contratto.h"
#include "printing/documenti/modello.h"
#include "store/movimenti.h"

#include <algorithm>
#include <array>

namespace torvela {
namespace {

using namespace colonna;

/// The day of the booking's own first movement; null when it has none.
QDate data_ricevuta(const Archivio& archivio, const Prenotazioni& prenotazioni, int numero)
{
    // The first match ends the search, so the date depends on the order in which leggi_movimenti
    // returns the movements.
    for (const MovimentoLetto& movimento : leggi_movimenti(carica_saldi(archivio), prenotazioni)) {
        if (movimento.prenotazione == numero)
            return movimento.data;
    }
    return {};
}

// Gathers what the receipt prints, so that the functions that write cells need no archive. The
// number is kept as it was given for printing, while its parsed value, riga, finds the booking,
// its movement and its note.
Ricevuta raccogli(const Archivio& archivio, const QString& numero_stampato, Importo cauzione)
{
    const Prenotazioni prenotazioni = carica_prenotazioni(archivio);
    // Text that cannot be read as a number becomes 0 and meets the same test as a real number. The
    // test must come before prenotazioni is indexed with riga.
    const int riga = leggi_numero(numero_stampato).value_or(0);
    if (!prenotazioni.contiene(riga))
        throw Refusal{QString{"LA PRENOTAZIONE N. %1 NON ESISTE.\nCONTROLLA IL NUMERO E L'ANNO DI "
                              "GESTIONE"}
                          .arg(numero_stampato),
                      titolo_errore_di_stampa};

    const Prenotazione& prenotazione = prenotazioni[riga];
    // A revoked booking still exists in the table, so the test above lets it through and it needs
    // a refusal of its own, which gives the closing date.
    if (stato_prenotazione(prenotazione) == StatoPrenotazione::revocata)
        throw Refusal{"LA PRENOTAZIONE N. " + numero_stampato + " E' STATA REVOCATA IL " +
                          data_breve(prenotazione.chiusura) +
                          ".\nLA SUA RICEVUTA NON SI PUO' STAMPARE: SCEGLINE UN'ALTRA",
                      titolo_errore_di_stampa};

    const Immobili immobili{archivio};
    const Note note = carica_noteaff(archivio);
    return {.numero = numero_stampato,
            .data = data_breve(data_ricevuta(archivio, prenotazioni, riga)),
            .agenzia = carica_agenzia(archivio),
            .prenotazione = prenotazione,
            .cliente = carica_clienti(archivio).con_codice(prenotazione.cliente),
            .appartamento = immobili.appartamenti.con_codice(prenotazione.appartamento),
            .proprietario = immobili.proprietario_di(prenotazione.appartamento).nominativo,
            .via = immobili.via_di(prenotazione.appartamento).trimmed(),
            .nota = note[nota_della_prenotazione(prenotazioni, riga, note)].testo,
            .cauzione_dovuta = cauzione};
}

/// The number of rooms and the name of an apartment type.
std::pair<QString, QString> descrivi_tipo(const QString& tipo)
{
    if (tipo == "MON")
        return {"1", "Monolocale"};
    if (tipo == "BIL")
        return {"2", "Bilocale"};
    if (tipo == "TRI")
        return {"3", "Trilocale"};
    if (tipo == "QUA")
        return {"4", "Quadrilocale"};
    // For another code both texts are empty, and the sentence in scrivi_soggiorno is printed
    // without the number of rooms and the type.
    return {};
}

/// Down column A. Where a text is empty the template's own shows.
void scrivi_colonna(sheet::Sheet& foglio, int riga, const QStringList& testi)
{
    for (const QString& testo : testi) {
        if (!testo.isEmpty())
            foglio.write(riga, A, testo);
        // The row advances past an empty text too, so that the texts after it keep their places.
        // If the agency's street is empty, A5 keeps the template's text and the city still goes to
        // A6.
        ++riga;
    }
}

/// It shares its cell with the agency's name, and needs a height that LibreOffice takes from the
/// row as soon as a font is changed there.
void metti_logo(sheet::Sheet& foglio, const QImage& logo)
{
    constexpr int riga = 2;
    constexpr double altezza_minima = 61;
    // Raises a low row but never shrinks a tall one: a height of 40 becomes 61, one of 75 stays.
    foglio.row(riga).height = std::max(foglio.row_height(riga), altezza_minima);
    foglio.place(logo, riga, A, 0.35, 0.4);
}

void scrivi_intestazione(sheet::Sheet& foglio, const Ricevuta& r)
{
    const Agenzia& agenzia = r.agenzia;
    // The position in this list is the row in column A, from 1 to 10, so an entry put in the
    // middle moves all those below it. Entries with a fixed prefix are never empty and replace the
    // template's text even when the agency's field is blank.
    const QStringList colonna_agenzia{
        "RICEVUTA PRENOTAZIONE LOCAZIONE STAGIONALE ",
        agenzia.nome,
        " di " + agenzia.responsabile,
        "Tel:  " + agenzia.tel_responsabile,
        agenzia.via,
        agenzia.citta,
        "Part.Iva    " + agenzia.partita_iva,
        "Tel   " + agenzia.telefono,
        "E-mail: " + agenzia.email,
        " Nota : " + r.nota,
    };
    scrivi_colonna(foglio, 1, colonna_agenzia);

    const Cliente& cliente = r.cliente;
    foglio.write(2, B,
                 agenzia.citta + "  " + r.data + "   Ric. n°   " + r.numero + " / " +
                     chiave_codice(r.prenotazione.appartamento).toString());
    foglio.write(3, B, "Spett.le Signor " + cliente.nominativo);
    foglio.write(5, B, " Via " + cliente.via);
    foglio.write(
        6, B, "Località " + cliente.cap + "  " + cliente.citta + "  (" + cliente.provincia + ")");
    foglio.write(7, B, " Telefono " + cliente.telefono);
    foglio.write(8, B, " Cod. fiscale " + cliente.codice_fiscale);
}

void scrivi_soggiorno(sheet::Sheet& foglio, const Ricevuta& r)
{
    const auto [vani, tipo] = descrivi_tipo(r.appartamento.tipo);
    const Orari orari = orari_del_soggiorno(r);
    foglio.write(12, A,
                 " Vi confermiamo la prenotazione di un appartamento in " + r.agenzia.citta +
                     " di proprietà del sig. " + r.proprietario + "  in via  " + r.via + " " +
                     r.appartamento.numero_civico + " con n° " + vani + " vani e n° " +
                     r.appartamento.posti_letto + " letti. Appartamento tipo " + tipo);
    foglio.write(16, A,
                 " Per il periodo dal " + data_breve(r.prenotazione.dal) + " dopo le ore " +
                     orari.ingresso + " al " + data_breve(r.prenotazione.al) + " entro le ore " +
                     orari.uscita + " alle condizioni di seguito riportate");
}

/// A line among the extras, and what it adds to the sum due on arrival.
struct Extra {
    QString testo;
    Importo da_pagare;
};

// The booking's field tells which of three cases holds: not due, already paid, or still to pay.
// The first two leave da_pagare at its default, the value from which the sum in scrivi_extra
// starts. An amount still due is the one passed in by the caller, while a paid one is read from
// the booking.
Extra cauzione(const Ricevuta& r)
{
    const QString& voce = r.prenotazione.cauzione;
    if (voce == non_dovuto)
        return {"Cauzione per appartamento non dovuto"};
    if (versato(voce))
        return {"Cauzione   € " + formatta_importo(voce) + "  per appartamento già versata"};
    return {"Cauzione per L'appartamento  ............................€ " +
                r.cauzione_dovuta.testo(),
            r.cauzione_dovuta};
}

// Has the same three cases as cauzione, but what is still due is the agency's price for cleaning.
// The text and da_pagare must use the same price, or the printed lines would not add up to the
// total.
Extra pulizia(const Ricevuta& r)
{
    const QString& voce = r.prenotazione.pulizia;
    if (voce == non_dovuto)
        return {"Pulizia finale non richiesta "};
    if (versato(voce))
        return {"Pulizia finale già versata  ...................... € " + formatta_importo(voce)};
    return {"Pulizia finale obbligatoria da versare ...................... € " +
                formatta_importo(r.agenzia.pulizia),
            Importo::da(r.agenzia.pulizia)};
}

/// The text takes the price of one, how many, and their cost.
Extra a_quantita(const QString& testo, const QString& prezzo, const QString& quantita)
{
    // The quantity is printed as entered when it is above zero, otherwise as "0". At a price of 10
    // for 3 persons, the text takes 10, 3 and a cost of 30.
    const int quanti = numero(quantita);
    const Importo costo = Importo::da(prezzo) * quanti;
    // One call fills the three markers together, so a percent sign inside an inserted text is not
    // taken for a marker.
    return {testo.arg(formatta_importo(prezzo), quanti > 0 ? quantita : "0", costo.testo()), costo};
}

void scrivi_extra(sheet::Sheet& foglio, const Ricevuta& r)
{
    // The order here is the order on paper, in A21 to A25. A seventh entry would land in A27,
    // which scrivi_firme overwrites afterwards.
    const std::array extra{
        cauzione(r),
        a_quantita("Letto aggiunto € (%1) per n. %2 Letti .................... € %3",
                   r.agenzia.costo_letto, r.prenotazione.letti_aggiunti),
        pulizia(r),
        Extra{"Consumi vedi punto 3."},
        a_quantita("Lenzuola € (%1) a pers./settim. n. %2 persone ...... € %3",
                   r.agenzia.costo_lenzuola, r.prenotazione.lenzuola),
    };
    foglio.write(19, A, "Extra da pagare all’arrivo\u00a0:");
    Importo totale;
    for (int riga = 21; const Extra& voce : extra) {
        foglio.write(riga++, A, voce.testo);
        // Deposit 200 due, two beds at 30, cleaning 50 due and linen for four at 10 give 200 + 60
        // + 50 + 40 = 350; the line on consumption adds nothing.
        totale += voce.da_pagare;
    }
    foglio.write(26, B, "  extra da pagare:.............................€  " + totale.testo());
}

void scrivi_prezzo(sheet::Sheet& foglio, const Ricevuta& r)
{
    const Prenotazione& prenotazione = r.prenotazione;
    // The VAT is only mentioned beside the price: no sum on the receipt includes it.
    const QString iva = r.agenzia.affitto_con_iva == "si"
                            ? " ( + IVA " + r.agenzia.perc_iva + " % all'arrivo)"
                            : QString{};
    foglio.write(19, B,
                 " Prezzo stabilito.............................€  " +
                     formatta_importo(prenotazione.affitto) + iva);
    foglio.write(21, B,
                 "Acconto versato ..............................€  " +
                     formatta_importo(prenotazione.acconto));

    // What is left of the rent once the down payment is taken off. With a rent of 1000, 300 paid
    // and an agency fee of 50 still due, the result is 750.
    Importo alla_consegna = Importo::da(prenotazione.affitto) - Importo::da(prenotazione.acconto);
    // A fee already paid is shown but not added to the balance. One still to pay, marked by a zero
    // amount that is not non_dovuto, is shown and added at the agency's rate. In the remaining
    // cases B22 keeps the template's text.
    if (versato(prenotazione.diritti)) {
        foglio.write(22, B,
                     " Diritti Agenzia versata .....................€   " +
                         formatta_importo(prenotazione.diritti));
    } else if (prenotazione.diritti != non_dovuto && Importo::da(prenotazione.diritti).zero()) {
        foglio.write(22, B, "Diritti Agenzia da versare  ................€   " + r.agenzia.diritti);
        alla_consegna += Importo::da(r.agenzia.diritti);
    }
    foglio.write(23, B, " Restano da pagare alla consegna");
    foglio.write(24, B,
                 " (esclusi gli extra).............................€  " + alla_consegna.testo());
}

void scrivi_firme(sheet::Sheet& foglio, const Ricevuta& r)
{
    const Agenzia& agenzia = r.agenzia;
    const QStringList recapiti{agenzia.nome, agenzia.via, agenzia.citta, agenzia.telefono,
                               agenzia.tel_responsabile};
    // Column A is written here in rows 27 and 30, between the extras, which end at row 25, and the
    // contract's terms, which start at row 33.
    foglio.write(27, A,
                 "L’appartamento viene consegnato alle condizione riportate nell'Art. "
                 "1-2-3-4-5-6-7-8-9 ed espressamente accettate.");
    foglio.write(30, A,
                 "Le chiavi dovranno essere ritirate presso l’ufficio dell'Ag. " +
                     recapiti.join("   "));
    foglio.write(27, B, "Firma del villeggiante");
    foglio.write(29, B, QString(59, u'-'));
    foglio.write(30, B, "della Data            per accettazione");
    foglio.write(32, B, r.data + QString(8, u' ') + agenzia.nome);
    foglio.write(53, B, " Firma." + QString(37, u'_'));
}

} // namespace

void stampa_ricevuta_prenotazione(Stampante& stampante, const QString& prenotazione_da_stampare,
                                  Importo cauzione_da_stampare)
{
    const Archivio& archivio = stampante.archivio();
    // The data comes first, so that a booking that does not exist or was revoked is refused before
    // the template is opened.
    const Ricevuta ricevuta = raccogli(archivio, prenotazione_da_stampare, cauzione_da_stampare);

    // Nothing is cleared on this page, unlike on the letterhead documents: a cell that no function
    // below writes shows the template's own text.
    sheet::Sheet foglio = apri_modello(archivio, "prenotazione.xls");
    foglio.start_page(1);
    metti_logo(foglio, leggi_logo(archivio));
    scrivi_intestazione(foglio, ricevuta);
    scrivi_soggiorno(foglio, ricevuta);
    scrivi_extra(foglio, ricevuta);
    scrivi_prezzo(foglio, ricevuta);
    scrivi_firme(foglio, ricevuta);
    // The terms go down column A from row 33, one row to a text. An empty term leaves the
    // template's wording in its row.
    scrivi_colonna(foglio, 33, condizioni(ricevuta));

    stampante.stampa(foglio, QString{"Ricevuta %1-%2"}
                                 .arg(archivio.anno_gestione())
                                 .arg(con_zeri(numero(prenotazione_da_stampare), 3)));
}

} // namespace torvela
