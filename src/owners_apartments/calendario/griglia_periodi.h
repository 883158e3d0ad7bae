// The letting calendar of one apartment for the working year: sixteen rows, one period each.
//
// A tick opens a row, a click on a date starts its edit, and leaving a price stores it.
#pragma once

#include "owners_apartments/calendario/riga_periodo.h"
#include "panels/contesto.h"

namespace torvela {

class GrigliaPeriodi {
public:
    GrigliaPeriodi(Window& finestra, const Contesto& contesto);
    GrigliaPeriodi(const GrigliaPeriodi&) = delete;

    /// For the page's layout; call once.
    Item riquadro();

    /// Lets the clerk work on the apartment's first sixteen periods; drawn already, they stay as
    /// they are. A card that is not stored yet has no code.
    void mostra(const QString& appartamento);
    /// Leaves every row vacant and disabled.
    void pulisce_periodi();

private:
    void collega(RigaPeriodo& riga);
    Item colonna(int prima, int quante) const;

    void vedi_periodi(const QString& appartamento);
    void intesta(const QString& appartamento);
    void cambiata_spunta(RigaPeriodo& riga);
    void apri_periodo(RigaPeriodo& riga);
    void chiudi_periodo(RigaPeriodo& riga);
    void proponi_cancellazione(RigaPeriodo& riga);
    void inizia_modifica(RigaPeriodo& riga);
    void lasciato_ultimo_giorno(RigaPeriodo& riga);
    void controlla_sovrapposizione(RigaPeriodo& riga);
    bool accetta_giorni(RigaPeriodo& riga, const Periodo& periodo);
    void lasciato_prezzo(RigaPeriodo& riga);
    void cambio_stato(RigaPeriodo& riga);
    bool registra_periodi(RigaPeriodo& riga, const QString& prezzo, const QString& stato);

    int numero_periodo(const RigaPeriodo& riga) const;
    DateRighe date() const;
    void adegua(void (*regola)(DateRighe&, int), const RigaPeriodo& riga);
    void imposta_date(const DateRighe& nuove);
    void blocca_calendari(const RigaPeriodo& in_modifica);
    void sblocca_calendari();

    Window& finestra_;
    const Archivio& archivio_;
    std::optional<QString> appartamento_; ///< the code that the rows were drawn for
    std::vector<RigaPeriodo> righe_;
    /// The card's code box may have been typed over: this one says whose periods these are.
    TextBox& codice_ = finestra_.text_box("codice_calendario").chars(6).bold().display();
    TextBox& inseriti_ = finestra_.text_box("Text26").amount().chars(4).display();
};

} // namespace torvela
