/*
 * Keeps the registers of owners, clients, apartments and streets. Saving a person or an apartment
 * ends in salva_nel_registro(), which checks the code, stores the record and commits. Changing a
 * code and deleting a person both look first at what the other archives still name. The checks
 * throw a Refusal before commit(), so a refused change leaves the files alone.
 */
#include "store/anagrafiche.h"

#include "common/refusal.h"
#include "store/citazioni.h"

#include <algorithm>

namespace torvela {
namespace {

/// `altrimenti` tells the user what can be done once the codes have run out.
template <class Record>
QString prossimo_codice(const Archivio& archivio, const Tabella<Record>& registro,
                        const QString& altrimenti)
{
    constexpr int ultimo_codice = 9999; // A code has four digits.
    // Say the last row has 0041 and some archive names 0057: the result rises from 42 to 58. If a
    // row already has 0058, the loop below moves on to 59, and "0059" is returned.
    int codice = numero(registro[registro.righe()].codice) + 1;
    for (const QString& citato : codici_citati<Record>(archivio))
        codice = std::max(codice, numero(citato) + 1);
    // The last row need not have the highest code, so a free number has to be looked for.
    while (registro.riga_del_codice(QString::number(codice)) != 0)
        ++codice;
    // Tested at the end because any of the steps above can pass the limit.
    if (codice > ultimo_codice)
        throw Refusal{"NON RESTA NESSUN CODICE DOPO IL 9999.\n" + altrimenti};
    return con_zeri(codice);
}

/// Where an old file gives one code to two rows, whatever names it means the first.
template <class Record>
bool risponde_al_codice(const Tabella<Record>& registro, int riga)
{
    // If rows 3 and 8 both have code 0012, the lookup finds row 3. Row 8 then answers to nothing,
    // and its code can be changed or the row deleted without touching what names 0012.
    return registro.contiene(riga) && registro.riga_del_codice(registro[riga].codice) == riga;
}

/// Stores the record and commits. Returns its row once the deleted rows before it are gone.
template <class Record>
int salva_nel_registro(Transazione& t, int riga, Record record)
{
    auto& registro = t.tabella<Record>();
    if (record.codice.trimmed().isEmpty())
        throw Refusal{"MANCA IL CODICE: INSERISCILO E RIPROVA"};
    // Brings a readable code to its standard form. One that cannot be read stays as typed, for the
    // comparison with the old code below.
    if (const auto codice = leggi_codice(record.codice))
        record.codice = *codice;
    // A code that a row already has may stay, even where an old file gives it to two, or gives
    // it in a form that is no code.
    if (const QString& vecchio = registro[riga].codice; !stesso_codice(vecchio, record.codice)) {
        record.codice = codice_digitato(record.codice);
        // Reached just when the code differs from the row's own, so a match here is another row.
        if (registro.riga_del_codice(record.codice) != 0)
            throw Refusal{"IL CODICE " + record.codice + " E' GIA' ASSEGNATO: SCEGLINE UN ALTRO"};
        // Changing a code that is named elsewhere would leave those records pointing at nobody.
        // The old code is turned into its key first, because the set is searched by key.
        if (risponde_al_codice(registro, riga) &&
            codici_citati<Record>(t.archivio()).contains(chiave_codice(vecchio).toString()))
            throw Refusal{"IL CODICE " + vecchio +
                          " E' USATO IN ALTRI ARCHIVI E NON PUO' CAMBIARE.\nNON E' STATO "
                          "REGISTRATO NULLA: RIMETTILO, OPPURE INSERISCI UNA NUOVA SCHEDA"};
    }

    riga = registro.salva(riga, record);
    // Counts the deleted rows before this one: a record in row 7, with rows 2 and 5 deleted, is in
    // row 5 afterwards. It must come before commit(), which discards the tables and leaves
    // registro dangling.
    const auto eliminate = std::ranges::count_if(std::views::iota(1, riga),
                                                 [&](int n) { return registro.eliminata(n); });
    t.commit();
    return riga - static_cast<int>(eliminate);
}

template <class Persona>
int salva_persona(const Archivio& archivio, int riga, const Persona& persona)
{
    // "CANC" is the word that marks a deletion, so it cannot serve as a person's name.
    if (persona.nominativo.trimmed().isEmpty() || persona.nominativo == cancellato)
        throw Refusal{"IL NOMINATIVO NON PUO' ESSERE VUOTO NE' \"CANC\": CORREGGILO E RIPROVA"};
    Transazione t{archivio};
    return salva_nel_registro(t, riga, persona);
}

/// `legami` tells the user what may hold such a person back.
template <class Persona>
void cancella_persona(const Archivio& archivio, int riga, QDate oggi, const QString& legami)
{
    Transazione t{archivio};
    auto& registro = t.tabella<Persona>();
    // The test for remaining ties is made for the row that the code leads to. A later row with the
    // same code is deleted without it, since what names the code means the first.
    if (risponde_al_codice(registro, riga) && serve_ancora(archivio, registro[riga], oggi))
        throw Refusal{registro[riga].nominativo + " HA " + legami +
                      " NELL'ANNO DI GESTIONE, IN QUELLO IN CORSO O IN UNO FUTURO.\nNON E' STATO "
                      "CANCELLATO: RIPROVA QUANDO QUELL'ANNO SARA' PASSATO"};
    registro.elimina(riga);
    t.commit();
}

} // namespace

QString prossimo_codice_proprietario(const Archivio& archivio)
{
    return prossimo_codice(archivio, carica_proprietari(archivio),
                           "PER UN NUOVO PROPRIETARIO SCRIVI UN CODICE LIBERO IN \"CODICE PROP.\"");
}

QString prossimo_codice_cliente(const Archivio& archivio)
{
    return prossimo_codice(archivio, carica_clienti(archivio),
                           "NON SI POSSONO REGISTRARE ALTRI CLIENTI");
}

int salva_proprietari(const Archivio& archivio, int riga, const Proprietario& proprietario)
{
    return salva_persona(archivio, riga, proprietario);
}

void cancella_proprietario(const Archivio& archivio, int riga, QDate oggi)
{
    cancella_persona<Proprietario>(archivio, riga, oggi,
                                   "PERIODI, PRENOTAZIONI, MOVIMENTI O FATTURE");
}

int salva_clienti(const Archivio& archivio, int riga, const Cliente& cliente)
{
    return salva_persona(archivio, riga, cliente);
}

void cancella_cliente(const Archivio& archivio, int riga, QDate oggi)
{
    cancella_persona<Cliente>(archivio, riga, oggi, "PRENOTAZIONI O FATTURE");
}

int riga_della_via(const Vie& vie, const QString& nome)
{
    return vie.trova([&](const Via& via) { return stesso_nome(via.nome, nome); });
}

int salva_appartamenti(const Archivio& archivio, int riga, Appartamento appartamento,
                       const QString& nome_via)
{
    Transazione t{archivio};
    // An apartment that already has a reserved code can still be saved; what is refused is giving
    // one to a new apartment or changing to it.
    const bool codice_nuovo =
        !stesso_codice(t.tabella<Appartamento>()[riga].codice, appartamento.codice);
    if (codice_nuovo && (stesso_codice(appartamento.codice, QString{appartamento_escluso}) ||
                         appartamento.codice == cancellato))
        throw Refusal{"IL CODICE " + appartamento.codice + " E' RISERVATO: SCEGLINE UN ALTRO"};

    const Vie& vie = t.tabella<Via>();
    // With no such street the row is 0, whose blank record yields "000". The streets are read
    // through the same transaction but not altered, so commit() does not rewrite their file.
    appartamento.codice_via = con_zeri(vie[riga_della_via(vie, nome_via)].codice, 3);
    // Cleared at every save, whatever the caller passed in.
    appartamento.riservato.clear();
    return salva_nel_registro(t, riga, appartamento);
}

void salva_vie(const Archivio& archivio, const QString& nome)
{
    const QString pulito = nome.trimmed();
    if (pulito.isEmpty() || pulito == cancellato)
        throw Refusal{"IL NOME DELLA VIA NON PUO' ESSERE VUOTO NE' \"CANC\": CORREGGILO"};

    Transazione t{archivio};
    Vie& vie = t.tabella<Via>();
    // A street already there is no error: the transaction is dropped without a commit and nothing
    // is written.
    if (riga_della_via(vie, pulito) != 0)
        return;
    // The code is the row number, unless a line has been taken out of the file.
    int ultimo = vie.righe();
    // Takes the larger of the row count and the highest code: five rows whose highest code is 7
    // give 8 to the new street, so no code is handed out twice.
    for (const Via& via : vie)
        ultimo = std::max(ultimo, numero(via.codice));
    vie.aggiungi({.codice = con_zeri(ultimo + 1), .nome = pulito});
    t.commit();
}

} // namespace torvela
