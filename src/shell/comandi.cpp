#include "shell/comandi.h"

namespace torvela {

Comandi tabella_comandi()
{
    using enum Meanwhile;
    Comandi comandi;
    comandi.disponibilita = {
        {"RICERCA PER PERIODI", hide_me, nessuna_finestra},
        {"RICERCA PER APPARTAMENTI", hide_me, nessuna_finestra},
        {"RICERCA PER VIE", hide_me, nessuna_finestra},
        {"RICERCA PER MESE", hide_me, nessuna_finestra},
    };
    comandi.prenotazioni = {
        {"INSERISCI PRENOTAZIONE", hide_me, nessuna_finestra},
        {"VISUALIZZA PRENOTAZIONI", hide_me, nessuna_finestra},
        {"SALDO PRENOTAZIONE", hide_me, nessuna_finestra},
        {"REVOCA PRENOTAZIONE", hide_me, nessuna_finestra},
        {"RISTAMPA PRENOTAZIONE", disable_me, nessuna_finestra},
        {"AGGIUNGI NOTA", disable_me, nessuna_finestra},
    };
    comandi.proprietari = {
        {"GESTIONE PROPRIETARI", hide_me, nessuna_finestra},
        {"INSERISCI ACCONTI / SALDI", hide_me, nessuna_finestra},
        {"INSERIMENTO SPESE", hide_me, nessuna_finestra},
        {"VEDI ACCONTI / SALDI", hide_me, nessuna_finestra},
        {"ESTRATTO CONTO", hide_me, nessuna_finestra},
        {"FATTURA", hide_me, nessuna_finestra},
        {"SPESE EFFETTUATE", hide_me, nessuna_finestra},
    };
    comandi.clienti = {
        {"GESTIONE CLIENTI", hide_me, nessuna_finestra},
        {"SALDO  PRENOTAZIONE", hide_me, nessuna_finestra},
        {"FATTURAZIONE", hide_me, nessuna_finestra},
        {"RESTITUZIONE CAUZIONE", disable_me, nessuna_finestra},
        {"VISUALIZZA CONTEGGI"},
    };
    comandi.appartamenti = {
        {"INSERIMENTO / MODIFICA", hide_me, nessuna_finestra},
        {"CONTROLLO DISPONIBILITA'", hide_me, nessuna_finestra},
        {"VISUALIZZA PRENOTAZIONE"},
    };
    comandi.contabilita = {"CONTABILITA'", hide_me, nessuna_finestra};
    comandi.stampe = {"STAMPE", disable_me, nessuna_finestra};
    comandi.fatture = {
        {.voce = "Emetti fattura al proprietario ", .apertura = nessuna_finestra},
        {.voce = "Emetti fattura al cliente", .apertura = nessuna_finestra},
        {"Incassa fattura"},
    };
    comandi.controllo_ingressi = nessuna_finestra;
    return comandi;
}

QStringList voci(const std::vector<Comando>& comandi)
{
    QStringList testi;
    for (const Comando& comando : comandi)
        testi << comando.voce;
    return testi;
}

} // namespace torvela
