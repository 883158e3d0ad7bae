/*
 * Finds a client by the beginning of a name, lets the clerk browse the matches or enter someone
 * new, and stores the result on confirmation. Two values steer it: riga_, the register row in hand
 * or riga_nuova, and prefisso_cercato_, the text last searched. Leaving the name box starts cerca,
 * the arrows call sfoglia, and the confirm button calls registra, which lets the page move on when
 * it returns true. The register is loaded again for each of these steps, so the row in hand is
 * checked against the code and name on show before it is relied on.
 */
#include "bookings/pagina/riquadro_cliente.h"

#include "common/refusal.h"
#include "panels/codice_fiscale.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <array>

namespace torvela::pagina {
namespace {

constexpr auto titolo = "ANAGRAFE CLIENTE";
constexpr auto titolo_registro = "REGISTRO CLIENTI";

} // namespace

RiquadroCliente::RiquadroCliente(Window& pagina, const Archivio& archivio, Handler alla_conferma)
    : pagina_(pagina), archivio_(archivio)
{
    nome_.on_change([this] { offri_conferma(); }).on_leave([this] { lasciato_nome(); });
    successivo_.on_click([this] { sfoglia(Verso::avanti); });
    precedente_.on_click([this] { sfoglia(Verso::indietro); });
    verifica_codice_fiscale(codice_fiscale_);
    codice_fiscale_.on_leave([this] {
        if (codice_fiscale_.empty())
            avvisa("IL CODICE FISCALE E' OBLIGATORIO !! ");
    });
    cap_.on_click([this] { campi_citta_.chiudi_elenco(); });
    // Filling the boxes by program also changes this one, so senza_avvisi_ silences the warning
    // while a client without a telephone number is put on show.
    telefono_.on_change([this] {
        if (telefono_.empty() && !senza_avvisi_)
            avvisa("IL NUMERO TELEFONICO E' OBLIGATORIO !! ");
    });
    provincia_.on_leave([this] { lasciata_provincia(); });
    conferma_.on_click([this, alla_conferma = std::move(alla_conferma)] {
        if (registra())
            alla_conferma();
    });
}

TextBox& RiquadroCliente::casella(const QString& nome, QString Cliente::*campo)
{
    return campi_.lega(pagina_.text_box(nome), campo);
}

Frame& RiquadroCliente::riquadro()
{
    // These boxes share a row with a differently labelled one, so they are given names of their
    // own for assistive technology.
    provincia_.setAccessibleName("PROVINCIA");
    citta_.setAccessibleName("CITTA'");
    codice_.setAccessibleName("COD. CLIENTE");
    return pagina_
        .frame("ANAGRAFICA CLIENTE",
               form({{"* SIG.", row({nome_, precedente_, successivo_})},
                     {"* CODICE  FISCALE", row({codice_fiscale_, "COD. CLIENTE", codice_})},
                     {"VIA", via_},
                     {"C.A.P.", row({cap_, "CITTA'", citta_})},
                     {"* TELEFONO", row({telefono_, "PROVINCIA", provincia_})},
                     {"E-Mail", row({email_, conferma_})}}))
        .named("Frame2");
}

void RiquadroCliente::blocca(bool bloccato)
{
    // The name box has to be in this list: bloccato() reads its read-only state as the lock of the
    // whole panel. The confirm button depends on that state too, hence the call after the loop.
    for (TextBox* casella :
         {&nome_, &codice_fiscale_, &via_, &cap_, &citta_, &telefono_, &provincia_})
        casella->locked(bloccato);
    offri_conferma();
}

void RiquadroCliente::pulisci()
{
    // The boxes go first and the searched text after them. With that text empty, sfoglia does
    // nothing until another search.
    mostra_nuovo({});
    prefisso_cercato_.clear();
}

QString RiquadroCliente::codice_registrato() const
{
    const Clienti clienti = carica_clienti(archivio_);
    if (!mostra_il_registrato(clienti))
        return {};
    // The whole record is compared, so a single edited box is enough to refuse. Otherwise the
    // booking would carry the code of a client whose details on the page differ from the register.
    if (campi_.leggi() != clienti[riga_])
        throw Refusal{"I DATI DEL CLIENTE SONO STATI CAMBIATI: PREMI CONFERMA, POI SALVA", titolo};
    return codice_.text();
}

void RiquadroCliente::offri_conferma()
{
    // Runs at each change of the name box as well as on locking, so the button follows the typing.
    conferma_.setVisible(!bloccato() && !nome_.text().trimmed().isEmpty() && !solo_il_cercato());
}

/// Past the last client of the beginning searched, the name box shows that beginning again for the
/// clerk to complete: it is no one's name yet.
bool RiquadroCliente::solo_il_cercato() const
{
    // After a search for ROS, going past the last match shows ROS again and this is true;
    // completing it to ROSATI makes it false and the confirm button returns. The last condition
    // asks whether the register has a match at all: if none begins with ROS, the text may be a
    // real new name and can be confirmed.
    return riga_ == riga_nuova && !prefisso_cercato_.isEmpty() &&
           stesso_nome(nome_.text().toUpper(), prefisso_cercato_) &&
           prossimo_cliente(carica_clienti(archivio_), prefisso_cercato_, 0, Verso::avanti) != 0;
}

void RiquadroCliente::avvisa(const QString& testo)
{
    pagina_.tell(testo, titolo);
}

void RiquadroCliente::mostra(const Cliente& cliente)
{
    campi_citta_.chiudi_elenco();
    campi_.mostra(cliente);
}

void RiquadroCliente::mostra_senza_avvisi(const Cliente& cliente)
{
    // The previous value comes back when the scope ends, even through an exception, so the
    // warnings cannot stay switched off.
    const QScopedValueRollback muto{senza_avvisi_, true};
    mostra(cliente);
}

void RiquadroCliente::mostra_nuovo(const Cliente& cliente)
{
    mostra_senza_avvisi(cliente);
    riga_ = riga_nuova;
    precedente_.hide();
    successivo_.hide();
}

/// A new client of the name shown, with what the clerk has typed and nothing else of the one found.
Cliente RiquadroCliente::nuovo_al_posto_di(const Cliente& trovato) const
{
    // Boxes that still equal the client found are dropped, so that a stranger's address does not
    // pass to the new client. The name is set separately because it would be dropped as well if
    // the two were namesakes.
    Cliente nuovo = campi_.leggi_diversi_da(trovato);
    nuovo.nominativo = nome_.text();
    nuovo.codice = prossimo_codice_cliente(archivio_);
    return nuovo;
}

bool RiquadroCliente::mostra_il_registrato(const Clienti& clienti) const
{
    const Cliente& registrato = clienti[riga_];
    // The row number is not enough, because the name may have been retyped since the row was
    // shown. Code and name must both agree, the name regardless of case.
    return clienti.contiene(riga_) && registrato.codice == codice_.text() &&
           stesso_nome(registrato.nominativo.toUpper(), nome_.text().toUpper());
}

void RiquadroCliente::lasciato_nome()
{
    if (bloccato()) {
        if (!nome_.empty())
            avvisa("NON E' STATO SCELTO NESSUN APPARTAMENTO... ");
        return;
    }
    if (nome_.text().trimmed().isEmpty()) {
        avvisa("L'INSERIMENTO DEL CLIENTE E' OBLIGATORIO !! ");
        return;
    }
    const Clienti clienti = carica_clienti(archivio_);
    if (mostra_il_registrato(clienti))
        return; // Another search would undo the clerk's changes, or find a namesake.
    // A new client whose name is still the one searched is left alone, since searching again would
    // refill the boxes over what has been typed.
    if (riga_ != riga_nuova || nome_.text() != prefisso_cercato_)
        cerca(clienti);
}

void RiquadroCliente::cerca(const Clienti& clienti)
{
    prefisso_cercato_ = nome_.text();
    if (const int trovato = prossimo_cliente(clienti, prefisso_cercato_, 0, Verso::avanti)) {
        // The row is set before the boxes are filled, because a change of the name box calls
        // offri_conferma, which reads riga_.
        riga_ = trovato;
        mostra(clienti[riga_]);
        successivo_.show();
    } else {
        // Here riga_ still points to the client shown before the search, which is the one whose
        // untouched details have to go.
        mostra_nuovo(nuovo_al_posto_di(clienti[riga_]));
    }
}

void RiquadroCliente::sfoglia(Verso verso)
{
    if (prefisso_cercato_.isEmpty())
        return;
    const Clienti clienti = carica_clienti(archivio_);
    // A new client counts as standing just after the last row: with 12 clients the start is 13, so
    // a step back can reach the twelfth.
    const int partenza = riga_ == riga_nuova ? clienti.righe() + 1 : riga_;
    // When nothing more matches, the result is riga_nuova, and the direction then decides which
    // end was reached.
    riga_ = prossimo_cliente(clienti, prefisso_cercato_, partenza, verso);

    if (riga_ != riga_nuova) {
        // Having moved one way, there is something to go back to, so the opposite arrow appears.
        mostra_senza_avvisi(clienti[riga_]);
        (verso == Verso::avanti ? precedente_ : successivo_).show();
    } else if (verso == Verso::avanti) {
        // Past the last one there is room for a new client of the very name that was searched.
        mostra_senza_avvisi({.nominativo = prefisso_cercato_});
        // Asked for outright, as the name box may already have held this very text.
        offri_conferma();
        successivo_.hide();
        precedente_.show();
    } else {
        // Stepping back before the first match abandons the search: boxes, arrows and searched
        // text are all cleared.
        pulisci();
    }
}

void RiquadroCliente::lasciata_provincia()
{
    const std::array obbligatori{&nome_, &codice_fiscale_, &telefono_};
    // Warns when the required boxes are partly filled, for example a name and telephone without a
    // tax code. With all three empty the clerk is just passing through, and nothing is said.
    if (!bloccato() && std::ranges::any_of(obbligatori, &TextBox::empty) &&
        !std::ranges::all_of(obbligatori, &TextBox::empty))
        avvisa("DEVONO ESSERE RIEMPITI TUTTI I CAMPI OBLIGATORI");
}

/// The beginning of a name also finds strangers, and a new tax code is the sign of one.
bool RiquadroCliente::forse_un_altro(const Cliente& registrato) const
{
    if (codice_fiscale_.text() == registrato.codice_fiscale)
        return false;
    // If the register has another tax code, it may be someone else. If it has none, the name
    // decides: a search for ROSSI that found ROSSI MARIO raises the question, while one for the
    // full ROSSI MARIO takes the code as a missing detail being filled in.
    return !registrato.codice_fiscale.isEmpty() ||
           !stesso_nome(registrato.nominativo, prefisso_cercato_);
}

Answer RiquadroCliente::chiedi_se_un_altro(const Cliente& registrato)
{
    return pagina_.ask(QString{"IL CLIENTE %1 NON E' REGISTRATO CON QUESTO CODICE FISCALE.\n"
                               "SI TRATTA DI UN'ALTRA PERSONA ?\n\n"
                               "SI': %2 E' UN NUOVO CLIENTE\n"
                               "NO: SOSTITUISCI I DATI DI %1"}
                           .arg(registrato.nominativo.trimmed(), nome_.text().trimmed()),
                       titolo_registro);
}

/// False when the clerk would rather not store the client.
bool RiquadroCliente::registra()
{
    campi_citta_.esigi_scelta();
    const Clienti clienti = carica_clienti(archivio_);
    // The name can be retyped after a client was found. Going on would write the new name over
    // that client's row.
    if (riga_ != riga_nuova && !mostra_il_registrato(clienti)) {
        cerca(clienti); // The search for this name failed, and has left another client in hand.
        return false;
    }
    const Cliente& registrato = clienti[riga_];
    if (riga_ != riga_nuova && forse_un_altro(registrato)) {
        const Answer un_altro = chiedi_se_un_altro(registrato);
        if (un_altro == Answer::cancel)
            return false;
        // This sets riga_ to riga_nuova, so the next test takes the path of a new client, with its
        // own confirmation. On a no, the row stays and its data are replaced.
        if (un_altro == Answer::yes)
            mostra_nuovo(nuovo_al_posto_di(registrato));
    }
    if (riga_ == riga_nuova) {
        if (!pagina_.confirm("TRATTASI DI NUOVO CLIENTE ? - VUOI REGISTRARLO ?", titolo_registro))
            return false;
        // The code is assigned at the last moment: a client entered past the last match has none
        // yet, and one shown earlier may have been taken meanwhile.
        codice_.set_text(prossimo_codice_cliente(archivio_));
    } else if (campi_.leggi() == registrato) {
        // Nothing has changed, so nothing is written, but the client is in the register and the
        // page can move on.
        return true;
    }
    // The returned row is kept so that codice_registrato can find the client just stored.
    riga_ = salva_clienti(archivio_, riga_, campi_.leggi());
    return true;
}

} // namespace torvela::pagina
