// The register of owners: browse, enter, modify, delete, and go on to their bank or apartments.
#pragma once

#include "panels/campi_citta.h"
#include "panels/caselle.h"
#include "panels/contesto.h"
#include "panels/scelta_a_tendina.h"

namespace torvela {

// One card serves every mode and holds one owner at a time. Its members are built in the order
// they are declared, and later ones use earlier ones, so moving a declaration can make a control
// use something not yet built.
class PROPRIETARI : public Window {
public:
    explicit PROPRIETARI(const Contesto& contesto);

private:
    // The first value holds until a mode button is pressed; no button leads back to it.
    enum class Modo { nessuno, nuovo, modifica, visualizza };

    TextBox& casella(const QString& nome, QString Proprietario::*campo);
    Item riquadro_anagrafica();
    Item riquadro_collegamenti();
    Items pulsanti();

    void elenca();
    void entra_in(Modo nuovo_modo);
    void prepara_caselle(bool bloccate, QColor sfondo = {});
    void mostra_scorrimento(bool visibile);
    void vedi_scheda_proprietario(int numero);
    void svuota();
    void dopo_la_scrittura();

    void nuovo();
    void visualizza();
    void modifica();
    void scegli();
    void controlla_nominativo();
    void salva();
    void cancella();
    void esci();

    void esigi_nominativo() const;
    void apri_banca();
    void apri_appartamenti();

    // Held by reference, so it must outlive the window.
    const Contesto& contesto;
    Modo modo = Modo::nessuno;
    int riga = 0; ///< of the owner in hand; 0 for none
    // Set after a save or a deletion, and cleared by typing, by pressing a relation, and by NUOVO
    // or VISUALIZZA. Leaving the window asks for confirmation while a name is shown and this is
    // false.
    bool salvato = false;
    /// After NUOVO and after the bank window, the apartment card opens on the owner shown.
    bool passa_il_nome = false;

    // Must stay above the boxes, because casella() binds each of them to it during construction.
    Caselle<Proprietario> caselle;
    TextBox& nominativo = casella("Text2", &Proprietario::nominativo).at_least(34);
    ComboBox& scelta = combo_box("Combo1").hidden();
    // Switches between the chooser and the name box, which share one place on the form.
    SceltaATendina nome{scelta, nominativo};
    TextBox& citta = casella("Text4", &Proprietario::citta);
    TextBox& cap = casella("Text9", &Proprietario::cap).chars(6);
    TextBox& provincia = casella("Text10", &Proprietario::provincia).chars(3).upper_on_leave();
    CampiCitta campi_citta{contesto.archivio, CampiCitta::Forma::registro, citta, cap, &provincia,
                           list_box("List1")};
    TextBox& codice_fiscale = casella("Text5", &Proprietario::codice_fiscale).chars(20);
    TextBox& codice = casella("Text7", &Proprietario::codice).chars(6).code();

    // Not bound to the record like the boxes: vedi_scheda_proprietario and salva translate it each
    // way.
    OptionGroup& rapporti = option_group();
    Option& a_provvigione = option("Option1", "PROVVIGGIONE", rapporti);
    Option& a_contratto = option("Option2", "CONTRATTO", rapporti);

    TextBox& inseriti = text_box("Text1").amount().chars(4).bold().display();
    TextBox& numero_riga = text_box("Text8").amount().chars(4).display().hidden();
    ScrollBar& scorrimento = scroll_bar("HScroll1").hidden();
    Button& pulsante_salva = button("SalvaForn", "save", "SALVA").primary();
};

} // namespace torvela
