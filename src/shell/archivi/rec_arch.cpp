/*
 * Restores files from a picked folder into the data folder, either those that match the pattern or
 * a single one. Clicks pass through proponi(), which fills the folder and name boxes, and copia()
 * works from those two boxes rather than from the pickers. An empty name box means that nothing
 * has been chosen yet.
 */
#include "shell/archivi/rec_arch.h"

namespace torvela {

Rec_arch::Rec_arch(const Contesto& contesto)
    : FinestraCopia(contesto, "Rec_arch", "RECUPERO ARCHIVI", SceltaArchivi::Anni::corrente)
{
    impagina({{label("Label2", "CARTELLA ORIGINE").subtitle(), cartella_scelta},
              {label("Label8", "NOME FILE").subtitle(), nome_file},
              {label("Label4", "CARTELLA DESTINAZIONE").subtitle(), cartella_dati}},
             "SCEGLI CARTELLA SORGENTE",
             frame("FILE DA RECUPERARE", column({grow(elenco_file), tutti, uno_solo})));

    tutti.on_click([this] { aggiorna(); });
    uno_solo.on_click([this] { nome_file.clear(); });
    elenco_file.follows_selection().on_click([this] {
        if (uno_solo.isChecked())
            proponi(elenco_file.text());
    });

    run([this] { tutti.select(); }); // Even if the starting folder cannot be listed, others can.
    nome_file.clear();               // Nothing is restored until the user has chosen something.
}

void Rec_arch::aggiorna()
{
    // The listing comes last: should it fail, nothing of the folder before is left on show.
    elenco_file.fill({});
    // For a single file the earlier proposal stays in the boxes until another line is clicked.
    if (tutti.isChecked())
        proponi(archivi.modello());
    elenco_file.fill(
        numbered(elenca_file(contesto.archivio.disco(), cartelle.percorso(), archivi.modello())));
}

void Rec_arch::proponi(const QString& nome)
{
    // Folder and name change together, so a file name is never paired with a folder opened later.
    cartella_scelta.set_text(cartelle.percorso());
    nome_file.set_text(nome);
}

void Rec_arch::copia()
{
    if (nome_file.empty()) {
        tell("Non è stato scelto nessun File da Recuperare !!!", titolo_copia);
        return;
    }
    Disk& disco = contesto.archivio.disco();
    const Folder origine{disco, cartella_scelta.text()};
    const Folder dati = contesto.archivio.apri(Cartella::dati);
    QStringList nomi{nome_file.text()};
    QStringList rimasti;
    if (tutti.isChecked()) {
        nomi = elenca_file(disco, origine.path(), nome_file.text());
        rimasti = elenca_file(disco, dati.path(), nome_file.text());
        // Finds the data files that match the pattern but have no counterpart in the copy. If the
        // copy holds A2026.DAT and the data folder a2026.dat and B2026.DAT, B2026.DAT is left,
        // unless it is empty: an empty file has no data that could disagree.
        rimasti.removeIf([&](const QString& nome) {
            return nomi.contains(nome, Qt::CaseInsensitive) || dati.read(nome) == QByteArray{};
        });
    }

    // When this throws, nothing was restored and the steps below are skipped, so the set-aside
    // windows remain.
    recupera_file(origine, dati, nomi);
    desktop().discard_set_aside();
    // No failures are passed, so concludi() does not throw and the warning below is still reached.
    concludi({.copiati = nomi});
    if (!rimasti.isEmpty())
        tell("QUESTI FILE NON SONO NELLA COPIA E SONO RIMASTI COM'ERANO:\n" + rimasti.join(", ") +
                 "\nCONTROLLA CHE I LORO DATI CONCORDINO CON QUELLI RECUPERATI",
             titolo_copia);
}

} // namespace torvela
