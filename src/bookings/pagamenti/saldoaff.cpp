/*
 * Takes one payment on a booking and stores it when the clerk confirms. The constructor copies the
 * booking's amounts and shows them; the tick boxes then decide which due agency items count, and
 * voci() reads them afresh for the residue shown, for the check and for storing. A typed amount is
 * checked when its box is left, and a refused one is cleared, so that conferma() finds nothing to
 * store. The caller hears the new state before the window is left.
 */
#include "bookings/pagamenti/saldoaff.h"

#include "panels/intestazione.h"

namespace torvela {

saldoaff::saldoaff(const Contesto& contesto, const PrenotazioneScelta& scelta,
                   Registrato registrato)
    : Window("saldoaff", "SALDO PRENOTAZIONE"), contesto(contesto),
      prenotazione(scelta.riga.numero), importi(scelta.importi), registrato(std::move(registrato))
{
    Label& consiglio = label({}, "Doppio clic sull'importo per tutto il dovuto").subtitle();
    set_page(intestazione(*this, contesto.archivio,
                          {label({}, "SALDO PRENOTAZIONE - " + contesto.anno()).title()}),
             column({testata_prenotazione(*this, scelta, text_box("Text16"), text_box("Text17")),
                     row({conteggi.riquadro(), grow(riquadro_agenzia())}),
                     frame("PAGAMENTO", form({{"IMPORTO VERSATO", grow(row({versato, consiglio})),
                                               "DATA ODIERNA", data}}))}),
             {stretch(), pulsante_conferma, exit_button("ESCI")});

    versato.on_click([this] { versato.clear(); });
    // With 300 of rent left, two items due at 50 and 30 and the third excluded, a double click
    // enters 380.
    versato.on_double_click([this] { accetta(importi.residuo + voci().totale()); });
    versato.on_leave([this] { controlla_versato(); });
    pulsante_conferma.on_click([this] { conferma(); });

    conteggi.mostra(importi);
    calcola_residuo();
    data.set_text(data_breve(contesto.oggi()));
    versato.focus();
}

Importo saldoaff::RigaVoce::da_incassare() const
{
    // An item that is not due counts as zero, ticked or not; one due at 50 counts 50 until it is
    // ticked.
    return voce.dovuta && !esclusa.isChecked() ? Importo::da(voce.tariffa) : Importo{};
}

Items saldoaff::riga(const QString& titolo, const RigaVoce& voce)
{
    voce.registrata.amount().display().set_text(voce.voce.registrata);
    voce.tariffa.amount().display().set_text(voce.voce.tariffa);
    // The handler keeps a reference to the row, so riga() needs one that lives as long as the
    // window, as the members diritti, pulizia and cauzione do.
    voce.esclusa.on_click([this, &voce] { cambia_esclusione(voce); });
    voce.registrata.setAccessibleName(titolo);
    voce.tariffa.setAccessibleName(titolo + " DA INCASSARE");
    voce.esclusa.setAccessibleName("ESCLUDI " + titolo);
    return {grow(titolo), voce.registrata, aligned(voce.esclusa, Qt::AlignCenter), voce.tariffa};
}

Item saldoaff::riquadro_agenzia()
{
    const auto titolo = [](const char* testo) { return aligned(testo, Qt::AlignCenter); };
    residuo_agenzia.setAccessibleName("RESIDUO DI AGENZIA");
    return frame("IMPORTI DI AGENZIA",
                 grid({{{}, titolo("Già versato"), titolo("Escludi"), titolo("Da incassare")},
                       riga("DIRITTI DI AGENZIA", diritti),
                       riga("PULIZIA FINALE", pulizia),
                       riga("CAUZIONE", cauzione),
                       {label({}, "RESIDUO").bold(), {}, {}, residuo_agenzia}}));
}

VociAgenzia saldoaff::voci() const
{
    return {diritti.da_incassare(), pulizia.da_incassare(), cauzione.da_incassare()};
}

void saldoaff::calcola_residuo()
{
    residuo_agenzia.set_importo(voci().totale());
    // An amount that does not count is greyed, so that the column adds up for the eye.
    for (const RigaVoce* voce : {&diritti, &pulizia, &cauzione})
        voce->tariffa.setEnabled(!voce->da_incassare().zero());
}

void saldoaff::cambia_esclusione(const RigaVoce& voce)
{
    // A tick on an item that is not due is taken back at once, and the amount entered stays.
    if (!voce.voce.dovuta) {
        voce.esclusa.set_checked(false);
        return;
    }
    // The amount was entered for the old choice of items, so it must be given again; accetta()
    // then brings the date back.
    versato.clear();
    data.clear();
    calcola_residuo();
}

void saldoaff::accetta(Importo importo)
{
    versato.set_importo(importo);
    data.set_text(data_breve(contesto.oggi()));
}

void saldoaff::controlla_versato()
{
    if (versato.empty())
        return;
    const auto importo = Importo::leggi(versato.text());
    if (importo && pagamento_ammesso(importo->al_centesimo(), importi.residuo, voci())) {
        accetta(*importo);
        return;
    }
    tell(" IL VALORE DIGITATO NON PUO' ESSERE VALIDO ");
    versato.clear();
}

void saldoaff::conferma()
{
    if (versato.empty()) {
        tell("INSERISCI L'IMPORTO A SALDO ", "CONFERMA SALDO");
        return;
    }
    const StatoPrenotazione stato = registra_pagamento(
        contesto.archivio, {prenotazione, contesto.oggi(), versato.importo(), voci()});
    // Hidden as soon as the payment is stored, so that it cannot be confirmed a second time from
    // here.
    pulsante_conferma.hide();
    registrato(stato);
    leave();
}

} // namespace torvela
