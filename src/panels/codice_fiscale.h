// The check of a tax-code box as it is left.
#pragma once

#include "desktop/window.h"

namespace torvela {

/// Turns the box to upper case. A wrong code is told and the box emptied. True for a right one.
bool verifica_codice_fiscale(Window& finestra, TextBox& casella);

} // namespace torvela
