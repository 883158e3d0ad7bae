// The main menu, from which every function is reached and to which every window leads back.
#pragma once

#include "shell/comandi.h"
#include "shell/plancia.h"

namespace torvela {

class MENU : public Window {
public:
    explicit MENU(const Contesto& contesto);

    /// Heads the menu with the agency's data, and arms the start-up check.
    void prepara(const Agenzia& agenzia);

protected:
    void activate() override;

private:
    Item testata();
    Tasto& gruppo(const QString& nome, const QString& figura, Label& didascalia,
                  const QString& nome_elenco, const std::vector<Comando>& comandi_del_gruppo);

    bool cartella_nota();
    void esegui(const Comando& comando);
    void apri_utilita();
    void apri(Window& finestra, Meanwhile intanto);
    void segui_archivio();
    void segnala_ingressi();

    const Contesto& contesto;
    const Comandi comandi = tabella_comandi();
    bool controllo_fatto = true;
    /// The data folder and the year whose records the windows set aside hold.
    std::pair<QString, int> gestione;
    QPointer<Window> finestra_utilita;

    Label& nome_agenzia = label("Label9").title();
    Label& indirizzo = label("Label10").subtitle();
    Label& recapiti = label("Label14").subtitle();
    Label& anno = label("Label15").bold();
    Label& data = label("Label16").subtitle();
    Label& ora = label("Label17").subtitle();
    TextBox& percorso = text_box("Text1").display();
    Plancia& plancia = *new Plancia{*this};
};

} // namespace torvela
