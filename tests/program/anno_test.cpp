// An agency's year, from the first start to the next season, through the windows alone.
#include "program/programma_test.h"

namespace torvela {
namespace {

using testing::ElementsAre;

// The steps are methods of one fixture and must run in the order of the test at the end: each
// starts from the window, the files and the date that the one before has left. Files are compared
// as whole lists of text lines, so even the way a zero is written counts.
class AnnoTest : public ProgrammaTest {
protected:
    void il_giorno(int numero, int mese) { adesso.setDate(giorno(numero, mese)); }

    /// Every movement so far, with these at the end.
    void attesi_in_cassa(const QStringList& nuovi)
    {
        // The += is part of the check: it adds the new lines to movimenti, and the whole file is
        // then compared with the sum. Earlier lines must therefore still be there, unaltered and
        // in order, and a movement that no step has announced fails here and in the later calls.
        EXPECT_EQ(righe("saldi2026.dat"), movimenti += nuovi);
    }

    // Takes what follows the last asterisk of each line of the calendar, in file order. After the
    // July booking this gives "AFF LIB LIB".
    QString stati_dei_periodi() const
    {
        QStringList stati;
        for (const QString& riga : righe("periodi2026.ind"))
            stati << riga.section(u'*', -1);
        return stati.join(u' ');
    }

    QStringList movimenti;

    // On a first start AVANTI answers with a message and brings up the settings, so the boxes
    // filled here are theirs. Later sums rest on these figures: the fee of 50, 10 %, 22 %, 40 and
    // 12,5 %.
    void personalizza_l_agenzia()
    {
        avvia();
        clerk.click("AVANTI");
        EXPECT_THAT(clerk.said(), ElementsAre("L'AGENZIA NON E' STATA PERSONALIZZATA"));
        compila({{"Text1", "case al mare"},
                 {"Text2", "via po 4"},
                 {"Text22", "48015"},
                 {"Text8", "50"},
                 {"Text9", "10"},
                 {"Text10", "22"},
                 {"Text12", "40"},
                 {"Text21", "12,5"},
                 {"Text11", "150"},
                 {"Text14", "cassa"},
                 {"Text16", "77"}});
        clerk.click("SALVA");
        esci();
        // CERVIA - RA is not typed: it comes from the postal code 48015. Words are stored in
        // capitals, and 50, 150 and 40 gain two decimals while 10, 22 and 12,5 stay as typed.
        EXPECT_THAT(righe("../programma/AGENZIA.IND"),
                    ElementsAre("CASE AL MARE*VIA PO 4*CERVIA - RA*****50,00*10*22*150,00*40,00**"
                                "12,5*48015*********1**si**"));
    }

    void sceglie_la_cartella_dei_dati()
    {
        clerk.click("AVANTI");
        clerk.double_pick("Dir1", "dati");
        clerk.click("OK");
        EXPECT_THAT(righe("../programma/cartella.txt"), ElementsAre(radice.filePath("dati/,$$")));
    }

    void registra_la_proprietaria_e_la_sua_banca()
    {
        dal_menu("proprietar", "GESTIONE PROPRIETARI");
        clerk.click("nuovo");
        clerk.keys("de luca-neri paola");
        compila({{"Text3", "via emilia 5"}, {"Text4", "cervia"}, {"Text5", "rssmra80a01h501u"}});
        clerk.click("iconbanc");
        // Typed box after box without naming any, so the order of this list has to follow the tab
        // order of the window. iban.data() gives all the items one type, const char*, which a
        // braced list here needs.
        for (const QString testo : {"PAOLA", "CREDITO", "LUGO", "12", Campione::iban.data()}) {
            clerk.keys(testo);
            clerk.press(Qt::Key_Tab);
        }
        clerk.click("SalvaForn");
        esci();
        clerk.click("Option1");
        esci();
        // Here the town leads to the postal code, the reverse of the agency's address: cervia is
        // typed, RA and 48015 are found. The 0001 returns at the end of her bank's line below.
        EXPECT_THAT(righe("proprietari.IND"),
                    ElementsAre("DE LUCA-NERI PAOLA*VIA EMILIA 5*CERVIA*RA*48015**0001*"
                                "RSSMRA80A01H501U*PROVV*"));
        EXPECT_THAT(righe("../programma/BANCHE.IND"),
                    ElementsAre("CASSA,,77,,,,0000",
                                "CREDITO,PAOLA,12,,LUGO,IT60X0542811101000000123456,0001"));
    }

