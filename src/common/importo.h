// Exact money and percentages, and their Italian text form "1.234,50".
#pragma once

#include <QString>

#include <compare>
#include <cstdint>
#include <optional>

namespace torvela {

/// A percentage, with up to six decimals.
class Percentuale {
public:
    constexpr explicit Percentuale(int intera = 0) : milionesimi_(intera * 1'000'000LL) {}

    /// Reads "10" or "12,5". A percentage has no thousands, so "12.5" is twelve and a half too.
    static std::optional<Percentuale> leggi(QStringView testo);
    /// As leggi(), with zero for a text that is no percentage.
    static Percentuale da(QStringView testo) { return leggi(testo).value_or(Percentuale{}); }

    constexpr auto operator<=>(const Percentuale&) const = default;

private:
    friend class Importo;
    std::int64_t milionesimi_;
};

/// An amount in millionths of a euro, which leaves room for a percentage of cents.
class Importo {
public:
    constexpr Importo() = default;
    static constexpr Importo centesimi(std::int64_t quanti) { return Importo{quanti * centesimo}; }
    static constexpr Importo euro(std::int64_t quanti) { return centesimi(quanti * 100); }

    /// Reads a typed "1.234,50", "-30 " or "450,5": the comma is the decimal point, and a dot only
    /// separates thousands. "45.50", "", "ND" and all from a hundred million up are no amounts.
    static std::optional<Importo> leggi(QStringView testo);
    /// Reads a stored text, whose dots are dropped wherever they stand. Zero when it is no amount.
    static Importo da(QStringView testo);

    QString testo() const;             ///< "1.234,50", rounded to the cent
    QString testo_senza_punti() const; ///< "1234,50"
    QString testo_breve() const;       ///< "1234,5", and "500" for whole euros

    /// The amount as it is shown. Halves go upward, so paying what is shown always leaves zero.
    Importo al_centesimo() const;
    Importo senza_centesimi() const { return euro(milionesimi_ / (100 * centesimo)); }
    Importo senza_segno() const { return negativo() ? -*this : *this; }
    Importo percento(Percentuale percentuale) const;

    constexpr bool zero() const { return milionesimi_ == 0; }
    constexpr bool positivo() const { return milionesimi_ > 0; }
    constexpr bool negativo() const { return milionesimi_ < 0; }

    constexpr auto operator<=>(const Importo&) const = default;
    constexpr Importo operator-() const { return Importo{-milionesimi_}; }
    constexpr Importo operator+(Importo altro) const
    {
        return Importo{milionesimi_ + altro.milionesimi_};
    }
    constexpr Importo operator-(Importo altro) const { return *this + -altro; }
    constexpr Importo& operator+=(Importo altro) { return *this = *this + altro; }
    constexpr Importo& operator-=(Importo altro) { return *this = *this - altro; }
    /// Refuses a product too large to be an amount.
    Importo operator*(int volte) const;

private:
    static constexpr std::int64_t centesimo = 10'000;
    constexpr explicit Importo(std::int64_t milionesimi) : milionesimi_(milionesimi) {}

    std::int64_t milionesimi_ = 0;
};

/// Right-aligned in the ten characters that lists give an amount; a longer one stays whole.
QString in_colonna(Importo importo);

/// A stored text in the form "1.234,50" when it is an amount; "ND", "" and the like stay.
QString formatta_importo(const QString& testo);

/// A figure with a dot that does not separate thousands: "45.50" would be read back as 4.550,00.
bool punto_fuori_posto(QStringView testo);
/// Refuses such a figure, and no other text.
void esigi_punti_di_migliaia(QStringView testo);

/// A number that only its size keeps from being an amount: a hundred million euros or more.
bool oltre_il_limite(QStringView testo);
/// Refuses such a number, naming the largest amount accepted, and no other text.
void esigi_importo_nel_limite(QStringView testo);

} // namespace torvela
