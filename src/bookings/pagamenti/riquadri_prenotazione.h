// The frames that the windows of a client's booking have in common.
#pragma once

#include "bookings/regole/elenchi_prenotazioni.h"
#include "bookings/regole/importi_prenotazione.h"
#include "desktop/window.h"

namespace torvela {

/// The booking that is about to be paid or revoked.
struct PrenotazioneScelta {
    PrenotazioneDelCliente riga;
    Cliente cliente;
    ImportiPrenotazione importi;
};

/// Says which booking a window is about. The two boxes receive its owner and apartment codes.
Item testata_prenotazione(Window& finestra, const PrenotazioneScelta& scelta, TextBox& proprietario,
                          TextBox& appartamento);

/// The frame "CONTEGGI": the rent, what was paid of it and what is left.
class RiquadroConteggi {
public:
    explicit RiquadroConteggi(Window& finestra) : finestra(finestra) {}

    Item riquadro();
    void mostra(const ImportiPrenotazione& importi);
    void svuota();

private:
    Window& finestra;
    TextBox& affitto = finestra.text_box("Text7").amount().display();
    TextBox& acconto = finestra.text_box("Text8").amount().display();
    TextBox& saldo = finestra.text_box("Text9").amount().display();
    TextBox& residuo = finestra.text_box("Text10").amount().display().bold();
};

} // namespace torvela