    void registra_l_appartamento()
    {
        dal_menu("appartamenti", "INSERIMENTO / MODIFICA");
        clerk.pick("Combo1", "DE LUCA-NERI");
        EXPECT_THAT(clerk.said(), ElementsAre(HasText("NON CI SONO APPARTAMENTI")));
        clerk.type("Text44", "12");
        clerk.click("Option2");
        compila({{"Combo3", "trento-trieste"}, {"Text3", "3"}, {"Text5", "1"}, {"Text8", "4"}});
        for (const char* casella : {"Text4", "Text6", "Text7"})
            clerk.click(casella);
        // The answer has to be ready first: picking ESTIVO is what raises the question, and the
        // yes is what saves the apartment.
        clerk.will_answer({Answer::yes});
        clerk.pick("Combo2", "ESTIVO");
        EXPECT_THAT(clerk.said(), ElementsAre(HasText("SALVARE IL NUOVO APPARTAMENTO")));
        // The street gets a code of its own, and the apartment's line carries codes in place of
        // the names of owner and street, both 0001 here. The number 12 is stored as 0012.
        EXPECT_THAT(righe("Vie.dat"), ElementsAre("0001**TRENTO-TRIESTE* $$"));
        EXPECT_THAT(righe("appartamenti.ind"),
                    ElementsAre("0001*0001*3*BIL*SI*1*SI*TERRA*4*ESTIVO***0012"));
    }

    // Starts in the apartment's window, which the step before has left open.
    void compila_il_calendario()
    {
        const std::tuple<QDate, QDate, QString> periodi[] = {
            {giorno(1, 7), giorno(15, 7), "1250,5"},
            {giorno(16, 7), giorno(31, 7), "1300"},
            {giorno(1, 8), giorno(15, 8), "1400"}};
        // Row n has one check box, two date boxes and one price box. For n = 2 they are Check2,
        // DTPicker3, DTPicker4 and prez11. The n++ sits in the last use, after both date names
        // have been made with the old value.
        for (int n = 1; const auto& [dal, al, prezzo] : periodi) {
            clerk.click("Check" + QString::number(n));
            clerk.pick_date("DTPicker" + QString::number(2 * n - 1), dal);
            clerk.pick_date("DTPicker" + QString::number(2 * n), al);
            clerk.enter("prez" + QString::number(9 + n++), prezzo);
        }
        // No save button is pressed: the periods must be in the file once the window has been
        // left.
        esci();
        EXPECT_THAT(righe("periodi2026.ind"),
                    ElementsAre("0012*01/07/2026*15/07/2026*1.250,50*LIB",
                                "0012*16/07/2026*31/07/2026*1.300,00*LIB",
                                "0012*01/08/2026*15/08/2026*1.400,00*LIB"));
    }

    void cerca_un_periodo_libero()
    {
        dal_menu("disponibilita", "RICERCA PER PERIODI");
        clerk.pick_date("DTPicker1", giorno(1, 7));
        clerk.pick_date("DTPicker2", giorno(15, 7));
        clerk.click("Command1");
        EXPECT_THAT(clerk.lines("List1"),
                    ElementsAre(" | 001 - 0012 - DE LUCA-NERI PAOLA       - TRENTO-TRIESTE"
                                "           - 01/07/2026 - 15/07/2026 - 1.250,50 |"));
        stampa("stampa", {"DE LUCA-NERI PAOLA", "01/07 15/07", "1.250,50"});
        esci();
    }

