/*
 * Holds the page and the closing steps that copy and restore share. Clicks on folders, boxes and
 * the confirm button end in three virtual functions that the derived window supplies; its
 * constructor must call impagina() to lay out the page, and its copia() ends a copy through
 * concludi().
 */
#include "shell/archivi/finestra_copia.h"

#include "panels/intestazione.h"
#include "shell/colori.h"

namespace torvela {
namespace {

constexpr QColor blu{0x15, 0x4F, 0xC0};

} // namespace

// The handlers call functions that are still pure while this constructor runs, and one uses
// conferma, which is built after archivi. Neither picker may therefore call its handler while it
// is being built.
FinestraCopia::FinestraCopia(const Contesto& contesto, const QString& nome, const QString& titolo,
                             SceltaArchivi::Anni anni)
    : Window(nome, titolo), contesto(contesto), cartelle(*this, [this] { cambiata_cartella(); }),
      archivi(*this, contesto.anno(), anni, [this] {
          conferma.setEnabled(true);
          cambiato_modello();
      })
{
    conferma.on_click([this] {
        conteggio.set_text({}); // An earlier count must not pass for this copy's.
        copia();
    });
    conteggio.set_text_colour(blu);
    cartella_dati.set_text(contesto.archivio.cartella_dati());
}

void FinestraCopia::impagina(const std::vector<Items>& righe, const QString& titolo_cartelle,
                             Frame& riquadro_file)
{
    elenco_file.setAccessibleName(riquadro_file.title());
    set_width(8735);
    set_page(
        intestazione(*this, contesto.archivio,
                     {label({}, windowTitle()).title(), cangiante(invito)}),
        column({archivi.riquadro(),
                grow(row({grow(frame(titolo_cartelle, cartelle.pagina())), grow(riquadro_file)})),
                frame({}, form(righe))}),
        {"FILES COPIATI", grow(conteggio), conferma, uscita});
}

void FinestraCopia::concludi(const EsitoCopia& esito)
{
    // The count is set before the throw, so a partial copy still shows how many files arrived, and
    // CONFERMA stays enabled for another try.
    conteggio.set_text(QString::number(esito.copiati.size()));
    if (!esito.falliti.isEmpty())
        throw Refusal{"NON E' STATO POSSIBILE COPIARE QUESTI FILE:\n" + esito.falliti.join(", ") +
                          "\nCONTROLLA LO SPAZIO SUL DISCO E I PERMESSI, POI RIPROVA",
                      titolo_copia};
    // The focus moves first, since Qt would otherwise pass it from the disabled button to the next
    // widget in line.
    uscita.focus();
    conferma.setEnabled(false);
}

} // namespace torvela
