/*
 * Drives the agency settings window the way a clerk would, typing into its boxes and pressing its
 * buttons, then compares the messages, the boxes and the stored lines. One save is spread over two
 * files: the settings go to AGENZIA.IND and the agency's own account to the first row of
 * BANCHE.IND. The window reads what is stored when apri opens it, so a test prepares the archive
 * before that call and opens the window again to see what came back.
 */
#include "shell/personalizzaagenzia.h"
#include "store/agenzia.h"
#include "support/finestre_test.h"

#include <QDir>

namespace torvela {
namespace {

using testing::ElementsAre;
using PersonalizzaTest = FinestreTest;

constexpr auto file_agenzia = "../programma/AGENZIA.IND";

TEST_F(PersonalizzaTest, EveryBoxReachesItsFieldAndComesBack)
{
    // Nothing is stored yet, so these are the starting choices. Text30 starts locked, which is why
    // the options are clicked before the boxes are filled.
    apri<PersonalizzaAgenzia>();
    EXPECT_TRUE(clerk.checked("Option1") && clerk.checked("Option4") && clerk.locked("Text30"));
    clerk.click("Option3");
    clerk.click("Option5");
    // Text3, the town, is not typed: it follows from postcode 48015 in Text22 and is stored as
    // "CERVIA - RA".
    const std::pair<QString, QString> digitati[] = {
        {"Text1", "case al mare"}, {"Text6", "anna"},
        {"Text5", "0123"},         {"Text2", "via po"},
        {"Text22", "48015"},       {"Text4", "054"},
        {"Text7", "333"},          {"Text20", "a@example.org"},
        {"Text8", "50"},           {"Text9", "10"},
        {"Text10", "22"},          {"Text12", "40"},
        {"Text21", "12,5"},        {"Text11", "1500"},
        {"Text31", "10"},          {"Text32", "15"},
        {"Text30", "Zia"},         {"Text19", "1"},
        {"Text23", "2"},           {"Text24", "3"},
        {"Text25", "4"},           {"Text26", "5"},
        {"Text27", "6"},           {"Text28", "7"},
        {"Text29", "8"},           {"Text13", "anna"},
        {"Text14", "cassa"},       {"Text15", "cervia"},
        {"Text16", "12/3"},        {"Text17", "it60x0542811101000000123456"},
        {"Text18", "ab12"}};
    for (const auto& [casella, testo] : digitati)
        clerk.type(casella, testo);
    clerk.click("SALVA");

    EXPECT_FALSE(clerk.visible("SALVA"));
    // Amounts gain decimals and thousands points ("1500" becomes "1.500,00") while percentages
    // stay as typed ("12,5"). Names turn to capitals, but the mail address and Text30 keep their
    // letters. Near the end, "3" comes from Option3 and "no" from Option5.
    EXPECT_THAT(
        righe(file_agenzia),
        ElementsAre("CASE AL MARE*VIA PO*CERVIA - RA*054*0123*ANNA*333*50,00*10*22*1.500,00*"
                    "40,00*a@example.org*12,5*48015*1*2*3*4*5*6*7*8*3*Zia*no*10,00*15,00"));
    // Only the beginning of the access code's field is compared, because it is stored in protected
    // form. The closing 0000 is the owner code of the agency's own account.
    EXPECT_THAT(
        righe("../programma/BANCHE.IND")[0].split(u','),
        ElementsAre("CASSA", "ANNA", "12/3", HasText("enc1:"), "CERVIA", Campione::iban, "0000"));

    clerk.click("ESCI");
    apri<PersonalizzaAgenzia>();
    clerk.look_at("PersonalizzaAgenzia");
    EXPECT_TRUE(clerk.checked("Option3") && clerk.checked("Option5") && !clerk.locked("Text30"));
    // The code comes back masked, one star for each of its four characters, until Command1 reveals
    // it.
    EXPECT_EQ(clerk.control<TextBox>("Text18").displayText(), "****");
    clerk.click("Command1");
    EXPECT_EQ(clerk.control<TextBox>("Text18").displayText(), "AB12");
    EXPECT_EQ(clerk.text("Label28"), "Nascondi Carattere");
}

TEST_F(PersonalizzaTest, AChangeAfterASaveCanBeSavedToo)
{
    campione.agenzia();
    apri<PersonalizzaAgenzia>();
    // A save hides SALVA, so each later change has to bring it back. The changes cover a settings
    // box, an account box and both groups of options.
    clerk.click("SALVA");
    clerk.type("Text9", "12");
    clerk.click("SALVA");
    clerk.type("Text14", "cassa");
    clerk.click("SALVA");
    for (const QString opzione : {"Option4", "Option2"}) {
        EXPECT_FALSE(clerk.visible("SALVA"));
        clerk.click(opzione);
        clerk.click("SALVA");
    }
    // Loading from disk also shows that the later saves kept the 12 stored by an earlier one.
    const Agenzia agenzia = carica_agenzia(archivio);
    EXPECT_EQ(agenzia.perc_affitti, "12");
    EXPECT_EQ(agenzia.affitto_con_iva, "si");
    EXPECT_EQ(agenzia.intestatario_assegno, "2");
    EXPECT_EQ(leggi_banca(archivio, riga_banca_agenzia).banca, "CASSA");
}

TEST_F(PersonalizzaTest, BadInputIsToldAndNothingIsStored)
{
    apri<PersonalizzaAgenzia>();
    // The last two digits are swapped, so the check digits no longer fit. The keys that follow
    // land in Text18, where three characters are one too few, and both boxes end up empty.
    clerk.enter("Text17", "IT60X0542811101000000123465");
    clerk.keys("abc");
    clerk.press(Qt::Key_Tab);
    EXPECT_THAT(clerk.messages(), ElementsAre(Message{"CODICE IBAN ERRATO", "CONTROLLO IBAN"},
                                              Message{"inserire quattro caratteri"}));
    EXPECT_EQ(clerk.text("Text17") + clerk.text("Text18"), "");

    clerk.click("SALVA");
    EXPECT_THAT(clerk.said(), ElementsAre(HasText("DEVONO ESSERE VALORIZZATI")));

    clerk.type("Text8", "50");
    clerk.type("Text10", "22");
    clerk.type("Text9", "100");
    const QString non_numero = "\" NON E' UN NUMERO DA 0";
    // Each row holds a box, a refused value, an accepted one and the message. The accepted 100 and
    // 0 sit on the limits of a percentage, and 100,5 lies just beyond the upper one.
    const std::tuple<QString, QString, QString, QString> casi[] = {
        {"Text9", "10%", "100", non_numero},
        {"Text9", "150", "100", non_numero},
        {"Text10", "-22", "0", non_numero},
        {"Text21", "100,5", "", non_numero},
        {"Text12", "-40,00", "", non_numero},
        {"Text8", "99999999999", "50",
         "\" E' UN IMPORTO TROPPO GRANDE.\nIL MASSIMO E' 99.999.999,99"}};
    for (const auto& [casella, errato, buono, detto] : casi) {
        clerk.type(casella, errato);
        clerk.click("SALVA");
        EXPECT_THAT(clerk.said(), ElementsAre(HasText('"' + errato + detto)));
        // Putting a good value back leaves the next round with a single wrong box, so exactly one
        // message is expected.
        clerk.type(casella, buono);
    }

    clerk.click("SALVA");
    EXPECT_THAT(clerk.said(), ElementsAre(HasText("IL NOME DELL'AGENZIA")));

    clerk.type("Text1", "case al mare");
    // With the name given, the save gets as far as writing. When that fails no settings line may
    // appear, and SALVA must stay so that the clerk can try again.
    disco.fail_write();
    clerk.click("SALVA");
    EXPECT_THAT(clerk.said(), ElementsAre(HasText("IMPOSSIBILE SCRIVERE")));
    EXPECT_THAT(righe(file_agenzia), ElementsAre());
    EXPECT_TRUE(clerk.visible("SALVA"));
}

TEST_F(PersonalizzaTest, AnAccessCodeThatCouldNotBeShownIsKept)
{
    salva_agenzia(archivio, Campione::impostazioni(), {.codice_accesso = "AB12"});
    // The keys are away only while the window opens, so it cannot read the code. They are back
    // before the save, which must keep the stored code instead of replacing it with what the
    // window could show.
    QDir{}.rename(radice.filePath("chiavi"), radice.filePath("chiuse"));
    apri<PersonalizzaAgenzia>();
    QDir{}.rename(radice.filePath("chiuse"), radice.filePath("chiavi"));
    clerk.click("SALVA");
    EXPECT_EQ(leggi_banca(archivio, riga_banca_agenzia).codice_accesso, "AB12");
}

TEST_F(PersonalizzaTest, ASharedPostcodeOffersItsTowns)
{
    apri<PersonalizzaAgenzia>();
    clerk.enter("Text22", "11020");
    clerk.look_at("PersonalizzaAgenzia-citta");
    clerk.pick("List1", "ANTEY");
    // The chosen town arrives with its blanks, two before the province and one after it, and the
    // postcode gets one in front.
    EXPECT_EQ(clerk.text("Text3"), "ANTEY-SAINT-ANDRE' -  AO ");
    EXPECT_EQ(clerk.text("Text22"), " 11020");
}

} // namespace
} // namespace torvela
