// Copies the data files into a folder that the user picks.
#pragma once

#include "shell/archivi/finestra_copia.h"

namespace torvela {

class Dest_arch : public FinestraCopia {
public:
    explicit Dest_arch(const Contesto& contesto);

private:
    void cambiata_cartella() override;
    void cambiato_modello() override;
    void copia() override;

    QStringList file_da_copiare() const;

    ListBox& copiati = list_box("List1").fits(22, 6).hidden();
};

} // namespace torvela
