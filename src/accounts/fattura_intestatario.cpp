// The invoice window's addressee: the lookup by name, and the tax kind and amount that it proposes.
#include "accounts/fattura.h"
#include "accounts/regole/estratto_conto.h"
#include "desktop/look.h"
#include "panels/elenchi_di_scelta.h"
#include "platform/code_page.h"
#include "store/controlli.h"

namespace torvela {
namespace {

// Boxes count from 0 and kinds from 1: box 0 gives the kind of value 1, box 3 that of value 4.
// Reordering tipi_iva or TipoIva alone would tick the wrong kind.
TipoIva tipo_della_casella(std::size_t posto)
{
    return static_cast<TipoIva>(posto + 1);
}

} // namespace

Item fattura::riquadro_intestatario()
{
    nome.on_edit([this] { cerca_nome(); });
    nomi.on_click([this] { scegli_nome(); });
    cambia.on_click([this] {
        svuota_intestatario();
        cambia.hide();
        nome.focus();
    });
    // Offers the last finds again from trovate, without a new search.
    ritorno.on_click([this] {
        svuota_intestatario();
        ritorno.hide();
        offri_nomi();
    });
    return frame("INTESTATARIO",
                 row({grow(form({{label("Label9", "CLIENTE").subtitle(), row({nome, codice})},
                                 {"VIA", via},
                                 {"CITTA'", citta},
                                 {label("Label12", "C.F. / P.I.").subtitle(), codice_fiscale}})),
                      column({cambia, ritorno, stretch()})}));
}

Item fattura::riquadro_tipo_iva()
{
    // The handlers take posto by value, because the loop variable is gone by the time a box is
    // clicked.
    for (std::size_t posto = 0; posto < tipi_iva.size(); ++posto)
        tipi_iva[posto]->on_click(
            [this, posto] { controlla_tipo_iva(*tipi_iva[posto], tipo_della_casella(posto)); });
    return frame("REGIME FISCALE",
                 column({row({*tipi_iva[0], *tipi_iva[1], *tipi_iva[2], stretch()}),
                         row({*tipi_iva[3], stretch()})}));
}

// Runs at each edit of the name. One find fills the window, several open the list, and none leaves
// the typed text in place to be corrected.
void fattura::cerca_nome()
{
    // Kept aside because svuota_intestatario() empties the name box too.
    const QString digitato = nome.text();
    if (intestatario) {
        svuota_intestatario();
        nome.set_text(digitato);
    }
    nomi.hide();
    ritorno.hide();
    if (digitato.isEmpty())
        return;

    const bool clienti = destinatario == Destinatario::cliente;
    trovate =
        (clienti ? cerca_cliente : cerca_proprietario)(contesto.archivio, upper_case(digitato));
    riquadro_incassato.setVisible(!clienti);
    if (trovate.empty()) {
        tell("NON E' STATO TROVATO NESSUN CLIENTE !! \n CON IL NOMINATIVO INSERITO ",
             clienti ? "VEDI PRENOTAZIONI CLIENTE" : "CERCA PROPRIETARI");
        return;
    }
    cambia.show();
    if (trovate.size() > 1) {
        nome.clear();
        offri_nomi();
        return;
    }
    intesta(trovate.front(), Origine::nome_digitato);
    // The tax kind comes before the amount, because the totals depend on it. A client without a
    // tax code gets no amount proposed, while an owner gets his either way.
    if (proponi_tipo_iva() || !clienti)
        proponi_imponibile(trovate.front());
}

void fattura::offri_nomi()
{
    std::vector<Nominativo> righe;
    // The size is read before the push, so the first person gets key 1 and the second key 2.
    for (const Persona& persona : trovate)
        righe.push_back({persona.nome, persona.codice, static_cast<int>(righe.size()) + 1});
    nomi.fill(nomi_di_persone(righe));
    nomi.show();
    nomi.focus();
}

// The repeated search goes by the start of the name. An owner ROSSI who pays no commission can be
// chosen while a ROSSINI is on the register too, since it then finds two; if it finds him alone,
// the click changes nothing and the list stays open.
void fattura::scegli_nome()
{
    const Persona& persona = trovate[nomi.key() - 1];
    // An owner who pays no commission is invoiced by typing the name, if that finds nobody else.
    if (persona.registro == Destinatario::proprietario &&
        persona.rapporto != rapporto::provvigione &&
        cerca_proprietario(contesto.archivio, persona.nome).size() == 1)
        return;
    intesta(persona, Origine::registro);
    nomi.hide();
    ritorno.show();
    cambia.show();
    descrizione.focus();
    // Stricter than for a typed name: here an owner without a tax code gets no amount either.
    if (proponi_tipo_iva())
        proponi_imponibile(persona);
}

void fattura::intesta(const Persona& persona, Origine origine)
{
    // For 00100 ROMA and province RM, a typed name gives "00100 ROMA (RM)". From the register, a
    // client gets a second space before the bracket, and an owner gets "00100 ROMA RM".
    QString provincia = " (" + persona.provincia + u')';
    if (origine == Origine::registro)
        provincia =
            u' ' + (persona.registro == Destinatario::cliente ? provincia : persona.provincia);

    intestatario = persona;
    codice.set_text(persona.codice);
    nome.set_text(persona.nome);
    via.set_text(persona.via);
    citta.set_text(persona.cap + u' ' + persona.citta + provincia);
    codice_fiscale.set_text(persona.codice_fiscale);
    // Takes away the highlight that proponi_tipo_iva() may have left for an earlier person.
    codice_fiscale.set_back_colour({});
}

/// With the tax kind and the amounts, which were that person's too.
void fattura::svuota_intestatario()
{
    intestatario.reset();
    for (TextBox* casella :
         {&codice, &nome, &via, &citta, &codice_fiscale, &imponibile, &iva, &incassato})
        casella->clear();
    codice_fiscale.set_back_colour({});
    spunta(TipoIva::nessuno);
}

/// False when there is no tax code to go by, after offering to type one.
bool fattura::proponi_tipo_iva()
{
    if (codice_fiscale.empty()) {
        if (confirm("IL CODICE FISCALE E' ASSENTE\n   VUOI INSERIRLO ADESSO    ",
                    " FATTURAZIONE AI PROPRIETARI")) {
            codice_fiscale.set_back_colour(look::fresh);
            codice_fiscale.focus();
        }
        return false;
    }
    // The length alone decides. A code of neither length leaves the ticks as they were, yet counts
    // as present, so the caller goes on to the amount.
    if (codice_fiscale.text().size() == lunghezza_codice_fiscale)
        spunta(TipoIva::codice_fiscale);
    else if (codice_fiscale.text().size() == lunghezza_partita_iva)
        spunta(TipoIva::partita_iva);
    return true;
}

void fattura::proponi_imponibile(const Persona& persona)
{
    if (persona.registro == Destinatario::cliente) {
        imponibile.set_importo(
            imponibile_cliente(carica_prenotazioni(contesto.archivio), persona.codice));
        return;
    }
    // No filter is passed, so the rents and the agency's share cover the whole account.
    const EstrattoConto conto = calcola_estratto_conto(
        contesto.archivio,
        {.nominativo = persona.nome, .codice = persona.codice, .rapporto = persona.rapporto});
    incassato.set_importo(conto.affitti);
    // An owner under contract has no share, and the amount is left for the user to type.
    if (conto.provvigione)
        imponibile.set_importo(*conto.provvigione);
}

// Gives nessuno when no box is ticked; totali_fattura() has no case of its own for that and
// applies the rate.
TipoIva fattura::tipo_iva() const
{
    for (std::size_t posto = 0; posto < tipi_iva.size(); ++posto) {
        if (tipi_iva[posto]->isChecked())
            return tipo_della_casella(posto);
    }
    return TipoIva::nessuno;
}

void fattura::spunta(TipoIva tipo)
{
    // Every box is written, so ticking one kind unticks the others. No box stands for nessuno,
    // which therefore clears them all.
    for (std::size_t posto = 0; posto < tipi_iva.size(); ++posto)
        tipi_iva[posto]->set_checked(tipo_della_casella(posto) == tipo);
}

// The length of the tax code can turn a tick back in two cases: the personal kind with a code that
// is present but too short, and another kind with a code of the personal length. An empty code
// stops neither, so the kind may be chosen before the code is typed.
void fattura::controlla_tipo_iva(CheckBox& toccata, TipoIva tipo)
{
    if (toccata.isChecked()) {
        const qsizetype lunghezza = codice_fiscale.text().size();
        const bool personale = tipo == TipoIva::codice_fiscale;
        if (personale && lunghezza > 0 && lunghezza < lunghezza_codice_fiscale) {
            tell("AL CLIENTE E' STATO INSERITA LA PARTITA IVA", "CONTROLLO C.F.");
            toccata.set_checked(false);
        } else if (!personale && lunghezza == lunghezza_codice_fiscale) {
            tell("AL CLIENTE E' STATO INSERITO IL CODICE FISCALE", "CONTROLLO I.V.A.");
            toccata.set_checked(false);
        } else {
            spunta(tipo);
        }
    }
    // Reached after a refused tick and after an untick as well, so the notice and the totals
    // follow what is ticked now.
    regola_ritenuta.setVisible(tipo_iva() == TipoIva::con_ritenuta);
    // Without a readable amount trova_totale() does not touch this box, and the withholding of the
    // previous kind would stay in it.
    ritenuta.clear();
    trova_totale();
}

} // namespace torvela
