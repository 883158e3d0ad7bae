// One owner's season, worked by hand, for the tests of the accounts.
#pragma once

#include "store/anagrafiche.h"
#include "store/conti.h"
#include "support/finestre_test.h"

namespace torvela {

/// VERDI LUCA, owner 0001, has the apartments 0012 and 0034 and pays a commission of 10 %.
///
///   rents       300,00 + 100,00 + 500,05 + 200,00 - 50,00  =  1.050,05
///   expenses                                                     80,50
///   commission                                                  105,01 (of 105,005)
///   still due                                                   864,54
///
/// BIANCHI EVA, 0002, is under contract: her one apartment, 0056, has brought 150,00.
/// NERI UGO, 0003, has no apartment and no movement.
class StagioneTest : public FinestreTest {
protected:
    StagioneTest()
    {
        campione.agenzia();
        const QString verdi = campione.proprietario("VERDI LUCA");
        campione.appartamento("0056", campione.proprietario("BIANCHI EVA", rapporto::contratto),
                              "VIA DEL PORTO");
        campione.appartamento("0012", verdi, "VIALE ITALIA");
        campione.appartamento("0034", verdi, "VIA DELLE DUNE");
        campione.proprietario("NERI UGO");
        const QString rossi = campione.cliente("ROSSI MARIO");
        const auto periodo = [this](const QString& appartamento, int mese, const QString& prezzo) {
            return campione.periodo(appartamento, giorno(1, mese), giorno(15, mese), prezzo);
        };

        const int saldata = campione.prenota(rossi, periodo("0012", 6, "900,05"), "300,00");
        registra_pagamento(archivio, {saldata, giorno(2, 4), Importo::euro(100)});
        registra_pagamento(archivio,
                           {saldata, giorno(3, 4), Importo::da(u"550,05"), {Importo::euro(50)}});

        const int revocata = campione.prenota(rossi, periodo("0034", 7, "700,00"), "200,00");
        revoca_prenotazione(archivio, revocata, Importo::euro(50), giorno(4, 4));

        NuovaPrenotazione soli_diritti =
            campione.prenotazione(rossi, periodo("0012", 8, "1.200,50"), "0,00");
        soli_diritti.prenotazione.diritti = "50,00";
        registra_prenotazione(archivio, soli_diritti);

        registra_spesa(archivio,
                       {giorno(5, 4), verdi, "0034", Importo::da(u"80,50"), "RIPARAZIONE CALDAIA"});
        campione.prenota(campione.cliente("GALLI SARA"), periodo("0056", 6, "450,00"), "150,00");
    }

    /// Two owners named GALLI UGO, each with an apartment and a deposit on it: 0005 on 0078 has
    /// 100,00, of which he is owed 90,00; 0008 on 0090 has 700,00, of which he is owed 630,00.
    void omonimi() const
    {
        const std::tuple<QString, QString, QString> suoi[] = {{"0005", "0078", "100,00"},
                                                              {"0008", "0090", "700,00"}};
        for (const auto& [codice, appartamento, acconto] : suoi) {
            salva_proprietari(archivio, riga_nuova,
                              Campione::scheda_proprietario(codice, "GALLI UGO"));
            campione.appartamento(appartamento, codice, "VIA DEI MILLE");
            campione.prenota(
                "0001", campione.periodo(appartamento, giorno(1, 9), giorno(15, 9), "1.000,00"),
                acconto);
        }
    }
};

} // namespace torvela
