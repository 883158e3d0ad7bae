// A printer that keeps the sheets, so that a test can read their cells.
#pragma once

#include "printing/stampante.h"

#include <vector>

namespace torvela {

class StampanteDiProva : public Stampante {
public:
    using Stampante::Stampante;

    void stampa(const sheet::Sheet& foglio, const QString&) override { fogli.push_back(foglio); }

    std::vector<sheet::Sheet> fogli;
};

} // namespace torvela
