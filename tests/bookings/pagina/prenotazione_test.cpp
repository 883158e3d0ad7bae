/*
 * Drives the booking page from an empty form to the rows it leaves in the archive files. The usual
 * path is an apartment in Combo1, a name in Text8, CONFERMA to settle the client, a free period in
 * List1, then SALVA and STAMPA; ANNULLA and ESCI may interrupt it with questions. The fixture
 * writes the same small archive before opening the page, and its helpers walk the first steps of
 * that path. Answers are queued before the click that raises the question, and reading the
 * messages yields those raised since the last reading, so both orders matter. Snapshots of the
 * archive prove that a refused step wrote nothing.
 */
#include "bookings/pagina/prenotazione.h"
#include "support/finestre_test.h"

#include <QFile>

namespace torvela {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::IsEmpty;

// A Message holds text and title, compared character by character, so the trailing spaces and line
// breaks here are part of the expectation.
const Message nessun_cliente{"NON E' STATO INSERITO NESSUN CLIENTE !! ", "SALVA PRENOTAZIONE"};
const Message nuovo_cliente{"TRATTASI DI NUOVO CLIENTE ? - VUOI REGISTRARLO ?", "REGISTRO CLIENTI"};
const Message non_registrata{
    "LA PRENOTAZIONE NON E' STATA REGISTRATA...\nVUOI REGISTRARE LA PRENOTAZIONE ?",
    "USCITA DALLA PRENOTAZIONE "};
const Message non_stampata{"LA PRENOTAZIONE NON E' STATA STAMPATA...",
                           "USCITA DALLA PRENOTAZIONE "};

class PaginaPrenotazioneTest : public FinestreTest {
protected:
    PaginaPrenotazioneTest()
    {
        // The numbers are given as 12 and 0003, and later as 3, while the page is expected to show
        // and store four digits.
        campione.agenzia();
        const QString proprietario = campione.proprietario("DE LUCA-NERI PAOLA");
        campione.appartamento("12", proprietario, "VIA ROMA");
        campione.appartamento("0003", proprietario, "VIALE ITALIA");
        campione.appartamento("0020", proprietario, "VIA PO");
        // Turns the bed count into the form 2+1, which the page has to add up: it shows POSTI
        // LETTO 3.
        scrivi("appartamenti.ind", righe("appartamenti.ind").replaceInStrings("*4*", "*2+1*"));
        campione.periodo("12", giorno(1, 7), giorno(15, 7), "1.200,00");
        campione.periodo("12", giorno(15, 7), giorno(25, 7), "2.000,00");
        // A period without a price is the owner's own. It is kept out of List1, and booking across
        // it raises a question.
        campione.periodo("12", giorno(25, 7), giorno(1, 8), {});
        campione.periodo("12", giorno(1, 8), giorno(15, 8), "1.500,50");
        campione.periodo("3", giorno(1, 6), giorno(30, 6), "900,00");
        // Codes jump from 0002 to 0012, so a new client must get 0013, the highest plus one, not
        // the number of rows plus one. Two names begin with ROSSI, with VERDI between them, for
        // the tests that step through matches.
        scrivi("clienti.dat",
               {"0001*ROSSI MARIO*DANTE 8*20121*MILANO*02 1*MI*RSSMRA80A01H501U*m@example.org",
                "0002*VERDI ANNA*VIA PO 1*48015*CERVIA*054 2*RA*RSSMRA80A01H501U*",
                "0012*ROSSI*VIA PO 2*48015*CERVIA**RA*RSSMRA80A01H501U*r@example.org"});
        apri<prenotazione>();
    }

    // The apartment comes first because Text8 is locked until one is chosen. The default "ver"
    // finds VERDI ANNA, code 0002, as enter also leaves the box and so starts the search.
    void scegli_cliente(const QString& nome = "ver")
    {
        clerk.pick("Combo1", "0012-VIA ROMA");
        clerk.enter("Text8", nome);
    }

    void scegli_periodo(const QString& giorni = "01/07/2026 - 15/07/2026")
    {
        scegli_cliente();
        // List1 stays hidden until the client is confirmed, so the pick below needs this click.
        clerk.click("CONFERMA");
        clerk.pick("List1", giorni);
    }

    // The double click brings up the calendar that the date is then picked from. The page pairs
    // Text6 with DTPicker1 and Text5 with DTPicker2, while ModPeriodi pairs them the other way
    // round, so the caller names both.
    void cambia_data(const QString& casella, const QString& calendario, QDate data)
    {
        clerk.double_click(casella);
        clerk.pick_date(calendario, data);
    }

