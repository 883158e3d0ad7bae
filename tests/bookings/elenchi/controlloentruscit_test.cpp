/*
 * Checks the list of arrivals that are overdue or near, from the booking rows on disk to the lines
 * the clerk sees. controlla_ingressi reads the archive for a given day, and the window opens on
 * what it returns, so rows and bookings must be stored before that call. The first three tests go
 * on through the window, and the last two look at the function alone.
 */
#include "bookings/elenchi/controlloentruscit.h"
#include "bookings/stagione_prenotata.h"
#include "common/refusal.h"
#include "store/anagrafiche.h"

namespace torvela {
namespace {

using testing::ElementsAre;
using ControlloIngressiTest = StagionePrenotata;

const QString separatore(125, u'-');

TEST_F(ControlloIngressiTest, ListsTheOverdueThenTheNextFiveDaysDayByDay)
{
    // The three arguments are arrival, rent and closing date, with 0.00.00 for a booking still
    // open.
    const auto riga = [](const QString& dal, const QString& affitto, const QString& chiusura) {
        return "0012*1*" + dal + "*30/05/2026*" + affitto + "**ND*ND*ND*" + chiusura + "***1****";
    };
    scrivi("prenotazioni2026.dat",
           {riga("15/05/2026", "1.234,5", "0.00.00"), riga("16/05/2026", "500", "0.00.00"),
            riga("10/05/2026", "0,00", "0.00.00"), riga("09/05/2026", "500", "0.00.00"),
            riga("10/05/2026", "500", "02/04/2026"), riga("10/05/2026", "500", "0.00.00")});
    apri<controlloentruscit>(controlla_ingressi(archivio, contesto.oggi()));
    clerk.look_at("controlloentruscit");
    // The day is 10/05/2026, so booking 4 of the 9th is overdue, and 3, 6 and 1 follow by arrival
    // date, not by row. The 15th is the fifth day and still counts. Booking 2 on the 16th is too
    // late, and booking 5 is closed.
    EXPECT_THAT(clerk.lines("List1"),
                ElementsAre(HasText("004 * "), separatore, HasText("003 * "), HasText("006 * "),
                            "001 * ROSSI MARIO              * 0012 * 15/05/2026 *   1.234,50",
                            separatore));
    EXPECT_EQ(clerk.text("Text1"), "ATTENZIONE CI SONO DELLE PRENOTAZIONI SCADUTE  ");
    clerk.pick("List1", separatore);
    clerk.click("ESCI");
    EXPECT_EQ(clerk.front_name(), "MENU");
}

TEST_F(ControlloIngressiTest, ALongNameStandsWholeAndTheColumnsAfterItStayAligned)
{
    prenota(campione.cliente("MARIA ANTONIETTA DE' BORBONI DELLE DUE SICILIE"), giorno(12, 5));
    prenota(rossi, giorno(3, 5));
    apri<controlloentruscit>(controlla_ingressi(archivio, contesto.oggi()));
    clerk.look_at("controlloentruscit-nome-lungo");
    // The longest name has 46 characters and sets the column. ROSSI MARIO has 11, so 35 blanks of
    // padding and the one before the star make 36.
    EXPECT_THAT(
        clerk.lines("List1"),
        ElementsAre("002 * ROSSI MARIO" + QString(36, u' ') + "* 0012 * 03/05/2026 *     800,00",
                    separatore,
                    "001 * MARIA ANTONIETTA DE' BORBONI DELLE DUE SICILIE * 0012 * "
                    "12/05/2026 *     800,00",
                    separatore));
}

TEST_F(ControlloIngressiTest, ALineLeadsToItsBookingsEvenWithoutTheClient)
{
    prenota(campione.cliente("VERDI UGO"), giorno(12, 5));
    // Drops the row of VERDI UGO, while his booking keeps his code.
    scrivi("clienti.dat", righe("clienti.dat").first(1));
    apri<controlloentruscit>(controlla_ingressi(archivio, contesto.oggi()));
    EXPECT_THAT(
        clerk.lines("List1"),
        ElementsAre("001 *                          * 0012 * 12/05/2026 *     800,00", separatore));
    // With nothing overdue there is neither a warning nor a leading separator.
    EXPECT_EQ(clerk.text("Text1"), "");

    clerk.pick("List1", "001 * ");
    clerk.press(Qt::Key_Tab);
    EXPECT_THAT(testi({"Text5", "Text1"}), ElementsAre("0002", ""));
    EXPECT_THAT(clerk.lines("List1"), ElementsAre(HasText("12/05/2026")));
    EXPECT_FALSE(clerk.visible("RITORNA"));
    clerk.click("ESCI");
    EXPECT_EQ(clerk.front_name(), "MENU");
}

TEST_F(ControlloIngressiTest, IsToBeRepeatedOnlyWhileTheYearHasNoBookings)
{
    EXPECT_TRUE(controlla_ingressi(archivio, contesto.oggi()).da_ripetere);
    prenota(rossi, luglio);
    const EsitoIngressi esito = controlla_ingressi(archivio, contesto.oggi());
    // July is beyond the five days, so there is nothing to report, yet a booking exists.
    EXPECT_TRUE(esito.vuoto());
    EXPECT_FALSE(esito.da_ripetere);
}

TEST_F(ControlloIngressiTest, AnUnusableDataFolderEndsTheProgram)
{
    ASSERT_TRUE(QDir{archivio.cartella_dati()}.removeRecursively());
    EXPECT_THAT([&] { controlla_ingressi(archivio, contesto.oggi()); },
                testing::Throws<Refusal>(testing::Property(&Refusal::ends_program, true)));
}

} // namespace
} // namespace torvela
