/*
 * Reads, pads and compares codes while keeping them as text. leggi_numero() is the strict reader,
 * on which leggi_codice() and codice_digitato() rest; numero() is the lenient one, which looks
 * only at the leading digits.
 */
#include "common/codici.h"

#include "common/refusal.h"

#include <algorithm>

namespace torvela {
namespace {

QStringView cifre_iniziali(QStringView testo)
{
    // Compares with "0" to "9" because QChar::isDigit() also accepts the digits of other scripts,
    // which the subtraction in leggi_numero() would turn into wrong values.
    const auto fine =
        std::find_if(testo.begin(), testo.end(), [](QChar c) { return c < u'0' || c > u'9'; });
    return testo.first(fine - testo.begin());
}

} // namespace

std::optional<int> leggi_numero(QStringView testo)
{
    constexpr int massimo_di_cifre = 9; // So that the number, and the one after it, fit an int.
    testo = testo.trimmed();
    if (testo.isEmpty() || testo.size() > massimo_di_cifre ||
        cifre_iniziali(testo).size() != testo.size())
        return {};
    int valore = 0;
    for (const QChar cifra : testo)
        valore = valore * 10 + (cifra.unicode() - u'0');
    return valore;
}

std::optional<QString> leggi_codice(QStringView testo, int cifre)
{
    testo = testo.trimmed();
    // The number serves only as a test: the code is built from the typed digits, so " 12 " becomes
    // "0012".
    if (testo.size() > cifre || !leggi_numero(testo))
        return {};
    return con_zeri(testo.toString(), cifre);
}

QString codice_digitato(QStringView testo, int cifre)
{
    if (const auto codice = leggi_codice(testo, cifre))
        return *codice;
    throw Refusal{QString{"\"%1\" NON E' UN CODICE: SCRIVI DA 1 A %2 CIFRE"}.arg(
        testo.toString(), QString::number(cifre))};
}

int numero(QStringView testo)
{
    // More than nine leading digits also give 0, as leggi_numero() refuses them.
    return leggi_numero(cifre_iniziali(testo.trimmed())).value_or(0);
}

QString con_zeri(const QString& testo, int cifre)
{
    return testo.rightJustified(cifre, u'0');
}

QString con_zeri(int valore, int cifre)
{
    return con_zeri(QString::number(valore), cifre);
}

// The result is a view into the argument's text and must not outlive it.
QStringView chiave_codice(QStringView codice)
{
    codice = codice.trimmed();
    // The last character stays, so "0000" becomes "0" and differs from an empty code.
    while (codice.size() > 1 && codice.front() == u'0')
        codice = codice.sliced(1);
    return codice;
}

bool stesso_codice(QStringView uno, QStringView altro)
{
    return chiave_codice(uno) == chiave_codice(altro);
}

bool inizia_con(QStringView nome, QStringView cercato)
{
    cercato = cercato.trimmed();
    return cercato.isEmpty() || nome.trimmed().startsWith(cercato);
}

bool stesso_nome(QStringView uno, QStringView altro)
{
    return uno.trimmed() == altro.trimmed();
}

QString nome_in_colonna(const QString& nome)
{
    return nome.leftJustified(24, u' ', true);
}

} // namespace torvela
