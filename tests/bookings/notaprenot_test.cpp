/*
 * Checks the window that attaches a note to a booking, with the rows of noteaff2026.dat as proof.
 * The fixture stores one booking that has a note, and the tests add others through prenota before
 * opening the window. The text on the page and the booking chosen can change in either order, so
 * the tests go through both: text typed first, and a booking left with unsaved text.
 */
#include "bookings/notaprenot.h"
#include "support/finestre_test.h"

namespace torvela {
namespace {

using testing::ElementsAre;

class NotaPrenotTest : public FinestreTest {
protected:
    NotaPrenotTest()
    {
        campione.agenzia();
        campione.appartamento("0012", campione.proprietario("NERI ADA"), "DEI MILLE");
        prenota("ROSSI MARIO", 6, "ARRIVA TARDI");
    }

    // Takes the first half of the given month in the same flat, so calls for different months do
    // not overlap.
    void prenota(const QString& cliente, int mese, const QString& nota = {})
    {
        const int periodo = campione.periodo("0012", giorno(1, mese), giorno(15, mese), "900,00");
        auto nuova = campione.prenotazione(campione.cliente(cliente), periodo, "300,00");
        nuova.nota = nota;
        registra_prenotazione(archivio, nuova);
    }
};

TEST_F(NotaPrenotTest, EachBookingGetsItsOwnNoteAndNeverThePreviousOne)
{
    prenota("VERDI LUCA", 7);
    prenota("BIANCHI ADA", 8);
    apri<NotaPrenot>();
    EXPECT_THAT(clerk.lines("NRICH"), ElementsAre("001", "002", "003"));
    // Nothing is chosen yet, as there are three bookings. The text typed must wait and go to the
    // one picked next.
    clerk.type("Text6", "culla");
    clerk.pick("NRICH", "002");
    clerk.click("SALVA");
    clerk.type("Text6", "culla e seggiolone");
    // Picking 002 again must neither drop the new text nor join it to the stored "culla", which
    // the save replaces.
    clerk.pick("NRICH", "002");
    clerk.click("SALVA");

    clerk.pick("NRICH", "001");
    EXPECT_EQ(clerk.text("Text6"), "ARRIVA TARDI");
    EXPECT_EQ(clerk.text("Text2"), "ROSSI MARIO");
    EXPECT_EQ(clerk.text("Label6"), "01/06/2026 - 15/06/2026");
    clerk.look_at("NotaPrenot");
    clerk.type("Text6", "arriva presto");
    clerk.click("SALVA");

    clerk.enter("NRICH", "3");
    // Booking 3 has no note, so the text of booking 1 must be gone from the page.
    EXPECT_EQ(clerk.text("Text6"), "");
    clerk.type("Text6", "cane");
    clerk.click("SALVA");

    EXPECT_THAT(
        righe("noteaff2026.dat"),
        ElementsAre("arriva presto*001*0012", "culla e seggiolone*002*0012", "cane*003*0012"));
    const Prenotazioni prenotazioni = carica_prenotazioni(archivio);
    // The notes were first stored for bookings 1, 2 and 3 in that order, so the note row a booking
    // points to equals its number. The second save for 002 added no row.
    for (const int riga : prenotazioni.numeri())
        EXPECT_EQ(numero(prenotazioni[riga].nota), riga);
}

TEST_F(NotaPrenotTest, TypedTextIsNeverLostUnseen)
{
    prenota("VERDI LUCA", 7);
    apri<NotaPrenot>();
    clerk.type("Text6", "culla");
    clerk.pick("NRICH", "001");
    EXPECT_THAT(clerk.said(), ElementsAre(HasText("HA GIA' UNA NOTA")));
    // The stored note comes first and the typed text is joined to it, so neither is lost.
    EXPECT_EQ(clerk.text("Text6"), "ARRIVA TARDI - culla");

    // One answer for each attempt to leave unsaved text: cancel stays on 001, yes saves its note
    // and goes on to 002, and no drops "cane".
    clerk.will_answer({Answer::cancel, Answer::yes, Answer::no});
    clerk.pick("NRICH", "002");
    EXPECT_THAT(testi({"NRICH", "Text6"}), ElementsAre("001", "ARRIVA TARDI - culla"));
    clerk.type("NRICH", "2");
    clerk.click("SALVA");
    EXPECT_THAT(testi({"Text2", "Text6"}), ElementsAre("VERDI LUCA", ""));
    clerk.type("Text6", "cane");
    clerk.pick("NRICH", "001");
    EXPECT_THAT(clerk.said(),
                ElementsAre(HasText("001 NON E' STATA SALVATA"), HasText("001"), HasText("002")));

    clerk.pick("NRICH", "002");
    clerk.click("SALVA");
    EXPECT_THAT(clerk.said(), ElementsAre(HasText("LA NOTA E' VUOTA")));
    // One row is left: the joined note saved by the yes. Neither "cane" nor the empty note was
    // written.
    EXPECT_THAT(righe("noteaff2026.dat"), ElementsAre("ARRIVA TARDI - culla*001*0012"));
}

TEST_F(NotaPrenotTest, TheOnlyBookingIsChosenAndNothingIsStoredWithoutOne)
{
    apri<NotaPrenot>();
    EXPECT_THAT(testi({"Text1", "Text6"}), ElementsAre("001", "ARRIVA TARDI"));
    clerk.type("Text6", "cane");
    clerk.click("SALVA");
    EXPECT_THAT(righe("noteaff2026.dat"), ElementsAre("cane*001*0012"));

    // Taken after the valid save, so that the wrong numbers below can be shown to write nothing.
    const auto prima = fotografia();
    for (const char* sbagliato : {"2", "0", "1x"}) {
        clerk.pick("NRICH", "001");
        clerk.enter("NRICH", sbagliato);
        EXPECT_EQ(clerk.text("Text1") + clerk.text("Text2") + clerk.text("Label6"), "");
        clerk.type("Text6", "culla");
        clerk.click("SALVA");
        EXPECT_THAT(clerk.said(), ElementsAre(HasText("NESSUNA PRENOTAZIONE")));
        // Text left here would be joined to the note of 001 at the next pick, with a message that
        // this loop does not expect.
        clerk.type("Text6", "");
    }
    EXPECT_EQ(fotografia(), prima);
    clerk.close_window();
    EXPECT_EQ(clerk.front_name(), "MENU");
}

} // namespace
} // namespace torvela
