// The one generic table: the rows of a text file, numbered from 1 like its lines.
#pragma once

#include "common/codici.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>

#include <optional>
#include <ranges>
#include <vector>

namespace torvela {

/// The lines of a text, without their endings and without the empty ones at its end.
QList<QStringView> righe_di(QStringView testo);

/// What a transaction needs of a table, whatever its record.
class TabellaBase {
public:
    virtual ~TabellaBase() = default;
    virtual bool modificata() const = 0;
    virtual QByteArray contenuto() const = 0;
};

/// A copy of a file as it was when loaded. Changes reach the file only through a Transazione.
template <class Record>
class Tabella final : public TabellaBase {
public:
    Tabella() = default;
    Tabella(QString file, const QByteArray& contenuto);
    /// Empty, and already counting as changed.
    static Tabella da_capo(QString file);

    /// Nothing when the line is too short or a date in it cannot be read.
    static std::optional<Record> leggi_riga(QStringView riga);
    /// The codes in one field of a file, as chiave_codice() gives them. Far quicker than a load,
    /// and each line is taken on its own, so a damaged one hides no other.
    static QSet<QString> codici(const QByteArray& contenuto, QString Record::*campo);

    int righe() const { return static_cast<int>(record_.size()); }
    bool contiene(int riga) const { return riga >= 1 && riga <= righe(); }
    auto numeri() const { return std::views::iota(1, righe() + 1); }
    auto begin() const { return record_.begin(); }
    auto end() const { return record_.end(); }

    /// A row that does not exist, row 0 included, reads as an empty record.
    const Record& operator[](int riga) const&;
    Record operator[](int riga) const&& { return (*this)[riga]; }

    /// The first row that meets the condition, or 0.
    template <class Condizione>
    int trova(Condizione condizione) const
    {
        for (const int riga : numeri()) {
            if (condizione((*this)[riga]))
                return riga;
        }
        return 0;
    }

    /// The first row with this code, or 0. Indexed, so it may be called for each line of a list.
    int riga_del_codice(QStringView codice) const;
    const Record& con_codice(QStringView codice) const& { return (*this)[riga_del_codice(codice)]; }
    Record con_codice(QStringView codice) const&& { return con_codice(codice); }

    /// Refuses, naming file and line, when the load stopped early or kept a line's fields unread.
    void esigi_integra() const;

    // Each change refuses a full table, and a text that the file cannot hold.
    int aggiungi(const Record& nuovo);
    void sostituisci(int riga, const Record& nuovo);
    /// Row 0 adds the record. Returns the row it went to.
    int salva(int riga, const Record& record);
    /// The later rows move up by one.
    void elimina(int riga);

    /// Marked as deleted in the file: the next write will leave it out.
    bool eliminata(int riga) const;
    bool modificata() const override { return modificata_; }
    QByteArray contenuto() const override;

private:
    bool carica_riga(QStringView riga);
    void esigi_riga(int riga) const;
    void segna_guasto();
    void segna_modifica();

    QString file_;
    QString letto_; ///< the file's text as loaded; never changed, so the rows may point into it
    std::vector<Record> record_;
    std::vector<QString> testi_; ///< each row's line, so that untouched rows go back as they came
    int riga_guasta_ = 0;        ///< the first whose fields could not be read
    bool modificata_ = false;
    mutable QHash<QString, int> indice_;
};

} // namespace torvela
