// The season and the month sheet: a block of lines for each apartment that has free periods.
#include "printing/documenti/documenti.h"

#include "printing/documenti/modello.h"
#include "printing/documenti/pagine_elenco.h"

#include <algorithm>

namespace torvela {
namespace {

using namespace colonna;

/// The lines that a period takes in one of the columns B to F.
struct Casella {
    int colonna;
    QStringList testi;
};

/// Where a free period goes; nowhere when the sheet does not take it.
using Regola = std::function<std::optional<Casella>(const Periodo&)>;

// With the months, 5 to 12 July reads "05/7 - 12/7"; without them, "05 - 12".
QString giorni(const Periodo& periodo, bool con_i_mesi)
{
    const QStringView forma = con_i_mesi ? QStringView{u"dd/M"} : u"dd";
    return periodo.dal.toString(forma) + " - " + periodo.al.toString(forma);
}

QString prezzo(const Periodo& periodo)
{
    return "   Euro " + formatta_importo(periodo.prezzo).rightJustified(10);
}

// The month in which the period begins picks the column, and months outside the season fall to its
// ends: July gives B + 7 - 5, which is D, while April goes to B under May and October to F under
// September.
Casella casella_della_stagione(const Periodo& periodo)
{
    constexpr int maggio = 5;
    constexpr int settembre = 9;
    const int mese = periodo.dal.month();
    const int della_colonna = std::clamp(mese, maggio, settembre);
    // Under a month that is not its own, days alone would read as that month's.
    const bool con_i_mesi = mese != periodo.al.month() || mese != della_colonna;
    return {B + della_colonna - maggio, {giorni(periodo, con_i_mesi) + prezzo(periodo)}};
}

// Whole months go to B, first halves to C and second halves to D; the rest goes to E when it
// begins by the 15th, else to F. In July, 1 to 15 lands in C, 16 to 31 in D, 10 to 20 in E and 17
// to 24 in F.
Casella casella_del_mese(const Periodo& periodo)
{
    const int dal = periodo.dal.day();
    const int al = periodo.al.day();
    const int altrimenti = dal <= 15 ? E : F;
    // Within one month the days between equal the difference of the day numbers. From 20 July to 5
    // August they are 16 against 5 - 20 = -15, so the months are written out.
    if (periodo.dal.daysTo(periodo.al) != al - dal) // It ends in a later month.
        return {altrimenti, {giorni(periodo, true) + prezzo(periodo)}};

    // The 30th already ends a month of 31 days, while February ends on its last day, 28 or 29.
    const bool a_fine_mese = al >= std::min(30, periodo.al.daysInMonth());
    if (dal == 1 && a_fine_mese)
        return {B, {giorni(periodo, false), "", prezzo(periodo)}};
    const int colonna = dal == 1 && (al == 15 || al == 16) ? C
                        : dal == 16 && a_fine_mese         ? D
                                                           : altrimenti;
    return {colonna, {giorni(periodo, false) + prezzo(periodo)}};
}

QStringList identita(const Appartamento& appartamento, const Immobili& immobili)
{
    QStringList righe{appartamento.codice + " - " + appartamento.tipo};
    // Row 0 means that no record has the code. The street is looked up only under a known owner,
    // so the label of a block has one to three lines.
    if (const int proprietario = immobili.proprietari.riga_del_codice(appartamento.proprietario)) {
        righe << immobili.proprietari[proprietario].nominativo;
        if (const int via = immobili.vie.riga_del_codice(appartamento.codice_via))
            righe << "Via : " + immobili.vie[via].nome;
    }
    return righe;
}

/// The lines of all the blocks, each with its six cells. A rule closes every block.
std::vector<QStringList> foglio_disponibilita(const Archivio& archivio, const Regola& regola)
{
    QHash<QString, std::array<QStringList, F>> blocchi; // By apartment: the texts of each column.
    // Periods and register both pass their codes through this, so that spellings with the same key
    // meet in one block.
    const auto chiave = [](const QString& codice) { return chiave_codice(codice).toString(); };
    for (const Periodo& periodo : carica_periodi(archivio)) {
        // The rule is asked about free periods only, and its texts pile up in the order in which
        // the periods are loaded.
        if (const auto casella = periodo.libero() ? regola(periodo) : std::nullopt)
            blocchi[chiave(periodo.appartamento)][casella->colonna - 1] << casella->testi;
    }

    const Immobili immobili{archivio};
    std::vector<QStringList> righe;
    // Going through the register, not the hash, gives the blocks a fixed order; a period whose
    // apartment is not in the register is left out.
    for (const Appartamento& appartamento : immobili.appartamenti) {
        const auto blocco = blocchi.find(chiave(appartamento.codice));
        if (blocco == blocchi.end())
            continue;
        // Column A is still empty here, since both rules place their texts from B on.
        blocco->front() = identita(appartamento, immobili);
        // The longest column sets the height: a label of three lines beside five periods in D
        // makes five rows, and value() fills the shorter columns with empty texts.
        const auto altezza = std::ranges::max(*blocco, {}, &QStringList::size).size();
        for (qsizetype i = 0; i < altezza; ++i) {
            QStringList& celle = righe.emplace_back();
            for (const QStringList& testi : *blocco)
                celle << testi.value(i);
        }
        righe.push_back(filetto(F, A));
    }
    return righe;
}

/// Bold; whatever else is not set here is left to the template.
void scrivi_riga(sheet::Sheet& foglio, int riga, const QStringList& testi, bool in_times)
{
    // A rule is known by its content alone, so it must be built with the same arguments as in
    // foglio_disponibilita().
    if (testi == filetto(F, A))
        foglio.set_row_height(riga, altezza_filetto);
    for (int colonna = A; const QString& testo : testi) {
        sheet::Cell& cella = foglio.cell(riga, colonna++);
        cella.text = testo;
        cella.style.font.bold = true;
        if (in_times)
            cella.style.font.name = carattere_intestazione;
    }
    if (in_times)
        foglio.cell(riga, A).style.font.size = 14;
}

void scrivi_intestazione(sheet::Sheet& foglio, int prima_riga, int pagina,
                         const IntestazioneElenco& intestazione)
{
    // Heights come before the texts, so that scrivi_riga() can still lower a row that is a rule.
    // On page 1 the range starts at row 1, as there is no row 0 above it.
    for (int riga = std::max(1, prima_riga - 1); riga < prima_riga + 7; ++riga)
        foglio.set_row_height(riga, altezza_intestazione);
    for (int numero = 1; numero <= righe_intestazione; ++numero) {
        const int riga = prima_riga + numero - 1;
        scrivi_riga(foglio, riga, intestazione.riga(numero, pagina), true);
        if (pagina > 1)
            foglio.cell(riga, B).style.font.size = 14;
        for (int colonna = A; colonna <= F; ++colonna) {
            // Set last, to override the 14 points given to column A and, from page 2, to column B.
            if (IntestazioneElenco::in_evidenza(numero, colonna))
                foglio.cell(riga, colonna).style.font.size = 24;
        }
    }
}

struct Prospetto {
    QString nome;
    QString sottotitolo;
    QStringList voci; ///< the headings of columns B to F
    Regola regola;
};

void stampa_prospetto(Stampante& stampante, const Prospetto& prospetto)
{
    const Archivio& archivio = stampante.archivio();
    const QString anno = QString::number(archivio.anno_gestione());
    const auto righe = foglio_disponibilita(archivio, prospetto.regola);
    IntestazioneElenco intestazione{carica_agenzia(archivio), B, " ANNO DI GESTIONE : " + anno,
                                    QStringList{"APPARTAMENTO"} + prospetto.voci, filetto(F, A)};
    intestazione.sottotitolo(D, prospetto.sottotitolo);

    sheet::Sheet foglio = apri_elenco(archivio, "DISPONIBILITA.xls");
    for (int colonna = A; colonna <= F; ++colonna)
        foglio.set_column_characters(colonna, colonna == A ? 48.71 : 31.57);
    const QImage logo = leggi_logo(archivio);
    impagina_elenco(
        foglio, static_cast<int>(righe.size()),
        [&](int prima_riga, int pagina) {
            foglio.place(logo, prima_riga, A);
            scrivi_intestazione(foglio, prima_riga, pagina, intestazione);
        },
        [&](int riga, int indice, int pagina) {
            // Only the lines of page 1 get the header's typeface; later ones keep the template's.
            scrivi_riga(foglio, riga, righe[indice], pagina == 1);
        });
    stampante.stampa(foglio, prospetto.nome + u' ' + anno);
}

} // namespace

void stampa_disponibilita_totale(Stampante& stampante)
{
    stampa_prospetto(stampante, {.nome = "Disponibilita",
                                 .voci = {"MAGGIO", "GIUGNO", "LUGLIO", "AGOSTO", "SETTEMBRE"},
                                 .regola = casella_della_stagione});
}

void stampa_disponibilita_mese(Stampante& stampante, int mese)
{
    const QString nome = nome_del_mese(mese);
    stampa_prospetto(stampante, {.nome = "Disponibilita " + nome,
                                 .sottotitolo = "MESE : " + nome.toUpper(),
                                 .voci = {"MESE INTERO", "1° QUINDIC.", "2° QUINDIC.", "1° PERIODO",
                                          "2° PERIODO"},
                                 .regola = [mese](const Periodo& periodo) {
                                     // The start alone decides: a period from 28 June to 12 July
                                     // is on the sheet for June and not on July's.
                                     return periodo.dal.month() == mese
                                                ? std::optional{casella_del_mese(periodo)}
                                                : std::nullopt;
                                 }});
}

} // namespace torvela
