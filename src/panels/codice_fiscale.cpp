#include "panels/codice_fiscale.h"

#include "store/controlli.h"

namespace torvela {

bool verifica_codice_fiscale(Window& finestra, TextBox& casella)
{
    casella.to_upper();
    if (controlla_codice_fiscale(casella.text()))
        return true;
    finestra.tell("CODICE FISCALE NON VALIDO", "CONTROLLO CODICE FISCALE");
    casella.clear();
    return false;
}

} // namespace torvela
