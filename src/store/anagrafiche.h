// The registers: owners, clients, apartments and streets.
//
// Each saver takes the row to replace, or `riga_nuova`, and returns the row that the record has
// afterwards. It refuses a record without a code, or with the code of another row, and a change of
// a code that anything names. Nobody is deleted whom the current archives need: see citazioni.h.
#pragma once

#include "store/tables.h"

namespace torvela {

inline constexpr int riga_nuova = 0;

/// Every statement and list passes over the money of the apartment with this code.
inline constexpr QLatin1String appartamento_escluso{"1000"};

// The last row's code plus one, raised past any code that any year's archives name, so that a
// new person never inherits the apartments or the bookings of a deleted one. Refused past 9999.
QString prossimo_codice_proprietario(const Archivio& archivio);
QString prossimo_codice_cliente(const Archivio& archivio);

int salva_proprietari(const Archivio& archivio, int riga, const Proprietario& proprietario);
void cancella_proprietario(const Archivio& archivio, int riga, QDate oggi);

int salva_clienti(const Archivio& archivio, int riga, const Cliente& cliente);
void cancella_cliente(const Archivio& archivio, int riga, QDate oggi);

/// The first street with this name, blanks around it aside; 0 when there is none.
int riga_della_via(const Vie& vie, const QString& nome);

/// The street code is taken from the street of this name: "000" when there is none.
int salva_appartamenti(const Archivio& archivio, int riga, Appartamento appartamento,
                       const QString& nome_via);

/// Adds a street, unless one has this very name already.
void salva_vie(const Archivio& archivio, const QString& nome);

} // namespace torvela
