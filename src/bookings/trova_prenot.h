// Finds a booking by client or by number, and prints its receipt again.
#pragma once

#include "printing/ristampa.h"

namespace torvela {

class TROVA_PRENOT : public Window {
public:
    explicit TROVA_PRENOT(const Contesto& contesto);

private:
    Ristampa ristampa;
};

} // namespace torvela
