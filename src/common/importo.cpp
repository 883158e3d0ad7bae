/*
 * Keeps money and percentages as whole millionths in 64 bits, so no binary fraction ever enters a
 * sum. Text comes in through leggi_milionesimi(), which the readers and the checks share, and goes
 * out through in_cifre(), which takes cents and so needs an amount already rounded by
 * al_centesimo(). Typed text also has to pass punto_fuori_posto(), while stored text read by da()
 * does not.
 */
#include "common/importo.h"

#include "common/refusal.h"

#include <QRegularExpression>

#include <cstdlib>
#include <iterator>

namespace torvela {
namespace {

constexpr std::int64_t milione = 1'000'000;

// With these bounds a percentage of the sum of a whole year's amounts still fits 64 bits.
constexpr std::int64_t limite_importo = 100 * milione;
constexpr std::int64_t limite_percentuale = 1000;

/// "-1.234,56" for -123456 cents, or "-1234,56" without the dots. Spelt out from the right, because
/// lists write a thousand of these.
QString in_cifre(std::int64_t centesimi, bool con_punti)
{
    // The longest 64-bit value takes 26 characters: 19 digits, five dots, the comma and the sign.
    char16_t testo[32];
    auto inizio = std::ssize(testo);
    // Negated as unsigned, because the lowest 64-bit value has no positive counterpart.
    std::uint64_t resto = centesimi < 0 ? 0 - static_cast<std::uint64_t>(centesimi)
                                        : static_cast<std::uint64_t>(centesimi);
    // Writes at least three digits, so 5 cents come out as "0,05" and zero as "0,00".
    for (int cifra = 0; cifra < 3 || resto != 0; ++cifra) {
        // A separator is written just before the digit on its left: the comma at the third digit
        // from the right, then a dot at the sixth, the ninth and so on.
        if (cifra == 2)
            testo[--inizio] = u',';
        else if (con_punti && cifra > 2 && (cifra - 2) % 3 == 0)
            testo[--inizio] = u'.';
        testo[--inizio] = static_cast<char16_t>(u'0' + resto % 10);
        resto /= 10;
    }
    if (centesimi < 0)
        testo[--inizio] = u'-';
    return QString{reinterpret_cast<const QChar*>(testo + inizio), std::ssize(testo) - inizio};
}

/// Reads a decimal number below the limit into millionths; further decimals are dropped.
/// `troppo_grande`, when given, tells a number that only its size keeps out.
std::optional<std::int64_t> leggi_milionesimi(QStringView testo, std::int64_t limite,
                                              bool* troppo_grande = nullptr)
{
    testo = testo.trimmed();
    const bool negativo = testo.startsWith(u'-');
    if (negativo || testo.startsWith(u'+'))
        testo = testo.sliced(1);

    std::int64_t interi = 0;
    std::int64_t decimali = 0;
    std::int64_t peso = milione;
    bool dopo_virgola = false;
    bool con_cifre = false;
    bool oltre = false;
    for (const QChar carattere : testo) {
        if (carattere >= u'0' && carattere <= u'9') {
            const int cifra = carattere.unicode() - u'0';
            con_cifre = true;
            if (dopo_virgola) {
                // The first decimal weighs 100000 and the sixth 1; from the seventh on the weight
                // is 0 and adds nothing. "12,5" gives 12 whole and 500000 millionths, so 12500000.
                peso /= 10;
                decimali += cifra * peso;
            } else {
                interi = interi * 10 + cifra;
            }
        } else if (dopo_virgola || (carattere != u',' && carattere != u'.')) {
            // Only digits may follow the comma, so "1,250.00" is refused.
            return {};
        } else {
            // A dot leaves this false and is simply skipped: "1.234" and "12.34" both read as
            // 1234.
            dopo_virgola = carattere == u',';
        }
        // Checked after each character, so that a long row of digits is stopped before it can
        // overflow.
        if (interi >= limite) {
            if (!troppo_grande)
                return {};
            oltre = true;
            interi = limite; // Read on, to tell a number from other text.
        }
    }
    // Refuses an empty text, a lone sign and a lone comma.
    if (!con_cifre)
        return {};
    // This is true only when the caller gave a pointer, so it can be written through without a
    // test.
    if (oltre) {
        *troppo_grande = true;
        return {};
    }
    const std::int64_t valore = interi * milione + decimali;
    return negativo ? -valore : valore;
}

} // namespace

std::optional<Percentuale> Percentuale::leggi(QStringView testo)
{
    // The shared reader skips dots, so "12.5" would become 125 without this exchange.
    const auto valore = leggi_milionesimi(testo.toString().replace(u'.', u','), limite_percentuale);
    if (!valore)
        return {};
    Percentuale percentuale;
    percentuale.milionesimi_ = *valore;
    return percentuale;
}

std::optional<Importo> Importo::leggi(QStringView testo)
{
    const auto valore = leggi_milionesimi(testo, limite_importo);
    if (!valore || punto_fuori_posto(testo))
        return {};
    return Importo{*valore};
}

Importo Importo::da(QStringView testo)
{
    return Importo{leggi_milionesimi(testo, limite_importo).value_or(0)};
}

QString Importo::testo() const
{
    return in_cifre(al_centesimo().milionesimi_ / centesimo, true);
}

QString Importo::testo_senza_punti() const
{
    return in_cifre(al_centesimo().milionesimi_ / centesimo, false);
}

QString Importo::testo_breve() const
{
    const QString scritto = testo_senza_punti();
    if (scritto.endsWith(u",00"))
        return scritto.chopped(3);
    return scritto.endsWith(u'0') ? scritto.chopped(1) : scritto;
}

Importo Importo::al_centesimo() const
{
    const std::int64_t alzato = milionesimi_ + centesimo / 2;
    // The % operator gives a negative remainder for a negative amount; adding a cent and taking it
    // again brings it to 0 or more, so the subtraction goes downward. With the half cent added
    // first, 12,345 becomes 12,35 and -12,345 becomes -12,34.
    const std::int64_t avanzo = (alzato % centesimo + centesimo) % centesimo;
    return Importo{alzato - avanzo};
}

Importo Importo::percento(Percentuale percentuale) const
{
    // In two steps, because the plain product would overflow.
    constexpr std::int64_t tutto = 100 * milione;
    // For 10% of 250 euros, the two whole hundreds give 20 and the remaining 50 give 5, so 25.
    // Fractions of a millionth are dropped.
    return Importo{milionesimi_ / tutto * percentuale.milionesimi_ +
                   milionesimi_ % tutto * percentuale.milionesimi_ / tutto};
}

Importo Importo::operator*(int volte) const
{
    // Divides the limit instead of multiplying the amount, so the check itself cannot overflow.
    // With 4 as the factor, 25 million euros is already refused, as the product would reach the
    // limit. Zero is let through first, since it cannot divide.
    if (volte != 0 && std::abs(milionesimi_) >= std::abs(limite_importo * milione / volte))
        throw Refusal("L'IMPORTO E' TROPPO GRANDE: CONTROLLA LE QUANTITA' E I PREZZI");
    return Importo{milionesimi_ * volte};
}

QString in_colonna(Importo importo)
{
    return importo.testo().rightJustified(10);
}

QString formatta_importo(const QString& testo)
{
    return leggi_milionesimi(testo, limite_importo) ? Importo::da(testo).testo() : testo;
}

bool punto_fuori_posto(QStringView testo)
{
    // The first group may not begin with 0, so "0.500" counts as misplaced, while "1.250,50"
    // passes.
    static const QRegularExpression migliaia{R"(^[+-]?[1-9]\d{0,2}(\.\d{3})+(,\d*)?$)"};
    // A text that is no number, or is too large, gives false here: its dots are not what is wrong
    // with it.
    return testo.contains(u'.') && leggi_milionesimi(testo, limite_importo) &&
           !migliaia.match(testo.trimmed().toString()).hasMatch();
}

bool oltre_il_limite(QStringView testo)
{
    bool troppo_grande = false;
    leggi_milionesimi(testo, limite_importo, &troppo_grande);
    return troppo_grande;
}

void esigi_importo_nel_limite(QStringView testo)
{
    // The limit is in euros and in_cifre() takes cents, so one cent below it is shown as
    // "99.999.999,99".
    if (oltre_il_limite(testo))
        throw Refusal{'"' + testo.toString() + "\" E' UN IMPORTO TROPPO GRANDE.\nIL MASSIMO E' " +
                      in_cifre(limite_importo * 100 - 1, true) + ": CORREGGILO E RIPROVA"};
}

void esigi_punti_di_migliaia(QStringView testo)
{
    if (punto_fuori_posto(testo))
        throw Refusal{'"' + testo.toString() +
                      "\" NON E' UN IMPORTO: IL PUNTO SEPARA SOLO LE MIGLIAIA.\n"
                      "SCRIVI LA VIRGOLA PRIMA DEI CENTESIMI, COME IN 1.250,50"};
}

} // namespace torvela
