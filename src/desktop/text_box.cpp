/*
 * Gives the one-line and the many-line box their filtering, change reports and checks on leaving.
 * What the user types arrives through Qt's textChanged in typed(), which filters it and runs the
 * change handler; what the program sets goes through set_text(), which calls that handler itself.
 * Both ways emit textChanged, so set_quietly() marks the program's own change beforehand and
 * typed() ignores it.
 */
#include "desktop/text_box.h"

#include "common/codici.h"
#include "desktop/look.h"
#include "platform/code_page.h"

#include <QMouseEvent>
#include <QScopedValueRollback>

#include <utility>

namespace torvela {

TextBox::TextBox(Window& window, const QString& name) : ControlOf(window, name)
{
    setTextMargins(3, 0, 3, 0);
    connect(this, &QLineEdit::textChanged, this, [this] { typed(); });
}

int TextBox::width_of(int characters) const
{
    return fontMetrics().horizontalAdvance(u'N') * characters + 16;
}

TextBox& TextBox::chars(int count)
{
    setFixedWidth(width_of(count));
    return *this;
}

TextBox& TextBox::at_least(int count)
{
    setMinimumWidth(width_of(count));
    return *this;
}

TextBox& TextBox::figure()
{
    figure_ = true;
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The width is fixed here, so a chars() with another count has to come after figure() or
    // amount().
    return chars(9);
}

TextBox& TextBox::amount()
{
    amount_ = true;
    return figure();
}

TextBox& TextBox::bold()
{
    setFont(look::bold(font()));
    return *this;
}

TextBox& TextBox::locked(bool on)
{
    setReadOnly(on);
    // Comes after setReadOnly(), which decides the usual colour; a colour set by the caller
    // survives locking.
    set_back_colour(back_colour_);
    return *this;
}

TextBox& TextBox::display()
{
    setFocusPolicy(Qt::ClickFocus);
    return locked();
}

TextBox& TextBox::masked(bool on)
{
    setEchoMode(on ? Password : Normal);
    return *this;
}

TextBox& TextBox::separator(QChar character)
{
    separator_ = character;
    return *this;
}

TextBox& TextBox::free_text()
{
    separator_.reset();
    return *this;
}

TextBox& TextBox::upper_on_leave()
{
    return on_edit([this] { to_upper(); });
}

TextBox& TextBox::code(int digits)
{
    return on_edit([this, digits] {
        if (empty())
            return;
        // Focus and selection come before codice_digitato(), so that if it throws, the user is
        // already back in the box with the text ready to be overtyped.
        if (!leggi_codice(text(), digits)) {
            focus();
            selectAll();
        }
        set_text(codice_digitato(text(), digits));
    });
}

TextBox& TextBox::on_change(Handler handler)
{
    change_ = std::move(handler);
    return *this;
}

TextBox& TextBox::on_click(Handler handler)
{
    click_ = std::move(handler);
    return *this;
}

TextBox& TextBox::on_double_click(Handler handler)
{
    double_click_ = std::move(handler);
    return *this;
}

void TextBox::set_text(const QString& text)
{
    if (text == this->text())
        return;
    set_quietly(text);
    settle_entry();
    if (!isReadOnly())
        report_news();
    if (!hasFocus())
        home(false); // A long text shows its beginning.
    call(change_);
}

void TextBox::set_quietly(const QString& text)
{
    // Must be set before setText(), which emits textChanged at once: typed() then finds the text
    // equal to reported_ and returns.
    reported_ = text;
    setText(text);
}

void TextBox::to_upper()
{
    set_text(upper_case(text()));
}

void TextBox::format_importo()
{
    if (const auto importo = Importo::leggi(text()))
        set_importo(*importo);
}

void TextBox::set_back_colour(QColor colour)
{
    back_colour_ = colour;
    const QColor usual = isReadOnly() ? look::locked : look::paper;
    look::set_colour(*this, QPalette::Base, colour.isValid() ? colour : usual);
}

void TextBox::set_text_colour(QColor colour)
{
    look::set_colour(*this, QPalette::Text, colour.isValid() ? colour : look::ink);
}

void TextBox::typed()
{
    if (text() == reported_)
        return;
    const QString before = std::exchange(reported_, text());
    if (const QString kept = separator_ ? storable(text(), *separator_) : text(); kept != text()) {
        // The cursor keeps its distance from the end, because the filter may change the length
        // before it. With the cursor at 3 of 5 characters, 2 follow it; were 4 characters kept, it
        // would go to 2.
        const qsizetype after_cursor = text().size() - cursorPosition();
        set_quietly(kept);
        setCursorPosition(static_cast<int>(kept.size() - after_cursor));
    }
    // When the filter took back just what was typed, the text equals the old one and no change is
    // reported.
    if (text() != before)
        run(change_);
}

void TextBox::left()
{
    if (amount_ && !isReadOnly() && (punto_fuori_posto(text()) || oltre_il_limite(text()))) {
        focus();
        selectAll();
        // If either of these calls throws, Control::left() is skipped, and the focus and selection
        // are already back in the box.
        esigi_punti_di_migliaia(text());
        esigi_importo_nel_limite(text());
    }
    Control::left();
}

void TextBox::keyPressEvent(QKeyEvent* event)
{
    const bool decimal_key =
        event->key() == Qt::Key_Period && event->modifiers() & Qt::KeypadModifier;
    QKeyEvent comma{QEvent::KeyPress, Qt::Key_Comma, Qt::NoModifier, ","};
    QLineEdit::keyPressEvent(figure_ && decimal_key ? &comma : event);
}

void TextBox::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    QLineEdit::mousePressEvent(event);
}

