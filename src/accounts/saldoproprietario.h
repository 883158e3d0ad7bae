// A payment to an owner: a part of what is due, or all of it.
#pragma once

#include "accounts/scelta_proprietario.h"
#include "panels/contesto.h"

namespace torvela {

class SaldoProprietario : public Window {
public:
    /// Without an owner it opens on its chooser.
    explicit SaldoProprietario(const Contesto& contesto,
                               const std::optional<Proprietario>& proprietario = {});

private:
    Item riquadro_proprietario();
    Item riquadro_pagamento();

    void mostra_proprietario();
    void mostra_mezzo();
    void svuota_pagamento();
    void salva();
    void cambia();
    void ritorna();

    const Contesto& contesto;

    SceltaProprietario scelta{*this, contesto.archivio, "Text1", [this] { mostra_proprietario(); }};
    TextBox& via = text_box("Text2").display();
    TextBox& citta = text_box("Text3").display();
    TextBox& codice = text_box("Text8").chars(5).display();
    TextBox& dovuto = text_box("Text4").bold().amount().display();

    DatePicker& data = date_picker("DTPicker1");
    TextBox& importo = text_box("Text5").bold().amount().tip(
        "INSERIRE LA CIFRA. OPPURE CLICCARE DUE VOLTE PER RIPETERE L'IMPORTO DOVUTO");
    OptionGroup& mezzi = option_group();
    Option& contanti = option("Option1", "CONTANTI", mezzi);
    Option& assegno = option("Option2", "ASSEGNO", mezzi);
    Option& bonifico = option("Option3", "BONIFICO BANCARIO", mezzi);
    TextBox& nota_assegno = text_box("Text6").free_text();
    TextBox& nota_bonifico = text_box("Text7").free_text();
};

/// The payment window for the owner of a statement, not yet shown. An account with exactly nothing
/// due is refused under this title.
Window& prepara_saldo(Desktop& desktop, const Contesto& contesto,
                      const std::optional<Proprietario>& proprietario, const QString& titolo);

} // namespace torvela
