/*
 * Finds which register codes the other archives name. codici_citati() joins the sets that
 * codici_in() collects over all years, while serve_ancora() puts its questions to citati_ora(),
 * which looks at current years and stops at the first hit. The former works on the raw contents of
 * the files and goes on past damage; the latter opens each table through a Transazione that is
 * never committed, and that refuses a damaged one.
 */
#include "store/citazioni.h"

#include <algorithm>

namespace torvela {
namespace {

/// In the file of every year or, for a table without years, in its one file.
template <class Record>
QSet<QString> codici_in(const Archivio& archivio, QString Record::*campo)
{
    // A set, because a table without years gives the same name for every year and would otherwise
    // be read once for each.
    std::set<QString> nomi;
    for (const int anno : archivio.anni())
        nomi.insert(archivio.dell_anno(anno).nome_file<Record>());

    const Folder cartella = archivio.apri(schema<Record>().cartella);
    QSet<QString> codici;
    // A missing file counts as one that names nothing, and is not created.
    for (const QString& nome : nomi)
        codici |= Tabella<Record>::codici(cartella.read(nome).value_or(QByteArray{}), campo);
    return codici;
}

/// Whether a current record has one of these codes in the field.
template <class Record>
bool citati_ora(const Archivio& archivio, QDate oggi, QString Record::*campo,
                const QStringList& codici)
{
    const auto li_cita = [&](const Record& record) {
        return std::ranges::any_of(
            codici, [&](const QString& codice) { return stesso_codice(record.*campo, codice); });
    };
    return std::ranges::any_of(archivio.anni(), [&](int anno) {
        // With 2022 as the working year and today in 2024, the files of 2022, 2024 and 2025 count
        // and that of 2023 does not.
        if (anno != archivio.anno_gestione() && anno < oggi.year())
            return false;
        // The Transazione keeps a reference to its archive, so this copy has to outlive it.
        const Archivio annata = archivio.dell_anno(anno);
        return Transazione{annata}.tabella<Record>().trova(li_cita) != 0;
    });
}

} // namespace

template <>
QSet<QString> codici_citati<Cliente>(const Archivio& archivio)
{
    return codici_in(archivio, &Prenotazione::cliente) | codici_in(archivio, &Fattura::cliente);
}

template <>
QSet<QString> codici_citati<Proprietario>(const Archivio& archivio)
{
    return codici_in(archivio, &Appartamento::proprietario) |
           codici_in(archivio, &Banca::proprietario) |
           codici_in(archivio, &Movimento::proprietario) |
           codici_in(archivio, &Fattura::proprietario);
}

template <>
QSet<QString> codici_citati<Appartamento>(const Archivio& archivio)
{
    return codici_in(archivio, &Periodo::appartamento) |
           codici_in(archivio, &Prenotazione::appartamento) |
           codici_in(archivio, &Movimento::appartamento);
}

bool serve_ancora(const Archivio& archivio, const Cliente& cliente, QDate oggi)
{
    return citati_ora(archivio, oggi, &Prenotazione::cliente, {cliente.codice}) ||
           citati_ora(archivio, oggi, &Fattura::cliente, {cliente.codice});
}

bool serve_ancora(const Archivio& archivio, const Proprietario& proprietario, QDate oggi)
{
    QStringList appartamenti;
    // An apartment record alone does not keep its owner; a period or a booking of that apartment
    // does. With no apartments the list is empty and nothing can match it.
    for (const Appartamento& appartamento : carica_appartamenti(archivio)) {
        if (stesso_codice(appartamento.proprietario, proprietario.codice))
            appartamenti << appartamento.codice;
    }
    return citati_ora(archivio, oggi, &Movimento::proprietario, {proprietario.codice}) ||
           citati_ora(archivio, oggi, &Fattura::proprietario, {proprietario.codice}) ||
           citati_ora(archivio, oggi, &Periodo::appartamento, appartamenti) ||
           citati_ora(archivio, oggi, &Prenotazione::appartamento, appartamenti);
}

} // namespace torvela
