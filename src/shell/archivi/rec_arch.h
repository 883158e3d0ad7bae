// Copies files from a folder that the user picks back into the data folder.
#pragma once

#include "shell/archivi/finestra_copia.h"

namespace torvela {

class Rec_arch : public FinestraCopia {
public:
    explicit Rec_arch(const Contesto& contesto);

private:
    void cambiata_cartella() override { aggiorna(); }
    void cambiato_modello() override { aggiorna(); }
    void copia() override;

    void aggiorna();
    /// What CONFERMA restores: a pattern or one file's name, from the open folder.
    void proponi(const QString& nome);

    OptionGroup& modo = option_group();
    Option& tutti = option("Option1", "Tutti i File della lista", modo);
    Option& uno_solo = option("Option2", "Un solo File", modo);
    TextBox& nome_file = text_box("Label9").display();
};

} // namespace torvela
