// The fixed-pitch lists: free periods found by a search, open bookings, and the three registers.
#include "printing/documenti/documenti.h"

#include "printing/documenti/modello.h"
#include "printing/documenti/pagine_elenco.h"

#include <algorithm>

namespace torvela {
namespace {

using namespace colonna;

// Padding to these widths lines the columns up only because scrivi_riga() sets a fixed-pitch font.
constexpr int larghezza_nome = 24;
constexpr int larghezza_importo = 10;

// The rule gets one cell for each heading, so a column without a title still needs an empty text
// in `voci`, like the last one in the list of free periods.
IntestazioneElenco intestazione_elenco(const Archivio& archivio, const QString& operazione,
                                       const QStringList& voci)
{
    return {carica_agenzia(archivio), C, " ELENCO : " + operazione, voci,
            filetto(static_cast<int>(voci.size()), E)};
}

void scrivi_intestazione_elenco(sheet::Sheet& foglio, int prima_riga, int pagina,
                                const IntestazioneElenco& intestazione, const QImage& logo)
{
    foglio.place(logo, prima_riga, A);
    for (int numero = 1; numero <= righe_intestazione; ++numero) {
        const int riga = prima_riga + numero - 1;
        // Row 6 and the rules are low; the other rows have the full header height.
        const bool bassa = numero == 6 || IntestazioneElenco::riga_di_filetto(numero);
        foglio.set_row_height(riga, bassa ? altezza_filetto : altezza_intestazione);
        for (int colonna = A; const QString& testo : intestazione.riga(numero, pagina)) {
            sheet::Font& carattere = foglio.cell(riga, colonna).style.font;
            carattere.name = carattere_intestazione;
            carattere.size = IntestazioneElenco::in_evidenza(numero, colonna) ? 18 : 14;
            carattere.bold = true;
            foglio.write(riga, colonna++, testo);
        }
    }
}

void scrivi_riga(sheet::Sheet& foglio, int riga, const QStringList& testi)
{
    for (int colonna = A; const QString& testo : testi) {
        sheet::Cell& cella = foglio.cell(riga, colonna++);
        cella.text = testo;
        cella.style.font.name = QStringLiteral("Courier New");
        cella.style.font.size = 12;
        cella.style.vertical = Qt::AlignTop; // Level with the first line of a text that has more.
    }
}

/// Its note is printed whole, whatever the template says, and a line parts it from the next.
void scrivi_prenotazione(sheet::Sheet& foglio, int riga, const QStringList& testi)
{
    scrivi_riga(foglio, riga, testi);
    // Text and wrapping are in place before fit_row(), so that the row is fitted to the note as it
    // will be printed.
    foglio.cell(riga, H).style.wrap = true;
    foglio.fit_row(riga);
    for (int colonna = A; colonna <= H; ++colonna)
        foglio.cell(riga, colonna).style.bottom = {0.5, Qt::gray};
}

/// What a text is sorted by: its letters, whatever their case and accents.
QString chiave_alfabetica(const QString& testo)
{
    // Form D splits an accented letter into the plain letter and a combining mark, and the marks
    // are then dropped: "Città" and "CITTA" both become "citta". An apostrophe is no mark and
    // stays, so "CITTA'" becomes "citta'".
    QString chiave = testo.normalized(QString::NormalizationForm_D).toCaseFolded();
    return chiave.removeIf([](QChar carattere) { return carattere.isMark(); });
}

/// In these lists an owner is known only by the code exactly as the register has it.
const QString& nome_proprietario(const Proprietari& proprietari, const Appartamento& appartamento)
{
    // The name returned is a reference into the table, which must outlive it.
    const int riga = proprietari.trova([&](const Proprietario& proprietario) {
        return proprietario.codice == appartamento.proprietario;
    });
    return proprietari[riga].nominativo;
}

QString tra_spazi(const QString& testo)
{
    return u' ' + testo + u' ';
}

QString titolo_del_filtro(const FiltroStampato& filtro)
{
    // With both days set, the departures win and the arrivals are not mentioned.
    if (filtro.uscite.isValid())
        return "USCITE DEL : " + data_breve(filtro.uscite);
    if (filtro.ingressi.isValid())
        return "INGRESSI DEL : " + data_breve(filtro.ingressi);
    return {};
}

/// A line of a list and what it is sorted by.
struct Voce {
    // A text, then a number that decides between equal texts: bookings put their own number here,
    // the registers 0.
    std::pair<QString, int> chiave;
    QStringList celle;
};

/// Each line by `scrivi`, under the header that opens every page.
void impagina(sheet::Sheet& foglio, const IntestazioneElenco& intestazione, const QImage& logo,
              const std::vector<Voce>& voci,
              void (*scrivi)(sheet::Sheet&, int riga, const QStringList& testi))
{
    impagina_elenco(
        foglio, static_cast<int>(voci.size()),
        [&](int prima_riga, int pagina) {
            scrivi_intestazione_elenco(foglio, prima_riga, pagina, intestazione, logo);
        },
        [&](int riga, int indice, int) { scrivi(foglio, riga, voci[indice].celle); });
}

std::vector<Voce> prenotazioni_aperte(const Archivio& archivio,
                                      const std::vector<RigaPrenotazione>& righe)
{
    const Immobili immobili{archivio};
    const Prenotazioni prenotazioni = carica_prenotazioni(archivio);
    QHash<int, QString> ultima_nota;
    // Each note overwrites the one before, so the last one loaded for a booking is the one
    // printed.
    for (const Nota& nota : carica_noteaff(archivio))
        ultima_nota[numero(nota.prenotazione)] = nota.testo;

    std::vector<Voce> voci;
    for (const RigaPrenotazione& riga : righe) {
        if (riga.stato != StatoPrenotazione::aperta)
            continue;
        const QString& proprietario = nome_proprietario(
            immobili.proprietari, immobili.appartamenti.con_codice(riga.appartamento));
        // The cells follow the eight headings of stampa_elenco_prenotazioni(), and the note has to
        // stay eighth because scrivi_prenotazione() wraps column H. The client's name is padded to
        // 24 characters but not cut; a booking without a note gets an empty text.
        voci.push_back({{chiave_alfabetica(proprietario), riga.numero},
                        {"- " + con_zeri(riga.numero, 3) + "  ",
                         "  " + riga.cliente.leftJustified(larghezza_nome) + "  ",
                         "  " + riga.appartamento + "  -" + proprietario + u' ',
                         tra_spazi(immobili.via_di(riga.appartamento)),
                         tra_spazi(riga.dal.toString(u"d/M") + " - " + riga.al.toString(u"d/M")),
                         "  " + in_colonna(riga.residuo) + "  ",
                         u' ' + prenotazioni[riga.numero].diritti.rightJustified(larghezza_importo),
                         ultima_nota.value(riga.numero)}});
    }
    return voci;
}

struct Scheda {
    QString nome, via, localita, provincia, telefono, email, codice;
};

Voce voce_di_registro(const Scheda& s)
{
    constexpr int larghezza_localita = 32;
    // Joined in this order, the name decides first, then the street, and the code only between
    // records that are otherwise alike. The "*" sorts before letters, so "Mare" comes ahead of
    // "Mare Blu" whatever their streets.
    const QStringList campi{s.nome, s.via, s.localita, s.provincia, s.telefono, s.email, s.codice};
    // Six cells, for the six headings that stampa_registro() puts together. The locality is padded
    // to 32 characters, so that the provinces line up unless a longer locality pushes its own to
    // the right.
    return {
        {chiave_alfabetica(campi.join(" * ")), 0},
        {u'-' + con_zeri(u' ' + s.codice), s.nome + u' ', tra_spazi(s.via),
         tra_spazi(s.localita).leftJustified(larghezza_localita) + " - " + tra_spazi(s.provincia),
         tra_spazi(s.telefono), tra_spazi(s.email)}};
}

// Owners and clients share the eight fields read here, so one template serves both; postcode and
// town become one locality.
template <class Persona>
std::vector<Voce> voci_delle_persone(const Tabella<Persona>& persone)
{
    std::vector<Voce> voci;
    for (const Persona& p : persone)
        voci.push_back(voce_di_registro({p.nominativo, p.via, p.cap + " - " + p.citta, p.provincia,
                                         p.telefono, p.email, p.codice}));
    return voci;
}

// An apartment borrows the layout of a person: its owner's name, its own street, the agency's
// town, and its notes in place of the telephone, cut to 58 characters. Province and e-mail stay
// empty; the last heading that stampa_elenco_anagrafica() passes for this register is empty too.
std::vector<Voce> voci_degli_appartamenti(const Archivio& archivio)
{
    constexpr int larghezza_note = 58;
    const Immobili immobili{archivio};
    const Agenzia agenzia = carica_agenzia(archivio);
    std::vector<Voce> voci;
    for (const Appartamento& appartamento : immobili.appartamenti)
        voci.push_back(
            voce_di_registro({.nome = nome_proprietario(immobili.proprietari, appartamento),
                              .via = immobili.vie.con_codice(appartamento.codice_via).nome,
                              .localita = agenzia.cap + " - " + agenzia.citta,
                              .telefono = appartamento.note.left(larghezza_note),
                              .codice = appartamento.codice}));
    return voci;
}

// Common end of the three registers: four fixed headings and the two in `recapiti` match the cells
// of voce_di_registro(). The lines come by value because they are sorted here.
void stampa_registro(Stampante& stampante, const QString& operazione, const QStringList& recapiti,
                     std::vector<Voce> voci)
{
    const Archivio& archivio = stampante.archivio();
    const auto intestazione = intestazione_elenco(
        archivio, operazione, QStringList{"COD.", "NOMINATIVO", "VIA", "LOCALITA'"} + recapiti);
    // Stable, so that lines with equal keys stay in the order of the register.
    std::ranges::stable_sort(voci, {}, &Voce::chiave);

    sheet::Sheet foglio = apri_elenco(archivio, "ELENCO.xls");
    impagina(foglio, intestazione, leggi_logo(archivio), voci, scrivi_riga);
    stampante.stampa(foglio, "Elenco " + operazione.toLower());
}

} // namespace

void stampa_elenco_disponibilita(Stampante& stampante, const std::vector<RigaDisponibilita>& righe)
{
    const Archivio& archivio = stampante.archivio();
    archivio.esigi_integri<Periodo, Appartamento, Proprietario, Via>();
    const auto intestazione =
        intestazione_elenco(archivio, "STAMPA_DISPONIB",
                            {"COD.", "PROPRIETARIO", "VIA", "COSTO", "DAL", "AL", "NOTE", ""});
    // Pads a short name and cuts a long one, so that each takes 24 characters and a space on
    // either side, 26 in all.
    const auto nome = [](const QString& testo) {
        return tra_spazi(testo.leftJustified(larghezza_nome, u' ', true));
    };

    // One header, however many lines follow it.
    sheet::Sheet foglio = apri_elenco(archivio, "CONTRATTI.xls");
    scrivi_intestazione_elenco(foglio, 1, 1, intestazione, leggi_logo(archivio));
    // The lines keep the order in which they are given, unlike those of the other lists, and begin
    // right under the header.
    for (int riga = righe_intestazione + 1; const RigaDisponibilita& periodo : righe) {
        scrivi_riga(foglio, riga,
                    {u'-' + tra_spazi(periodo.appartamento), nome(periodo.proprietario),
                     nome(periodo.via), u' ' + periodo.prezzo.testo().rightJustified(8) + " |",
                     periodo.dal.toString(u" dd/MM"), periodo.al.toString(u" dd/MM"), "", ""});
        foglio.fit_row(riga++);
    }
    stampante.stampa(foglio, "Elenco disponibilita");
}

void stampa_elenco_prenotazioni(Stampante& stampante, const std::vector<RigaPrenotazione>& righe,
                                const FiltroStampato& filtro)
{
    const Archivio& archivio = stampante.archivio();
    archivio.esigi_integri<Cliente, Movimento>();
    auto intestazione = intestazione_elenco(
        archivio, "STAMPA_PRENOTAZIONE",
        {"COD.", "NOMINATIVO", "PROPRIETARIO", "VIA", "PERIODO", "RESIDUO ", "D.A. ", "NOTE "});
    intestazione.sottotitolo(E, titolo_del_filtro(filtro));
    // Bookings that are not open drop out here, so the list can be shorter than `righe`, even
    // empty.
    std::vector<Voce> voci = prenotazioni_aperte(archivio, righe);
    // By owner, then by number: bookings 3 and 12 of one owner stand in that order, which
    // comparing the numbers as text would reverse.
    std::ranges::stable_sort(voci, {}, &Voce::chiave);

    sheet::Sheet foglio = apri_elenco(archivio, "CONTRATTI.xls");
    impagina(foglio, intestazione, leggi_logo(archivio), voci, scrivi_prenotazione);
    stampante.stampa(foglio, "Elenco prenotazioni");
}

void stampa_elenco_anagrafica(Stampante& stampante, Registro registro)
{
    const Archivio& archivio = stampante.archivio();
    const QStringList recapiti{"TELEFONO", "INDIRIZZO E-Mail"};
    // Without a default, a compiler can point out a register that was added without its case.
    switch (registro) {
    case Registro::proprietari:
        return stampa_registro(stampante, "PROPRIETARI", recapiti,
                               voci_delle_persone(carica_proprietari(archivio)));
    case Registro::clienti:
        return stampa_registro(stampante, "CLIENTI", recapiti,
                               voci_delle_persone(carica_clienti(archivio)));
    case Registro::appartamenti:
        return stampa_registro(stampante, "APPARTAMENTI", {" N O T E ", ""},
                               voci_degli_appartamenti(archivio));
    }
}

} // namespace torvela
