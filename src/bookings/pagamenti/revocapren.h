// Revokes a booking, and gives back none, part or all of its deposit.
#pragma once

#include "bookings/pagamenti/riquadri_prenotazione.h"
#include "panels/contesto.h"

namespace torvela {

class REVOCAPREN : public Window {
public:
    REVOCAPREN(const Contesto& contesto, const PrenotazioneScelta& scelta);

private:
    Item riquadro_importo(const QString& titolo, const QString& nome, const QString& importo);
    Item riquadro_modalita();

    void fissa_rimborso(Importo importo);
    void chiedi_rimborso();
    void controlla_rimborso();
    void conferma();

    // Held by reference, so it must outlive the window. It also has to be declared before oggi,
    // which is initialised from it.
    const Contesto& contesto;
    // The number and the deposit are copied out of the choice, which is not needed after
    // construction.
    const int prenotazione;
    const Importo acconto;
    // Read once, so the date on show is also the one written, even past midnight.
    const QDate oggi = contesto.oggi();

    // Declared before the three options, which join it as they are created.
    OptionGroup& modalita = option_group();
    Option& niente = option("Option1", "NON VERRA' RESTITUITO", modalita);
    Option& in_parte = option("Option2", "VERRA' RESTITUITO IN PARTE", modalita);
    Option& tutto = option("Option3", "VERRA' RESTITUITO TUTTO", modalita);
    TextBox& rimborso = text_box("Text7").amount().bold();
    TextBox& data = text_box("Text8").chars(9).display();
    Button& pulsante_conferma = button("Command1", "confirm", "CONFERMA").primary();
};

} // namespace torvela
