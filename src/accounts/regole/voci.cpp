/*
 * Turns the stored movements into entries of an owner's account. leggi_voci loads the registers
 * once and passes each movement through voce_di, which decides its kind, text and amount; titolare
 * then finds the owner. Entries are only appended, so the order given by leggi_movimenti is kept.
 */
#include "accounts/regole/voci.h"

#include "store/anagrafiche.h"
#include "store/movimenti.h"

namespace torvela {
namespace {

// Gives at most one entry, from the first test that holds: with a deposit of -50 and a balance of
// 300, only the -50 becomes an entry. A deposit counts with either sign, the negative being money
// returned. A balance or an outgoing sum counts only above zero.
std::optional<Voce> voce_di(const MovimentoLetto& movimento, const Spese& spese)
{
    if (!movimento.acconto.zero())
        return Voce{.causale = Causale::acconto,
                    .descrizione = movimento.acconto.positivo()
                                       ? QStringLiteral(" ACCONTO AFFITTO PER IL PERIODO ")
                                       : QStringLiteral(" RESTITUZ. ACC. PER REVOCA PER. "),
                    .importo = movimento.acconto};
    if (movimento.saldo.positivo())
        return Voce{.causale = Causale::saldo,
                    .descrizione = QStringLiteral(" SALDO AFFITTO PER IL PERIODO "),
                    .importo = movimento.saldo};
    if (!movimento.uscita.positivo())
        return {};
    if (movimento.tipo == TipoMovimento::spesa)
        return Voce{.causale = Causale::spesa,
                    .descrizione = spese[movimento.spesa].descrizione,
                    .importo = movimento.uscita};
    return Voce{.causale = Causale::pagamento,
                .descrizione = QStringLiteral(" SALDO / ACONTO AL PROPRIETARIO PER  AFFITTI "),
                .importo = movimento.uscita};
}

/// Money of an apartment is its present owner's, whoever the movement itself names.
std::optional<Proprietario> titolare(const MovimentoLetto& movimento,
                                     const Proprietari& proprietari,
                                     const Appartamenti& appartamenti)
{
    const Proprietario& proprietario =
        movimento.appartamento.isEmpty()
            ? proprietari.con_codice(movimento.proprietario)
            : proprietario_di(proprietari, appartamenti, movimento.appartamento);
    // A record with an empty code stands for no owner, and is turned into an unset optional here.
    if (proprietario.codice.isEmpty())
        return {};
    return proprietario;
}

} // namespace

QString Voce::descrizione_in_colonna() const
{
    // Pads but never cuts: a description longer than its column is returned whole and pushes what
    // follows it to the right.
    return descrizione.leftJustified(di_affitto() ? 32 : 60);
}

std::vector<Voce> leggi_voci(const Archivio& archivio)
{
    // Not the streets, which no account shows.
    const Proprietari proprietari = carica_proprietari(archivio);
    const Appartamenti appartamenti = carica_appartamenti(archivio);
    const Prenotazioni prenotazioni = carica_prenotazioni(archivio);
    const Saldi saldi = carica_saldi(archivio);
    const Spese spese = carica_spese(archivio);

    std::vector<Voce> voci;
    for (const MovimentoLetto& movimento : leggi_movimenti(saldi, prenotazioni)) {
        auto voce = voce_di(movimento, spese);
        // A movement without an entry is dropped here, before voce is dereferenced below.
        if (!voce || movimento.appartamento == appartamento_escluso)
            continue;
        voce->data = movimento.data;
        voce->proprietario = titolare(movimento, proprietari, appartamenti);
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