    // Enters a new client for apartment 0012 and stops with the period picked and nothing saved,
    // so that each caller can set deposit, fee and note before SALVA. The boxes after the name are
    // reached by Tab, so their texts must keep this order. The name must not be on file yet, or
    // the question that conferma() expects would not come.
    void apri_prenotazione(const QString& nuovo_cliente, const QString& dal)
    {
        dal_menu("prenotazioni", "INSERISCI PRENOTAZIONE");
        clerk.pick("Combo1", "0012");
        clerk.enter("Text8", nuovo_cliente);
        for (const char* testo : {"rssmra80a01h501u", "dante 8", "48015"}) {
            clerk.keys(testo);
            clerk.press(Qt::Key_Tab);
        }
        conferma("CONFERMA", "TRATTASI DI NUOVO CLIENTE");
        clerk.pick("List1", dal);
    }

    // One word serves twice: SALDO makes the menu entry SALDO PRENOTAZIONE and also names the
    // button pressed at the end. The window it opens stays in front for the caller.
    void apri_prenotazione_di(const QString& cliente, const QString& operazione)
    {
        dal_menu("prenotazioni", operazione + " PRENOTAZIONE");
        clerk.enter("Text1", cliente);
        clerk.pick("List1", "DE LUCA-NERI");
        clerk.click(operazione);
    }

    // 33 % of 1.250,50 is 412,665, and the security deposit of 12,5 % is 156,3125.
    // What is left to pay includes the fee of 50.
    void prenota_luglio_per_un_nuovo_cliente()
    {
        apri_prenotazione("rossi mario", "01/07/2026");
        clerk.type("Text20", "Con cane");
        clerk.click("SALVA");
        // 887,83 is 1.250,50 + 50 - 412,67, as the fee has not been paid yet.
        stampa("STAMPA", {"CASE AL MARE", "ROSSI MARIO", "1.250,50", "412,67", "887,83", "156,31"});
        esci();
        EXPECT_THAT(righe("clienti.dat"),
                    ElementsAre("0001*ROSSI MARIO*DANTE 8*48015*CERVIA                  **RA*"
                                "RSSMRA80A01H501U*"));
        EXPECT_THAT(righe("prenotazioni2026.dat"),
                    ElementsAre("0012*0001*01/07/2026*15/07/2026*1.250,50*412,67*0,00*0,00*0,00*"
                                "0.00.00* 1**1****"));
        attesi_in_cassa({"10/05/2026*0001*412,67*0,00*0*0,00*0,00*1*0012"});
        EXPECT_EQ(stati_dei_periodi(), "AFF LIB LIB");
    }

    void incassa_un_altro_acconto()
    {
        il_giorno(1, 6);
        apri_prenotazione_di("rossi", "SALDO");
        clerk.type("Text14", "300");
        clerk.click("Command1");
        EXPECT_EQ(clerk.text("Text10"), "537,83"); // 1.250,50 - 412,67 - 300
        esci();
        attesi_in_cassa({"01/06/2026*0001*300,00*0*0*0*0*1*0012"});
    }

    // Starts the program again because the check of arrivals comes up after AVANTI. The balance is
    // then reached from its row, without typing the client's name.
    void all_arrivo_incassa_il_saldo_senza_i_diritti()
    {
        esci();
        // Has to be read before avvia(), which clears the flag again.
        EXPECT_TRUE(programma_finito);
        il_giorno(1, 7);
        avvia();
        clerk.click("AVANTI");
        ASSERT_EQ(clerk.front_name(), "controlloentruscit");
        clerk.pick("List1", "537,83");
        clerk.press(Qt::Key_Tab);
        clerk.pick("List1", "DE LUCA-NERI");
        clerk.click("SALDO");
        // The total leaves out the fee: with its 50 it would be 784,14. The double click on Text14
        // fills in the whole sum due.
        clerk.click("Check1");
        clerk.double_click("Text14");
        EXPECT_EQ(clerk.text("Text14"), "734,14"); // 537,83 + 40 + 156,31
        clerk.click("Command1");
        esci();
        EXPECT_EQ(clerk.focused(), "disponibilita");
        attesi_in_cassa({"01/07/2026*0001*0*537,83*0*40,00*156,31*1*0012"});
    }

