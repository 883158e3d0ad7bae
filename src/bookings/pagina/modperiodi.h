// One period of an apartment: its other free periods can be browsed, and its days picked again.
// Nothing is stored.
#pragma once

#include "bookings/pagina/campo_data.h"
#include "bookings/regole/offerta.h"
#include "panels/contesto.h"

namespace torvela {

class ModPeriodi : public Window {
public:
    /// Whose apartment it is, as the opener shows it.
    struct Titolare {
        QString codice;
        QString nome;
        QString via;
    };
    using Consegna = std::function<void(const PeriodoScelto&)>;

    /// The exit button hands the period then shown to `consegna`, when there is one.
    ModPeriodi(const Contesto& contesto, int periodo, const Titolare& titolare,
               Consegna consegna = {});

private:
    void activate() override;
    Item riquadro_titolare(const Titolare& titolare);
    Item riquadro_periodo();

    void sfoglia(int da, int passo);
    void mostra(int periodo);
    bool controllaperiodi(const Soggiorno& giorni);
    void esci();

    const Contesto& contesto;
    Consegna consegna;
    Periodi periodi;
    int mostrato;

    TextBox& numero_periodo = text_box("Text40").chars(5).display();
    TextBox& appartamento = text_box("Text4").chars(5).display();
    CampoData dal{text_box("Text5"), date_picker("DTPicker1"), CampoData::Conferma::all_uscita,
                  [this](QDate giorno) {
                      return controllaperiodi({giorno, al.data()});
                  }};
    CampoData al{text_box("Text6"), date_picker("DTPicker2"), CampoData::Conferma::all_uscita,
                 [this](QDate giorno) {
                     return controllaperiodi({dal.data(), giorno});
                 }};
    TextBox& prezzo = text_box("Text10").amount().display();
    TextBox& stato = text_box("Text28").chars(5).display();
    TextBox& inseriti = text_box("Text26").chars(5).display();
    Button& vedi = button("VEDI", "view", "VISUALIZZA PERIODI");
    ScrollBar& barra = scroll_bar("HScroll1").tip("SCORRE I PERIODI LIBERI").hidden();
};

} // namespace torvela
