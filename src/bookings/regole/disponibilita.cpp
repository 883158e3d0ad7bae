/*
 * Walks the period table once, keeps the free periods that pass the date tests and then the
 * apartment tests, and turns each into a row with the owner's name, the street and the price
 * already looked up. A separate step turns one such row into a line of text, so the rows can be
 * used without their text.
 */
#include "bookings/regole/disponibilita.h"

namespace torvela {
namespace {

// The first day must match exactly, while the end may come early: for 1 to 15 July a period of 1
// to 8 July passes, one of 2 to 8 July does not. The month test looks at the first day alone,
// whatever its year.
bool date_adatte(const Periodo& periodo, const CriteriDisponibilita& criteri)
{
    if (criteri.giorni && (periodo.dal != criteri.giorni->dal || periodo.al > criteri.giorni->al))
        return false;
    return criteri.mese == 0 || periodo.dal.month() == criteri.mese;
}

// An unset criterion skips its own test. A garden counts as present unless the field is exactly
// "NO", so an empty field passes too.
bool appartamento_adatto(const QString& codice, const Immobili& immobili,
                         const CriteriDisponibilita& criteri)
{
    const Appartamento& appartamento = immobili.appartamenti.con_codice(codice);
    return (!criteri.appartamento || stesso_codice(codice, *criteri.appartamento)) &&
           (!criteri.via || stesso_nome(immobili.via_di(codice), *criteri.via)) &&
           (!criteri.con_giardino || appartamento.giardino != "NO") &&
           (!criteri.tipo || appartamento.tipo == *criteri.tipo);
}

} // namespace

std::vector<RigaDisponibilita> cerca_disponibilita(const Periodi& periodi, const Immobili& immobili,
                                                   const CriteriDisponibilita& criteri)
{
    std::vector<RigaDisponibilita> righe;
    for (const int n : periodi.numeri()) {
        const Periodo& periodo = periodi[n];
        const QString& codice = periodo.appartamento;
        if (periodo.libero() && date_adatte(periodo, criteri) &&
            appartamento_adatto(codice, immobili, criteri))
            righe.push_back({n, codice, immobili.proprietario_di(codice).nominativo,
                             immobili.via_di(codice), periodo.dal, periodo.al,
                             Importo::da(periodo.prezzo)});
    }
    return righe;
}

QString testo_disponibilita(const RigaDisponibilita& riga)
{
    // The price is filled on the left to eight characters so that amounts end in the same column;
    // a longer one is not cut.
    const QStringList colonne{con_zeri(riga.periodo, 3),
                              riga.appartamento,
                              nome_in_colonna(riga.proprietario),
                              nome_in_colonna(riga.via),
                              data_breve(riga.dal),
                              data_breve(riga.al),
                              riga.prezzo.testo().rightJustified(8)};
    return QStringLiteral(" | ") + colonne.join(u" - ") + QStringLiteral(" |");
}

} // namespace torvela
