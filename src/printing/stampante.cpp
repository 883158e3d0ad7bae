#include "printing/stampante.h"

#include "common/refusal.h"

namespace torvela {

void Stampante::stampa(const sheet::Sheet&, const QString&)
{
    throw Refusal{"STAMPA NON DISPONIBILE."};
}

} // namespace torvela
