/*
 * Fills an archive with made-up data at two sizes. The small agency goes through Campione and the
 * store's functions, each step using the codes and period numbers that earlier steps returned. The
 * full archive adds its rows to the tables directly, inside transactions. Names, types and prices
 * come from a running index, so the same day and year give the same data again.
 */
#include "campione/archivi.h"

#include "campione/campione.h"
#include "store/anagrafiche.h"
#include "store/conti.h"

#include <algorithm>
#include <array>

namespace torvela {
namespace {

// 31 surnames against 33 first names. Adding or removing entries must not give the two lengths a
// common factor, or names would repeat sooner.
constexpr std::array cognomi{
    "ROSSI",   "BIANCHI",  "FERRARI", "ESPOSITO", "ROMANO",  "COLOMBO", "RICCI",    "MARINO",
    "GRECO",   "BRUNO",    "GALLO",   "CONTI",    "DE LUCA", "MANCINI", "COSTA",    "GIORDANO",
    "RIZZO",   "LOMBARDI", "MORETTI", "BARBIERI", "FONTANA", "SANTORO", "D'ANGELO", "CARUSO",
    "FERRARA", "GALLI",    "MARTINI", "LEONE",    "LONGO",   "GENTILE", "VITALE"};
constexpr std::array nomi{"MARIO",  "GIULIA", "LUCA",    "ELENA",  "PAOLO",   "CHIARA", "ANDREA",
                          "SARA",   "MARCO",  "LAURA",   "DAVIDE", "SILVIA",  "MATTEO", "ANNA",
                          "PIETRO", "MARTA",  "GIORGIO", "ILARIA", "STEFANO", "PAOLA",  "ENRICO",
                          "MONICA", "FABIO",  "LUCIA",   "CARLO",  "IRENE",   "NICOLA", "TERESA",
                          "UGO",    "BIANCA", "SERGIO",  "NADIA",  "REMO"};
constexpr std::array vie{"DEI GELSOMINI", "DELLE DUNE", "GRAZIA DELEDDA", "DEL FARO",
                         "DELLE SALINE"};
constexpr std::array tipi{"BIL", "TRI", "MON", "QUA"};
constexpr std::array posti_letto{"4", "4+2", "2", "6+2"};

// Goes round the list as n grows: with the four types, n = 5 gives entry 1, "TRI".
template <std::size_t N>
QString a_turno(const std::array<const char*, N>& voci, int n)
{
    return voci[n % N];
}

/// The two lists' lengths share no factor, so the first 1023 names all differ.
QString nominativo(int n)
{
    // At n = 31 only the surname has wrapped, so ROSSI returns as ROSSI NADIA after the ROSSI
    // MARIO of n = 0.
    return a_turno(cognomi, n) + u' ' + a_turno(nomi, n);
}

// The house number stays between 3 and 92: for n = 13, 91 % 90 is 1, which gives 4. Garden and
// ground floor share one test, so they occur together. The street code is left unset: a caller
// either passes the street's name to the store or fills the code in itself.
Appartamento appartamento_numero(int n, const QString& proprietario)
{
    return {.proprietario = proprietario,
            .numero_civico = QString::number(3 + n * 7 % 90),
            .tipo = a_turno(tipi, n),
            .soggiorno = "SI",
            .bagni = "1",
            .giardino = n % 3 == 0 ? "SI" : "NO",
            .piano = n % 3 == 0 ? "TERRA" : "PRIMO",
            .posti_letto = a_turno(posti_letto, n),
            .periodicita = "ESTIVO",
            .codice = con_zeri(101 + n)};
}

class Dimostrazione {
public:
    Dimostrazione(const Archivio& archivio, QDate oggi) : archivio_(archivio), oggi_(oggi) {}

