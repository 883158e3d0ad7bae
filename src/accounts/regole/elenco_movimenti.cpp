/*
 * Turns the recorded movements into the text lines of one list. elenca_movimenti() takes the
 * entries in the order in which leggi_voci() gives them, drops those of other owners, lets
 * compare_in() decide by list, and has riga_di() lay out what remains.
 */
#include "accounts/regole/elenco_movimenti.h"

#include "accounts/regole/voci.h"
#include "store/prenotazioni.h"

namespace torvela {
namespace {

bool compare_in(ElencoMovimenti elenco, const Voce& voce)
{
    if (elenco == ElencoMovimenti::saldi_proprietari)
        return voce.causale == Causale::pagamento;
    if (elenco == ElencoMovimenti::spese)
        return voce.causale == Causale::spesa;
    // A revoked booking has no rent, so neither its deposits nor their refund are listed.
    if (voce.causale == Causale::acconto)
        return voce.importo.positivo() && Importo::da(voce.prenotazione.affitto).positivo();
    // A balance is listed once its booking counts as settled, and not before.
    if (voce.causale == Causale::saldo)
        return stato_prenotazione(voce.prenotazione) == StatoPrenotazione::saldata;
    // What is neither a deposit nor a balance enters the general list without conditions.
    return true;
}

QString riga_di(const Voce& voce)
{
    // Six fields at most: date, owner, description, start and end of the stay, amount. A movement
    // that is not rent has no stay and gives four.
    QStringList parti;
    parti.reserve(6);
    parti << in_colonna(voce.data)
          << nome_in_colonna(voce.proprietario ? voce.proprietario->nominativo : QString{})
          << voce.descrizione_in_colonna();
    if (voce.di_affitto())
        parti << in_colonna(voce.prenotazione.dal) << in_colonna(voce.prenotazione.al);
    parti << in_colonna(voce.importo);
    return QStringLiteral(" | ") + parti.join(u" - ");
}

} // namespace

QStringList elenca_movimenti(const Archivio& archivio, ElencoMovimenti elenco,
                             const std::optional<QString>& proprietario)
{
    QStringList righe;
    for (const Voce& voce : leggi_voci(archivio)) {
        const bool di_altri = proprietario && voce.proprietario &&
                              !stesso_codice(voce.proprietario->codice, *proprietario);
        if (!di_altri && compare_in(elenco, voce))
            righe << riga_di(voce);
    }
    return righe;
}

} // namespace torvela
