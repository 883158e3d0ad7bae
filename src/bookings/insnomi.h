// The client register: enters, browses, changes and deletes clients.
#pragma once

#include "panels/campi_citta.h"
#include "panels/caselle.h"
#include "panels/contesto.h"
#include "panels/scelta_a_tendina.h"
#include "store/anagrafiche.h"

namespace torvela {

// The declaration order of the members matters here: several are initialised from others above
// them.
class insnomi : public Window {
public:
    explicit insnomi(const Contesto& contesto);

private:
    // bloccati allows no typing; in_modifica and nuovi both do, and nuovi also colours the boxes.
    enum class Campi { bloccati, in_modifica, nuovi };

    TextBox& casella(const QString& nome, QString Cliente::*campo);
    Item riquadro_cliente();
    Items pulsanti();

    void carica();
    void imposta_campi(Campi stato);
    void riempi(const Cliente& cliente);
    void mostra(int riga);
    void svuota();

    void nuovo();
    void sfoglia();
    void scorri();
    void modifica();
    void scegli_nome();
    void controlla_nome();
    void salva();
    void cancella();

    const Contesto& contesto;
    // Row numbers, riga_corrente among them, refer to this copy and hold until the next carica().
    Clienti clienti;
    /// The row of the client on the page; `riga_nuova` whenever the page shows no stored client.
    int riga_corrente = riga_nuova;
    // Must stay above the boxes: casella() registers them here while they are being initialised.
    Caselle<Cliente> campi;

    TextBox& nominativo = casella("Text1", &Cliente::nominativo);
    TextBox& via = casella("Text2", &Cliente::via);
    TextBox& cap = casella("Text3", &Cliente::cap).chars(7);
    TextBox& citta = casella("Text4", &Cliente::citta).at_least(26);
    TextBox& telefono = casella("Text5", &Cliente::telefono);
    TextBox& provincia = casella("Text6", &Cliente::provincia).chars(4);
    TextBox& codice_fiscale = casella("Text7", &Cliente::codice_fiscale);
    TextBox& email = casella("Text11", &Cliente::email);
    // Made without casella(), so campi neither fills, reads nor locks it; the code is set
    // separately.
    TextBox& codice = text_box("Text10").chars(7).bold().display();

    // Filled by modifica(), with the client's row as the key.
    ComboBox& nomi = combo_box("Combo1");
    const SceltaATendina per_nome{nomi, nominativo};
    // Works on the city, postcode and province boxes, so it has to be declared after them.
    CampiCitta campi_citta{contesto.archivio, CampiCitta::Forma::registro, citta, cap, &provincia,
                           list_box("List1")};

    TextBox& inseriti = text_box("Text8").chars(5).display();
    ScrollBar& barra = scroll_bar("HScroll1").tip("SCORRI I CLIENTI").hidden();
    TextBox& posizione = text_box("Text9").chars(5).display().tip("POSIZIONE").hidden();
};

} // namespace torvela
