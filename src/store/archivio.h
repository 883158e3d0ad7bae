// Where the archives are, and the transaction through which they change.
#pragma once

#include "platform/folder.h"
#include "platform/key_store.h"
#include "store/schemi.h"
#include "store/tabella.h"

#include <map>
#include <memory>
#include <set>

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

    /// The working year, and every year that has a file in the data folder.
    std::set<int> anni() const;
    /// The same folders, for another year.
    Archivio dell_anno(int anno) const;

    void imposta_anno(int anno) { anno_gestione_ = anno; }
    /// Takes the data folder from "cartella.txt"; keeps the present one when that names none.
    void leggi_cartella();
    /// Moves to this data folder, and remembers it for the next start. Refuses one in use.
    void salva_cartella(const QString& cartella);

    Disk& disco() const { return *disco_; }
    KeyStore& chiavi() const { return *chiavi_; }
    /// From then on the folder stays held. Refused while no data folder is known.
    Folder apri(Cartella quale) const;

    template <class Record>
    QString nome_file(const QString& conto = {}) const
    {
        return completa_nome(schema<Record>().file, conto);
    }

    /// A missing file is created empty. A damaged one is refused, as its writers refuse it, so
    /// that no list, search or page shows part of a file as the whole.
    template <class Record>
    Tabella<Record> carica(const QString& conto = {}) const
    {
        const QString file = nome_file<Record>(conto);
        Tabella<Record> tabella{file, apri(schema<Record>().cartella).read_or_create(file)};
        tabella.esigi_integra();
        return tabella;
    }

    /// For work on rows that were loaded earlier: refuses while one of their files is damaged.
    template <class... Record>
    void esigi_integri() const
    {
        (carica<Record>(), ...);
    }

private:
    QString completa_nome(QString modello, const QString& conto) const;

    Disk* disco_;
    KeyStore* chiavi_;
    QString cartella_programma_;
    QString cartella_dati_;
    bool cartella_non_ricordata_ = false;
    int anno_gestione_;
    mutable Hold presa_programma_;
    mutable Hold presa_dati_;
};

/// Everything that one confirmation writes, to the tables of one folder. Leaving its scope without
/// commit() changes nothing.
class Transazione {
public:
    explicit Transazione(const Archivio& archivio, Cartella cartella = Cartella::dati);

    const Archivio& archivio() const { return archivio_; }

    /// The table as the file has it now, plus this transaction's changes. Refuses a damaged one,
    /// so nothing is ever stored on the strength of half a file.
    template <class Record>
    Tabella<Record>& tabella(const QString& conto = {})
    {
        const QString file = archivio_.nome_file<Record>(conto);
        auto& aperta = tabelle_[file];
        if (!aperta)
            aperta =
                std::make_unique<Tabella<Record>>(file, leggi(schema<Record>().cartella, file));
        auto& tabella = static_cast<Tabella<Record>&>(*aperta);
        tabella.esigi_integra();
        return tabella;
    }

    /// An empty table that will take the file's place, whatever that holds.
    template <class Record>
    Tabella<Record>& tabella_da_capo()
    {
        const QString file = archivio_.nome_file<Record>();
        tabelle_[file] = std::make_unique<Tabella<Record>>(Tabella<Record>::da_capo(file));
        return tabella<Record>();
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
