/*
 * Verifies check characters by arithmetic alone: a weighted sum for the tax code, a running
 * remainder for the IBAN. Both turn characters into values through rango(), which holds only for
 * the digits and upper-case letters that cifra() and lettera() accept, so these are asked first.
 */
#include "store/controlli.h"

#include <array>

namespace torvela {
namespace {

bool cifra(QChar carattere)
{
    return carattere >= u'0' && carattere <= u'9';
}

bool lettera(QChar carattere)
{
    return carattere >= u'A' && carattere <= u'Z';
}

/// "0" and "A" are 0, "1" and "B" are 1, and so on.
int rango(QChar carattere)
{
    return carattere.unicode() - (cifra(carattere) ? u'0' : u'A');
}

} // namespace

bool controlla_codice_fiscale(QStringView codice)
{
    constexpr std::array valori_dispari{1,  0,  5, 7, 9, 13, 15, 17, 19, 21, 2,  4,  18,
                                        20, 11, 3, 6, 8, 12, 14, 16, 10, 22, 25, 24, 23};
    constexpr qsizetype controllo = 15;
    if (codice.size() <= controllo)
        return false;

    int somma = 0;
    for (qsizetype i = 0; i < controllo; ++i) {
        // The odd places, counted from 1, have an even i: a "B" is worth 0 there and 1 in an even
        // place. Other characters add nothing; their rank could fall outside the table.
        if (cifra(codice[i]) || lettera(codice[i]))
            somma += i % 2 == 0 ? valori_dispari[rango(codice[i])] : rango(codice[i]);
    }
    // A sum of 45 leaves 19, so the letter must be T.
    return codice[controllo].unicode() == u'A' + somma % 26;
}

bool controlla_iban(QStringView iban)
{
    if (iban.size() != 27 || !iban.startsWith(u"IT"))
        return false;

    int resto = 0;
    // The first four characters go last, and a letter counts as two digits, from 10 for A to 35
    // for Z. Taking the remainder at each step keeps the value at 96 * 100 + 35 or less, where the
    // whole number would overflow.
    for (const QStringView pezzo : {iban.sliced(4), iban.first(4)}) {
        for (const QChar carattere : pezzo) {
            if (cifra(carattere))
                resto = (resto * 10 + rango(carattere)) % 97;
            else if (lettera(carattere))
                resto = (resto * 100 + 10 + rango(carattere)) % 97;
            else
                return false;
        }
    }
    return resto == 1;
}

} // namespace torvela
