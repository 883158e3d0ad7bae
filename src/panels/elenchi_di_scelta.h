// The pick lists of people, streets, bookings and months that several windows offer.
#pragma once

#include "desktop/combo_box.h"
#include "platform/code_page.h"
#include "store/tables.h"

namespace torvela {

// A name's key is its row, which alone tells namesakes apart.

/// In register order.
Lines nomi_dei_clienti(const Clienti& clienti);
/// In alphabetical order.
Lines nomi_dei_proprietari(const Proprietari& proprietari);
/// In alphabetical order.
Lines nomi_delle_vie(const Vie& vie);

/// For a typed name: the first row with it, blanks around it aside; 0 when there is none or the
/// name is empty.
template <class Persona>
int riga_del_nominativo(const Tabella<Persona>& registro, const QString& nome)
{
    if (nome.trimmed().isEmpty())
        return 0;
    return registro.trova([&](const Persona& una) { return stesso_nome(una.nominativo, nome); });
}

/// The row of the very person picked, or else of the first with the name typed, in either case.
template <class Persona>
int riga_scelta(const Tabella<Persona>& registro, const ComboBox& nomi)
{
    return nomi.key() != 0 ? nomi.key() : riga_del_nominativo(registro, upper_case(nomi.text()));
}

enum class Verso { avanti = 1, indietro = -1 };

/// The nearest row past this one whose name begins with the text; 0 when there is none.
int prossimo_cliente(const Clienti& clienti, const QString& inizio, int dopo_la_riga, Verso verso);

/// "001", "002", ...: a booking's number is also that of its receipt.
Lines numeri_di_ricevuta(const Prenotazioni& prenotazioni);

/// The booking whose number was picked or typed; 0 for any other text.
int prenotazione_indicata(const Prenotazioni& prenotazioni, const QString& testo);

/// "TUTTI I MESI" with the key 0, then each month with its number.
Lines mesi_o_tutti();

} // namespace torvela
