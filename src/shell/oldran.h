// The start form: the agency's settings for checking. It stays behind the menu for the whole run.
#pragma once

#include "desktop/window.h"
#include "panels/contesto.h"

namespace torvela {

class OLDRAN : public Window {
public:
    explicit OLDRAN(const Contesto& contesto);

protected:
    void activate() override;

private:
    struct Campo {
        TextBox& casella;
        std::function<QString()> valore;
    };

    TextBox& casella(const QString& nome, std::function<QString()> valore);
    TextBox& casella(const QString& nome, const QString& campo);

    Item riquadro_anagrafica();
    Item riquadro_contabilita();
    Item riquadro_conto();
    Item piede();

    void mostra();
    void avanti();
    void cedi_a(Window& finestra);

    const Contesto& contesto;
    Agenzia agenzia;
    Banca banca;
    std::vector<Campo> campi;

    Label& nome_agenzia = label("Label26").title();
    Label& anno = label("Label28").title();
    Button& pulsante_avanti = button("AVANTI", "next", "AVANTI").primary();
    Frame* verifica = nullptr;
};

} // namespace torvela
