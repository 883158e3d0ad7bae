// A fixture for the windows that work on bookings already taken: one apartment, whose owner and
// street hold a hyphen, and one client.
#pragma once

#include "bookings/pagamenti/visuprenotcliente.h"
#include "support/finestre_test.h"

#include <QLineEdit>

namespace torvela {

class StagionePrenotata : public FinestreTest {
protected:
    StagionePrenotata()
    {
        campione.agenzia();
        campione.appartamento("0012", campione.proprietario("DE-LUCA ANNA"), "VIA TRENTO-TRIESTE");
    }

    /// A week from this day for 1.200,00, with 400,00 paid and the agency's items due.
    NuovaPrenotazione settimana(const QString& cliente, QDate dal) const
    {
        const int periodo = campione.periodo("0012", dal, dal.addDays(7), "1.200,00");
        return campione.prenotazione(cliente, periodo, "400,00");
    }

    int prenota(const QString& cliente, QDate dal) const
    {
        return registra_prenotazione(archivio, settimana(cliente, dal));
    }

    /// The same week for ROSSI, who pays the cleaning and the security deposit on booking.
    int prenota_con_cauzione(QDate dal) const
    {
        NuovaPrenotazione nuova = settimana(rossi, dal);
        nuova.prenotazione.pulizia = "40,00";
        nuova.prenotazione.cauzione = "150,00";
        nuova.nota = "ARRIVA IN SERATA";
        return registra_prenotazione(archivio, nuova);
    }

    void salda(int prenotazione) const
    {
        registra_pagamento(archivio, {prenotazione, giorno(2, 4), Importo::euro(800)});
    }

    /// Opens ROSSI's bookings on the one that begins on this day.
    void scegli(Operazione operazione, QDate dal)
    {
        apri<VisuPrenotCliente>(operazione);
        clerk.enter("Text1", "rossi");
        clerk.pick("List1", data_breve(dal) + " - ");
    }

    /// Whether the box is wide enough for the whole of its text.
    bool mostra_intero(const QString& casella) const
    {
        const auto& box = clerk.control<QLineEdit>(casella);
        return box.width() >= box.fontMetrics().horizontalAdvance(box.text()) + 16;
    }

    QStringList visibili(QStringList controlli) const
    {
        controlli.removeIf([this](const QString& controllo) { return !clerk.visible(controllo); });
        return controlli;
    }

    const QString rossi = campione.cliente("ROSSI MARIO");
    const QDate luglio = giorno(4, 7);
    const QDate agosto = giorno(1, 8);
};

} // namespace torvela
