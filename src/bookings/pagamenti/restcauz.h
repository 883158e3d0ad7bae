// Gives a booking's security deposit back after the stay.
#pragma once

#include "panels/contesto.h"
#include "panels/scelta_a_tendina.h"

namespace torvela {

class RESTCAUZ : public Window {
public:
    explicit RESTCAUZ(const Contesto& contesto);

private:
    void activate() override;

    Item riquadro_prenotazione();
    Item riquadro_rimborso();

    void scegli_per_numero();
    void scegli_per_nome();
    void scegli(int nuova);
    void vedi_prenotazione_scelta();
    void cambia_numero();

    void avvisa_se_senza_cauzione();
    void controlla_rimborso();
    void salva();

    const Contesto& contesto;
    Prenotazioni prenotazioni;
    Clienti clienti;
    Appartamenti appartamenti;
    int scelta = 0; ///< the booking's number; 0 while none is chosen
    Importo trattenuta;
    QDate oggi;

    Label& anno = label("Label2").subtitle();
    Label& agenzia = label("Label8").bold();

    // Each box stands in for its list once the booking has been chosen through the other list.
    ComboBox& numeri = combo_box("NRICH").at_least(5);
    TextBox& numero = text_box("Text1").display().tip("DOPPIO CLIC PER SCEGLIERE UN ALTRO NUMERO");
    ComboBox& nomi = combo_box("NOCLI").at_least(30);
    TextBox& nome = text_box("Text2").display().at_least(46);
    const SceltaATendina per_numero{numeri, numero};
    const SceltaATendina per_nome{nomi, nome};

    Label& periodo = label("Label6").bold();
    TextBox& proprietario = text_box("Text4").chars(5).display();
    TextBox& appartamento = text_box("Text5").chars(5).display();
    TextArea& nota = text_area("Text6").lines(4).locked();
    TextBox& numero_nota = text_box("Text7").chars(5).display();

    Label& cauzione = label("Label9").bold();
    TextBox& rimborso =
        text_box("Text3").amount().bold().tip("DOPPIO CLIC PER RESTITUIRE TUTTA LA CAUZIONE");
    Label& data = label("Label12");
    Button& pulsante_salva = button("SALVA", "save", "SALVA").primary();
};

} // namespace torvela
