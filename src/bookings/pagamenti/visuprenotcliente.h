// A client's bookings with their money: the way to a payment and to a revocation.
#pragma once

#include "bookings/pagamenti/riquadri_prenotazione.h"
#include "common/parole.h"
#include "panels/contesto.h"

#include <optional>

namespace torvela {

// The window keeps one client at a time: cliente, riga_cliente and prenotazioni change together in
// mostra_cliente(), and the boxes and the list follow them. Members are initialised in the order
// they are declared, so contesto must stay ahead of clienti, which is loaded through it, and nota
// and restituito ahead of riquadro_nota, which lays them out.
class VisuPrenotCliente : public Window {
public:
    VisuPrenotCliente(const Contesto& contesto, Operazione operazione);
    /// With this client's name ready in the name box: leaving it shows that very client.
    VisuPrenotCliente(const Contesto& contesto, const Cliente& proposto);

    /// Shows the button that leads back to the booking list.
    void offri_ritorno() { ritorna.show(); }

private:
    void activate() override;

    void intesta_elenco(int proprietari, int vie);
    Item riquadro_cliente();
    Item riquadro_agenzia();

    void cerca_cliente();
    void vedi_cliente_successivo();
    void vedi_cliente_precedente();
    void mostra_cliente(const Cliente& nuovo, int riga);
    void togli_cliente();

    void vedi_prenotazione_scelta();
    void svuota_importi();
    void nascondi_operazioni();
    PrenotazioneScelta scelta() const;
    void apri_saldo();
    void apri_revoca();

    const Contesto& contesto;
    // Decides which buttons an open booking gets; a payment stored from here changes it.
    Operazione operazione;
    // Loaded once and const, so that riga_cliente keeps pointing at the same client while the
    // arrows step through the rows.
    const Clienti clienti = carica_clienti(contesto.archivio);
    std::optional<Cliente> proposto;
    // The typed name in upper case. The name box is overwritten with the full name of the client
    // found, so the arrows need this copy to go on with the same search.
    QString nome_cercato;
    Cliente cliente;
    // Where the next step of the arrows starts; 0 when the page is cleared.
    int riga_cliente = 0;
    // The bookings behind the lines of the list; the key of a line is the booking's numero, by
    // which scelta() finds it here.
    std::vector<PrenotazioneDelCliente> prenotazioni;

    TextBox& nominativo = text_box("Text1").bold().at_least(46);
    TextBox& codice = text_box("Text5").chars(5).display();
    TextBox& codice_fiscale = text_box("Text2").at_least(17).display();
    TextBox& citta = text_box("Text3").display();
    TextBox& via = text_box("Text4").display();
    Button& retro = button("RETRO", "previous", "PRECEDENTE").square().stepping().hidden();
    Button& avanti = button("AVANTI", "next", "SUCCESSIVO").square().stepping().hidden();

    ListBox& elenco = list_box("List1").fixed_pitch().fits(104, 6).follows_selection();

    RiquadroConteggi conteggi{*this};
    TextBox& diritti = text_box("Text11").amount().display();
    TextBox& pulizia = text_box("Text12").amount().display();
    TextBox& cauzione = text_box("Text13").amount().display();
    TextArea& nota = text_area("Text14").locked();
    TextBox& restituito = text_box("Text16").display().bold().collapsing().hidden();
    Frame& riquadro_nota = frame("NOTA ", column({grow(nota), restituito})).named("NOTA").hidden();

    Button& ritorna = button("RITORNA", "back", "RITORNA PRENOTAZIONI").hidden();
    Button& revoca = button("REVOCA", "revoke", "REVOCA PRENOTAZIONE").collapsing().hidden();
    Button& saldo = button("SALDO", "euro", "SALDO").primary().collapsing().hidden();
};

} // namespace torvela
