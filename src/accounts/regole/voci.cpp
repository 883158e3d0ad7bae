#include "accounts/regole/voci.h"

#include "store/anagrafiche.h"
#include "store/movimenti.h"

namespace torvela {
namespace {

std::optional<Voce> voce_di(const MovimentoLetto& movimento, const Spese& spese)
{
    if (!movimento.acconto.zero())
        return Voce{.causale = Causale::acconto,
                    .descrizione = movimento.acconto.positivo()
                                       ? " ACCONTO AFFITTO PER IL PERIODO "
                                       : " RESTITUZ. ACC. PER REVOCA PER. ",
                    .importo = movimento.acconto};
    if (movimento.saldo.positivo())
        return Voce{.causale = Causale::saldo,
                    .descrizione = " SALDO AFFITTO PER IL PERIODO ",
                    .importo = movimento.saldo};
    if (!movimento.uscita.positivo())
        return {};
    if (movimento.tipo == TipoMovimento::spesa)
        return Voce{.causale = Causale::spesa,
                    .descrizione = spese[movimento.spesa].descrizione,
                    .importo = movimento.uscita};
    return Voce{.causale = Causale::pagamento,
                .descrizione = " SALDO / ACONTO AL PROPRIETARIO PER  AFFITTI ",
                .importo = movimento.uscita};
}

/// Money of an apartment is its present owner's, whoever the movement itself names.
std::optional<QString> titolare(const MovimentoLetto& movimento, const Immobili& immobili)
{
    const Proprietario& proprietario = movimento.appartamento.isEmpty()
                                           ? immobili.proprietari.con_codice(movimento.proprietario)
                                           : immobili.proprietario_di(movimento.appartamento);
    if (proprietario.codice.isEmpty())
        return {};
    return proprietario.nominativo;
}

} // namespace

QString Voce::descrizione_in_colonna() const
{
    return descrizione.leftJustified(di_affitto() ? 32 : 60);
}

std::vector<Voce> leggi_voci(const Archivio& archivio)
{
    const Immobili immobili{archivio};
    const Prenotazioni prenotazioni = carica_prenotazioni(archivio);
    const Saldi saldi = carica_saldi(archivio);
    const Spese spese = carica_spese(archivio);
    immobili.proprietari.esigi_integra();
    immobili.appartamenti.esigi_integra();
    prenotazioni.esigi_integra();
    saldi.esigi_integra();

    std::vector<Voce> voci;
    for (const MovimentoLetto& movimento : leggi_movimenti(saldi, prenotazioni)) {
        auto voce = voce_di(movimento, spese);
        if (!voce || movimento.appartamento == appartamento_escluso)
            continue;
        voce->data = movimento.data;
        voce->proprietario = titolare(movimento, immobili);
        voce->appartamento = movimento.appartamento;
        voce->prenotazione = prenotazioni[movimento.prenotazione];
        voci.push_back(std::move(*voce));
    }
    return voci;
}

QString in_colonna(QDate data)
{
    return data_breve(data).leftJustified(10);
}

} // namespace torvela