void TextBox::mouseReleaseEvent(QMouseEvent* event)
{
    QLineEdit::mouseReleaseEvent(event);
    if (std::exchange(pressed_, false))
        run(click_);
}

void TextBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends press, release, double click, release. With a handler, pressed_ is still false from
    // the first release, so the last one runs no second click; without one it is set again below,
    // and the last release counts as another click.
    if (double_click_ && event->button() == Qt::LeftButton) {
        run(double_click_);
        return;
    }
    pressed_ = event->button() == Qt::LeftButton;
    QLineEdit::mouseDoubleClickEvent(event);
}

TextArea::TextArea(Window& window, const QString& name) : ControlOf(window, name)
{
    setTabChangesFocus(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    keep_room_when_hidden(*this);
    connect(this, &QPlainTextEdit::textChanged, this, [this] { typed(); });
}

TextArea& TextArea::lines(int count)
{
    lines_ = count;
    return *this;
}

TextArea& TextArea::fixed_pitch()
{
    setFont(look::fixed_font());
    return *this;
}

TextArea& TextArea::locked(bool on)
{
    setReadOnly(on);
    look::set_colour(*this, QPalette::Base, on ? look::locked : look::paper);
    return *this;
}

TextArea& TextArea::on_change(Handler handler)
{
    change_ = std::move(handler);
    return *this;
}

void TextArea::set_text(const QString& text)
{
    if (text == this->text())
        return;
    set_quietly(text);
    if (!isReadOnly())
        report_news();
    call(change_);
}

void TextArea::set_quietly(const QString& text)
{
    const QScopedValueRollback guard{quiet_, true};
    setPlainText(text);
}

QSize TextArea::sizeHint() const
{
    // With 3 lines of 16 pixels, a frame of 1 and a document margin of 4, the height is 48 + 10 +
    // 2 = 60.
    const int margins = 2 * (frameWidth() + static_cast<int>(document()->documentMargin()));
    return {200, lines_ * fontMetrics().lineSpacing() + margins + 2};
}

void TextArea::typed()
{
    if (quiet_)
        return;
    if (const QString kept = storable(text(), u'*', true); kept != text()) {
        const qsizetype after_cursor = text().size() - textCursor().position();
        set_quietly(kept);
        QTextCursor cursor = textCursor();
        // setPlainText() has sent the cursor to the start. It goes back by its distance from the
        // end, or to 0 when fewer characters are kept than followed it.
        cursor.setPosition(static_cast<int>(qMax(kept.size() - after_cursor, 0)));
        setTextCursor(cursor);
    }
    run(change_);
}

} // namespace torvela
