// Every printed document. Each fills a fresh copy of its template and hands it to the printer; when
// no page came out it throws one Refusal that says why. None changes the archives.
#pragma once

#include "printing/stampante.h"
#include "store/prenotazioni.h"

#include <vector>

namespace torvela {

/// The receipt with its letting contract. The number is printed as it is given: "7" or "007".
void stampa_ricevuta_prenotazione(Stampante& stampante, const QString& prenotazione_da_stampare,
                                  Importo cauzione_da_stampare);

/// A free period as the availability search found it; the names are not padded.
struct RigaDisponibilita {
    int periodo = 0;
    QString appartamento;
    QString proprietario;
    QString via;
    QDate dal;
    QDate al;
    Importo prezzo;
};

void stampa_elenco_disponibilita(Stampante& stampante, const std::vector<RigaDisponibilita>& righe);

/// A line of the booking list; the name is not padded.
struct RigaPrenotazione {
    int numero = 0;
    QString appartamento;
    QDate dal;
    QDate al;
    Importo residuo;
    QString cliente;
    StatoPrenotazione stato = StatoPrenotazione::aperta;
};

/// The day that the list was narrowed to; null where that filter is off.
struct FiltroStampato {
    QDate ingressi;
    QDate uscite;
};

/// Prints the open bookings among these, by owner.
void stampa_elenco_prenotazioni(Stampante& stampante, const std::vector<RigaPrenotazione>& righe,
                                const FiltroStampato& filtro);

/// Whom an invoice or a statement is addressed to.
struct Intestatario {
    QString nome;
    QString via;
    QString citta;
    QString codice_fiscale; ///< or VAT number
};

void stampa_fattura(Stampante& stampante, const Fattura& fattura, const Intestatario& intestatario);

/// A statement line, which reads as its two parts joined.
struct RigaEstratto {
    QString testo;
    QString importo; ///< normally 10 characters, blanks included
};

void stampa_estratto_conto(Stampante& stampante, const Intestatario& proprietario,
                           const std::vector<RigaEstratto>& righe);

/// Every free period of the working year, by apartment and month.
void stampa_disponibilita_totale(Stampante& stampante);
/// The free periods that begin in one month, 1 to 12.
void stampa_disponibilita_mese(Stampante& stampante, int mese);

enum class Registro { proprietari, clienti, appartamenti };

void stampa_elenco_anagrafica(Stampante& stampante, Registro registro);

} // namespace torvela