    void alla_partenza_restituisce_la_cauzione()
    {
        il_giorno(15, 7);
        dal_menu("client", "RESTITUZIONE CAUZIONE");
        // The amount goes to the file with a minus sign, in the same field where 156,31 came in at
        // the arrival, so the two cancel out and nothing is left to return.
        clerk.double_click("Text3");
        clerk.click("SALVA");
        EXPECT_EQ(clerk.text("Label9"), "0,00");
        esci();
        attesi_in_cassa({"15/07/2026*0001*0*0*0*0*-156,31*001*0012"});
    }

    // Of the deposit of 462, which is 33 % of 1.400, the client has 262 back.
    void prenota_agosto_e_lo_revoca()
    {
        apri_prenotazione("verdi anna", "01/08/2026");
        // Double-clicking Text17 pays the fee at once: the movement has 50,00 where the July one
        // had 0,00, and the balance printed is 1.400 - 462 = 938, with no fee in it.
        clerk.double_click("Text17");
        clerk.click("SALVA");
        stampa("STAMPA", {"VERDI ANNA", "462,00", "938,00", "175,00"});
        esci();
        EXPECT_EQ(stati_dei_periodi(), "AFF LIB AFF");

        il_giorno(20, 7);
        apri_prenotazione_di("verdi", "REVOCA");
        clerk.click("Option2");
        clerk.enter("Text7", "262");
        clerk.click("Command1");
        esci();
        // The booking is still dated the 15th, because the clock moves between it and the
        // revocation. Both movements are checked together here.
        attesi_in_cassa({"15/07/2026*0001*462,00*50,00*0*0,00*0,00*2*0012",
                         "20/07/2026*0001*-262,00*0*0***2*0012"});
        EXPECT_EQ(stati_dei_periodi(), "AFF LIB LIB");
    }

    void riaffitta_agosto_e_aggiunge_una_nota()
    {
        apri_prenotazione("bianchi ugo", "01/08/2026");
        clerk.type("Text16", "500");
        clerk.click("SALVA");
        stampa("STAMPA", {"BIANCHI UGO", "500,00", "950,00"});
        esci();
        dal_menu("prenotazioni", "AGGIUNGI NOTA");
        clerk.pick("NRICH", "003");
        clerk.type("Text6", "culla");
        clerk.click("SALVA");
        esci();

        attesi_in_cassa({"20/07/2026*0001*500,00*0,00*0*0,00*0,00*3*0012"});
        EXPECT_EQ(stati_dei_periodi(), "AFF LIB AFF");
        // The first deposit has grown to 412,67 + 300 = 712,67. The revoked booking keeps its line
        // and its 462,00, but its rent is down to 0,00, and the same dates come again in the third
        // line for the new client.
        EXPECT_THAT(
            righe("prenotazioni2026.dat"),
            ElementsAre(
                "0012*0001*01/07/2026*15/07/2026*1.250,50*712,67*0,00*0,00*0,00*01/07/2026*2*3*1****",
                "0012*0002*01/08/2026*15/08/2026*0,00*462,00*50,00*0,00*0,00*20/07/2026**REVOC006*3****",
                "0012*0003*01/08/2026*15/08/2026*1.400,00*500,00*0,00*0,00*0,00*0.00.00*3**3****"));
        // The note typed at the booking stays as it was, and a second line for the same booking
        // repeats it and gathers the payments and the return of the deposit. The revoked booking
        // has no line.
        EXPECT_THAT(righe("noteaff2026.dat"),
                    ElementsAre("Con cane*1*0012",
                                "Con cane - Versato ACCONTO IL 01/06/2026 - SALDATO IL 01/07/2026"
                                " - RESTITUITA CAUZIONE IL 15/07/2026*1*0012",
                                "culla*003*0012"));
    }

    void registra_una_spesa()
    {
        dal_menu("proprietar", "INSERIMENTO SPESE");
        clerk.pick("Combo1", "DE LUCA-NERI");
        clerk.enter("Text8", "85,4");
        clerk.keys("serratura");
        clerk.click("Command1");
        esci();
        attesi_in_cassa({"20/07/2026*0001*0*0*85,40*0*0* 1 *0012"});
        // The 8 agrees with the place of this movement in saldi2026.dat: seven lines were
        // announced before it.
        EXPECT_THAT(righe("spese2026.dat"), ElementsAre("0012*SERRATURA*8"));
    }

