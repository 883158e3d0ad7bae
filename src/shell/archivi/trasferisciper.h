// Carries the letting periods of one year over to another.
#pragma once

#include "desktop/window.h"
#include "panels/contesto.h"

namespace torvela {

class Trasferisciper : public Window {
public:
    explicit Trasferisciper(const Contesto& contesto);

private:
    Item riquadro(const QString& titolo, TextBox& anno);

    TextBox& origine = text_box("Text1");
    TextBox& destinazione = text_box("Text2").bold();
};

} // namespace torvela
