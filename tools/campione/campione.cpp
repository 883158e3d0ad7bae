/*
 * Supplies fixed sample records and saves them through the store, so that tests and sample
 * archives share the same agency, owners' details and clients' details. Records build on one
 * another: an apartment needs its owner's code, and a booking takes its apartment, dates and rent
 * from a period already saved. What one call returns is what the next one expects.
 */
#include "campione/campione.h"

#include "store/agenzia.h"
#include "store/anagrafiche.h"
#include "store/periodi.h"

namespace torvela {

Agenzia Campione::impostazioni()
{
    // Amounts are text with a decimal comma, the form that Importo::da() is given when these
    // settings are used in calculations.
    return {.nome = "CASE AL MARE",
            .via = "DEI PINI 12",
            .citta = "CERVIA - RA",
            .telefono = "0544 000111",
            .partita_iva = "01234567897",
            .responsabile = "ANNA FERRI",
            .tel_responsabile = "333 0001122",
            .diritti = "50,00",
            .perc_affitti = "10",
            .perc_iva = "22",
            .cauzione_minima = "150,00",
            .pulizia = "40,00",
            .email = "info@example.org",
            .perc_cauzione = "10",
            .cap = "48015",
            .ingresso_mensile = "16",
            .uscita_mensile = "10",
            .ingresso_quindicinale = "15",
            .uscita_quindicinale = "9",
            .ingresso_settimanale = "17",
            .uscita_settimanale = "11",
            .ingresso_agosto = "18",
            .uscita_agosto = "8",
            .intestatario_assegno = "1",
            .affitto_con_iva = "no",
            .costo_lenzuola = "10,00",
            .costo_letto = "15,00"};
}

// The values are given by position, so they must follow the order of the fields in Proprietario.
// Only code, name and type vary; nothing is saved.
Proprietario Campione::scheda_proprietario(const QString& codice, const QString& nome,
                                           const QString& tipo)
{
    return {nome,         "EMILIA 5", "BOLOGNA",      "BO", "40121",
            "051 000222", codice,     codice_fiscale, tipo, "proprietario@example.org"};
}

Cliente Campione::scheda_cliente(const QString& codice, const QString& nome)
{
    return {codice,  nome,           "DANTE 8",
            "20121", "MILANO",       "02 000333",
            "MI",    codice_fiscale, "cliente@example.org"};
}

// The account holder is taken from the agency passed in, so a test with its own agency name gets
// matching bank details.
void Campione::agenzia(const Agenzia& agenzia) const
{
    salva_agenzia(archivio_, agenzia,
                  {.banca = "BANCA DELLA RIVIERA",
                   .intestatario = agenzia.nome,
                   .conto = "123456",
                   .citta = "CERVIA",
                   .iban = iban});
}

// Asks for the next code and uses it at once; another owner saved between the two steps could take
// the same code.
QString Campione::proprietario(const QString& nome, const QString& tipo) const
{
    const QString codice = prossimo_codice_proprietario(archivio_);
    salva_proprietari(archivio_, riga_nuova, scheda_proprietario(codice, nome, tipo));
    return codice;
}

QString Campione::cliente(const QString& nome) const
{
    const QString codice = prossimo_codice_cliente(archivio_);
    salva_clienti(archivio_, riga_nuova, scheda_cliente(codice, nome));
    return codice;
}

// Saves the street before the apartment, which is linked to it by name. The owner must be a code,
// as proprietario() returns it, not a name.
void Campione::appartamento(const QString& codice, const QString& proprietario,
                            const QString& via) const
{
    salva_vie(archivio_, via);
    salva_appartamenti(archivio_, riga_nuova,
                       {.proprietario = proprietario,
                        .numero_civico = "7",
                        .tipo = "BIL",
                        .soggiorno = "SI",
                        .bagni = "1",
                        .giardino = "NO",
                        .piano = "PRIMO",
                        .posti_letto = "4",
                        .periodicita = "ESTIVO",
                        .codice = codice},
                       via);
}

// Only an empty price marks the period as the owner's; even "0,00" makes it free to let.
int Campione::periodo(const QString& appartamento, QDate dal, QDate al, const QString& prezzo) const
{
    const QString stato =
        prezzo.isEmpty() ? stato_periodo::del_proprietario : stato_periodo::libero;
    return salva_periodo(archivio_, riga_nuova, {appartamento, dal, al, prezzo, stato});
}

NuovaPrenotazione Campione::prenotazione(const QString& cliente, int periodo,
                                         const QString& acconto) const
{
    // The list is loaded afresh on each call, so a period saved a moment ago is found. The number
    // must be one that periodo() returned.
    const Periodo scelto = carica_periodi(archivio_)[periodo];
    return {.prenotazione = {.appartamento = scelto.appartamento,
                             .cliente = cliente,
                             .dal = scelto.dal,
                             .al = scelto.al,
                             .affitto = scelto.prezzo,
                             .acconto = acconto,
                             .diritti = "0,00",
                             .pulizia = "0,00",
                             .cauzione = "0,00",
                             .periodo = QString::number(periodo)},
            .data = giorno(1, 3)};
}

int Campione::prenota(const QString& cliente, int periodo, const QString& acconto) const
{
    return registra_prenotazione(archivio_, prenotazione(cliente, periodo, acconto));
}

} // namespace torvela
