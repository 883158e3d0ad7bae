/*
 * Builds a fixed-size about box with a picture, a mail link, an exit button and an animated strip,
 * and composes the link that asks the maker for information. The constructor lays out the page
 * first, then puts one event filter on the window and its sensitive children, so that hover
 * effects and clicks on plain labels are decided in one place. A click on the picture shows the
 * credits. One on the address hands the link to the function given at construction and then blocks
 * input for three seconds.
 */
#include "shell/info.h"

#include "desktop/look.h"
#include "platform/user.h"
#include "shell/colori.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>

namespace torvela {
namespace {

/// The maker's details: whoever distributes the program puts theirs here.
namespace autore {
constexpr QLatin1String nome{"Progetto TORVELA"};
constexpr QLatin1String email{"torvela@example.org"};
constexpr QLatin1String cellulare{"su richiesta via e-mail"};
} // namespace autore

constexpr QSize misura_finestra{366, 167};
constexpr QSize misura_figura{153, 113};
constexpr QSize misura_striscia{361, 25};
constexpr int fotogrammi = 5;

/// A sail that crosses the strip, a fifth of the way in each frame.
QPixmap disegna_striscia(int fotogramma, qreal densita)
{
    // The pixmap is sized in device pixels and then told its ratio, so the painter works in
    // logical units: at a density of 2 the strip holds 722 x 50 pixels but is still drawn as 361 x
    // 25.
    QPixmap disegno{misura_striscia * densita};
    disegno.setDevicePixelRatio(densita);
    disegno.fill(look::accent);
    QPainter pittore{&disegno};
    // Whole division: 361 / 5 gives cells of 72, which cover 360, and the last column keeps the
    // background.
    const int tratto = misura_striscia.width() / fotogrammi;
    for (int n = 0; n < fotogrammi; ++n) {
        const QColor colore = n == fotogramma ? look::paper : look::accent.lighter(130);
        // Centres a 21-wide icon in its cell: (72 - 21) / 2 is 25, so the sails start at x = 25,
        // 97, 169 and so on.
        look::icon("torvela", colore).paint(&pittore, {n * tratto + (tratto - 21) / 2, 2, 21, 21});
    }
    return disegno;
}

/// Drops all input for a while, so that an impatient click does not start a second message.
class Attesa : public QObject {
public:
    // The window is the parent, so the object goes away with it if the window is destroyed before
    // the time is up.
    Attesa(QWidget& finestra, std::chrono::seconds durata) : QObject(&finestra)
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Installed on the application, the filter sees the events of every window, not just those
        // of the about box.
        qApp->installEventFilter(this);
        // With this object as its context, the timer does not fire into a wait that is already
        // gone.
        QTimer::singleShot(durata, Qt::PreciseTimer, this, [this] { deleteLater(); });
    }
    // Qt stacks override cursors, so the one set in the constructor needs exactly one restore,
    // whichever way the object ends.
    ~Attesa() override { QApplication::restoreOverrideCursor(); }

protected:
    bool eventFilter(QObject*, QEvent* evento) override
    {
        // A close event starts out accepted. Swallowing it is not enough: it must also be ignored,
        // or Qt would take the window as willing to close.
        if (evento->type() == QEvent::Close)
            evento->ignore();
        // Shortcut and close events are not input events to Qt, hence the two extra tests.
        // Painting and timers still pass.
        return evento->isInputEvent() || evento->type() == QEvent::Shortcut ||
               evento->type() == QEvent::Close;
    }
};

} // namespace

QUrl richiesta_informazioni(const QString& utente)
{
    // The name is encoded so that a space or an ampersand in it cannot break the subject: "MARIO
    // ROSSI" becomes "-MARIO%20ROSSI-".
    const QString firma = '-' + QUrl::toPercentEncoding(utente.trimmed()) + '-';
    return QUrl{"MailTo:" + autore::email + "?subject=Richiesta di Informazioni -:-:-:- UTENTE: " +
                firma + "&Reply-To=" + autore::email +
                "&body=Vorrei maggiori informazioni sul programma :%0a%0a -- TORVELA  e "
                "................ -- %0a%0a     Grazie ."};
}

INFO::INFO(ApriCollegamento apri) : Window("INFO", ":: - TORVELA Stagionali"), apri(std::move(apri))
{
    setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
    QPalette colori = palette();
    colori.setColor(QPalette::Window, look::paper);
    setPalette(colori);
    impagina();

    for (QWidget* sensibile : QWidgetList{this, &figura, &invito, &collegamento, &chiudi}) {
        // Without tracking, Qt reports moves only while a mouse button is held, and hovering would
        // have no effect.
        sensibile->setMouseTracking(true);
        sensibile->installEventFilter(this);
    }
    const QPalette sistema = QApplication::palette();
    connect(&chiudi, &Button::pressed, this,
            [=, this] { chiudi.set_back_colour(sistema.color(QPalette::HighlightedText)); });
    connect(&chiudi, &Button::released, this,
            [=, this] { chiudi.set_back_colour(sistema.color(QPalette::Button)); });
    // Each step draws the current frame and then advances, going from 4 back to 0. The density is
    // asked for each time, so a move to another screen is followed.
    anima(striscia, [this] {
        striscia.setPixmap(disegna_striscia(fotogramma, devicePixelRatioF()));
        fotogramma = (fotogramma + 1) % fotogrammi;
    });
}

