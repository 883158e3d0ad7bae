/*
 * Runs the owners' card through its modes. The buttons for a new owner, for modifying and for
 * browsing set modo, which decides whether the boxes are locked, how they are coloured and whether
 * the name is typed or chosen. The row in hand ties the card to a stored owner, with 0 for none,
 * and saving and deleting work on that row. After either, the card is emptied and the list of
 * names is loaded again. The bank and apartment windows start from the owner on the card.
 */
#include "owners_apartments/proprietari.h"

#include "common/refusal.h"
#include "desktop/look.h"
#include "owners_apartments/appartament.h"
#include "owners_apartments/coordbanca.h"
#include "panels/codice_fiscale.h"
#include "panels/elenchi_di_scelta.h"
#include "panels/intestazione.h"
#include "store/anagrafiche.h"

#include <algorithm>

namespace torvela {
namespace {

constexpr auto titolo_avvisi = " INSERIMENTO PROPRIETARI ";
constexpr QColor arancione{255, 128, 0};

} // namespace

PROPRIETARI::PROPRIETARI(const Contesto& contesto)
    : Window("PROPRIETARI", "PROPRIETARI"), contesto(contesto)
{
    set_width(11700);
    set_page(
        intestazione(*this, contesto.archivio,
                     {label({}, "INSERIMENTO / MODIFICA  PROPRIETARI").title()},
                     row({"PROPRIETARI  INSERITI", inseriti})),
        column({riquadro_anagrafica(), row({frame("RAPPORTO AGENZIA / PROPRIETARIO",
                                                  row({a_provvigione, a_contratto, stretch()})),
                                            grow(riquadro_collegamenti())})}),
        pulsanti());
    inseriti.set_text_colour(look::alarm);
    numero_riga.setEnabled(false);

    // NUOVO disables the save button, and leaving a filled name box enables it again.
    nominativo.on_edit([this] { controlla_nominativo(); }).on_leave([this] {
        if (!nominativo.empty())
            pulsante_salva.setEnabled(true);
    });
    verifica_codice_fiscale(codice_fiscale);
    scelta.on_leave([this] { scegli(); }).on_click([this] { scegli(); });
    scorrimento.on_change([this] { vedi_scheda_proprietario(scorrimento.value()); });
    for (Option* opzione : {&a_provvigione, &a_contratto}) {
        opzione->on_click([this] {
            // For a new owner, choosing the relation saves the card at once; in the other modes
            // the choice waits for SALVA.
            if (modo == Modo::nuovo)
                salva();
        });
        // The press is signalled before the click, so a save run by the click has the last word on
        // salvato.
        connect(opzione, &Option::pressed, this, [this] { salvato = false; });
    }

    elenca();
    // The boxes stay locked until a mode that allows typing is entered.
    prepara_caselle(true);
}

TextBox& PROPRIETARI::casella(const QString& nome, QString Proprietario::*campo)
{
    TextBox& nuova = caselle.lega(text_box(nome), campo);
    // Qt sends textEdited for typing and not for text set by code, so showing an owner does not
    // mark the card as changed.
    connect(&nuova, &TextBox::textEdited, this, [this] { salvato = false; });
    return nuova;
}

Item PROPRIETARI::riquadro_anagrafica()
{
    return frame("ANAGRAFICA",
                 form({{"NOMINATIVO", nome.posto()},
                       {"VIA", casella("Text3", &Proprietario::via).upper_on_leave()},
                       {"CITTA'", citta},
                       {"CAP", row({cap, "PROVINCIA", provincia, stretch()})},
                       {"CODICE FISC.", codice_fiscale},
                       {"TELEFONO", casella("Text6", &Proprietario::telefono).chars(20)},
                       {"E-MAIL", casella("Text11", &Proprietario::email)},
                       {"CODICE PROP.", row({codice, grow(scorrimento), numero_riga})}}));
}

Item PROPRIETARI::riquadro_collegamenti()
{
    Button& banca = button("iconbanc", "bank", "INSERISCI COORDINATE BANCA");
    Button& appartamento = button("insappa", "house", "INSERISCI L'APPARTAMENTO");
    return frame(
        {}, row({banca.caption("COORDINATE BANCA").on_click([this] { apri_banca(); }),
                 appartamento.caption("APPARTAMENTO").on_click([this] { apri_appartamenti(); })}));
}

Items PROPRIETARI::pulsanti()
{
    return {
        button("nuovo", "add", "NUOVO PROPRIETARIO").caption("NUOVO").on_click([this] { nuovo(); }),
        button("VediForn", "view", "VISUALIZZA PROPRIETARI").caption("VISUALIZZA").on_click([this] {
            visualizza();
        }),
        button("modifica", "edit", "MODIFICA ").on_click([this] { modifica(); }),
        button("cancella", "delete", "CANCELLA").on_click([this] { cancella(); }),
        stretch(),
        pulsante_salva.on_click([this] { salva(); }),
        exit_button("uscita").on_click([this] { esci(); })};
}

void PROPRIETARI::elenca()
{
    const Proprietari proprietari = carica_proprietari(contesto.archivio);
    inseriti.set_text(QString::number(proprietari.righe()));
    scelta.fill(nomi_dei_proprietari(proprietari));
}

void PROPRIETARI::entra_in(Modo nuovo_modo)
{
    // Set first, because prepara_caselle takes the text colour from it.
    modo = nuovo_modo;
    passa_il_nome = modo == Modo::nuovo;
    prepara_caselle(modo == Modo::visualizza, modo == Modo::nuovo ? look::fresh : QColor{});
    // The chooser is offered when there is no name to modify. An owner already found by browsing
    // stays on the card and can be changed directly.
    nome.offri(modo == Modo::modifica && nominativo.empty());
}

void PROPRIETARI::prepara_caselle(bool bloccate, QColor sfondo)
{
    for (TextBox* una : caselle.tutte()) {
        una->locked(bloccate).set_back_colour(sfondo);
        una->set_text_colour(modo == Modo::modifica ? arancione : QColor{});
    }
}

void PROPRIETARI::mostra_scorrimento(bool visibile)
{
    scorrimento.setVisible(visibile);
    numero_riga.setVisible(visibile);
}

void PROPRIETARI::vedi_scheda_proprietario(int numero)
{
    const Proprietario proprietario = carica_proprietari(contesto.archivio)[numero];
    // From here on, saving and deleting apply to this row.
    riga = numero;
    numero_riga.set_text(QString::number(riga));
    caselle.mostra(proprietario);
    campi_citta.chiudi_elenco();
    // A relation that matches neither option leaves both off, and salva then keeps the stored
    // value.
    rapporti.clear();
    if (proprietario.rapporto == rapporto::provvigione)
        a_provvigione.select();
    else if (proprietario.rapporto == rapporto::contratto)
        a_contratto.select();
}

/// An empty card with no owner in hand; in new mode it is ready for the next one.
void PROPRIETARI::svuota()
{
    riga = 0;
    numero_riga.clear();
    caselle.mostra({});
    campi_citta.chiudi_elenco();
    rapporti.clear();
    mostra_scorrimento(false);
    if (modo == Modo::nuovo) {
        // The code box was emptied with the others just above, so the proposed code has to come
        // after.
        codice.set_text(prossimo_codice_proprietario(contesto.archivio));
        nominativo.focus();
    }
}

void PROPRIETARI::dopo_la_scrittura()
{
    // The mode stays as it was, so after a new owner is saved the card is ready with the next
    // code.
    salvato = true;
    svuota();
    elenca();
}

void PROPRIETARI::nuovo()
{
    pulsante_salva.setEnabled(false);
    // The mode must be set before svuota, which proposes a code only for a new owner.
    entra_in(Modo::nuovo);
    svuota();
    salvato = false;
}

void PROPRIETARI::visualizza()
{
    entra_in(Modo::visualizza);
    // The bar is moved before svuota, because moving it can show an owner that the empty card must
    // not keep.
    scorrimento.set_value(0);
    scorrimento.set_maximum(carica_proprietari(contesto.archivio).righe());
    svuota();
    salvato = false;
    // svuota hides the bar, so it can be shown only afterwards.
    mostra_scorrimento(true);
    scorrimento.focus();
}

void PROPRIETARI::modifica()
{
    entra_in(Modo::modifica);
    // Without the bar, the owner being modified cannot be replaced by a scroll.
    scorrimento.hide();
    if (scelta.isVisible())
        scelta.focus();
    else
        nominativo.focus();
}

void PROPRIETARI::scegli()
{
    const int trovato = riga_scelta(carica_proprietari(contesto.archivio), scelta);
    // A text that matches no owner leaves the card as it is.
    if (trovato == 0)
        return;
    vedi_scheda_proprietario(trovato);
    scelta.set_text({});
    nome.offri(false);
    pulsante_salva.setEnabled(true);
}

void PROPRIETARI::controlla_nominativo()
{
    if (nominativo.empty())
        return;
    nominativo.to_upper();
    const Proprietari proprietari = carica_proprietari(contesto.archivio);
    // A stray blank would give two owners one name, to be told apart only by their codes.
    const auto omonimo = [&](const Proprietario& uno) {
        return stesso_nome(uno.nominativo, nominativo.text());
    };
    // With row 4 in hand, its own name passes the first test. A name held by row 7 instead is
    // found by the search, and the box is emptied.
    if (omonimo(proprietari[riga]) || proprietari.trova(omonimo) == 0)
        return;
    tell("IL NOMINATIVO E' GIA' INSERITO ", titolo_avvisi);
    nominativo.clear();
}

void PROPRIETARI::salva()
{
    // As a save leaves it: one more press has nothing to lose.
    const auto in_bianco = [this](const TextBox* una) { return una == &codice || una->empty(); };
    // The code does not count as content, since svuota fills it in for a new owner.
    if (std::ranges::all_of(caselle.tutte(), in_bianco))
        return;
    // Row 0 is normal for a new owner. In the other modes it means that nobody was chosen, and the
    // save stops before anything is written.
    if (modo != Modo::nuovo && riga == 0)
        throw Refusal{"NON E' STATO REGISTRATO NULLA: PREMI NUOVO PROPRIETARIO, OPPURE SCEGLI "
                      "PRIMA QUELLO DA MODIFICARE",
                      titolo_avvisi};
    campi_citta.esigi_scelta();

    // The relation has no text box, so the record read from the boxes needs it added by hand.
    Proprietario proprietario = caselle.leggi();
    if (a_provvigione.isChecked())
        proprietario.rapporto = rapporto::provvigione;
    else if (a_contratto.isChecked())
        proprietario.rapporto = rapporto::contratto;
    else
        proprietario.rapporto = carica_proprietari(contesto.archivio)[riga].rapporto;

    salva_proprietari(contesto.archivio, riga, proprietario);
    prepara_caselle(false);
    dopo_la_scrittura();
}

void PROPRIETARI::cancella()
{
    if (nominativo.empty() || !confirm("Sei sicuro di cancellare \n" + nominativo.text()))
        return;
    // A card that was never stored is just emptied, with nothing to delete from the archive.
    if (riga != 0)
        cancella_proprietario(contesto.archivio, riga, contesto.oggi());
    dopo_la_scrittura();
}

void PROPRIETARI::esci()
{
    // The question comes last, so it is not put when the name is blank or the card has been saved.
    if (nominativo.empty() || salvato ||
        confirm("Il nominativo non è stato salvato \n Vuoi comunque uscire ?", titolo_avvisi))
        leave();
}

void PROPRIETARI::esigi_nominativo() const
{
    if (nominativo.empty())
        throw Refusal{"NESSUN NOMINATIVO SCELTO", "PROPRIETARI"};
}

// The owner need not be stored yet: with row 0 the bank window gets the code from the box.
void PROPRIETARI::apri_banca()
{
    esigi_nominativo();
    passa_il_nome = true;
    COORDBANCA& banca = desktop().recall<COORDBANCA>(contesto);
    // A stored owner's account goes under his stored code, whatever the code box has been given.
    banca.intesta(nominativo.text(),
                  riga != 0 ? carica_proprietari(contesto.archivio)[riga].codice : codice.text());
    // This window is disabled meanwhile, so the owner on the card stays the one handed over.
    open(banca, Meanwhile::disable_me);
}

void PROPRIETARI::apri_appartamenti()
{
    esigi_nominativo();
    // With passa_il_nome set and row 4 in hand, the card receives the name and 4. After browsing
    // alone it receives an empty Line.
    hand_over(desktop().create<appartament>(contesto,
                                            passa_il_nome ? Line{nominativo.text(), riga} : Line{}),
              Afterwards::keep_me);
}

} // namespace torvela
