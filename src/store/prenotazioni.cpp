/*
 * Records what happens to a booking: its creation, payments, revocation, the return of its
 * security deposit and changes to its note. The steps after creation load a Pratica, which opens a
 * transaction and copies the booking; they add movements or notes, change the copy, write it back
 * with salva_prenotazioni() and commit last. Creation does this by hand, having no stored booking
 * to load. No field holds the state: open, settled or revoked is worked out from the closing date
 * and the reference, and the residual rent from the amounts and the closing movement.
 */
#include "store/prenotazioni.h"

#include "common/refusal.h"
#include "store/movimenti.h"
#include "store/periodi.h"

#include <algorithm>

namespace torvela {
namespace {

// Sets a revocation apart from a balance in riferimento. It is both written and read back here, so
// another value would make revocations already stored read as settled.
constexpr QLatin1String segno_di_revoca{"REVOC"};

void controlla_importi(const Prenotazione& prenotazione)
{
    const auto valido = [](const QString& testo) {
        const auto importo = Importo::leggi(testo);
        return testo.trimmed().isEmpty() || (importo && !importo->negativo());
    };
    if (!valido(prenotazione.affitto) || !valido(prenotazione.acconto))
        throw Refusal{"L'AFFITTO E L'ACCONTO DEVONO ESSERE IMPORTI, COME 1.250,00: CORREGGILI"};
    if (Importo::da(prenotazione.acconto) > Importo::da(prenotazione.affitto))
        throw Refusal{"L'ACCONTO NON PUO' SUPERARE L'AFFITTO: CORREGGI GLI IMPORTI"};
    for (const QString& voce :
         {prenotazione.diritti, prenotazione.pulizia, prenotazione.cauzione}) {
        // Only the exact text "ND" escapes the amount check; an item left blank passes it too.
        if (voce != non_dovuto && !valido(voce))
            throw Refusal{
                "DIRITTI, PULIZIA E CAUZIONE DEVONO ESSERE IMPORTI OPPURE ND: CORREGGILI"};
    }
    esigi_punti_di_migliaia(prenotazione.consumi);
    esigi_punti_di_migliaia(prenotazione.costo_energia);
}

/// One step in the life of one stored booking: a transaction, and the booking as it changes.
class Pratica {
public:
    Pratica(const Archivio& archivio, int quale)
        : t(archivio), numero(quale), prenotazione(t.tabella<Prenotazione>()[quale])
    {
        if (!t.tabella<Prenotazione>().contiene(numero))
            throw Refusal{"NON E' STATA SCELTA NESSUNA PRENOTAZIONE: SCEGLINE UNA"};
    }

    void esigi_aperta() const
    {
        if (stato_prenotazione(prenotazione) != StatoPrenotazione::aperta)
            throw Refusal{"LA PRENOTAZIONE E' GIA' SALDATA O REVOCATA: SCEGLINE UN'ALTRA"};
    }

    /// A movement of this booking with every amount at zero.
    Movimento movimento(QDate data)
    {
        esigi_data(data);
        const auto& appartamento = t.tabella<Appartamento>().con_codice(prenotazione.appartamento);
        // The values go in by position, in the field order of Movimento. Nearly all are strings,
        // so a reordered struct would still compile and fill the wrong columns.
        return {data,
                appartamento.proprietario,
                "0",
                "0",
                "0",
                "0",
                "0",
                QString::number(numero),
                con_zeri(prenotazione.appartamento)};
    }

    int registra_movimento(const Movimento& nuovo)
    {
        return t.tabella<Movimento>().aggiungi(nuovo);
    }

    // Counts the movements as they stand in the transaction, so it must be called before the
    // refund itself is registered. Never below zero.
    Importo cauzione_da_rendere()
    {
        const auto movimenti = leggi_movimenti(t.tabella<Movimento>(), t.tabella<Prenotazione>());
        return std::max(cauzione_trattenuta(movimenti, numero), Importo{});
    }

    /// Whether a security deposit has ever come in, or gone back, on this booking.
    bool cauzione_movimentata()
    {
        const auto movimenti = leggi_movimenti(t.tabella<Movimento>(), t.tabella<Prenotazione>());
        return std::ranges::any_of(movimenti, [this](const MovimentoLetto& movimento) {
            return movimento.prenotazione == numero && !movimento.cauzione.zero();
        });
    }

    // Reads the booking in the table, not the copy: a note number set by salva_noteaff() shows
    // here only after salva_prenotazioni().
    int riga_nota()
    {
        return nota_della_prenotazione(t.tabella<Prenotazione>(), numero, t.tabella<Nota>());
    }

