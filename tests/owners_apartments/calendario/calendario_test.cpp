/*
 * Enters, changes, frees and deletes rental periods in the sixteen calendar rows of the card, by
 * mouse and by keyboard, and checks the rows shown against the lines of the periods file. Small
 * helpers turn a row number into control names, and riga() condenses a row into one string. A row
 * is opened, given its days and then a price or the owner's mark, and leaving it writes the line.
 * Calendar rows and file lines are numbered apart, because other apartments share the file.
 * Snapshots taken before a refusal show that the archive did not move.
 */
#include "owners_apartments/proprietari.h"
#include "owners_apartments/scheda_test.h"
#include "store/prenotazioni.h"

namespace torvela {
namespace {

using testing::ElementsAre;

constexpr auto file_periodi = "periodi2026.ind";

// The controls of row n, from 1.
QString spunta(int n)
{
    return "Check" + QString::number(n);
}
QString dal(int n)
{
    // First days have the odd numbers and last days the even ones: row 3 uses DTPicker5 and
    // DTPicker6.
    return "DTPicker" + QString::number(2 * n - 1);
}
QString al(int n)
{
    return "DTPicker" + QString::number(2 * n);
}
QString prezzo(int n)
{
    // Row 1 is prez10 and row 16 is prez25.
    return "prez" + QString::number(n + 9);
}
QString stato(int n)
{
    // Row 1 is situ28 and row 16 is situ43.
    return "situ" + QString::number(n + 27);
}

class CalendarioTest : public SchedaTest {
protected:
    void registra_appartamento()
    {
        campione.appartamento("12", campione.proprietario("ROSSI"), "VIA PO");
    }

    /// Two fortnights of June at 500 and 600, with another apartment's period between them.
    void registra_giugno()
    {
        registra_appartamento();
        campione.periodo("12", giorno(1, 6), giorno(15, 6), "500");
        campione.appartamento("13", campione.proprietario("VERDI"), "VIA PO");
        // This line puts file and calendar out of step: row 2 of apartment 12 is the third line of
        // the file. A save that went by calendar position would overwrite apartment 13.
        campione.periodo("13", giorno(1, 6), giorno(30, 6), "900,00");
        campione.periodo("12", giorno(16, 6), giorno(30, 6), "600,00");
    }

    /// As "01/06 15/06 500,00 LIB".
    QString riga(int n) const
    {
        // Five characters keep day and month. A blank price leaves two spaces in a row, as in
        // "31/08 01/09  LIB", and a vacant row ends in two spaces.
        return QStringList{clerk.text(dal(n)).left(5), clerk.text(al(n)).left(5),
                           clerk.text(prezzo(n)), clerk.text(stato(n))}
            .join(u' ');
    }

    void scegli_date(int n, QDate primo, QDate ultimo)
    {
        // The tick opens the row and has to come before the dates. On a row already ticked the
        // same click would close it or ask to delete it, so this helper is for vacant rows.
        clerk.click(spunta(n));
        clerk.pick_date(dal(n), primo);
        clerk.pick_date(al(n), ultimo);
    }