    // Joins the cells of the last printed sheet, one to a line, so that a text is found wherever
    // it stands but never across two cells. Something must have been printed, since back() on an
    // empty list is undefined; check the number of sheets first.
    QString ultimo_foglio() const
    {
        QString tutto;
        for (const auto& [numero, riga] : stampante.fogli.back().rows()) {
            for (const auto& [colonna, cella] : riga.cells)
                tutto += cella.text + u'\n';
        }
        return tutto;
    }
};

TEST_F(PaginaPrenotazioneTest, ANewClientBooksWithExtrasAndANote)
{
    clerk.look_at("prenotazione-vuota");
    EXPECT_THAT(testi({"Label1", "Text1", "Text2"}),
                ElementsAre("PRENOTAZIONE  ANNO - 2026", "1", "10/05/2026"));
    EXPECT_THAT(clerk.lines("Combo1"),
                ElementsAre("0003-VIALE ITALIA", "0012-VIA ROMA", "0020-VIA PO"));
    // Nothing about the client or the rent can be typed before an apartment is chosen, but the
    // note in Text20 is open from the start.
    EXPECT_TRUE(clerk.locked("Text8") && clerk.locked("Text15") && !clerk.locked("Text20"));

    scegli_cliente("bianchi luca");
    EXPECT_THAT(
        testi({"Text7", "Text3", "Text27", "Text4", "Label35", "Text25"}),
        ElementsAre("0012", "DE LUCA-NERI PAOLA", "0001", "VIA ROMA", "POSTI LETTO 3", "0013"));
    // Leaving Text8 has put the focus on the tax code, and each Tab moves on by one box. The empty
    // strings pass over city and province, which the postal code 48015 has already filled with
    // CERVIA and RA.
    for (const QString testo : {"rssmra80a01h501u", "via verdi 3", "48015", "", "333 1", ""}) {
        clerk.keys(testo);
        clerk.press(Qt::Key_Tab);
    }
    clerk.keys("luca@example.org");
    clerk.look_at("prenotazione-cliente");
    EXPECT_FALSE(clerk.visible("List1"));
    clerk.will_answer({Answer::yes});
    clerk.click("CONFERMA");
    EXPECT_THAT(clerk.messages(), ElementsAre(nuovo_cliente));
    // The typed data is stored in capitals except for the e-mail address, and the city keeps the
    // trailing spaces it was filled in with.
    EXPECT_EQ(
        righe("clienti.dat").last(),
        "0013*BIANCHI LUCA*VIA VERDI 3*48015*CERVIA                  *333 1*RA*RSSMRA80A01H501U*luca@example.org");

    // The owner's days from 25/07 to 01/08 are missing between the second and the third line.
    EXPECT_THAT(clerk.lines("List1"),
                ElementsAre("01/07/2026 - 15/07/2026", "15/07/2026 - 25/07/2026",
                            "01/08/2026 - 15/08/2026"));
    clerk.pick("List1", "01/08/2026");
    // The button to change the apartment, offered after CONFERMA, goes away once a period is
    // chosen.
    EXPECT_FALSE(clerk.visible("cambia"));
    clerk.double_click("Text17");
    clerk.click("Text18");
    clerk.click("Text31");
    clerk.double_click("Text34");
    clerk.type("Text32", "35");
    clerk.type("Text33", "0,40");
    clerk.type("Text20", "Arriva tardi.");
    clerk.will_answer({Answer::yes, Answer::yes});
    clerk.click("SALVA");
    EXPECT_THAT(
        clerk.messages(),
        ElementsAre(Message{"Sono richiesti letti aggiuntivi !! \n vuoi aggiungere la nota ? ",
                            "LETTI AGGIUNTO"},
                    Message{"Sono state richieste delle lenzuola !! \n vuoi aggiungere la nota ? ",
                            "LETTI AGGIUNTO"}));
    clerk.look_at("prenotazione");

    // The advance is 33% of the rent: 1.500,50 x 0,33 = 495,165, rounded to 495,17. The 4 says
    // that the period is the fourth registered, and the last four fields are one extra bed, the 35
    // and 0,40 typed above, and sheets for 2.
    EXPECT_THAT(
        righe("prenotazioni2026.dat"),
        ElementsAre(
            "0012*0013*01/08/2026*15/08/2026*1.500,50*495,17*50,00*ND*0,00*0.00.00* 1**4*1*35*0,40*2"));
    // The sentences agreed to are added after the clerk's own words in one single note, which ends
    // with the booking and apartment numbers.
    EXPECT_THAT(
        righe("noteaff2026.dat"),
        ElementsAre(
            "Arriva tardi. Aggiungere un letto -  Portare delle lenzuola per 2 persone - *1*0012"));
    EXPECT_THAT(righe("saldi2026.dat"),
                ElementsAre("10/05/2026*0001*495,17*50,00*0*ND*0,00*1*0012"));
    // The period keeps its dates and price and is marked AFF; index 3 is the fourth row.
    EXPECT_EQ(righe("periodi2026.ind")[3], "0012*01/08/2026*15/08/2026*1.500,50*AFF");
}

TEST_F(PaginaPrenotazioneTest, ASavedPageIsHeldUntilPrintedThenTakesTheNextBooking)
{
    scegli_periodo("15/07/2026 - 25/07/2026");
    clerk.click("STAMPA");
    clerk.click("inv_email");
    EXPECT_THAT(clerk.said(), ElementsAre("LA PRENOTAZIONE NON E' STATA SALVATA !! ",
                                          "FUNZIONE NON DISPONIBILE"));
    // One answer serves both clicks. On ESCI the yes saves the booking, and then the missing
    // printout holds the page; ANNULLA finds the booking saved and complains about the printout
    // alone.
    clerk.will_answer({Answer::yes});
    clerk.click("ESCI");
    clerk.click("ANNULLA");
    EXPECT_THAT(clerk.messages(), ElementsAre(non_registrata, non_stampata, non_stampata));

    // Taken after the save, so that the second SALVA below can be shown to write nothing more.
    const auto salvati = fotografia();
    // The note box stays enabled but must refuse the letter with a message, unlike the controls
    // listed below, which are disabled.
    clerk.type("Text20", "x");
    EXPECT_THAT(clerk.said(), ElementsAre(HasText("E' GIA' SALVATA")));
    EXPECT_EQ(clerk.text("Text20"), "");
    for (const QString controllo : {"Text13", "SU", "List1", "Text6", "Text15", "Text17", "Text31"})
        EXPECT_FALSE(clerk.enabled(controllo)) << controllo.toStdString();
    clerk.click("SALVA");
    EXPECT_EQ(fotografia(), salvati);
    clerk.click("STAMPA");
    ASSERT_EQ(stampante.fogli.size(), 1U);
    // 200,00 is the Text29 amount for a rent of 2.000,00.
    EXPECT_THAT(ultimo_foglio(), AllOf(HasText("VERDI ANNA"), HasText("200,00")));

    // Now that the receipt is printed, ANNULLA clears the page without a question and moves on to
    // booking number 2.
    clerk.click("ANNULLA");
    EXPECT_EQ(testi({"Text7", "Text8", "Text13", "Text25", "Text5", "Text15", "Text29", "Text20"})
                  .join(""),
              "");
    EXPECT_FALSE(clerk.visible("List1") || clerk.visible("SU") || clerk.locked("Text20"));
    EXPECT_EQ(clerk.text("Text1"), "2");
    scegli_periodo();
    // Three periods were free and one has just been booked.
    EXPECT_EQ(clerk.lines("List1").size(), 2);
    clerk.click("SALVA");
    // value() gives an empty string if the second row was not written, so the check fails without
    // reading past the end of the list. The advance is again 33%: 396,00 of 1.200,00.
    EXPECT_EQ(righe("prenotazioni2026.dat").value(1),
              "0012*0002*01/07/2026*15/07/2026*1.200,00*396,00*0,00*0,00*0,00*0.00.00***1****");

    // A receipt that cannot be printed does not keep the clerk on the page.
    ASSERT_TRUE(QFile::remove(percorso("../programma/stampe/prenotazione.xls")));
    // The template has just been removed, so printing fails with one message, and ESCI must still
    // lead to MENU.
    clerk.click("STAMPA");
    EXPECT_EQ(clerk.said().size(), 1);
    clerk.click("ESCI");
    EXPECT_EQ(clerk.front_name(), "MENU");
}

TEST_F(PaginaPrenotazioneTest, AFailedSaveKeepsThePageOnLeavingAndOnClearing)
{
    const auto prima = fotografia();
    clerk.click("SALVA");
    EXPECT_THAT(clerk.said(), ElementsAre("NON E' STATO SCELTO NESSUN APPARTAMENTO !! "));
    scegli_cliente();
    const Message nessun_periodo{"NON E' STATO SCELTO NESSUN PERIODO !! ", "SALVA PRENOTAZIONE"};
    // A yes tries to save, which fails because no period is chosen. Neither button may then go on
    // to leave or clear, or the clerk's data would be lost.
    for (const QString pulsante : {"ESCI", "ANNULLA"}) {
        clerk.will_answer({Answer::yes});
        clerk.click(pulsante);
        EXPECT_THAT(clerk.messages(), ElementsAre(non_registrata, nessun_periodo));
        EXPECT_EQ(clerk.text("Text8"), "VERDI ANNA");
    }

    // Cancelling at ESCI brings the same question a second time. Cancelling again keeps the page
    // as it is.
    clerk.will_answer({Answer::cancel, Answer::cancel});
    clerk.click("ESCI");
    EXPECT_THAT(clerk.messages(), ElementsAre(non_registrata, non_registrata));
    EXPECT_EQ(clerk.text("Text8"), "VERDI ANNA");
    // A no to the second question clears the form but leaves the page open, as the choices made
    // next show.
    clerk.will_answer({Answer::cancel, Answer::no});
    clerk.click("ESCI");
    EXPECT_THAT(clerk.messages(), ElementsAre(non_registrata, non_registrata));
    EXPECT_EQ(clerk.text("Text8"), "");
    scegli_periodo();
    // A no to the first question leaves at once for MENU without saving.
    clerk.will_answer({Answer::no});
    clerk.click("ESCI");
    EXPECT_THAT(clerk.messages(), ElementsAre(non_registrata));
    EXPECT_EQ(clerk.front_name(), "MENU");
    EXPECT_EQ(fotografia(), prima);
}

TEST_F(PaginaPrenotazioneTest, ARefusedSavePressedAgainNotesTheExtrasOnce)
{
    scegli_periodo();
    clerk.click("Text31");
    clerk.type("Text16", "trecento");
    clerk.will_answer({Answer::yes, Answer::yes});
    clerk.click("SALVA");
    // The question about the beds comes before the amounts are checked, so it has been answered
    // yes by the time "trecento" stops the save.
    EXPECT_THAT(clerk.said(), ElementsAre(HasText("letti"), HasText("DEVONO ESSERE IMPORTI")));
    EXPECT_THAT(righe("prenotazioni2026.dat"), IsEmpty());

    clerk.type("Text16", "300");
    clerk.double_click("Text31");
    clerk.click("SALVA");
    EXPECT_EQ(clerk.said().size(), 1);
    // One note with one sentence: agreeing during the refused save has not left another in front
    // of it.
    EXPECT_THAT(righe("noteaff2026.dat"), ElementsAre(" Aggiungere 2 letti - *1*0012"));
}

TEST_F(PaginaPrenotazioneTest, ChangingTheApartmentKeepsTheClientAndDropsThePeriods)
{
    scegli_cliente();
    clerk.click("CONFERMA");
    clerk.click("cambia");
    // Without an apartment the name is locked again and the periods are gone, but the client found
    // stays. Clicking into Text8 and away again therefore asks for an apartment.
    EXPECT_TRUE(clerk.locked("Text8"));
    EXPECT_FALSE(clerk.visible("CONFERMA") || clerk.locked("Text20"));
    EXPECT_THAT(clerk.lines("List1"), IsEmpty());
    clerk.click("Text8");
    clerk.click("Text20");
    EXPECT_THAT(clerk.said(), ElementsAre("NON E' STATO SCELTO NESSUN APPARTAMENTO... "));

    // Apartment 0020 has no periods registered at all.
    clerk.pick("Combo1", "0020");
    EXPECT_THAT(
        clerk.messages(),
        ElementsAre(Message{"NON E' STATO TROVATO NESSUN PERIODO LIBERO !! ", "LISTA PERIODI"}));
    clerk.pick("Combo1", "0003");
    // Confirms without typing the name again; the row stored below carries 0002, so the client has
    // survived the change of apartment.
    clerk.click("CONFERMA");
    clerk.pick("List1", "01/06/2026 - 30/06/2026");
    clerk.click("SALVA");
    EXPECT_THAT(righe("prenotazioni2026.dat"), ElementsAre(HasText("0003*0002*01/06/2026*")));
}

TEST_F(PaginaPrenotazioneTest, ClientsAreBrowsedByTheBeginningOfTheName)
{
    // Shows code, name and e-mail together, so a mix of two clients' data would be noticed.
    const auto mostrato = [this] { return testi({"Text25", "Text8", "Text30"}).join(u'|'); };
    scegli_cliente("ros");
    EXPECT_EQ(mostrato(), "0001|ROSSI MARIO|m@example.org");
    clerk.click("SU");
    EXPECT_EQ(mostrato(), "0012|ROSSI|r@example.org");
    clerk.click("Text8"); // Passing through must not find the first ROSSI again.
    clerk.click("Text30");
    EXPECT_EQ(mostrato(), "0012|ROSSI|r@example.org");
    // Going past the last match leaves no code or e-mail, just the typed beginning in capitals.
    clerk.click("SU");
    EXPECT_EQ(mostrato(), "|ROS|");
    // The beginning searched is shown for the clerk to complete, and is nobody's name.
    EXPECT_TRUE(!clerk.visible("SU") && clerk.visible("GIU") && !clerk.visible("CONFERMA"));
    // Entering the same beginning again is no new name: it does not search, so nobody is shown and
    // CONFERMA stays hidden.
    clerk.enter("Text8", "ros");
    EXPECT_FALSE(clerk.visible("CONFERMA"));
    clerk.click("GIU");
    clerk.click("GIU");
    EXPECT_EQ(mostrato(), "0001|ROSSI MARIO|m@example.org");
    clerk.enter("Text8", "ros"); // Confirming now must not rename him "ROS".
    EXPECT_EQ(mostrato(), "0001|ROSSI MARIO|m@example.org");
    // Going back past the first match empties the name as well, and with it both arrows go.
    clerk.click("GIU");
    EXPECT_EQ(mostrato(), "||");
    EXPECT_FALSE(clerk.visible("SU") || clerk.visible("GIU") || clerk.visible("CONFERMA"));

    // A name that finds nobody keeps what was typed, and nothing of the client found before.
    clerk.enter("Text8", "rossi");
    clerk.type("Text13", "333");
    // Code, address and e-mail belonged to ROSSI MARIO and must go; the telephone 333 was typed by
    // the clerk and stays for the new client.
    clerk.enter("Text8", "rossi luca");
    EXPECT_EQ(mostrato(), "0013|ROSSI LUCA|");
    EXPECT_THAT(testi({"Text9", "Text10", "Text12", "Text13"}), ElementsAre("", "", "", "333"));
    EXPECT_FALSE(clerk.visible("SU"));
}

TEST_F(PaginaPrenotazioneTest, AnotherTaxCodeReplacesAClientsOnlyWhenTheClerkSaysSo)
{
    const QStringList prima = righe("clienti.dat");
    // keys writes wherever the focus is, so this must directly follow an entry in Text8, which
    // leaves the focus on the tax code.
    const auto digita = [this] {
        clerk.keys("VRDNNA85M41H501D"); // Over the one that leaving the name has put there.
        clerk.type("Text13", "333");
    };
    // Queues the answers before the click, then returns the texts of what was asked, in order.
    const auto conferma = [this](std::initializer_list<Answer> risposte) {
        clerk.will_answer(risposte);
        clerk.click("CONFERMA");
        return clerk.said();
    };
    scegli_cliente("rossi mari");
    digita();
    // The name matches a registered client but the tax code differs, so CONFERMA has to ask.
    // Cancelling writes nothing and keeps the typed data, which the next call confirms again.
    EXPECT_THAT(conferma({Answer::cancel}), ElementsAre(HasText("CLIENTE ROSSI MARIO NON")));
    EXPECT_EQ(righe("clienti.dat"), prima);
    EXPECT_THAT(conferma({Answer::yes, Answer::yes}),
                ElementsAre(HasText("ROSSI MARIO E' UN NUOVO"), nuovo_cliente.text));
    // Yes makes a separate client of the same name. The new row holds just what was typed, with
    // none of the address or e-mail of the first ROSSI MARIO.
    EXPECT_EQ(righe("clienti.dat"),
              prima + QStringList{"0013*ROSSI MARIO****333**VRDNNA85M41H501D*"});

    clerk.enter("Text8", "verdi");
    digita();
    // No means that it is the same person: tax code and telephone are replaced in the existing row
    // and the address stays.
    EXPECT_THAT(conferma({Answer::no}), ElementsAre(HasText("DATI DI VERDI ANNA")));
    EXPECT_EQ(righe("clienti.dat")[1],
              "0002*VERDI ANNA*VIA PO 1*48015*CERVIA*333*RA*VRDNNA85M41H501D*");
}

TEST_F(PaginaPrenotazioneTest, ConfirmingStoresOnlyWhatChangedOrWasAgreedTo)
{
    const auto prima = fotografia();
    scegli_cliente("neri");
    clerk.keys(Campione::codice_fiscale);
    // Refusing to register the new client leaves the page unconfirmed, so no periods appear.
    clerk.will_answer({Answer::no});
    clerk.click("CONFERMA");
    EXPECT_THAT(clerk.messages(), ElementsAre(nuovo_cliente));
    EXPECT_FALSE(clerk.visible("List1"));

    clerk.enter("Text8", "verdi");
    // With writing made to fail, has_failed() staying false shows that confirming an unchanged
    // client does not even try to write.
    disco.fail_write();
    clerk.click("CONFERMA");
    EXPECT_FALSE(disco.has_failed());
    disco.mend();
    EXPECT_EQ(fotografia(), prima);
    // A changed e-mail is stored by CONFERMA in the same row, with no question since the tax code
    // is the same.
    clerk.type("Text30", "anna@example.org");
    clerk.click("CONFERMA");
    EXPECT_EQ(righe("clienti.dat")[1],
              "0002*VERDI ANNA*VIA PO 1*48015*CERVIA*054 2*RA*RSSMRA80A01H501U*anna@example.org");

    // A namesake of the second client found takes that client's name, not the beginning typed.
    clerk.enter("Text8", "ros");
    clerk.click("SU");
    clerk.type("Text9", "VRDNNA85M41H501D");
    clerk.enter("Text13", "333");
    clerk.will_answer({Answer::yes, Answer::yes});
    clerk.click("CONFERMA");
    EXPECT_THAT(clerk.said(), ElementsAre(HasText("ROSSI E' UN NUOVO"), nuovo_cliente.text));
    EXPECT_EQ(righe("clienti.dat").value(3), "0013*ROSSI****333**VRDNNA85M41H501D*");
}

TEST_F(PaginaPrenotazioneTest, ABookingIsStoredOnlyForTheRegisteredClientShown)
{
    scegli_periodo();
    // The period is already chosen, so the client alone can stop this save: VERDINI was never
    // registered, and the VERDI ANNA confirmed before must not be booked in her place.
    clerk.enter("Text8", "verdini");
    clerk.click("SALVA");
    EXPECT_THAT(clerk.messages(), ElementsAre(nessun_cliente));
    // Finds a client and then erases the name; the client found must not remain behind the empty
    // box and be booked.
    clerk.enter("Text8", "rossi m");
    clerk.enter("Text8", "");
    clerk.click("SALVA");
    EXPECT_THAT(clerk.said(),
                ElementsAre("L'INSERIMENTO DEL CLIENTE E' OBLIGATORIO !! ", nessun_cliente.text));

    clerk.enter("Text8", "rossi m");
    // A change not yet confirmed blocks SALVA, so that the booking and the client register cannot
    // disagree; CONFERMA stores it and the next SALVA goes through.
    clerk.type("Text13", "02 9");
    clerk.click("SALVA");
    EXPECT_THAT(clerk.said(), ElementsAre(HasText("PREMI CONFERMA")));
    clerk.click("CONFERMA");
    clerk.click("SALVA");
    EXPECT_THAT(righe("clienti.dat")[0], HasText("*02 9*"));
    EXPECT_THAT(righe("prenotazioni2026.dat"), ElementsAre(HasText("0012*0001*")));
}

TEST_F(PaginaPrenotazioneTest, MissingAndWrongClientFieldsAreTold)
{
    scegli_cliente("neri");
    // The focus is on the tax code after the name, so this Tab leaves it empty and raises the
    // first message.
    clerk.press(Qt::Key_Tab);
    clerk.enter("Text9", Campione::codice_fiscale);
    clerk.press(Qt::Key_Backtab); // A change from the keyboard alone is checked too.
    // The valid code ends in U. Changing that last character, the check letter, makes it invalid,
    // and the box is emptied.
    clerk.keys("RSSMRA80A01H501X");
    clerk.press(Qt::Key_Tab);
    EXPECT_EQ(clerk.text("Text9"), "");
    // A number typed and erased again counts as missing once the box is left.
    clerk.type("Text13", "3");
    clerk.press(Qt::Key_Backspace);
    clerk.enter("Text14", "ra");
    EXPECT_THAT(clerk.said(),
                ElementsAre("IL CODICE FISCALE E' OBLIGATORIO !! ", "CODICE FISCALE NON VALIDO",
                            "IL NUMERO TELEFONICO E' OBLIGATORIO !! ",
                            "DEVONO ESSERE RIEMPITI TUTTI I CAMPI OBLIGATORI"));

    // This postal code brings up a list of towns to choose from, where 48015 filled in the city by
    // itself. Clicking the box again puts the list away.
    clerk.enter("Text11", "11020");
    clerk.look_at("prenotazione-citta");
    EXPECT_TRUE(clerk.visible("List2"));
    clerk.click("Text11");
    EXPECT_FALSE(clerk.visible("List2"));
}

TEST_F(PaginaPrenotazioneTest, TheAmountsFollowTheRentAndTheClicks)
{
    const auto importi = [this] { return testi({"Text15", "Text16", "Text29"}).join(u' '); };
    scegli_periodo();
    // The advance is 33% of the rent. Text29 is 150,00 here, where a tenth of the rent would be
    // 120,00; for 1.900 and 2.000 below it is exactly a tenth.
    EXPECT_EQ(importi(), "1.200,00 396,00 150,00");
    // An advance set by hand must survive a pass through the unchanged rent; a changed rent works
    // the amounts out again, 627,00 being 33% of 1.900.
    clerk.enter("Text16", "0");
    clerk.click("Text15");
    clerk.press(Qt::Key_Tab);
    EXPECT_EQ(importi(), "1.200,00 0 150,00");
    clerk.type("Text15", "1900");
    clerk.click("SALVA"); // Not with a deposit that the clerk has yet to see.
    EXPECT_EQ(importi(), "1.900,00 627,00 190,00");
    // Text33 accepts 0,40 with a comma but not 0.25 with a point. The first complaint comes on
    // leaving the box and the second when the yes tries to save.
    clerk.type("Text33", "0.25");
    clerk.will_answer({Answer::yes});
    clerk.click("ESCI");
    EXPECT_THAT(clerk.said(), ElementsAre(HasText("0.25"), non_registrata.text, HasText("0.25")));
    EXPECT_THAT(righe("prenotazioni2026.dat"), IsEmpty());
    clerk.enter("Text15", "mille");
    EXPECT_THAT(clerk.said(), ElementsAre(HasText("DEVE ESSERE UN IMPORTO")));
    clerk.enter("Text16", "0");
    // A rent that is no number leaves the other amounts as they were.
    EXPECT_EQ(importi(), "mille 0 190,00");

    EXPECT_TRUE(clerk.locked("Text17"));
    // Text17 is locked until it is clicked, and then takes typed figures; 45 becomes 45,00.
    clerk.click("Text17");
    EXPECT_EQ(clerk.control("Text17").toolTip(), "0,00");
    clerk.keys("45");
    clerk.double_click("Text18");
    clerk.double_click("Text19");
    // The double click puts 40,00 in Text18 and, in Text19, the amount that Text29 shows.
    EXPECT_THAT(testi({"Text17", "Text18", "Text19"}), ElementsAre("45,00", "40,00", "190,00"));
    clerk.pick("List1", "15/07/2026 - 25/07/2026");
    // Another period brings its own rent, advance and Text29 amount, and sets the extras back to
    // 0,00.
    EXPECT_EQ(importi(), "2.000,00 660,00 200,00");
    EXPECT_THAT(testi({"Text17", "Text18", "Text19"}), testing::Each("0,00"));

    // Joins the count and its charge, so both are checked after the same click.
    const auto clic = [this](const QString& casella, const QString& addebito) {
        clerk.click(casella);
        return clerk.text(casella) + clerk.text(addebito);
    };
    // Clicks lead round through 1, 2, 3 and blank, at 10,00 € each for Text34 and 15,00 € each for
    // Text31. A count typed by hand updates the charge too: 3 x 15,00 = 45,00.
    for (const QString atteso :
         {"1( 10,00 € )", "2( 20,00 € )", "3( 30,00 € )", " ", "1( 10,00 € )"})
        EXPECT_EQ(clic("Text34", "Label34"), atteso);
    for (const QString atteso : {"2( 30,00 € )", "3( 45,00 € )", " ", "1( 15,00 € )"})
        EXPECT_EQ(clic("Text31", "Label30"), atteso);
    clerk.keys("3");
    EXPECT_EQ(clerk.text("Label30"), "( 45,00 € )");
}

TEST_F(PaginaPrenotazioneTest, DatesChangedByHandStayWithinTheFreePeriods)
{
    const QString oltre = "LA DATA SCELTA  E' MAGGIORE DEL PERIODO SCELTO ";
    const QString fuori = "LA DATA SCELTA NON E' COMPRESA NEI PERIODI LIBERI";
    const struct {
        QString casella, calendario;
        QDate scelta;
        QString mostrata;
        QStringList avvisi;
    } casi[] = {{"Text6", "DTPicker1", giorno(20, 7), "20/07/2026", {oltre}},
                {"Text6", "DTPicker1", giorno(28, 7), "20/07/2026", {oltre}},
                {"Text6", "DTPicker1", giorno(16, 8), "20/07/2026", {fuori}},
                {"Text6", "DTPicker1", giorno(5, 8), "05/08/2026", {}},
                {"Text5", "DTPicker2", giorno(30, 6), "01/07/2026", {fuori}},
                {"Text5", "DTPicker2", giorno(15, 8), "15/08/2026", {}}};
    scegli_periodo();
    for (const auto& caso : casi) {
        cambia_data(caso.casella, caso.calendario, caso.scelta);
        EXPECT_EQ(clerk.text(caso.casella), caso.mostrata);
        EXPECT_EQ(clerk.said(), caso.avvisi) << caso.mostrata;
    }
    // Moving the dates by hand does not touch the rent.
    EXPECT_EQ(clerk.text("Text15"), "1.200,00");

    // Books the second period, 15/07 to 25/07, in the archive while the page is open. The snapshot
    // comes after it, so that it measures the page's own writes alone.
    campione.prenota("0001", 2, "0,00");
    const auto prima = fotografia();
    clerk.click("SALVA");
    // Makes the stay 01/07 to 05/08, which runs over the owner's days and the period just booked.
    // Agreeing to the first must not get past the second.
    cambia_data("Text5", "DTPicker2", giorno(1, 7));
    clerk.will_answer({Answer::yes});
    clerk.click("SALVA");
    EXPECT_THAT(clerk.said(), ElementsAre(HasText("FINISCE PRIMA"), HasText("PROPRIETARIO"),
                                          HasText("GIA' AFFITTATE")));
    EXPECT_EQ(fotografia(), prima);
}

TEST_F(PaginaPrenotazioneTest, TheDateTypedIsBookedOverTheOwnersDaysOnlyAfterAQuestion)
{
    scegli_periodo();
    // Moves from the first period to the second, 15/07 to 25/07.
    clerk.press(Qt::Key_Down);
    clerk.double_click("Text6");
    // The date is typed without leaving the box, so each button has to take it in before acting.
    clerk.keys("10/08/2026");
    const auto prima = fotografia();
    const auto domanda = HasText("PROPRIETARIO:\nDAL 25/07/2026 AL 01/08/2026\n");
    // SALVA uses the first answer, ANNULLA and ESCI two each: yes to saving, then no to the
    // owner's days. That no stops the save and keeps the page, or the next button would have
    // nothing to ask about.
    clerk.will_answer({Answer::no, Answer::yes, Answer::no, Answer::yes, Answer::no});
    for (const QString pulsante : {"SALVA", "ANNULLA", "ESCI"})
        clerk.click(pulsante);
    EXPECT_THAT(clerk.said(),
                ElementsAre(domanda, non_registrata.text, domanda, non_registrata.text, domanda));
    EXPECT_EQ(fotografia(), prima);

    clerk.will_answer({Answer::yes});
    clerk.click("SALVA");
    EXPECT_THAT(clerk.said(), ElementsAre(domanda));
    // The stay is stored up to 10/08 at the rent of the period chosen, 2.000,00.
    EXPECT_THAT(righe("prenotazioni2026.dat"),
                ElementsAre(HasText("*15/07/2026*10/08/2026*2.000,00*")));
}

TEST_F(PaginaPrenotazioneTest, ThePickerHandsBackThePeriodThatItShows)
{
    scegli_periodo();
    // A double click on a period opens the ModPeriodi window on it, here number 002 of the
    // archive.
    clerk.double_pick("List1", "15/07/2026 - 25/07/2026");
    EXPECT_THAT(testi({"Text1", "Text2", "Text3", "Text4", "Text40", "Text26"}),
                ElementsAre("0001", "DE LUCA-NERI PAOLA", "VIA ROMA", "0012", "002", "5"));
    const auto& nome = clerk.control<QLineEdit>("Text2"); // It has room for a long name.
    EXPECT_GE(nome.width(), nome.fontMetrics().horizontalAdvance(
                                "MARIA ANTONIETTA DE' BORBONI DELLE DUE SICILIE"));
    clerk.click("VEDI");
    clerk.press(Qt::Key_Right); // over the owner's period
    clerk.press(Qt::Key_Right); // and not into another apartment
    EXPECT_THAT(testi({"Text40", "Text5", "Text10", "Text28"}),
                ElementsAre("004", "01/08/2026", "1.500,50", "LIB"));

    // 31/07 lies in the owner's days, so the date goes back to 01/08 and this ESCI does not close
    // the window. The next one does, once the end has been moved to 08/08.
    cambia_data("Text5", "DTPicker1", giorno(31, 7));
    clerk.look_at("ModPeriodi");
    clerk.click("ESCI");
    EXPECT_THAT(clerk.said(), ElementsAre(" LA DATA SCELTA E' GIA' COMPRESA IN UN PERIODO "));
    EXPECT_EQ(clerk.text("Text5"), "01/08/2026");
    cambia_data("Text6", "DTPicker2", giorno(8, 8));
    clerk.click("ESCI");

    // List1 still shows the whole period, while the row stored below ends on 08/08 as set in the
    // picker, with the full rent of period 4.
    EXPECT_EQ(clerk.control<ListBox>("List1").text(), "01/08/2026 - 15/08/2026");
    clerk.click("SALVA");
    EXPECT_THAT(
        righe("prenotazioni2026.dat"),
        ElementsAre(
            "0012*0002*01/08/2026*08/08/2026*1.500,50*495,17*0,00*0,00*0,00*0.00.00***4****"));
}

TEST_F(PaginaPrenotazioneTest, AnOpenPickerBarsSavingAndIsClosedWithThePage)
{
    scegli_periodo();
    clerk.double_pick("List1", "01/08/2026");
    // Goes back to the page with the picker still open. Saving must wait, because the picker may
    // yet change the dates.
    clerk.turn_to("prenotazione");
    clerk.click("SALVA");
    EXPECT_THAT(clerk.said(), ElementsAre(HasText("ANCORA APERTA")));
    EXPECT_THAT(righe("prenotazioni2026.dat"), IsEmpty());
    clerk.will_answer({Answer::no});
    clerk.click("ANNULLA");
    EXPECT_THAT(clerk.messages(), ElementsAre(non_registrata));
    // Clearing the page closes the picker too; left open, it could hand a period back to an empty
    // form.
    EXPECT_EQ(clerk.window("ModPeriodi"), nullptr);
    EXPECT_EQ(clerk.text("Text5"), "");
}

} // namespace
} // namespace torvela
