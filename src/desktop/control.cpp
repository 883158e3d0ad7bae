/*
 * Sets up the widget behind a control and runs its handlers, either directly through call(), which
 * lets an exception out, or through the window's run(). An entry counts as edited when it differs
 * from the text last settled.
 */
#include "desktop/control.h"

#include "desktop/window.h"
#include "platform/code_page.h"

namespace torvela {

Control::Control(Window& window, QWidget& widget, const QString& name) : window_(window)
{
    widget.setParent(&window);
    widget.setObjectName(name);
    widget.setFocusPolicy(Qt::StrongFocus);
    keep_room_when_hidden(widget);
}

void Control::left()
{
    if (entry() != settled_entry_)
        call(edit_);
    // Settled after the edit handler, so that its own changes are no edit; if it throws, the edit
    // still counts at the next leaving.
    settle_entry();
    call(leave_);
}

void Control::report_news() const
{
    window_.focus_watch().note_news(*this);
}

void Control::call(const Handler& handler)
{
    if (handler)
        handler();
}

bool Control::run(const Handler& handler) const
{
    return !handler || window_.run(handler);
}

QString Control::storable(const QString& typed, QChar separator, bool several_lines) const
{
    QString kept;
    QString refused;
    for (const QChar character : typed) {
        // Control characters such as a tab become spaces and raise no notice.
        if (character < u' ')
            kept += several_lines && character == u'\n' ? character : u' ';
        else
            (character != separator && in_code_page(character) ? kept : refused) += character;
    }
    if (!refused.isEmpty())
        window_.notify("IL CARATTERE  " + refused.left(refused[0].isHighSurrogate() ? 2 : 1) +
                       "  NON PUO' ESSERE REGISTRATO NEGLI ARCHIVI: SCRIVI IL TESTO SENZA");
    return kept;
}

void keep_room_when_hidden(QWidget& widget)
{
    QSizePolicy policy = widget.sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget.setSizePolicy(policy);
}

} // namespace torvela
