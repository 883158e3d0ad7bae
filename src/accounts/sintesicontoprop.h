// The five totals of an owner's account.
#pragma once

#include "desktop/window.h"
#include "panels/contesto.h"

namespace torvela {

class SINTESICONTOPROP : public Window {
public:
    /// Without an owner its boxes stay empty.
    SINTESICONTOPROP(const Contesto& contesto, const std::optional<Proprietario>& proprietario);

private:
    TextBox& totale(const QString& nome_casella);
    Item riquadro_totali();
    void mostra(const Archivio& archivio, const Proprietario& proprietario);

    TextBox& nome = text_box("Text1").bold().display();
    TextBox& affitti = totale("Text4");
    TextBox& spese_sostenute = totale("Text5");
    TextBox& pagato = totale("Text6");
    TextBox& provvigione = totale("Text7");
    TextBox& residuo = totale("Text8");
};

} // namespace torvela
