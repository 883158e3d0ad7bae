/*
 * Works through the owners' window, the bank window opened from it and the passage to the
 * apartment card, comparing the screens with the owners and bank files. The windows pass on an
 * owner in hand, chosen by browsing, picking or storing, and the tests check that no other owner's
 * data is shown, stored or deleted in his place. Control names such as SalvaForn and HScroll1
 * occur in both the owners' and the bank window, so the clerk's steps depend on which one is in
 * front.
 */
#include "owners_apartments/appartament.h"
#include "owners_apartments/proprietari.h"
#include "store/agenzia.h"
#include "support/finestre_test.h"

#include <QDir>

namespace torvela {
namespace {

using testing::ElementsAre;

constexpr auto file_proprietari = "proprietari.IND";
constexpr auto file_banche = "../programma/BANCHE.IND";

class ProprietariTest : public FinestreTest {
protected:
    // The codes follow the order of entry, 0001 to 0003. Browsing goes by this file order, while
    // the pick list is alphabetical: BIANCHI is row 2 but comes first in the list.
    void apri_con_tre_proprietari()
    {
        campione.proprietario("VERDI LUCA");
        campione.proprietario("BIANCHI ANNA", rapporto::contratto);
        campione.proprietario("ROSSI MARIO");
        apri<PROPRIETARI>();
    }

