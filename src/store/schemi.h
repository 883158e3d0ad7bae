// What one table's file has of its own: name, capacity, field order and loader rule.
#pragma once

#include <QDate>
#include <QString>

#include <vector>

namespace torvela {

enum class Cartella { dati, programma };

/// What a loader does at a line that is too short or has an unreadable date. No choice loses it.
enum class Tolleranza {
    /// The load stops there.
    nessuna,
    /// As above, but a line without any separator is kept, as an empty row.
    righe_senza_campi,
    /// The line is kept as it is, as an empty row, so that later rows keep their numbers.
    conserva,
    /// The missing fields are taken as empty.
    completa,
};

template <class Record>
struct Campo {
    enum class Forma { testo, testo_a_righe, data, data_facoltativa };

    Campo(QString Record::*membro, Forma come = Forma::testo) : testo(membro), forma(come) {}
    Campo(QDate Record::*membro, Forma come = Forma::data) : data(membro), forma(come) {}

    QString Record::*testo = nullptr;
    QDate Record::*data = nullptr;
    Forma forma;
};

template <class Record>
struct Schema {
    QString file; ///< "{anno}" stands for the working year, "{conto}" for an account number
    Cartella cartella = Cartella::dati;
    int capacita = 0;
    /// What the user can do in the program when the table is full.
    QString se_pieno = "PER CONTINUARE SCEGLI UN'ALTRA CARTELLA DATI";
    QChar separatore = u'*';
    std::vector<Campo<Record>> campi;
    QString chiusura; ///< a fixed last item after the fields, if the file has one
    Tolleranza tolleranza = Tolleranza::nessuna;
    bool (*eliminato)(const Record&) = nullptr; ///< which rows a rewrite leaves out
};

template <class Record>
const Schema<Record>& schema();

} // namespace torvela
