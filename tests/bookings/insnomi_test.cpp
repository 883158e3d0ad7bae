/*
 * Checks the client register by comparing what the clerk does in the window with the rows of
 * clienti.dat afterwards. The fixture writes three rows, and each test opens the window on them,
 * some after changing the file. New clients go to the end of the file and changed ones stay in
 * their row, so the tests watch above all which row the page stands for. Browsing, picking,
 * deleting and a failed write can each change that, and a save must follow it.
 */
#include "bookings/insnomi.h"
#include "desktop/look.h"
#include "support/finestre_test.h"

namespace torvela {
namespace {

using testing::ElementsAre;

// The codes jump from 0002 to 0041, so a new client tells whether its code follows the highest
// one, giving 0042, or the number of rows, which would give 0004.
class RegistroClientiTest : public FinestreTest {
protected:
    // The last one is as an old file may have it: mixed case, and a VAT number as tax code.
    const QString verdi = "0001*VERDI LUCA*VIA PO 1*10121*TORINO*011*TO**";
    const QString bianchi = "0002*BIANCHI ADA*DANTE 8*20121*MILANO*02 000333*MI*"
                            "RSSMRA80A01H501U*ADA@EXAMPLE.ORG";
    const QString neri = "0041*Neri srl*via Roma*48015*CERVIA*0544*RA*01234567897*n@example.org";

    RegistroClientiTest() { scrivi("clienti.dat", {verdi, bianchi, neri}); }

