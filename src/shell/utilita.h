// The utilities: working year, data folder, agency settings, archives and invoices.
#pragma once

#include "panels/tasto.h"
#include "shell/comandi.h"

namespace torvela {

class utilita : public Window {
public:
    /// The menu steps aside together with this window when the agency settings open.
    utilita(const Contesto& contesto, Window& menu, std::vector<Comando> fatture);

private:
    Tasto& tasto(const QString& nome, const QString& figura, const QString& didascalia);
    Item pagina();

    void commuta(Tasto& premuto);
    void nascondi_elenchi();
    void cambia_anno();
    void scegli_cartella();
    void personalizza();
    void apri_archivi();
    void apri_fattura();

    const Contesto& contesto;
    Window& menu;
    const std::vector<Comando> fatture;

    Tasto& tasto_anno = tasto("Command7", "calendar", "CAMBIA ANNO DI GESTIONE ");
    Tasto& tasto_archivi = tasto("Command4", "archive", "GESTIONE ARCHIVI");
    Tasto& tasto_fatture = tasto("Command5", "invoice", "GESTIONE FATTURE");
    TextBox& anno = text_box("Text1").free_text().bold().chars(6).hidden();
    Button& conferma_anno = button("Command8", "confirm", "OK").primary().hidden();
    ListBox& elenco_archivi = elenco_di_voci(
        *this, "List1",
        {"Trasferisci archivi", "Copia archivi", "Recupera archivi\t", "Cancella archivi"});
    ListBox& elenco_fatture = elenco_di_voci(*this, "List2", voci(fatture));
};

} // namespace torvela
