// One invoice to a client or to an owner: issued, stored and printed, or recalled to print again.
// Its addressee and its tax kind are in fattura_intestatario.cpp.
#pragma once

#include "accounts/regole/fatturazione.h"
#include "desktop/window.h"
#include "panels/contesto.h"
#include "panels/scelta_a_tendina.h"

#include <array>

namespace torvela {

// The same window serves new and recalled invoices: salvata is empty while an invoice exists on
// the screen alone, and filled by salva() or richiama(). Several members are built from others,
// and C++ initialises them in order of declaration, so moving one may make it use another that
// does not exist yet.
class fattura : public Window {
public:
    fattura(const Contesto& contesto, Destinatario destinatario);

private:
    /// How the addressee was reached, which decides how the town line is written.
    enum class Origine { nome_digitato, registro };

    Item riquadro_numero();
    Item riquadro_importi();
    void prepara_nuova();
    void mostra_numero(const QString& testo);
    void trova_totale();
    void controlla_data();
    void offri_fatture();
    void richiama();
    Fattura mostrata() const;
    bool cambiata() const;
    // Throws a Refusal when cambiata() is true; salva() and stampa() call it before they go on.
    void esigi_invariata() const;
    bool salva();
    void stampa();
    void esci();

    Item riquadro_intestatario();
    Item riquadro_tipo_iva();
    void cerca_nome();
    void offri_nomi();
    void scegli_nome();
    void intesta(const Persona& persona, Origine origine);
    void svuota_intestatario();
    bool proponi_tipo_iva();
    void proponi_imponibile(const Persona& persona);
    TipoIva tipo_iva() const;
    void spunta(TipoIva tipo);
    void controlla_tipo_iva(CheckBox& toccata, TipoIva tipo);

    const Contesto& contesto;
    const Destinatario destinatario;
    // Read once, so settings changed later do not reach an open window. It needs contesto above
    // it, and aliquota needs it in turn.
    const Agenzia agenzia = carica_agenzia(contesto.archivio);
    std::optional<Fattura> salvata; ///< as shown when it was stored or recalled
    // While this is false, esci() asks whether to print.
    bool stampata = false;
    // The keys of nomi are positions in this vector counted from 1, so the list has to be filled
    // again whenever this changes.
    std::vector<Persona> trovate; ///< by the last lookup
    // A copy, so a new lookup does not disturb it. Its register decides which code field
    // mostrata() fills.
    std::optional<Persona> intestatario;

    TextBox& numero_fattura = text_box("Text4").bold().chars(7);
    ComboBox& numeri = combo_box("Combo1").list_only().at_least(3).hidden();
    // Holds the list and the box declared above, which take turns in one place.
    const SceltaATendina per_numero{numeri, numero_fattura};
    TextBox& data = text_box("Text5").chars(10);

    TextBox& nome = text_box("Text8").bold().free_text();
    TextBox& codice = text_box("Text14").chars(5).display();
    TextBox& via = text_box("Text9").free_text();
    TextBox& citta = text_box("Text10").free_text();
    TextBox& codice_fiscale = text_box("Text11").chars(20).free_text();
    // Laid over via, which must therefore be declared first.
    ListBox& nomi = list_box("List1").fits(30, 4).over(via);
    Button& cambia = button("cambia", "change", "CAMBIA").hidden();
    Button& ritorno = button("ritorno", "list", "TORNA ALL'ELENCO").hidden();

    /// In the order of TipoIva, from its first kind.
    std::array<CheckBox*, 4> tipi_iva{
        &check_box("Check1", "CODICE FISCALE"), &check_box("Check2", "Partita IVA"),
        &check_box("Check3", "Partita IVA (Con rit.Acconto)"),
        &check_box(
            "Check4",
            "IVA ESENTE (Esente IVA Art. 10 punti 1-9 del DPR 633/72 e successive modifiche )")};
    // Visible while con_ritenuta is the ticked kind, as controlla_tipo_iva() decides.
    Frame& regola_ritenuta =
        frame({}, label("Label15", "RITENUTA D'ACCONTO UGUALE AL 23% SUL 50% DELL'IMPONIBILE"))
            .named("ritenuta")
            .hidden();

    TextBox& incassato = text_box("Text15").bold().amount().display();
    // Shown by cerca_nome() when the invoice is for an owner, and filled by proponi_imponibile()
    // with the rents of his account.
    Frame& riquadro_incassato =
        frame("TOT-INCASSO", row({incassato, "€"})).named("SALDOPROP").collapsing().hidden();

    TextArea& descrizione = text_area("Text1").fixed_pitch().lines(6);
    TextBox& imponibile = text_box("Text2").amount();
    // Starts at the agency's rate and shows a recalled invoice's own until trova_totale() next
    // runs.
    Label& aliquota = label("Label5", agenzia.perc_iva);
    TextBox& iva = text_box("Text3").amount().display();
    TextBox& ritenuta = text_box("Text12").amount().display();
    TextBox& totale = text_box("Text13").amount().bold().display();
};

} // namespace torvela