    void sfoglia(int riga)
    {
        // Viewing has to be switched on before the scroll bar picks a row. Rows count from 1, and
        // the bar at 0 leaves no row in hand.
        clerk.click("VediForn");
        clerk.scroll("HScroll1", riga);
    }
};

TEST_F(ProprietariTest, TheRelationshipCompletesANewOwnerAndTheNextCanFollow)
{
    apri<PROPRIETARI>();
    EXPECT_TRUE(clerk.locked("Text2"));
    clerk.click("nuovo");
    EXPECT_FALSE(clerk.enabled("SalvaForn"));
    clerk.keys("rossi mario");
    clerk.type("Text3", "via po 1");
    clerk.type("Text4", "cervia");
    // The last letter of an Italian tax code is a check character: this code is valid with U and
    // refused with X.
    clerk.enter("Text5", "rssmra80a01h501x");
    EXPECT_THAT(clerk.said(), ElementsAre("CODICE FISCALE NON VALIDO"));
    clerk.type("Text5", "rssmra80a01h501u");
    clerk.type("Text6", "0544 1");
    clerk.type("Text11", "m@example.org");
    clerk.look_at("PROPRIETARI");
    // For a new owner, choosing the relationship stores the card without a click on SalvaForn.
    clerk.click("Option1");

    // Case and a trailing blank do not make a different name, so this is the owner just stored.
    clerk.enter("Text2", "Rossi Mario ");
    EXPECT_THAT(clerk.messages(), ElementsAre(Message{"IL NOMINATIVO E' GIA' INSERITO ",
                                                      " INSERIMENTO PROPRIETARI "}));
    EXPECT_EQ(clerk.text("Text2"), "");
    clerk.type("Text6", "1");
    clerk.click("SalvaForn");
    EXPECT_THAT(clerk.said(), ElementsAre(HasText("NON PUO' ESSERE VUOTO")));
    clerk.type("Text6", "");
    clerk.type("Text2", "neri");
    clerk.click("Option1");

    clerk.type("Text2", "gialli");
    // "1" is compared as the code 0001, which ROSSI MARIO already has.
    clerk.type("Text7", "1");
    clerk.click("SalvaForn");
    EXPECT_THAT(clerk.said(), ElementsAre(HasText("GIA' ASSEGNATO")));
    EXPECT_THAT(
        righe(file_proprietari),
        ElementsAre(
            "ROSSI MARIO*VIA PO 1*CERVIA*RA*48015*0544 1*0001*RSSMRA80A01H501U*PROVV*m@example.org",
            "NERI******0002**PROVV*"));
    EXPECT_EQ(clerk.text("Text1"), "2");

    // A code is up to four digits, stored as the file holds codes, and NUOVO goes on from it.
    for (const QString errato : {"abc", "12345"}) {
        clerk.type("Text7", errato);
        clerk.click("SalvaForn");
        EXPECT_THAT(clerk.said(), ElementsAre(HasText('"' + errato + "\" NON E' UN CODICE")));
    }
    EXPECT_THAT(righe(file_proprietari), testing::SizeIs(2));
    clerk.type("Text7", " 12");
    clerk.click("SalvaForn");
    EXPECT_EQ(righe(file_proprietari).last().section(u'*', 0, 6), "GIALLI******0012");
    clerk.click("nuovo");
    EXPECT_EQ(clerk.text("Text7"), "0013");
    clerk.type("Text2", "bruni");

    // One answer for each attempt to leave with an unsaved name: the no keeps the window in front,
    // the yes goes to the menu.
    clerk.will_answer({Answer::no, Answer::yes});
    clerk.click("uscita");
    EXPECT_EQ(clerk.front_name(), "PROPRIETARI");
    clerk.click("uscita");
    EXPECT_EQ(clerk.front_name(), "MENU");
    EXPECT_EQ(clerk.said().last(), "Il nominativo non è stato salvato \n Vuoi comunque uscire ?");
}

TEST_F(ProprietariTest, AModifiedOwnerKeepsNameAndRow)
{
    apri_con_tre_proprietari();
    const QStringList prima = righe(file_proprietari);
    clerk.click("modifica");
    EXPECT_THAT(clerk.lines("Combo1"), ElementsAre("BIANCHI ANNA", "ROSSI MARIO", "VERDI LUCA"));
    // Part of a name is not a choice, even when a single owner begins with it: the list stays open
    // until the whole name is entered.
    clerk.enter("Combo1", "BIANCHI");
    EXPECT_TRUE(clerk.visible("Combo1"));
    clerk.enter("Combo1", "BIANCHI ANNA");
    EXPECT_TRUE(clerk.checked("Option2"));
    clerk.click("Text2");
    clerk.type("Text6", "999");
    // On an owner already stored, the relationship changes the card alone. Unlike a new owner, he
    // is written by SalvaForn.
    clerk.click("Option1");
    clerk.look_at("PROPRIETARI-modifica");
    EXPECT_EQ(righe(file_proprietari), prima);
    clerk.click("SalvaForn");

    EXPECT_THAT(
        righe(file_proprietari),
        ElementsAre(prima[0],
                    QString{prima[1]}.replace("051 000222", "999").replace("CONTR", "PROVV"),
                    prima[2]));
    clerk.click("uscita");
    EXPECT_EQ(clerk.front_name(), "MENU");
}

TEST_F(ProprietariTest, OnlyTheOwnerInHandIsDeletedOrStored)
{
    apri_con_tre_proprietari();
    const QStringList prima = righe(file_proprietari);
    sfoglia(2);
    clerk.look_at("PROPRIETARI-visualizza");
    // The first click on cancella is declined and must leave the file as it is. The second is
    // accepted.
    clerk.will_answer({Answer::no, Answer::yes});
    clerk.click("cancella");
    EXPECT_EQ(righe(file_proprietari), prima);
    clerk.click("cancella");
    EXPECT_EQ(clerk.said().last(), "Sei sicuro di cancellare \nBIANCHI ANNA");
    EXPECT_EQ(clerk.text("Text1") + clerk.text("Text2"), "2");

    sfoglia(1);
    clerk.click("nuovo");
    clerk.keys("neri");
    // Going from a new card to modifica leaves nobody in hand, although the name typed is still
    // there. Saving is refused, and neither a new row nor a change to the row browsed before may
    // result.
    clerk.click("modifica");
    clerk.click("SalvaForn");
    EXPECT_THAT(clerk.said(), ElementsAre(HasText("NON E' STATO REGISTRATO NULLA")));
    EXPECT_EQ(clerk.text("Text2"), "NERI");
    // Even with a yes ready, cancella must not fall back on the owner of row 1, who was browsed
    // earlier.
    clerk.will_answer({Answer::yes});
    clerk.click("cancella");
    clerk.said();
    EXPECT_THAT(righe(file_proprietari), ElementsAre(prima[0], prima[2]));
}

TEST_F(ProprietariTest, APickTakesTheVeryNamesakePicked)
{
    scrivi(file_proprietari, {"NERI******0001***", "ROSSI******0002***", "ROSSI******0003***"});
    campione.appartamento("0007", "0003", "VIA ROMA");
    // The choice is made by position from the keyboard, since the typed name could not tell the
    // two ROSSI apart.
    const auto scegli_l_ultimo = [&] {
        for (const Qt::Key tasto : {Qt::Key_Down, Qt::Key_End, Qt::Key_Return})
            clerk.press(tasto);
    };
    apri<PROPRIETARI>();
    sfoglia(1);
    clerk.will_answer({Answer::yes});
    clerk.click("cancella"); // The rows move up.
    clerk.said();
    clerk.click("modifica");
    scegli_l_ultimo();
    EXPECT_EQ(clerk.text("Text7"), "0003");

    // The passage through the bank window makes the card open on the owner in hand, and it has to
    // be the namesake with code 0003.
    clerk.click("iconbanc");
    clerk.click("uscita");
    clerk.click("insappa");
    clerk.press(Qt::Key_Tab);
    EXPECT_EQ(clerk.text("Text1"), "0003");
    clerk.click("ESCI");

    apri<appartament>();
    scegli_l_ultimo();
    EXPECT_EQ(clerk.text("Text1"), "0003");
}

TEST_F(ProprietariTest, TheBankWindowNeverHandsOneOwnersAccountToAnother)
{
    campione.agenzia();
    apri_con_tre_proprietari();
    clerk.click("iconbanc");
    EXPECT_THAT(clerk.messages(), ElementsAre(Message{"NESSUN NOMINATIVO SCELTO", "PROPRIETARI"}));
    sfoglia(1);
    clerk.click("iconbanc");
    EXPECT_FALSE(clerk.window("PROPRIETARI")->isEnabled());
    // The texts go in by tab order, which differs from the order in the file: Luca is typed first
    // but stored second.
    for (const char* testo : {"Luca", "Cassa", "Lugo", "12", "IT1", "ab12"}) {
        clerk.keys(testo);
        clerk.press(Qt::Key_Tab);
    }
    clerk.click("SalvaForn");
    // The second save must rewrite the same account. A duplicate would make the file three rows
    // long.
    clerk.click("SalvaForn");
    clerk.look_at("COORDBANCA");
    EXPECT_EQ(clerk.control<TextBox>("Text4").displayText(), "****");
    ASSERT_EQ(righe(file_banche).size(), 2);
    // The access code is shown as asterisks and stored in encoded form under the mark enc1:, not
    // as the text that was typed.
    EXPECT_THAT(righe(file_banche)[1].split(u','),
                ElementsAre("Cassa", "Luca", "12", HasText("enc1:"), "Lugo", "IT1", "0001"));

    clerk.click("uscita");
    clerk.click("iconbanc");
    EXPECT_EQ(clerk.text("Text14") + clerk.text("Text3"), "Cassa3");
    clerk.click("uscita");
    clerk.scroll("HScroll1", 2);
    clerk.click("iconbanc");
    // The second owner has no account, so bank and access code must be blank beside his code 0002,
    // with nothing left over from Cassa.
    EXPECT_EQ(clerk.text("Text14") + clerk.text("Text4") + clerk.text("Text2"), "0002");

    // Now the bank window is in front, and its row 2 is the account of VERDI LUCA. Looking at it
    // must not change the owner who is handed over when the window is opened again.
    sfoglia(2);
    clerk.look_at("COORDBANCA-visualizza");
    EXPECT_EQ(clerk.text("Text4") + clerk.text("Text2") + clerk.text("Text1"),
              "ab120001VERDI LUCA");
    clerk.click("uscita");
    clerk.click("iconbanc");
    EXPECT_EQ(clerk.text("Text14") + clerk.text("Text2"), "0002");
    EXPECT_TRUE(clerk.locked("Text2"));

    // A code typed over a stored owner's is not his yet: his account stays under his own.
    clerk.click("uscita");
    clerk.click("modifica");
    clerk.type("Text7", "0003");
    clerk.click("iconbanc");
    EXPECT_EQ(clerk.text("Text2") + clerk.text("Text1"), "0002BIANCHI ANNA");
}

TEST_F(ProprietariTest, TheBankWindowWritesOnlyTheRowInHand)
{
    salva_banche(archivio, 2, {.banca = "PRIMA", .proprietario = "0001"});
    salva_banche(archivio, 3, {.banca = "SECONDA", .proprietario = "0002"});
    const QStringList prima = righe(file_banche);
    apri_con_tre_proprietari();
    sfoglia(3);
    const QString codice = clerk.text("Text7");
    clerk.click("iconbanc");
    sfoglia(1);
    // At 0 no account is in hand, so the data of row 1 still on screen must not be stored.
    clerk.scroll("HScroll1", 0);
    clerk.click("SalvaForn");
    EXPECT_THAT(clerk.said(), ElementsAre(HasText("NON E' STATO REGISTRATO NULLA")));
    clerk.scroll("HScroll1", 2);
    // The account in hand is row 2. The number 3 typed over it would overwrite another account,
    // and a new one could go nowhere but row 4.
    clerk.type("Text3", "3");
    clerk.click("SalvaForn");
    EXPECT_THAT(clerk.said(), ElementsAre(HasText("LA RIGA 4 PER UN CONTO NUOVO")));
    clerk.type("Text3", "2");
    clerk.click("cancella");
    EXPECT_EQ(righe(file_banche), prima);

    // CANC as the bank name, once stored, removes the row: the third account moves up and row 3
    // becomes the next free one.
    clerk.type("Text14", "CANC");
    clerk.click("SalvaForn");
    EXPECT_THAT(righe(file_banche), ElementsAre(prima[0], prima[2]));
    EXPECT_EQ(clerk.text("Text14") + clerk.text("Text3"), "3");
    EXPECT_EQ(clerk.text("Text2"), codice) << "the next account is not the deleted one's owner's";
}

TEST_F(ProprietariTest, AnAccessCodeThatCouldNotBeShownIsKept)
{
    salva_banche(archivio, 2, {.banca = "PRIMA", .codice_accesso = "AB12", .proprietario = "0001"});
    // The order matters: the keys are out of reach while the account is loaded, so its access code
    // cannot be shown, and they are back before the save. A save that took the blank field at its
    // word would wipe the stored code.
    QDir{}.rename(radice.filePath("chiavi"), radice.filePath("chiuse"));
    apri_con_tre_proprietari();
    sfoglia(1);
    clerk.click("iconbanc");
    sfoglia(2);
    QDir{}.rename(radice.filePath("chiuse"), radice.filePath("chiavi"));
    clerk.type("Text15", "LUGO");
    clerk.click("SalvaForn");
    EXPECT_EQ(leggi_banca(archivio, 2).citta + leggi_banca(archivio, 2).codice_accesso, "LUGOAB12");
}

TEST_F(ProprietariTest, TheCardOpensOnTheOwnerAfterTheBankWindowAndLeadsToTheMenu)
{
    campione.appartamento("0007", "0002", "VIA ROMA");
    scrivi(file_proprietari, {"BIANCHI******0002***"});
    apri<PROPRIETARI>();
    sfoglia(1);
    // Without a visit to the bank window the owner is not handed over, and the card opens with an
    // empty list to choose from.
    clerk.click("insappa");
    EXPECT_TRUE(clerk.visible("Combo1") && clerk.text("Combo1").isEmpty());
    clerk.click("ESCI");
    EXPECT_EQ(clerk.front_name(), "MENU");

    apri<PROPRIETARI>();
    // Nobody is browsed this time: the owner from the earlier window is still in hand. After the
    // bank window the card opens on him, and the controls for changing owner or adding an
    // apartment are hidden.
    clerk.click("iconbanc");
    clerk.click("uscita");
    clerk.click("insappa");
    EXPECT_FALSE(clerk.visible("Combo1") || clerk.visible("cambia") || clerk.visible("AGGIUNGI"));
    clerk.press(Qt::Key_Tab);
    EXPECT_EQ(clerk.text("Text24") + clerk.text("Text1") + clerk.text("Text44"), "BIANCHI00020007");
    clerk.click("ESCI");

    apri<PROPRIETARI>();
    clerk.click("nuovo");
    clerk.keys("mai salvato");
    // A name never stored has no owner behind it, so the card reports this and puts the focus back
    // on an empty list.
    clerk.click("insappa");
    clerk.press(Qt::Key_Tab);
    EXPECT_THAT(clerk.said(), ElementsAre(" QUESTO PROPRIETARIO NON E' STATO INSERITO "));
    EXPECT_EQ(clerk.focused() + clerk.text("Combo1"), "Combo1");
}

} // namespace
} // namespace torvela
