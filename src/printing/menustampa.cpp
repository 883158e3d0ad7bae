/*
 * Builds the window of the print menu and answers its buttons. The constructor lays the frames
 * over one another in a single space, with the invitation among them, and connects the handlers. A
 * press on a main button goes through premi to apri, which shows that button's frame and hides the
 * rest. The switches for the lists print as soon as they are turned on, while the free periods
 * wait for a print button of their own. The handlers share `aperta`, the main button now marked,
 * and the states of the switches.
 */
#include "printing/menustampa.h"

#include "panels/elenchi_di_scelta.h"
#include "panels/intestazione.h"

namespace torvela {

menustampa::menustampa(const Contesto& contesto)
    : Window("menustampa", "MENU STAMPA"), contesto(contesto)
{
    Items riquadri{invito};
    for (const Scelta& una : scelte) {
        // The handler keeps the address of the element in `scelte`, and apri later compares it
        // with `aperta`. A loop over copies would leave it pointing at nothing.
        una.pulsante.on_click([this, &una] { premi(una); });
        if (una.riquadro)
            riquadri.push_back(*una.riquadro);
    }
    set_page(intestazione(*this, contesto.archivio, {label("Label1", "MENU  STAMPE").title()},
                          label("Label2", " ANNO DI GESTIONE " + contesto.anno()).subtitle()),
             row({colonna_scelte(), grow(overlay(riquadri))}),
             {stretch(), exit_button("Command3")});

    completa.on_click([this] {
        // The two switches exclude each other, but both may be off, and then the print button is
        // hidden. Turning on the month switch does not show that button: choosing a month does.
        per_mese.set_on(false);
        mostra_disponibilita();
        stampa_periodi.setVisible(completa.is_on());
    });
    per_mese.on_click([this] {
        completa.set_on(false);
        mostra_disponibilita();
        if (!per_mese.is_on())
            stampa_periodi.hide();
    });
    mesi.on_click([this] { stampa_periodi.show(); });
    stampa_periodi.on_click([this] { stampa_disponibilita(); });
    for (const Elenco& uno : elenchi)
        uno.interruttore.on_click([this, &uno] { stampa_elenco(uno); });

    mesi.fill(mesi_o_tutti());
    mesi.setCurrentIndex(0);
    mostra_disponibilita();
    // Hides the frames and shows the invitation, so the window starts with nothing chosen.
    apri(nullptr);
}

menustampa::Scelta menustampa::scelta(const QString& pulsante, const QString& figura, Label& nome,
                                      Frame* riquadro)
{
    return {*new Tasto{*this, pulsante, figura, nome.text(), 48}, nome.bold(), riquadro};
}

menustampa::Elenco menustampa::elenco(const QString& interruttore, Label& nome, Registro registro)
{
    return {switch_button(interruttore, "STAMPA L'ELENCO " + nome.text()), nome, registro};
}

Item menustampa::colonna_scelte()
{
    std::vector<Items> righe;
    for (const Scelta& una : scelte)
        righe.push_back({una.pulsante, una.nome});
    return frame({}, grid(righe));
}

Frame& menustampa::riquadro_invito()
{
    return frame({}, column({stretch(), aligned(label({}).picture("print", 44), Qt::AlignHCenter),
                             aligned("SCEGLI CHE COSA STAMPARE", Qt::AlignHCenter), stretch()}));
}

Frame& menustampa::riquadro_disponibilita()
{
    mesi.setAccessibleName("MESE");
    return frame("PERIODI LIBERI DA STAMPARE",
                 column({grid({{label({}).picture("summary", 20), completa, grow(invito_completa)},
                               {label({}).picture("calendar", 20), per_mese,
                                row({overlay({invito_per_mese, mesi}), stretch()})}}),
                         stretch(), row({stretch(), stampa_periodi})}))
        .named("STAMPDISPON");
}

Frame& menustampa::riquadro_elenchi()
{
    Items righe;
    for (const Elenco& uno : elenchi)
        righe.push_back(row({uno.interruttore, grow(uno.nome)}));
    righe.push_back(stretch());
    return frame("ELENCO DA STAMPARE", column(righe)).named("SCELTA");
}

void menustampa::premi(const Scelta& premuta)
{
    // A second press on the open button closes its frame. A button without a frame has nothing to
    // close and simply stays marked.
    if (aperta == &premuta && premuta.riquadro) {
        apri(nullptr);
        return;
    }
    // The bookings are read anew at each opening, so changes made since the last one appear. Until
    // the first opening the lists are empty.
    if (premuta.riquadro == &ristampa.riquadro())
        ristampa.carica();
    apri(&premuta);
}

void menustampa::apri(const Scelta* nuova)
{
    aperta = nuova;
    for (const Scelta& una : scelte) {
        // Compares addresses, so a null `aperta` marks no button and hides all the frames.
        const bool segnata = &una == aperta;
        una.pulsante.caption(segnata ? "_" : "");
        una.pulsante.accendi(segnata);
        if (una.riquadro)
            una.riquadro->setVisible(segnata);
    }
    invito.setVisible(!aperta || !aperta->riquadro);
}

void menustampa::mostra_disponibilita()
{
    // With both switches off, both captions show; with the whole season chosen, just its own; with
    // a single month, neither, since the list of months takes the place of the second.
    invito_completa.setVisible(!per_mese.is_on());
    invito_per_mese.setVisible(!per_mese.is_on() && !completa.is_on());
    mesi.setVisible(per_mese.is_on());
}

void menustampa::stampa_disponibilita()
{
    // A month key of 0 prints the same document as the switch for the whole season; a key of 5 is
    // passed on as 5.
    if (completa.is_on() || mesi.key() == 0)
        stampa_disponibilita_totale(contesto.stampante);
    else
        stampa_disponibilita_mese(contesto.stampante, mesi.key());
}

void menustampa::stampa_elenco(const Elenco& scelto)
{
    // The click that turns a switch off arrives here too and must not print.
    if (!scelto.interruttore.is_on())
        return;
    for (const Elenco& uno : elenchi)
        uno.interruttore.set_on(&uno == &scelto);
    stampa_elenco_anagrafica(contesto.stampante, scelto.registro);
}

} // namespace torvela
