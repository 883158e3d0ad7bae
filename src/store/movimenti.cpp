/*
 * Sorts money movements into kinds and puts their amounts under the fields that the kind calls
 * for. leggi_movimenti() walks the rows in file order, because the kind depends on which bookings
 * have already appeared; tipo_movimento() decides it, and leggi() then reads the columns
 * accordingly. cauzione_trattenuta() works on that result, while numero_nel_movimento() goes the
 * other way and gives a number the form used in the file.
 */
#include "store/movimenti.h"

#include "store/prenotazioni.h"

#include <QSet>

namespace torvela {
namespace {

/// `primo`: no earlier movement belongs to the booking that this one's reference would name.
TipoMovimento tipo_movimento(const Movimento& movimento, int riga, const Prenotazioni& prenotazioni,
                             bool primo)
{
    const Importo acconto = Importo::da(movimento.acconto);
    const Importo saldo = Importo::da(movimento.saldo);
    const bool solo_uscita =
        acconto.zero() && saldo.zero() && !Importo::da(movimento.altro_importo).zero();
    const int riferimento = numero(movimento.riferimento);
    // Without a reference only a payment can be recognised, by an amount that stands alone in
    // altro_importo.
    if (riferimento == 0)
        return solo_uscita ? TipoMovimento::pagamento_proprietario : TipoMovimento::sconosciuto;

    // A balance that brought only the fee looks like an expense, but its booking points back to it.
    const Prenotazione& prenotazione = prenotazioni[riferimento];
    if (movimento_di_chiusura(prenotazione) == riga)
        return stato_prenotazione(prenotazione) == StatoPrenotazione::revocata
                   ? TipoMovimento::revoca
                   : TipoMovimento::saldo;
    if (solo_uscita)
        return TipoMovimento::spesa;
    if (primo)
        return TipoMovimento::prenotazione;
    // The booking has an earlier movement by now, so the signs decide: an acconto of -200 is a
    // revocation, a saldo of 500 with no acconto is a balance, and a cauzione of -150 alone is a
    // refund.
    if (acconto.negativo())
        return TipoMovimento::revoca;
    if (acconto.zero() && !saldo.zero())
        return TipoMovimento::saldo;
    return Importo::da(movimento.cauzione).negativo() ? TipoMovimento::rimborso_cauzione
                                                      : TipoMovimento::acconto;
}

MovimentoLetto leggi(const Movimento& movimento, int riga, TipoMovimento tipo)
{
    MovimentoLetto letto{.numero = riga,
                         .tipo = tipo,
                         .data = movimento.data,
                         .proprietario = movimento.proprietario,
                         .appartamento = movimento.appartamento.trimmed()};
    if (tipo == TipoMovimento::spesa || tipo == TipoMovimento::pagamento_proprietario) {
        letto.spesa = numero(movimento.riferimento);
        letto.uscita = Importo::da(movimento.altro_importo);
        return letto;
    }

    letto.prenotazione = numero(movimento.riferimento);
    letto.acconto = Importo::da(movimento.acconto);
    letto.pulizia = Importo::da(movimento.pulizia);
    letto.cauzione = Importo::da(movimento.cauzione);
    // The saldo column holds the fee on a booking's first movement and rent on the later ones,
    // whose fee is in altro_importo. A 50 in that column becomes diritti here and saldo below.
    if (tipo == TipoMovimento::prenotazione) {
        letto.diritti = Importo::da(movimento.saldo);
    } else {
        letto.saldo = Importo::da(movimento.saldo);
        letto.diritti = Importo::da(movimento.altro_importo);
    }
    return letto;
}

} // namespace

std::vector<MovimentoLetto> leggi_movimenti(const Saldi& saldi, const Prenotazioni& prenotazioni)
{
    std::vector<MovimentoLetto> letti;
    letti.reserve(saldi.righe());
    QSet<int> incontrate;
    for (const int riga : saldi.numeri()) {
        const Movimento& movimento = saldi[riga];
        const bool primo = !incontrate.contains(numero(movimento.riferimento));
        letti.push_back(
            leggi(movimento, riga, tipo_movimento(movimento, riga, prenotazioni, primo)));
        // The booking number from leggi(), not the raw reference: an expense numbered 7 also
        // refers to 7, and would otherwise make booking 7 look as if it had been met.
        incontrate.insert(letti.back().prenotazione);
    }
    return letti;
}

Importo cauzione_trattenuta(const std::vector<MovimentoLetto>& movimenti, int prenotazione)
{
    Importo somma;
    for (const MovimentoLetto& movimento : movimenti) {
        // Refunds are negative, so 300 taken in and -100 given back leave 200.
        if (movimento.prenotazione == prenotazione)
            somma += movimento.cauzione;
    }
    return somma;
}

QString numero_nel_movimento(Importo valore)
{
    // 12 becomes " 12 " and -5 becomes "-5 ".
    return (valore.negativo() ? "" : " ") + valore.testo_breve() + u' ';
}

} // namespace torvela
