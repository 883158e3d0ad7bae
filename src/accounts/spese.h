// An expense made on an owner's apartment, and charged to the owner's account.
#pragma once

#include "accounts/scelta_proprietario.h"
#include "panels/contesto.h"

namespace torvela {

class spese : public Window {
public:
    /// Without an owner it opens on its chooser.
    explicit spese(const Contesto& contesto, const std::optional<Proprietario>& proprietario = {});

protected:
    void activate() override;

private:
    // An apartment as the list and the boxes show it, already in text form.
    struct Candidato {
        QString codice;
        QString via;
        QString numero_civico;
    };

    Item riquadro_appartamento();
    Item riquadro_spesa();

    void vedi_appartamento();
    void offri_candidati();
    void prendi(const Candidato& candidato);
    void mostra(const Candidato& candidato);
    void mostra_disponibile();
    void conferma();
    void cambia();

    const Contesto& contesto;
    // In the order of the list's rows, counted from 0. Empty while no owner is chosen, and also
    // when the owner has no apartments.
    std::vector<Candidato> candidati;

    // Has to stay below contesto: members are initialised in the order of declaration, and this
    // one reads contesto.archivio.
    SceltaProprietario scelta{*this, contesto.archivio, "Text3", [this] { vedi_appartamento(); }};
    TextBox& codice_proprietario = text_box("Text4").chars(5).display();
    TextBox& appartamento = text_box("Text5").chars(5).display();
    TextBox& via = text_box("Text6").display();
    TextBox& numero_civico = text_box("Text7").chars(5).display();
    // Has to stay below via, the box it is laid over. Shown only while an apartment is to be
    // picked.
    ListBox& elenco = list_box("List1").fixed_pitch().fits(51, 5).over(via);
    Button& scegli = button("SCEGLI", "house", "SCEGLI APPARTAMENTO").hidden();

    DatePicker& data = date_picker("DTPicker1");
    TextBox& importo = text_box("Text8").bold().amount();
    TextBox& disponibile = text_box("Text10").bold().amount().display();
    // Locked at first and after each stored expense; leaving the amount unlocks it.
    TextBox& descrizione = text_box("Text9").upper_on_leave().locked();
};

} // namespace torvela
