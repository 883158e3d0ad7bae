/*
 * Checks the rules behind the windows: how an owner's statement is worked out from the stored
 * files and how the movements are listed. The tests add to the season through the store's
 * functions, or write raw rows where those are needed, then compare whole lines, row counts and
 * the residue. Statement and list read the same movements but choose and order them differently,
 * so several tests check both.
 */
#include "accounts/regole/elenco_movimenti.h"
#include "accounts/regole/estratto_conto.h"
#include "accounts/stagione.h"

namespace torvela {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class ContoTest : public StagioneTest {
protected:
    // Loads the owners and works out the account anew at each call, so movements written in
    // between count. In this season the index equals the owner's code: conto(1) is VERDI LUCA,
    // 0001. Without a filter the whole account is taken.
    EstrattoConto conto(int proprietario, std::optional<Causale> filtro = {}) const
    {
        return calcola_estratto_conto(archivio, carica_proprietari(archivio)[proprietario], filtro);
    }

    static QStringList linee(const EstrattoConto& estratto)
    {
        QStringList intere;
        for (const RigaEstratto& riga : estratto.righe()) {
            // The amounts line up only if each fills a column of ten characters.
            EXPECT_EQ(riga.importo.size(), 10);
            intere << riga.testo + riga.importo;
        }
        return intere;
    }

