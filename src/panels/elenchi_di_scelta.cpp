/*
 * Builds pick lists whose lines pair a text with a key, so that a choice leads back to its record
 * whatever the order on screen. Clients and owners both pass through nomi_di_persone(), which
 * tells namesakes apart, and for them the key is the table row. Searches answer with a row as
 * well, and 0 stands for none.
 */
#include "panels/elenchi_di_scelta.h"

#include <QHash>

namespace torvela {
namespace {

template <class Persona>
Lines nominativi(const Tabella<Persona>& registro)
{
    std::vector<Nominativo> persone;
    persone.reserve(registro.righe());
    for (const int riga : registro.numeri())
        persone.push_back({registro[riga].nominativo, registro[riga].codice, riga});
    return nomi_di_persone(persone);
}

} // namespace

Lines nomi_di_persone(const std::vector<Nominativo>& persone)
{
    // All names are counted before a line is written, so the first of two namesakes gets its code
    // too: with "GALLI UGO" in the register twice, both lines show one. Empty names never do.
    QHash<QString, int> portatori;
    for (const Nominativo& persona : persone)
        ++portatori[persona.nome.trimmed()];
    Lines nomi;
    nomi.reserve(persone.size());
    for (const auto& [nome, codice, chiave] : persone) {
        const bool omonimo = !nome.trimmed().isEmpty() && portatori.value(nome.trimmed()) > 1;
        nomi.push_back({omonimo ? con_il_codice(nome, codice) : nome, chiave});
    }
    return nomi;
}

QString con_il_codice(const QString& nome, const QString& codice)
{
    return nome.trimmed() + " (COD. " + codice.trimmed() + u')';
}

Lines nomi_dei_clienti(const Clienti& clienti)
{
    return nominativi(clienti);
}

Lines nomi_dei_proprietari(const Proprietari& proprietari)
{
    return sorted(nominativi(proprietari));
}

Lines nomi_delle_vie(const Vie& vie)
{
    QStringList nomi;
    for (const Via& via : vie)
        nomi << via.nome;
    return sorted(numbered(nomi));
}

int prossimo_cliente(const Clienti& clienti, const QString& inizio, int dopo_la_riga, Verso verso)
{
    const int passo = static_cast<int>(verso);
    // The first step leaves the given row out: forward from 0 the search begins at row 1, backward
    // from 5 at row 4. It ends at the first row number that the table does not contain.
    for (int riga = dopo_la_riga + passo; clienti.contiene(riga); riga += passo) {
        if (inizia_con(clienti[riga].nominativo, inizio) && !clienti.eliminata(riga))
            return riga;
    }
    return 0;
}

Lines numeri_di_ricevuta(const Prenotazioni& prenotazioni)
{
    Lines numeri;
    for (const int riga : prenotazioni.numeri())
        numeri.push_back({con_zeri(riga, 3), riga});
    return numeri;
}

int prenotazione_indicata(const Prenotazioni& prenotazioni, const QString& testo)
{
    const int riga = leggi_numero(testo).value_or(0);
    return prenotazioni.contiene(riga) ? riga : 0;
}

Lines mesi_o_tutti()
{
    Lines mesi{{"TUTTI I MESI", 0}};
    for (int mese = 1; mese <= 12; ++mese)
        mesi.push_back({nome_del_mese(mese).toUpper(), mese});
    return mesi;
}

} // namespace torvela
