/*
 * Loads the tables through Archivio and follows the codes from an apartment to its owner and
 * street. A code that is not found leads to an empty record, so the lookups need no test on the
 * way.
 */
#include "store/tables.h"

#include "common/refusal.h"

namespace torvela {

// Tries the folder and the owners' file before loading, so that an unusable folder ends the
// program with its own message.
Proprietari carica_proprietari(const Archivio& archivio)
{
    if (no_such_folder(archivio.cartella_dati()) ||
        !archivio.apri(Cartella::dati).create_if_missing(archivio.nome_file<Proprietario>()))
        throw Refusal{"ATTENZIONE IL PERCORSO DEI DATI NON VALIDO\n"
                      "         IDENTIFICA IL PERCORSO DEI DATI  \n"
                      "              -IL PROGRAMMA SARA' CHIUSO- ",
                      "AVVISO ERRORE", Refusal::Then::end_program};
    return archivio.carica<Proprietario>();
}

Clienti carica_clienti(const Archivio& archivio)
{
    return archivio.carica<Cliente>();
}

Appartamenti carica_appartamenti(const Archivio& archivio)
{
    return archivio.carica<Appartamento>();
}

Vie carica_vie(const Archivio& archivio)
{
    return archivio.carica<Via>();
}

Periodi carica_periodi(const Archivio& archivio)
{
    return archivio.carica<Periodo>();
}

Prenotazioni carica_prenotazioni(const Archivio& archivio)
{
    return archivio.carica<Prenotazione>();
}

Note carica_noteaff(const Archivio& archivio)
{
    return archivio.carica<Nota>();
}

Saldi carica_saldi(const Archivio& archivio)
{
    return archivio.carica<Movimento>();
}

Spese carica_spese(const Archivio& archivio)
{
    return archivio.carica<Spesa>();
}

Fatture carica_fatture(const Archivio& archivio)
{
    return archivio.carica<Fattura>();
}

Banche carica_banche(const Archivio& archivio)
{
    return archivio.carica<Banca>();
}

// Of no rows, the last is row 0, which reads as an empty Agenzia.
Agenzia carica_agenzia(const Archivio& archivio)
{
    const auto righe = archivio.carica<Agenzia>();
    return righe[righe.righe()];
}

// The owners come first in the struct too, so their folder check runs before the other loads.
Immobili::Immobili(const Archivio& archivio)
    : proprietari(carica_proprietari(archivio)), appartamenti(carica_appartamenti(archivio)),
      vie(carica_vie(archivio))
{
}

// The result refers into `proprietari`, or to the shared empty record, so the table must outlive
// it.
const Proprietario& proprietario_di(const Proprietari& proprietari,
                                    const Appartamenti& appartamenti, QStringView appartamento)
{
    return proprietari.con_codice(appartamenti.con_codice(appartamento).proprietario);
}

const Proprietario& Immobili::proprietario_di(QStringView appartamento) const
{
    // Qualified because the member's own name hides the free function.
    return torvela::proprietario_di(proprietari, appartamenti, appartamento);
}

const QString& Immobili::via_di(QStringView appartamento) const
{
    return vie.con_codice(appartamenti.con_codice(appartamento).codice_via).nome;
}

} // namespace torvela
