/*
 * Copies archive files from a folder the user picks back into the data folder. The list of files
 * is refilled by aggiorna(), while proponi() writes the source folder and the file name into their
 * boxes together. copia() works from those boxes and not from the folder browser, so what is
 * restored is what the window shows.
 */
#include "shell/rec_arch.h"

#include "platform/folder.h"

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
    // Drops the pattern left by the other option, which copia() would otherwise take for the name
    // of one file.
    uno_solo.on_click([this] { nome_file.clear(); });
    elenco_file.follows_selection().on_click([this] {
        if (uno_solo.isChecked())
            proponi(elenco_file.text());
    });

    tutti.select();
    nome_file.clear(); // Nothing is restored until the user has chosen something.
}

void Rec_arch::aggiorna()
{
    elenco_file.fill(numbered(elenca_file(cartelle.percorso(), archivi.modello())));
    // With a single file wanted, refilling the list leaves the earlier proposal in the boxes.
    if (tutti.isChecked())
        proponi(archivi.modello());
}

void Rec_arch::proponi(const QString& nome)
{
    cartella_scelta.set_text(cartelle.percorso());
    nome_file.set_text(nome);
}

void Rec_arch::copia()
{
    if (nome_file.empty()) {
        tell("Non è stato scelto nessun File da Recuperare !!!", "COPIA ARCHIVI");
        return;
    }
    const Archivio& archivio = contesto.archivio;
    const QString origine = cartella_scelta.text();
    // Opening each folder first finishes a save or a copy that was interrupted in it.
    archivio.apri(Cartella::dati);
    Folder{archivio.disco(), origine};

    // For all files the box holds a pattern, matched against the folder again at this moment; for
    // one file it holds the name itself.
    const QStringList nomi =
        tutti.isChecked() ? elenca_file(origine, nome_file.text()) : QStringList{nome_file.text()};
    const EsitoCopia esito = copia_file(archivio.disco(), origine, archivio.cartella_dati(), nomi);
    desktop().discard_set_aside();
    concludi(esito);
}

} // namespace torvela
