// Gives a booking a note, or changes the one it has.
#pragma once

#include "desktop/window.h"
#include "panels/contesto.h"

namespace torvela {

class NotaPrenot : public Window {
public:
    explicit NotaPrenot(const Contesto& contesto);

private:
    void scegli();
    bool lascia_nota();
    void mostra(int numero);
    QString nota_registrata(int numero) const;
    void salva();

    const Contesto& contesto;
    const Prenotazioni prenotazioni = carica_prenotazioni(contesto.archivio);
    const Clienti clienti = carica_clienti(contesto.archivio);
    int scelta = 0; ///< the booking's number; 0 while none is chosen

    ComboBox& ricevute = combo_box("NRICH").at_least(5);
    TextBox& ricevuta = text_box("Text1").chars(5).bold().display();
    TextBox& cliente = text_box("Text2").at_least(44).display();
    Label& periodo = label("Label6").bold();
    TextArea& nota = text_area("Text6").lines(7);
};

} // namespace torvela
