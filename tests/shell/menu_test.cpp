// The start form, the menu, the utilities and the folder chooser, worked as one program.
#include "shell/oldran.h"
#include "support/finestre_test.h"

#include <QApplication>
#include <QDir>

namespace torvela {
namespace {

using testing::ElementsAre;

class MenuTest : public FinestreTest {
protected:
    MenuTest() { QDir::setCurrent(radice.path()); }
    ~MenuTest() override { QDir::setCurrent(partenza); }

    void avvia() { desktop.start(desktop.create<OLDRAN>(contesto)); }
    // The agency has to be on file before the start, or AVANTI would stop at the settings.
    void vai_al_menu()
    {
        campione.agenzia();
        avvia();
        clerk.click("AVANTI");
    }
    // archivio is built again after the file is emptied, so that it starts without the folder it
    // had.
    void dimentica_cartella()
    {
        scrivi("../programma/cartella.txt", {});
        archivio = Archivio{disco, chiavi, archivio.cartella_programma(), 2026};
    }
    // Starts at the menu and leaves the utilities in front, so that each test can choose its own
    // way out, by Command2 or Command3.
    void digita_anno(const QString& anno)
    {
        clerk.click("utilit");
        clerk.click("Command7");
        clerk.type("Text1", anno);
        clerk.click("Command8");
    }
    // Fifteen units to a pixel, counted from the top of the front window, so the control has to be
    // in that window. 216 pixels give 3240.
    int alto(const QString& nome) const
    {
        return clerk.control(nome).mapTo(&clerk.front(), QPoint{}).y() * 15;
    }