void INFO::impagina()
{
    figura.setPixmap(look::icon("riviera").pixmap(misura_figura, devicePixelRatioF()));
    figura.tip(autore::nome).setFixedSize(misura_figura);
    striscia.setFixedSize(misura_striscia);
    chiudi.setIcon({});
    // As wide as the picture above it, so that the two form one column.
    chiudi.setFixedSize(misura_figura.width(), 23);

    Label& titolo = cangiante(label("Label1", "TORVELA").title());
    Label& nome = cangiante(label("Label2", "TORVELA").bold());
    invito.subtitle().wrapping().set_text(
        "Per maggiori informazioni telefona all'autore o scrivi a:");
    collegamento.bold().tip(autore::email).set_text(autore::email);
    collegamento.setCursor(Qt::PointingHandCursor);
    for (Label* centrata : {&titolo, &nome, &invito, &collegamento})
        centrata->setAlignment(Qt::AlignCenter);

    Label& filetto = label("Line1");
    filetto.set_text_colour(look::accent);
    filetto.setFrameStyle(QFrame::HLine | QFrame::Plain);
    filetto.setLineWidth(3);
    filetto.setFixedHeight(3);

    QLayout* sinistra = column({figura, chiudi});
    QLayout* destra =
        column({row({stretch(), label("Picture3").picture("torvela", 26), titolo, stretch()}),
                filetto, nome, invito, collegamento});
    QLayout* pagina = column({row({sinistra, grow(destra)}), striscia});
    sinistra->setSpacing(1);
    destra->setSpacing(4);
    destra->setContentsMargins(0, 6, look::spacing, 6);
    pagina->setSpacing(1);
    pagina->setContentsMargins(2, 2, 3, 2);
    setLayout(pagina);
    setFixedSize(misura_finestra);
}

bool INFO::eventFilter(QObject* osservato, QEvent* evento)
{
    if (evento->type() == QEvent::MouseMove) {
        sorvolato(osservato);
        // While the button is held down the move does reach it, because it must notice when the
        // pointer is dragged off.
        return !chiudi.isDown(); // Passed on to the window, the move would be undone.
    }
    // Labels have no click signal, so the release of the left button stands in for one. The event
    // is still passed on.
    if (evento->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
        if (osservato == &figura)
            mostra_crediti();
        else if (osservato == &collegamento)
            Spara();
    }
    return false;
}

void INFO::keyPressEvent(QKeyEvent* evento)
{
    // Escape goes through the button's own click, so the keyboard and the mouse leave by the same
    // path.
    if (evento->key() == Qt::Key_Escape)
        chiudi.click();
    else
        Window::keyPressEvent(evento);
}

void INFO::sorvolato(const QObject* osservato)
{
    if (osservato == &chiudi) {
        chiudi.set_back_colour(colore_a_caso());
        return;
    }
    // Moving over anything watched other than the link and the exit button removes the underline.
    evidenzia_collegamento(osservato == &collegamento);
    // Only the bare window resets the button; over the picture or the link it keeps its last
    // colour.
    if (osservato == this)
        chiudi.set_back_colour(look::paper);
}

void INFO::evidenzia_collegamento(bool evidenziato)
{
    // Works on a copy: a changed font takes effect only when it is set again.
    QFont carattere = collegamento.font();
    carattere.setUnderline(evidenziato);
    collegamento.setFont(carattere);
    collegamento.set_text_colour(evidenziato ? QColor{Qt::red} : look::ink);
}

void INFO::mostra_crediti()
{
    const QStringList righe{"TORVELA",
                            "",
                            "Tutti i diritti appartengono ai rispettivi autori",
                            "",
                            "Realizzato da: " + autore::nome,
                            "",
                            "E-mail: " + autore::email,
                            "Cellulare: " + autore::cellulare,
                            "",
                            QString(42, u'-'),
                            "",
                            "Ringrazio per la collaborazione ",
                            "       AGENZIA 'TEVANSA' "};
    // The minor number is padded to two digits, so 3 and 7 read as "3.07".
    tell(righe.join(u'\n'), QString::asprintf("Versione %d.%02d  (beta)", TORVELA_VERSION_MAJOR,
                                              TORVELA_VERSION_MINOR));
}

void INFO::Spara()
{
    apri(richiesta_informazioni(user_name().toUpper()));
    // Not kept in a variable: the object deletes itself when its time is up, or goes with the
    // window.
    new Attesa{*this, std::chrono::seconds{3}};
}

} // namespace torvela
