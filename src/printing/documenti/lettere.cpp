// The two documents on the agency's letterhead: the invoice and the owner's statement.
#include "printing/documenti/documenti.h"

#include "printing/documenti/modello.h"
#include "store/conti.h"
#include "store/controlli.h"

namespace torvela {
namespace {

using namespace colonna;

// svuota clears down to this row, which is also the last one that scrivi_totali writes. A total
// added in row 40 would need it raised as well, or the template's text could show there.
constexpr int ultima_riga = 39;

/// Clears columns A to D of the page, but for the cells that are left to the template.
template <class Condizione>
void svuota(sheet::Sheet& foglio, Condizione del_modello)
{
    for (int riga = 1; riga <= ultima_riga; ++riga) {
        for (const int colonna : {A, B, C, D}) {
            if (!del_modello(riga, colonna))
                foglio.write(riga, colonna, {});
        }
    }
}

// Fills rows 1 to 6 and leaves row 7 to the caller: the VAT number on the invoice, the salutation
// on the statement. It must follow svuota, which would blank these cells again.
void scrivi_carta_intestata(sheet::Sheet& foglio, const Agenzia& agenzia, const QImage& logo)
{
    foglio.start_page(1);
    foglio.place(logo, 1, A);
    foglio.write(2, B, agenzia.nome);
    foglio.write(3, B, "Di " + agenzia.responsabile);
    foglio.write(4, B, "Via " + agenzia.via);
    foglio.write(5, B, agenzia.cap + " - " + agenzia.citta);
    foglio.write(2, C, "Agenzia immobiliare ");
    foglio.write(4, C, "Tel: " + agenzia.telefono);
    foglio.write(5, C, agenzia.tel_responsabile);
    foglio.write(6, C, "e.mail: " + agenzia.email);
}

// Takes three rows of column C from riga on: 10 to 12 on the invoice, 8 to 10 on the statement,
// whose heading stands in row 11.
void scrivi_indirizzo(sheet::Sheet& foglio, int riga, const Intestatario& intestatario)
{
    foglio.write(riga, C, intestatario.nome);
    foglio.write(riga + 1, C, intestatario.via);
    foglio.write(riga + 2, C, intestatario.citta);
}

// The three labels are printed whatever the kind, and the code goes beside one of them at most. A
// code as long as a tax code goes to row 17 even for partita_iva or con_ritenuta. With another
// length, con_ritenuta takes row 19, while partita_iva and esente take row 18.
void scrivi_dati_fiscali(sheet::Sheet& foglio, TipoIva tipo_iva, const QString& codice)
{
    foglio.write(17, B, "Codice Fiscale: ");
    foglio.write(18, B, "Partita IVA: ");
    foglio.write(19, B, "Partita IVA (Con rit. Acconto): ");
    if (tipo_iva == TipoIva::nessuno)
        return;
    // A reprint has the register's code, which may be a tax code whatever the invoice's kind.
    if (tipo_iva == TipoIva::codice_fiscale || codice.size() == lunghezza_codice_fiscale)
        foglio.write(17, C, codice);
    else
        foglio.write(tipo_iva == TipoIva::con_ritenuta ? 19 : 18, C, codice);
}

QString voce_iva(const Fattura& fattura, const Agenzia& agenzia)
{
    if (fattura.tipo() == TipoIva::esente)
        return "Esente IVA Art. 10 punti 1-9 del DPR 633/72 e successive modifiche";
    // An empty rate drops the percent sign too, so the label is then a plain "I.V.A.".
    const QString aliquota = aliquota_di(fattura, agenzia);
    return aliquota.isEmpty() ? "I.V.A." : "I.V.A. " + aliquota + " %";
}

void scrivi_totali(sheet::Sheet& foglio, const Fattura& fattura, const Agenzia& agenzia)
{
    const auto scrivi = [&](int riga, const QString& etichetta, const QString& importo) {
        foglio.write(riga, B, etichetta);
        foglio.write(riga, D, importo);
    };
    const TipoIva tipo_iva = fattura.tipo();
    // Row 37 shows an amount for these two kinds only: a con_ritenuta or esente invoice has
    // fattura.totale in row 39 alone. The amounts are printed as the invoice holds them, and
    // nothing is added up here.
    const bool ordinaria = tipo_iva == TipoIva::codice_fiscale || tipo_iva == TipoIva::partita_iva;
    scrivi(35, "TOTALE IMPONIBILE", fattura.imponibile);
    scrivi(36, voce_iva(fattura, agenzia), fattura.iva);
    scrivi(37, "TOTALE  FATTURA", ordinaria ? fattura.totale : QString{});
    scrivi(38, "RITENUTA D'ACCONTO DEL 23% SUL 50% DELL'IMPONIBILE", fattura.ritenuta);
    scrivi(39, "TOTALE IMPORTO CORRISPOSTO (S.E.&O.)", fattura.totale);
}

} // namespace

void stampa_fattura(Stampante& stampante, const Fattura& fattura, const Intestatario& intestatario)
{
    const Archivio& archivio = stampante.archivio();
    esigi_registro_integro(archivio, fattura);
    const Agenzia agenzia = carica_agenzia(archivio);

    sheet::Sheet foglio = apri_modello(archivio, "fattura.xls");
    // Spares A27 to A39, B21 and B26 to B34. The date replaces B21 further down, but without a
    // valid date that cell keeps what the template has.
    svuota(foglio, [](int riga, int colonna) {
        return (colonna == A && riga > 26) ||
               (colonna == B && (riga == 21 || (riga >= 26 && riga <= 34)));
    });
    scrivi_carta_intestata(foglio, agenzia, leggi_logo(archivio));
    foglio.write(7, C, "P.IVA  " + agenzia.partita_iva);
    foglio.write(10, B, "Intestazione Cliente: ");
    scrivi_indirizzo(foglio, 10, intestatario);
    scrivi_dati_fiscali(foglio, fattura.tipo(), intestatario.codice_fiscale);
    foglio.write(20, A, "FATTURA N°");
    foglio.write(20, B, fattura.numero);
    foglio.write(21, A, "DEL");
    if (fattura.data.isValid())
        foglio.write(21, B, data_breve(fattura.data));
    foglio.write(25, A, "DESCRIZIONE DELLE PRESTAZIONI");
    foglio.write(25, D, "IMPONIBILE  ");
    foglio.write(26, A, fattura.descrizione);
    foglio.write(28, D, fattura.imponibile);
    scrivi_totali(foglio, fattura, agenzia);

    stampante.stampa(foglio,
                     QString{"Fattura %1-%2"}.arg(archivio.anno_gestione()).arg(fattura.numero));
}

void stampa_estratto_conto(Stampante& stampante, const Intestatario& proprietario,
                           const std::vector<RigaEstratto>& righe)
{
    constexpr int prima_riga = 12;
    constexpr std::size_t righe_per_pagina = 20;
    const Archivio& archivio = stampante.archivio();
    archivio.esigi_integri<Spesa>();

    sheet::Sheet intestata = apri_modello(archivio, "estrattoconto.xls");
    svuota(intestata, [](int riga, int colonna) { return riga == 21 && colonna == B; });
    scrivi_carta_intestata(intestata, carica_agenzia(archivio), leggi_logo(archivio));
    intestata.write(7, C, "Egregio Sig:");
    scrivi_indirizzo(intestata, 8, proprietario);
    intestata.write(11, B, "ESTRATTO CONTO");

    // The letterhead must be complete by now and intestata must stay free of lines: it is the
    // first page's model and is appended again for every further page.
    sheet::Sheet foglio = intestata;
    int riga = prima_riga;
    // Lines fill rows 12 to 31 of a page. With 45 lines, indexes 20 and 40 open the second and
    // third page; with exactly 20 the loop ends before a second one is added, and with none the
    // letterhead is printed alone.
    for (std::size_t scritte = 0; scritte < righe.size(); ++scritte, ++riga) {
        if (scritte > 0 && scritte % righe_per_pagina == 0)
            riga = foglio.append(intestata) + prima_riga;
        foglio.write(riga, A, righe[scritte].testo);
        foglio.write(riga, D, righe[scritte].importo);
    }

    stampante.stampa(foglio, QString{"Estratto conto %1 %2"}
                                 .arg(archivio.anno_gestione())
                                 .arg(proprietario.nome.trimmed()));
}

} // namespace torvela
