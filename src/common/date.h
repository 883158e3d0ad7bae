// Dates as the archives and the windows write them, whatever the machine's locale.
#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace torvela {

/// How the archives write "no date". In memory that is a null QDate.
inline constexpr QStringView data_zero = u"0.00.00";

/// Reads "01/07/2025", also written "1/7/2025" or "1/7/25". Anything else gives a null date.
QDate leggi_data(QStringView testo);

/// "01/07/2025"; empty for a null date.
QString data_breve(QDate data);

/// "gennaio" for 1.
QString nome_del_mese(int mese);

/// Refuses a null date.
void esigi_data(QDate data);

/// Reads a year of exactly four digits, the only kind that may go into a file name.
std::optional<int> leggi_anno(QStringView testo);

/// The days from a first to a last one: a letting period or a stay.
struct Soggiorno {
    QDate dal;
    QDate al;

    bool contiene(QDate giorno) const { return dal <= giorno && giorno <= al; }
    /// One guest may leave on the day that the next arrives: they share a day, but no night.
    bool condivide_notti(const Soggiorno& altro) const { return dal < altro.al && altro.dal < al; }
    /// Whether the other begins or ends after the first day and before the last.
    bool racchiude_un_estremo_di(const Soggiorno& altro) const
    {
        return (dal < altro.dal && altro.dal < al) || (dal < altro.al && altro.al < al);
    }
    bool tocca(const Soggiorno& altro) const { return dal <= altro.al && altro.dal <= al; }
    bool operator==(const Soggiorno&) const = default;
};

} // namespace torvela
