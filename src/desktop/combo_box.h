// A drop-down list that also takes typing. An item is picked from the list, or typed in full and
// confirmed with Enter; typing alone picks nothing.
#pragma once

#include "desktop/control.h"
#include "desktop/line.h"

#include <QComboBox>

namespace torvela {

class ComboBox : public ControlOf<ComboBox, QComboBox> {
public:
    ComboBox(Window& window, const QString& name);

    /// At least as wide as this many ordinary characters.
    ComboBox& at_least(int count);
    /// Takes no typing.
    ComboBox& list_only();
    /// Runs at each pick, also of the item already shown.
    ComboBox& on_click(Handler handler);

    /// Leaves the text empty.
    void fill(const Lines& lines);
    QString text() const { return currentText(); }
    /// Runs no handler.
    void set_text(const QString& text);
    /// The key of the item picked, or else of the first whose text is the one shown; otherwise 0.
    int key() const;
    /// Shows the item with this key, as if picked. Runs no handler.
    void set_key(int key);

    /// Opens on the first item that begins with the typed text.
    void showPopup() override;

protected:
    QString entry() const override { return text(); }
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void picked();

    Handler click_;
    bool losing_focus_ = false;
};

} // namespace torvela
