// A fixture for the apartment card, with the steps that its tests share.
#pragma once

#include "owners_apartments/appartament.h"
#include "support/finestre_test.h"

namespace torvela {

class SchedaTest : public FinestreTest {
protected:
    void apri_scheda_di(const QString& proprietario)
    {
        apri<appartament>();
        clerk.pick("Combo1", proprietario);
    }

    /// Every required box after the street.
    void compila_dati()
    {
        clerk.type("Text3", "3");
        clerk.click("Text4");
        clerk.type("Text5", "1");
        clerk.double_click("Text6");
        clerk.click("Text7");
        clerk.type("Text8", "4");
    }

    /// Returns what the card had to say after its question.
    QStringList registra_scheda(Answer risposta = Answer::yes)
    {
        clerk.will_answer({risposta});
        clerk.pick("Combo2", "ESTIVO");
        const QStringList detto = clerk.said();
        EXPECT_EQ(detto.value(0), "SEI SICURO DI SALVARE IL NUOVO APPARTAMENTO ? ");
        return detto.mid(1);
    }
};

} // namespace torvela