    // Rents of 1.250,50 + (462 - 262) + 500 = 1.950,50, less 10 % and the expense of 85,40.
    void liquida_la_proprietaria_dall_estratto_conto()
    {
        dal_menu("proprietar", "ESTRATTO CONTO");
        clerk.pick("Combo1", "DE LUCA-NERI");
        // Money cashed is what counts, so the third booking gives its 500 and not its 1.400.
        // 1.950,50 - 195,05 - 85,40 = 1.670,05.
        stampa("STAMPA", {"DE LUCA-NERI PAOLA", "SERRATURA", "SU 1.950,50", "195,05", "1.670,05"});
        clerk.click("SALDIPROP");
        clerk.double_click("Text5");
        clerk.click("Option2");
        clerk.click("SALVA");
        EXPECT_EQ(clerk.text("Text4"), "0,00");
        esci();
        attesi_in_cassa({"20/07/2026*0001*0*0*1.670,05*0*0**"});
        EXPECT_THAT(righe("ContoCorr772026.dat"), ElementsAre("****"));
    }

    // 22 % of the commission of 195,05 is 42,911. A client is invoiced the rent without its cents.
    void fattura_alla_proprietaria_e_a_un_cliente()
    {
        dal_menu("proprietar", "FATTURA");
        clerk.enter("Text8", "de luca");
        clerk.type("Text1", "Provvigione");
        clerk.click("SALVA");
        stampa("STAMPA", {"DE LUCA-NERI PAOLA", "195,05", "42,91", "237,96"});
        esci();
        dal_menu("client", "FATTURAZIONE");
        clerk.enter("Text8", "rossi");
        clerk.type("Text1", "Soggiorno");
        clerk.click("SALVA");
        stampa("STAMPA", {"ROSSI MARIO", "1.250,00", "275,00", "1.525,00"});
        esci();
        // Both kinds of invoice share one numbering. Owner and client both have the code 0001, and
        // its place tells them apart: third field for a client, fourth for an owner.
        EXPECT_THAT(righe("fatture2026.dat"),
                    ElementsAre("20/07/2026*1**0001*Provvigione*195,05*42,91*1**237,96",
                                "20/07/2026*2*0001**Soggiorno*1.250,00*275,00*1**1.525,00"));
    }

    void stampa_tutto_il_resto()
    {
        const auto prima = fotografia();
        dal_menu("prenotazioni", "VISUALIZZA PRENOTAZIONI");
        clerk.click("VEDI");
        stampa("stampa", {"BIANCHI UGO", "900,00"});
        esci();
        dal_menu("prenotazioni", "RISTAMPA PRENOTAZIONE");
        clerk.click("Command4");
        clerk.pick("Combo1", "BIANCHI UGO");
        stampa("stampa", {"003 / 12", "BIANCHI UGO", "175,00"});
        esci();

        // From here to esci() one window shows its sections in turn. The second half of July is
        // the one period still free, so both availability lists must have its 1.300.
        clerk.click("stampe");
        clerk.click("Command1");
        clerk.click("Command5");
        clerk.pick("List1", "001");
        stampa("stampapre", {"001 / 12", "ROSSI MARIO", "712,67"});
        clerk.click("Command6");
        clerk.click("TOTALE");
        stampa("stampaDIS", {"0012", "1.300"});
        clerk.click("XMESE");
        clerk.pick("Combo2", "LUGLIO");
        stampa("stampaDIS", {"MESE : LUGLIO", "1.300"});
        clerk.click("Command7");
        stampa("Command8", {"ELENCO : PROPRIETARI", "DE LUCA-NERI PAOLA"});
        stampa("Command9", {"ELENCO : CLIENTI", "BIANCHI UGO", "ROSSI MARIO", "VERDI ANNA"});
        stampa("Command10", {"ELENCO : APPARTAMENTI", "TRENTO-TRIESTE"});
        esci();
        EXPECT_EQ(fotografia(), prima);
    }

