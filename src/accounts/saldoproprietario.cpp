/*
 * Shows what is due to an owner and stores a payment against it. Whenever the owner changes,
 * mostra_proprietario copies him from the chooser into the display boxes and recalculates the
 * residue. salva builds the payment from those boxes, stores it, empties the entry and shows the
 * new residue. prepara_saldo checks the account before it creates the window.
 */
#include "accounts/saldoproprietario.h"

#include "accounts/estrattocontopropr.h"
#include "common/refusal.h"
#include "panels/intestazione.h"
#include "store/conti.h"

namespace torvela {

SaldoProprietario::SaldoProprietario(const Contesto& contesto,
                                     const std::optional<Proprietario>& proprietario)
    : Window("SaldoProprietario", "ACCONTO / SALDO AL PROPRIETARIO"), contesto(contesto)
{
    set_width(9000);
    set_page(intestazione(*this, contesto.archivio,
                          {label("Label1", "ACCONTO / SALDO AL PROPRIETARIO").title()}),
             column({riquadro_proprietario(), grow(riquadro_pagamento())}),
             {button("RITORNA", "back", "RITORNA AI DETTAGLI").on_click([this] { ritorna(); }),
              stretch(), button("SALVA", "save", "SALVA").primary().on_click([this] { salva(); }),
              exit_button("ESCI")});

    // A click starts the amount afresh, a double click copies the amount due, and leaving the box
    // formats what was typed.
    importo.on_click([this] { importo.clear(); })
        .on_double_click([this] { importo.set_text(dovuto.text()); })
        .on_leave([this] { importo.format_importo(); });
    for (Option* mezzo : {&contanti, &assegno, &bonifico})
        mezzo->on_click([this] { mostra_mezzo(); });

    contanti.select();
    data.set_date(contesto.oggi());
    // The owner is set first because ricarica looks him up by code in the register it has just
    // read. Neither call runs the chooser's handler, hence the explicit mostra_proprietario.
    scelta.imposta(proprietario);
    scelta.ricarica();
    mostra_proprietario();
}

Item SaldoProprietario::riquadro_proprietario()
{
    Button& altro = button("cambioprop", "change", "CAMBIA").on_click([this] { cambia(); });
    return frame("PROPRIETARIO",
                 form({{"NOMINATIVO", row({grow(scelta.posto()), altro})},
                       {"VIA", via},
                       {"CITTA'", citta},
                       {"COD.  PROPRIET.", row({codice, stretch(), "IMPORTO DOVUTO €", dovuto})}}));
}

Item SaldoProprietario::riquadro_pagamento()
{
    const Agenzia agenzia = carica_agenzia(contesto.archivio);
    const QStringList luogo{agenzia.nome, agenzia.localita(), data_breve(contesto.oggi())};
    return frame("ACCONTO / SALDO  ODIERNO",
                 form({{label("Label3", luogo.join("   -   ")).subtitle()},
                       {"DATA", row({data, stretch(), "IMPORTO  €", importo})},
                       {contanti},
                       {assegno, nota_assegno},
                       {bonifico, nota_bonifico}}))
        .named("Frame1");
}

void SaldoProprietario::mostra_proprietario()
{
    // Without a choice a default record blanks the boxes, and the amount due is left empty rather
    // than calculated.
    const Proprietario proprietario = scelta.scelto().value_or(Proprietario{});
    via.set_text(proprietario.via);
    citta.set_text(proprietario.citta);
    codice.set_text(proprietario.codice);
    dovuto.clear();
    if (!scelta.scelto())
        return;
    dovuto.set_importo(calcola_estratto_conto(contesto.archivio, proprietario).residuo());
    importo.focus();
}

void SaldoProprietario::mostra_mezzo()
{
    // A note is hidden but not emptied, so its text is there again if the user returns to that
    // means of payment.
    nota_assegno.setVisible(assegno.isChecked());
    nota_bonifico.setVisible(bonifico.isChecked());
}

void SaldoProprietario::svuota_pagamento()
{
    for (TextBox* casella : {&importo, &nota_assegno, &nota_bonifico})
        casella->clear();
}

void SaldoProprietario::salva()
{
    // A damaged file refused only afterwards would look like a payment to be made again.
    mostra_proprietario();
    // Only a cheque is told apart: cash and a bank transfer both give con_assegno as false.
    paga_proprietario(contesto.archivio, {.data = data.date(),
                                          .proprietario = codice.text(),
                                          .importo = importo.importo(),
                                          .con_assegno = assegno.isChecked()});
    svuota_pagamento();
    mostra_proprietario();
}

void SaldoProprietario::cambia()
{
    // The choice must be emptied first, or mostra_proprietario would show the old owner again.
    // Finding none, it returns before it moves the focus to the amount.
    scelta.cambia();
    mostra_proprietario();
    svuota_pagamento();
    contanti.select();
}

void SaldoProprietario::ritorna()
{
    // The details follow the owner chosen here, who may differ from the one the window was opened
    // for.
    auto& dettagli = desktop().recall<EstrattoContoPropr>(contesto);
    if (scelta.scelto())
        dettagli.passa_a(*scelta.scelto());
    hand_over(dettagli, Afterwards::close_me);
}

Window& prepara_saldo(Desktop& desktop, const Contesto& contesto,
                      const std::optional<Proprietario>& proprietario, const QString& titolo)
{
    // Only a residue of exactly zero is refused: with -20 the window still opens. Without an owner
    // there is no account to test. The refusal is thrown before the window is created.
    if (proprietario && calcola_estratto_conto(contesto.archivio, *proprietario).residuo().zero())
        throw Refusal{"IL PROPRIETARIO E' GIA' STATO LIGUIDATO !! ", titolo};
    return desktop.create<SaldoProprietario>(contesto, proprietario);
}

} // namespace torvela
