// Boxes of one and of several lines. Neither takes a character that its file could not hold.
#pragma once

#include "common/importo.h"
#include "desktop/control.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace torvela {

class TextBox : public ControlOf<TextBox, QLineEdit> {
public:
    TextBox(Window& window, const QString& name);

    /// Exactly as wide as this many ordinary characters.
    TextBox& chars(int count);
    /// At least that wide, and more when there is room.
    TextBox& at_least(int count);
    /// A number: right-aligned, as wide as an amount, and the keypad's decimal key types the comma.
    TextBox& figure();
    /// A figure in euros. The box cannot be left with a dot that does not separate thousands, nor
    /// with a number too large to be an amount.
    TextBox& amount();
    TextBox& bold();
    TextBox& locked(bool on = true);
    /// Locked, and passed over by the Tab key: it only shows a value.
    TextBox& display();
    /// Shows "*" for each character.
    TextBox& masked(bool on = true);
    /// Its file's separator, when that is not "*".
    TextBox& separator(QChar character);
    /// Takes any character, because the text goes into no table.
    TextBox& free_text();
    /// Leaving turns what was typed to upper case.
    TextBox& upper_on_leave();
    /// A code of up to this many digits: what is typed is left-filled with "0" when the box is
    /// left, and any other text is refused there.
    TextBox& code(int digits = 4);

    TextBox& on_change(Handler handler);
    TextBox& on_click(Handler handler);
    /// Runs after the click handler. Without one, a double click is two clicks.
    TextBox& on_double_click(Handler handler);

    bool empty() const { return text().isEmpty(); }
    /// Runs the change handler when the text is another.
    void set_text(const QString& text);
    void clear() { set_text({}); }
    void to_upper();

    /// Zero when the text is no amount; Importo::leggi(text()) tells the two apart.
    Importo importo() const { return Importo::leggi(text()).value_or(Importo{}); }
    void set_importo(Importo importo) { set_text(importo.testo()); }
    /// Shows an amount as "1.234,50", and leaves any other text alone.
    void format_importo();

    /// An invalid colour gives back the usual one.
    void set_back_colour(QColor colour);
    void set_text_colour(QColor colour);

    void left() override;

protected:
    QString entry() const override { return text(); }
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    int width_of(int characters) const;
    void set_quietly(const QString& text);
    void typed();

    Handler change_;
    Handler click_;
    Handler double_click_;
    std::optional<QChar> separator_ = u'*';
    QColor back_colour_;
    QString reported_; ///< the text as the change handler last knew it
    bool figure_ = false;
    bool amount_ = false;
    bool pressed_ = false;
};

class TextArea : public ControlOf<TextArea, QPlainTextEdit> {
public:
    TextArea(Window& window, const QString& name);

    /// How many lines it is high when it gets no spare room.
    TextArea& lines(int count);
    TextArea& fixed_pitch();
    TextArea& locked(bool on = true);
    TextArea& on_change(Handler handler);

    QString text() const { return toPlainText(); }
    bool empty() const { return document()->isEmpty(); }
    /// Runs the change handler when the text is another.
    void set_text(const QString& text);
    void clear() { set_text({}); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    void set_quietly(const QString& text);
    void typed();

    Handler change_;
    int lines_ = 3;
    bool quiet_ = false;
};

} // namespace torvela