    void copia_gli_archivi_e_recupera_quelli_persi()
    {
        const auto prima = fotografia();
        QDir{}.mkdir("copie");
        dalle_utilita("Copia");
        clerk.double_pick("Dir1", "copie");
        clerk.click("Command1");
        esci();
        for (const auto& [nome, contenuto] : prima.asKeyValueRange())
            EXPECT_EQ(leggi_byte("../copie/" + nome), contenuto) << nome;

        // One file is lost and one spoiled, and the restore has to mend both. The removal is
        // asserted, since a file still in place would prove nothing.
        ASSERT_TRUE(QFile::remove(percorso("prenotazioni2026.dat")));
        scrivi("saldi2026.dat", {"rovinato"});
        clerk.pick("List1", "Recupera");
        clerk.double_pick("Dir1", "copie");
        clerk.click("Command1");
        esci();
        esci();
        EXPECT_EQ(fotografia(), prima);
    }

    void apre_la_stagione_successiva()
    {
        const auto prima = fotografia();
        dalle_utilita("Trasferisci");
        clerk.click("Command1");
        esci();
        esci();
        esci();
        EXPECT_TRUE(programma_finito);

        // giorno() gives days of 2026, so the date is set whole. avvia() then opens the archive
        // for the year of the clock, 2027.
        adesso.setDate({2027, 1, 11});
        avvia();
        clerk.click("AVANTI");
        dal_menu("prenotazioni", "INSERISCI PRENOTAZIONE");
        clerk.pick("Combo1", "0012");
        // The file of clients has no year in its name, so last season's client is found: no
        // question comes up, and CONFERMA is clicked without an answer ready.
        clerk.enter("Text8", "rossi");
        clerk.click("CONFERMA");
        clerk.pick("List1", "01/08/2027");
        clerk.click("SALVA");
        stampa("STAMPA", {"ROSSI MARIO", "2027", "462,00"});
        esci();

        // The transfer moves each period on by a year and frees it. The AFF in the last line is
        // the booking just made, not last season's.
        EXPECT_THAT(righe("periodi2027.ind"),
                    ElementsAre("0012*01/07/2027*15/07/2027*1.250,50*LIB",
                                "0012*16/07/2027*31/07/2027*1.300,00*LIB",
                                "0012*01/08/2027*15/08/2027*1.400,00*AFF"));
        EXPECT_THAT(righe("saldi2027.dat"),
                    ElementsAre("11/01/2027*0001*462,00*0,00*0*0,00*0,00*1*0012"));
        // Goes through the files that existed before the transfer: new ones for 2027 may appear,
        // but those of 2026 and those without a year must be the same byte for byte.
        for (const auto& [nome, contenuto] : prima.asKeyValueRange())
            EXPECT_EQ(leggi_byte(nome), contenuto) << nome;
    }
};

// One long test, because each TEST_F gets a new fixture and would start from an empty agency. An
// ASSERT that fails inside a step ends that step alone and the next ones still run, so the first
// failure reported is the one to look at.
TEST_F(AnnoTest, FromTheFirstStartToTheNextSeason)
{
    personalizza_l_agenzia();
    sceglie_la_cartella_dei_dati();
    registra_la_proprietaria_e_la_sua_banca();
    registra_l_appartamento();
    compila_il_calendario();
    cerca_un_periodo_libero();
    prenota_luglio_per_un_nuovo_cliente();
    incassa_un_altro_acconto();
    all_arrivo_incassa_il_saldo_senza_i_diritti();
    alla_partenza_restituisce_la_cauzione();
    prenota_agosto_e_lo_revoca();
    riaffitta_agosto_e_aggiunge_una_nota();
    registra_una_spesa();
    liquida_la_proprietaria_dall_estratto_conto();
    fattura_alla_proprietaria_e_a_un_cliente();
    stampa_tutto_il_resto();
    copia_gli_archivi_e_recupera_quelli_persi();
    apre_la_stagione_successiva();
}

} // namespace
} // namespace torvela
