/*
 * Spreads a list over sheet pages that each open with the same header. IntestazioneElenco builds
 * the header's texts once and gives them out row by row, adding the page number on the way.
 * impagina_elenco decides which line goes on which row and leaves the writing to two callbacks; it
 * measures a page after writing it, and takes back the lines that do not fit.
 */
#include "printing/documenti/pagine_elenco.h"

#include "printing/documenti/modello.h"
#include "printing/sheet/layout.h"

#include <algorithm>

namespace torvela {
namespace {

using namespace colonna;

constexpr int righe_per_pagina = 38;
// With the nine header rows these make 37, so the last of a page's 38 rows gets no line.
constexpr int voci_per_pagina = 28;

} // namespace

sheet::Sheet apri_elenco(const Archivio& archivio, const QString& modello)
{
    sheet::Sheet foglio = apri_modello(archivio, modello);
    foglio.page.least_font_size = 7;
    return foglio;
}

QStringList filetto(int colonne, int colonne_larghe)
{
    QStringList celle;
    for (int colonna = A; colonna <= colonne; ++colonna)
        celle << QString(colonna <= colonne_larghe ? 74 : colonna == H ? 55 : 37, u'-');
    return celle;
}

IntestazioneElenco::IntestazioneElenco(const Agenzia& agenzia, int colonna_agenzia,
                                       const QString& titolo, const QStringList& voci,
                                       const QStringList& filetto)
{
    const QStringList recapiti{
        "Agenzia immobiliare " + agenzia.nome,
        "Di " + agenzia.responsabile,
        "Via " + agenzia.via + " - " + agenzia.cap + " - " + agenzia.citta,
        "Tel: " + agenzia.telefono + " - Cell. " + agenzia.tel_responsabile,
        "e.mail: " + agenzia.email,
    };
    // Every header row gets one empty cell per heading. The title goes in column E, so there must
    // be at least five headings, and colonna_agenzia must lie within them.
    righe_.fill(QStringList(voci.size()));
    for (int i = 0; i < recapiti.size(); ++i)
        righe_[i][colonna_agenzia - 1] = recapiti[i];
    righe_[1][E - 1] = titolo;
    righe_[6] = filetto;
    righe_[7] = voci;
    righe_[8] = filetto;
}

QStringList IntestazioneElenco::riga(int numero, int pagina) const
{
    QStringList celle = righe_[numero - 1];
    // The number goes into the copy, in the last cell of row 5, and replaces a subtitle or e-mail
    // address set in that column.
    if (numero == 5)
        celle.back() = "PAG. : " + QString::number(pagina);
    return celle;
}

bool IntestazioneElenco::in_evidenza(int riga, int colonna)
{
    return riga == 8 || (riga == 2 && colonna == E) || (riga == 5 && colonna >= F);
}

void impagina_elenco(sheet::Sheet& foglio, int righe, const ScriviIntestazione& scrivi_intestazione,
                     const ScriviRiga& scrivi_riga)
{
    int prima = 0; // The first line of the page.
    int pagina = 1;
    do {
        const int prima_riga = (pagina - 1) * righe_per_pagina + 1;
        const int riga_dati = prima_riga + righe_intestazione;
        foglio.start_page(prima_riga);
        scrivi_intestazione(prima_riga, pagina);

        int quante = std::min(voci_per_pagina, righe - prima);
        std::vector<sheet::Row> del_modello;
        for (int i = 0; i < quante; ++i) {
            // The template's row is saved before the line is written over it, so that the line can
            // be taken back. If 28 lines are written and 25 fit, the last three rows are restored
            // and the next page starts from the 26th line.
            const auto riga = foglio.rows().find(riga_dati + i);
            del_modello.push_back(riga == foglio.rows().end() ? sheet::Row{} : riga->second);
            scrivi_riga(riga_dati + i, prima + i, pagina);
        }
        // Lines that wrap take more room than the template's rows: those that the paper no longer
        // holds go to the next page, under its own header. A page keeps at least one.
        while (quante > 1 && !sheet::fits_one_page(foglio, prima_riga, riga_dati + quante)) {
            --quante;
            foglio.row(riga_dati + quante) = del_modello[quante];
        }
        prima += quante;
        ++pagina;
    } while (prima < righe);
}

} // namespace torvela
