#include "shell/archivi/copia_archivi.h"

#include "common/refusal.h"

#include <QDir>

namespace torvela {
namespace {

void controlla(const Folder& origine, const Folder& destinazione, const QStringList& nomi)
{
    // A folder has one hold, by whichever path it is reached.
    if (origine.hold() == destinazione.hold())
        throw Refusal{"ORIGINE E DESTINAZIONE SONO LA STESSA CARTELLA: SCEGLINE UN'ALTRA",
                      titolo_copia};
    if (nomi.isEmpty())
        throw Refusal{"NON C'E' NESSUN FILE DA COPIARE IN\n" + origine.path() +
                          "\nCONTROLLA IL DISCO, LA CARTELLA, L'ANNO E IL TIPO DI FILE",
                      titolo_copia};
}

NewFile copia_di(const Folder& origine, const QString& nome)
{
    // Qt adds what the present user may do, which for the administrator is everything.
    const QFile::Permissions permessi = QFile::permissions(origine.path_of(nome)) &
                                        ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
    const auto contenuto = origine.read(nome);
    if (!contenuto || !permessi)
        throw Refusal{"NON SI TROVA PIU' IL FILE\n" + origine.path_of(nome) +
                          "\nNON E' STATO COPIATO NULLA: CONTROLLA IL DISCO E RIPROVA",
                      titolo_copia};
    return {nome, *contenuto, permessi};
}

bool copia_uno(Disk& disco, const Folder& origine, const QString& destinazione, const QString& nome)
{
    try {
        const NewFile copia = copia_di(origine, nome);
        Folder{disco, destinazione}.commit({copia});
        // Reading back finishes the commit, which nobody else would do on a memory stick.
        return Folder{disco, destinazione}.read(nome) == copia.content;
    } catch (const Refusal&) {
        return false; // The caller names all the failures in one message.
    }
}

} // namespace

QStringList elenca_file(Disk& disco, const QString& cartella, const QString& modello)
{
    QStringList nomi = names_in(disco, cartella);
    nomi.removeIf([&](const QString& nome) {
        // One that cannot be looked at stays, so that its copy fails rather than being left out.
        const QFileInfo file{QDir{cartella}, nome};
        return !QDir::match(modello, nome.contains(u'.') ? nome : nome + u'.') ||
               (file.exists() && !file.isFile());
    });
    nomi.sort(Qt::CaseInsensitive);
    return nomi;
}

EsitoCopia copia_file(Disk& disco, const Folder& origine, const Folder& destinazione,
                      const QStringList& nomi)
{
    controlla(origine, destinazione, nomi);
    EsitoCopia esito;
    for (const QString& nome : nomi) {
        // A name that differs only in case would replace the copy just made.
        const bool copiato = !esito.copiati.contains(nome, Qt::CaseInsensitive) &&
                             copia_uno(disco, origine, destinazione.path(), nome);
        (copiato ? esito.copiati : esito.falliti) << nome;
    }
    return esito;
}

void recupera_file(const Folder& origine, const Folder& destinazione, const QStringList& nomi)
{
    controlla(origine, destinazione, nomi);
    std::vector<NewFile> copie;
    for (const QString& nome : nomi) {
        if (nomi.first(std::ssize(copie)).contains(nome, Qt::CaseInsensitive))
            throw Refusal{"NELLA COPIA CI SONO DUE FILE DI NOME " + nome +
                              "\nNON E' STATO COPIATO NULLA: TOGLINE UNO E RIPROVA",
                          titolo_copia};
        copie.push_back(copia_di(origine, nome));
    }
    destinazione.commit(copie);
}

} // namespace torvela
