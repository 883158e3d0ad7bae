// The apartment card: an owner's apartments, and the letting calendar of the one shown.
#pragma once

#include "owners_apartments/calendario/griglia_periodi.h"
#include "owners_apartments/campo_via.h"
#include "panels/caselle.h"
#include "panels/scelta_a_tendina.h"

#include <array>

namespace torvela {

class appartament : public Window {
public:
    /// With a name, and the row that it has if it is stored, the card is for that owner alone; it
    /// is looked up when its box is left.
    explicit appartament(const Contesto& contesto, const Line& proprietario = {});

private:
    TextBox& casella(const QString& nome, QString Appartamento::*campo);
    TextBox& si_o_no(const QString& nome, QString Appartamento::*campo);
    Item riquadro_proprietario();
    Item riquadro_dati();

    void mostra_proprietario(const QString& nome);
    void scegli_proprietario();
    void cambia();

    void elenca(const Immobili& immobili);
    void mostra(const Immobili& immobili, int numero_riga);
    void vedi_calendario();
    void vedi_calendario(const Appartamenti& appartamenti);
    void blocca_dati(bool bloccati);
    void riapri_elenco();
    void scegli_appartamento();
    void aggiungi();
    void prepara_nuovo(const Immobili& immobili);

    void lasciato_codice();
    void prossimo_piano();
    void scelta_periodicita();
    int riga_da_scrivere() const;
    void salva();

    const Contesto& contesto;
    std::vector<int> righe_del_proprietario; ///< the rows of the owner's apartments
    int riga_mostrata = 0;                   ///< of the apartment on the card; 0 for a new one
    int clic_sul_piano = 0;

    ComboBox& scelta_proprietario = combo_box("Combo1").at_least(22);
    TextBox& nome_proprietario = text_box("Text24").bold().locked().hidden();
    SceltaATendina titolare{scelta_proprietario, nome_proprietario};
    TextBox& codice_proprietario = text_box("Text1").chars(5).display();
    TextBox& posizione = text_box("Text22").amount().chars(3).display();
    ListBox& elenco = list_box("List1").fits(24, 4).hidden();
    TextBox& inseriti = text_box("Text23").chars(4).display();
    TextBox& riga = text_box("Text27").amount().chars(4).tip("RIGA IN CUI REGISTRARE LA SCHEDA");

    TextBox& codice = text_box("Text44").chars(6).bold().code();
    CampoVia via{*this, contesto.archivio};
    Caselle<Appartamento> dati;
    TextBox& piano = casella("Text7", &Appartamento::piano).chars(10).upper_on_leave();
    TextBox& note = casella("Text9", &Appartamento::note);
    OptionGroup& tipologia = option_group();
    /// Each with the word that the file holds for it.
    std::array<std::pair<Option*, QString>, 4> tipi{
        {{&option("Option1", "MONO", tipologia).tip("SOGGIORNO E BAGNO CO P.L."), "MON"},
         {&option("Option2", "BILO", tipologia).tip("SOGGIORNO- BAGNO - CAMERA"), "BIL"},
         {&option("Option3", "TRILO", tipologia).tip("SOGGIORNO - BAGNO - 2 CAMERE"), "TRI"},
         {&option("Option4", "QUATR", tipologia), "QUA"}}};
    ComboBox& periodicita = combo_box("Combo2").list_only();

    GrigliaPeriodi calendario{*this, contesto};

    Button& pulsante_scegli = button("SCEGLI", "list", "SCEGLI APPARTAMENTO").hidden();
    Button& pulsante_aggiungi = button("AGGIUNGI", "add", "AGGIUNGI APPART.");
    Button& pulsante_cambia = button("cambia", "change", "CAMBIA");
};

} // namespace torvela
