// The pick lists of people, streets, bookings and months that several windows offer.
#pragma once

#include "common/refusal.h"
#include "desktop/combo_box.h"
#include "platform/code_page.h"
#include "store/tables.h"

#include <algorithm>

namespace torvela {

// A name's key is its row, which alone tells namesakes apart. On the screen a name that several
// bear is followed by each one's code, so that no two lines of a pick list look alike.

/// A person as a pick list shows one.
struct Nominativo {
    QString nome;
    QString codice;
    int chiave = 0;
};

/// A line each, in the order given.
Lines nomi_di_persone(const std::vector<Nominativo>& persone);
/// In register order.
Lines nomi_dei_clienti(const Clienti& clienti);
/// In alphabetical order.
Lines nomi_dei_proprietari(const Proprietari& proprietari);
/// In alphabetical order.
Lines nomi_delle_vie(const Vie& vie);

/// "GALLI UGO (COD. 0005)": the name as a pick list shows it when another also bears it.
QString con_il_codice(const QString& nome, const QString& codice);

/// How many in the register bear this name, blanks around it aside.
template <class Persona>
qsizetype portatori(const Tabella<Persona>& registro, const QString& nome)
{
    return std::ranges::count_if(
        registro, [&](const Persona& una) { return stesso_nome(una.nominativo, nome); });
}

/// The person's name as that register's pick list shows it.
template <class Persona>
QString nome_in_elenco(const Tabella<Persona>& registro, const Persona& persona)
{
    const QString nome = persona.nominativo.trimmed();
    return !nome.isEmpty() && portatori(registro, nome) > 1 ? con_il_codice(nome, persona.codice)
                                                            : nome;
}

/// For a typed name: the first row with it, blanks around it aside; 0 when there is none or the
/// name is empty.
template <class Persona>
int riga_del_nominativo(const Tabella<Persona>& registro, const QString& nome)
{
    if (nome.trimmed().isEmpty())
        return 0;
    return registro.trova([&](const Persona& una) { return stesso_nome(una.nominativo, nome); });
}

/// The row of the very person picked, or else of the one whose name was typed in full. A name that
/// several bear is refused, since only a line of the list tells which of them is meant.
template <class Persona>
int riga_scelta(const Tabella<Persona>& registro, const ComboBox& nomi)
{
    if (nomi.key() != 0)
        return nomi.key();
    const QString nome = upper_case(nomi.text());
    if (!nome.trimmed().isEmpty() && portatori(registro, nome) > 1)
        throw Refusal{"CI SONO PIU' PERSONE CON QUESTO NOMINATIVO: SCEGLI DALL'ELENCO QUELLA CON "
                      "IL CODICE GIUSTO"};
    return riga_del_nominativo(registro, nome);
}

enum class Verso { avanti = 1, indietro = -1 };

/// The nearest row past this one whose name begins with the text; 0 when there is none.
int prossimo_cliente(const Clienti& clienti, const QString& inizio, int dopo_la_riga, Verso verso);

/// "001", "002", ...: a booking's number is also that of its receipt.
Lines numeri_di_ricevuta(const Prenotazioni& prenotazioni);

/// The booking whose number was picked or typed; 0 for any other text.
int prenotazione_indicata(const Prenotazioni& prenotazioni, const QString& testo);

/// "TUTTI I MESI" with the key 0, then each month with its number.
Lines mesi_o_tutti();

} // namespace torvela
