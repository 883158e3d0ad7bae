#include "platform/code_page.h"

#include <algorithm>
#include <optional>

namespace torvela {
namespace {

// The code page is Latin-1 but for these 32 bytes. Its five unassigned ones stand for themselves,
// which Qt's converters, where a build has this code page at all, do not promise.
constexpr char16_t first_special = 0x80;
constexpr QStringView specials = u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
static_assert(specials.size() == 32);

bool is_special(char16_t code)
{
    return code >= first_special && code < first_special + specials.size();
}

/// Stored as the byte of the same number.
bool is_latin1(QChar character)
{
    return character.unicode() <= 0xFF && !is_special(character.unicode());
}

std::optional<char> byte_of(QChar character)
{
    if (is_latin1(character))
        return static_cast<char>(character.unicode());
    if (const qsizetype index = specials.indexOf(character); index >= 0)
        return static_cast<char>(first_special + index);
    return {};
}

// A file seldom holds a special character. Counting them is a loop that the compiler vectorises,
// and spares the conversion from going character by character.

qsizetype specials_in(QByteArrayView bytes)
{
    qsizetype found = 0;
    for (const char byte : bytes)
        found += is_special(static_cast<uchar>(byte));
    return found;
}

qsizetype others_in(QStringView text)
{
    qsizetype found = 0;
    for (const QChar character : text)
        found += !is_latin1(character);
    return found;
}

} // namespace

bool in_code_page(QChar character)
{
    return byte_of(character).has_value();
}

QString from_code_page(QByteArrayView bytes)
{
    QString text = QString::fromLatin1(bytes);
    if (specials_in(bytes) == 0)
        return text;
    for (QChar& character : text) {
        if (is_special(character.unicode()))
            character = specials[character.unicode() - first_special];
    }
    return text;
}

QByteArray to_code_page(QStringView text)
{
    if (others_in(text) == 0)
        return text.toLatin1();
    QByteArray bytes(text.size(), Qt::Uninitialized);
    std::transform(text.begin(), text.end(), bytes.begin(),
                   [](QChar character) { return byte_of(character).value_or('?'); });
    return bytes;
}

QString upper_case(QString text)
{
    for (QChar& character : text) {
        if (const QChar capital = character.toUpper(); in_code_page(capital))
            character = capital;
    }
    return text;
}

} // namespace torvela
