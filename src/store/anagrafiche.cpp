#include "store/anagrafiche.h"

#include "common/refusal.h"

#include <algorithm>

namespace torvela {
namespace {

template <class Record>
int codice_massimo(const Tabella<Record>& tabella, QString Record::*campo)
{
    int massimo = 0;
    for (const Record& record : tabella)
        massimo = std::max(massimo, numero(record.*campo));
    return massimo;
}

template <class Record>
QString prossimo_codice(const Tabella<Record>& registro, int massimo_citato)
{
    int codice = std::max(numero(registro[registro.righe()].codice), massimo_citato) + 1;
    while (registro.riga_del_codice(QString::number(codice)) != 0)
        ++codice;
    return con_zeri(codice);
}

/// Stores the record and commits. Returns its row once the deleted rows before it are gone.
template <class Record>
int salva_nel_registro(Transazione& t, int riga, const Record& record)
{
    auto& registro = t.tabella<Record>();
    if (record.codice.trimmed().isEmpty())
        throw Refusal{"MANCA IL CODICE: INSERISCILO E RIPROVA"};
    // A code that a row already has may stay, even where an old file gives it to two.
    if (!stesso_codice(registro[riga].codice, record.codice) &&
        registro.riga_del_codice(record.codice) != 0)
        throw Refusal{"IL CODICE " + record.codice + " E' GIA' ASSEGNATO: SCEGLINE UN ALTRO"};

    riga = registro.salva(riga, record);
    const auto eliminate = std::ranges::count_if(std::views::iota(1, riga),
                                                 [&](int n) { return registro.eliminata(n); });
    t.commit();
    return riga - static_cast<int>(eliminate);
}

template <class Persona>
int salva_persona(const Archivio& archivio, int riga, const Persona& persona)
{
    if (persona.nominativo.trimmed().isEmpty() || persona.nominativo == cancellato)
        throw Refusal{"IL NOMINATIVO NON PUO' ESSERE VUOTO NE' \"CANC\": CORREGGILO E RIPROVA"};
    Transazione t{archivio};
    return salva_nel_registro(t, riga, persona);
}

template <class Persona>
void cancella_persona(const Archivio& archivio, int riga)
{
    Transazione t{archivio};
    t.tabella<Persona>().elimina(riga);
    t.commit();
}

/// Bookings and money that name a code no apartment has would reach no calendar and no statement.
void esigi_codice_liberabile(Transazione& t, const QString& codice)
{
    const auto lo_cita = [&](const auto& record) {
        return stesso_codice(record.appartamento, codice);
    };
    const auto lo_porta = [&](const Appartamento& uno) {
        return stesso_codice(uno.codice, codice);
    };
    if (!codice.isEmpty() && std::ranges::count_if(t.tabella<Appartamento>(), lo_porta) == 1 &&
        (t.tabella<Prenotazione>().trova(lo_cita) != 0 ||
         t.tabella<Movimento>().trova(lo_cita) != 0))
        throw Refusal{"L'APPARTAMENTO " + codice +
                      " HA PRENOTAZIONI O MOVIMENTI E NON PUO' CAMBIARE CODICE.\n"
                      "RIMETTI IL SUO CODICE, OPPURE AGGIUNGI UN NUOVO APPARTAMENTO"};
}

} // namespace

QString prossimo_codice_proprietario(const Archivio& archivio)
{
    const Proprietari proprietari = carica_proprietari(archivio);
    return prossimo_codice(
        proprietari,
        std::max({codice_massimo(carica_appartamenti(archivio), &Appartamento::proprietario),
                  codice_massimo(carica_banche(archivio), &Banca::proprietario),
                  codice_massimo(carica_saldi(archivio), &Movimento::proprietario),
                  codice_massimo(carica_fatture(archivio), &Fattura::proprietario)}));
}

QString prossimo_codice_cliente(const Archivio& archivio)
{
    return prossimo_codice(
        carica_clienti(archivio),
        std::max(codice_massimo(carica_prenotazioni(archivio), &Prenotazione::cliente),
                 codice_massimo(carica_fatture(archivio), &Fattura::cliente)));
}

int salva_proprietari(const Archivio& archivio, int riga, const Proprietario& proprietario)
{
    return salva_persona(archivio, riga, proprietario);
}

void cancella_proprietario(const Archivio& archivio, int riga)
{
    cancella_persona<Proprietario>(archivio, riga);
}

int salva_clienti(const Archivio& archivio, int riga, const Cliente& cliente)
{
    return salva_persona(archivio, riga, cliente);
}

void cancella_cliente(const Archivio& archivio, int riga)
{
    cancella_persona<Cliente>(archivio, riga);
}

int riga_della_via(const Vie& vie, const QString& nome)
{
    return vie.trova([&](const Via& via) { return stesso_nome(via.nome, nome); });
}

int salva_appartamenti(const Archivio& archivio, int riga, Appartamento appartamento,
                       const QString& nome_via)
{
    Transazione t{archivio};
    const bool codice_nuovo =
        !stesso_codice(t.tabella<Appartamento>()[riga].codice, appartamento.codice);
    if (codice_nuovo && (stesso_codice(appartamento.codice, QString{appartamento_escluso}) ||
                         appartamento.codice == cancellato))
        throw Refusal{"IL CODICE " + appartamento.codice + " E' RISERVATO: SCEGLINE UN ALTRO"};
    if (codice_nuovo)
        esigi_codice_liberabile(t, t.tabella<Appartamento>()[riga].codice);

    const Vie& vie = t.tabella<Via>();
    appartamento.codice_via = con_zeri(vie[riga_della_via(vie, nome_via)].codice, 3);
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
    if (riga_della_via(vie, pulito) != 0)
        return;
    // The code is the row number, unless a line has been taken out of the file.
    const int codice = std::max(vie.righe(), codice_massimo(vie, &Via::codice)) + 1;
    vie.aggiungi({.codice = con_zeri(codice), .nome = pulito});
    t.commit();
}

} // namespace torvela