    QStringList registro() const { return righe("clienti.dat"); }
    // Tells by the background of Text2 whether the page is marked as that of a new client.
    bool giallo() const
    {
        return clerk.control("Text2").palette().color(QPalette::Base) == look::fresh;
    }
    // Rows count from one here, and zero is the blank page.
    void sfoglia(int riga)
    {
        clerk.click("VEDI");
        clerk.scroll("HScroll1", riga);
    }
};

TEST_F(RegistroClientiTest, ANewClientIsAppendedAndAnotherChangedInItsOwnRow)
{
    apri<insnomi>();
    EXPECT_TRUE(clerk.locked("Text1") && !clerk.visible("HScroll1") && !clerk.visible("Combo1"));
    clerk.look_at("insnomi-vuoto");
    clerk.click("NUOVOINS");
    EXPECT_EQ(clerk.text("Text10"), "0042");
    EXPECT_TRUE(giallo());
    clerk.enter("Text1", "rossi mario");
    clerk.enter("Text2", "via alta 3");
    clerk.type("Text3", "11020");
    clerk.click("SALVACLI");
    clerk.look_at("insnomi-nuovo");
    // The two clicks yield one message and store nothing: the postcode alone is not enough until a
    // town has been picked.
    clerk.click("SALVACLI");
    EXPECT_THAT(clerk.said(), ElementsAre(HasText("SCEGLI LA CITTA'")));
    clerk.pick("List1", "ANTEY");
    clerk.enter("Text5", "0166 int. 2");
    // A VAT number is refused when typed as tax code, although the third row of the file holds
    // this very one.
    clerk.enter("Text7", "01234567897");
    EXPECT_THAT(clerk.said(), ElementsAre("CODICE FISCALE NON VALIDO"));
    EXPECT_EQ(clerk.text("Text7"), "");
    clerk.enter("Text7", "rssmra80a01h501u");
    clerk.type("Text11", "m@example.org");
    clerk.click("SALVACLI");
    // Typed text is stored in capitals. The blanks around the postcode and before the province
    // belong to the stored row.
    const QString rossi = "0042*ROSSI MARIO*VIA ALTA 3* 11020 *ANTEY-SAINT-ANDRE'*0166 INT. 2* AO*"
                          "RSSMRA80A01H501U*M@EXAMPLE.ORG";
    EXPECT_THAT(registro(), ElementsAre(verdi, bianchi, neri, rossi));
    // Reads as 4 clients, an empty name and the code 0042, which stays on the page after the save.
    EXPECT_EQ(clerk.text("Text8") + clerk.text("Text1") + clerk.text("Text10"), "40042");
    EXPECT_TRUE(clerk.locked("Text1") && !giallo());

    clerk.click("MODICLI");
    clerk.look_at("insnomi-scelta");
    EXPECT_THAT(clerk.lines("Combo1"),
                ElementsAre("BIANCHI ADA", "Neri srl", "ROSSI MARIO", "VERDI LUCA"));
    clerk.pick("Combo1", "VERDI LUCA");
    clerk.type("Text2", "via nuova");
    clerk.click("Text1"); // Its own name is no duplicate.
    clerk.click("SALVACLI");
    EXPECT_THAT(registro(), ElementsAre("0001*VERDI LUCA*VIA NUOVA*10121*TORINO*011*TO**", bianchi,
                                        neri, rossi));
    clerk.click("USCITA");
    EXPECT_EQ(clerk.front_name(), "MENU");
}

TEST_F(RegistroClientiTest, ANameAlreadyStoredBringsUpThatClient)
{
    apri<insnomi>();
    clerk.click("NUOVOINS");
    // The leading blank and the small letters must not hide the match with VERDI LUCA.
    clerk.enter("Text1", " verdi luca");
    EXPECT_THAT(clerk.said(), ElementsAre("NOMINATIVO GIA' INSERITO "));
    EXPECT_FALSE(giallo());
    clerk.type("Text5", "333");
    // The page now stands for the stored client, so the save changes the phone in row 1 and
    // appends nothing.
    clerk.click("SALVACLI");
    EXPECT_THAT(registro(),
                ElementsAre("0001*VERDI LUCA*VIA PO 1*10121*TORINO*333*TO**", bianchi, neri));
}

TEST_F(RegistroClientiTest, TheNamesakePickedIsTheOneChanged)
{
    scrivi("clienti.dat", {verdi, bianchi, "0003*VERDI LUCA*******"});
    apri<insnomi>();
    clerk.click("MODICLI");
    // Two lines read VERDI LUCA, so the choice goes by position and not by text.
    clerk.pick_line("Combo1", 2);
    clerk.type("Text5", "333");
    clerk.click("SALVACLI");
    EXPECT_THAT(registro(), ElementsAre(verdi, bianchi, "0003*VERDI LUCA****333***"));
}

TEST_F(RegistroClientiTest, BrowsingAltersNothing)
{
    apri<insnomi>();
    sfoglia(2);
    clerk.look_at("insnomi");
    EXPECT_EQ(clerk.text("Text9") + clerk.text("Text1"), "2BIANCHI ADA");
    // On the blank page both saving and deleting must leave the file as it is.
    clerk.scroll("HScroll1", 0);
    EXPECT_EQ(clerk.text("Text1") + clerk.text("Text10"), "");
    clerk.click("SALVACLI");
    EXPECT_THAT(clerk.said(), ElementsAre(HasText("NON PUO' ESSERE VUOTO")));
    clerk.click("CESTO");

    // The third client has small letters and a VAT number. Passing through the boxes without
    // typing must neither turn it to capitals nor refuse it.
    clerk.scroll("HScroll1", 3);
    clerk.click("MODICLI");
    for (const char* casella : {"Text1", "Text2", "Text3", "Text4", "Text7", "Text11"})
        clerk.click(casella);
    clerk.click("SALVACLI");
    EXPECT_THAT(registro(), ElementsAre(verdi, bianchi, neri));
}

TEST_F(RegistroClientiTest, ADeletedClientLeavesNoRowToOverwrite)
{
    apri<insnomi>();
    sfoglia(2);
    clerk.click("MODICLI");
    clerk.click("CESTO");
    EXPECT_THAT(registro(), ElementsAre(verdi, neri));
    // Text8 counts the clients left in the file.
    EXPECT_EQ(clerk.text("Text8"), "2");

    // NERI has moved up into row 2, where the deleted client was. Saving by the old row number
    // would overwrite it, so the new name must go to the end.
    clerk.type("Text1", "gialli");
    clerk.click("SALVACLI");
    EXPECT_THAT(registro(), ElementsAre(verdi, neri, "0042*GIALLI*******"));

    clerk.click("MODICLI");
    EXPECT_THAT(clerk.lines("Combo1"), ElementsAre("GIALLI", "Neri srl", "VERDI LUCA"));
    clerk.pick("Combo1", "Neri srl");
    // Reads as row 2 and code 0041, so the list of names follows the rows as they are after the
    // deletion.
    EXPECT_EQ(clerk.text("Text9") + clerk.text("Text10"), "20041");
}

TEST_F(RegistroClientiTest, AnUnsavedClientNeverStandsForTheOneLastBrowsed)
{
    apri<insnomi>();
    sfoglia(1);
    clerk.click("NUOVOINS");
    clerk.type("Text1", "gialli");
    // Empties the page without deleting VERDI LUCA, the client browsed before.
    clerk.click("CESTO");
    EXPECT_EQ(clerk.text("Text1"), "");

    clerk.type("Text1", "viola");
    // Asking to change a client while a new name is on the page must not turn that name into a
    // change of row 1.
    clerk.click("MODICLI");
    disco.fail_write();
    clerk.click("SALVACLI");
    EXPECT_THAT(clerk.said(), ElementsAre(HasText("IMPOSSIBILE SCRIVERE")));
    // The failed save keeps the page, so a second click is enough, and the client is stored once.
    clerk.click("SALVACLI");
    EXPECT_THAT(registro(), ElementsAre(verdi, bianchi, neri, "0042*VIOLA*******"));
}

} // namespace
} // namespace torvela
