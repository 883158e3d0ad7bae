// One booking with all its money and its note, as the payment and refund windows show it.
#pragma once

#include "store/prenotazioni.h"

namespace torvela {

/// The fee, the final cleaning or the security deposit of a booking.
struct VoceAddebito {
    QString registrata; ///< what the booking records: an amount, "0,00" or "ND"
    QString tariffa;    ///< what the agency asks for it; empty when it came with the booking
    bool dovuta = false;
};

struct ImportiPrenotazione {
    StatoPrenotazione stato = StatoPrenotazione::aperta;
    Importo affitto;
    Importo acconto;
    Importo saldo;
    Importo residuo; ///< never below zero

    VoceAddebito diritti;
    VoceAddebito pulizia;
    VoceAddebito cauzione;
    // As the booking records them, until its closing or a later movement carries an amount.
    QString ultima_pulizia;
    QString ultima_cauzione;
    Importo cauzione_trattenuta;

    int numero_nota = 0; ///< 0 when it has none
    QString nota;        ///< followed, once revoked, by the day of the revocation
    QString restituito;  ///< the remark on the deposit that the revocation gave back
};

ImportiPrenotazione vedi_importi_prenotazione(int numero, const Prenotazioni& prenotazioni,
                                              const Saldi& saldi, const Note& note,
                                              const Agenzia& agenzia);

/// From the files as they are now.
ImportiPrenotazione vedi_importi_prenotazione(int numero, const Archivio& archivio);

} // namespace torvela
