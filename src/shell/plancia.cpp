/*
 * Lays out the main menu's board and opens one list at a time. aggiungi() adopts the controls and
 * records them as a place, apri() decides which list shows, and disponi() works out the positions
 * from the width and from which list is open. Positions are set on a resize and after each opening
 * or closing, not when a place is added.
 */
#include "shell/plancia.h"

#include "desktop/look.h"

#include <QPainter>

namespace torvela {
namespace {

constexpr int colonne = 2;
constexpr int margine = 40;
constexpr int lato_tasto = 56;
constexpr int passo_righe = 80;
constexpr int altezza_didascalia = 22;
constexpr int alzata = 40;
constexpr int stacco = 12;

} // namespace

Plancia::Plancia(Window& finestra) : QWidget(&finestra), finestra_(finestra) {}

Tasto& Plancia::aggiungi(const QString& nome, const QString& figura, Label& didascalia,
                         ListBox* elenco)
{
    // The button takes its text from the caption, which must be filled in beforehand. It belongs
    // to the board once setParent() has run.
    auto& tasto = *new Tasto{finestra_, nome, figura, didascalia.text(), lato_tasto};
    tasto.setParent(this);
    didascalia.setParent(this);
    QFont carattere = look::bold(font());
    carattere.setPixelSize(16);
    didascalia.setFont(carattere);
    didascalia.setIndent(6);
    if (elenco) {
        elenco->setParent(this);
        elenco->hidden().setAccessibleName(didascalia.text());
        setTabOrder(&tasto, elenco);
        tasto.on_click([this, elenco] { apri(elenco); });
    }

    posti_.push_back({tasto, didascalia, elenco});
    // Rounds up, so five places make (5 + 1) / 2 = 3 rows and a minimum height of 80 + 160 + 56 =
    // 296.
    const int righe = (static_cast<int>(posti_.size()) + colonne - 1) / colonne;
    setMinimumSize(700, 2 * margine + (righe - 1) * passo_righe + lato_tasto);
    return tasto;
}

void Plancia::apri(const ListBox* elenco)
{
    for (const Posto& posto : posti_) {
        // With nothing open every caption is plain ink. With a list open, the others turn faint,
        // those of plain buttons included.
        posto.didascalia.set_text_colour(!elenco                  ? look::ink
                                         : posto.elenco == elenco ? look::accent
                                                                  : look::faint_ink);
        if (!posto.elenco)
            continue;
        // Focus goes back to the button before the list is hidden; otherwise Qt would pass it on
        // to some other widget.
        if (finestra_.focusWidget() == posto.elenco)
            posto.tasto.focus();
        posto.elenco->clearSelection();
        posto.elenco->setVisible(posto.elenco == elenco);
        // aperto() reads the list's own hidden flag, so this has to follow setVisible().
        posto.tasto.accendi(posto.aperto());
    }
    disponi();
}

void Plancia::disponi()
{
    // At a width of 700 a column step is 330 and a caption 222 wide. The columns begin at 40 and
    // 370, and the second ends at 660, which leaves the same margin on the right.
    const int passo_colonne = (width() - margine) / colonne;
    const int larghezza = passo_colonne - margine - lato_tasto - stacco;
    for (int n = 0; const Posto& posto : posti_) {
        const QPoint angolo{margine + n % colonne * passo_colonne,
                            margine + n / colonne * passo_righe};
        const QPoint accanto = angolo + QPoint{lato_tasto + stacco, 0};
        // Centres the caption on its button: in the first row it rests at y 57. When open it rises
        // to 17 and ends at 39, just above the list that starts at 40.
        const int riposo = accanto.y() + (lato_tasto - altezza_didascalia) / 2;
        posto.tasto.move(angolo);
        posto.didascalia.setGeometry(accanto.x(), posto.aperto() ? riposo - alzata : riposo,
                                     larghezza, altezza_didascalia);
        if (posto.aperto()) {
            posto.elenco->setGeometry(
                {accanto, QSize{larghezza, posto.elenco->sizeHint().height()}});
            posto.elenco->raise();
        }
        ++n;
    }
}

void Plancia::resizeEvent(QResizeEvent*)
{
    disponi();
}

void Plancia::paintEvent(QPaintEvent*)
{
    QPainter pittore{this};
    look::draw_panel(pittore, rect(), look::paper, look::rule, 6);
}

} // namespace torvela
