/*
 * Revokes the booking handed over by the caller and settles how much of its deposit goes back. The
 * three options feed one box: none and all fix the amount, part opens the box for typing and
 * controlla_rimborso() checks it. The refund is held there as zero or a negative amount, and
 * conferma() passes it on with the booking's number and the date.
 */
#include "bookings/pagamenti/revocapren.h"

#include "panels/intestazione.h"

#include <algorithm>

namespace torvela {

REVOCAPREN::REVOCAPREN(const Contesto& contesto, const PrenotazioneScelta& scelta)
    : Window("REVOCAPREN", "REVOCA PRENOTAZIONE"), contesto(contesto),
      prenotazione(scelta.riga.numero), acconto(scelta.importi.acconto)
{
    const ImportiPrenotazione& importi = scelta.importi;
    // A negative balance is shown as zero, since there is then no security deposit to give back.
    const Importo da_rendere = std::max(importi.cauzione_trattenuta, Importo{});
    // A security deposit registered as not due shows that wording in place of an amount.
    const QString cauzione =
        importi.cauzione.registrata == non_dovuto ? non_dovuto : da_rendere.testo();
    set_width(9600);
    set_page(intestazione(*this, contesto.archivio, {label({}, windowTitle()).title()}),
             column({testata_prenotazione(*this, scelta, text_box("Text11"), text_box("Text12")),
                     row({riquadro_importo("ACCONTO VERSATO", "Text2", acconto.testo()),
                          riquadro_importo("PULIZIA FINALE", "Text9", importi.pulizia.registrata),
                          riquadro_importo("CAUZIONE", "Text10", cauzione)}),
                     riquadro_modalita()}),
             {"Pulizia e cauzione già versate sono sempre restituite.", stretch(),
              pulsante_conferma, exit_button("ESCI")});

    niente.on_click([this] { fissa_rimborso({}); });
    in_parte.on_click([this] { chiedi_rimborso(); });
    tutto.on_click([this] { fissa_rimborso(acconto); });
    rimborso.on_edit([this] { controlla_rimborso(); });
    pulsante_conferma.on_click([this] { conferma(); });

    data.set_text(data_breve(oggi));
    // Selected after the handlers are connected, so that a click it may raise reaches
    // fissa_rimborso().
    niente.select();
}

// Takes text and not an amount, because the cleaning and the security deposit may hold words such
// as non_dovuto.
Item REVOCAPREN::riquadro_importo(const QString& titolo, const QString& nome,
                                  const QString& importo)
{
    TextBox& casella = text_box(nome).amount().display();
    casella.set_text(importo);
    casella.setAccessibleName(titolo);
    return grow(frame(titolo, row({casella, "€", stretch()})));
}

Item REVOCAPREN::riquadro_modalita()
{
    return frame("MODALITA' DI RESTITUZIONE ACCONTO",
                 row({grid({{"L'ACCONTO ", niente}, {{}, in_parte}, {{}, tutto}}), stretch(),
                      form({{"IMPORTO", rimborso}, {"DATA", data}})}));
}

void REVOCAPREN::fissa_rimborso(Importo importo)
{
    // A deposit of 300,00 is written as -300,00, and an empty amount as zero. The box is locked
    // because the option alone decides.
    rimborso.locked().tip({}).set_importo(-importo);
}

void REVOCAPREN::chiedi_rimborso()
{
    // Cleared so that the amount of the option chosen before is not taken for the user's own.
    rimborso.locked(false).tip("INDICA L'IMPORTO DA RESTITUIRE").clear();
}

void REVOCAPREN::controlla_rimborso()
{
    // The sign is dropped and the amount brought to the cent before the comparison, so 100 and
    // -100 count the same.
    const Importo importo = rimborso.importo().senza_segno().al_centesimo();
    // Text that cannot be read is caught first; an empty box is not reported.
    if (!rimborso.text().trimmed().isEmpty() && !Importo::leggi(rimborso.text())) {
        tell("IL RIMBORSO NON E' UN IMPORTO: SCRIVILO IN CIFRE, COME 250,00",
             "RESTITUZIONE ACCONTO ");
        rimborso.clear();
    } else if (importo > acconto) {
        tell("E' STATO INSERITO UN VALORE MAGGIORE \n DELL'ACCONTO VERSATO ",
             "RESTITUZIONE ACCONTO ");
        rimborso.clear();
    } else {
        // With a deposit of 300,00, typing 100 gives -100,00, while 350 is turned down above.
        // Exactly 300 is accepted.
        rimborso.set_importo(-importo);
    }
}

void REVOCAPREN::conferma()
{
    revoca_prenotazione(contesto.archivio, prenotazione, rimborso.importo(), oggi);
    // Reached only if the revocation did not throw; otherwise the window stays open.
    leave();
}

} // namespace torvela
