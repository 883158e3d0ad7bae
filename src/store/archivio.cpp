/*
 * Knows where the archives are and gives access to them: the program folder, the data folder the
 * user has chosen, and the working year. The data folder is remembered in a small text file in the
 * program folder, read by leggi_cartella() and written by salva_cartella(). A Transazione opens
 * one of the two folders, serves its files as tables and writes back the changed ones together in
 * commit().
 */
#include "store/archivio.h"

#include "common/refusal.h"
#include "platform/code_page.h"

#include <QRegularExpression>

#include <algorithm>

namespace torvela {
namespace {

constexpr QLatin1String file_cartella{"cartella.txt"};
constexpr QLatin1String fine_cartella{",$$"};

// A folder's name, unlike a record, is not ours to refuse: one that the code page cannot hold is
// written as UTF-8 behind a byte order mark.
constexpr QByteArrayView segno_utf8{"\xEF\xBB\xBF"};

QByteArray codifica_cartella(const QString& riga)
{
    return std::ranges::all_of(riga, in_code_page) ? to_code_page(riga)
                                                   : segno_utf8.toByteArray() + riga.toUtf8();
}

QString decodifica_cartella(const QByteArray& contenuto)
{
    // The mark at the start tells the two encodings apart, so files written before in the code
    // page still read correctly.
    return contenuto.startsWith(segno_utf8) ? QString::fromUtf8(contenuto.sliced(segno_utf8.size()))
                                            : from_code_page(contenuto);
}

} // namespace

// Keeps pointers to the disk and the key store, which must outlive this object and the copies that
// dell_anno() makes.
Archivio::Archivio(Disk& disco, KeyStore& chiavi, QString cartella_programma, int anno_gestione)
    : disco_(&disco), chiavi_(&chiavi), cartella_programma_(std::move(cartella_programma)),
      anno_gestione_(anno_gestione)
{
    // File names are simply appended to this path, so it has to end with a separator.
    if (!cartella_programma_.endsWith(u'/'))
        cartella_programma_ += u'/';
}

QString Archivio::file_logo() const
{
    return locate(cartella_programma_ + "ICONA.BMP");
}

QString Archivio::cartella_stampe() const
{
    return locate(cartella_programma_ + "stampe") + u'/';
}

std::set<int> Archivio::anni() const
{
    // Wants four digits right before the extension: "abc2019.txt" gives 2019, "2019abc.txt"
    // nothing. The set starts with the working year, so it is not empty even for an empty folder.
    static const QRegularExpression annuale{R"((\d{4})\.\w+$)"};
    std::set<int> trovati{anno_gestione_};
    for (const QString& nome : apri(Cartella::dati).names()) {
        if (const auto anno = annuale.match(nome); anno.hasMatch())
            trovati.insert(anno.captured(1).toInt());
    }
    return trovati;
}

Archivio Archivio::dell_anno(int anno) const
{
    // Works on a copy, so the year of this archive does not change.
    Archivio altro = *this;
    altro.anno_gestione_ = anno;
    return altro;
}

void Archivio::leggi_cartella()
{
    if (cartella_non_ricordata_)
        return; // The file still names the folder that the user has just left.

    const Folder programma = apri(Cartella::programma);
    programma.create_if_missing(file_cartella);
    QString testo = decodifica_cartella(programma.read(file_cartella).value_or(QByteArray{}));
    // Carriage returns and one final line feed go first; with the line feed left in, the last line
    // would be an empty one.
    testo.remove(u'\r');
    if (testo.endsWith(u'\n'))
        testo.chop(1);

    // The last line counts. With the end mark, the path may itself contain commas:
    // "C:/Dati,vecchi,$$" gives "C:/Dati,vecchi". Without it, the path stops at the first comma.
    const QString ultima = testo.section(u'\n', -1);
    const QString cartella = ultima.endsWith(fine_cartella) ? ultima.chopped(fine_cartella.size())
                                                            : ultima.section(u',', 0, 0);
    // An empty or new file leaves the folder as it was.
    if (!cartella.isEmpty())
        cartella_dati_ = cartella;
}

void Archivio::salva_cartella(const QString& cartella)
{
    // A folder that does not exist can still be chosen; there is just nothing to hold.
    presa_dati_ = no_such_folder(cartella) ? Hold{} : Folder{*disco_, cartella}.hold();
    cartella_dati_ = cartella;
    // Raised before writing and lowered after success. If the write fails, the choice stays in
    // force for this run and leggi_cartella() does not bring the old folder back.
    cartella_non_ricordata_ = true;
    try {
        apri(Cartella::programma)
            .commit({{file_cartella, codifica_cartella(cartella + fine_cartella + "\r\n")}});
    } catch (const Refusal&) {
        throw Refusal{"LA CARTELLA SCELTA VALE SOLO FINO ALLA CHIUSURA DEL PROGRAMMA.\nPER "
                      "RICORDARLA CONTROLLA CHE SI POSSA SCRIVERE IL FILE\n" +
                      cartella_programma_ + file_cartella};
    }
    cartella_non_ricordata_ = false;
}

Folder Archivio::apri(Cartella quale) const
{
    if (quale == Cartella::programma) {
        // Another data folder can be chosen; without this one there is nothing to do.
        Folder programma{*disco_, cartella_programma_, Refusal::Then::end_program};
        presa_programma_ = programma.hold();
        return programma;
    }
    if (cartella_dati_.isEmpty())
        throw Refusal{"NON E' STATA SCELTA LA CARTELLA DATI: SCEGLILA E RIPROVA"};
    Folder dati{*disco_, cartella_dati_};
    // The hold is kept in the archive, so it lasts beyond the Folder returned here and is renewed
    // at every opening.
    presa_dati_ = dati.hold();
    return dati;
}

QString Archivio::completa_nome(QString modello, const QString& conto) const
{
    // The account is filled in last, so a name that happens to contain "{anno}" is not expanded.
    return modello.replace("{anno}", QString::number(anno_gestione_))
        .replace("{conto}", safe_file_name(conto));
}

Transazione::Transazione(const Archivio& archivio, Cartella cartella)
    : archivio_(archivio), quale_(cartella), cartella_(archivio.apri(cartella))
{
}

QByteArray Transazione::leggi(Cartella cartella, const QString& file) const
{
    // A mistake in the program and not in the user's input, hence the abort. commit() writes to
    // one folder, so tables from two could not be stored together.
    if (cartella != quale_)
        qFatal("A transaction cannot span two folders: %s", qPrintable(file));
    return cartella_.read(file).value_or(QByteArray{});
}

void Transazione::commit()
{
    std::vector<NewFile> nuovi;
    for (const auto& [file, tabella] : tabelle_) {
        // Tables that were just read are left out, so their files are not rewritten.
        if (tabella && tabella->modificata())
            nuovi.push_back({file, tabella->contenuto()});
    }
    if (!nuovi.empty())
        cartella_.commit(nuovi);
    // Destroys the tables: references obtained from tabella() must not be used after this.
    tabelle_.clear();
}

} // namespace torvela