    // Owners come first because apartments carry their codes, and an apartment is saved before its
    // periods and bookings.
    void scrivi()
    {
        campione_.agenzia();
        QStringList proprietari;
        // Owners' names start at 100, well clear of the clients, who are numbered from 0 and come
        // to 17. The last owner is the only one under contract.
        for (int n = 0; n < 5; ++n)
            proprietari << campione_.proprietario(
                nominativo(100 + n), n == 4 ? rapporto::contratto : rapporto::provvigione);

        for (int n = 0; n < 8; ++n) {
            const Appartamento appartamento = appartamento_numero(n, proprietari[n % 5]);
            salva_vie(archivio_, a_turno(vie, n));
            salva_appartamenti(archivio_, riga_nuova, appartamento, a_turno(vie, n));
            stagione(appartamento.codice, n);
        }

        // Someone is always about to arrive, whatever the time of year.
        campione_.appartamento("0120", proprietari[0], vie[0]);
        // Capped at 31 December so that the arrival stays in the working year: on 30 December two
        // days on would be 1 January. The departure may still fall in the next year.
        const QDate arrivo = std::min(oggi_.addDays(2), campione_.giorno(31, 12));
        prenota(campione_.periodo("0120", arrivo, arrivo.addDays(7), "420,00"));

        registra_spesa(archivio_, {entro_oggi(20, 4), proprietari[0], "0101", Importo::euro(85),
                                   "SOSTITUZIONE SERRATURA"});
        paga_proprietario(archivio_, {entro_oggi(30, 4), proprietari[0], Importo::euro(300)});
    }

private:
    // Keeps recorded events out of the future: run on 10 February, an expense meant for 20 April
    // is dated 10 February.
    QDate entro_oggi(int giorno, int mese) const
    {
        return std::min(campione_.giorno(giorno, mese), oggi_);
    }

    /// Two fortnights and the whole month, from June to September, with one fortnight in four let.
    void stagione(const QString& appartamento, int n)
    {
        // Base price of a fortnight in euros, June first, hence the index mese - 6 below. Adding a
        // month to the loop needs an entry here.
        constexpr std::array quindicine{600, 900, 1200, 500};
        std::vector<int> da_prenotare;
        for (int mese = 6; mese <= 9; ++mese) {
            const QDate primo = campione_.giorno(1, mese);
            // Going through the next month's first day gives the right end for months of 30 and of
            // 31 days.
            const QDate ultimo = primo.addMonths(1).addDays(-1);
            // For n = 2 in August this is 1200 + 2 * 80 = 1360 a fortnight, and the whole month
            // below costs 2 * 1360 - 100 = 2620.
            const Importo prezzo = Importo::euro(quindicine[mese - 6] + n % 4 * 80);
            const std::array meta{
                campione_.periodo(appartamento, primo, primo.addDays(14), prezzo.testo()),
                campione_.periodo(appartamento, primo.addDays(15), ultimo, prezzo.testo())};
            campione_.periodo(appartamento, primo, ultimo,
                              (prezzo * 2 - Importo::euro(100)).testo());
            // Every other month gets a booking, and its half alternates: for n = 0, June takes the
            // second half (6 / 2 % 2 = 1) and August the first (8 / 2 % 2 = 0).
            if ((mese + n) % 2 == 0)
                da_prenotare.push_back(meta[(mese + n) / 2 % 2]);
        }
        for (const int periodo : da_prenotare)
            prenota(periodo);
    }

    // Books the period for a new client with a 33 % deposit, and also records the balance when the
    // stay began before today.
    void prenota(int periodo)
    {
        // The deposit is left empty here because it depends on the rent, which prenotazione()
        // reads from the period.
        NuovaPrenotazione nuova =
            campione_.prenotazione(campione_.cliente(nominativo(clienti_++)), periodo, {});
        const Importo affitto = Importo::da(nuova.prenotazione.affitto);
        const Importo acconto = affitto.percento(Percentuale{33});
        nuova.prenotazione.acconto = acconto.testo();
        // The counter has already moved on, so the first booking is dated 1 March. It doubles as a
        // day of the month and must not pass 31.
        nuova.data = entro_oggi(clienti_, 3);
        if (clienti_ % 4 == 1)
            nuova.nota = "Arrivo in serata, chiavi in agenzia";
        const int numero = registra_prenotazione(archivio_, nuova);

        if (nuova.prenotazione.dal >= oggi_)
            return;
        const Agenzia agenzia = Campione::impostazioni();
        const VociAgenzia voci{Importo::da(agenzia.diritti), Importo::da(agenzia.pulizia),
                               cauzione_dovuta(agenzia, affitto)};
        // The balance leaves out the deposit: for a rent of 1200 it is 1200 - 396 = 804, plus the
        // agency's items, paid on the day of arrival.
        registra_pagamento(
            archivio_, {numero, nuova.prenotazione.dal, affitto - acconto + voci.totale(), voci});
    }

