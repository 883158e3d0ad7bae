// What the lists share: a header of nine rows, and pages of 38 rows that each open with it.
#pragma once

#include "printing/sheet/sheet.h"
#include "store/tables.h"

#include <QStringList>

#include <array>
#include <functional>

namespace torvela {

inline constexpr int righe_intestazione = 9;

/// The template of a list, which is never set too small to read: it takes more paper instead.
sheet::Sheet apri_elenco(const Archivio& archivio, const QString& modello);

/// A row of hyphens: 74 in each of the first, wide columns, then 37, and 55 in column H.
QStringList filetto(int colonne, int colonne_larghe);

/// The texts of the header, the same on every page but for its number.
class IntestazioneElenco {
public:
    /// There are as many columns as headings.
    IntestazioneElenco(const Agenzia& agenzia, int colonna_agenzia, const QString& titolo,
                       const QStringList& voci, const QStringList& filetto);

    void sottotitolo(int colonna, const QString& testo) { righe_[4][colonna - 1] = testo; }
    QStringList riga(int numero, int pagina) const;
    /// The title, the page number and the headings are set larger than the rest.
    static bool in_evidenza(int riga, int colonna);
    static bool riga_di_filetto(int riga) { return riga == 7 || riga == 9; }

private:
    std::array<QStringList, righe_intestazione> righe_;
};

/// Writes the header of a page from its first sheet row on.
using ScriviIntestazione = std::function<void(int prima_riga, int pagina)>;
/// Writes a line of the list, counted from 0, on a row of a page.
using ScriviRiga = std::function<void(int riga, int indice, int pagina)>;

/// Writes the lines on pages of 38 sheet rows, each opening with its header: 28 lines to a page, or
/// fewer when their texts need more room than one sheet of paper gives them.
void impagina_elenco(sheet::Sheet& foglio, int righe, const ScriviIntestazione& scrivi_intestazione,
                     const ScriviRiga& scrivi_riga);

inline constexpr double altezza_intestazione = 19.5;
inline constexpr double altezza_filetto = 10.5;
inline constexpr QLatin1String carattere_intestazione{"Times New Roman"};

} // namespace torvela
