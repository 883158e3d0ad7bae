/*
 * Checks the window that lists the season's bookings, alone and beside the other windows that read
 * the same files. The fixture stores four bookings and opens the window, which stays empty until
 * VEDI is clicked or a filter is complete. The tests then follow the lines through the filters, to
 * the client's page and back, and to the printer. The last test damages one data file at a time
 * and asks its readers what they have to say.
 */
#include "bookings/elenchi/controlloentruscit.h"
#include "bookings/elenchi/visu_prenotazioni.h"
#include "bookings/insnomi.h"
#include "bookings/ricerca/visu_disponib.h"
#include "bookings/stagione_prenotata.h"
#include "bookings/trova_prenot.h"

namespace torvela {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Bookings 1 and 2 are settled and revoked, 3 and 4 are open. Their clients are ROSSI MARIO for
// the first two, then ROSSI, then a second ROSSI MARIO, so a name alone does not tell whose
// booking a line is.
class ElencoPrenotazioniTest : public StagionePrenotata {
protected:
    ElencoPrenotazioniTest()
    {
        salda(prenota(rossi, luglio));
        revoca_prenotazione(archivio, prenota(rossi, giorno(11, 7)), {}, giorno(2, 4));
        prenota(campione.cliente("ROSSI"), giorno(18, 7));
        prenota(campione.cliente("ROSSI MARIO"), agosto);
        apri<visu_prenotazioni>();
    }

