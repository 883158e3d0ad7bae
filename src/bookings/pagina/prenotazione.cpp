/*
 * Takes a new booking from an empty page to a stored and printed one. Choosing an apartment lists
 * its free periods and unlocks the client; a chosen period brings its price into the amounts.
 * salva() collects the parts, stores them and locks the frames, after which stampa() can print the
 * receipt. salvata holds the stored number and note, and is empty until then; saving, printing,
 * the note and the way out all depend on it. A Refusal thrown on the way also ends annulla() or
 * esci(), so the page is neither cleared nor left.
 */
#include "bookings/pagina/prenotazione.h"

#include "common/refusal.h"
#include "desktop/look.h"
#include "panels/intestazione.h"
#include "printing/documenti/documenti.h"

namespace torvela {
namespace {

constexpr auto titolo_salva = "SALVA PRENOTAZIONE";
constexpr auto titolo_uscita = "USCITA DALLA PRENOTAZIONE ";
constexpr auto vuoi_registrare =
    "LA PRENOTAZIONE NON E' STATA REGISTRATA...\nVUOI REGISTRARE LA PRENOTAZIONE ?";

} // namespace

prenotazione::prenotazione(const Contesto& contesto)
    : Window("prenotazione", "PRENOTAZIONE"), contesto(contesto)
{
    const auto invia_email = [this] {
        tell("FUNZIONE NON DISPONIBILE", " INVIO CONTRATTO PER EMAIL");
    };
    set_width(16500);
    set_page(intestazione(*this, contesto.archivio,
                          {label("Label1", "PRENOTAZIONE  ANNO - " + contesto.anno()).title()},
                          row({"PRENOTAZIONE  N°", casella_numero, "DEL", casella_data})),
             column({appartamento.riquadro(),
                     grow(row({grow(riquadro_cliente, 3), grow(riquadro_periodo, 2)})),
                     row({riquadro_importi, riquadro_extra, grow(frame("NOTE", nota))})}),
             {"Diritti, pulizia e cauzione: un clic se non dovuti (ND), due clic se pagati ora",
              stretch(), button("SALVA", "save", "SALVA").primary().on_click([this] { salva(); }),
              button("STAMPA", "print", "STAMPA").on_click([this] { stampa(); }),
              button("inv_email", "mail", "INVIA CONTRATTO CON EMAIL")
                  .caption("EMAIL")
                  .on_click(invia_email),
              button("ANNULLA", "cancel", "ANNULLA").on_click([this] { annulla(); }),
              exit_button("ESCI").on_click([this] { esci(); })});

    for (QLineEdit* casella : findChildren<QLineEdit*>())
        look::set_disabled_ink(*casella, look::ink); // A saved page is still read to the client.
    nota.setAccessibleName("NOTE");
    nota.on_change([this] { cambiata_nota(); });
    // Comes last, so that a new window starts in the same state as a page that has been cleared.
    pulisci_pagina();
}

void prenotazione::pulisci_pagina()
{
    chiudi_modifica_periodo();
    cambia_appartamento();
    // Must come before the note is cleared: while salvata is set, cambiata_nota() would put the
    // stored note back and tell the clerk off.
    imposta_salvata({});
    frasi_extra.clear();
    cliente.pulisci();
    periodo.pulisci();
    importi.pulisci();
    extra.pulisci();
    nota.clear();
}

void prenotazione::cambia_appartamento()
{
    // Only a forecast: with 41 bookings on file it shows 42. salva() replaces it with the number
    // that the storing returns.
    casella_numero.set_text(QString::number(carica_prenotazioni(contesto.archivio).righe() + 1));
    data = contesto.oggi();
    casella_data.set_text(data_breve(data));
    // The client stays locked until carica_list_periodi() has found a free period for an
    // apartment.
    cliente.blocca(true);
    periodo.svuota();
    importi.blocca();
    appartamento.pulisci();
}

void prenotazione::carica_list_periodi()
{
    Calendario liberi = periodi_liberi(carica_periodi(contesto.archivio), appartamento.codice());
    if (liberi.empty()) {
        tell("NON E' STATO TROVATO NESSUN PERIODO LIBERO !! ", "LISTA PERIODI");
        // An apartment without free periods cannot be booked, so the page goes back to choosing
        // one; the note and the extras stay.
        cambia_appartamento();
        return;
    }
    periodo.elenca(std::move(liberi));
    cliente.blocca(false);
}

void prenotazione::conteggi_pren(const PeriodoScelto& scelto)
{
    // Reached also from the period window, whose days may differ from those listed; the amounts
    // are proposed again from the price handed over.
    periodo.mostra(scelto);
    importi.proponi(scelto.prezzo);
    appartamento.fissa();
}

void prenotazione::apri_modifica_periodo()
{
    // At most one period window serves the page, so an earlier one goes first. It is closed with
    // leave(), not through its exit button, and so hands nothing over.
    chiudi_modifica_periodo();
    modifica_periodo = &desktop().create<ModPeriodi>(
        contesto, periodo.numero(), appartamento.titolare(),
        [this](const PeriodoScelto& scelto) { conteggi_pren(scelto); });
    open(*modifica_periodo, Meanwhile::stay);
}

/// The page stays in use meanwhile: a picker left open would hand its period to the next booking.
void prenotazione::chiudi_modifica_periodo()
{
    if (modifica_periodo)
        modifica_periodo->leave();
}

void prenotazione::cambiata_nota()
{
    // Also ends the second call that putting the stored note back below may cause, as the texts
    // are then equal.
    if (!salvata || nota.text() == salvata->nota)
        return;
    nota.set_text(salvata->nota);
    tell(" LA PRENOTAZIONE E' GIA' SALVATA \n"
         " L'INSERIMENTO DELLA NOTA E' POSSIBILE SOLO \n"
         "DA MENU-PRENOTAZIONI-INSERIMENTO NOTA ",
         " PRENOTAZIONE");
}

/// The phrases of a refused attempt give way, so the note has each once, with the latest number.
void prenotazione::annota_extra()
{
    const QStringList frasi = extra.chiedi_frasi_per_la_nota();
    QString testo = nota.text();
    for (const QString& frase : std::as_const(frasi_extra)) {
        // Phrases are added at the end, so the last occurrence is the one to remove. A note "abc"
        // with the phrase "X2" reads "abcX2"; if the next attempt gives "X3", "X2" goes and it
        // reads "abcX3". A phrase that the clerk has edited is not found and stays.
        if (const qsizetype inizio = testo.lastIndexOf(frase); inizio >= 0)
            testo.remove(inizio, frase.size());
    }
    // Remembered even if the booking is refused afterwards, so that the next attempt can take
    // these phrases out again.
    frasi_extra = frasi;
    nota.set_text(testo + frasi.join(QString{}));
}

/// Refuses a page that lacks its apartment, its client or its period.
Prenotazione prenotazione::compilata() const
{
    // Checked in the order apartment, client, period; the first one missing is the one reported.
    if (!appartamento.scelto())
        throw Refusal{"NON E' STATO SCELTO NESSUN APPARTAMENTO !! ", titolo_salva};
    const QString codice_cliente = cliente.codice_registrato();
    if (codice_cliente.isEmpty())
        throw Refusal{"NON E' STATO INSERITO NESSUN CLIENTE !! ", titolo_salva};
    if (periodo.numero() == 0)
        throw Refusal{"NON E' STATO SCELTO NESSUN PERIODO !! ", titolo_salva};

    Prenotazione nuova{.appartamento = appartamento.codice(),
                       .cliente = codice_cliente,
                       .dal = periodo.giorni().dal,
                       .al = periodo.giorni().al,
                       .periodo = QString::number(periodo.numero())};
    // The amounts and the extras fill in their own fields of the booking.
    importi.compila(nuova);
    extra.compila(nuova);
    return nuova;
}

/// Not a refusal: such a period may also be a month that is merely not offered as a whole.
bool prenotazione::conferma_giorni_del_proprietario()
{
    QString giorni;
    for (const Soggiorno& tenuti : giorni_del_proprietario(carica_periodi(contesto.archivio),
                                                           appartamento.codice(), periodo.giorni()))
        giorni += "DAL " + data_breve(tenuti.dal) + " AL " + data_breve(tenuti.al) + u'\n';
    // Without any such nights the answer is true and no question is put.
    return giorni.isEmpty() ||
           confirm("IL SOGGIORNO OCCUPA NOTTI DI UN PERIODO RISERVATO AL PROPRIETARIO:\n" + giorni +
                       "VUOI REGISTRARE UGUALMENTE LA PRENOTAZIONE ?",
                   titolo_salva);
}

/// False when the clerk would rather not store the booking.
bool prenotazione::salva()
{
    // A second call stores nothing, yet reports success.
    if (salvata)
        return true;
    if (modifica_periodo)
        throw Refusal{"LA FINESTRA MODIFICA PERIODI E' ANCORA APERTA:\n"
                      "CHIUDILA, CONTROLLA LE DATE E GLI IMPORTI, POI SALVA",
                      titolo_salva};
    // Comes before the checks, so a refused attempt leaves its phrases in the note; the next call
    // replaces them.
    annota_extra();
    const Prenotazione nuova = compilata();
    if (!conferma_giorni_del_proprietario())
        return false;
    const int numero = registra_prenotazione(contesto.archivio, {nuova, data, nota.text()});
    casella_numero.set_text(QString::number(numero));
    // The note is kept exactly as stored, for cambiata_nota() to compare with.
    imposta_salvata(Salvata{numero, nota.text()});
    return true;
}

/// A saved page takes no changes, so that it shows what the files hold.
void prenotazione::imposta_salvata(std::optional<Salvata> stato)
{
    salvata = std::move(stato);
    for (Frame* riquadro :
         {&riquadro_cliente, &riquadro_periodo, &riquadro_importi, &riquadro_extra})
        riquadro->setEnabled(!salvata);
}

void prenotazione::stampa()
{
    if (!salvata)
        throw Refusal{"LA PRENOTAZIONE NON E' STATA SALVATA !! ", titolo_salva};
    salvata->stampata = true; // Even if no page comes out: a broken printer must not bar the exit.
    stampa_ricevuta_prenotazione(contesto.stampante, QString::number(salvata->numero),
                                 importi.cauzione_proposta());
}

/// Tells the clerk when a stored booking still has no receipt.
bool prenotazione::ricevuta_in_sospeso()
{
    // True stops both annulla() and esci(): a stored booking keeps its page until stampa() has
    // been called.
    if (!salvata || salvata->stampata)
        return false;
    tell("LA PRENOTAZIONE NON E' STATA STAMPATA...", titolo_uscita);
    return true;
}

void prenotazione::annulla()
{
    const Answer risposta = da_salvare() ? decide(vuoi_registrare, titolo_uscita) : Answer::no;
    if (risposta == Answer::cancel)
        return;
    // A yes that ends without storing, because the clerk backed out over the owner's nights, keeps
    // the page as it is. A no goes on and clears it unsaved.
    if (risposta == Answer::yes && !salva())
        return;
    if (!ricevuta_in_sospeso())
        pulisci_pagina();
}

void prenotazione::esci()
{
    const Answer risposta = da_salvare() ? ask(vuoi_registrare, titolo_uscita) : Answer::no;
    if (risposta == Answer::cancel) {
        annulla();
        return;
    }
    // As in annulla(), a yes has to end in a stored booking before the window may go; a no gives
    // the entries up.
    if (risposta == Answer::yes && !salva())
        return;
    if (!ricevuta_in_sospeso())
        leave();
}

} // namespace torvela
