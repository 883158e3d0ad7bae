/*
 * Builds the main menu and opens the windows its entries lead to. Some entries carry a list of
 * commands, the others act at once. activate() refreshes the heading, rereads the data folder and,
 * once prepara() has armed it, runs the check on arrivals. Commands and utilities need a known
 * data folder, so they pass through cartella_nota() first and stop when it has to bring up the
 * chooser.
 */
#include "shell/menu.h"

#include "bookings/elenchi/controlloentruscit.h"
#include "desktop/look.h"
#include "panels/intestazione.h"
#include "shell/archivi/cerca_cart.h"
#include "shell/info.h"
#include "shell/utilita.h"

namespace torvela {

MENU::MENU(const Contesto& contesto) : Window("MENU", "MENU"), contesto(contesto)
{
    // Kept so that the first entry can take the focus once the page is in place.
    Tasto& primo = gruppo("disponibilita", "calendar", label("Label6", "DISPONIBILITA'"), "List5",
                          comandi.disponibilita);
    gruppo("prenotazioni", "booking", label("Label4", "PRENOTAZIONE"), "List1",
           comandi.prenotazioni);
    gruppo("proprietar", "owner", label("Label2", "PROPRIETARI"), "List3", comandi.proprietari);
    gruppo("client", "client", label("Label13", "CLIENTI"), "List4", comandi.clienti);
    gruppo("appartamenti", "house", label("Label3", "APPARTAMENTI"), "List2", comandi.appartamenti);
    plancia.aggiungi("contabilita", "ledger", label("Label11", comandi.contabilita.voce))
        .on_click([this] {
            plancia.chiudi();
            esegui(comandi.contabilita);
        });
    plancia.aggiungi("utilit", "settings", label({}, "UTILITA'")).on_click([this] {
        plancia.chiudi();
        apri_utilita();
    });
    plancia.aggiungi("stampe", "print", label({}, comandi.stampe.voce)).on_click([this] {
        esegui(comandi.stampe);
    });

    set_width(11445);
    percorso.setAccessibleName("PERCORSO");
    set_page(testata(), plancia, {"PERCORSO", grow(percorso), exit_button("ESCI").on_click([this] {
                                      desktop().quit();
                                  })});
    primo.focus();
}

Item MENU::testata()
{
    Button& informazioni = button("Command1", "info", "INFORMAZIONI SUL PROGRAMMA").square();
    informazioni.on_click([this] { open(desktop().recall<INFO>(), Meanwhile::stay); });

    Label& programma = label("Label1", " *** TORVELA ***").bold();
    programma.set_text_colour(look::accent);
    nome_agenzia.wrapping();

    QLayout* agenzia = column({stretch(), nome_agenzia, indirizzo, recapiti, stretch()});
    agenzia->setSpacing(4);
    agenzia->setContentsMargins(look::spacing, 0, 0, 0);
    return row(
        {column({*new Logo{*this, contesto.archivio, {124, 95}},
                 aligned(informazioni, Qt::AlignHCenter)}),
         grow(agenzia),
         column({stretch(), aligned(programma, Qt::AlignRight), aligned(anno, Qt::AlignRight),
                 aligned(row({data, ora}), Qt::AlignRight), stretch()})});
}

Tasto& MENU::gruppo(const QString& nome, const QString& figura, Label& didascalia,
                    const QString& nome_elenco, const std::vector<Comando>& comandi_del_gruppo)
{
    // The commands are captured by reference below, so the vector must live as long as the menu,
    // as the members of comandi do.
    ListBox& elenco = elenco_di_voci(*this, nome_elenco, voci(comandi_del_gruppo));
    elenco.on_click([this, &elenco, &comandi_del_gruppo] {
        // Keys count from 1 and 0 means no choice: key 1 runs the command at index 0.
        if (elenco.key() != 0)
            esegui(comandi_del_gruppo[elenco.key() - 1]);
    });
    return plancia.aggiungi(nome, figura, didascalia, &elenco);
}

void MENU::prepara(const Agenzia& agenzia)
{
    nome_agenzia.set_text(agenzia.nome);
    indirizzo.set_text(agenzia.via + " - " + agenzia.citta);
    recapiti.set_text(agenzia.telefono + " - " + agenzia.email);
    // The flag starts out true, so the check stays off until this call arms it. It then runs on
    // the next activation that finds a data folder.
    controllo_fatto = false;
}

void MENU::activate()
{
    plancia.chiudi();
    const QDateTime adesso = contesto.adesso();
    data.set_text(data_breve(adesso.date()));
    ora.set_text(adesso.time().toString("HH:mm:ss"));
    anno.set_text(" ANNO DI GESTIONE " + contesto.anno());
    // Comes before the test below, which must judge the folder just reread.
    segui_archivio();

    // The folder is tested first, so without one the chooser comes up on each activation and the
    // check stays armed.
    if (cartella_nota() && !controllo_fatto)
        segnala_ingressi();
}

/// Brings up the chooser when it is not.
bool MENU::cartella_nota()
{
    if (!contesto.archivio.cartella_dati().isEmpty())
        return true;
    open(desktop().recall<CERCA_CART>(contesto), Meanwhile::stay);
    return false;
}

void MENU::segnala_ingressi()
{
    controllo_fatto = true; // Also when it fails, or its message would greet every return.
    const EsitoIngressi esito = controlla_ingressi(contesto.archivio, contesto.oggi());
    // Reached only when the check did not throw. An outcome marked for repeating arms it again for
    // the next activation.
    controllo_fatto = !esito.da_ripetere;
    if (!esito.vuoto())
        apri(desktop().create<controlloentruscit>(contesto, esito), Meanwhile::disable_me);
}

void MENU::segui_archivio()
{
    Archivio& archivio = contesto.archivio;
    run([&archivio] { archivio.leggi_cartella(); }); // Failing that, the folder stays as it was.
    percorso.set_text(archivio.cartella_dati());

    const std::pair attuale{archivio.cartella_dati(), archivio.anno_gestione()};
    // The exchange stores the new pair and returns the old one for comparison. A change of year
    // alone, say from 2025 to 2026 in the same folder, is enough to discard the utilities window.
    if (std::exchange(gestione, attuale) != attuale)
        desktop().discard_set_aside(finestra_utilita);
}

void MENU::esegui(const Comando& comando)
{
    // A command without a window does nothing, and being tested first it does not bring up the
    // chooser either.
    if (comando.finestra && cartella_nota())
        apri(comando.finestra(desktop(), contesto), comando.menu);
}

void MENU::apri_utilita()
{
    if (!cartella_nota())
        return;
    // Remembered so that segui_archivio() can discard it when the folder or the year changes. The
    // guarded pointer turns null if the window is destroyed meanwhile.
    finestra_utilita = &desktop().recall<utilita>(contesto, *this, comandi.fatture);
    apri(*finestra_utilita, Meanwhile::disable_me);
}

void MENU::apri(Window& finestra, Meanwhile intanto)
{
    // The chooser is opened with the menu left active, so it may still be up when another window
    // is asked for.
    CERCA_CART::sospendi(desktop());
    open(finestra, intanto);
}

} // namespace torvela
