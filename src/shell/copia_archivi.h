// Copying archive files from one folder to another, for safe keeping and back.
#pragma once

#include "platform/disk.h"

#include <QStringList>

namespace torvela {

/// The files, hidden ones too, whose names match a pattern such as "*2026.DAT" in any case.
/// ".*" also takes the names without an extension.
QStringList elenca_file(const QString& cartella, const QString& modello);

struct EsitoCopia {
    QStringList copiati;
    QStringList falliti;
};

/// Replaces each file whole, with its permissions, or not at all; one that fails does not stop the
/// others. Refuses to copy a folder onto itself.
EsitoCopia copia_file(Disk& disco, const QString& origine, const QString& destinazione,
                      const QStringList& nomi);

} // namespace torvela
