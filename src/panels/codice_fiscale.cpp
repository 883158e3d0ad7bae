/*
 * Puts a tax code in upper case as its box is left, and empties the box before refusing an invalid
 * one.
 */
#include "panels/codice_fiscale.h"

#include "common/refusal.h"
#include "store/controlli.h"

namespace torvela {

void verifica_codice_fiscale(TextBox& casella)
{
    casella.on_edit([&casella] {
        casella.to_upper();
        if (casella.empty() || controlla_codice_fiscale(casella.text()))
            return;
        casella.clear();
        throw Refusal{"CODICE FISCALE NON VALIDO", "CONTROLLO CODICE FISCALE"};
    });
}

} // namespace torvela