    const QString partenza = QDir::currentPath();
};

TEST_F(MenuTest, AFirstRunLeadsThroughTheSettingsAndTheChooserToTheMenu)
{
    dimentica_cartella();
    avvia();
    clerk.look_at("OLDRAN-vuota");
    clerk.click("AVANTI");
    EXPECT_THAT(clerk.said(), ElementsAre("L'AGENZIA NON E' STATA PERSONALIZZATA"));
    EXPECT_FALSE(clerk.window("OLDRAN")->isEnabled());
    // These four boxes are enough for the settings to be accepted.
    for (const char* casella : {"Text1", "Text8", "Text9", "Text10"})
        clerk.type(casella, "10");
    clerk.click("SALVA");
    clerk.click("ESCI");
    EXPECT_EQ(clerk.text("Label26"), "10");

    clerk.click("AVANTI");
    clerk.click("OK");
    ASSERT_EQ(clerk.front_name(), "CERCA_CART") << "it comes back until a folder is chosen";
    // A folder is picked but the window is closed without OK, so the choice does not count, and
    // the two menu buttons tried next must open nothing.
    clerk.double_pick("Dir1", "programma");
    clerk.close_window();
    for (const char* tasto : {"contabilita", "utilit"}) {
        clerk.turn_to("MENU");
        clerk.click(tasto);
        EXPECT_EQ(clerk.window("VEDISALDI"), nullptr);
        EXPECT_EQ(clerk.window("utilita"), nullptr);
    }
    clerk.turn_to("CERCA_CART");
    clerk.double_pick("Dir1", "dati");
    clerk.look_at("CERCA_CART");
    clerk.click("OK");

    EXPECT_EQ(clerk.text("Text1"), radice.filePath("dati/"));
    EXPECT_THAT(righe("../programma/cartella.txt"), ElementsAre(radice.filePath("dati/,$$")));
    // The current directory is where files could have landed while no data folder was set; none
    // may have been written there.
    EXPECT_THAT(QDir{}.entryList(QDir::Files), ElementsAre());
    clerk.click("ESCI");
    EXPECT_TRUE(programma_finito);
}

TEST_F(MenuTest, TheStartFormShowsTheSettingsAndHeadsTheMenuWithThem)
{
    scrivi("../programma/AGENZIA.IND",
           {"CASE AL MARE*VIA PO 4*CERVIA - RA*0544 1*0123*ANNA*333*50*10*22*1500*40*"
            "a@example.org*12,5*48015*************"});
    scrivi("../programma/BANCHE.IND", {"CASSA,NERI,12/3,,RIMINI,IT60,0000"});
    avvia();
    clerk.look_at("OLDRAN");
    QStringList mostrati;
    for (int n = 1; n <= 20; ++n)
        mostrati << clerk.text("Text" + QString::number(n));
    // The twenty boxes draw on both files: the bank's line fills Text13 to Text16 and Text18, the
    // program folder Text17, the agency's line the rest. Text3 joins postal code and town, and
    // 1500 is shown as 1.500,00.
    EXPECT_THAT(mostrati,
                ElementsAre("CASE AL MARE", "VIA PO 4", "48015  CERVIA - RA", "0544 1", "0123",
                            "ANNA", "333", "50,00", "10", "22", "1.500,00", "40,00", "12/3",
                            "CASSA", "NERI", "IT60", radice.filePath("programma/"), "RIMINI",
                            "a@example.org", "12,5"));

    clerk.click("Command1");
    clerk.turn_to("OLDRAN");
    clerk.click("AVANTI");
    // The chooser may be closed or merely hidden; what counts is that it is not in view with the
    // menu.
    EXPECT_FALSE(clerk.window("CERCA_CART") && clerk.window("CERCA_CART")->isVisible());
    clerk.look_at("MENU");
    EXPECT_EQ(clerk.text("Label10"), "VIA PO 4 - CERVIA - RA");
    EXPECT_EQ(clerk.text("Label14"), "0544 1 - a@example.org");
    // The clock of the fixture stands still, so even the seconds can be compared.
    EXPECT_EQ(clerk.text("Label16") + " " + clerk.text("Label17"), "10/05/2026 09:30:00");
}

TEST_F(MenuTest, OneListIsOpenAtATimeUnderItsRaisedCaption)
{
    // riposo is the height of a caption while its list is closed, in the units of alto().
    const struct {
        QString tasto, didascalia, elenco;
        int riposo;
    } gruppi[] = {{"disponibilita", "Label6", "List5", 3240},
                  {"prenotazioni", "Label4", "List1", 3240},
                  {"proprietar", "Label2", "List3", 4440},
                  {"client", "Label13", "List4", 4440},
                  {"appartamenti", "Label3", "List2", 5640}};
    vai_al_menu();
    for (const auto& premuto : gruppi) {
        // Pressed twice, because a second click must leave the list open and the caption raised by
        // 600 once, for example from 3240 to 2640 and no further.
        clerk.click(premuto.tasto);
        clerk.click(premuto.tasto);
        clerk.look_at("MENU-" + premuto.tasto);
        clerk.press(Qt::Key_Tab);
        EXPECT_EQ(clerk.focused(), premuto.elenco);
        for (const auto& gruppo : gruppi) {
            // Both loops go over the same array by reference, so equal addresses mean the same
            // group.
            const bool aperto = &gruppo == &premuto;
            EXPECT_EQ(clerk.visible(gruppo.elenco), aperto);
            EXPECT_EQ(alto(gruppo.didascalia), gruppo.riposo - (aperto ? 600 : 0));
        }
    }
}

TEST_F(MenuTest, AnEntryHidesOrDisablesTheMenuUntilItsWindowIsLeft)
{
    vai_al_menu();
    const Window& menu = clerk.front();
    clerk.click("client");
    // This entry opens no window: the list is still there for the next pick.
    clerk.pick("List4", "VISUALIZZA CONTEGGI");
    clerk.pick("List4", "GESTIONE CLIENTI");
    EXPECT_FALSE(menu.isVisible());
    clerk.click("USCITA");
    EXPECT_FALSE(clerk.visible("List4"));
    EXPECT_EQ(clerk.focused(), "client");

    clerk.click("client");
    clerk.pick("List4", "RESTITUZIONE CAUZIONE");
    EXPECT_TRUE(menu.isVisible() && !menu.isEnabled());
    // Tries to bring the disabled menu forward. The events have to run before the check, so that
    // the window in front can take the keys back.
    clerk.window("MENU")->activateWindow();
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &clerk.front()) << "a waiting window keeps no keys";
    clerk.close_window();
    EXPECT_TRUE(menu.isEnabled());
}

TEST_F(MenuTest, EveryEntryOpensItsWindowAndEveryWayOutGivesTheMenuBack)
{
    // nasconde tells two kinds of window apart: with true the menu is hidden but stays enabled,
    // with false it stays in view but disabled.
    const struct {
        QString tasto, elenco, voce, finestra;
        bool nasconde = true;
        QString controllo = {}, testo = {}; ///< tells apart the openings of one window
    } voci[] = {
        {"disponibilita", "List5", "RICERCA PER PERIODI", "visu_disponib", true, "periodi",
         "PER  PERIODI"},
        {"disponibilita", "List5", "RICERCA PER APPARTAMENTI", "visu_disponib", true, "codappart",
         "SULL' APPARTAMENTO"},
        {"disponibilita", "List5", "RICERCA PER VIE", "visu_disponib", true, "XVIA", "PER VIA "},
        {"disponibilita", "List5", "RICERCA PER MESE", "visu_disponib", true, "XMESE",
         "RICERCA PER MESE"},
        {"prenotazioni", "List1", "INSERISCI PRENOTAZIONE", "prenotazione"},
        {"prenotazioni", "List1", "VISUALIZZA PRENOTAZIONI", "visu_prenotazioni"},
        {"prenotazioni", "List1", "SALDO PRENOTAZIONE", "VisuPrenotCliente"},
        {"prenotazioni", "List1", "REVOCA PRENOTAZIONE", "VisuPrenotCliente"},
        {"prenotazioni", "List1", "RISTAMPA PRENOTAZIONE", "TROVA_PRENOT", false},
        {"prenotazioni", "List1", "AGGIUNGI NOTA", "NotaPrenot", false},
        {"proprietar", "List3", "GESTIONE PROPRIETARI", "PROPRIETARI"},
        {"proprietar", "List3", "INSERISCI ACCONTI / SALDI", "SaldoProprietario"},
        {"proprietar", "List3", "INSERIMENTO SPESE", "spese"},
        {"proprietar", "List3", "VEDI ACCONTI / SALDI", "VEDISALDI", true, "Label1",
         "SALDI / ACCONTI"},
        {"proprietar", "List3", "ESTRATTO CONTO", "EstrattoContoPropr"},
        {"proprietar", "List3", "FATTURA", "fattura", true, "Label16", "PROPRIETARI"},
        {"proprietar", "List3", "SPESE EFFETTUATE", "VEDISALDI", true, "Label1", "--- SPESE ---"},
        {"client", "List4", "GESTIONE CLIENTI", "insnomi"},
        {"client", "List4", "SALDO  PRENOTAZIONE", "VisuPrenotCliente"},
        {"client", "List4", "FATTURAZIONE", "fattura", true, "Label16", "CLIENTI"},
        {"client", "List4", "RESTITUZIONE CAUZIONE", "RESTCAUZ", false},
        {"appartamenti", "List2", "INSERIMENTO / MODIFICA", "appartament"},
        {"appartamenti", "List2", "CONTROLLO DISPONIBILITA'", "visu_disponib", true, "codappart",
         "SULL' APPARTAMENTO"},
        {"contabilita", {}, {}, "VEDISALDI", true, "Label1", ""},
        {"stampe", {}, {}, "menustampa", false},
        {"utilit", {}, {}, "utilita", false},
    };
    campione.cliente("ROSSI");
    vai_al_menu();
    const Window& menu = clerk.front();
    for (const auto& voce : voci) {
        // Each entry is opened twice, since its exit button and the closing of the window are
        // separate ways out and both must bring back the same menu.
        for (const bool col_pulsante : {true, false}) {
            SCOPED_TRACE(voce.tasto + " " + voce.voce);
            clerk.click(voce.tasto);
            // contabilita, stampe and utilit have no list: the button opens the window itself.
            if (!voce.elenco.isEmpty())
                clerk.pick(voce.elenco, voce.voce);
            // Ends the test on a failure, since the way out would otherwise be tried on a wrong
            // window.
            ASSERT_EQ(clerk.front_name(), voce.finestra);
            EXPECT_EQ(menu.isVisible(), !voce.nasconde);
            EXPECT_EQ(menu.isEnabled(), voce.nasconde);
            if (!voce.controllo.isEmpty()) {
                EXPECT_EQ(clerk.text(voce.controllo), voce.testo);
            }

            if (col_pulsante)
                clerk.click(clerk.front().exit_control()->objectName());
            else
                clerk.close_window();
            ASSERT_EQ(&clerk.front(), &menu);
            EXPECT_TRUE(menu.isEnabled());
        }
    }
}

TEST_F(MenuTest, AnUnusableDataFolderEndsTheProgram)
{
    // Saved before the start, so the program remembers a folder that does not exist. It tells so
    // and ends.
    archivio.salva_cartella(percorso("non esiste"));
    vai_al_menu();
    EXPECT_THAT(clerk.said(), ElementsAre(HasText("IL PERCORSO DEI DATI NON VALIDO")));
    EXPECT_TRUE(programma_finito);
}

TEST_F(MenuTest, ADataFolderInUseIsToldAndServesOnceItIsFree)
{
    dimentica_cartella();
    Disk altra_copia;
    // Holds the folder through a second Disk, as another running copy would, until reset() lets it
    // go.
    std::optional<Folder> in_uso{{altra_copia, percorso("")}};
    vai_al_menu();
    clerk.type("Text1", percorso(""));
    clerk.click("OK");
    EXPECT_THAT(clerk.said(), ElementsAre(HasText("UN'ALTRA COPIA")));
    // The refusal must leave no file behind in a folder that the other copy is using.
    EXPECT_THAT(QDir{percorso("")}.entryList(QDir::Files), ElementsAre());

    in_uso.reset();
    clerk.type("Text1", percorso(""));
    clerk.click("OK");
    EXPECT_EQ(clerk.front_name(), "MENU");
}

TEST_F(MenuTest, TheStartUpCheckWaitsForABookingThenRunsOnceForEachAvanti)
{
    vai_al_menu();
    const Window* menu = &clerk.front();
    // Added with the menu already open, and beginning on 11 May, the day after the clock's 10 May.
    // The check comes up when the menu is next returned to, here after the print window is closed.
    campione.appartamento("0012", "0001", "VIA ROMA");
    campione.prenota("0001", campione.periodo("0012", giorno(11, 5), giorno(18, 5), "400,00"),
                     "0,00");
    clerk.click("stampe");
    clerk.close_window();
    ASSERT_EQ(clerk.front_name(), "controlloentruscit");
    EXPECT_FALSE(menu->isEnabled());
    clerk.click("ESCI");
    ASSERT_EQ(&clerk.front(), menu);

    digita_anno("2025");
    clerk.click("Command2");
    EXPECT_FALSE(menu->isVisible());
    clerk.click("ESCI");
    // Back at the start form the year is 2026 again in spite of the 2025 typed before, and the
    // second AVANTI brings the check up a second time.
    EXPECT_EQ(clerk.text("Label28"), "ANNO DI GESTIONE 2026");
    clerk.click("AVANTI");
    ASSERT_EQ(clerk.front_name(), "controlloentruscit");
    clerk.click("ESCI");
    EXPECT_EQ(&clerk.front(), menu);
    clerk.click("utilit");
    EXPECT_EQ(clerk.text("Text1"), "2025") << "the utilities come back as they were left";
}

TEST_F(MenuTest, OnlyAFourDigitYearIsTakenAndItClosesTheWindowsSetAside)
{
    vai_al_menu();
    clerk.click("proprietar");
    clerk.pick("List3", "ESTRATTO CONTO");
    clerk.click("SINTESI");
    // The statement is left but not destroyed. A refused year must keep it, and an accepted one
    // must close it.
    clerk.click("ESCI");

    digita_anno("../25");
    EXPECT_THAT(clerk.said(), ElementsAre(HasText("QUATTRO CIFRE")));
    clerk.click("Command3");
    EXPECT_NE(clerk.window("EstrattoContoPropr"), nullptr);

    digita_anno("2025");
    clerk.click("Command3");
    EXPECT_EQ(clerk.text("Label15"), " ANNO DI GESTIONE 2025");
    EXPECT_EQ(clerk.window("EstrattoContoPropr"), nullptr);
}

TEST_F(MenuTest, TheUtilitiesSectionsFollowTheirMarks)
{
    vai_al_menu();
    digita_anno("2026");
    // The underscore marks the open section. Opening one closes the other, so Command7 loses its
    // mark when Command4 is clicked.
    EXPECT_EQ(clerk.text("Command7"), "_");
    clerk.click("Command7");
    EXPECT_FALSE(clerk.visible("Text1"));
    clerk.click("Command7");
    clerk.look_at("utilita-anno");

    clerk.click("Command4");
    clerk.look_at("utilita");
    EXPECT_FALSE(clerk.visible("Text1") || clerk.visible("Command8"));
    EXPECT_EQ(clerk.text("Command7"), "");
    // Opens no window, so the list stays for the entries that follow.
    clerk.pick("List1", "Cancella archivi");
    for (const auto& [voce, nome] : {std::pair{"Trasferisci", "Trasferisciper"},
                                     {"Copia", "Dest_arch"},
                                     {"Recupera", "Rec_arch"}}) {
        clerk.pick("List1", voce);
        EXPECT_EQ(clerk.front_name(), nome);
        clerk.close_window();
    }

    clerk.click("Command5");
    clerk.look_at("utilita-fatture");
    // Neither entry opens a window, so ESCI still acts on the utilities and gives back the menu.
    clerk.pick("List2", "Incassa fattura");
    clerk.pick("List2", "al cliente");
    clerk.click("ESCI");
    EXPECT_EQ(clerk.front_name(), "MENU");
    EXPECT_TRUE(clerk.front().isEnabled());
}

TEST_F(MenuTest, AFolderThatCannotBeRememberedIsStillUsed)
{
    vai_al_menu();
    clerk.click("utilit");
    clerk.click("Command4");
    clerk.click("Command1");
    clerk.pick("Drive1", "/");
    EXPECT_EQ(clerk.text("Text1"), "/");
    QDir{}.mkdir("altri");
    clerk.type("Text1", radice.filePath("altri/"));
    // Set just before OK, so that the write which fails is the one that should remember the
    // folder.
    disco.fail_write();
    clerk.click("OK");
    EXPECT_THAT(clerk.said(), ElementsAre(HasText("FINO ALLA CHIUSURA")));
    EXPECT_EQ(clerk.front_name(), "MENU");
    EXPECT_EQ(clerk.text("Text1"), radice.filePath("altri/"));
    clerk.click("utilit");
    // The section from which the chooser was opened is still the open one.
    EXPECT_EQ(clerk.text("Command4"), "_");
}

} // namespace
} // namespace torvela
