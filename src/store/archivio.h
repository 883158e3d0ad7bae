// Where the archives are, and the transaction through which they change.
#pragma once

#include "platform/folder.h"
#include "platform/key_store.h"
#include "store/schemi.h"
#include "store/tabella.h"

#include <map>
#include <memory>

namespace torvela {

/// The two folders and the working year. It holds no rows: every load reads the file as it is now,
/// so nothing from another year, another folder or before a restore can be shown or written back.
class Archivio {
public:
    Archivio(Disk& disco, KeyStore& chiavi, QString cartella_programma, int anno_gestione);

    const QString& cartella_programma() const { return cartella_programma_; }
    const QString& cartella_dati() const { return cartella_dati_; }
    int anno_gestione() const { return anno_gestione_; }
    QString file_logo() const;
    QString cartella_stampe() const;

    void imposta_anno(int anno) { anno_gestione_ = anno; }
    /// Takes the data folder from "cartella.txt"; keeps the present one when that names none.
    void leggi_cartella();
    /// Moves to this data folder, and remembers it for the next start.
    void salva_cartella(const QString& cartella);

    Disk& disco() const { return *disco_; }
    KeyStore& chiavi() const { return *chiavi_; }
    Folder apri(Cartella quale) const;

    template <class Record>
    QString nome_file(const QString& conto = {}) const
    {
        return completa_nome(schema<Record>().file, conto);
    }

    /// A missing file is created empty.
    template <class Record>
    Tabella<Record> carica(const QString& conto = {}) const
    {
        const QString file = nome_file<Record>(conto);
        return {file, apri(schema<Record>().cartella).read_or_create(file)};
    }

private:
    QString completa_nome(QString modello, const QString& conto) const;

    Disk* disco_;
    KeyStore* chiavi_;
    QString cartella_programma_;
    QString cartella_dati_;
    bool cartella_non_ricordata_ = false;
    int anno_gestione_;
};

/// Everything that one confirmation writes, to the tables of one folder. Leaving its scope without
/// commit() changes nothing.
class Transazione {
public:
    explicit Transazione(const Archivio& archivio, Cartella cartella = Cartella::dati);

    /// The table as the file has it now, plus this transaction's changes.
    template <class Record>
    Tabella<Record>& tabella(const QString& conto = {})
    {
        const QString file = archivio_.nome_file<Record>(conto);
        auto& aperta = tabelle_[file];
        if (!aperta)
            aperta =
                std::make_unique<Tabella<Record>>(file, leggi(schema<Record>().cartella, file));
        return static_cast<Tabella<Record>&>(*aperta);
    }

    void commit();

private:
    QByteArray leggi(Cartella cartella, const QString& file) const;

    const Archivio& archivio_;
    Cartella quale_;
    Folder cartella_;
    std::map<QString, std::unique_ptr<TabellaBase>> tabelle_;
};

} // namespace torvela
