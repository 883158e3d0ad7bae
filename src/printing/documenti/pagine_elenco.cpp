#include "printing/documenti/pagine_elenco.h"

#include "printing/documenti/modello.h"

namespace torvela {
namespace {

using namespace colonna;

constexpr int righe_per_pagina = 38;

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
    if (numero == 5)
        celle.back() = "PAG. : " + QString::number(pagina);
    return celle;
}

bool IntestazioneElenco::in_evidenza(int riga, int colonna)
{
    return riga == 8 || (riga == 2 && colonna == E) || (riga == 5 && colonna >= F);
}

PagineElenco::PagineElenco(sheet::Sheet& foglio, ScriviIntestazione scrivi_intestazione)
    : foglio_(foglio), scrivi_intestazione_(std::move(scrivi_intestazione))
{
    nuova_pagina();
}

int PagineElenco::avanza_pagina_elenco()
{
    // The last row of a page stays empty.
    if (prossima_riga_ == pagina_ * righe_per_pagina)
        nuova_pagina();
    return prossima_riga_++;
}

void PagineElenco::nuova_pagina()
{
    const int prima_riga = pagina_ * righe_per_pagina + 1;
    foglio_.start_page(prima_riga);
    scrivi_intestazione_(prima_riga, ++pagina_);
    prossima_riga_ = prima_riga + righe_intestazione;
}

} // namespace torvela
