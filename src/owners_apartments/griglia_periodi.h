// The letting calendar of one apartment for the working year: sixteen rows, one period each.
//
// A tick opens a row, a click on a date starts its edit, and leaving a price stores it.
#pragma once

#include "owners_apartments/riga_periodo.h"
#include "panels/contesto.h"

namespace torvela {

class GrigliaPeriodi {
public:
    GrigliaPeriodi(Window& finestra, const Contesto& contesto);
    GrigliaPeriodi(const GrigliaPeriodi&) = delete;

    /// For the page's layout; call once.
    Item riquadro();

    /// Draws the apartment's first sixteen periods, and lets the clerk work on them.
    void vedi_periodi(const QString& appartamento);
    /// Leaves every row vacant and disabled.
    void pulisce_periodi();

    bool attiva() const { return appartamento_.has_value(); }
    bool mostra(const QString& appartamento) const;

private:
    void collega(RigaPeriodo& riga);
    Item colonna(int prima, int quante) const;

    void cambiata_spunta(RigaPeriodo& riga);
    void apri_periodo(RigaPeriodo& riga);
    void chiudi_periodo(RigaPeriodo& riga);
    void proponi_cancellazione(RigaPeriodo& riga);
    void lasciato_ultimo_giorno(RigaPeriodo& riga);
    void lasciato_prezzo(RigaPeriodo& riga);
    void cambio_stato(RigaPeriodo& riga);
    void registra_periodi(RigaPeriodo& riga, const QString& prezzo, const QString& stato);

    int numero_periodo(const RigaPeriodo& riga) const;
    DateRighe date() const;
    void adegua(void (*regola)(DateRighe&, int), const RigaPeriodo& riga);
    void blocca_calendari(const RigaPeriodo& in_modifica);
    void sblocca_calendari();

    Window& finestra_;
    const Archivio& archivio_;
    std::optional<QString> appartamento_; ///< the code that the rows were drawn for
    std::vector<RigaPeriodo> righe_;
    TextBox& inseriti_ = finestra_.text_box("Text26").amount().chars(4).display();
};

} // namespace torvela
