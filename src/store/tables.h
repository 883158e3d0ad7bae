// The tables and their loaders: where to start reading the store.
//
// A loader returns the file as it is now, creating it empty when it is missing. What changes the
// files is in anagrafiche.h, periodi.h, prenotazioni.h, conti.h and agenzia.h: each function there
// is one transaction, and throws a Refusal when it has stored nothing.
#pragma once

#include "common/codici.h"
#include "common/date.h"
#include "common/importo.h"
#include "store/archivio.h"
#include "store/record.h"
#include "store/tabella.h"

namespace torvela {

using Clienti = Tabella<Cliente>;
using Proprietari = Tabella<Proprietario>;
using Appartamenti = Tabella<Appartamento>;
using Vie = Tabella<Via>;
using Periodi = Tabella<Periodo>;
using Prenotazioni = Tabella<Prenotazione>;
using Note = Tabella<Nota>;
using Saldi = Tabella<Movimento>;
using Spese = Tabella<Spesa>;
using Fatture = Tabella<Fattura>;
using Banche = Tabella<Banca>;

/// This is also where an unusable data folder is noticed: that Refusal ends the program.
Proprietari carica_proprietari(const Archivio& archivio);
Clienti carica_clienti(const Archivio& archivio);
Appartamenti carica_appartamenti(const Archivio& archivio);
Vie carica_vie(const Archivio& archivio);
Periodi carica_periodi(const Archivio& archivio);
Prenotazioni carica_prenotazioni(const Archivio& archivio);
Note carica_noteaff(const Archivio& archivio);
Saldi carica_saldi(const Archivio& archivio);
Spese carica_spese(const Archivio& archivio);
Fatture carica_fatture(const Archivio& archivio);
Banche carica_banche(const Archivio& archivio);
Agenzia carica_agenzia(const Archivio& archivio);

/// By apartment code; empty when the apartment or its owner is not registered.
const Proprietario& proprietario_di(const Proprietari& proprietari,
                                    const Appartamenti& appartamenti, QStringView appartamento);

/// The three registers that together say whose an apartment is and where it is.
struct Immobili {
    explicit Immobili(const Archivio& archivio);

    // By apartment code; empty when the apartment, its owner or its street is not registered.
    const Proprietario& proprietario_di(QStringView appartamento) const;
    const QString& via_di(QStringView appartamento) const;

    Proprietari proprietari;
    Appartamenti appartamenti;
    Vie vie;
};

} // namespace torvela
