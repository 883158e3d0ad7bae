/*
 * Browses the free periods of one apartment and lets the days of the one shown be picked again.
 * Activation loads the periods; the scroll bar then goes through sfoglia(), which looks for a free
 * one, to mostra(), which fills the page. The days picked stay in the two date boxes until esci()
 * hands them over.
 */
#include "bookings/pagina/modperiodi.h"

#include "panels/intestazione.h"

namespace torvela {

ModPeriodi::ModPeriodi(const Contesto& contesto, int periodo, const Titolare& titolare,
                       Consegna consegna)
    : Window("ModPeriodi", "MODIFICA PERIODI"), contesto(contesto), consegna(std::move(consegna)),
      mostrato(periodo)
{
    set_page(intestazione(*this, contesto.archivio, {label({}, "MODIFICA PERIODI").title()},
                          row({"PERIODI INSERITI", inseriti})),
             column({riquadro_titolare(titolare), grow(riquadro_periodo())}),
             {stretch(), exit_button("ESCI").on_click([this] { esci(); })});

    vedi.on_click([this] {
        barra.show();
        barra.focus();
    });
    barra.on_change([this] {
        // From period 5, moving the bar to 7 searches upwards from 7, and moving it to 3 searches
        // downwards from 3. A change to the value already shown is ignored.
        if (barra.value() != mostrato)
            sfoglia(barra.value(), barra.value() > mostrato ? 1 : -1);
    });
}

Item ModPeriodi::riquadro_titolare(const Titolare& titolare)
{
    const auto casella = [this](const QString& nome, const QString& testo) -> TextBox& {
        TextBox& nuova = text_box(nome).display();
        nuova.set_text(testo);
        return nuova;
    };
    return frame("APPARTAMENTO DEL SIG.", row({casella("Text1", titolare.codice).chars(5),
                                               casella("Text2", titolare.nome).at_least(46),
                                               casella("Text3", titolare.via).at_least(24)}));
}

Item ModPeriodi::riquadro_periodo()
{
    QLayout* dati = grid({{"PERIODO N°", "APPART.", "DAL", "AL", "PREZZO", "SITUAZ"},
                          {numero_periodo, appartamento, dal.posto(), al.posto(), prezzo, stato}});
    return frame("PERIODI E PREZZI", column({dati, row({vedi, grow(barra)}), stretch()}))
        .named("PERIODI_PREZZI");
}

void ModPeriodi::activate()
{
    periodi = carica_periodi(contesto.archivio);
    inseriti.set_text(QString::number(periodi.righe()));
    barra.set_maximum(periodi.righe());
    sfoglia(mostrato, 1); // It may have been let since the opener listed it.
}

void ModPeriodi::sfoglia(int da, int passo)
{
    // 0 means that there is no free period that way; the present one is then shown again, which
    // also puts the bar back.
    const int libero = prossimo_periodo_libero(periodi, periodi[mostrato].appartamento, da, passo);
    mostra(libero != 0 ? libero : mostrato);
}

void ModPeriodi::mostra(int periodo)
{
    // Set before the bar is moved below, so that the bar's change handler sees the same number and
    // does not start another search.
    mostrato = periodo;
    numero_periodo.set_text(con_zeri(periodo, 3));
    appartamento.set_text(periodi[periodo].appartamento);
    // Days picked for the period shown before are dropped in favour of this period's own.
    dal.mostra(periodi[periodo].dal);
    al.mostra(periodi[periodo].al);
    prezzo.set_text(periodi[periodo].prezzo);
    stato.set_text(periodi[periodo].stato);
    barra.set_value(periodo);
}

bool ModPeriodi::controllaperiodi(const Soggiorno& giorni)
{
    // Each date box passes its new day together with the day the other box holds; on false it
    // keeps its old date.
    if (!invade_altro_periodo(periodi, mostrato, giorni))
        return true;
    tell(" LA DATA SCELTA E' GIA' COMPRESA IN UN PERIODO ");
    return false;
}

void ModPeriodi::esci()
{
    // The price is the period's own, even if its days were picked again.
    if (consegna)
        consegna({mostrato, {dal.data(), al.data()}, Importo::da(periodi[mostrato].prezzo)});
    leave();
}

} // namespace torvela
