/*
 * Copies the data files whose names match the ticked boxes into a folder that the user picks.
 * Picking a folder only fills the destination box, while a new pattern lists the sources again. On
 * confirmation copia() copies file by file, puts the list of copied files in place of the sources
 * and leaves count and failures to concludi().
 */
#include "shell/archivi/dest_arch.h"

namespace torvela {

Dest_arch::Dest_arch(const Contesto& contesto)
    : FinestraCopia(contesto, "Dest_arch", "COPIA ARCHIVI", SceltaArchivi::Anni::tutti)
{
    impagina({{label("Label2", "CARTELLA ORIGINE").subtitle(), cartella_dati},
              {label("Label4", "CARTELLA DESTINAZIONE").subtitle(), cartella_scelta}},
             "SCEGLI DESTINAZIONE", frame("FILE DA COPIARE", overlay({elenco_file, copiati})));
    copiati.setAccessibleName("FILES COPIATI");
    elenco_file.fill(numbered(file_da_copiare()));
}

QStringList Dest_arch::file_da_copiare() const
{
    // Opening the folder finishes an interrupted save, half of which would otherwise be copied.
    const Archivio& archivio = contesto.archivio;
    return elenca_file(archivio.disco(), archivio.apri(Cartella::dati).path(), archivi.modello());
}

void Dest_arch::cambiata_cartella()
{
    // copia() takes an empty box to mean that no folder was picked, so it is filled here and not
    // in the constructor.
    cartella_scelta.set_text(cartelle.percorso());
    invito.hide();
}

void Dest_arch::cambiato_modello()
{
    copiati.fill({});
    elenco_file.fill(numbered(file_da_copiare()));
}

void Dest_arch::copia()
{
    if (cartella_scelta.empty()) {
        tell("Non è stato scelto l'indirizzo di destinazione !!!", titolo_copia);
        return;
    }
    Disk& disco = contesto.archivio.disco();
    // The sources are listed afresh here, so a file added since the list was filled is copied too.
    const EsitoCopia esito = copia_file(disco, contesto.archivio.apri(Cartella::dati),
                                        Folder{disco, cartelle.percorso()}, file_da_copiare());
    elenco_file.hide();
    copiati.fill(numbered(esito.copiati));
    copiati.show();
    // This comes last because it throws when a file has failed, and by then the copied ones are on
    // show.
    concludi(esito);
}

} // namespace torvela
