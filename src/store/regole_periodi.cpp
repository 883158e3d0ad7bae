// Both changes go in two passes. The first applies the agency's customary rules, which think in
// fortnights and months. The second looks at nights, and makes sure that whatever the first did, no
// let night is on offer and no period stays taken once nothing holds it.
#include "store/regole_periodi.h"

#include "common/importo.h"

#include <algorithm>

namespace torvela {
namespace {

using namespace stato_periodo;

/// A period of a month or more that begins in the month of the stay.
bool mensile_del_soggiorno(const Periodo& periodo, const Soggiorno& soggiorno)
{
    return periodo.dal.month() == soggiorno.dal.month() && periodo.dal.daysTo(periodo.al) >= 28;
}

QString stato_dopo_prenotazione(const Periodo& periodo, const Soggiorno& soggiorno, int anno)
{
    const auto [dal, al] = soggiorno;
    if (dal <= periodo.dal && periodo.al <= al && periodo.giorni() != soggiorno)
        return affittato;

    const bool stessa_quindicina =
        (dal.day() > 15 && periodo.al == al) || (al.day() < 17 && periodo.dal == dal);
    if (periodo.dal.month() == dal.month() && stessa_quindicina)
        return affittato;

    if (dal.month() < al.month()) {
        const QDate fine_primo_mese{dal.year(), dal.month(), dal.daysInMonth()};
        const QDate inizio_ultimo_mese{anno, al.month(), 1};
        if (periodo.al == fine_primo_mese && dal.day() > 15)
            return affittato;
        if ((periodo.dal == inizio_ultimo_mese && periodo.al > al) ||
            (periodo.dal > inizio_ultimo_mese && periodo.al == al))
            return occupato;
    }
    return periodo.libero() && mensile_del_soggiorno(periodo, soggiorno) ? occupato : periodo.stato;
}

/// Walks the periods that begin in the month of a revoked stay. A whole month is released only
/// when both its fortnights have been met, and were free or have just been released.
class Rilascio {
public:
    explicit Rilascio(const Soggiorno& revocato) : revocato_(revocato) {}

    bool rilascia(const Periodo& periodo)
    {
        classifica(periodo);
        return !periodo.libero() && applica_regole(periodo);
    }

private:
    enum class Classe { nessuna, prima_quindicina, seconda_quindicina, mese };

    static bool mese_intero(const Periodo& p) { return p.dal.day() < 15 && p.al.day() > 16; }

    /// A period of no class leaves the class of the one before it in force.
    void classifica(const Periodo& periodo)
    {
        if (periodo.dal.month() != periodo.al.month())
            return;
        if (periodo.al.day() <= 16) {
            prima_libera_ = periodo.libero();
            classe_ = Classe::prima_quindicina;
        }
        if (periodo.dal.day() >= 16) {
            seconda_libera_ = periodo.libero();
            classe_ = Classe::seconda_quindicina;
        }
        if (mese_intero(periodo))
            classe_ = Classe::mese;
    }

    bool applica_regole(const Periodo& periodo)
    {
        const bool stesso_inizio = periodo.dal == revocato_.dal;
        const bool stessa_fine = periodo.al == revocato_.al;
        const bool entrambe_libere = prima_libera_ && seconda_libera_;
        const int ultimo = periodo.al.day();

        if (stesso_inizio && stessa_fine) {
            prima_libera_ |= classe_ == Classe::prima_quindicina;
            seconda_libera_ |= classe_ == Classe::seconda_quindicina;
            return true;
        }
        if (stesso_inizio && ultimo >= 2 && ultimo <= 16) {
            prima_libera_ = true;
            return true;
        }
        if (stesso_inizio && ultimo >= 17 && entrambe_libere)
            return true;
        if (stessa_fine) {
            seconda_libera_ |= periodo.dal.day() <= 16;
            return true;
        }
        return mese_intero(periodo) && entrambe_libere;
    }

    Soggiorno revocato_;
    Classe classe_ = Classe::nessuna;
    bool prima_libera_ = false;
    bool seconda_libera_ = false;
};

} // namespace

void prenota_periodi(Calendario& calendario, const Occupazione& nuova,
                     const std::vector<Occupazione>& attive, int anno_gestione)
{
    // The period takes the days of the stay, unless the stay merely runs on beyond it.
    Periodo& prenotato = calendario.at(nuova.periodo);
    if (prenotato.dal != nuova.giorni.dal || prenotato.al >= nuova.giorni.al) {
        prenotato.dal = nuova.giorni.dal;
        prenotato.al = nuova.giorni.al;
    }
    prenotato.stato = affittato;

    for (auto& [numero, periodo] : calendario)
        periodo.stato = stato_dopo_prenotazione(periodo, nuova.giorni, anno_gestione);
    occupa_notti_affittate(calendario, attive);
}

void libera_periodi(Calendario& calendario, const Occupazione& revocata,
                    const std::vector<Occupazione>& attive)
{
    const Calendario prima = calendario;
    if (calendario.contains(revocata.periodo))
        calendario[revocata.periodo].stato = libero;
    Rilascio rilascio{revocata.giorni};
    for (auto& [numero, periodo] : calendario) {
        if (periodo.dal.month() == revocata.giorni.dal.month() && rilascio.rilascia(periodo))
            periodo.stato = libero;
    }

    for (auto& [numero, periodo] : calendario) {
        const bool preso = periodo.stato == affittato || periodo.stato == occupato;
        const bool coinvolto = periodo.giorni().tocca(revocata.giorni) ||
                               mensile_del_soggiorno(periodo, revocata.giorni);
        const bool trattenuto =
            notti_affittate(periodo.giorni(), attive) ||
            std::ranges::find(attive, numero, &Occupazione::periodo) != attive.end();
        if (preso && coinvolto && !trattenuto)
            periodo.stato = libero;

        // The owner's periods have no price, which is how one is known after a booking covered it.
        const bool rilasciato = periodo.libero() && !prima.at(numero).libero();
        if (rilasciato &&
            (prima.at(numero).stato == del_proprietario || Importo::da(periodo.prezzo).zero()))
            periodo.stato = del_proprietario;
    }
    occupa_notti_affittate(calendario, attive);
}

void occupa_notti_affittate(Calendario& calendario, const std::vector<Occupazione>& attive)
{
    for (auto& [numero, periodo] : calendario) {
        if (periodo.libero() && notti_affittate(periodo.giorni(), attive))
            periodo.stato = occupato;
    }
}

bool notti_affittate(const Soggiorno& giorni, const std::vector<Occupazione>& attive)
{
    return std::ranges::any_of(
        attive, [&](const Occupazione& attiva) { return attiva.giorni.condivide_notti(giorni); });
}

} // namespace torvela
