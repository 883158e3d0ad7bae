// Copying archive files from one folder to another, for safe keeping and back.
#pragma once

#include "platform/folder.h"

#include <QStringList>

namespace torvela {

inline constexpr QLatin1String titolo_copia{"COPIA ARCHIVI"};

/// The files, hidden ones too, whose names match a pattern such as "*2026.DAT" in any case.
/// ".*" also takes the names without an extension.
QStringList elenca_file(Disk& disco, const QString& cartella, const QString& modello);

struct EsitoCopia {
    QStringList copiati;
    QStringList falliti;
};

// Both replace each file whole, with its permissions. They refuse to copy a folder onto itself,
// and to copy nothing: that is what a source that has gone looks like.

/// A file that fails does not stop the others.
EsitoCopia copia_file(Disk& disco, const Folder& origine, const Folder& destinazione,
                      const QStringList& nomi);
/// All the files or, when it throws, none: the archives of one moment only make sense together.
void recupera_file(const Folder& origine, const Folder& destinazione, const QStringList& nomi);

} // namespace torvela
