/*
 * Drives the availability window as a clerk would and compares the free periods it lists with a
 * handful written beforehand. The fixture stores two owners, two streets, three apartments and six
 * periods; a test then opens the window for one way of searching, clicks controls by name and
 * reads the period numbers back from List1. A period carries no number in its file: its number is
 * its place there, counted from 1.
 */
#include "bookings/ricerca/visu_disponib.h"
#include "support/finestre_test.h"

namespace torvela {
namespace {

using testing::ElementsAre;

const Message nessuna{"NON E' STATA TROVATA NESSUNA DISPONIBILITA' !! ", "VEDI DISPONIBILITA'"};

class DisponibilitaTest : public FinestreTest {
protected:
    DisponibilitaTest()
    {
        campione.agenzia();
        campione.proprietario("DE LUCA-NERI MARIA ANTONIETTA");
        campione.proprietario("GALLI UGO");
        scrivi("Vie.dat", {"0001**VIA ROMA* $$", "0002**LUNGOMARE NORD-EST* $$"});
        // The last field is the apartment's code, the first two point to its owner and street. So
        // 0001 belongs to DE LUCA-NERI in LUNGOMARE NORD-EST, while 0002 and 0003 belong to GALLI
        // UGO in VIA ROMA.
        scrivi("appartamenti.ind", {"0001*0002*7*BIL*SI*1*NO*PRIMO*4*ESTIVO***0001",
                                    "0002*0001*9*MON*SI*1*SI*TERRA*2*ESTIVO***0002",
                                    "0002*0001*9*QUA*SI*2**PRIMO*6*ESTIVO***0003"});
        scrivi("periodi2026.ind", periodi);
    }

    /// The period numbers listed.
    QString trovati() const
    {
        // A line starts with " | ", so three characters are dropped before the number is read: " |
        // 003 - 0001" gives 3.
        QStringList numeri;
        for (const QString& riga : clerk.lines("List1"))
            numeri << QString::number(numero(riga.sliced(3)));
        return numeri.join(u' ');
    }

    QString dopo(const QStringList& clic)
    {
        for (const QString& nome : clic)
            clerk.click(nome);
        return trovati();
    }

