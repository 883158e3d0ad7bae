// Reading a year that the user has typed.
#pragma once

#include "desktop/text_box.h"

namespace torvela {

/// Refuses anything but four digits, and then puts the focus back into the box.
int anno_digitato(TextBox& casella);

} // namespace torvela
