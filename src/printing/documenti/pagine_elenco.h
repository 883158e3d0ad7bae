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

/// Hands out the sheet rows for a list's lines, 28 to a page.
class PagineElenco {
public:
    /// Writes the header of a page from its first sheet row on.
    using ScriviIntestazione = std::function<void(int prima_riga, int pagina)>;

    /// Begins the first page.
    PagineElenco(sheet::Sheet& foglio, ScriviIntestazione scrivi_intestazione);

    /// The row for the next line, after beginning a new page when this one is full.
    int avanza_pagina_elenco();
    int pagina() const { return pagina_; }

private:
    void nuova_pagina();

    sheet::Sheet& foglio_;
    ScriviIntestazione scrivi_intestazione_;
    int pagina_ = 0;
    int prossima_riga_ = 0;
};

inline constexpr double altezza_intestazione = 19.5;
inline constexpr double altezza_filetto = 10.5;
inline constexpr QLatin1String carattere_intestazione{"Times New Roman"};

} // namespace torvela
