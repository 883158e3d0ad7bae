// The list of Italian towns, "cittaita.ind". It is read at each lookup and never written.
#pragma once

#include "store/archivio.h"

#include <vector>

namespace torvela {

struct Citta {
    QString nome;
    QString cap;
    QString provincia;

    bool operator==(const Citta&) const = default;
};

struct CittaTrovate {
    std::optional<Citta> per_nome; ///< the first town whose name begins with the key
    std::vector<Citta> per_cap;    ///< every town whose postcode begins with it
};

/// The key is in upper case. Blanks at its end count: "ROMA " does not find ROMAGNANO.
CittaTrovate cerca_citta(const Archivio& archivio, const QString& chiave);

/// Whether this town and this postcode make a line of the list.
bool citta_con_cap(const Archivio& archivio, const QString& nome, const QString& cap);

} // namespace torvela