    // Period 2 is AFF and stays out of the answers, 3 has blanks after LIB and still counts as
    // free, and 6 has no price and an apartment that is not on file.
    QStringList periodi{
        "0001*01/07/2026*15/07/2026*1.200,50*LIB", "0001*15/07/2026*25/07/2026*900,00*AFF",
        "0001*25/07/2026*05/08/2026*850*LIB  ",    "0002*01/07/2026*16/07/2026*12.500,00*LIB",
        "0003*02/07/2026*09/07/2026*700,00*LIB",   "0099*01/08/2026*08/08/2026**LIB"};
};

TEST_F(DisponibilitaTest, ByDates)
{
    apri<visu_disponib>(Ricerca::periodi);
    clerk.click("Command1");
    clerk.pick_date("DTPicker1", giorno(1, 7));
    EXPECT_EQ(clerk.text("DTPicker2"), "02/07/2026");
    clerk.click("Command1");
    EXPECT_THAT(
        clerk.messages(),
        ElementsAre(Message{"NON E' STATA INDICATO IL PERIODO !! ", nessuna.title}, nessuna));
    clerk.pick_date("DTPicker2", giorno(15, 7));
    // A period must begin on the first day and end by the second. Up to 15/07 only 1 fits and up
    // to 16/07 also 4, while 5, from 02/07 to 09/07, is left out although it lies inside.
    EXPECT_EQ(dopo({"Command1"}), "1");
    clerk.pick_date("DTPicker2", giorno(16, 7));
    EXPECT_EQ(dopo({"Command1"}), "1 4");
    clerk.look_at("visu_disponib");
    EXPECT_EQ(dopo({"Check1", "quadriper", "Command1"}), "5");
    EXPECT_FALSE(clerk.visible("DTPicker1"));

    dopo({"tutiper", "Command1"});
    // Owner and street are cut or padded to 24 characters and the price is set right in 8, though
    // 12.500,00 keeps its nine. Period 6 keeps its line with owner and street blank, and its empty
    // price reads 0,00.
    EXPECT_THAT(
        clerk.lines("List1"),
        ElementsAre(
            " | 001 - 0001 - DE LUCA-NERI MARIA ANTON - LUNGOMARE NORD-EST       - 01/07/2026 - 15/07/2026 - 1.200,50 |",
            " | 003 - 0001 - DE LUCA-NERI MARIA ANTON - LUNGOMARE NORD-EST       - 25/07/2026 - 05/08/2026 -   850,00 |",
            " | 004 - 0002 - GALLI UGO                - VIA ROMA                 - 01/07/2026 - 16/07/2026 - 12.500,00 |",
            " | 005 - 0003 - GALLI UGO                - VIA ROMA                 - 02/07/2026 - 09/07/2026 -   700,00 |",
            " | 006 - 0099 -                          -                          - 01/08/2026 - 08/08/2026 -     0,00 |"));

    // A search that a damaged file refuses leaves no earlier answer standing.
    scrivi("periodi2026.ind", periodi + QStringList{"0001*01/09/2026"});
    clerk.click("Command1");
    EXPECT_THAT(clerk.said(), ElementsAre(HasText("periodi2026.ind NON SI LEGGE ALLA RIGA 7")));
    EXPECT_EQ(trovati(), "");
    scrivi("periodi2026.ind", periodi);
    EXPECT_EQ(dopo({"Check1"}), "");
}

TEST_F(DisponibilitaTest, ByApartment)
{
    apri<visu_disponib>(Ricerca::appartamenti);
    clerk.pick("Combo1", "0001-LUNGOMARE NORD-EST");
    clerk.look_at("visu_disponib-appartamenti");
    // Choosing the apartment is enough here: no search button is clicked.
    EXPECT_EQ(trovati(), "1 3");
    EXPECT_EQ(clerk.text("Text2"), "DE LUCA-NERI MARIA ANTONIETTA");
    EXPECT_EQ(dopo({"cambia"}), "");
    clerk.pick("Combo1", "0003");
    EXPECT_EQ(trovati(), "5");
    EXPECT_EQ(dopo({"Check2"}), "1 3 4 5 6");
    EXPECT_FALSE(clerk.visible("Text1") || clerk.visible("Combo1") || clerk.visible("cambia"));
    EXPECT_EQ(dopo({"Check2"}), "");
    EXPECT_TRUE(clerk.visible("Combo1"));
}

TEST_F(DisponibilitaTest, ByStreet)
{
    apri<visu_disponib>(Ricerca::vie);
    EXPECT_FALSE(clerk.visible("VEDI"));
    // Ticking Check3 and unticking it leaves no street chosen, so VEDI answers with a message.
    dopo({"Check3", "Check3", "VEDI"});
    EXPECT_THAT(clerk.said(), ElementsAre(HasText("SCEGLI UNA VIA")));
    clerk.pick("Combo2", "VIA ROMA");
    EXPECT_EQ(dopo({"VEDI"}), "4 5");
    clerk.look_at("visu_disponib-vie");
    EXPECT_EQ(dopo({"Check4", "Check3", "VEDI"}), "4 5 6");
    // Period 4 is the one whose apartment is MON; Option3 further down leaves 1 and 3, whose
    // apartment is BIL.
    EXPECT_EQ(dopo({"Option2", "VEDI"}), "4");

    EXPECT_EQ(dopo({"CAMBIAVIA"}), "");
    clerk.pick("Combo2", "VIA ROMA");
    EXPECT_EQ(dopo({"VEDI"}), "4"); // The kind outlasts a change of street.
    dopo({"CAMBIAVIA", "Option3"});
    clerk.pick("Combo2", "LUNGOMARE");
    EXPECT_EQ(dopo({"VEDI"}), "1 3");
}

TEST_F(DisponibilitaTest, ByMonthAndStillSoAfterAPrint)
{
    apri<visu_disponib>(Ricerca::mese);
    EXPECT_EQ(dopo({"Command2"}), "1 3 4 5 6");
    clerk.look_at("visu_disponib-mese");
    clerk.pick("Combo3", "AGOSTO");
    // A period belongs to the month it begins in: 3 ends on 05/08 and is still not listed for
    // AGOSTO.
    EXPECT_EQ(dopo({"Command2"}), "6");
    clerk.pick("Combo3", "LUGLIO");
    EXPECT_EQ(dopo({"bilomes", "Command2", "stampa"}), "1 3");
    EXPECT_EQ(stampante.fogli.size(), 1U);
    EXPECT_EQ(dopo({"Command2"}), "1 3");
    clerk.pick("List1", "003");
    EXPECT_EQ(clerk.text("Text5"), "25/07/2026");
}

TEST_F(DisponibilitaTest, ALineOpensThePickerOnItsOwnPeriodAndNothingIsStored)
{
    // The six periods grow to 998, so the two added next are 999 and 1000, the last with one digit
    // more than the three the list pads to.
    while (periodi.size() < 998)
        periodi << "0002*01/05/2026*02/05/2026**PROP";
    periodi << "0001*01/09/2026*08/09/2026*500,00*LIB"
            << "0001*08/09/2026*15/09/2026*400,00*LIB";
    scrivi("periodi2026.ind", periodi);
    const auto prima = fotografia();
    apri<visu_disponib>(Ricerca::appartamenti);
    clerk.pick("Combo1", "0001");
    clerk.pick("List1", "| 1000 -");
    EXPECT_FALSE(clerk.window("visu_disponib")->isEnabled());
    EXPECT_EQ(clerk.text("Text1") + clerk.text("Text3"), "0001LUNGOMARE NORD-EST");

    // Another period's first day is not inside it, and any move of the bar drops the new day.
    clerk.double_click("Text5");
    // Period 1000 runs from 08/09 to 15/09, so this day is outside it. VEDI must stay on 1000 and
    // not go to 999, which begins on that day.
    clerk.pick_date("DTPicker1", giorno(1, 9));
    clerk.click("VEDI");
    EXPECT_EQ(clerk.text("Text40") + clerk.text("Text5"), "100001/09/2026");
    // A position of the bar is not a period number: 997 brings up period 999.
    clerk.scroll("HScroll1", 997);
    EXPECT_EQ(clerk.text("Text40") + clerk.text("Text6"), "99908/09/2026");
    clerk.click("ESCI");
    clerk.click("ESCI");
    EXPECT_EQ(clerk.front_name(), "MENU");
    EXPECT_EQ(fotografia(), prima);
}

} // namespace
} // namespace torvela
