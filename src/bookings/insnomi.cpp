/*
 * Enters, browses, changes and deletes clients on one page of boxes. riga_corrente ties the page
 * to the register: mostra() sets it to a stored row, svuota() to riga_nuova, and salva() and
 * cancella() act on it. imposta_campi() decides whether the boxes can be typed in. After a save or
 * a deletion the page is emptied and carica() reads the register again, because row numbers held
 * from before may no longer fit.
 */
#include "bookings/insnomi.h"

#include "desktop/look.h"
#include "panels/codice_fiscale.h"
#include "panels/elenchi_di_scelta.h"
#include "panels/intestazione.h"

namespace torvela {

insnomi::insnomi(const Contesto& contesto)
    : Window("insnomi", "GESTIONE CLIENTI"), contesto(contesto)
{
    set_width(11700);
    set_page(intestazione(*this, contesto.archivio,
                          {label({}, "INSERIMENTO / MODIFICA CLIENTI").title()},
                          row({"CLIENTI INSERITI", inseriti})),
             riquadro_cliente(), pulsanti());

    // nominativo is not in this group because controlla_nome() puts it in capitals while it is
    // being typed.
    for (TextBox* testo : {&via, &telefono, &provincia, &email})
        testo->upper_on_leave();
    nominativo.on_edit([this] { controlla_nome(); });
    verifica_codice_fiscale(codice_fiscale);
    nomi.on_click([this] { scegli_nome(); });
    barra.on_change([this] { scorri(); });

    carica();
    // The page opens locked; nuovo() and modifica() unlock it.
    imposta_campi(Campi::bloccati);
}

// Ties the box to a member of Cliente, so that showing, reading and locking can go through campi
// without naming the boxes one by one.
TextBox& insnomi::casella(const QString& nome, QString Cliente::*campo)
{
    return campi.lega(text_box(nome), campo);
}

Item insnomi::riquadro_cliente()
{
    return frame("ANAGRAFE CLIENTE",
                 form({{"CODICE CLIENTE", row({codice, grow(barra), posizione})},
                       {"NOMINATIVO", per_nome.posto()},
                       {"VIA", via},
                       {"CAP", cap, "CITTA'", grow(citta), "PROVINCIA", provincia},
                       {"TELEFONO", telefono},
                       {"CODICE FISC.", codice_fiscale},
                       {"E-MAIL", email}}));
}

Items insnomi::pulsanti()
{
    return {button("NUOVOINS", "add", "NUOVO").on_click([this] { nuovo(); }),
            button("VEDI", "view", "VEDI CLI.").on_click([this] { sfoglia(); }),
            button("MODICLI", "edit", "MODIFICA").on_click([this] { modifica(); }),
            button("CESTO", "delete", "CANCELLA").on_click([this] { cancella(); }),
            stretch(),
            button("SALVACLI", "save", "SALVA").primary().on_click([this] { salva(); }),
            exit_button("USCITA", "ESCI")};
}

void insnomi::carica()
{
    clienti = {}; // Should the load fail, rows that have moved must not stay in hand.
    clienti = carica_clienti(contesto.archivio);
    inseriti.set_text(QString::number(clienti.righe()));
}

void insnomi::imposta_campi(Campi stato)
{
    // An invalid QColor takes the colour of a new entry away again.
    for (TextBox* una : campi.tutte())
        una->locked(stato == Campi::bloccati)
            .set_back_colour(stato == Campi::nuovi ? look::fresh : QColor{});
    // The list of names takes the place of the name box only when a change begins with no client
    // on the page.
    per_nome.offri(stato == Campi::in_modifica && nominativo.empty());
}

void insnomi::riempi(const Cliente& cliente)
{
    campi.mostra(cliente);
    campi_citta.chiudi_elenco();
}

void insnomi::mostra(int riga)
{
    riga_corrente = riga;
    riempi(clienti[riga]);
    codice.set_text(clienti[riga].codice);
    posizione.set_text(QString::number(riga));
}

/// The code and the position stay on show, but no longer stand for a row to write or delete.
void insnomi::svuota()
{
    riga_corrente = riga_nuova;
    riempi({});
}

void insnomi::nuovo()
{
    // This code is a preview: salva() asks for the next one again when it writes.
    codice.set_text(prossimo_codice_cliente(contesto.archivio));
    svuota();
    imposta_campi(Campi::nuovi);
    barra.hide();
    posizione.hide();
    nominativo.focus();
}

void insnomi::sfoglia()
{
    barra.set_value(0);
    // Called directly, so the page is filled even if the bar already stood at 0.
    scorri();
    imposta_campi(Campi::bloccati);
    barra.show();
    posizione.show();
    barra.focus();
}

void insnomi::scorri()
{
    // The bar's value is a row number, and its upper end must follow the register, which grows and
    // shrinks with each carica().
    barra.set_maximum(clienti.righe());
    mostra(barra.value());
}

void insnomi::modifica()
{
    // The names are sorted, but their keys remain row numbers, which scegli_nome() hands to
    // mostra().
    nomi.fill(sorted(nomi_dei_clienti(clienti)));
    imposta_campi(Campi::in_modifica);
    barra.hide();
    if (nominativo.empty())
        nomi.focus();
    else
        nominativo.focus();
}

void insnomi::scegli_nome()
{
    mostra(nomi.key());
    per_nome.offri(false);
    nominativo.focus();
}

// Catches a name that is already in the register. If the name typed for a new client is found at
// row 5, the page changes to row 5, what was typed gives way to the stored data, and a save then
// rewrites that row instead of adding one.
void insnomi::controlla_nome()
{
    nominativo.to_upper();
    // A client's own name is no duplicate, or no stored client could be edited.
    if (stesso_nome(nominativo.text(), clienti[riga_corrente].nominativo))
        return;
    const int riga = riga_del_nominativo(clienti, nominativo.text());
    if (riga == 0)
        return;
    tell("NOMINATIVO GIA' INSERITO ");
    mostra(riga);
    // Must follow mostra(), since it looks at whether the name box is empty.
    imposta_campi(Campi::in_modifica);
}

void insnomi::salva()
{
    // Comes before the boxes are read, so that the city is settled before anything is written.
    campi_citta.esigi_scelta();
    Cliente cliente = campi.leggi();
    // A stored client keeps the code on show; a new one gets its code at this moment.
    cliente.codice =
        riga_corrente == riga_nuova ? prossimo_codice_cliente(contesto.archivio) : codice.text();
    salva_clienti(contesto.archivio, riga_corrente, cliente);

    codice.set_text(cliente.codice);
    svuota();
    imposta_campi(Campi::bloccati);
    barra.hide();
    posizione.hide();
    carica();
}

void insnomi::cancella()
{
    if (nominativo.empty())
        return;
    // An entry not yet saved has no row to delete, so just the page is emptied.
    if (riga_corrente != riga_nuova)
        cancella_cliente(contesto.archivio, riga_corrente, contesto.oggi());
    svuota();
    carica();
}

} // namespace torvela
