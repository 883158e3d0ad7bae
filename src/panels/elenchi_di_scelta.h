// The pick lists of clients and of bookings that several windows offer.
#pragma once

#include "desktop/line.h"
#include "store/tables.h"

namespace torvela {

/// In register order.
Lines nomi_dei_clienti(const Clienti& clienti);

/// The first row with this name, blanks around it aside; 0 when there is none or the name is empty.
int riga_del_cliente(const Clienti& clienti, const QString& nome);

/// "001", "002", ...: a booking's number is also that of its receipt.
Lines numeri_di_ricevuta(const Prenotazioni& prenotazioni);

/// The booking whose number was picked or typed; 0 for any other text.
int prenotazione_indicata(const Prenotazioni& prenotazioni, const QString& testo);

} // namespace torvela
