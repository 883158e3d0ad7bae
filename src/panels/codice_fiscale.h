// The check of a tax-code box as it is left.
#pragma once

#include "desktop/text_box.h"

namespace torvela {

/// Takes over the box's edit handler: a typed code goes to upper case, and a wrong one is told and
/// erased. What the register already holds, a VAT number included, is left alone.
void verifica_codice_fiscale(TextBox& casella);

} // namespace torvela
