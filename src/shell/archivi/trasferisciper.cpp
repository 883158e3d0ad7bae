/*
 * Asks for two years and carries the periods of the first over to the second. The constructor lays
 * out one box for each year and fills in a proposal; on confirmation both are read through
 * anno_digitato(), whose refusal stops the transfer before it starts.
 */
#include "shell/archivi/trasferisciper.h"

#include "desktop/look.h"
#include "panels/intestazione.h"
#include "shell/campo_anno.h"
#include "store/periodi.h"

namespace torvela {

Trasferisciper::Trasferisciper(const Contesto& contesto)
    : Window("Trasferisciper", "TRASFERISCI PERIODI")
{
    Button& conferma = button("Command1", "confirm", "CONFERMA").primary();
    set_page(intestazione(*this, contesto.archivio,
                          {label({}, "TRASFERIMENTO PERIODI A NUOVA GESTIONE").title()}),
             row({grow(riquadro("ARCHIVIO ORIGINE", origine)), label({}).picture("next", 28),
                  grow(riquadro("ARCHIVIO DESTINAZIONE", destinazione))}),
             {stretch(), conferma, exit_button("Command3")});

    conferma.on_click([this, &contesto] {
        // Read in a statement of its own because C++ does not fix the order of a call's arguments.
        // If both years are wrong, the origin is reported first.
        const int anno_origine = anno_digitato(origine);
        trasferisci_periodi(contesto.archivio, anno_origine, anno_digitato(destinazione));
        desktop().discard_set_aside(); // They may hold periods of the calendar just replaced.
    });

    origine.set_text(contesto.anno());
    // Proposes the year after the archive's own, such as 2027 for 2026; both boxes can be typed
    // over.
    destinazione.set_text(QString::number(contesto.archivio.anno_gestione() + 1));
}

Item Trasferisciper::riquadro(const QString& titolo, TextBox& anno)
{
    // font() returns a copy, so the larger size takes effect only through setFont().
    QFont grande = anno.font();
    grande.setPixelSize(26);
    anno.setFont(grande);
    anno.setFrame(false);
    anno.setAlignment(Qt::AlignCenter);
    anno.setAccessibleName(titolo);
    anno.free_text().chars(5).set_back_colour(look::desk);
    return frame(titolo, row({"ANNO", anno, stretch()}));
}

} // namespace torvela
