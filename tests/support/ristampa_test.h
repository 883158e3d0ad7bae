// A fixture for the windows that print a receipt again. ROSSI has the bookings 1 and 3, VERDI has
// booking 2, and BIANCHI has none.
#pragma once

#include "support/finestre_test.h"

namespace torvela {

class RistampaTest : public FinestreTest {
protected:
    RistampaTest()
    {
        campione.agenzia();
        campione.appartamento("0012", campione.proprietario("NERI ADA"), "DEI MILLE");
        const QString rossi = campione.cliente("ROSSI MARIO");
        prenota(rossi, 6, "1.200,00");
        prenota(campione.cliente("VERDI LUCA"), 7, "2.375,00");
        prenota(rossi, 8, "1.600,00");
        campione.cliente("BIANCHI ADA");
    }

    void prenota(const QString& cliente, int mese, const QString& affitto) const
    {
        campione.prenota(
            cliente, campione.periodo("0012", giorno(1, mese), giorno(15, mese), affitto), "300");
    }

    /// Presses a button, and returns every text on what it printed, a cell a line.
    QString stampa(const QString& pulsante)
    {
        stampante.fogli.clear();
        clerk.click(pulsante);
        QString testo;
        for (const sheet::Sheet& foglio : stampante.fogli) {
            for (const auto& [numero, riga] : foglio.rows()) {
                for (const auto& [colonna, cella] : riga.cells)
                    testo += cella.text + u'\n';
            }
        }
        return testo;
    }

    /// Those of these controls that are on show, joined by blanks.
    QString visibili(QStringList nomi) const
    {
        nomi.removeIf([this](const QString& nome) { return !clerk.visible(nome); });
        return nomi.join(u' ');
    }

    QString ricerca(const QString& pulsante) const
    {
        return visibili({"Label6", "Label7", "Combo1", "Text1", "List1", pulsante});
    }
};

} // namespace torvela
