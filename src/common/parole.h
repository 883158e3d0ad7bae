// The words with which the menus tell a window what it is opened for.
#pragma once

namespace torvela {

/// What a client's bookings window offers for the booking chosen.
enum class Operazione { saldo, revoca, saldo_o_revoca };

/// How free periods are searched.
enum class Ricerca { periodi, appartamenti, vie, mese };

/// Which money movements are listed.
enum class ElencoMovimenti { tutti, saldi_proprietari, spese };

/// Whom an invoice is made out to.
enum class Destinatario { cliente, proprietario };

} // namespace torvela
