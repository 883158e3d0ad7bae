// The agency's settings and the bank accounts, both kept in the program folder.
#pragma once

#include "store/tables.h"

namespace torvela {

/// Row 1 of the bank table is always the agency's, empty if need be.
inline constexpr int riga_banca_agenzia = 1;

/// A row with its access code in clear; empty when the code cannot be decrypted here.
Banca leggi_banca(const Archivio& archivio, int riga);

/// The row that a new account of an owner takes.
int prossima_riga_banca(const Banche& banche);

/// Whether the access code that comes with an account replaces the stored one. Only the window can
/// tell: its box is also empty when the code could not be decrypted.
enum class Accesso { digitato, invariato };

/// Stores an owner's account, given with its access code in clear, in an existing row or the next
/// one, but never in the agency's. The bank name "CANC" deletes the row.
void salva_banche(const Archivio& archivio, int riga, const Banca& banca,
                  Accesso accesso = Accesso::digitato);

/// Stores the settings together with the agency's account. The name "CANC" deletes the settings.
void salva_agenzia(const Archivio& archivio, const Agenzia& agenzia, const Banca& banca,
                   Accesso accesso = Accesso::digitato);

} // namespace torvela
