/*
 * Checks the money records of a year: payments to owners, expenses, invoices, and the reading of
 * movement lines back into their kinds. Payments and expenses share saldi2026.dat, while cheques
 * and expense descriptions leave a second record in files of their own. Reading needs the bookings
 * as well, because a movement line does not state its kind.
 */
#include "store/conti.h"
#include "store/movimenti.h"
#include "support/archivio_test.h"

namespace torvela {
namespace {

using testing::ElementsAre;
using ContiTest = ArchivioTest;

TEST_F(ContiTest, ExpensesAndChequesLeaveTheirRecords)
{
    // The account number becomes part of a file name, so its slashes turn into underscores:
    // "../12/345" gives ContoCorr.._12_3452026.dat.
    scrivi("../programma/BANCHE.IND", {"BANCA,AGENZIA,../12/345,,ROMA,,0000"});
    campione.appartamento("0012", campione.proprietario("VERDI"), "VIA ROMA");
    paga_proprietario(archivio, {giorno(1, 8), "0001", Importo::euro(1250), true});
    paga_proprietario(archivio, {giorno(2, 8), "0001", Importo::euro(10), false});
    registra_spesa(archivio, {giorno(3, 8), "0001", "0012", Importo::euro(80), "VETRO"});

    // Refused for lack of an owner, of an amount and of a real apartment, in that order.
    EXPECT_THROW(paga_proprietario(archivio, {giorno(1, 8), "", Importo::euro(1)}), Refusal);
    EXPECT_THROW(paga_proprietario(archivio, {giorno(1, 8), "0001", {}}), Refusal);
    EXPECT_THROW(registra_spesa(archivio, {giorno(1, 8), "0001", "0000", Importo::euro(1)}),
                 Refusal);
    EXPECT_THAT(righe("saldi2026.dat"),
                ElementsAre("01/08/2026*0001*0*0*1.250,00*0*0**", "02/08/2026*0001*0*0*10,00*0*0**",
                            "03/08/2026*0001*0*0*80,00*0*0* 1 *0012"));
    // The final 3 is the line of this expense in saldi2026.dat and ties the description to its
    // amount.
    EXPECT_THAT(righe("spese2026.dat"), ElementsAre("0012*VETRO*3"));
    // One line only: the payment marked true leaves it, the one marked false does not.
    EXPECT_THAT(righe("ContoCorr.._12_3452026.dat"), ElementsAre("****"));
}

TEST_F(ContiTest, AnInvoiceTakesItsOwnOrTheNextNumberAndARegisteredAddressee)
{
    campione.cliente("ROSSI MARIO");
    Fattura fattura{giorno(1, 9), "1", "0001", "", "A\r\nB", "100,00", "22,00", "1", "", "122,00"};
    salva_fatture(archivio, fattura);
    // Saving number 1 again replaces its line. After that only 1 or 2 would be accepted, so 3 is
    // refused for leaving a gap.
    salva_fatture(archivio, fattura);
    for (const QString numero : {"3", "0", "", "CANC"}) {
        fattura.numero = numero;
        EXPECT_THROW(salva_fatture(archivio, fattura), Refusal) << numero;
    }
    EXPECT_THROW(salva_fatture(archivio, {.numero = "2", .cliente = "0001"}), Refusal);
    for (const auto& [cliente, proprietario] : {std::pair{"", ""}, {"0099", ""}, {"", "0099"}})
        EXPECT_THROW(salva_fatture(archivio, {giorno(1, 9), "2", cliente, proprietario}), Refusal);
    // The line break inside the text is stored as a vertical tab, since a real one would split the
    // record in two.
    EXPECT_THAT(righe("fatture2026.dat"),
                ElementsAre("01/09/2026*1*0001**A\vB*100,00*22,00*1**122,00"));
}

TEST_F(ContiTest, LookalikeMovementsAreToldApart)
{
    scrivi("prenotazioni2026.dat",
           {"0012*0001*01/07/2026*15/07/2026*500,00*500*0,00*0,00*0,00*01/07/2026**5*1****"});
    // The expense, the balance and the owner's payment all carry their amount in the fifth field.
    // What differs is the way zeros are written, the blanks around the 1, the date and whether an
    // apartment follows.
    scrivi("saldi2026.dat",
           {"01/02/2026*0001*0*0*80,00*0*0* 1 *0012",
            "01/03/2026*0001*0,00*50,00*0*0,00*150,00*1*0012", "",
            "01/04/2026*0001*500,00*0*0*0*0*1*0012", "01/07/2026*0001*0*0,00*50,00*0*0*    1 *0012",
            "15/07/2026*0001*0*0*0*0*-150,00*001*0012", "01/08/2026*0001*0*0*10,00*0*0**"});
    const auto movimenti = leggi_movimenti(carica_saldi(archivio), carica_prenotazioni(archivio));

    using enum TipoMovimento;
    std::vector<TipoMovimento> tipi;
    for (const MovimentoLetto& movimento : movimenti)
        tipi.push_back(movimento.tipo);
    // The empty line yields sconosciuto instead of being dropped, so positions in the result still
    // match lines in the file.
    EXPECT_THAT(tipi, ElementsAre(spesa, prenotazione, sconosciuto, acconto, saldo,
                                  rimborso_cauzione, pagamento_proprietario));
    // The expense names the booked apartment but belongs to no booking, which 0 expresses.
    EXPECT_EQ(movimenti[0].prenotazione, 0);
    EXPECT_EQ(movimenti[1].diritti, Importo::euro(50));
    EXPECT_EQ(movimenti[1].saldo, Importo{});
}

} // namespace
} // namespace torvela
