// An owner's statement: its lines, their filter, and the way to summary, payment and expenses.
#pragma once

#include "accounts/regole/estratto_conto.h"
#include "accounts/scelta_proprietario.h"
#include "panels/contesto.h"

#include <array>

namespace torvela {

/// Only its own exit closes it. Set aside, it keeps owner and filter, and comes back with the lines
/// that the files give by then.
class EstrattoContoPropr : public Window {
public:
    explicit EstrattoContoPropr(const Contesto& contesto);

    /// The owner whose account it shows when it next has control.
    void passa_a(const Proprietario& proprietario) { scelta.imposta(proprietario); }

protected:
    void activate() override;

private:
    struct Filtro {
        CheckBox& casella;
        Causale causale;
    };

    std::optional<Causale> filtro() const;
    void filtra(const CheckBox& toccata);
    void calcola();
    void cambia();
    void stampa();

    const Contesto& contesto;
    std::vector<RigaEstratto> righe;

    SceltaProprietario scelta{*this, contesto.archivio, "Text1", [this] {
                                  calcola();
                                  elenco.focus();
                              }};
    TextBox& citta = text_box("Text2").at_least(20).display();
    TextBox& data = text_box("Text3").chars(9).display();
    ListBox& elenco = list_box("List1").fixed_pitch().fits(118, 16);
    std::array<Filtro, 4> filtri{{{check_box("Check1", "SALDI AFFITTI"), Causale::saldo},
                                  {check_box("Check2", "ACCONTI AFFITTI"), Causale::acconto},
                                  {check_box("Check3", "SPESE X APPART."), Causale::spesa},
                                  {check_box("Check4", "SALDO AL PROPRIET."), Causale::pagamento}}};
    Button& sintesi = button("SINTESI", "summary", "SINTESI");
};

} // namespace torvela
