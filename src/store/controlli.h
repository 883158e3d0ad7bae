// The check characters of an Italian tax code and of an Italian IBAN, both given in upper case.
#pragma once

#include <QStringView>

namespace torvela {

inline constexpr int lunghezza_codice_fiscale = 16;
inline constexpr int lunghezza_partita_iva = 11;

/// Whether the 16th character is the check letter of the first 15. A VAT number fails.
bool controlla_codice_fiscale(QStringView codice);

/// ISO 13616, for the 27 characters of an Italian IBAN written without blanks.
bool controlla_iban(QStringView iban);

} // namespace torvela
