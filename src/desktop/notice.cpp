/*
 * Lays a panel with a picture, a text and an OK button over another widget, and keeps to that
 * widget's size through an event filter.
 */
#include "desktop/notice.h"

#include "desktop/label.h"
#include "desktop/layout.h"
#include "desktop/look.h"

#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>

namespace torvela {

Notice::Notice(QWidget& covered, const QString& text) : QWidget(&covered)
{
    auto& ok = *new QPushButton{"OK"};
    ok.setObjectName("notice_ok");
    // Typing stays with the control in use, since the button takes no focus; Esc reaches it as a
    // shortcut.
    ok.setFocusPolicy(Qt::NoFocus);
    ok.setShortcut(Qt::Key_Escape);
    connect(&ok, &QPushButton::clicked, this, &QObject::deleteLater);

    setLayout(row({(new Label{this, {}})->picture("notice", 28),
                   grow((new Label{this, text})->named("notice").warning().wrapping()), ok}));
    layout()->setContentsMargins(look::margin, 0, look::margin, 0);
    covered.installEventFilter(this);
    resize(covered.size());
    show();
}

bool Notice::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Resize)
        resize(static_cast<QResizeEvent*>(event)->size());
    // False lets the covered widget handle the event too.
    return false;
}

void Notice::paintEvent(QPaintEvent*)
{
    QPainter painter{this};
    look::draw_panel(painter, rect(), look::fresh, look::alarm, 0);
}

} // namespace torvela
