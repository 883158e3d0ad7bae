/*
 * Works out an owner's account and lays it out as lines. calcola_estratto_conto() picks the
 * entries by owner code, aggiungi() adds each to a total and keeps it, and the agency's share is
 * taken once all the rents are in. residuo() and righe() then work from those results without
 * reading the archive again.
 */
#include "accounts/regole/estratto_conto.h"

namespace torvela {
namespace {

RigaEstratto riga_di(const Voce& voce)
{
    QStringList parti;
    parti.reserve(5);
    parti << in_colonna(voce.data);
    if (voce.di_affitto())
        parti << voce.descrizione_in_colonna() << con_zeri(voce.appartamento)
              << in_colonna(voce.prenotazione.dal) << in_colonna(voce.prenotazione.al);
    else if (voce.causale == Causale::spesa)
        parti << voce.descrizione.leftJustified(55) << con_zeri(voce.appartamento);
    else
        parti << voce.descrizione_in_colonna();
    QString testo = parti.join(u' ');
    testo += QStringView{voce.di_affitto() ? u" " : u"  "};
    return {testo, in_colonna(voce.importo)};
}

// Total and line grow together, so the two cannot disagree. What is neither rent nor expense
// counts as paid to the owner.
void aggiungi(EstrattoConto& conto, Voce voce)
{
    if (voce.di_affitto())
        conto.affitti += voce.importo;
    else if (voce.causale == Causale::spesa)
        conto.spese += voce.importo;
    else
        conto.pagato += voce.importo;
    conto.voci.push_back(std::move(voce));
}

} // namespace

Importo EstrattoConto::residuo() const
{
    // Rents of 1000, expenses of 100, payments of 300 and a share of 150 leave 450. A missing
    // share counts as zero.
    return (affitti - spese - pagato - provvigione.value_or(Importo{})).al_centesimo();
}

std::vector<RigaEstratto> EstrattoConto::righe() const
{
    std::vector<RigaEstratto> righe;
    righe.reserve(voci.size() + 3);
    for (const Voce& voce : voci)
        righe.push_back(riga_di(voce));
    if (provvigione)
        righe.push_back({QString(17, u' ') + "         IMPORTO PER L'AGENZIA PARI AL " +
                             percentuale + "% SU " + affitti.testo() + " €  ",
                         in_colonna(*provvigione)});
    righe.push_back({QString(73, u' ') + "--", QString(10, u'-')});
    // With nothing due, or less than nothing, the list ends at the dashes.
    if (residuo().positivo())
        righe.push_back(
            {"            T O T A L E   A  S A L D O  D E L  P R O P R I E T A R I O   ",
             in_colonna(residuo())});
    return righe;
}

EstrattoConto calcola_estratto_conto(const Archivio& archivio, const Proprietario& proprietario,
                                     std::optional<Causale> filtro)
{
    EstrattoConto conto;
    for (Voce& voce : leggi_voci(archivio)) {
        const bool sua =
            voce.proprietario && stesso_codice(voce.proprietario->codice, proprietario.codice);
        // The test comes before the move, which empties the entry. One that leads to no owner
        // enters nobody's account.
        if (sua && (!filtro || voce.causale == filtro))
            aggiungi(conto, std::move(voce));
    }
    if (proprietario.rapporto.trimmed() != rapporto::contratto) {
        conto.percentuale = carica_agenzia(archivio).perc_affitti.trimmed();
        // At 15 per cent, rents of 1000 give 150. Under a filter that keeps rents out, the share
        // is present but zero.
        conto.provvigione =
            conto.affitti.percento(Percentuale::da(conto.percentuale)).al_centesimo();
    }
    return conto;
}

} // namespace torvela
