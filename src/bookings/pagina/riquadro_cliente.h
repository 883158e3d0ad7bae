// The booking page's client: found by the beginning of the name or entered new, then confirmed.
#pragma once

#include "panels/campi_citta.h"
#include "panels/caselle.h"
#include "panels/elenchi_di_scelta.h"
#include "store/anagrafiche.h"

namespace torvela::pagina {

class RiquadroCliente {
public:
    /// `alla_conferma` runs once the client shown is in the register.
    RiquadroCliente(Window& pagina, const Archivio& archivio, Handler alla_conferma);
    RiquadroCliente(const RiquadroCliente&) = delete;

    Frame& riquadro();

    /// The boxes are locked while there is no apartment, and keep what they hold.
    void blocca(bool bloccato);
    void pulisci();

    /// The code under which the register has the name shown; empty when it has no such client.
    /// Refuses while changes to that client wait to be confirmed.
    QString codice_registrato() const;

private:
    TextBox& casella(const QString& nome, QString Cliente::*campo);
    bool bloccato() const { return nome_.isReadOnly(); }
    void offri_conferma();
    bool solo_il_cercato() const;
    void avvisa(const QString& testo);
    void mostra(const Cliente& cliente);
    void mostra_senza_avvisi(const Cliente& cliente);
    void mostra_nuovo(const Cliente& cliente);
    Cliente nuovo_al_posto_di(const Cliente& trovato) const;
    bool mostra_il_registrato(const Clienti& clienti) const;

    void lasciato_nome();
    void cerca(const Clienti& clienti);
    void sfoglia(Verso verso);
    void lasciata_provincia();
    bool forse_un_altro(const Cliente& registrato) const;
    Answer chiedi_se_un_altro(const Cliente& registrato);
    bool registra();

    Window& pagina_;
    const Archivio& archivio_;
    QString prefisso_cercato_;
    int riga_ = riga_nuova;
    bool senza_avvisi_ = false;

    Caselle<Cliente> campi_;
    TextBox& codice_ = casella("Text25", &Cliente::codice).chars(5).display();
    TextBox& nome_ = casella("Text8", &Cliente::nominativo).bold().at_least(22).upper_on_leave();
    TextBox& codice_fiscale_ = casella("Text9", &Cliente::codice_fiscale);
    TextBox& via_ = casella("Text10", &Cliente::via).upper_on_leave();
    TextBox& cap_ = casella("Text11", &Cliente::cap).chars(6);
    TextBox& citta_ = casella("Text12", &Cliente::citta);
    TextBox& telefono_ = casella("Text13", &Cliente::telefono);
    TextBox& provincia_ = casella("Text14", &Cliente::provincia).chars(5).upper_on_leave();
    TextBox& email_ = casella("Text30", &Cliente::email);

    ListBox& elenco_citta_ =
        pagina_.list_box("List2").tip("CLICCA SULLA CELLA CAP PER CANCELLARE L'ELENCO");
    CampiCitta campi_citta_{
        archivio_, CampiCitta::Forma::prenotazione, citta_, cap_, &provincia_, elenco_citta_};

    Button& precedente_ =
        pagina_.button("GIU", "previous", "CLIENTE PRECEDENTE").square(26).stepping();
    Button& successivo_ = pagina_.button("SU", "next", "CLIENTE SUCCESSIVO").square(26).stepping();
    Button& conferma_ = pagina_.button("CONFERMA", "confirm", "CONFERMA");
};

} // namespace torvela::pagina
