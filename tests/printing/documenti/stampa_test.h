// A fixture with the supplied templates, one owner, one apartment and one client.
#pragma once

#include "printing/documenti/documenti.h"
#include "support/archivio_test.h"
#include "support/stampante_di_prova.h"

namespace torvela {

class StampaTest : public ArchivioTest {
protected:
    StampaTest()
    {
        installa();
        campione.agenzia();
        campione.appartamento("0012", campione.proprietario("NERI-CONTI ADA"), "DEI MILLE");
        campione.cliente("ROSSI MARIO");
    }

    /// The sheet printed last.
    const sheet::Sheet& foglio() const { return stampante.fogli.at(stampante.fogli.size() - 1); }

    /// The text of a cell of that sheet, named like "B12".
    QString cella(const QString& nome) const
    {
        return foglio().text(nome.sliced(1).toInt(), nome.front().unicode() - u'A' + 1);
    }

    /// The texts of a row, joined by "¦".
    QString riga(int numero, int colonne) const
    {
        QStringList testi;
        for (int colonna = 1; colonna <= colonne; ++colonna)
            testi << foglio().text(numero, colonna);
        return testi.join("¦");
    }

    void attese(std::initializer_list<std::pair<const char*, QString>> celle) const
    {
        for (const auto& [nome, testo] : celle)
            EXPECT_EQ(cella(nome), testo) << nome;
    }

    /// Puts records into a table as they are, past the rules of the store.
    template <class Record>
    void aggiungi(const std::vector<Record>& nuovi) const
    {
        Transazione t{archivio};
        for (const Record& nuovo : nuovi)
            t.tabella<Record>().aggiungi(nuovo);
        t.commit();
    }

    StampanteDiProva stampante{archivio};
};

} // namespace torvela
