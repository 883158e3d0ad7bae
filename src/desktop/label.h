// What only shows something: labels, pictures and frames.
#pragma once

#include "desktop/control.h"

#include <QGroupBox>
#include <QLabel>

namespace torvela {

/// Always plain text, whatever a name or a note holds.
class Label : public Chainable<Label, QLabel> {
public:
    Label(QWidget* parent, const QString& text);

    Label& title();
    Label& subtitle();
    Label& bold();
    Label& warning();
    Label& wrapping();
    /// Shows a file of resources/icons instead of a text.
    Label& picture(const QString& icon, int side);

    void set_text(const QString& text) { setText(text); }
    void set_text_colour(QColor colour);
};

/// A white card, with a title unless that is empty.
class Frame : public Chainable<Frame, QGroupBox> {
public:
    Frame(QWidget* parent, const QString& title, QLayout* content);

    void set_back_colour(QColor colour);

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace torvela
