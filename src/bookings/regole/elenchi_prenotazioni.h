// Which bookings each list holds, and how its lines read: a client's bookings, the booking list and
// the start-up check of arrivals.
#pragma once

#include "printing/documenti/documenti.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace torvela {

/// What the registers no longer hold of its apartment is empty.
struct PrenotazioneDelCliente {
    int numero = 0;
    QString appartamento;
    QString codice_proprietario;
    QString proprietario;
    QString via;
    Soggiorno giorni;
};

/// All of them, whatever their state, in number order.
std::vector<PrenotazioneDelCliente> vedi_prenotazioni_cliente(const Prenotazioni& prenotazioni,
                                                              const Immobili& immobili,
                                                              QStringView codice_cliente);

/// The highest number among the client's bookings; 0 when there is none.
int ultima_prenotazione(const Prenotazioni& prenotazioni, QStringView codice_cliente);

struct FiltroPrenotazioni {
    enum class Tipo { nessuno, periodo, ingresso, uscita, mese };

    Tipo tipo = Tipo::nessuno;
    QDate dal;    ///< the period's first day, or the day of arrival
    QDate al;     ///< the period's last day, or the day of departure
    int mese = 0; ///< of arrival, 1 to 12
};

/// In number order. By month the residual leaves the balance out: it is what arrivals bring in.
std::vector<RigaPrenotazione> elenca_prenotazioni(const Prenotazioni& prenotazioni,
                                                  const Clienti& clienti, const Saldi& saldi,
                                                  const FiltroPrenotazioni& filtro);

struct IngressoAtteso {
    int numero = 0;
    Cliente cliente; ///< only the code, when the register no longer holds the client
    QString appartamento;
    QDate dal;
    Importo dovuto;
};

/// The open bookings that need attention.
struct EsitoIngressi {
    std::vector<IngressoAtteso> scaduti;   ///< the day of arrival is past; in number order
    std::vector<IngressoAtteso> imminenti; ///< due today or within five days; day by day
    bool da_ripetere = false;              ///< the year has no bookings to check yet

    bool vuoto() const { return scaduti.empty() && imminenti.empty(); }
};

/// The first use of the data folder: when that is unusable, its Refusal ends the program.
EsitoIngressi controlla_ingressi(const Archivio& archivio, QDate oggi);

/// The booking's client; only the code, when the register no longer holds it.
Cliente cliente_di(const Prenotazione& prenotazione, const Clienti& clienti);

/// How wide a list's column of names is: 24 characters, or as wide as its longest name, so that
/// every name stands whole and the columns after it stay under their headings.
template <class Riga, class Nome>
int larghezza_nomi(const std::vector<Riga>& righe, Nome nome)
{
    qsizetype larghezza = 24;
    for (const Riga& riga : righe)
        larghezza = std::max(larghezza, std::invoke(nome, riga).trimmed().size());
    return static_cast<int>(larghezza);
}

/// Each name is filled to the width of its column.
QString testo_riga(const PrenotazioneDelCliente& prenotazione, int proprietari = 24, int vie = 24);
QString testo_riga(const RigaPrenotazione& prenotazione, int clienti = 24);
QString testo_riga(const IngressoAtteso& ingresso, int clienti = 24);

} // namespace torvela
