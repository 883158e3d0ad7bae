#include "panels/elenchi_di_scelta.h"

namespace torvela {

Lines nomi_dei_clienti(const Clienti& clienti)
{
    Lines nomi;
    for (const int riga : clienti.numeri())
        nomi.push_back({clienti[riga].nominativo, riga});
    return nomi;
}

int riga_del_cliente(const Clienti& clienti, const QString& nome)
{
    if (nome.trimmed().isEmpty())
        return 0;
    return clienti.trova(
        [&](const Cliente& cliente) { return stesso_nome(cliente.nominativo, nome); });
}

Lines numeri_di_ricevuta(const Prenotazioni& prenotazioni)
{
    Lines numeri;
    for (const int riga : prenotazioni.numeri())
        numeri.push_back({con_zeri(riga, 3), riga});
    return numeri;
}

int prenotazione_indicata(const Prenotazioni& prenotazioni, const QString& testo)
{
    const int riga = leggi_numero(testo).value_or(0);
    return prenotazioni.contiene(riga) ? riga : 0;
}

} // namespace torvela
