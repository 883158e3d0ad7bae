// The one builder of sample archives. It goes through the store, as the windows do.
#pragma once

#include "store/prenotazioni.h"

namespace torvela {

class Campione {
public:
    static constexpr QLatin1String codice_fiscale{"RSSMRA80A01H501U"};
    static constexpr QLatin1String iban{"IT60X0542811101000000123456"};

    /// Fee 50, commission 10 %, VAT 22 %, cleaning 40, security deposit 10 % and at least 150,
    /// linen 10, extra bed 15.
    static Agenzia impostazioni();
    static Proprietario scheda_proprietario(const QString& codice, const QString& nome,
                                            const QString& tipo = rapporto::provvigione);
    static Cliente scheda_cliente(const QString& codice, const QString& nome);

    explicit Campione(const Archivio& archivio) : archivio_(archivio) {}

    /// Days of the working year.
    QDate giorno(int giorno, int mese) const { return {archivio_.anno_gestione(), mese, giorno}; }

    void agenzia(const Agenzia& agenzia = impostazioni()) const;
    /// Each returns the new code.
    QString proprietario(const QString& nome, const QString& tipo = rapporto::provvigione) const;
    QString cliente(const QString& nome) const;
    void appartamento(const QString& codice, const QString& proprietario, const QString& via) const;
    /// Returns the period's number. Without a price the owner keeps it.
    int periodo(const QString& appartamento, QDate dal, QDate al, const QString& prezzo) const;

    /// A booking of a whole period at its price, taken on 1 March, with the agency's items due.
    NuovaPrenotazione prenotazione(const QString& cliente, int periodo,
                                   const QString& acconto) const;
    /// Stores that booking and returns its number.
    int prenota(const QString& cliente, int periodo, const QString& acconto) const;

private:
    const Archivio& archivio_;
};

} // namespace torvela
