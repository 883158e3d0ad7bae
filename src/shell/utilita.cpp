/*
 * Runs the utilities menu, from which the working year, the data folder, the settings, the
 * archives and the invoices are reached. Three of its buttons unfold a section inside the window,
 * and commuta() keeps at most one of them open. The other actions create a window through the
 * desktop and either hand over to it or open it with this one disabled.
 */
#include "shell/utilita.h"

#include "panels/intestazione.h"
#include "shell/archivi/cerca_cart.h"
#include "shell/archivi/dest_arch.h"
#include "shell/archivi/rec_arch.h"
#include "shell/archivi/trasferisciper.h"
#include "shell/campo_anno.h"
#include "shell/personalizzaagenzia.h"

#include <QGridLayout>

namespace torvela {
namespace {

constexpr QLatin1String segno_aperto{"_"};

/// The keys of the list's lines.
enum VoceArchivi { trasferisci = 1, copia, recupera };

} // namespace

// Inside the body the name fatture means the parameter, already moved from. The member is filled
// before elenco_fatture is built from it, thanks to their order in the class.
utilita::utilita(const Contesto& contesto, Window& menu, std::vector<Comando> fatture)
    : Window("utilita", "MENU *** UTILITA'"), contesto(contesto), menu(menu),
      fatture(std::move(fatture))
{
    set_width(8400);
    set_page(intestazione(*this, contesto.archivio, {label({}, "UTILITA'").title()}), pagina(),
             {stretch(), exit_button("Command3")});
    setTabOrder(&tasto_archivi, &elenco_archivi);
    setTabOrder(&tasto_fatture, &elenco_fatture);

    // The three section buttons share one handler. The pointer is captured by value, because the
    // loop variable is gone when a click comes.
    for (Tasto* sezione : {&tasto_anno, &tasto_archivi, &tasto_fatture})
        sezione->on_click([this, sezione] { commuta(*sezione); });
    conferma_anno.on_click([this] { cambia_anno(); });
    elenco_archivi.on_click([this] { apri_archivi(); });
    elenco_fatture.on_click([this] { apri_fattura(); });

    anno.setAccessibleName("ANNO DI GESTIONE");
    anno.set_text(contesto.anno());
}

Tasto& utilita::tasto(const QString& nome, const QString& figura, const QString& didascalia)
{
    return *new Tasto{*this, nome, figura, didascalia, 48};
}

Item utilita::pagina()
{
    // Makes one row of the grid: the button, its tool tip repeated as a bold label, and what
    // unfolds beside it, if anything.
    const auto voce = [this](Button& pulsante, const Item& sezione = {}) -> Items {
        return {pulsante, grow(label({}, pulsante.toolTip()).bold()), sezione};
    };
    // The cast holds as long as grid() builds a QGridLayout; addWidget() with a row and a column
    // needs that type.
    auto* griglia = static_cast<QGridLayout*>(grid({
        voce(tasto_anno, row({anno, conferma_anno, stretch()})),
        voce(tasto("Command1", "folder", "SCEGLI CARTELLA DATI").on_click([this] {
            scegli_cartella();
        })),
        voce(tasto("Command2", "settings", "PERSONALIZZA AGENZIA").on_click([this] {
            personalizza();
        })),
        voce(tasto_archivi),
        voce(tasto_fatture),
        voce(tasto("Command6", "bank", "CONTO CORRENTE")),
    }));
    // Each list hangs down from its button's row; only one is ever shown.
    griglia->addWidget(&elenco_archivi, 3, 2, 3, 1, Qt::AlignTop);
    // Counted from 0, the archives button is in row 3 and the invoices button in row 4. Both lists
    // span down to row 5, so adding or moving a row above means changing these numbers too.
    griglia->addWidget(&elenco_fatture, 4, 2, 2, 1, Qt::AlignTop);
    griglia->setSpacing(10);
    return frame({}, griglia);
}

/// A button's mark, not what is on show, says whether its next click opens or closes.
void utilita::commuta(Tasto& premuto)
{
    // A marked button was open, so nothing is to be opened and the null pointer closes every
    // section below.
    const Tasto* aperto = premuto.text().isEmpty() ? &premuto : nullptr;
    for (Tasto* sezione : {&tasto_anno, &tasto_archivi, &tasto_fatture}) {
        sezione->caption(sezione == aperto ? segno_aperto : QString{});
        sezione->accendi(sezione == aperto);
    }
    anno.setVisible(aperto == &tasto_anno);
    conferma_anno.setVisible(aperto == &tasto_anno);
    elenco_archivi.setVisible(aperto == &tasto_archivi);
    elenco_fatture.setVisible(aperto == &tasto_fatture);
    if (aperto == &tasto_anno) {
        anno.focus();
        anno.selectAll();
    }
}

// Leaves the marks on the buttons. If the archives list was open, the next click on its button
// therefore just clears the mark, and the one after shows the list again.
void utilita::nascondi_elenchi()
{
    elenco_archivi.hide();
    elenco_fatture.hide();
}

void utilita::cambia_anno()
{
    contesto.archivio.imposta_anno(anno_digitato(anno));
    // The button takes the focus before the box that may hold it disappears.
    tasto_anno.focus();
    anno.hide();
    conferma_anno.hide();
}

void utilita::scegli_cartella()
{
    nascondi_elenchi();
    hand_over(desktop().create<CERCA_CART>(contesto), Afterwards::keep_me);
}

/// The settings take the menu's place, so that leaving them leads to the start form.
void utilita::personalizza()
{
    // Created first, so that if its constructor throws, this window and the menu are still as they
    // were.
    auto& impostazioni = desktop().create<PersonalizzaAgenzia>(contesto);
    nascondi_elenchi();
    set_aside();
    menu.hand_over(impostazioni, Afterwards::keep_me);
}

void utilita::apri_archivi()
{
    // The keys follow the order of the lines given to elenco_archivi: 2 is "Copia archivi".
    // Reordering the lines means reordering VoceArchivi.
    switch (elenco_archivi.key()) {
    case trasferisci:
        return open<Trasferisciper>(Meanwhile::disable_me, contesto);
    case copia:
        return open<Dest_arch>(Meanwhile::disable_me, contesto);
    case recupera:
        return open<Rec_arch>(Meanwhile::disable_me, contesto);
    }
}

void utilita::apri_fattura()
{
    // Key 0 means no line is chosen. The others count from 1, so key 1 is fatture[0], and without
    // this test the index would be -1.
    if (elenco_fatture.key() == 0)
        return;
    // An entry without a window function does nothing.
    if (const auto& finestra = fatture[elenco_fatture.key() - 1].finestra)
        hand_over(finestra(desktop(), contesto), Afterwards::keep_me);
}

} // namespace torvela
