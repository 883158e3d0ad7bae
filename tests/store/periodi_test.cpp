/*
 * Checks how booking and revoking change the state of overlapping rental periods, first on
 * calendars in memory and then through the yearly files. The rule tests build a Calendario from a
 * short text, apply prenota_periodi and libera_periodi, and compare the states as one string. A
 * free period is LIB, an owner's is PROP, and a booking turns those it touches into AFF or OCC.
 * Both functions receive the bookings in force: the new one is already in the list when booking,
 * and the revoked one is already out when freeing.
 */
#include "store/periodi.h"
#include "support/archivio_test.h"

#include <random>

namespace torvela {
namespace {

using testing::ElementsAre;

/// "1/7-15/7" in 2026.
Soggiorno giorni(const QString& testo)
{
    return {leggi_data(testo.section(u'-', 0, 0) + "/2026"),
            leggi_data(testo.section(u'-', 1) + "/2026")};
}

/// One period a word; a final "P" marks the owner's.
Calendario calendario(const QString& periodi)
{
    Calendario nuovo;
    // Each word is copied because removing the final P alters it.
    for (QString testo : periodi.split(u' ')) {
        const bool suo = testo.endsWith(u'P');
        const auto [dal, al] = giorni(testo.remove(u'P'));
        // Numbering starts at 1, as the size is read before the insertion, so anno[1] is the first
        // period of the text.
        nuovo.emplace(nuovo.size() + 1,
                      Periodo{"0001", dal, al, suo ? "" : "500,00", suo ? "PROP" : "LIB"});
    }
    return nuovo;
}

QString stati(const Calendario& calendario)
{
    QStringList tutti;
    for (const auto& [numero, periodo] : calendario)
        tutti << periodo.stato;
    return tutti.join(u' ');
}

TEST(RegolePeriodi, BookingTheFirstPeriodAndRevokingIt)
{
    // Two periods clash only if they share a night. In the third case the stay of 8/7-14/7 leaves
    // 14/7-21/7 free, since its guest departs on the day the other arrives. In the first, letting
    // half of July also marks the whole month AFF but leaves the second half LIB.
    const std::pair<QString, QString> casi[] = {
        {"1/7-15/7 1/7-31/7 16/7-31/7", "AFF AFF LIB"},
        {"16/7-31/7 1/7-31/7 1/7-15/7", "AFF AFF LIB"},
        {"8/7-14/7 1/7-31/7 1/7-15/7 14/7-21/7", "AFF OCC OCC LIB"},
        {"1/7-31/7 1/7-15/7 16/7-31/7", "AFF AFF AFF"},
        {"7/2-14/2 1/2-28/2", "AFF OCC"},
        {"1/7-15/7 1/7-31/7P 16/7-31/7P", "AFF AFF PROP"},
        {"8/7-15/7 1/7-15/7P", "AFF PROP"},
        {"16/7-15/8 16/7-31/7 1/8-15/8 1/7-31/7 1/8-31/8", "AFF AFF AFF AFF OCC"},
        {"1/7-8/7 16/7-15/8", "AFF OCC"},
    };
    for (const auto& [periodi, prenotati] : casi) {
        Calendario anno = calendario(periodi);
        const Occupazione soggiorno{anno[1].giorni(), 1};
        prenota_periodi(anno, soggiorno, {soggiorno}, 2026);
        EXPECT_EQ(stati(anno), prenotati) << periodi;
        // With no booking left, every state must return to its start, PROP included.
        libera_periodi(anno, soggiorno, {});
        EXPECT_EQ(stati(anno), stati(calendario(periodi))) << periodi;
    }
}

TEST(RegolePeriodi, RandomSeasonsNeverOfferALetNightAndEndAllFree)
{
    QStringList possibili;
    for (const QString mese : {"2", "6", "7", "8"}) {
        // F stands for the last day of the month, so February ends on 28 and June on 30.
        const QString fine = QString::number(QDate{2026, mese.toInt(), 1}.daysInMonth());
        for (const QString forma : {"1/%1-15/%1", "16/%1-F/%1", "1/%1-F/%1", "1/%1-16/%1",
                                    "4/%1-11/%1", "11/%1-18/%1", "18/%1-25/%1", "1/%1-F/%1P"})
            possibili << forma.arg(mese).replace(u'F', fine);
    }
    possibili << "16/6-15/7"
              << "16/7-15/8"
              << "25/7-1/8"
              << "1/6-31/8";

    // The fixed seed repeats the same seasons on each run, so a failure can be reproduced.
    std::mt19937 caso{2026};
    for (int stagione = 0; stagione < 2000; ++stagione) {
        std::shuffle(possibili.begin(), possibili.end(), caso);
        const QString periodi = possibili.first(16).join(u' ');
        Calendario anno = calendario(periodi);
        std::vector<Occupazione> attive;

        // Twenty steps mix bookings and revocations. After them only revocations happen, until no
        // booking is left.
        for (int passo = 0; passo < 20 || !attive.empty(); ++passo) {
            const int scelto = 1 + static_cast<int>(caso() % anno.size());
            Occupazione nuova{anno[scelto].giorni(), scelto};
            // One stay in four ends between 3 days before and 5 days after its period, because the
            // remainder runs from 0 to 8.
            if (caso() % 4 == 0)
                nuova.giorni.al = nuova.giorni.al.addDays(static_cast<int>(caso() % 9) - 3);
            // Shortening may leave no night at all, and lengthening may run into another stay, so
            // both are ruled out before booking.
            if (passo < 20 && anno[scelto].libero() && nuova.giorni.dal < nuova.giorni.al &&
                !notti_affittate(nuova.giorni, attive)) {
                attive.push_back(nuova);
                prenota_periodi(anno, nuova, attive, 2026);
            } else if (!attive.empty() && caso() % 2 == 0) {
                // Moving the chosen booking to the back lets pop_back remove one at random.
                std::swap(attive[caso() % attive.size()], attive.back());
                const Occupazione revocata = attive.back();
                attive.pop_back();
                libera_periodi(anno, revocata, attive);
            }
            for (const auto& [numero, periodo] : anno) {
                for (const Occupazione& attiva : attive) {
                    const QDate prima_notte = std::max(periodo.dal, attiva.giorni.dal);
                    // The shared nights run from the later arrival to the earlier departure. The
                    // comparison is strict: arriving on the 14th as another leaves gives 14 < 14,
                    // no night in common.
                    ASSERT_FALSE(periodo.libero() &&
                                 prima_notte < std::min(periodo.al, attiva.giorni.al))
                        << periodi;
                }
            }
        }
        ASSERT_EQ(stati(anno), stati(calendario(periodi))) << periodi;
    }
}

using PeriodiTest = ArchivioTest;

TEST_F(PeriodiTest, ABookingKeepsNamingItsPeriodWhenEarlierOnesGo)
{
    campione.appartamento("0001", "0001", "VIA ROMA");
    scrivi("periodi2026.ind",
           {"0001*01/06/2026*15/06/2026*400,00*LIB", "CANC*01/06/2026*15/06/2026*400,00*LIB",
            "0001*01/07/2026*31/07/2026*900,00*LIB"});
    NuovaPrenotazione nuova = campione.prenotazione("0001", 3, "0,00");
    nuova.prenotazione.al = giorno(20, 7);
    registra_prenotazione(archivio, nuova);
    // Removing the first line, with the CANC line gone too, turns period 3 into period 1. The
    // booking stores that number, so it has to be rewritten as well.
    cancella_periodo(archivio, 1);

    EXPECT_EQ(carica_prenotazioni(archivio)[1].periodo, "1");
    EXPECT_THROW(cancella_periodo(archivio, 1), Refusal);
    // These ends come before the start, on the same day, and more than a year after it.
    for (const QDate al : {giorno(1, 8), giorno(2, 8), QDate{2027, 8, 3}})
        EXPECT_THROW(campione.periodo("0001", giorno(2, 8), al, "1,00"), Refusal);
    campione.periodo("1", giorno(16, 7), giorno(31, 7), "500,00");
    // The booked period now ends on 20/07 like the stay. The new one starts on 16/07, inside that
    // stay, so it is OCC from the beginning.
    EXPECT_THAT(righe("periodi2026.ind"), ElementsAre("0001*01/07/2026*20/07/2026*900,00*AFF",
                                                      "0001*16/07/2026*31/07/2026*500,00*OCC"));
}

TEST_F(PeriodiTest, AYearIsCarriedOverFreeOrNotAtAll)
{
    // Dates move by two years and keep their distance from the turn of the year: 28/12/2023
    // becomes 28/12/2025. The 29th of February falls back to the 28th, every state becomes LIB,
    // and the empty line and the extra field are dropped.
    scrivi("periodi2024.ind",
           {"0001*28/12/2023*03/01/2024*700,00*LIB", "0001*1/2/2024*29/02/2024*1.200,00*AFF*oltre",
            "", "0001*27/12/2024*03/01/2025**PROP"});
    trasferisci_periodi(archivio, 2024, 2026);
    EXPECT_THAT(righe("periodi2026.ind"), ElementsAre("0001*28/12/2025*03/01/2026*700,00*LIB",
                                                      "0001*01/02/2026*28/02/2026*1.200,00*LIB",
                                                      "0001*27/12/2026*03/01/2027**LIB"));

    campione.prenota("0001", 1, "0,00");
    // The damaged line is reported as row 2, so the empty line before it counts.
    scrivi("periodi2023.ind", {"", "0001*guasta"});
    const auto prima = fotografia();
    EXPECT_THAT(refusal_of([&] { trasferisci_periodi(archivio, 2024, 2026); }),
                HasText("PRENOTAZIONI"));
    EXPECT_THAT(refusal_of([&] { trasferisci_periodi(archivio, 2023, 2027); }), HasText("RIGA 2"));
    EXPECT_THAT(refusal_of([&] { trasferisci_periodi(archivio, 2020, 2027); }),
                HasText("NON ESISTE"));
    // None of the three refusals, for bookings in the target year, a damaged source or a missing
    // one, may leave a partly written year.
    EXPECT_EQ(fotografia(), prima);
}

} // namespace
} // namespace torvela
