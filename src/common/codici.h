// Codes, record numbers and names, as the archives write and compare them.
#pragma once

#include <QString>

#include <optional>

namespace torvela {

/// Reads a text made of digits alone, with any blanks around them.
std::optional<int> leggi_numero(QStringView testo);

/// The number that a text begins with: 8 for " 8", 4 for "4+2", and 0 for "" or "ND".
int numero(QStringView testo);

/// A typed code as its file holds it: the digits alone, without the blanks around them,
/// left-filled with "0" to the width. Nothing for any other text, or for more digits.
std::optional<QString> leggi_codice(QStringView testo, int cifre = 4);
/// As leggi_codice(), refusing any other text with a message that says what to type.
QString codice_digitato(QStringView testo, int cifre = 4);

/// Fills on the left with "0" up to a width, four for a code; a longer text stays whole.
QString con_zeri(const QString& testo, int cifre = 4);
QString con_zeri(int valore, int cifre = 4);

/// What identifies a code: its text without the blanks around it and the zeros before it.
QStringView chiave_codice(QStringView codice);

/// "0012" and "12" are the same code.
bool stesso_codice(QStringView uno, QStringView altro);

/// How every name is looked up: both texts trimmed, case counts, an empty search finds all.
bool inizia_con(QStringView nome, QStringView cercato);

/// Both names trimmed, case counts.
bool stesso_nome(QStringView uno, QStringView altro);

/// Filled or cut to the 24 characters that lists give a name, so that what follows keeps its place.
QString nome_in_colonna(const QString& nome);

} // namespace torvela
