/*
 * Turns the text of a box into a year, or throws when leggi_anno() finds none.
 */
#include "shell/campo_anno.h"

#include "common/date.h"
#include "common/refusal.h"

namespace torvela {

int anno_digitato(TextBox& casella)
{
    if (const auto anno = leggi_anno(casella.text()))
        return *anno;
    // Must come before the throw, which leaves the function.
    casella.focus();
    throw Refusal{"ANNO NON VALIDO: SCRIVI L'ANNO CON QUATTRO CIFRE"};
}

} // namespace torvela
