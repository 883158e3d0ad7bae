// One struct for a line of each archive, its fields in file order. Amounts, codes and numbers stay
// the text that the file holds; read them with Importo::da() and numero().
#pragma once

#include "common/codici.h"
#include "common/date.h"

#include <QDate>
#include <QString>

namespace torvela {

/// In a key field: the record is dropped when its file is next written.
inline constexpr QLatin1String cancellato{"CANC"};
/// In a booking's fee, cleaning or security deposit: nothing is due.
inline constexpr QLatin1String non_dovuto{"ND"};

namespace rapporto {
inline constexpr QLatin1String provvigione{"PROVV"};
inline constexpr QLatin1String contratto{"CONTR"};
} // namespace rapporto

namespace stato_periodo {
inline constexpr QLatin1String libero{"LIB"};
inline constexpr QLatin1String del_proprietario{"PROP"};
inline constexpr QLatin1String affittato{"AFF"};
inline constexpr QLatin1String occupato{"OCC"}; ///< partly taken by a booking
} // namespace stato_periodo

struct Cliente {
    QString codice;
    QString nominativo;
    QString via;
    QString cap;
    QString citta;
    QString telefono;
    QString provincia;
    QString codice_fiscale;
    QString email;

    bool operator==(const Cliente&) const = default;
};

struct Proprietario {
    QString nominativo;
    QString via;
    QString citta;
    QString provincia;
    QString cap;
    QString telefono;
    QString codice;
    QString codice_fiscale;
    QString rapporto;
    QString email;
};

struct Appartamento {
    QString proprietario; ///< owner code
    QString codice_via;
    QString numero_civico;
    QString tipo; ///< "MON", "BIL", "TRI" or "QUA"
    QString soggiorno;
    QString bagni;
    QString giardino;
    QString piano;
    QString posti_letto; ///< a number, or two joined by "+"
    QString periodicita;
    QString riservato;
    QString note;
    QString codice;
};

struct Via {
    QString codice;
    QString riservato;
    QString nome;
};

struct Periodo {
    QString appartamento;
    QDate dal;
    QDate al;
    QString prezzo; ///< empty for a period that the owner keeps
    QString stato;

    Soggiorno giorni() const { return {dal, al}; }
    bool libero() const { return QStringView{stato}.trimmed() == stato_periodo::libero; }
};

struct Prenotazione {
    QString appartamento;
    QString cliente;
    QDate dal;
    QDate al;
    QString affitto; ///< "0,00" once revoked
    QString acconto; ///< all the deposits paid so far
    // These three: an amount paid with the booking, "0,00" when still due, or "ND".
    QString diritti;
    QString pulizia;
    QString cauzione;
    QDate chiusura;      ///< of the balance or the revocation; null while open
    QString nota;        ///< note number
    QString riferimento; ///< the closing movement: "12" for a balance, "REVOC012" for a revocation
    QString periodo;     ///< period number
    QString letti_aggiunti;
    QString consumi;
    QString costo_energia;
    QString lenzuola;

    Soggiorno giorni() const { return {dal, al}; }
};

struct Nota {
    QString testo; ///< may have several lines
    QString prenotazione;
    QString appartamento;
};

/// What its columns mean depends on its kind: read movements through store/movimenti.h.
struct Movimento {
    QDate data;
    QString proprietario;
    QString acconto;
    QString saldo;
    QString altro_importo;
    QString pulizia;
    QString cauzione;
    QString riferimento;
    QString appartamento;
};

struct Spesa {
    QString appartamento;
    QString descrizione;
    QString movimento;
};

/// The values are those that the invoices file holds, where no kind is an empty field.
enum class TipoIva { nessuno, codice_fiscale, partita_iva, con_ritenuta, esente };

struct Fattura {
    QDate data;
    QString numero;
    QString cliente;      ///< client code; empty on an owner's invoice
    QString proprietario; ///< owner code; empty on a client's invoice
    QString descrizione;  ///< may have several lines
    QString imponibile;
    QString iva;
    QString tipo_iva; ///< "1" tax code, "2" VAT number, "3" with withholding, "4" exempt, or empty
    QString ritenuta;
    QString totale;

    TipoIva tipo() const { return static_cast<TipoIva>(torvela::numero(tipo_iva)); }
    bool operator==(const Fattura&) const = default;
};

/// Marks one cheque drawn on the agency's account. Its fields are always left empty.
struct MovimentoConto {
    QString campo0;
    QString campo1;
    QString campo2;
    QString data;
    QString campo4;
};

struct Banca {
    QString banca;
    QString intestatario;
    QString conto;
    QString codice_accesso; ///< protected in the table; leggi_banca() gives it in clear
    QString citta;
    QString iban;
    QString proprietario; ///< owner code, "0000" for the agency
};

struct Agenzia {
    QString nome; ///< empty until the agency has been set up
    QString via;
    QString citta;
    QString telefono;
    QString partita_iva;
    QString responsabile;
    QString tel_responsabile;
    QString diritti;
    QString perc_affitti;
    QString perc_iva;
    QString cauzione_minima;
    QString pulizia;
    QString email;
    QString perc_cauzione;
    QString cap;
    QString ingresso_mensile;
    QString uscita_mensile;
    QString ingresso_quindicinale;
    QString uscita_quindicinale;
    QString ingresso_settimanale;
    QString uscita_settimanale;
    QString ingresso_agosto;
    QString uscita_agosto;
    QString intestatario_assegno; ///< "1" or empty the agency, "2" the owner, "3" the next field
    QString altro_intestatario;
    QString affitto_con_iva; ///< "si" or "no"
    QString costo_lenzuola;
    QString costo_letto;

    /// Postcode and town, as the windows show them.
    QString localita() const
    {
        return cap.isEmpty() && citta.isEmpty() ? QString{} : cap + "  " + citta;
    }
};

} // namespace torvela
