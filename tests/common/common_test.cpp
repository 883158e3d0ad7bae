/*
 * Pins down how amounts, dates, years and codes are read from text and written back. Most tests
 * are tables of texts with the expected result, and they hold two readings of an amount apart: a
 * strict one that can refuse, and a lenient one for stored text. Amounts that go over the limit
 * are refused, not cut.
 */
#include "common/codici.h"
#include "support/printers.h"

namespace torvela {
namespace {

TEST(Importo, ReadsAndWritesTheItalianForm)
{
    // Amounts show two decimals, and an exact half cent goes upwards: 0,005 becomes 0,01 but
    // -0,005 becomes 0,00, without a minus sign. The short form has no thousands dots and drops
    // the decimals when they are zero.
    const struct {
        QString letto, testo, breve;
    } casi[] = {
        {"1.234,5", "1.234,50", "1234,5"},
        {"-30 ", "-30,00", "-30"},
        {" 500", "500,00", "500"},
        {",07", "0,07", "0,07"},
        {"-100000", "-100.000,00", "-100000"},
        {"12345678,999", "12.345.679,00", "12345679"},
        {"0,005", "0,01", "0,01"},
        {"-0,005", "0,00", "0"},
        {"-0,006", "-0,01", "-0,01"},
        {"1,0049999999", "1,00", "1"},
        {"999,99", "999,99", "999,99"},
        {"-1000", "-1.000,00", "-1000"},
    };
    for (const auto& caso : casi) {
        EXPECT_EQ(Importo::da(caso.letto).testo(), caso.testo);
        EXPECT_EQ(Importo::da(caso.letto).testo_breve(), caso.breve);
    }
    for (const QString testo :
         {"", "ND", "-", ".", "1,2,3", "1,2.3", "12a", "1 2", "1e3", "99999999999999999999999"}) {
        // Text that is no amount is shown exactly as it stands, so a stored "ND" survives
        // formatting.
        EXPECT_FALSE(Importo::leggi(testo)) << testo;
        EXPECT_EQ(formatta_importo(testo), testo);
    }
    // Only its size keeps a number from being an amount, and that is what the user is told.
    for (const QString testo : {"100000000", " 99999999999", "-100.000.000,00"})
        EXPECT_TRUE(oltre_il_limite(testo)) << testo;
    for (const QString testo : {"99.999.999,99", "1e3", "", "99999999999999999999999x"})
        EXPECT_FALSE(oltre_il_limite(testo)) << testo;
    EXPECT_EQ(refusal_of([] { esigi_importo_nel_limite(u"99999999999"); }),
              "\"99999999999\" E' UN IMPORTO TROPPO GRANDE.\nIL MASSIMO E' 99.999.999,99: "
              "CORREGGILO E RIPROVA");
}

TEST(Importo, ATypedDotOnlySeparatesThousandsButAStoredOneIsDropped)
{
    for (const QString testo : {"45.50", "0.25", "0.250", "1.2.3", "1050.", ".500", "1234.567"}) {
        EXPECT_FALSE(Importo::leggi(testo)) << testo;
        // The lenient reading takes the dots out first, so a stored "45.50" counts as 4550 euro.
        EXPECT_EQ(Importo::da(testo), Importo::leggi(QString{testo}.remove(u'.'))) << testo;
    }
    EXPECT_EQ(Importo::leggi(u"1.050"), Importo::euro(1050));
    EXPECT_EQ(Importo::leggi(u" -1.234.567,8 "), Importo::centesimi(-123456780));
}

TEST(Importo, PayingWhatIsShownLeavesZeroEvenWithHalfACent)
{
    const Importo affitti = Importo::da(u"100,05");
    // Ten percent of 100,05 is 10,005, so 90,045 remains and shows as 90,05. Paying that leaves
    // -0,005, which must read as zero.
    const Importo residuo = affitti - affitti.percento(Percentuale{10});
    EXPECT_EQ(residuo.testo(), "90,05");
    EXPECT_EQ((residuo - Importo::da(residuo.testo())).testo(), "0,00");
}

TEST(Importo, ArithmeticStaysExactOrIsRefused)
{
    // In a percentage the dot is a decimal point. The exact result, 12.499.999,99875, is rounded
    // only when written.
    EXPECT_EQ(Importo::da(u"99.999.999,99").percento(Percentuale::da(u"12.5")).testo(),
              "12.500.000,00");
    EXPECT_EQ(Importo::da(u"15,10") * 3, Importo::centesimi(4530));
    EXPECT_THROW(Importo::euro(15) * 999'999'999, Refusal);
}

TEST(Date, AreReadDayFirstOrNotAtAll)
{
    for (const QString testo : {"01/07/2025", " 1/7/2025 ", "1/7/25"})
        EXPECT_EQ(data_breve(leggi_data(testo)), "01/07/2025");
    // The year 999 can be written with four digits, yet the same text is refused when read further
    // down.
    EXPECT_THAT((QStringList{data_breve({2026, 12, 31}), data_breve({999, 1, 9}), data_breve({})}),
                testing::ElementsAre("31/12/2026", "09/01/0999", ""));
    EXPECT_EQ(leggi_data(u"29/02/2024"), QDate(2024, 2, 29));
    for (const QString testo :
         {"", "0.00.00", "29/02/2025", "1/7", "1/7/202", "1/1/7/2025", "//", "00/07/2025",
          "01/13/2025", "09/01/0999", "01-07-2025", "0x/07/2025"})
        EXPECT_FALSE(leggi_data(testo).isValid()) << testo;
    for (const QString testo : {"26", "20266", " 202", "0026", "../x", "+202"})
        EXPECT_FALSE(leggi_anno(testo)) << testo;
}

TEST(Codici, CompareByValueWithoutConfusingLetters)
{
    EXPECT_TRUE(stesso_codice(u"0012", u" 12 "));
    EXPECT_FALSE(stesso_codice(u"001A", u"001B"));
    // Reading stops at the first character that is not a digit, and a number too big for an int
    // gives 0.
    EXPECT_EQ(numero(u" 4+2"), 4);
    EXPECT_EQ(numero(u"99999999999"), 0);
}

} // namespace
} // namespace torvela
