/*
 * Turns the bytes of a file into numbered records and back, leaving untouched lines as they came
 * wherever it can. The constructor decodes and splits the text, and carica_riga() fills two
 * parallel vectors, record_ with the fields and testi_ with the lines; whatever changes one must
 * change the other. A change is checked first, then stored, then marked by segna_modifica(), so a
 * Refusal leaves the table as it was. contenuto() joins testi_ and does not look at the fields
 * except to skip deleted rows.
 */
#include "store/tabella.h"

#include "common/refusal.h"
#include "platform/code_page.h"
#include "store/record.h"
#include "store/schemi.h"

#include <QStringTokenizer>

#include <algorithm>

namespace torvela {
namespace {

/// Stands for a line break inside a field. Nobody can type it, so no stored text changes meaning.
constexpr QChar a_capo = u'\v';

// The outcome of one field or of a whole line. The defaults mean read and already in the written
// form, which is what `return {}` gives for a text.
struct Lettura {
    bool riuscita = true;
    bool da_riscrivere = false; ///< understood, but not in the form that the program writes
};

/// `precedente`, the record of the line before: a text equal to its own is shared, not copied,
/// because a file repeats its amounts, codes and flags from line to line.
template <class Record>
Lettura leggi_campo(const Campo<Record>& campo, QStringView testo, Record& record,
                    const Record* precedente)
{
    using Forma = typename Campo<Record>::Forma;
    if (campo.testo) {
        if (precedente && precedente->*campo.testo == testo)
            record.*campo.testo = precedente->*campo.testo;
        else
            record.*campo.testo = testo.toString();
        // The string may be shared with the previous record; replace() detaches it first, so that
        // record keeps its own text.
        if (campo.forma == Forma::testo_a_righe)
            (record.*campo.testo).replace(a_capo, u'\n');
        return {};
    }
    const QDate data = record.*campo.data = leggi_data(testo);
    if (data.isValid())
        return {.da_riscrivere = testo.size() != QStringView{u"dd/mm/yyyy"}.size()};
    // Blanks and the zero date mean that there is no date, which an optional field accepts. Other
    // unreadable text fails in both kinds of date field.
    const bool vuota = testo.trimmed().isEmpty() || testo.trimmed() == data_zero;
    return {.riuscita = vuota && campo.forma == Forma::data_facoltativa};
}

// `inizio` is the place after the last separator found. With three fields, `a*b` takes it through
// 0, 2 and 4, and 4 is past the size of 3: the third field is missing. `a*b*` has size 4, so there
// the third field exists and is empty.
template <class Record>
Lettura leggi_campi(QStringView riga, Record& record, const Record* precedente = nullptr)
{
    const Schema<Record>& forma = schema<Record>();
    Lettura esito;
    qsizetype inizio = 0;
    for (const Campo<Record>& campo : forma.campi) {
        if (inizio > riga.size())
            return {.riuscita = forma.tolleranza == Tolleranza::completa, .da_riscrivere = true};
        // Fields are short: a plain search beats the general one that indexOf() takes here.
        const qsizetype fine =
            std::find(riga.begin() + inizio, riga.end(), forma.separatore) - riga.begin();
        const Lettura letto =
            leggi_campo(campo, riga.sliced(inizio, fine - inizio), record, precedente);
        // The record is half filled at this point. Both callers discard it when the reading fails.
        if (!letto.riuscita)
            return letto;
        esito.da_riscrivere |= letto.da_riscrivere;
        inizio = fine + 1;
    }
    esito.riuscita = forma.chiusura.isEmpty() || inizio <= riga.size();
    return esito;
}

template <class Record>
QString testo_del_campo(const Campo<Record>& campo, const Record& record)
{
    if (campo.data)
        return (record.*campo.data).isValid() ? data_breve(record.*campo.data)
                                              : data_zero.toString();
    QString testo = record.*campo.testo;
    // The pair goes first: if the single `\r` were replaced before it, one Windows line break
    // would become two markers.
    if (campo.forma == Campo<Record>::Forma::testo_a_righe)
        testo.replace("\r\n", a_capo).replace(u'\r', a_capo).replace(u'\n', a_capo);
    return testo;
}

/// The record's line. Whatever followed the last field of the line it replaces is carried over.
template <class Record>
QString scrivi_riga(const Record& record, const QString& precedente = {})
{
    const Schema<Record>& forma = schema<Record>();
    QStringList pezzi;
    for (const Campo<Record>& campo : forma.campi)
        pezzi << testo_del_campo(campo, record);

    // With three fields, `a*b*c*x*y` carries `x` and `y` over. They include the closing item if
    // the line had one, so it is added below only when nothing follows the fields.
    const QStringList oltre = precedente.split(forma.separatore).mid(pezzi.size());
    pezzi << oltre;
    if (oltre.isEmpty() && !forma.chiusura.isEmpty())
        pezzi << forma.chiusura;
    return pezzi.join(forma.separatore);
}

void controlla_testo(const QString& testo, QChar separatore)
{
    for (const QChar carattere : testo) {
        if (carattere == u'\r' || carattere == u'\n')
            throw Refusal{"QUESTO TESTO DEVE STARE SU UNA SOLA RIGA: CORREGGILO E RIPROVA\n" +
                          testo};
        if (carattere == separatore || !in_code_page(carattere))
            throw Refusal{QString{"IL CARATTERE  %1  NON PUO' ESSERE REGISTRATO: TOGLILO DA QUESTO "
                                  "TESTO E RIPROVA\n%2"}
                              .arg(carattere, testo)};
    }
}

/// Only what is new is checked: what came from the file can go back to it.
template <class Record>
void controlla_campi(const Record& nuovo, const Record* vecchio)
{
    for (const Campo<Record>& campo : schema<Record>().campi) {
        const QString testo = testo_del_campo(campo, nuovo);
        // The written forms are compared, so texts and dates go through the same test.
        if (vecchio && testo == testo_del_campo(campo, *vecchio))
            continue;
        controlla_testo(testo, schema<Record>().separatore);
        // An invalid date has reached the text check as the zero date, so a required one is
        // checked as a date too.
        if (campo.forma == Campo<Record>::Forma::data)
            esigi_data(nuovo.*campo.data);
    }
}

} // namespace

// The views point into the text given, which must outlive them. An empty line in the middle is
// kept because it counts in the numbering: `a\n\nb\n` gives three lines.
QList<QStringView> righe_di(QStringView testo)
{
    QList<QStringView> righe;
    for (const QStringView riga : qTokenize(testo, u'\n'))
        righe << (riga.endsWith(u'\r') ? riga.chopped(1) : riga);
    while (!righe.isEmpty() && righe.last().trimmed().isEmpty())
        righe.removeLast();
    return righe;
}

// The lines are cut from the member letto_, not from a temporary, because the rows go on pointing
// into it after the load.
template <class Record>
Tabella<Record>::Tabella(QString file, const QByteArray& contenuto)
    : file_(std::move(file)), letto_(from_code_page(contenuto))
{
    for (const QStringView riga : righe_di(letto_)) {
        if (righe() == schema<Record>().capacita || !carica_riga(riga)) {
            segna_guasto();
            break;
        }
    }
}

template <class Record>
Tabella<Record> Tabella<Record>::da_capo(QString file)
{
    Tabella vuota{std::move(file), {}};
    vuota.segna_modifica();
    return vuota;
}

template <class Record>
bool Tabella<Record>::carica_riga(QStringView riga)
{
    const Schema<Record>& forma = schema<Record>();
    const bool conserva = forma.tolleranza == Tolleranza::conserva;
    Record record;
    // A line of blanks is read as empty, so that its spaces do not become the value of the first
    // field.
    const Lettura letta = leggi_campi(riga.trimmed().isEmpty() ? QStringView{} : riga, record,
                                      record_.empty() ? nullptr : &record_.back());
    if (!letta.riuscita && !conserva &&
        (forma.tolleranza != Tolleranza::righe_senza_campi || riga.contains(forma.separatore)))
        return false;
    // This comes before the row is added, because segna_guasto() takes the next row number. A kept
    // line without any separator is not reported as damage.
    if (!letta.riuscita && riga.contains(forma.separatore))
        segna_guasto();

    // Where unread lines are conserved, even a readable date in another form goes back as it came.
    const bool riscrivi = letta.riuscita && letta.da_riscrivere && !conserva;
    // A line kept as it came is not copied: it points into the text, which outlives it.
    testi_.push_back(riscrivi ? scrivi_riga(record, riga.toString())
                              : QString::fromRawData(riga.data(), riga.size()));
    record_.push_back(letta.riuscita ? std::move(record) : Record{});
    return true;
}

template <class Record>
std::optional<Record> Tabella<Record>::leggi_riga(QStringView riga)
{
    if (Record record; leggi_campi(riga, record).riuscita)
        return record;
    return {};
}

template <class Record>
QSet<QString> Tabella<Record>::codici(const QByteArray& contenuto, QString Record::*campo)
{
    const Schema<Record>& forma = schema<Record>();
    // Date fields have a null text pointer, so they cannot match the member sought.
    const auto posto =
        std::ranges::find(forma.campi, campo, &Campo<Record>::testo) - forma.campi.begin();
    const QString testo = from_code_page(contenuto);
    QSet<QString> trovati;
    for (const QStringView riga : righe_di(testo))
        trovati << chiave_codice(riga.split(forma.separatore).value(posto)).toString();
    // A line too short to have the field gives an empty view, and so does a blank code; neither is
    // a code.
    trovati.remove({});
    return trovati;
}

// The empty record is static, so the reference stays valid, and a search that returned 0 can be
// used as an index without a test.
template <class Record>
const Record& Tabella<Record>::operator[](int riga) const&
{
    static const Record vuoto{};
    return contiene(riga) ? record_[riga - 1] : vuoto;
}

template <class Record>
int Tabella<Record>::riga_del_codice([[maybe_unused]] QStringView codice) const
{
    // A record type without a `codice` member leaves the index empty, so the answer is 0.
    if constexpr (requires { &Record::codice; }) {
        if (indice_.isEmpty()) {
            // Backwards, because a later insert replaces an earlier one: if rows 7 and 3 share a
            // code, 3 goes in last and wins.
            for (const int riga : numeri() | std::views::reverse)
                indice_.insert(chiave_codice((*this)[riga].codice).toString(), riga);
            // Without this, a blank code would find the first row that has none.
            indice_.remove({});
        }
    }
    // The key is only looked up, so it may point into the code rather than copy it.
    const QStringView chiave = chiave_codice(codice);
    return indice_.value(QString::fromRawData(chiave.data(), chiave.size()));
}

// The load itself does not throw, so a damaged table can still be read up to the fault; an
// operation that needs the whole file calls this first.
template <class Record>
void Tabella<Record>::esigi_integra() const
{
    if (riga_guasta_ != 0)
        throw Refusal{QString{"IL FILE %1 NON SI LEGGE ALLA RIGA %2.\nL'OPERAZIONE NON E' STATA "
                              "ESEGUITA: CORREGGI LA RIGA O RECUPERA UNA COPIA DEGLI ARCHIVI"}
                          .arg(file_, QString::number(riga_guasta_))};
}

template <class Record>
void Tabella<Record>::esigi_riga(int riga) const
{
    if (!contiene(riga))
        throw Refusal{QString{"IL FILE %1 NON HA LA RIGA %2.\nNON E' STATO REGISTRATO NULLA: "
                              "RIPETI LA SCELTA"}
                          .arg(file_, QString::number(riga))};
}

template <class Record>
int Tabella<Record>::aggiungi(const Record& nuovo)
{
    if (righe() == schema<Record>().capacita)
        throw Refusal{
            QString{"L'ARCHIVIO %1 E' PIENO (%2 RIGHE).\nNON E' STATO REGISTRATO NULLA: %3"}.arg(
                file_, QString::number(righe()), schema<Record>().se_pieno)};
    controlla_campi<Record>(nuovo, nullptr);
    testi_.push_back(scrivi_riga(nuovo));
    record_.push_back(nuovo);
    segna_modifica();
    return righe();
}

template <class Record>
void Tabella<Record>::sostituisci(int riga, const Record& nuovo)
{
    esigi_riga(riga);
    controlla_campi(nuovo, &record_[riga - 1]);
    // The text goes first, while the old line is still there to give what followed its last field.
    testi_[riga - 1] = scrivi_riga(nuovo, testi_[riga - 1]);
    record_[riga - 1] = nuovo;
    segna_modifica();
}

template <class Record>
int Tabella<Record>::salva(int riga, const Record& record)
{
    if (riga == 0)
        return aggiungi(record);
    sostituisci(riga, record);
    return riga;
}

template <class Record>
void Tabella<Record>::elimina(int riga)
{
    esigi_riga(riga);
    // Both vectors lose the same position, or the records after it would be paired with the wrong
    // lines.
    testi_.erase(testi_.begin() + (riga - 1));
    record_.erase(record_.begin() + (riga - 1));
    segna_modifica();
}

template <class Record>
void Tabella<Record>::segna_guasto()
{
    if (riga_guasta_ == 0)
        riga_guasta_ = righe() + 1;
}

// A change can alter codes and row numbers, so the index is dropped and the next search by code
// builds it again.
template <class Record>
void Tabella<Record>::segna_modifica()
{
    modificata_ = true;
    indice_.clear();
}

template <class Record>
bool Tabella<Record>::eliminata(int riga) const
{
    const auto eliminato = schema<Record>().eliminato;
    return eliminato && contiene(riga) && eliminato((*this)[riga]);
}

template <class Record>
QByteArray Tabella<Record>::contenuto() const
{
    // Converted once, as a whole: line by line, the conversions would cost more than the lines.
    QString scritto;
    // Leaving a row out renumbers the later ones at the next load: of three rows with the second
    // marked, the third comes back as row 2.
    for (const int riga : numeri()) {
        if (!eliminata(riga))
            scritto.append(testi_[riga - 1]).append(u"\r\n");
    }
    return to_code_page(scritto);
}

// The member bodies are in this source file, so a record type without its line here would fail to
// link.
template class Tabella<Agenzia>;
template class Tabella<Appartamento>;
template class Tabella<Banca>;
template class Tabella<Cliente>;
template class Tabella<Fattura>;
template class Tabella<Movimento>;
template class Tabella<MovimentoConto>;
template class Tabella<Nota>;
template class Tabella<Periodo>;
template class Tabella<Prenotazione>;
template class Tabella<Proprietario>;
template class Tabella<Spesa>;
template class Tabella<Via>;

} // namespace torvela