    void digita_e_avanza(const QString& tasti)
    {
        // The keys go to whatever holds the focus, so calls must follow the tab order. An empty
        // string accepts what the field proposes and moves on.
        clerk.keys(tasti);
        clerk.press(Qt::Key_Tab);
    }
};

TEST_F(CalendarioTest, APeriodWaitsForItsApartmentToBeStored)
{
    campione.proprietario("ROSSI");
    apri_scheda_di("ROSSI");
    clerk.said();
    clerk.type("Text44", "12");
    clerk.click("Option2");
    clerk.type("Combo3", "via po");
    compila_dati();
    // The declined save still opens the calendar, which makes it possible to enter a period for an
    // apartment the archive does not have yet.
    registra_scheda(Answer::no);
    scegli_date(1, giorno(1, 6), giorno(15, 6));
    clerk.enter(prezzo(1), "500");
    EXPECT_THAT(clerk.said(), ElementsAre(HasText("REGISTRA PRIMA LA SCHEDA")));
    EXPECT_EQ(carica_periodi(archivio).righe(), 0);

    registra_scheda();
    // The refused row has kept its days and price, so after the card is stored, passing through
    // the price again is enough to write it.
    clerk.click(prezzo(1));
    clerk.press(Qt::Key_Tab);
    EXPECT_EQ(carica_periodi(archivio)[1].prezzo, "500,00");
}

TEST_F(CalendarioTest, FromANewOwnerToASeasonEnteredWithTheMouse)
{
    apri<PROPRIETARI>();
    clerk.click("nuovo");
    clerk.keys("rossi mario");
    clerk.click("iconbanc");
    clerk.type("Text14", "CASSA");
    clerk.click("SalvaForn");
    clerk.click("uscita");
    clerk.click("Option1");
    clerk.click("uscita");

    apri_scheda_di("ROSSI MARIO");
    clerk.said();
    // Two apartments are added one after the other. The periods that follow belong to the last,
    // 0012, and none may end up under 0011.
    for (const char* codice : {"11", "12"}) {
        clerk.click("AGGIUNGI");
        clerk.type("Text44", codice);
        clerk.click("Option2");
        clerk.type("Combo3", "viale dei pini");
        compila_dati();
        registra_scheda();
    }

    int n = 0;
    for (const int mese : {6, 7}) {
        const int fine = giorno(1, mese).daysInMonth();
        // Each month gets its two halves and then the whole month, so n runs from 1 to 6 and the
        // prices from 300 to 1800. The whole month is accepted because its ends touch the halves
        // without falling strictly inside them.
        for (const auto& [primo, ultimo] : {std::pair{1, 15}, {16, fine}, {1, fine}}) {
            scegli_date(++n, giorno(primo, mese), giorno(ultimo, mese));
            clerk.type(prezzo(n), QString::number(n * 300));
        }
    }
    // A double click on the state keeps row 2 for the owner: its price of 600 goes and the line is
    // stored as PROP.
    clerk.double_click(stato(2));
    clerk.click(al(4));
    clerk.type(prezzo(4), "1.250,5");
    clerk.click("cambia");

    // Booking period 5, 16 to 31 July, also marks period 6 as AFF, since the whole of July
    // contains the same nights. Period 4 ends on the 15th and stays LIB.
    const int prenotazione = campione.prenota(campione.cliente("NERI"), 5, "100,00");
    clerk.pick("Combo1", "ROSSI MARIO");
    clerk.will_answer({Answer::yes});
    clerk.click(spunta(3));
    EXPECT_THAT(clerk.messages(),
                ElementsAre(Message{" VUOI VERAMENTE CANCELLARE IL PERIODO N° 3 ?",
                                    " cancellare il periodo "}));
    clerk.look_at("appartament");

    EXPECT_THAT(righe("proprietari.IND"), ElementsAre("ROSSI MARIO******0001**PROVV*"));
    EXPECT_THAT(righe("../programma/BANCHE.IND"), ElementsAre(",,,,,,0000", "CASSA,,,,,,0001"));
    EXPECT_THAT(righe("appartamenti.ind"),
                ElementsAre("0001*0001*3*BIL*SI*1*NO*TERRA*4*ESTIVO***0011",
                            "0001*0001*3*BIL*SI*1*NO*TERRA*4*ESTIVO***0012"));
    EXPECT_THAT(righe(file_periodi), ElementsAre("0012*01/06/2026*15/06/2026*300,00*LIB",
                                                 "0012*16/06/2026*30/06/2026**PROP",
                                                 "0012*01/07/2026*15/07/2026*1.250,50*LIB",
                                                 "0012*16/07/2026*31/07/2026*1.500,00*AFF",
                                                 "0012*01/07/2026*31/07/2026*1.800,00*AFF"));
    // Deleting period 3 moves the later lines up by one, so the booking made on period 5 must now
    // point to 4, or it would name another fortnight.
    EXPECT_EQ(carica_prenotazioni(archivio)[prenotazione].periodo, "4");
    EXPECT_EQ(riga(4), "16/07 31/07 1.500,00 AFF");
    // Vacant rows propose the day after the last period, 31 July.
    EXPECT_EQ(riga(16), "01/08 01/08  ");
    EXPECT_EQ(clerk.text("Text26"), "5");
}

TEST_F(CalendarioTest, AllSixteenRowsAreEnteredFromTheKeyboard)
{
    registra_appartamento();
    apri_scheda_di("ROSSI");
    while (clerk.focused() != spunta(1))
        clerk.press(Qt::Key_Tab);

    QStringList attese;
    for (int n = 1; n <= 16; ++n) {
        // Two rows share a month: rows 1 and 2 fall in March, rows 15 and 16 in October.
        const QDate mese = giorno(1, 3 + (n - 1) / 2);
        const QDate primo = n % 2 == 1 ? mese : mese.addDays(15);
        // Odd rows run from the 1st to the 15th and even rows from the 16th to the end of the
        // month: row 2 is 16 to 31 March.
        const QDate ultimo = mese.addDays(n % 2 == 1 ? 14 : mese.daysInMonth() - 1);
        const bool tenuto = n == 5;
        // Stops the test at once if the focus is elsewhere, since the keys that follow would go
        // into the wrong fields.
        ASSERT_EQ(clerk.focused(), spunta(n));
        digita_e_avanza(" ");
        // Rows 1 and 14 have their first day typed. The others accept the proposed one, the day
        // after the row above: after 15 March, row 2 starts on the 16th.
        digita_e_avanza(n == 1 || n == 14 ? primo.toString("ddMM") : QString{});
        digita_e_avanza(ultimo.toString("ddMM"));
        digita_e_avanza(tenuto ? "" : "700");
        if (tenuto) // After a price, Tab passes over the state.
            digita_e_avanza(" ");
        attese << "0012*" + data_breve(primo) + u'*' + data_breve(ultimo) +
                      (tenuto ? "**PROP" : "*700,00*LIB");
    }
    EXPECT_EQ(righe(file_periodi), attese);
    clerk.look_at("appartament-piena");
}

TEST_F(CalendarioTest, AFirstDayTypedCascadesFromItsOwnRow)
{
    registra_giugno();
    apri_scheda_di("ROSSI");
    clerk.click(spunta(3));
    clerk.press(Qt::Key_Tab);
    digita_e_avanza("3108");
    // A first day later than the last one pushes the last to the day after, across the end of the
    // month, and the vacant row below follows to 1 September.
    EXPECT_EQ(riga(3), "31/08 01/09  LIB");
    EXPECT_EQ(riga(4), "01/09 01/09  ");
    digita_e_avanza("3110");
    EXPECT_EQ(riga(3), "31/08 31/10  LIB");

    // Closes the new row without storing it, since a second row cannot be opened while one is in
    // hand.
    clerk.click(spunta(3));
    clerk.pick_date(dal(1), giorno(3, 6));
    // A day picked with the mouse leaves the last day alone as long as it still comes later. The
    // price is cleared, as the days have changed.
    EXPECT_EQ(riga(1), "03/06 15/06  LIB");
    clerk.press(Qt::Key_Tab);
    clerk.press(Qt::Key_Backtab);
    digita_e_avanza("0506");
    // Typed instead of picked, the first day resets the last to the day after it, here 6 June. Row
    // 2 is in use and keeps its days and price.
    EXPECT_EQ(riga(1), "05/06 06/06  LIB");
    EXPECT_EQ(riga(2), "16/06 30/06 600,00 LIB");
}

TEST_F(CalendarioTest, AnEmptyRowProposesTheDayAfterThePeriodShownAboveIt)
{
    registra_appartamento();
    campione.periodo("12", giorno(1, 6), giorno(15, 6), "500");
    campione.periodo("12", giorno(16, 6), giorno(30, 6), "0,00"); // Free at no price: not shown.
    campione.periodo("12", giorno(1, 7), giorno(15, 7), "700");
    apri_scheda_di("ROSSI");
    EXPECT_EQ(riga(1), "01/06 15/06 500,00 LIB");
    EXPECT_EQ(riga(2), "16/06 16/06  ");
    // The period not shown keeps its place: the next one stays on row 3 instead of moving up to
    // row 2, and row 2 proposes 16 June after row 1.
    EXPECT_EQ(riga(3), "01/07 15/07 700,00 LIB");
    EXPECT_EQ(riga(4), "16/07 16/07  ");
    EXPECT_EQ(riga(16), "16/07 16/07  ");
}

TEST_F(CalendarioTest, ThePricePutAsideSurvivesFurtherClicksAndComesBack)
{
    registra_giugno();
    apri_scheda_di("ROSSI");
    const QStringList prima = righe(file_periodi);
    clerk.click(prezzo(1));
    clerk.click(dal(2));
    clerk.pick_date(al(2), giorno(29, 6));
    // Changing a day takes the price out of its field and keeps it in the tooltip, from where the
    // double click below brings it back.
    EXPECT_EQ(clerk.control(prezzo(2)).toolTip(), "600,00");
    clerk.double_click(prezzo(2));
    clerk.look_at("appartament-modifica");
    // While row 2 is being changed the other rows are shut, and the file still holds the old line.
    // Leaving the price with Tab writes it and opens them again.
    EXPECT_FALSE(clerk.enabled(dal(1)));
    EXPECT_EQ(righe(file_periodi), prima);

    clerk.press(Qt::Key_Tab);
    EXPECT_TRUE(clerk.enabled(dal(1)) && clerk.locked(prezzo(2)));
    EXPECT_THAT(righe(file_periodi),
                ElementsAre(prima[0], prima[1], "0012*16/06/2026*29/06/2026*600,00*LIB"));
}

TEST_F(CalendarioTest, WhatIsRefusedOrGivenUpLeavesTheFileAlone)
{
    registra_giugno();
    apri_scheda_di("ROSSI");
    const auto prima = fotografia();

    // 20 June falls strictly inside row 2, which runs from the 16th to the 30th. The refused row
    // returns to 1 June and stays open for another try.
    scegli_date(3, giorno(20, 6), giorno(5, 7));
    clerk.press(Qt::Key_Tab);
    EXPECT_THAT(clerk.said(), ElementsAre(" LA DATA SCELTA E' GIA' COMPRESA IN UN PERIODO "));
    EXPECT_EQ(riga(3), "01/06 01/06  LIB");
    digita_e_avanza("0107");
    EXPECT_EQ(riga(3), "01/07 02/07  LIB");
    clerk.click(spunta(4));
    EXPECT_THAT(clerk.said(), ElementsAre("NON SI POSSONO APRIRE PIU' DI UN PERIODO ALLA VOLTA "));
    EXPECT_FALSE(clerk.checked(spunta(4)) || clerk.enabled(dal(4)));
    EXPECT_EQ(clerk.text(stato(4)), "");

    for (const char* sbagliato : {"-5", "caro"}) {
        clerk.enter(prezzo(3), sbagliato);
        EXPECT_THAT(clerk.said(), ElementsAre(HasText("IL PREZZO NON E' VALIDO")));
    }
    // Zero is a valid price, unlike a negative number or a word. It is blanked again before the
    // row is closed, so nothing is stored.
    clerk.enter(prezzo(3), "0");
    EXPECT_EQ(clerk.text(prezzo(3)), "0,00");
    clerk.type(prezzo(3), "");
    clerk.click(spunta(3));

    clerk.pick_date(dal(2), giorno(20, 6));
    // Unticking a stored row whose days were changed gives the change up without a question. On an
    // untouched row, as with row 1 below, the same click asks to delete the period, and a no
    // leaves it ticked.
    clerk.click(spunta(2));
    EXPECT_EQ(riga(2), "16/06 30/06 600,00 LIB");
    clerk.will_answer({Answer::no});
    clerk.click(spunta(1));
    EXPECT_THAT(clerk.said(), ElementsAre(HasText("PERIODO N° 1 ?")));
    EXPECT_TRUE(clerk.checked(spunta(1)) && clerk.enabled(dal(1)));

    clerk.click(al(1));
    clerk.type(prezzo(1), "550");
    // The failure is armed just before Tab sets off the write. The price must stay open for a
    // retry, and the file must match the snapshot taken at the start of the test.
    disco.fail_write();
    clerk.press(Qt::Key_Tab);
    EXPECT_THAT(clerk.said(), ElementsAre(HasText("IMPOSSIBILE SCRIVERE")));
    EXPECT_FALSE(clerk.locked(prezzo(1)));
    EXPECT_EQ(fotografia(), prima);
}

TEST_F(CalendarioTest, AStoredRowGetsItsOwnDaysBackWhenOthersAreRefusedOrLeft)
{
    registra_giugno();
    // The number returned by periodo() goes straight to the booking, so the nights from 1 July are
    // let and row 2 cannot be stretched over them without a question.
    campione.prenota(campione.cliente("NERI"),
                     campione.periodo("12", giorno(1, 7), giorno(15, 7), "700,00"), "100,00");
    apri_scheda_di("ROSSI");
    const auto prima = fotografia();

    // Row 2 is stored as 16 to 30 June. 10 June falls inside row 1, a last day of 16 June leaves
    // no night, 2062 makes the stay longer than a year, and 2 July reaches the let night of the
    // 1st.
    const std::tuple<QString, QString, QString> casi[] = {
        {dal(2), "1006", "GIA' COMPRESA"}, // straight on to the price, not through the last day
        {al(2), "1606", "NESSUNA NOTTE"},
        {al(2), "30062062", "PIU' DI UN ANNO"},
        {al(2), "0207", "GIA' AFFITTATE"}};
    // Answers the question about nights already let. The no turns that period down as well.
    clerk.will_answer({Answer::no});
    for (const auto& [data, tasti, messaggio] : casi) {
        clerk.click(spunta(4));
        // Opening and closing the vacant row 4 leaves the focus below row 2, so that Backtab can
        // walk up to the date under test.
        clerk.click(spunta(4));
        while (clerk.focused() != data)
            clerk.press(Qt::Key_Backtab);
        clerk.keys(tasti);
        clerk.enter(prezzo(2), "650");
        EXPECT_THAT(clerk.said(), ElementsAre(HasText(messaggio)));
        // The stored days come back, but the price stays out of its field until the row is priced
        // again.
        EXPECT_EQ(riga(2), "16/06 30/06  LIB");
        EXPECT_EQ(fotografia(), prima);
    }

    digita_e_avanza("1006");
    clerk.press(Qt::Key_Tab);
    EXPECT_THAT(clerk.said(), ElementsAre(HasText("GIA' COMPRESA")));
    // With its own days back the row can be priced at once: 650 is stored with 16 to 30 June, not
    // with the refused 10 June.
    clerk.enter(prezzo(2), "650");
    EXPECT_EQ(righe(file_periodi)[2], "0012*16/06/2026*30/06/2026*650,00*LIB");

    clerk.pick_date(dal(2), giorno(20, 6));
    // Going to another row while a change is pending gives the change up: row 2 shows its stored
    // days and price again.
    clerk.click(dal(1));
    EXPECT_EQ(riga(2), "16/06 30/06 650,00 LIB");
}

TEST_F(CalendarioTest, ACodeTypedOnTheCardNeverBringsAnotherApartmentsCalendar)
{
    registra_giugno();
    apri_scheda_di("ROSSI");
    // 13 is stored and has a period of its own, yet the calendar must stay with 0012, the
    // apartment that was loaded.
    clerk.enter("Text44", "13");
    registra_scheda(Answer::no);
    EXPECT_EQ(riga(1), "01/06 15/06 500,00 LIB");
    EXPECT_EQ(clerk.text("codice_calendario"), "0012");

    clerk.click("AGGIUNGI");
    clerk.enter("Text44", "14");
    clerk.pick("Combo3", "VIA PO");
    // The new card has no stored apartment behind it, so the code of an existing one must not tick
    // row 1 with that apartment's June period.
    clerk.enter("Text44", "13");
    compila_dati();
    EXPECT_THAT(registra_scheda(), ElementsAre(HasText("GIA' ASSEGNATO")));
    EXPECT_FALSE(clerk.checked(spunta(1)));
}

TEST_F(CalendarioTest, TheOwnersPeriodIsFreedByItsNextPriceAndALetOneStaysShut)
{
    registra_giugno();
    campione.periodo("12", giorno(1, 7), giorno(31, 7), "");
    campione.prenota(campione.cliente("NERI"), 1, "100,00");
    apri_scheda_di("ROSSI");
    const auto prima = fotografia();
    // Row 1 is let, so the double click does nothing to it. On row 3, kept for the owner, it shows
    // LIB but writes nothing until a price is given.
    clerk.double_click(stato(1));
    clerk.double_click(stato(3));
    EXPECT_EQ(riga(3), "01/07 31/07  LIB");
    EXPECT_EQ(fotografia(), prima);

    clerk.click(dal(3));
    clerk.enter(prezzo(3), "2000");
    EXPECT_EQ(righe(file_periodi)[3], "0012*01/07/2026*31/07/2026*2.000,00*LIB");
    EXPECT_FALSE(clerk.enabled(spunta(1)) || clerk.enabled(dal(1)));

    // The whole of June covers the fortnight let in row 1. With a yes the period is stored all the
    // same, marked OCC instead of LIB.
    scegli_date(4, giorno(1, 6), giorno(30, 6));
    clerk.will_answer({Answer::yes});
    clerk.enter(prezzo(4), "1000");
    EXPECT_THAT(clerk.said(), ElementsAre(HasText("GIA' AFFITTATE")));
    EXPECT_EQ(riga(4), "01/06 30/06 1.000,00 OCC");

    // Kept for the owner from the keyboard, over the same let nights.
    const QStringList con_la_quarta = righe(file_periodi);
    clerk.click(spunta(5));
    clerk.press(Qt::Key_Tab);
    digita_e_avanza("0106");
    digita_e_avanza("0109");
    // The price is passed over blank, which is what lets Tab stop at the state.
    clerk.press(Qt::Key_Tab);
    ASSERT_EQ(clerk.focused(), stato(5));
    clerk.will_answer({Answer::no});
    clerk.keys(" ");
    EXPECT_THAT(clerk.said(), ElementsAre(HasText("GIA' AFFITTATE")));
    EXPECT_EQ(righe(file_periodi), con_la_quarta);
    EXPECT_EQ(riga(5), "01/06 01/09  LIB");

    clerk.click(stato(5));
    clerk.will_answer({Answer::yes});
    clerk.keys(" ");
    EXPECT_THAT(clerk.said(), ElementsAre(HasText("GIA' AFFITTATE")));
    // The unpriced period would be PROP, but it shares let nights and is stored as OCC. Once the
    // booking is revoked below, the same line turns to PROP.
    EXPECT_EQ(righe(file_periodi).value(5), "0012*01/06/2026*01/09/2026**OCC");
    EXPECT_EQ(riga(5), "01/06 01/09  OCC");
    EXPECT_FALSE(clerk.enabled(spunta(5)) || clerk.enabled(dal(5)));
    revoca_prenotazione(archivio, 1, {}, giorno(10, 5));
    EXPECT_EQ(righe(file_periodi).value(5), "0012*01/06/2026*01/09/2026**PROP");
}

TEST_F(CalendarioTest, ARowKeepsItsOwnPeriodWhateverElseTheFileHolds)
{
    registra_appartamento();
    // Eighteen periods for sixteen rows. The first is free at no price and is not shown, though it
    // still takes up row 1.
    QStringList attese{"0012*01/01/2026*02/01/2026*0,00*LIB"};
    for (int n = 2; n <= 18; ++n)
        attese << QString{"0012*%1/02/2026*%2/02/2026*10,00*LIB"}.arg(con_zeri(n, 2),
                                                                      con_zeri(n + 1, 2));
    // A cancelled line comes first, so calendar row n is not line n of the file.
    scrivi(file_periodi, QStringList{"CANC*01/01/2026*02/01/2026*1,00*LIB"} + attese);
    apri_scheda_di("ROSSI");
    EXPECT_FALSE(clerk.checked(spunta(1)));

    // Row 16 is repriced before row 2, and each change must reach its own line and none of the
    // periods beyond the last row.
    for (const int n : {16, 2}) {
        clerk.click(al(n));
        clerk.enter(prezzo(n), "20");
        attese[n - 1].replace("10,00", "20,00");
    }
    scegli_date(1, giorno(5, 1), giorno(9, 1));
    clerk.enter(prezzo(1), "30");
    // Dates entered on the unticked row 1 replace the hidden free period in its place and are not
    // added at the end.
    attese[0] = "0012*05/01/2026*09/01/2026*30,00*LIB";
    EXPECT_EQ(righe(file_periodi), attese);
}

TEST_F(CalendarioTest, ARowEnteredBelowAGapIsRepricedInPlace)
{
    registra_giugno();
    apri_scheda_di("ROSSI");
    // Row 9 is filled while rows 3 to 8 are vacant. The file takes periods in order of entry, so
    // row 9 comes before row 3 there, and the later price must still find it.
    scegli_date(9, giorno(1, 8), giorno(15, 8));
    clerk.type(prezzo(9), "800");
    scegli_date(3, giorno(1, 7), giorno(15, 7));
    clerk.enter(prezzo(3), "700");
    clerk.click(al(9));
    clerk.type(prezzo(9), "850");
    // Closing the card with a price just typed must store it, as moving to another field would.
    clerk.click("ESCI");
    EXPECT_THAT(righe(file_periodi).mid(3), ElementsAre("0012*01/08/2026*15/08/2026*850,00*LIB",
                                                        "0012*01/07/2026*15/07/2026*700,00*LIB"));
}

} // namespace
} // namespace torvela
