/*
 * Enters a new bank account or rewrites one that was browsed. The caller names the owner through
 * intesta, activate then proposes the next row, and the scroll bar loads stored accounts into the
 * boxes. The row and the access code last shown are remembered, so that registra can tell a
 * correction from a new account and an untouched code from a typed one.
 */
#include "owners_apartments/coordbanca.h"

#include "common/refusal.h"
#include "desktop/look.h"
#include "panels/intestazione.h"
#include "store/agenzia.h"

namespace torvela {
namespace {

constexpr QColor verde_chiaro{0xDD, 0xF2, 0xDD};

} // namespace

COORDBANCA::COORDBANCA(const Contesto& contesto)
    : Window("COORDBANCA", "COORDINATE BANCARIE"), contesto(contesto)
{
    look::set_colour(*this, QPalette::Window, verde_chiaro);
    codice_accesso.setPlaceholderText("codice di accesso");
    codice_accesso.setAccessibleName("CODICE DI ACCESSO");

    set_page(intestazione(*this, contesto.archivio, {label({}, "COORDINATE  BANCARIE").title()}),
             column({frame({}, form({{"SIGNOR.", grow(signore), "CODICE PROPR.", proprietario}})),
                     frame({}, form({{"INTESTATARIO CONTO", intestatario},
                                     {"DENOMINAZIONE BANCA", casella("Text14", &Banca::banca)},
                                     {"CITTA' della BANCA", casella("Text15", &Banca::citta)},
                                     {"NUMERO CONTO CORRENTE", casella("Text16", &Banca::conto)},
                                     {" CODICE IBAN", casella("Text17", &Banca::iban)},
                                     {{}, codice_accesso}})),
                     row({grow(scorrimento), "RIGA", riga})}),
             {button("VediForn", "view", "VISUALIZZA").on_click([this] {
                  scorrimento.show();
                  scorrimento.focus();
              }),
              button("cancella", "delete", "CANCELLA"), stretch(),
              button("SalvaForn", "save", "REGISTRA").primary().on_click([this] { registra(); }),
              exit_button("uscita").on_click([this] { leave(Afterwards::keep_me); })});

    scorrimento.on_change([this] { vedi_coord(); });
}

TextBox& COORDBANCA::casella(const QString& nome, QString Banca::*campo)
{
    return caselle.lega(text_box(nome).separator(u','), campo);
}

void COORDBANCA::intesta(const QString& nome, const QString& codice)
{
    // The code box follows the row browsed, so this also drops an account that was only looked at.
    if (nome != nome_del_signore || !stesso_codice(codice, proprietario.text()))
        svuota();
    // Both are set before mostra_signore, which compares the code box with the code handed over.
    nome_del_signore = nome;
    codice_del_signore = codice;
    proprietario.set_text(codice);
    mostra_signore();
}

/// No account stands under another owner's name. The one handed over may not be stored yet.
void COORDBANCA::mostra_signore()
{
    const QString codice = proprietario.text();
    signore.set_text(codice.isEmpty() || stesso_codice(codice, codice_del_signore)
                         ? nome_del_signore
                         : carica_proprietari(contesto.archivio).con_codice(codice).nominativo);
}

void COORDBANCA::activate()
{
    proponi_riga_nuova();
    intestatario.focus();
}

void COORDBANCA::vedi_coord()
{
    caselle.mostra(leggi_banca(contesto.archivio, scorrimento.value()));
    // Comes after the boxes are filled, because it notes the access code as its box now shows it.
    prendi_in_mano(scorrimento.value());
    riga.set_text(QString::number(scorrimento.value()));
    mostra_signore();
}

void COORDBANCA::prendi_in_mano(int numero)
{
    riga_mostrata = numero;
    accesso_mostrato = codice_accesso.text();
}

void COORDBANCA::svuota()
{
    // Moving the bar can run vedi_coord and fill the boxes, so they are emptied after it.
    scorrimento.set_value(0);
    scorrimento.hide();
    caselle.mostra({});
    prendi_in_mano(0);
}

void COORDBANCA::proponi_riga_nuova()
{
    const Banche banche = carica_banche(contesto.archivio);
    scorrimento.set_maximum(banche.righe());
    riga.set_text(QString::number(prossima_riga_banca(banche)));
}

void COORDBANCA::registra()
{
    const int scelta = leggi_numero(riga.text()).value_or(0);
    const Banche banche = carica_banche(contesto.archivio);
    // With row 3 on show and 8 as the next new row, 3 and 8 are accepted and 5 is refused, so an
    // account that was not looked at cannot be overwritten by its number.
    if (scelta != riga_mostrata && scelta != prossima_riga_banca(banche))
        throw Refusal{
            QString{"NON E' STATO REGISTRATO NULLA: INDICA LA RIGA %1 PER UN CONTO NUOVO, "
                    "OPPURE CERCA CON VISUALIZZA QUELLO DA CAMBIARE"}
                .arg(prossima_riga_banca(banche))};
    // An untouched code counts as unchanged only on the row it was shown for. Saving the same
    // boxes under the next new row passes it as typed.
    const bool invariato = scelta == riga_mostrata && codice_accesso.text() == accesso_mostrato;
    const Banca conto = caselle.leggi();
    salva_banche(contesto.archivio, scelta, conto,
                 invariato ? Accesso::invariato : Accesso::digitato);
    // The saved row becomes the one on show, so a further correction to it is accepted. After a
    // deletion no row is held, since its number may now belong to another account.
    prendi_in_mano(conto.banca == cancellato ? 0 : scelta);

    // A row named "CANC" has been dropped: the number in the row box is now another account's.
    if (carica_banche(contesto.archivio).righe() < std::max(banche.righe(), scelta)) {
        svuota();
        // svuota has blanked the owner's code along with the other boxes; it is put back so that
        // the next account entered belongs to the owner handed over.
        proprietario.set_text(codice_del_signore);
        mostra_signore();
        proponi_riga_nuova();
    }
}

} // namespace torvela
