/*
 * Builds the card on which an owner is picked and that owner's apartments are viewed, edited or
 * added, and connects its boxes and buttons to their handlers. The handlers load the archive
 * tables afresh and pass them down, so the card keeps only row numbers: righe_del_proprietario for
 * the owner's rows and riga_mostrata for the one on display. Picking an owner leads to elenca,
 * which fills the list, then to mostra, which fills the card, and last to the calendar. elenca has
 * to run before mostra, because the position shown is worked out from the owner's rows. Saving is
 * set off by the choice of a periodicity.
 */
#include "owners_apartments/appartament.h"

#include "common/refusal.h"
#include "panels/elenchi_di_scelta.h"
#include "panels/intestazione.h"
#include "platform/code_page.h"
#include "store/anagrafiche.h"

#include <algorithm>

namespace torvela {
namespace {

constexpr auto titolo_codice = "INSERIMENTO APPARTAMENTO";
constexpr auto titolo_registra = "REGISTRA L'APPARTAMENTI";
// prossimo_piano steps through these by index. The blank first entry is where the count starts, so
// the first click gives TERRA and the sixth comes back to blank.
constexpr std::array piani{"", "TERRA", "PRIMO", "SECONDO", "TERZO", "OLTRE IL 3°"};

} // namespace

appartament::appartament(const Contesto& contesto, const Line& proprietario)
    : Window("appartament", "APPARTAMENTI"), contesto(contesto)
{
    set_width(12000);
    set_page(
        intestazione(*this, contesto.archivio,
                     {label({}, "INSERIMENTO / MODIFICA APPARTAMENTI " + contesto.anno()).title()},
                     row({"APPARTAMENTI INSERITI", inseriti, "RIGA", riga})),
        column(
            {grow(row({riquadro_proprietario(), grow(riquadro_dati())})), calendario.riquadro()}),
        {pulsante_cambia.on_click([this] { cambia(); }),
         pulsante_aggiungi.on_click([this] { aggiungi(); }),
         pulsante_scegli.on_click([this] { riapri_elenco(); }), stretch(), exit_button("ESCI")});
    inseriti.setAlignment(Qt::AlignCenter);
    riga.setFocusPolicy(Qt::ClickFocus); // Seldom typed into, and never by accident.
    riga.on_change([this] { riga.to_upper(); });

    // A click and a leave can both follow one choice; the second lookup then stops at the guard in
    // scegli_proprietario. Typed text is put in capitals before it is looked up.
    scelta_proprietario.on_click([this] { scegli_proprietario(); }).on_leave([this] {
        scelta_proprietario.set_text(upper_case(scelta_proprietario.text()));
        scegli_proprietario();
    });
    // A card opened for a given owner has the focus in this box instead of the chooser, so leaving
    // it is what starts the lookup.
    nome_proprietario.on_leave([this] { scegli_proprietario(); });
    elenco.on_click([this] { scegli_appartamento(); });
    codice.on_leave([this] { lasciato_codice(); });
    piano.on_click([this] { prossimo_piano(); });
    periodicita.on_click([this] { scelta_periodicita(); }).fill(numbered({"ESTIVO", "ANNUALE"}));

    // cambia() empties the owner's name and code, so an owner passed to the constructor can be put
    // in only after it.
    cambia();
    blocca_dati(proprietario.text.isEmpty());
    if (!proprietario.text.isEmpty()) {
        if (proprietario.key != 0)
            scelta_proprietario.set_key(proprietario.key);
        else
            scelta_proprietario.set_text(proprietario.text);
        mostra_proprietario(scelta_proprietario.text());
        nome_proprietario.focus();
        pulsante_cambia.hide();
        pulsante_aggiungi.hide();
        // riga_mostrata is still 0 here, so the calendar is asked for the empty card until the
        // owner has been looked up.
        vedi_calendario();
    }
}

// A box made here is bound to its field through dati, and that alone makes mostra fill it, salva
// read it, blocca_dati lock it and scelta_periodicita require it, with the notes as the one
// exception. Members whose initialisers call this must be declared after dati.
TextBox& appartament::casella(const QString& nome, QString Appartamento::*campo)
{
    return dati.lega(text_box(nome), campo);
}

// A click writes SI and a double click NO. Whether the box is read-only is asked at each click and
// not when the handlers are made, because blocca_dati changes it later.
TextBox& appartament::si_o_no(const QString& nome, QString Appartamento::*campo)
{
    TextBox& nuova = casella(nome, campo).chars(3).tip("SI / NO").upper_on_leave();
    const auto scrive = [&nuova](const QString& risposta) {
        return [&nuova, risposta] {
            if (!nuova.isReadOnly())
                nuova.set_text(risposta);
        };
    };
    return nuova.on_click(scrive("SI")).on_double_click(scrive("NO"));
}

Item appartament::riquadro_proprietario()
{
    scelta_proprietario.setAccessibleName("PROPRIETARIO");
    return frame("PROPRIETARIO",
                 column({titolare.posto(),
                         form({{"COD.PROPR.", codice_proprietario, "N° APPART. ", posizione}}),
                         grow(elenco)}));
}

// Laying out this frame also creates boxes and binds them to dati. The constructor therefore
// builds the page before it calls cambia() and blocca_dati(), or those boxes would be neither
// filled nor locked.
Item appartament::riquadro_dati()
{
    Items opzioni{codice, stretch(), "TIPOLOGIA"};
    for (Option* tipo : std::views::keys(tipi))
        opzioni.emplace_back(*tipo);
    piano.tip("TERRA - PRIMO - SECOND -ECC.");

    return frame(
        "DATI APPARTAMENTO",
        form({{"CODICE  APPARTAMENTO", row(opzioni)},
              {"VIA", row({grow(via.controlli()), "N.C.",
                           casella("Text3", &Appartamento::numero_civico).chars(5)})},
              {"SOGGIORNO",
               row({si_o_no("Text4", &Appartamento::soggiorno), stretch(), "N° BAGNI",
                    casella("Text5", &Appartamento::bagni).chars(2), stretch(), "GIARDINO",
                    si_o_no("Text6", &Appartamento::giardino), stretch(), "PIANO", piano})},
              {"POSTI LETTO",
               row({casella("Text8", &Appartamento::posti_letto).chars(3), "NOTE", grow(note)})},
              {"PERIODICITA'",
               row({periodicita, grow("Sceglila per ultima: la scelta registra la scheda.")})}}));
}

/// The name takes the chooser's place; no name brings the chooser back.
void appartament::mostra_proprietario(const QString& nome)
{
    nome_proprietario.set_text(nome);
    titolare.offri(nome.isEmpty());
}

// Fills the card from the chosen name. An owner with no apartments gets a new card, one with a
// single apartment sees it at once, and one with three sees the last of them with the list open
// for another choice.
void appartament::scegli_proprietario()
{
    const QString nome = scelta_proprietario.text().trimmed();
    // Once an owner's code or a street is on the card, a further click or leave must not load over
    // it. cambia() clears the code so that another owner can be looked up.
    if (nome.isEmpty() || !codice_proprietario.empty() || !via.vuota())
        return;

    const Immobili immobili{contesto.archivio};
    const int trovato = riga_scelta(immobili.proprietari, scelta_proprietario);
    if (trovato == 0) {
        tell(" QUESTO PROPRIETARIO NON E' STATO INSERITO ");
        scelta_proprietario.set_text({});
        mostra_proprietario({});
        scelta_proprietario.focus();
        return;
    }
    mostra_proprietario(nome);
    // elenca compares each apartment with the text of this box, so the code has to be in place
    // before it is called.
    codice_proprietario.set_text(immobili.proprietari[trovato].codice);
    blocca_dati(false);
    elenca(immobili);

    if (righe_del_proprietario.empty()) {
        tell("NON CI SONO APPARTAMENTI PER QUESTO PROPRIETARIO");
        prepara_nuovo(immobili);
        // prepara_nuovo goes through mostra, which locks this box, so it can be unlocked only
        // afterwards.
        posizione.locked(false);
        return;
    }
    mostra(immobili, righe_del_proprietario.back());
    elenco.setVisible(righe_del_proprietario.size() > 1);
    if (immobili.appartamenti[righe_del_proprietario.back()].periodicita.isEmpty())
        tell("DEVI VALORIZZARE LA PERIODICITA'");
    else
        vedi_calendario(immobili.appartamenti);
}

void appartament::cambia()
{
    const Immobili immobili{contesto.archivio};
    scelta_proprietario.fill(nomi_dei_proprietari(immobili.proprietari));
    mostra_proprietario({});
    // With the code gone, elenca below matches no apartment and leaves the owner's list empty,
    // while the count of all apartments is still refreshed.
    codice_proprietario.clear();
    elenca(immobili);
    elenco.hide();
    mostra(immobili, 0);
    calendario.pulisce_periodi();
    scelta_proprietario.focus();
}

void appartament::elenca(const Immobili& immobili)
{
    righe_del_proprietario.clear();
    Lines linee;
    for (const int n : immobili.appartamenti.numeri()) {
        const Appartamento& uno = immobili.appartamenti[n];
        if (codice_proprietario.empty() ||
            !stesso_codice(uno.proprietario, codice_proprietario.text()))
            continue;
        righe_del_proprietario.push_back(n);
        // The label counts within the owner, but the key is the row in the file. For an owner with
        // rows 4 and 9 the lines begin with 1 and 2 and carry the keys 4 and 9, which
        // scegli_appartamento passes to mostra.
        linee.push_back({QString::number(righe_del_proprietario.size()) + " - " + uno.codice +
                             " - " + immobili.vie.con_codice(uno.codice_via).nome,
                         n});
    }
    elenco.fill(linee);
    pulsante_scegli.setVisible(linee.size() > 1);
    inseriti.set_text(QString::number(immobili.appartamenti.righe()));
}

/// Row 0 gives an empty card.
void appartament::mostra(const Immobili& immobili, int numero_riga)
{
    // vedi_calendario and riga_da_scrivere rely on this to know which stored apartment the card
    // stands for, whatever is typed into riga afterwards.
    riga_mostrata = numero_riga;
    const Appartamento& mostrato = immobili.appartamenti[numero_riga];
    // Counts the owner's rows up to and including this one: with rows 4, 9 and 12, row 9 gives 2.
    // Row 0 gives 0 and leaves the position blank. The search needs the rows in ascending order,
    // which is the order in which numeri() must supply them.
    const auto fin_qui = std::ranges::upper_bound(righe_del_proprietario, numero_riga) -
                         righe_del_proprietario.begin();
    posizione.locked().set_text(fin_qui > 0 ? QString::number(fin_qui) : QString{});
    riga.set_text(numero_riga > 0 ? QString::number(numero_riga) : QString{});
    elenco.highlight(numero_riga);
    codice.set_text(mostrato.codice);
    via.mostra(immobili.vie.con_codice(mostrato.codice_via).nome);
    dati.mostra(mostrato);
    periodicita.set_text(mostrato.periodicita);
    // Cleared first, so that an apartment whose type matches none of the options does not keep the
    // choice of the one shown before.
    tipologia.clear();
    for (const auto& [opzione, tipo] : tipi) {
        if (tipo == mostrato.tipo)
            opzione->select();
    }
}

/// By the stored code, never by what has been typed into its box.
void appartament::vedi_calendario(const Appartamenti& appartamenti)
{
    calendario.mostra(appartamenti[riga_mostrata].codice);
}

void appartament::vedi_calendario()
{
    vedi_calendario(carica_appartamenti(contesto.archivio));
}

void appartament::blocca_dati(bool bloccati)
{
    // The street is not bound to dati, so it is locked on its own. The code, the row, the type and
    // the periodicity are not affected.
    via.blocca(bloccati);
    for (TextBox* una : dati.tutte())
        una->locked(bloccati);
}

void appartament::riapri_elenco()
{
    calendario.pulisce_periodi();
    elenco.show();
    elenco.focus();
}

void appartament::scegli_appartamento()
{
    elenco.hide();
    const Immobili immobili{contesto.archivio};
    mostra(immobili, elenco.key());
    vedi_calendario(immobili.appartamenti);
}

void appartament::aggiungi()
{
    const Immobili immobili{contesto.archivio};
    // A row number past the end of the file means that a new card is already open. With 40
    // apartments stored the new card has row 41, so pressing the button again does nothing.
    if (codice_proprietario.empty() || numero(riga.text()) > immobili.appartamenti.righe())
        return;
    elenco.hide();
    calendario.pulisce_periodi();
    prepara_nuovo(immobili);
    // Must follow prepara_nuovo, which blanks the position by showing row 0. An owner with two
    // apartments gets 3 here.
    posizione.set_text(QString::number(righe_del_proprietario.size() + 1));
    via.proponi_scelta();
}

void appartament::prepara_nuovo(const Immobili& immobili)
{
    // mostra blanks riga for row 0, so the new number is written after it. That number, one past
    // the last row, is what riga_da_scrivere recognises as a new apartment.
    mostra(immobili, 0);
    riga.set_text(QString::number(immobili.appartamenti.righe() + 1));
    codice.focus();
}

void appartament::lasciato_codice()
{
    if (codice.empty()) {
        // The buttons and the owner chooser all give up this card, so they need no code.
        if (dynamic_cast<Button*>(focusWidget()) || scelta_proprietario.hasFocus())
            return;
        codice.focus();
        throw Refusal{"CODICE APPARTAMENTO E' OBLIGATORIO ", titolo_codice};
    }

    // An empty street marks a card still to be filled in. The floor count goes back to 0 here, so
    // the first click on the floor gives TERRA.
    if (via.vuota()) {
        via.proponi_scelta();
        clic_sul_piano = 0;
        const int omonimo = carica_appartamenti(contesto.archivio).riga_del_codice(codice.text());
        // 0 means that no stored apartment has this code. A match on the row named in riga is this
        // same apartment and is let through.
        if (omonimo != 0 && omonimo != numero(riga.text())) {
            codice.clear();
            codice.focus();
            throw Refusal{"CODICE APPARTAMENTO GIA' INSERITO ", titolo_codice};
        }
    }
}

void appartament::prossimo_piano()
{
    if (piano.isReadOnly())
        return;
    // Goes on from the last click, not from the text in the box. After the last entry, index 5, (5
    // + 1) % 6 returns to the blank one.
    clic_sul_piano = (clic_sul_piano + 1) % std::ssize(piani);
    piano.set_text(piani[clic_sul_piano]);
}

void appartament::scelta_periodicita()
{
    vedi_calendario();

    // The notes are bound to dati like the other boxes, so they have to be left out by name to
    // stay optional.
    const auto mancante = [this](const TextBox* una) { return una != &note && una->empty(); };
    if (codice.empty() || via.vuota() || std::ranges::any_of(dati.tutte(), mancante))
        tell("LA SCHEDA NON E' COMPLETA");
    else if (confirm("SEI SICURO DI SALVARE IL NUOVO APPARTAMENTO ? ", titolo_registra))
        salva();
}

// Decides where the card may be written, or refuses. With 40 rows stored, 41 means a new
// apartment, and the row on display is accepted as it is. Another stored row passes only if it
// holds the same code for the same owner.
int appartament::riga_da_scrivere() const
{
    if (codice_proprietario.empty())
        throw Refusal{"NON E' STATO REGISTRATO NULLA: PREMI CAMBIA E SCEGLI PRIMA IL PROPRIETARIO",
                      titolo_registra};
    // Read again at the moment of saving. If the file has grown to 41 rows since a new card was
    // given 41, that number no longer means a new apartment and has to pass the checks below.
    const Appartamenti appartamenti = carica_appartamenti(contesto.archivio);
    const int prima_libera = appartamenti.righe() + 1;
    // Text that is not a number counts as 0.
    const int scelta = leggi_numero(riga.text()).value_or(0);
    if (scelta == prima_libera)
        return riga_nuova;
    // On a new card riga_mostrata is 0, and so is an unreadable row number, so being equal is not
    // enough: the row must also be in the file.
    if (scelta == riga_mostrata && appartamenti.contiene(scelta))
        return scelta;
    // The row with the card's code, which the card has not shown: only the owner's own.
    if (appartamenti.contiene(scelta) &&
        stesso_codice(appartamenti[scelta].codice, codice.text())) {
        if (stesso_codice(appartamenti[scelta].proprietario, codice_proprietario.text()))
            return scelta;
        const Immobili immobili{contesto.archivio};
        throw Refusal{QString{"NON E' STATO REGISTRATO NULLA: L'APPARTAMENTO %1 (%2) E' "
                              "REGISTRATO A NOME DI %3.\nPER CAMBIARLO SCEGLI QUEL PROPRIETARIO, "
                              "OPPURE DAI A QUESTA SCHEDA UN ALTRO CODICE"}
                          .arg(codice.text(), immobili.via_di(codice.text()),
                               immobili.proprietario_di(codice.text()).nominativo),
                      titolo_registra};
    }
    throw Refusal{QString{"NON E' STATO REGISTRATO NULLA: INDICA LA RIGA DI QUESTO APPARTAMENTO, "
                          "OPPURE LA %1 PER UNO NUOVO"}
                      .arg(prima_libera),
                  titolo_registra};
}

void appartament::salva()
{
    // May throw, so it comes before anything is written.
    const int scelta = riga_da_scrivere();
    Appartamento scheda = dati.leggi();
    // The owner, code, periodicity and type are not bound to dati and have to be added by hand to
    // what leggi() returns.
    scheda.proprietario = codice_proprietario.text();
    scheda.codice = codice.text();
    scheda.periodicita = periodicita.text();
    for (const auto& [opzione, tipo] : tipi) {
        if (opzione->isChecked())
            scheda.tipo = tipo;
    }

    salva_vie(contesto.archivio, via.nome()); // In case it was refused when its box was left.
    // scelta may be just the marker for a new row; the row returned is the one to show.
    const int scritta = salva_appartamenti(contesto.archivio, scelta, scheda, via.nome());
    const Immobili immobili{contesto.archivio};
    // Run before mostra, so that a newly stored apartment is already among the owner's rows when
    // its position is worked out.
    elenca(immobili);
    mostra(immobili, scritta);
    vedi_calendario(immobili.appartamenti);
}

} // namespace torvela
