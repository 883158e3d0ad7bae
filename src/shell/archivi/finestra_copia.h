// What the archive copy and the archive restore have in common: their page and their outcome.
#pragma once

#include "panels/contesto.h"
#include "shell/archivi/copia_archivi.h"
#include "shell/archivi/scelta_archivi.h"
#include "shell/archivi/scelta_cartella.h"

namespace torvela {

class FinestraCopia : public Window {
protected:
    FinestraCopia(const Contesto& contesto, const QString& nome, const QString& titolo,
                  SceltaArchivi::Anni anni);

    /// `righe` are the captions and boxes that say from where and to where.
    void impagina(const std::vector<Items>& righe, const QString& titolo_cartelle,
                  Frame& riquadro_file);
    /// Shows the count. Then names the files that failed or, when none did, disables CONFERMA.
    void concludi(const EsitoCopia& esito);

    virtual void cambiata_cartella() = 0;
    /// A year or extension box has been ticked.
    virtual void cambiato_modello() = 0;
    virtual void copia() = 0;

    const Contesto& contesto;
    SceltaCartella cartelle;
    SceltaArchivi archivi;
    Label& invito = label("Label1", "Scegli la cartella dove copiare gli archivi ").bold();
    TextBox& cartella_dati = text_box("Label3").display();
    TextBox& cartella_scelta = text_box("Label5").display();
    ListBox& elenco_file = list_box("File1").fits(22, 6);

private:
    Label& conteggio = label("Label7").title();
    Button& conferma = button("Command1", "confirm", "CONFERMA").primary();
    Button& uscita = exit_button("uscita");
};

} // namespace torvela
