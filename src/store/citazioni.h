// Which codes of the registers the other archives name. The registers serve every year.
#pragma once

#include "store/tables.h"

namespace torvela {

/// The codes of owners, clients or apartments that anything names, in any year, each as
/// chiave_codice() gives it. A damaged file does not stop the search.
template <class Record>
QSet<QString> codici_citati(const Archivio& archivio);

// Whether the current archives still need this person: those of the working year, of today's and
// of any later one. Earlier years do not count, or no register could ever be pruned. Refused while
// one of the files is damaged.
bool serve_ancora(const Archivio& archivio, const Cliente& cliente, QDate oggi);
bool serve_ancora(const Archivio& archivio, const Proprietario& proprietario, QDate oggi);

} // namespace torvela
