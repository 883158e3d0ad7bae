// Choosing an owner by name, as the register and the apartment card both do.
#pragma once

#include "desktop/line.h"
#include "store/tables.h"

namespace torvela {

/// In alphabetical order.
inline Lines nomi_dei(const Proprietari& proprietari)
{
    QStringList nomi;
    for (const Proprietario& proprietario : proprietari)
        nomi << proprietario.nominativo;
    return sorted(numbered(nomi));
}

/// The first owner of this name, or 0.
inline int riga_del_nome(const Proprietari& proprietari, const QString& nome)
{
    return proprietari.trova(
        [&](const Proprietario& uno) { return stesso_nome(uno.nominativo, nome); });
}

} // namespace torvela
