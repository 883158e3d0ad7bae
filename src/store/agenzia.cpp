/*
 * Reads and stores the agency's settings and the bank accounts. Both savers open a transaction on
 * the program folder and pass through scrivi_banca(), which keeps row 1 for the agency and
 * encrypts access codes. Nothing reaches the disk before commit(), so a refusal on the way leaves
 * the files as they were.
 */
#include "store/agenzia.h"

#include "common/refusal.h"
#include "platform/secret.h"

#include <algorithm>

namespace torvela {
namespace {

constexpr QLatin1String codice_agenzia{"0000"};

/// Stores the row, and leaves no access code of the table in clear.
void scrivi_banca(Banche& banche, KeyStore& chiavi, int riga, Banca banca, Accesso accesso)
{
    // Collects the codes of the whole table before any row changes, because the Protector is built
    // from them.
    QStringList codici;
    for (const Banca& registrata : banche)
        codici << registrata.codice_accesso;
    Protector protettore{chiavi, codici};

    // An unchanged code is copied over just as it is stored. If that is still clear text, the loop
    // at the end encrypts it.
    banca.codice_accesso = accesso == Accesso::invariato ? banche[riga].codice_accesso
                                                         : protettore.protect(banca.codice_accesso);
    // Deleting the agency's account empties the row but keeps it, so the owners' accounts stay in
    // their rows.
    if (riga == riga_banca_agenzia) {
        if (banca.banca == cancellato)
            banca = {};
        banca.proprietario = codice_agenzia;
    }

    // Puts an empty agency row in place first. An owner's account saved for row 2 of an empty
    // table would otherwise land in row 1. The minimum is 0, a new row, for an empty table, and 1
    // when the agency's row is marked as deleted.
    if (banche.righe() == 0 || banche.eliminata(riga_banca_agenzia))
        banche.salva(std::min(banche.righe(), 1), {.proprietario = codice_agenzia});
    banche.salva(banche.contiene(riga) ? riga : 0, banca);

    for (const int altra : banche.numeri()) {
        Banca registrata = banche[altra];
        if (registrata.codice_accesso.isEmpty() || is_protected(registrata.codice_accesso))
            continue;
        registrata.codice_accesso = protettore.protect(registrata.codice_accesso);
        banche.sostituisci(altra, registrata);
    }
}

} // namespace

Banca leggi_banca(const Archivio& archivio, int riga)
{
    Banca banca = carica_banche(archivio)[riga];
    banca.codice_accesso = reveal(archivio.chiavi(), banca.codice_accesso).value_or(QString{});
    return banca;
}

int prossima_riga_banca(const Banche& banche)
{
    // An empty table gives 2, since row 1 is reserved; a table of five rows gives 6.
    return std::max(banche.righe(), riga_banca_agenzia) + 1;
}

void salva_banche(const Archivio& archivio, int riga, const Banca& banca, Accesso accesso)
{
    Transazione t{archivio, Cartella::programma};
    Banche& banche = t.tabella<Banca>();
    if (riga == riga_banca_agenzia)
        throw Refusal{
            "LA RIGA 1 E' IL CONTO DELL'AGENZIA: CAMBIALO DA PERSONALIZZA AGENZIA, OPPURE "
            "SCEGLI UN'ALTRA RIGA PER IL PROPRIETARIO"};
    // With three rows, 2 to 4 are accepted, and 4 adds a row.
    if (riga < 1 || riga > prossima_riga_banca(banche))
        throw Refusal{QString{"NON E' STATO REGISTRATO NULLA: INDICA UNA RIGA DA 2 A %1"}.arg(
            prossima_riga_banca(banche))};
    // Filled with zeros, no code at all is the agency's too.
    if (banca.banca != cancellato &&
        stesso_codice(con_zeri(banca.proprietario.trimmed()), QString{codice_agenzia}))
        throw Refusal{"NON E' STATO REGISTRATO NULLA: INSERISCI IL CODICE DEL PROPRIETARIO"};
    scrivi_banca(banche, archivio.chiavi(), riga, banca, accesso);
    t.commit();
}

void salva_agenzia(const Archivio& archivio, const Agenzia& agenzia, const Banca& banca,
                   Accesso accesso)
{
    Transazione t{archivio, Cartella::programma};
    auto& impostazioni = t.tabella<Agenzia>();
    // Removes rows from the end until none is left, so that one record of settings remains. The
    // loop relies on righe() shrinking when the last row goes.
    while (impostazioni.righe() > 0)
        impostazioni.elimina(impostazioni.righe());
    impostazioni.aggiungi(agenzia);
    // Shares the transaction with the settings, so both changes go into the same commit. This is
    // the way to row 1, which salva_banche() refuses.
    scrivi_banca(t.tabella<Banca>(), archivio.chiavi(), riga_banca_agenzia, banca, accesso);
    t.commit();
}

} // namespace torvela
