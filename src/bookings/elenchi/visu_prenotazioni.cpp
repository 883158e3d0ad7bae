/*
 * Shows the year's bookings in a list, narrowed by at most one kind of filter at a time. A tick, a
 * date or a month leads to vedi(), which refuses an incomplete filter; filtro() then turns the
 * controls into a query and vediprenotazioni() puts the rows found into righe and the list.
 * Printing works from righe, so it repeats what was last drawn, and a click on a row opens the
 * client's own window. Bookings, clients and balances are loaded once, when the window is built.
 */
#include "bookings/elenchi/visu_prenotazioni.h"

#include "bookings/pagamenti/visuprenotcliente.h"
#include "common/refusal.h"
#include "panels/intestazione.h"

namespace torvela {

visu_prenotazioni::visu_prenotazioni(const Contesto& contesto)
    : Window("visu_prenotazioni", "VISUALIZZA PRENOTAZIONI"), contesto(contesto)
{
    // A starting width for the empty list; vediprenotazioni() sets the headings again once it
    // knows the names.
    intesta_elenco(24);
    elenco.setAccessibleName("PRENOTAZIONI");
    set_page(intestazione(*this, contesto.archivio,
                          {label({}, windowTitle()).title(),
                           label("Label6", "PER L'ANNO - " + contesto.anno()).subtitle()}),
             column({riquadri_filtri(), grow(elenco)}),
             {stretch(), pulsante_vedi, pulsante_stampa, exit_button("ESCI")});

    collega_filtri();
    elenco.on_click([this] { apri_cliente(); });
    pulsante_vedi.on_click([this] { vedi(); });
    pulsante_stampa.on_click([this] { stampa(); });

    // 1 January stands for "not given" in vedi(), so the four pickers must start from exactly this
    // value.
    for (DatePicker* data : {&dal, &al, &ingresso, &uscita})
        data->set_date(capodanno);
    mese.fill(numbered({"GENNAIO", "FEBBRAIO", "MARZO", "APRILE", "MAGGIO", "GIUGNO", "LUGLIO",
                        "AGOSTO", "SETTEMBRE", "OTTORE", "NOVEMBRE", "DICEMBRE"}));
    numero_mese.set_text("0");
}

/// The clients' column is as wide as the longest name it holds.
void visu_prenotazioni::intesta_elenco(int clienti)
{
    // The numbers are start and width in characters. With 24 for the clients, their column runs
    // from 52 to 76 and STATO starts at 79, three characters further on.
    elenco.headings({{"NUMERO PRENOTAZ.", 0, 7},
                     {"NUMERO APPART.", 7, 7, Qt::AlignHCenter},
                     {"DATA INIZIO", 13, 10, Qt::AlignHCenter},
                     {"DATA FINE", 26, 10, Qt::AlignHCenter},
                     {"IMPORTO RESIDUO", 39, 10, Qt::AlignRight},
                     {"CLIENTE", 52, clienti},
                     {"STATO", 55 + clienti, 6}});
}

// Lays the frame out as two rows, titles above controls. The titles are read back from the
// accessible names, so a field must have been named before it is passed in.
Item visu_prenotazioni::riquadro(const QString& nome, const QString& titolo, CheckBox& spunta,
                                 const Items& campi)
{
    spunta.setAccessibleName(titolo);
    // The empty first title sits above the tick and keeps both rows equally long.
    Items titoli{{}};
    Items controlli{spunta};
    for (const Item& campo : campi) {
        titoli.push_back(campo.widget->accessibleName());
        controlli.push_back(campo);
    }
    return frame(titolo, grid({titoli, controlli})).named(nome);
}

Item visu_prenotazioni::riquadri_filtri()
{
    const auto campo = [](const QString& titolo, QWidget& controllo) {
        controllo.setAccessibleName(titolo);
        return Item{controllo};
    };
    return row(
        {riquadro("periodi", "PER PERIODI", per_periodo, {campo("DAL", dal), campo("AL", al)}),
         riquadro("oldran", "INGRESSI", per_ingresso, {campo("DATA INIZIO", ingresso)}),
         riquadro("FINE", "USCITE", per_uscita, {campo("DATA FINE", uscita)}),
         grow(riquadro("Mese", "MESE", per_mese,
                       {grow(campo("SCEGLI IL MESE", mese)), campo("N°", numero_mese)}))});
}

void visu_prenotazioni::collega_filtri()
{
    // The pointer is captured by value, so each handler keeps its own tick after the loop has
    // moved on.
    for (CheckBox* spunta : spunte)
        spunta->on_click([this, spunta] { cambia_filtro(*spunta); });

    const auto vedi_con = [this](CheckBox& spunta) {
        spunta.set_checked(true);
        vedi();
    };
    dal.on_change([this] {
        per_periodo.set_checked(true);
        // Proposes the day after as the end: a start on 10 July gives 11 July.
        al.set_date(dal.date().addDays(1));
    });
    al.on_change([this] {
        per_periodo.set_checked(true);
        // While the start is still 1 January the period counts as half given, and the list waits.
        // A period that really starts on that day is drawn with the VEDI button.
        if (dal.date() != capodanno)
            vedi();
    });
    ingresso.on_change([this, vedi_con] { vedi_con(per_ingresso); });
    uscita.on_change([this, vedi_con] { vedi_con(per_uscita); });
    mese.on_click([this, vedi_con] {
        numero_mese.set_text(QString::number(mese.key()));
        vedi_con(per_mese);
    });
}

// Ticking one filter unticks the others and empties the list. Unticking leaves the rows on show
// until the next drawing, and resets the month but not the dates.
void visu_prenotazioni::cambia_filtro(const CheckBox& spunta)
{
    if (spunta.isChecked()) {
        for (CheckBox* altra : spunte)
            altra->set_checked(altra == &spunta);
        // The rows go together with the list, or stampa() would still print them.
        righe.clear();
        elenco.fill({});
    } else if (&spunta == &per_mese) {
        mese.set_text({});
        numero_mese.set_text("0");
    }
}

void visu_prenotazioni::vedi()
{
    // The refusal is thrown before the list is touched, so the rows of the last drawing stay as
    // they were.
    const auto rifiuta_se = [](bool manca, const QString& messaggio) {
        if (manca)
            throw Refusal{messaggio, "VEDI PRENOTAZIONI"};
    };
    // Both dates must still be 1 January to be refused: from 1 January to 5 January is a valid
    // period.
    rifiuta_se(per_periodo.isChecked() && dal.date() == capodanno && al.date() == capodanno,
               "NON E' STATA INDICATO IL PERIODO !! ");
    rifiuta_se(per_ingresso.isChecked() && ingresso.date() == capodanno,
               "NON E' STATA INDICATA LA DATA D'INGRESSO !! ");
    rifiuta_se(per_uscita.isChecked() && uscita.date() == capodanno,
               "NON E' STATA INDICATA LA DATA D'USCITA !! ");
    rifiuta_se(per_mese.isChecked() && mese.text().isEmpty(),
               "NON E' STATO INDICATO INDICATO IL MESE !! ");
    vediprenotazioni();
}

// The first tick found wins, in the order period, arrival, departure, month. An arrival travels in
// dal and a departure in al; without a tick the default filter is returned.
FiltroPrenotazioni visu_prenotazioni::filtro() const
{
    using Tipo = FiltroPrenotazioni::Tipo;
    if (per_periodo.isChecked())
        return {.tipo = Tipo::periodo, .dal = dal.date(), .al = al.date()};
    if (per_ingresso.isChecked())
        return {.tipo = Tipo::ingresso, .dal = ingresso.date()};
    if (per_uscita.isChecked())
        return {.tipo = Tipo::uscita, .al = uscita.date()};
    if (per_mese.isChecked())
        return {.tipo = Tipo::mese, .mese = mese.key()};
    return {};
}

void visu_prenotazioni::vediprenotazioni()
{
    righe = elenca_prenotazioni(prenotazioni, clienti, saldi, filtro());
    // The same width goes to the rows and to the headings, which would otherwise drift apart after
    // the name.
    const int nomi = larghezza_nomi(righe, &RigaPrenotazione::cliente);
    Lines testi;
    for (const RigaPrenotazione& riga : righe)
        testi.push_back({testo_riga(riga, nomi), riga.numero});
    if (testi.empty())
        testi = {{"  "}, {" NON E' STATA TROVATA NESSUNA PRENOTAZIONE DA VISUALIZZARE "}};
    intesta_elenco(nomi);
    elenco.fill(testi);
}

void visu_prenotazioni::apri_cliente()
{
    // Key 0 belongs to no booking, so there is no client to open.
    if (elenco.key() == 0)
        return;
    auto& finestra = desktop().create<VisuPrenotCliente>(
        contesto, cliente_di(prenotazioni[elenco.key()], clienti));
    finestra.offri_ritorno();
    hand_over(finestra, Afterwards::close_me);
}

void visu_prenotazioni::stampa()
{
    // A date is passed on only while its filter is ticked; otherwise an invalid QDate says that
    // there is none.
    stampa_elenco_prenotazioni(contesto.stampante, righe,
                               {.ingressi = per_ingresso.isChecked() ? ingresso.date() : QDate{},
                                .uscite = per_uscita.isChecked() ? uscita.date() : QDate{}});
}

} // namespace torvela
