/*
 * Checks the date rules of the calendar on plain rows, without a window. The first test applies
 * one of two adjusting functions to a copy of the rows and compares all the days, and the second
 * asks whether a row may stand below those above it.
 */
#include "owners_apartments/calendario/date_righe.h"
#include "support/printers.h"

namespace torvela {
namespace {

QDate luglio(int giorno)
{
    return {2026, 7, giorno};
}

DateRiga in_uso(int dal, int al)
{
    return {.giorni = {luglio(dal), luglio(al)}};
}

// The days of a vacant row are a mere proposal: 1-1 shows whether a rule has moved it.
const DateRiga vuota{.giorni = {luglio(1), luglio(1)}, .vuota = true};

/// As "1-15 16-16".
QString giorni(const DateRighe& righe)
{
    QStringList testi;
    for (const DateRiga& riga : righe)
        testi << QString{"%1-%2"}.arg(riga.giorni.dal.day()).arg(riga.giorni.al.day());
    return testi.join(u' ');
}

TEST(DateRigheTest, OnlyTheChangedRowAndTheVacantOnesBelowItMove)
{
    const struct {
        void (*regola)(DateRighe&, int);
        DateRighe righe;
        int riga;
        QString attesi;
    } casi[] = {
        {adegua_dataf, {in_uso(1, 7), in_uso(8, 15), vuota, vuota}, 0, "1-7 8-15 16-16 16-16"},
        {adegua_dataf, {in_uso(1, 7), vuota, in_uso(20, 25), vuota}, 0, "1-7 8-8 20-25 8-8"},
        {adegua_dataf, {vuota, in_uso(8, 15)}, 1, "1-1 8-15"},
        {adegua_data, {in_uso(1, 7), in_uso(10, 8), vuota}, 1, "1-7 10-11 11-11"},
        {adegua_data, {in_uso(2, 7), in_uso(8, 15), vuota}, 0, "2-3 8-15 16-16"},
    };
    // Taken by value, because the rule changes the rows and the cases are const.
    for (auto [regola, righe, riga, attesi] : casi) {
        regola(righe, riga);
        EXPECT_EQ(giorni(righe), attesi);
    }
}

TEST(DateRigheTest, OnlyADayStrictlyInsideARowAboveClashes)
{
    // Sharing an end day is allowed, and so is enclosing the whole row above, as 5-25 does with
    // 10-20.
    const std::tuple<int, int, bool> casi[] = {{15, 25, false}, {5, 11, false}, {20, 25, true},
                                               {5, 10, true},   {5, 25, true},  {10, 20, true}};
    for (const auto& [dal, al, ammessa] : casi)
        EXPECT_EQ(controlla_periodi({in_uso(10, 20), in_uso(dal, al)}, 1), ammessa) << dal << al;

    // Row 0 has nothing above it, so the overlap with the row below does not count.
    EXPECT_TRUE(controlla_periodi({in_uso(12, 15), in_uso(10, 20)}, 0));
    // The last flag exempts the row above: 12-15 lies inside it and is accepted.
    EXPECT_TRUE(controlla_periodi({{{luglio(10), luglio(20)}, false, true}, in_uso(12, 15)}, 1));
}

} // namespace
} // namespace torvela