    /// The booking's note, or a new one that writes the booking's number with so many digits.
    Nota nota(int cifre)
    {
        if (const int riga = riga_nota())
            return t.tabella<Nota>()[riga];
        // Booking 7 is written "7" with one digit and "007" with three; nota_della_prenotazione()
        // compares them as numbers, so both are found.
        return {.prenotazione = con_zeri(numero, cifre),
                .appartamento = con_zeri(prenotazione.appartamento)};
    }

    /// Row 0 adds a note. Either way it becomes the booking's.
    void salva_noteaff(int riga, const Nota& nuova)
    {
        // Only the copy learns the row. Without salva_prenotazioni() afterwards the note would be
        // stored, but the booking would not lead to it.
        prenotazione.nota = QString::number(t.tabella<Nota>().salva(riga, nuova));
    }

    void salva_prenotazioni() { t.tabella<Prenotazione>().sostituisci(numero, prenotazione); }

    // Declared first because members are initialised in this order, and prenotazione is copied out
    // of one of its tables.
    Transazione t;
    const int numero;
    Prenotazione prenotazione;
};

// Adds the payment to the running total: 300,00 already paid and 200,00 now leave 500,00 in
// acconto. The closing date is not touched, so the booking stays open.
void registra_acconto(Pratica& pratica, const Pagamento& pagamento)
{
    Movimento movimento = pratica.movimento(pagamento.data);
    movimento.acconto = pagamento.versato.testo_senza_punti();
    pratica.registra_movimento(movimento);

    // The earlier note stays in the file, as the history of the deposits.
    Nota nota = pratica.nota(1);
    nota.testo += " - Versato ACCONTO IL " + data_breve(pagamento.data);
    pratica.salva_noteaff(0, nota);

    Prenotazione& prenotazione = pratica.prenotazione;
    prenotazione.acconto = (Importo::da(prenotazione.acconto) + pagamento.versato).testo_breve();
    // An open booking must name no movement, since saldo_versato() would count that movement's
    // balance against the rent.
    prenotazione.riferimento.clear();
}

void registra_saldo(Pratica& pratica, const Pagamento& pagamento, Importo residuo)
{
    Movimento movimento = pratica.movimento(pagamento.data);
    movimento.saldo = residuo.testo_senza_punti();
    // The payment has passed pagamento_ammesso(), so more than the residual means exactly the
    // residual plus the items: 990,00 against 700,00 with items of 290,00. At 700,00 the item
    // columns stay "0".
    if (pagamento.versato > residuo) {
        const auto voce = [](Importo importo) { return importo.zero() ? "0" : importo.testo(); };
        movimento.altro_importo = voce(pagamento.voci.diritti);
        movimento.pulizia = voce(pagamento.voci.pulizia);
        movimento.cauzione = voce(pagamento.voci.cauzione);
    }
    // The reference and the closing date together make the booking settled; the movement has to be
    // added first, because its number is the reference.
    pratica.prenotazione.riferimento = QString::number(pratica.registra_movimento(movimento));
    pratica.prenotazione.chiusura = pagamento.data;

    const int riga = pratica.riga_nota();
    Nota nota = pratica.nota(1);
    nota.testo += (riga != 0 ? " - SALDATO IL " : " - SALDATO IL  ") + data_breve(pagamento.data);
    pratica.salva_noteaff(riga, nota);
}

// "ND" in the booking wins over whatever amount the caller passes, so that item counts as zero in
// the total and in the movement.
VociAgenzia voci_dovute(VociAgenzia voci, const Prenotazione& prenotazione)
{
    const auto dovuta = [](Importo importo, const QString& registrata) {
        return registrata == non_dovuto ? Importo{} : importo.al_centesimo();
    };
    return {dovuta(voci.diritti, prenotazione.diritti), dovuta(voci.pulizia, prenotazione.pulizia),
            dovuta(voci.cauzione, prenotazione.cauzione)};
}

} // namespace

// The date decides first; the prefix is looked at only once the booking is closed.
StatoPrenotazione stato_prenotazione(const Prenotazione& prenotazione)
{
    if (!prenotazione.chiusura.isValid())
        return StatoPrenotazione::aperta;
    return prenotazione.riferimento.startsWith(segno_di_revoca) ? StatoPrenotazione::revocata
                                                                : StatoPrenotazione::saldata;
}

// Both "12" and "REVOC012" give 12.
int movimento_di_chiusura(const Prenotazione& prenotazione)
{
    const QStringView riferimento = prenotazione.riferimento;
    return numero(riferimento.startsWith(segno_di_revoca)
                      ? riferimento.sliced(segno_di_revoca.size())
                      : riferimento);
}

Importo saldo_versato(const Prenotazione& prenotazione, const Saldi& saldi)
{
    return Importo::da(saldi[numero(prenotazione.riferimento)].saldo);
}

Importo residuo_affitto(const Prenotazione& prenotazione, const Saldi& saldi)
{
    // A revocation zeroes the rent but keeps acconto, so without this a booking with 300,00 of
    // deposits would show -300,00.
    if (stato_prenotazione(prenotazione) == StatoPrenotazione::revocata)
        return {};
    return Importo::da(prenotazione.affitto) - Importo::da(prenotazione.acconto) -
           saldo_versato(prenotazione, saldi);
}

Importo affitto_da_versare(const Prenotazione& prenotazione, const Saldi& saldi)
{
    return std::max(residuo_affitto(prenotazione, saldi).al_centesimo(), Importo{});
}

Importo cauzione_dovuta(const Agenzia& agenzia, Importo affitto)
{
    // At 20 percent with a minimum of 250,00, a rent of 1.000,00 gives 250,00 and one of 2.000,00
    // gives 400,00.
    return std::max(affitto.percento(Percentuale::da(agenzia.perc_cauzione)),
                    Importo::da(agenzia.cauzione_minima));
}

int nota_della_prenotazione(const Prenotazioni& prenotazioni, int numero, const Note& note)
{
    const Prenotazione& prenotazione = prenotazioni[numero];
    const int riga = torvela::numero(prenotazione.nota);
    const Nota& nota = note[riga];
    // The link must hold from both sides: the note has to name this booking, and its apartment has
    // to match or be blank. Otherwise a wrong note number would let one booking overwrite
    // another's note.
    const bool sua = leggi_numero(nota.prenotazione) == numero &&
                     (nota.appartamento.isEmpty() ||
                      stesso_codice(nota.appartamento, prenotazione.appartamento));
    return sua ? riga : 0;
}

int registra_prenotazione(const Archivio& archivio, const NuovaPrenotazione& nuova)
{
    esigi_data(nuova.data);
    Prenotazione prenotazione = nuova.prenotazione;
    controlla_importi(prenotazione);

    Transazione t{archivio};
    Prenotazioni& prenotazioni = t.tabella<Prenotazione>();
    // The note is stored before the booking and needs its number, so the number is worked out
    // ahead: after 41 rows it is 42. No booking may be added in between.
    const int numero = prenotazioni.righe() + 1;
    prenotazione.chiusura = {};
    prenotazione.riferimento.clear();
    prenotazione.nota.clear();
    if (prenotazione.acconto.isEmpty())
        prenotazione.acconto = Importo{}.testo();
    if (!nuova.nota.isEmpty()) {
        const Nota nota{nuova.nota, QString::number(numero), prenotazione.appartamento};
        prenotazione.nota = u' ' + QString::number(t.tabella<Nota>().aggiungi(nota));
    }
    prenotazioni.aggiungi(prenotazione);

    t.tabella<Movimento>().aggiungi({
        .data = nuova.data,
        .proprietario =
            t.tabella<Appartamento>().con_codice(prenotazione.appartamento).proprietario,
        .acconto = nuova.prenotazione.acconto,
        .saldo = prenotazione.diritti, // On a booking's first movement this column is the fee.
        .altro_importo = "0",
        .pulizia = prenotazione.pulizia,
        .cauzione = prenotazione.cauzione,
        .riferimento = QString::number(numero),
        .appartamento = prenotazione.appartamento,
    });
    // Comes after the booking is in the table, because it works from there. If it refuses,
    // commit() is not reached.
    aggiorna_periodi(t, numero, archivio.anno_gestione());
    t.commit();
    return numero;
}

// With 700,00 residual and items of 290,00, anything from zero to 700,00 passes, and so does
// 990,00, but 800,00 does not. The equality is exact, so amounts must already be rounded to the
// cent.
bool pagamento_ammesso(Importo versato, Importo residuo, const VociAgenzia& voci)
{
    return !versato.negativo() && (versato <= residuo || versato == residuo + voci.totale());
}

StatoPrenotazione registra_pagamento(const Archivio& archivio, const Pagamento& pagamento)
{
    Pratica pratica{archivio, pagamento.prenotazione};
    pratica.esigi_aperta();
    const Importo residuo =
        affitto_da_versare(pratica.prenotazione, pratica.t.tabella<Movimento>());
    const Pagamento esatto{pagamento.prenotazione, pagamento.data, pagamento.versato.al_centesimo(),
                           voci_dovute(pagamento.voci, pratica.prenotazione)};
    if (!pagamento_ammesso(esatto.versato, residuo, esatto.voci))
        throw Refusal{" IL VALORE DIGITATO NON PUO' ESSERE VALIDO "};

    // When nothing is left to pay, even a payment of zero goes to registra_saldo() and closes the
    // booking.
    if (esatto.versato < residuo)
        registra_acconto(pratica, esatto);
    else
        registra_saldo(pratica, esatto, residuo);
    // Both branches change only the copy, so this one write stores either outcome.
    pratica.salva_prenotazioni();
    pratica.t.commit();
    return stato_prenotazione(pratica.prenotazione);
}

void revoca_prenotazione(const Archivio& archivio, int numero, Importo rimborso, QDate data)
{
    Pratica pratica{archivio, numero};
    pratica.esigi_aperta();
    Prenotazione& prenotazione = pratica.prenotazione;
    rimborso = rimborso.senza_segno().al_centesimo();
    if (rimborso > Importo::da(prenotazione.acconto).al_centesimo())
        throw Refusal{"E' STATO INSERITO UN VALORE MAGGIORE \n DELL'ACCONTO VERSATO ",
                      "RESTITUZIONE ACCONTO "};

    const auto restituita = [](Importo importo) {
        return importo.zero() ? QString{} : numero_nel_movimento(-importo);
    };
    Movimento movimento = pratica.movimento(data);
    movimento.acconto = (-rimborso).testo();
    movimento.pulizia = restituita(Importo::da(prenotazione.pulizia));
    // Taken from the movements rather than from the booking, so a deposit already returned through
    // restituisci_cauzione() is not refunded twice.
    movimento.cauzione = restituita(pratica.cauzione_da_rendere());

    prenotazione.riferimento = segno_di_revoca + con_zeri(pratica.registra_movimento(movimento), 3);
    prenotazione.affitto = Importo{}.testo();
    prenotazione.chiusura = data;
    // Must precede aggiorna_periodi(), which would otherwise still find the booking open in the
    // table.
    pratica.salva_prenotazioni();
    aggiorna_periodi(pratica.t, numero, archivio.anno_gestione());
    pratica.t.commit();
}

// Does not ask for an open booking, so a deposit can go back after the balance too.
void restituisci_cauzione(const Archivio& archivio, int numero, Importo rimborso, QDate data)
{
    Pratica pratica{archivio, numero};
    rimborso = rimborso.senza_segno().al_centesimo();
    // Without any deposit on record the clerk is only warned; with one, no more goes back than
    // is held, so that a deposit given back in full is not given back again.
    const Importo tutta = pratica.cauzione_da_rendere();
    // With 200,00 held, 250,00 is refused. With no deposit movement at all, the same 250,00 goes
    // through.
    if (rimborso > tutta && pratica.cauzione_movimentata()) {
        if (tutta.zero())
            throw Refusal{
                "LA CAUZIONE E' GIA' STATA RESTITUITA TUTTA: SCEGLI UN'ALTRA PRENOTAZIONE",
                "RESTITUZIONE CAUZIONE"};
        throw Refusal{"IL RIMBORSO SUPERA LA CAUZIONE VERSATA: INSERISCI AL MASSIMO € " +
                          tutta.testo(),
                      "RESTITUZIONE CAUZIONE"};
    }

    Movimento movimento = pratica.movimento(data);
    movimento.cauzione = (-rimborso).testo();
    movimento.riferimento = con_zeri(numero, 3);
    pratica.registra_movimento(movimento);

    Nota nota = pratica.nota(3);
    nota.testo += " - RESTITUITA CAUZIONE IL " + data_breve(data);
    // Overwrites the present note, or adds one when the row is 0, unlike a further rent deposit,
    // which starts a new row.
    pratica.salva_noteaff(pratica.riga_nota(), nota);
    pratica.salva_prenotazioni();
    pratica.t.commit();
}

void salva_nota(const Archivio& archivio, int numero, const QString& testo)
{
    Pratica pratica{archivio, numero};
    // Blank text is refused only when there is no note yet; an existing note can be emptied this
    // way.
    if (testo.trimmed().isEmpty() && pratica.riga_nota() == 0)
        throw Refusal{"LA NOTA E' VUOTA E NON E' STATA SALVATA: SCRIVI IL TESTO"};
    const QString& appartamento =
        pratica.t.tabella<Appartamento>().con_codice(pratica.prenotazione.appartamento).codice;
    // An apartment code that comes back empty is left blank in the note, which
    // nota_della_prenotazione() still accepts as the booking's own.
    pratica.salva_noteaff(
        pratica.riga_nota(),
        {testo, con_zeri(numero, 3), appartamento.isEmpty() ? QString{} : con_zeri(appartamento)});
    pratica.salva_prenotazioni();
    pratica.t.commit();
}

} // namespace torvela