    // Writes rows as they are, without the functions that register a movement, so that a test can
    // store ones that lead nowhere.
    void accoda(const QStringList& movimenti) const
    {
        scrivi("saldi2026.dat", righe("saldi2026.dat") + movimenti);
    }
};

// Rows are grouped by booking, then come expenses, payments and commission. The 500,05 is the
// 550,05 received less the agency's 50,00. The August booking brought only the fee and has no row.
TEST_F(ContoTest, TheStatementAndTheListOfASeason)
{
    paga_proprietario(archivio, {giorno(6, 4), "0001", Importo::euro(400)});
    // clang-format off
    EXPECT_THAT(linee(conto(1)), ElementsAre(
        "01/03/2026  ACCONTO AFFITTO PER IL PERIODO  0012 01/06/2026 15/06/2026     300,00",
        "02/04/2026  ACCONTO AFFITTO PER IL PERIODO  0012 01/06/2026 15/06/2026     100,00",
        "03/04/2026  SALDO AFFITTO PER IL PERIODO    0012 01/06/2026 15/06/2026     500,05",
        "01/03/2026  ACCONTO AFFITTO PER IL PERIODO  0034 01/07/2026 15/07/2026     200,00",
        "04/04/2026  RESTITUZ. ACC. PER REVOCA PER.  0034 01/07/2026 15/07/2026     -50,00",
        "05/04/2026 RIPARAZIONE CALDAIA                                     0034       80,50",
        "06/04/2026  SALDO / ACONTO AL PROPRIETARIO PER  AFFITTI                      400,00",
        "                          IMPORTO PER L'AGENZIA PARI AL 10% SU 1.050,05 €      105,01",
        "                                                                         ------------",
        "            T O T A L E   A  S A L D O  D E L  P R O P R I E T A R I O       464,54"));
    // The list keeps the order of recording, not of date, and leaves out the revoked booking that
    // the statement shows with its refund.
    EXPECT_THAT(elenca_movimenti(archivio, ElencoMovimenti::tutti), ElementsAre(
        " | 01/03/2026 - VERDI LUCA               -  ACCONTO AFFITTO PER IL PERIODO  - 01/06/2026 - 15/06/2026 -     300,00",
        " | 02/04/2026 - VERDI LUCA               -  ACCONTO AFFITTO PER IL PERIODO  - 01/06/2026 - 15/06/2026 -     100,00",
        " | 03/04/2026 - VERDI LUCA               -  SALDO AFFITTO PER IL PERIODO    - 01/06/2026 - 15/06/2026 -     500,05",
        " | 05/04/2026 - VERDI LUCA               - RIPARAZIONE CALDAIA                                          -      80,50",
        " | 01/03/2026 - BIANCHI EVA              -  ACCONTO AFFITTO PER IL PERIODO  - 01/06/2026 - 15/06/2026 -     150,00",
        " | 06/04/2026 - VERDI LUCA               -  SALDO / ACONTO AL PROPRIETARIO PER  AFFITTI                 -     400,00"));
    // clang-format on

    const std::tuple<Causale, int, QString> filtri[] = {{Causale::acconto, 7, "495,00"},
                                                        {Causale::saldo, 4, "450,04"},
                                                        {Causale::spesa, 3, "-80,50"},
                                                        {Causale::pagamento, 3, "-400,00"}};
    // Commission follows the filtered rents: deposits give 550,00 - 55,00 = 495,00, the balance
    // 500,05 - 50,01 = 450,04, as 50,005 rounds up. Those two have a total row; the negative
    // residues have none.
    for (const auto& [filtro, quante, residuo] : filtri) {
        EXPECT_THAT(conto(1, filtro).righe(), SizeIs(quante));
        EXPECT_EQ(conto(1, filtro).residuo().testo(), residuo);
    }
}

TEST_F(ContoTest, TheRelationshipIsTheOwnersOwnWithOrWithoutMovements)
{
    // An owner under contract has no commission row, while NERI UGO gets one even at 0,00.
    EXPECT_THAT(linee(conto(2)),
                ElementsAre(HasText("ACCONTO"), HasText("---"), HasText("O       150,00")));
    EXPECT_THAT(linee(conto(3)), ElementsAre(HasText("10% SU 0,00 €        0,00"), HasText("---")));
    campione.proprietario("MORI ADA", rapporto::contratto);
    EXPECT_THAT(linee(conto(4)), ElementsAre(HasText("---")));

    campione.proprietario("VERDI LUCA"); // A namesake's account is his own.
    EXPECT_EQ(conto(5).residuo().testo(), "0,00");
    EXPECT_EQ(conto(1).residuo().testo(), "864,54");
}

TEST_F(ContoTest, ABalanceThatBroughtOnlyTheFeeIsNoExpense)
{
    const int periodo = campione.periodo("0056", giorno(1, 9), giorno(8, 9), "200,00");
    const int numero = campione.prenota("0001", periodo, "200,00");
    // All 50,00 received are the agency's fee, so the owner's part is zero. His account gains only
    // the deposit, 150,00 + 200,00, and the zero must not pass for an expense.
    registra_pagamento(archivio, {numero, giorno(7, 4), Importo::euro(50), {Importo::euro(50)}});

    EXPECT_EQ(conto(2).residuo().testo(), "350,00");
    EXPECT_THAT(elenca_movimenti(archivio, ElencoMovimenti::spese), SizeIs(1));
}

TEST_F(ContoTest, MovementsThatLeadNowhere)
{
    accoda({"07/04/2026*0002*0*0*11,00*0*0*1*1000", // the apartment that is passed over
            "07/04/2026*0002*0*0*22,00*0*0*9*0099", // no such apartment, no such description
            "07/04/2026*0002*0,50*0*0*0*0*77*56",   // no such booking
            "07/04/2026*0002*0*0*molto*0*0**"});    // no amount

    // Only the 0,50 counts, on top of 150,00. Its booking does not exist, so the row has blanks in
    // place of the dates.
    EXPECT_EQ(conto(2).residuo().testo(), "150,50");
    EXPECT_EQ(linee(conto(2))[1],
              "07/04/2026  ACCONTO AFFITTO PER IL PERIODO  0056" + QString(29, u' ') + "0,50");
    // The list does the reverse: it leaves out the 0,50 and shows the 22,00, with name and
    // description blank.
    EXPECT_THAT(elenca_movimenti(archivio, ElencoMovimenti::tutti, "0002"),
                ElementsAre(HasText("150,00"), " | 07/04/2026 - " + QString(24, u' ') + " - " +
                                                   QString(60, u' ') + " -      22,00"));
}

} // namespace
} // namespace torvela