    // Joins the first three characters of the lines: bookings 1 and 2 give "001 002", and an empty
    // list gives an empty string.
    QString numeri() const
    {
        QStringList elencati;
        for (const QString& riga : clerk.lines("List1"))
            elencati << riga.left(3);
        return elencati.join(u' ');
    }
};

TEST_F(ElencoPrenotazioniTest, ListsAllAndByMonth)
{
    EXPECT_THAT(clerk.lines("List1"), IsEmpty());
    clerk.click("VEDI");
    clerk.look_at("visu_prenotazioni");
    EXPECT_THAT(
        clerk.lines("List1"),
        ElementsAre(
            "001 * 0012 * 04/07/2026 * 11/07/2026 *       0,00 * ROSSI MARIO              * SALD",
            "002 * 0012 * 11/07/2026 * 18/07/2026 *       0,00 * ROSSI MARIO              * REVO",
            "003 * 0012 * 18/07/2026 * 25/07/2026 *     800,00 * ROSSI                    * ----",
            HasText("004 * ")));

    // By month the revoked booking 2 is left out, though it too arrives in July, and booking 1
    // shows 800,00 where the full list had 0,00.
    clerk.pick("Combo1", "LUGLIO");
    EXPECT_THAT(
        clerk.lines("List1"),
        ElementsAre(HasText("800,00 * ROSSI MARIO              * SALD"), HasText("003 * ")));
    EXPECT_EQ(clerk.text("Text1"), "7");

    // Ticking another filter drops the month with its number and its lines, so that old results do
    // not stand under the new filter.
    clerk.click("Check2");
    EXPECT_FALSE(clerk.checked("Check4"));
    EXPECT_THAT(testi({"Combo1", "Text1"}), ElementsAre("", "0"));
    EXPECT_THAT(clerk.lines("List1"), IsEmpty());

    // A long name stands whole, and the states stay in their column.
    clerk.click("ESCI");
    prenota(campione.cliente("MARIA ANTONIETTA DE' BORBONI DELLE DUE SICILIE"), giorno(8, 8));
    apri<visu_prenotazioni>();
    clerk.click("VEDI");
    clerk.look_at("visu_prenotazioni-nome-lungo");
    const QStringList righe = clerk.lines("List1");
    EXPECT_THAT(righe,
                Contains(HasText("* MARIA ANTONIETTA DE' BORBONI DELLE DUE SICILIE * ----")));
    // The state ends the line, so equal lengths show that the shorter names are padded to the
    // longest.
    EXPECT_THAT(righe, Each(SizeIs(righe.first().size())));
}

TEST_F(ElencoPrenotazioniTest, EachDateTicksItsFilter)
{
    clerk.pick_date("DTPicker2", giorno(18, 7));
    EXPECT_EQ(numeri(), "") << "the first day is still to be given";
    clerk.click("VEDI");
    EXPECT_EQ(numeri(), "001 002");
    // A new first day moves the last one to the day after it, so the last day has to be picked
    // again, as is done next.
    clerk.pick_date("DTPicker1", giorno(11, 7));
    EXPECT_EQ(clerk.text("DTPicker2"), "12/07/2026");
    clerk.pick_date("DTPicker2", giorno(25, 7));
    // Booking 1 leaves on the 11th and merely touches the period, so it stays out.
    EXPECT_EQ(numeri(), "002 003");

    clerk.pick_date("DTPicker3", giorno(18, 7));
    EXPECT_EQ(numeri(), "003");
    // No booking both arrives and leaves on the 18th, so finding number 2 shows that the arrival
    // filter has gone off. The revoked booking does appear here, unlike in the list by month.
    clerk.pick_date("DTPicker4", giorno(18, 7));
    EXPECT_EQ(numeri(), "002");

    clerk.pick_date("DTPicker3", giorno(19, 7));
    EXPECT_THAT(clerk.lines("List1"),
                ElementsAre("  ", " NON E' STATA TROVATA NESSUNA PRENOTAZIONE DA VISUALIZZARE "));
    // The line that says nothing was found leads to no booking, so the window must stay in front.
    clerk.pick("List1", "NESSUNA");
    EXPECT_EQ(clerk.front_name(), "visu_prenotazioni");
}

TEST_F(ElencoPrenotazioniTest, AFilterWithoutItsDateIsTold)
{
    const std::pair<QString, QString> casi[] = {
        {"Check1", "NON E' STATA INDICATO IL PERIODO !! "},
        {"Check2", "NON E' STATA INDICATA LA DATA D'INGRESSO !! "},
        {"Check3", "NON E' STATA INDICATA LA DATA D'USCITA !! "},
        {"Check4", "NON E' STATO INDICATO INDICATO IL MESE !! "}};
    // The boxes are clicked in turn without undoing the one before. A single message each time
    // shows that the earlier filter no longer counts.
    for (const auto& [spunta, messaggio] : casi) {
        clerk.click(spunta);
        clerk.click("VEDI");
        EXPECT_THAT(clerk.messages(), ElementsAre(Message{messaggio, "VEDI PRENOTAZIONI"}));
        EXPECT_EQ(numeri(), "");
    }
}

TEST_F(ElencoPrenotazioniTest, ALineLeadsToItsVeryClientAndBack)
{
    clerk.click("VEDI");
    // An earlier client has a name that begins like the first of these, and equals the second.
    for (const auto& [riga, codice] : {std::pair{"003 * ", "0002"}, {"004 * ", "0003"}}) {
        clerk.pick("List1", riga);
        clerk.press(Qt::Key_Tab);
        EXPECT_EQ(clerk.text("Text5"), codice);
        // The whole list must be back after RITORNA, or the next turn would have no line to pick.
        clerk.click("RITORNA");
        EXPECT_EQ(numeri(), "001 002 003 004");
    }
    // From the client's page, ESCI goes to the menu and not back to the list.
    clerk.pick("List1", "001 * ");
    clerk.click("ESCI");
    EXPECT_EQ(clerk.front_name(), "MENU");
}

TEST_F(ElencoPrenotazioniTest, PrintsWhatIsListedAndStillAnswersClicks)
{
    clerk.pick_date("DTPicker3", giorno(18, 7));
    clerk.click("stampa");
    ASSERT_EQ(stampante.fogli.size(), 1U);
    // Gathers the printed texts without regard to row or column, so the check does not depend on
    // the layout.
    QStringList celle;
    for (const auto& [numero, riga] : stampante.fogli[0].rows()) {
        for (const auto& [colonna, cella] : riga.cells)
            celle << cella.text.trimmed();
    }
    EXPECT_THAT(celle, Contains(HasText("INGRESSI DEL : 18/07/2026")));
    EXPECT_EQ(celle.filter("ROSSI").size(), 1) << "two bookings are open, and one is listed";

    clerk.pick("List1", "003 * ");
    EXPECT_EQ(clerk.front_name(), "VisuPrenotCliente");
}

TEST_F(ElencoPrenotazioniTest, NoListSearchOrCheckShowsADamagedFileAsEmpty)
{
    // Adds a period that no booking takes. The list window is then closed, as each window below is
    // opened from the menu.
    campione.periodo("0012", giorno(8, 8), giorno(15, 8), "900,00");
    clerk.click("ESCI");
    // Each window, opened and asked for what it lists, and its exit. A window that lists what it
    // has read on opening does not open.
    const std::tuple<QString, std::function<void()>, QString> finestre[] = {
        {"visu_prenotazioni", [this] { apri<visu_prenotazioni>(); }, "ESCI"},
        {"VisuPrenotCliente",
         [this] {
             apri<VisuPrenotCliente>(Operazione::saldo);
             if (clerk.front_name() != "MENU")
                 clerk.enter("Text1", "rossi");
         },
         "ESCI"},
        {"visu_disponib",
         [this] {
             apri<visu_disponib>(Ricerca::appartamenti);
             if (clerk.front_name() != "MENU")
                 clerk.click("Check2");
         },
         "ESCI"},
        {"insnomi", [this] { apri<insnomi>(); }, "USCITA"},
        {"TROVA_PRENOT",
         [this] {
             apri<TROVA_PRENOT>();
             if (clerk.front_name() != "MENU")
                 clerk.click("Command4");
         },
         "USCITA"}};
    // Pairs each file with the windows that must complain when it is damaged; the loop below skips
    // the others.
    const std::map<QString, QStringList> lettori{
        {"prenotazioni2026.dat", {"visu_prenotazioni", "VisuPrenotCliente", "TROVA_PRENOT"}},
        {"clienti.dat", {"visu_prenotazioni", "VisuPrenotCliente", "insnomi", "TROVA_PRENOT"}},
        {"periodi2026.ind", {"visu_disponib"}}};

    for (const auto& [file, suoi_lettori] : lettori) {
        const QStringList integro = righe(file);
        // Adds a copy of the first row without its last field. The bookings file has four good
        // rows, so the message must name row 5.
        scrivi(file, integro + QStringList{integro.first().section(u'*', 0, -2)});
        const QString dove =
            file + " NON SI LEGGE ALLA RIGA " + QString::number(integro.size() + 1);
        for (const auto& [finestra, apri_e_chiedi, uscita] : finestre) {
            if (!suoi_lettori.contains(finestra))
                continue;
            apri_e_chiedi();
            // Exactly one message is expected, whether it comes on opening or on asking.
            EXPECT_THAT(clerk.said(), ElementsAre(HasText(dove))) << finestra;
            // With the menu in front the window did not open, so it has no list to look at and no
            // exit to click.
            if (clerk.front_name() == "MENU")
                continue;
            // An empty list passes, but a line saying that nothing was found would pass off the
            // damage as a lack of data.
            EXPECT_THAT(clerk.lines("List1"), testing::Each(testing::Not(HasText("NESSUN"))));
            clerk.click(uscita);
        }
        // The check of the arrivals has no window here and is called directly, for the two files
        // whose damage it must report.
        if (file != "periodi2026.ind") {
            EXPECT_THAT(refusal_of([this] { controlla_ingressi(archivio, contesto.oggi()); }),
                        HasText(dove));
        }
        // Puts the good rows back, so that the next turn meets one damaged file and not two.
        scrivi(file, integro);
    }
}

} // namespace
} // namespace torvela
