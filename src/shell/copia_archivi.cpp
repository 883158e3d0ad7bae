#include "shell/copia_archivi.h"

#include "common/refusal.h"
#include "platform/folder.h"

#include <QDir>

#include <filesystem>

namespace torvela {
namespace {

QString su_disco(const QString& cartella)
{
    return cartella.isEmpty() ? QDir::currentPath() : locate(cartella);
}

bool stessa_cartella(const QString& una, const QString& altra)
{
    std::error_code assente;
    return std::filesystem::equivalent(QFile::encodeName(su_disco(una)).constData(),
                                       QFile::encodeName(su_disco(altra)).constData(), assente);
}

/// Qt adds what the present user may do, which for the administrator is everything.
QFile::Permissions permessi_di(const QString& file)
{
    return QFile::permissions(file) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
}

bool copia_uno(Disk& disco, const Folder& origine, const QString& destinazione, const QString& nome)
{
    try {
        const auto contenuto = origine.read(nome);
        if (!contenuto)
            return false;
        Folder{disco, destinazione}.commit(
            {{nome, *contenuto, permessi_di(origine.path_of(nome))}});
        // Reading back finishes the commit, which nobody else would do on a memory stick.
        return Folder{disco, destinazione}.read(nome) == contenuto;
    } catch (const Refusal&) {
        return false; // The caller names all the failures in one message.
    }
}

} // namespace

QStringList elenca_file(const QString& cartella, const QString& modello)
{
    QStringList nomi = QDir{su_disco(cartella)}.entryList(QDir::Files | QDir::Hidden);
    nomi.removeIf([&modello](const QString& nome) {
        return !QDir::match(modello, nome.contains(u'.') ? nome : nome + u'.');
    });
    return nomi;
}

EsitoCopia copia_file(Disk& disco, const QString& origine, const QString& destinazione,
                      const QStringList& nomi)
{
    if (stessa_cartella(origine, destinazione))
        throw Refusal{"ORIGINE E DESTINAZIONE SONO LA STESSA CARTELLA: SCEGLINE UN'ALTRA",
                      "COPIA ARCHIVI"};

    const Folder sorgente{disco, origine};
    EsitoCopia esito;
    for (const QString& nome : nomi) {
        // A name that differs only in case would replace the copy just made.
        const bool copiato = !esito.copiati.contains(nome, Qt::CaseInsensitive) &&
                             copia_uno(disco, sorgente, destinazione, nome);
        (copiato ? esito.copiati : esito.falliti) << nome;
    }
    return esito;
}

} // namespace torvela