    const Archivio& archivio_;
    QDate oggi_;
    // Built from archivio_, so it must stay declared after it.
    Campione campione_{archivio_};
    int clienti_ = 0;
};

} // namespace

void archivio_dimostrativo(const Archivio& archivio, QDate oggi)
{
    Dimostrazione{archivio, oggi}.scrivi();
}

// Straight into the tables: six thousand saves through the store would take a minute.
void archivio_pieno(const Archivio& archivio, int posti_liberi)
{
    Campione{archivio}.agenzia();

    Transazione t{archivio};
    for (int n = 0; n < 200; ++n)
        t.tabella<Proprietario>().aggiungi(
            Campione::scheda_proprietario(con_zeri(n + 1), nominativo(n)));
    // Owners are shared out in rotation, so the first hundred have three apartments and the others
    // two. Each apartment has a street of its own, under the code n + 1.
    for (int n = 0; n < 500; ++n) {
        Appartamento appartamento = appartamento_numero(n, con_zeri(n % 200 + 1));
        appartamento.codice_via = con_zeri(n + 1);
        t.tabella<Via>().aggiungi({appartamento.codice_via, {}, nominativo(n)});
        t.tabella<Appartamento>().aggiungi(appartamento);
    }

    for (int n = 0; n < 1000; ++n)
        t.tabella<Cliente>().aggiungi(Campione::scheda_cliente(con_zeri(n + 1), nominativo(n)));
    // annata_piena() opens its own transaction and looks the apartments up, so they must be
    // committed first.
    t.commit();
    annata_piena(archivio, posti_liberi);
}

// Expects at least 500 apartments in the table, and clients whose codes run from 1 to 1000.
void annata_piena(const Archivio& archivio, int posti_liberi)
{
    const Campione campione{archivio};
    Transazione t{archivio};
    for (int n = 0; n < 1000; ++n) {
        const QString numero = QString::number(n + 1);
        // Rows count from 1. Each apartment comes up twice, at n and n + 500, once for July and
        // once for August, so its two periods do not overlap.
        const Appartamento& casa = t.tabella<Appartamento>()[n % 500 + 1];
        const QDate dal = campione.giorno(1, n < 500 ? 7 : 8);
        // With posti_liberi = 3, n = 997 to 999 stay free. Leaving out the last ones keeps the
        // booking numbers running from 1 without gaps.
        const bool libero = n >= 1000 - posti_liberi;
        t.tabella<Periodo>().aggiungi({casa.codice, dal, dal.addDays(14), "1.200,00",
                                       libero ? stato_periodo::libero : stato_periodo::affittato});
        if (libero)
            continue;
        t.tabella<Prenotazione>().aggiungi({casa.codice,
                                            con_zeri(numero),
                                            dal,
                                            dal.addDays(14),
                                            "1.200,00",
                                            "396,00",
                                            "0,00",
                                            "0,00",
                                            "0,00",
                                            QDate{},
                                            u' ' + numero,
                                            {},
                                            numero});
        t.tabella<Nota>().aggiungi({"Arrivo in serata", numero, casa.codice});
        // The amount repeats the booking's deposit, 33 % of 1.200,00, and the two must change
        // together.
        t.tabella<Movimento>().aggiungi({campione.giorno(1, 3), casa.proprietario, "396,00", "0,00",
                                         "0", "0,00", "0,00", numero, casa.codice});
    }
    t.commit();
}

} // namespace torvela
