/*
 * Checks that booking, paying, refunding and revoking leave the expected lines in the data files,
 * and that a refused or interrupted change leaves them as they were. The fixture sets up one
 * apartment with two July periods and a booking ready to register, which most tests adjust before
 * calling the store. The calls of a test share one temporary data folder, so their order decides
 * the record numbers that it expects. Results are read back as raw lines, as reloaded tables or as
 * a snapshot of the folder.
 */
#include "store/movimenti.h"
#include "support/archivio_test.h"

#include <QDir>

namespace torvela {
namespace {

using testing::ElementsAre;

class PrenotazioniTest : public ArchivioTest {
protected:
    PrenotazioniTest()
    {
        campione.appartamento("0012", campione.proprietario("VERDI"), "VIA ROMA");
        campione.periodo("0012", giorno(1, 7), giorno(15, 7), "1.500,00");
        campione.periodo("0012", giorno(16, 7), giorno(31, 7), "900,00");
        nuova = campione.prenotazione(campione.cliente("ROSSI"), 1, "300,00");
    }

    NuovaPrenotazione nuova;
};

TEST_F(PrenotazioniTest, FromBookingToRefundedSecurityDeposit)
{
    nuova.nota = "Chiavi";
    nuova.prenotazione.diritti = "ND";
    EXPECT_EQ(registra_prenotazione(archivio, nuova), 1);
    EXPECT_THAT(
        righe("prenotazioni2026.dat"),
        ElementsAre(
            "0012*0001*01/07/2026*15/07/2026*1.500,00*300,00*ND*0,00*0,00*0.00.00* 1**1****"));

    const VociAgenzia voci{Importo::euro(50), {}, Importo::euro(150)};
    EXPECT_EQ(registra_pagamento(archivio, {1, giorno(2, 4), Importo::da(u"150,50"), voci}),
              StatoPrenotazione::aperta);
    // On 1 July the rent still due is 1.500,00 - 300,00 - 150,50 = 1.049,50, and with the 150,00
    // deposit 1.199,50 settles it. One cent more than the bare rent is refused, and so is
    // 1.249,50, which counts the 50,00 item as well.
    for (const QString versato : {"-1", "1.049,51", "1.249,50"})
        EXPECT_THROW(registra_pagamento(archivio, {1, giorno(1, 7), Importo::da(versato), voci}),
                     Refusal);
    registra_pagamento(archivio, {1, giorno(1, 7), Importo::da(u"1.199,50"), voci});
    EXPECT_THROW(revoca_prenotazione(archivio, 1, {}, giorno(2, 7)), Refusal);
    restituisci_cauzione(archivio, 1, Importo::euro(100), giorno(15, 7));

    // The paid part is 300,00 + 150,50 = 450,5. The 3 before the period is the line of
    // saldi2026.dat that closed the booking, and the note number has gone from 1 to 2.
    EXPECT_THAT(
        righe("prenotazioni2026.dat"),
        ElementsAre(
            "0012*0001*01/07/2026*15/07/2026*1.500,00*450,5*ND*0,00*0,00*01/07/2026*2*3*1****"));
    EXPECT_THAT(righe("saldi2026.dat"), ElementsAre("01/03/2026*0001*300,00*ND*0*0,00*0,00*1*0012",
                                                    "02/04/2026*0001*150,50*0*0*0*0*1*0012",
                                                    "01/07/2026*0001*0*1049,50*0*0*150,00*1*0012",
                                                    "15/07/2026*0001*0*0*0*0*-100,00*001*0012"));
    EXPECT_THAT(righe("noteaff2026.dat"),
                ElementsAre("Chiavi*1*0012",
                            "Chiavi - Versato ACCONTO IL 02/04/2026 - SALDATO IL 01/07/2026"
                            " - RESTITUITA CAUZIONE IL 15/07/2026*1*0012"));
    const auto movimenti = leggi_movimenti(carica_saldi(archivio), carica_prenotazioni(archivio));
    // 150,00 taken less 100,00 given back.
    EXPECT_EQ(cauzione_trattenuta(movimenti, 1), Importo::euro(50));
}

TEST_F(PrenotazioniTest, ARevocationGivesBackMoneyAndNights)
{
    nuova.prenotazione.pulizia = "30,00";
    nuova.prenotazione.cauzione = "ND";
    registra_prenotazione(archivio, nuova);
    // One cent more than the 300,00 received cannot be given back.
    EXPECT_THROW(revoca_prenotazione(archivio, 1, Importo::da(u"300,01"), giorno(2, 4)), Refusal);
    revoca_prenotazione(archivio, 1, Importo::euro(100), giorno(2, 4));

    EXPECT_EQ(righe("saldi2026.dat").last(), "02/04/2026*0001*-100,00*0*0*-30 **1*0012");
    EXPECT_THAT(
        righe("prenotazioni2026.dat"),
        ElementsAre(
            "0012*0001*01/07/2026*15/07/2026*0,00*300,00*0,00*30,00*ND*02/04/2026**REVOC002*1****"));
    // The same nights can be booked again once revoked, under the next number.
    EXPECT_EQ(registra_prenotazione(archivio, nuova), 2);
    // The number after REVOC is padded to three digits but may have four, as the table of
    // movements holds up to 1000 lines.
    EXPECT_EQ(movimento_di_chiusura({.riferimento = "REVOC1000"}), 1000);
}

TEST_F(PrenotazioniTest, ARefusedBookingWritesNothing)
{
    campione.prenota("0001", 2, "0,00");
    nuova.nota = "nota";
    // Changes a copy, so that each case starts from the valid booking, and returns the refusal's
    // text once the folder is known to be unchanged.
    const auto rifiuto = [&](auto cambia) {
        NuovaPrenotazione errata = nuova;
        cambia(errata.prenotazione);
        const auto prima = fotografia();
        const QString testo = refusal_of([&] { registra_prenotazione(archivio, errata); });
        EXPECT_EQ(fotografia(), prima);
        return testo;
    };
    // Period 2 is already let from 16 July, so a stay until 17 July runs into it.
    EXPECT_THAT(rifiuto([&](auto& p) { p.al = giorno(17, 7); }), HasText("GIA' AFFITTATE"));
    EXPECT_THAT(rifiuto([&](auto& p) { p.al = giorno(30, 6); }), HasText("FINISCE PRIMA"));
    EXPECT_THAT(rifiuto([](auto& p) { p.al = p.dal; }), HasText("NESSUNA NOTTE"));
    EXPECT_THAT(rifiuto([](auto& p) { p.al = p.al.addYears(1); }), HasText("PIU' DI UN ANNO"));
    EXPECT_THAT(rifiuto([](auto& p) { p.periodo = "2"; }), HasText("NON E' LIBERO"));
    EXPECT_THAT(rifiuto([](auto& p) { p.affitto = "molto"; }), HasText("IMPORTI"));
    EXPECT_THAT(rifiuto([](auto& p) { p.acconto = "1.500,01"; }), HasText("SUPERARE"));
    // This stay touches no booked night, as the other begins on 16 July, but it ends after period
    // 1 does.
    EXPECT_THAT(rifiuto([&](auto& p) { p.dal = giorno(15, 7), p.al = giorno(16, 7); }),
                HasText("FUORI DAL PERIODO"));
    // The booking itself is now valid; a movements file with 1000 lines is what stops it.
    scrivi("saldi2026.dat", QStringList(1000, righe("saldi2026.dat")[0]));
    EXPECT_THAT(rifiuto([](auto&) {}), HasText("PIENO"));
}

TEST_F(PrenotazioniTest, ASaveThatFailsAtAnyFileCallIsAllOldOrAllNew)
{
    campione.prenota("0001", 2, "100,00"); // So that each file has something to lose.
    salva_nota(archivio, 1, "prima");
    nuova.nota = "nota";
    const auto vecchio = fotografia();
    registra_prenotazione(archivio, nuova);
    const auto nuovo = fotografia();

    for (const auto guasto : {FaultyDisk::Fault::once, FaultyDisk::Fault::from_then_on}) {
        int chiamata = 0;
        do {
            // Starting from an empty folder removes whatever the previous round's broken save left
            // behind.
            QDir{percorso("")}.removeRecursively();
            QDir{}.mkdir(percorso(""));
            for (const auto [file, contenuto] : vecchio.asKeyValueRange())
                scrivi_byte(file, contenuto);

            // Each round breaks the next file call of the save, until a round ends with no call
            // broken because the save needs fewer.
            disco.fail_call(++chiamata, guasto);
            const bool salvata =
                refusal_of([&] { registra_prenotazione(archivio, nuova); }).isEmpty();
            disco.mend();
            // Loading any table first finishes or drops an interrupted save, so the snapshot is
            // taken after it.
            carica_clienti(archivio);
            EXPECT_EQ(fotografia(), salvata ? nuovo : vecchio) << "call " << chiamata;
        } while (disco.has_failed());
        // At least 24 calls have been broken in turn; a lower count would mean that the loop
        // stopped early.
        EXPECT_GT(chiamata, 24);
    }
}

TEST_F(PrenotazioniTest, NoMoneyIsRecordedWhileAFileThatItDrawsOnIsDamaged)
{
    registra_prenotazione(archivio, nuova);
    for (const QString file : {"appartamenti.ind", "prenotazioni2026.dat", "saldi2026.dat"}) {
        const QStringList sane = righe(file);
        scrivi(file, QStringList{"riga*rotta"} + sane);
        const auto prima = fotografia();
        const auto guasto = HasText(file + " NON SI LEGGE ALLA RIGA 1");
        EXPECT_THAT(refusal_of([&] { registra_prenotazione(archivio, nuova); }), guasto);
        EXPECT_THAT(refusal_of([&] {
                        registra_pagamento(archivio, {1, giorno(1, 7), Importo::euro(1200)});
                    }),
                    guasto);
        EXPECT_THAT(refusal_of([&] { revoca_prenotazione(archivio, 1, {}, giorno(1, 7)); }),
                    guasto);
        EXPECT_EQ(fotografia(), prima);
        scrivi(file, sane);
    }
}

TEST_F(PrenotazioniTest, AnInterruptedSaveIsFinishedWhicheverCallOfTheNextLoadFails)
{
    // No call has failed before the first round, hence the separate test for 1. The files are
    // written past the faulty disk and do not use up its count.
    for (int chiamata = 1; chiamata == 1 || disco.has_failed(); ++chiamata) {
        scrivi_byte("saldi2026.dat", "vecchio");
        scrivi_byte("saldi2026.dat.torvela-new", "nuovo");
        scrivi_byte("torvela-commit", "saldi2026.dat");
        disco.fail_call(chiamata);
        // The first load may be refused, which skips the expectation inside, but if it succeeds it
        // must not show the old content.
        refusal_of(
            [&] { EXPECT_EQ(archivio.apri(Cartella::dati).read("saldi2026.dat"), "nuovo"); });
        disco.mend();
        EXPECT_EQ(archivio.apri(Cartella::dati).read("saldi2026.dat"), "nuovo");
    }
}

TEST_F(PrenotazioniTest, ANoteNumberThatLeadsToAnothersNoteGivesANewNote)
{
    nuova.nota = "prima";
    registra_prenotazione(archivio, nuova);
    scrivi("noteaff2026.dat", {"altrui*9*0012"});
    salva_nota(archivio, 1, "mia");
    salva_nota(archivio, 1, "corretta");
    EXPECT_THAT(righe("noteaff2026.dat"), ElementsAre("altrui*9*0012", "corretta*001*0012"));
    EXPECT_EQ(carica_prenotazioni(archivio)[1].nota, "2");
}

} // namespace
} // namespace torvela
