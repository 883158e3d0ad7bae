/*
 * Drives the VisuPrenotCliente window as a clerk would and checks which client, bookings, amounts
 * and buttons it shows. A test first stores clients, bookings and movements, then opens the
 * window, types the beginning of a name in Text1 and picks a line of List1; AVANTI and RETRO step
 * through the names that match. The expectations read the controls back as text, so they depend on
 * the exact formats. Order matters: leaving Text1 starts the search, and a search for another name
 * discards the booking chosen before.
 */
#include "bookings/stagione_prenotata.h"
#include "store/conti.h"

namespace torvela {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using PrenotazioniClienteTest = StagionePrenotata;

// testi answers in the order asked, so positions give the expected lists their meaning: Text7 is
// the rent, Text9 the balance paid, Text10 what is still owed, Text12 the cleaning and Text13 the
// cauzione.
const QStringList importi{"Text7", "Text8", "Text9", "Text10", "Text11", "Text12", "Text13"};
const QStringList operazioni{"SALDO", "REVOCA", "MODIFICA", "RITORNA"};

TEST_F(PrenotazioniClienteTest, StepsThroughTheNamesThatBeginAlike)
{
    // BIANCHI takes code 0002 and ROSSINI 0003, so AVANTI has to pass over a name that does not
    // match.
    campione.cliente("BIANCHI ADA");
    prenota(campione.cliente("ROSSINI LUCA"), luglio);
    apri<VisuPrenotCliente>(Operazione::saldo);
    // Lower case and outer spaces must not spoil the match. ROSSI's list stays empty although
    // ROSSINI, who matches too, has a booking.
    clerk.enter("Text1", " ross ");
    EXPECT_THAT(testi({"Text5", "Text1", "Text2", "Text3", "Text4"}),
                ElementsAre("0001", "ROSSI MARIO", Campione::codice_fiscale, "MILANO", "DANTE 8"));
    EXPECT_THAT(clerk.lines("List1"), IsEmpty());
    EXPECT_THAT(visibili({"AVANTI", "RETRO"}), ElementsAre("AVANTI"));

    clerk.click("AVANTI");
    clerk.pick("List1", "0012");
    // This second AVANTI finds no further match: ROSSINI and the chosen amounts stay, and the
    // button disappears.
    clerk.click("AVANTI");
    EXPECT_THAT(testi({"Text1", "Text7"}), ElementsAre("ROSSINI LUCA", "1.200,00"));
    EXPECT_THAT(visibili({"AVANTI", "RETRO"}), ElementsAre("RETRO"));

    // Going back keeps the button of the booking that was chosen, with nothing behind it.
    clerk.click("RETRO");
    clerk.click("SALDO");
    EXPECT_THAT(clerk.messages(),
                ElementsAre(Message{"SELEZIONA LA PRENOTAZIONE DA SALDARE", "SALDO PRENOTAZIONE"}));
    EXPECT_THAT(testi({"Text1", "Text7"}), ElementsAre("ROSSI MARIO", ""));

    // Stepping back from the first match empties the client's boxes and takes both arrows away.
    clerk.click("RETRO");
    EXPECT_EQ(testi({"Text5", "Text1", "Text2", "Text3", "Text4"}).join(""), "");
    EXPECT_THAT(visibili({"AVANTI", "RETRO"}), IsEmpty());
}

TEST_F(PrenotazioniClienteTest, OnlyAnotherNameStartsANewSearch)
{
    campione.cliente("BIANCHI ADA");
    prenota(rossi, luglio);
    prenota(campione.cliente("ROSSINI LUCA"), agosto);
    scegli(Operazione::saldo, luglio);
    // Passing through an unchanged Text1 must not search again, as that would drop the booking on
    // show.
    clerk.click("Text1");
    clerk.press(Qt::Key_Tab);
    EXPECT_THAT(testi({"Text5", "Text7"}), ElementsAre("0001", "1.200,00"));

    // The click that leaves the name picks nothing of the list that the new search has made.
    clerk.type("Text1", "rossini");
    clerk.pick("List1", data_breve(luglio));
    EXPECT_THAT(testi({"Text5", "Text7"}), ElementsAre("0003", ""));
    EXPECT_THAT(clerk.lines("List1"), ElementsAre(HasText("01/08/2026")));
    EXPECT_THAT(visibili(operazioni), IsEmpty());
    // Chooses a booking again, so that the next new name has amounts and buttons to clear.
    clerk.enter("Text1", "rossi");
    clerk.pick("List1", data_breve(luglio));

    clerk.type("Text1", "bianchi");
    // The click on SALDO leaves the box, so the search clears the choice first. The next check of
    // the messages finds just the one about the name not found, which proves that SALDO raised
    // none.
    clerk.click("SALDO");
    EXPECT_THAT(testi({"Text5", "Text1", "Text7"}), ElementsAre("0002", "BIANCHI ADA", ""));
    EXPECT_THAT(clerk.lines("List1"), IsEmpty());
    EXPECT_THAT(visibili(operazioni), IsEmpty());

    clerk.enter("Text1", "verdi");
    EXPECT_THAT(clerk.messages(),
                ElementsAre(Message{"NON E' STATO TROVATO NESSUN CLIENTE !! \n CON IL NOMINATIVO "
                                    "INSERITO ",
                                    "VEDI PRENOTAZIONI CLIENTE"}));
    EXPECT_EQ(clerk.text("Text1"), "");
    EXPECT_THAT(clerk.lines("List1"), IsEmpty());
    clerk.enter("Text1", "bianchi");
    EXPECT_EQ(clerk.text("Text5"), "0002");

    // Neither an erased name nor passing through the empty box brings up the first client.
    clerk.enter("Text1", "");
    clerk.click("Text1");
    clerk.press(Qt::Key_Tab);
    EXPECT_EQ(testi({"Text5", "Text1", "Text2"}).join(""), "");
    EXPECT_THAT(clerk.lines("List1"), IsEmpty());
}

TEST_F(PrenotazioniClienteTest, TheModeChoosesTheButtonsEvenWithTheWholeRentPaid)
{
    NuovaPrenotazione nuova = settimana(rossi, luglio);
    // With the advance equal to the rent nothing is owed, yet SALDO must still be offered.
    nuova.prenotazione.acconto = nuova.prenotazione.affitto;
    registra_prenotazione(archivio, nuova);
    const std::pair<Operazione, QStringList> casi[] = {
        {Operazione::saldo, {"SALDO"}},
        {Operazione::revoca, {"REVOCA"}},
        {Operazione::saldo_o_revoca, {"SALDO", "REVOCA"}}};
    for (const auto& [operazione, attesi] : casi) {
        scegli(operazione, luglio);
        EXPECT_EQ(visibili(operazioni), attesi);
        EXPECT_FALSE(clerk.visible("NOTA"));
        clerk.click("ESCI");
        EXPECT_EQ(clerk.front_name(), "MENU");
    }
}

TEST_F(PrenotazioniClienteTest, ShowsEachBookingWithItsOwnMoney)
{
    const int saldata = prenota(rossi, giorno(6, 6));
    prenota_con_cauzione(luglio);
    // 990 is 800 + 40 + 150: the rent of 1.200 less the 400 already paid, then cleaning and
    // cauzione.
    registra_pagamento(archivio, {saldata,
                                  giorno(2, 4),
                                  Importo::euro(990),
                                  {.pulizia = Importo::euro(40), .cauzione = Importo::euro(150)}});
    // Expense 1 carries the same reference as booking 1.
    registra_spesa(archivio, {giorno(3, 4), "0001", "0012", Importo::euro(30), "CALDAIA"});

    // The payment belongs to the June booking, so July must still show 0,00 paid and 800,00 owed.
    scegli(Operazione::saldo_o_revoca, luglio);
    clerk.look_at("VisuPrenotCliente");
    EXPECT_THAT(testi(importi),
                ElementsAre("1.200,00", "400,00", "0,00", "800,00", "0,00", "40,00", "150,00"));
    EXPECT_EQ(clerk.text("Text14"), "ARRIVA IN SERATA");

    // Moves to the June line above, where paid and owed change places; a settled booking offers no
    // operation.
    clerk.press(Qt::Key_Up);
    EXPECT_THAT(testi(importi),
                ElementsAre("1.200,00", "400,00", "800,00", "0,00", "0,00", "40,00", "150,00"));
    EXPECT_THAT(visibili(operazioni), IsEmpty());

    // The archive changes while the window is open, so picking the line again must read it afresh:
    // the returned cauzione now shows as -150,00.
    restituisci_cauzione(archivio, saldata, Importo::euro(150), giorno(14, 6));
    clerk.pick("List1", "06/06/2026");
    EXPECT_THAT(testi(importi),
                ElementsAre("1.200,00", "400,00", "800,00", "0,00", "0,00", "40,00", "-150,00"));

    salda(2);
    clerk.pick("List1", "04/07/2026");
    EXPECT_THAT(testi({"Text9", "Text12", "Text13"}), ElementsAre("800,00", "40,00", "150,00"));
}

TEST_F(PrenotazioniClienteTest, LongNamesStandWholeUnderTheirHeadings)
{
    const QString cliente = "MARIA ANTONIETTA DE' BORBONI DELLE DUE SICILIE";
    campione.appartamento("0034", campione.proprietario("BARTOLOMEI DI SAN GIORGIO LUCA"),
                          "VIA ROMA");
    const QString codice = campione.cliente(cliente);
    prenota(codice, luglio);
    registra_prenotazione(
        archivio,
        campione.prenotazione(codice, campione.periodo("0034", agosto, agosto.addDays(7), "900,00"),
                              "300,00"));
    apri<VisuPrenotCliente>(Operazione::saldo_o_revoca);
    clerk.enter("Text1", "maria");
    clerk.look_at("VisuPrenotCliente-nomi-lunghi");
    EXPECT_EQ(clerk.text("Text1"), cliente);
    EXPECT_TRUE(mostra_intero("Text1"));
    // The street column is 24 wide, here 18 characters and 6 spaces. The owner column grows to the
    // longest name, 30 characters, so DE-LUCA ANNA takes 12 + 18.
    const QString via = "VIA TRENTO-TRIESTE" + QString(6, u' ');
    EXPECT_THAT(clerk.lines("List1"),
                ElementsAre("    1 - 0012 - 0001 - DE-LUCA ANNA" + QString(18, u' ') + " - " + via +
                                " - 04/07/2026 - 11/07/2026",
                            "    2 - 0034 - 0002 - BARTOLOMEI DI SAN GIORGIO LUCA - VIA ROMA" +
                                QString(16, u' ') + " - 01/08/2026 - 08/08/2026"));

    // So does the client's name on the payment and on the revocation.
    for (const QString operazione : {"SALDO", "REVOCA"}) {
        clerk.pick("List1", "01/08/2026");
        clerk.click(operazione);
        clerk.look_at(clerk.front_name() + "-nome-lungo");
        EXPECT_EQ(clerk.text("Text4"), cliente);
        EXPECT_TRUE(mostra_intero("Text4")) << operazione;
        clerk.click("ESCI");
    }
}

TEST_F(PrenotazioniClienteTest, ReadsAFullArchiveUpToBookingAndMovement1000)
{
    // A rent of 100,00 with 150,00 already paid would leave -50,00; Text10 has to show 0,00.
    QStringList prenotazioni(
        999, "0012*0001*04/07/2026*11/07/2026*100,00*150,00*ND*ND*ND*0.00.00***1****");
    // Client 1 and apartment 99 are written without leading zeros: the row must still be found for
    // client 0001 and listed as 0099, with owner and street blank but their columns kept.
    prenotazioni << "99*1*01/08/2026*08/08/2026*0,00*400,00*ND*ND*ND*02/04/2026**REVOC1000*2****";
    scrivi("prenotazioni2026.dat", prenotazioni);
    // The refund of -75,00 comes after 999 other movements of the same booking, so Text16 shows it
    // only if reading goes that far.
    QStringList movimenti(999, "01/03/2026*0001*400,00*0*0*0*0*1000*0099");
    scrivi("saldi2026.dat", movimenti << "02/04/2026*0001*-75,00*0*0***1000*0099");

    scegli(Operazione::saldo, luglio);
    EXPECT_EQ(clerk.text("Text10"), "0,00") << "too much was paid";
    const QStringList elencate = clerk.lines("List1");
    ASSERT_EQ(elencate.size(), 1000);
    EXPECT_EQ(elencate.first(), "    1 - 0012 - 0001 - DE-LUCA ANNA             - "
                                "VIA TRENTO-TRIESTE       - 04/07/2026 - 11/07/2026");
    EXPECT_EQ(elencate.last(), " 1000 - 0099 -  -                          - "
                               "                         - 01/08/2026 - 08/08/2026");
    clerk.pick("List1", " 1000 - ");
    EXPECT_THAT(testi({"Text14", "Text16"}),
                ElementsAre(" - REVOCATO  02/04/2026", " RESTITUITO  €  -75,00"));
}

} // namespace
} // namespace torvela
