/*
 * Runs the grid of an apartment's letting periods, from loading them into rows to storing, freeing
 * or deleting one. vedi_periodi fills the rows; after that, changed dates pass through the rules
 * of date_righe, and a period is stored by registra_periodi when its price box is left or its
 * state is changed. appartamento_ holds the apartment on the grid and is unset while the grid is
 * cleared. A row's posto is its place in that apartment's calendar, not a record number, so
 * numero_periodo looks the record up again before each write.
 */
#include "owners_apartments/calendario/griglia_periodi.h"

#include "common/refusal.h"
#include "store/anagrafiche.h"
#include "store/periodi.h"

#include <QScopeGuard>
#include <QShortcut>

#include <algorithm>

namespace torvela {
namespace {

// Has to stay even: riquadro() splits the rows into two equal columns, here 0 to 7 and 8 to 15,
// and an odd count would leave the last row off the page.
constexpr int numero_righe = 16;

/// A free period without a price is not on offer: its row stays vacant, to be entered again.
bool da_mostrare(const Periodo& periodo)
{
    // A period that is not free is shown even without a price, as one kept by the owner has none.
    return !periodo.libero() || Importo::da(periodo.prezzo).positivo();
}

} // namespace

GrigliaPeriodi::GrigliaPeriodi(Window& finestra, const Contesto& contesto)
    : finestra_(finestra), archivio_(contesto.archivio)
{
    for (int indice = 0; indice < numero_righe; ++indice)
        righe_.emplace_back(finestra, indice);
    // The handlers keep references to the rows, so all of them are built before the first is
    // connected. Adding rows later could leave those references dangling if the container moved
    // its elements.
    for (RigaPeriodo& riga : righe_)
        collega(riga);
    inseriti_.set_text(QString::number(carica_periodi(archivio_).righe()));
    pulisce_periodi();
}

void GrigliaPeriodi::collega(RigaPeriodo& riga)
{
    riga.spunta.on_click([this, &riga] { cambiata_spunta(riga); });
    riga.dal.on_click([this, &riga] { inizia_modifica(riga); });
    riga.dal.on_change([this, &riga] {
        // Picked from the calendar, the season's opening day moves on its own.
        if (riga.indice > 0 || !riga.dal.from_calendar())
            adegua(adegua_data, riga);
    });
    riga.al.on_click([this, &riga] {
        adegua(adegua_dataf, riga);
        inizia_modifica(riga);
    });
    riga.al.on_leave([this, &riga] { lasciato_ultimo_giorno(riga); });
    riga.prezzo.on_change([&riga] { riga.regola_tabulazione(); });
    riga.prezzo.on_leave([this, &riga] { lasciato_prezzo(riga); });
    riga.prezzo.on_double_click([&riga] { riga.riprendi_prezzo(); });

    const Handler cambia = [this, &riga] { cambio_stato(riga); };
    riga.stato.on_double_click(cambia);
    // The space bar is the keyboard's double click.
    new QShortcut{Qt::Key_Space, &riga.stato, [this, cambia] { finestra_.run(cambia); },
                  Qt::WidgetShortcut};
}

Item GrigliaPeriodi::riquadro()
{
    constexpr int meta = numero_righe / 2;
    return finestra_
        .frame("PERIODI E PREZZI - ANNO " + QString::number(archivio_.anno_gestione()),
               column({row({colonna(0, meta), stretch(), colonna(meta, meta)}),
                       row({"Spunta una riga, scegli le date e scrivi il prezzo.\nDoppio clic o "
                            "spazio su SITUAZ: periodo tenuto dal proprietario.",
                            stretch(), "APPARTAMENTO", codice_, "PERIODI INSERITI", inseriti_})}))
        .named("PERIODI_PREZZI");
}

Item GrigliaPeriodi::colonna(int prima, int quante) const
{
    std::vector<Items> celle{
        {{}, "DAL", "AL", aligned("PREZZO", Qt::AlignRight), aligned("SITUAZ", Qt::AlignHCenter)}};
    for (int indice = prima; indice < prima + quante; ++indice)
        celle.push_back(righe_[indice].controlli());
    QLayout* griglia = grid(celle);
    griglia->setSpacing(4);
    return griglia;
}

void GrigliaPeriodi::vedi_periodi(const QString& appartamento)
{
    const Periodi periodi = carica_periodi(archivio_);
    const Calendario calendario = calendario_di(periodi, appartamento);
    inseriti_.set_text(QString::number(periodi.righe()));
    // Clears appartamento_ as well, so intesta has to come after it.
    pulisce_periodi();
    intesta(appartamento);

    // Each period shown proposes its next day to the empty rows below it. The pickers take only
    // the last proposal, which is all that they would show.
    DateRighe proposte = date();
    auto periodo = calendario.begin();
    for (RigaPeriodo& riga : righe_) {
        riga.spunta.setEnabled(true);
        if (periodo == calendario.end())
            continue;
        // Set even when the period is not shown. If the second period is free and has no price,
        // row 1 looks vacant but keeps place 1, and a price entered there updates that record
        // instead of adding another.
        riga.posto = riga.indice;
        if (da_mostrare(periodo->second)) {
            riga.mostra(periodo->second);
            proposte[riga.indice] = riga.date();
            adegua_dataf(proposte, riga.indice);
        }
        ++periodo;
    }
    imposta_date(proposte);
}

void GrigliaPeriodi::intesta(const QString& appartamento)
{
    appartamento_ = appartamento;
    codice_.set_text(appartamento);
}

void GrigliaPeriodi::pulisce_periodi()
{
    // Without an apartment the ticks are disabled below, so no row can be opened. The methods that
    // read *appartamento_ depend on that.
    appartamento_.reset();
    codice_.clear();
    for (RigaPeriodo& riga : righe_) {
        riga.pulisci({archivio_.anno_gestione(), 1, 1});
        riga.spunta.setEnabled(false);
    }
}

void GrigliaPeriodi::mostra(const QString& appartamento)
{
    // A row that was begun before its card was stored stays, unless the code brings periods.
    if (appartamento_ == QString{} &&
        calendario_di(carica_periodi(archivio_), appartamento).empty())
        intesta(appartamento);
    // Asking again for the same apartment does not reload it, so a row being edited survives when
    // the card repeats its request.
    if (!appartamento_ || !stesso_codice(*appartamento_, appartamento))
        vedi_periodi(appartamento);
}

void GrigliaPeriodi::cambiata_spunta(RigaPeriodo& riga)
{
    // The tick already agrees with the row, for instance after it was put back by
    // proponi_cancellazione, so there is nothing to do.
    if (riga.spunta.isChecked() == riga.aperta())
        return;
    if (riga.spunta.isChecked())
        apri_periodo(riga);
    else if (riga.prezzo.empty())
        chiudi_periodo(riga);
    else
        proponi_cancellazione(riga);
}

void GrigliaPeriodi::apri_periodo(RigaPeriodo& riga)
{
    // Asked before this row is opened, so that it cannot be counted as the one already pending.
    const bool seconda = std::ranges::any_of(righe_, &RigaPeriodo::in_sospeso);
    riga.apri();
    if (seconda) {
        finestra_.tell("NON SI POSSONO APRIRE PIU' DI UN PERIODO ALLA VOLTA ");
        riga.chiudi();
    }
}

void GrigliaPeriodi::chiudi_periodo(RigaPeriodo& riga)
{
    // Leaving the last day locked the dates of the other rows. They are released here, before
    // closing changes what in_modifica() answers.
    if (riga.in_modifica())
        sblocca_calendari();
    riga.chiudi();
}

void GrigliaPeriodi::proponi_cancellazione(RigaPeriodo& riga)
{
    const bool confermata = finestra_.confirm(
        QString{" VUOI VERAMENTE CANCELLARE IL PERIODO N° %1 ?"}.arg(riga.indice + 1),
        " cancellare il periodo ");
    riga.spunta.set_checked(true); // Also after Yes, in case the deletion is refused.
    if (!confermata)
        return;
    // A row without a place was never stored, so reloading the grid is enough to drop it.
    if (riga.posto)
        cancella_periodo(archivio_, numero_periodo(riga));
    // A copy is passed because vedi_periodi takes a reference and resets appartamento_ before it
    // has finished using the code.
    vedi_periodi(QString{*appartamento_});
}

/// A period left half changed for another row shows again what the file holds.
void GrigliaPeriodi::inizia_modifica(RigaPeriodo& riga)
{
    for (RigaPeriodo& altra : righe_) {
        if (&altra != &riga)
            altra.annulla_modifica();
    }
    riga.inizia_modifica();
}

void GrigliaPeriodi::lasciato_ultimo_giorno(RigaPeriodo& riga)
{
    // With a price already there the days are checked when the period is stored, in
    // accetta_giorni.
    if (!riga.prezzo.empty())
        return;
    inizia_modifica(riga);
    adegua(adegua_dataf, riga);
    blocca_calendari(riga);
    // Comes last because it may throw; by then the rows below have their new dates and the other
    // rows are locked.
    controlla_sovrapposizione(riga);
}

/// A period's own days always pass, whatever has been entered above it since.
void GrigliaPeriodi::controlla_sovrapposizione(RigaPeriodo& riga)
{
    if (riga.ha_i_suoi_giorni() || controlla_periodi(date(), riga.indice))
        return;
    // Refused days fall back to the first of the chosen month: a first day of 20 July puts both
    // dates on 1 July.
    const QDate primo_del_mese{archivio_.anno_gestione(), riga.dal.date().month(), 1};
    riga.imposta_giorni({primo_del_mese, primo_del_mese});
    riga.rifiuta_giorni();
    throw Refusal{" LA DATA SCELTA E' GIA' COMPRESA IN UN PERIODO "};
}

/// When the days are refused, or the clerk thinks better of them, the row waits for others.
bool GrigliaPeriodi::accetta_giorni(RigaPeriodo& riga, const Periodo& periodo)
{
    controlla_sovrapposizione(riga);
    // Acts on each way out until it is dismissed, both when controlla_giorni throws and when the
    // clerk answers No. The overlap check stays above it because it resets the row by itself.
    QScopeGuard rifiuto{[this, &riga] {
        riga.rifiuta_giorni();
        adegua(adegua_dataf, riga);
    }};
    controlla_giorni(periodo);
    if (copre_notti_affittate(periodo, carica_prenotazioni(archivio_)) &&
        !finestra_.confirm(
            QString{"IL PERIODO DAL %1 AL %2 COMPRENDE NOTTI GIA' AFFITTATE.\nDIVENTERA' OCC: "
                    "FINCHE' SONO AFFITTATE NON SI POTRA' CORREGGERE NE' CANCELLARE.\nVUOI "
                    "REGISTRARLO LO STESSO ?"}
                .arg(data_breve(periodo.dal), data_breve(periodo.al))))
        return false;
    rifiuto.dismiss();
    return true;
}

void GrigliaPeriodi::lasciato_prezzo(RigaPeriodo& riga)
{
    // Leaving the box of a row that is not being edited must not store its period again.
    if (!riga.in_modifica() || riga.prezzo.empty())
        return;
    const auto importo = Importo::leggi(riga.prezzo.text());
    if (!importo || importo->negativo()) {
        riga.prezzo.focus();
        riga.prezzo.selectAll();
        throw Refusal{"IL PREZZO NON E' VALIDO E IL PERIODO NON E' STATO REGISTRATO:\nSCRIVI UN "
                      "IMPORTO MAGGIORE DI ZERO, CON LA VIRGOLA PRIMA DEI CENTESIMI"};
    }
    riga.prezzo.set_importo(*importo);
    // An amount that comes to zero in cents is not stored, since a free period without a price is
    // not on offer. The tip is cleared only once the price has been stored.
    if (!importo->al_centesimo().zero() &&
        registra_periodi(riga, importo->testo(), stato_periodo::libero))
        riga.prezzo.tip({});
}

void GrigliaPeriodi::cambio_stato(RigaPeriodo& riga)
{
    if (riga.libera()) {
        // Kept aside because the period is stored with no price, and showing the stored record
        // would lose it. It comes back as the tip of the price box.
        const QString prezzo = riga.prezzo.text();
        // Over nights that are let it is stored as taken, and shown so.
        if (!registra_periodi(riga, {}, stato_periodo::del_proprietario) ||
            riga.stato.text() != stato_periodo::del_proprietario)
            return;
        if (!prezzo.isEmpty())
            riga.prezzo.tip(prezzo);
        // Closed, and a tick offers the period again.
        riga.chiudi();
        riga.spunta.setEnabled(true);
    } else if (riga.stato.text() == stato_periodo::del_proprietario) {
        riga.libera_dal_proprietario();
    }
}

// Checks the days, stores the period and shows it again as the file now holds it. Returns false,
// with nothing written, when the clerk declines; a refusal leaves by exception.
bool GrigliaPeriodi::registra_periodi(RigaPeriodo& riga, const QString& prezzo,
                                      const QString& stato)
{
    const auto [dal, al] = riga.giorni();
    const Periodo periodo{*appartamento_, dal, al, prezzo, stato};
    if (!accetta_giorni(riga, periodo))
        return false;
    const int numero = salva_periodo(archivio_, numero_periodo(riga), periodo);

    const Periodi periodi = carica_periodi(archivio_);
    inseriti_.set_text(QString::number(periodi.righe()));
    // A new period is taken to be the last of its calendar, whatever row it was typed in. With
    // three periods already stored, one entered in row 5 gets place 3.
    if (!riga.posto)
        riga.posto = std::ssize(calendario_di(periodi, *appartamento_)) - 1;
    riga.mostra(periodi[numero]); // Over nights already let, it has been stored as "OCC".
    // Repeated after the save, because the row now shows the stored days and the vacant rows must
    // follow those.
    adegua(adegua_dataf, riga);
    sblocca_calendari();
    return true;
}

// Turns the row's place into the number of its record, using the calendar as the file has it now.
// A row without a place gives the marker for a new record.
int GrigliaPeriodi::numero_periodo(const RigaPeriodo& riga) const
{
    if (!riga.posto)
        return riga_nuova;
    const Calendario calendario = calendario_di(carica_periodi(archivio_), *appartamento_);
    // Place 2 needs at least three periods. With fewer, some have gone since the grid was filled,
    // and the write is refused.
    if (*riga.posto >= std::ssize(calendario))
        throw Refusal{"IL PERIODO NON E' PIU' IN ARCHIVIO: SCEGLI DI NUOVO L'APPARTAMENTO"};
    return std::next(calendario.begin(), *riga.posto)->first;
}

DateRighe GrigliaPeriodi::date() const
{
    DateRighe date;
    for (const RigaPeriodo& riga : righe_)
        date.push_back(riga.date());
    return date;
}

void GrigliaPeriodi::adegua(void (*regola)(DateRighe&, int), const RigaPeriodo& riga)
{
    DateRighe nuove = date();
    // The rule works on a copy of all the dates, and only those that it changed go back to the
    // pickers.
    regola(nuove, riga.indice);
    imposta_date(nuove);
}

void GrigliaPeriodi::imposta_date(const DateRighe& nuove)
{
    for (RigaPeriodo& una : righe_) {
        // Setting a date, even the same one, would disturb a picker that is being typed into.
        const auto [dal, al] = nuove[una.indice].giorni;
        if (una.dal.date() != dal)
            una.dal.set_date(dal);
        if (una.al.date() != al)
            una.al.set_date(al);
    }
}

void GrigliaPeriodi::blocca_calendari(const RigaPeriodo& in_modifica)
{
    // Keeps the dates of the other rows still while one period is being entered. registra_periodi
    // releases them after a save, and chiudi_periodo when the row is given up.
    for (RigaPeriodo& riga : righe_)
        riga.abilita_date(&riga == &in_modifica);
}

void GrigliaPeriodi::sblocca_calendari()
{
    for (RigaPeriodo& riga : righe_)
        riga.abilita_date(true);
}

} // namespace torvela
