/*
 * Shows a modal box and returns the answer chosen in it. show_message() makes one button per
 * answer and lets each button's click write its answer into a local variable, while a filter on
 * the box and its buttons sees key presses before Qt acts on them.
 */
#include "desktop/message_box.h"

#include "desktop/look.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

namespace torvela {
namespace {

QPushButton* add_button(QMessageBox& box, Answer answer)
{
    switch (answer) {
    case Answer::yes:
        return box.addButton("&Sì", QMessageBox::YesRole);
    case Answer::no:
        return box.addButton("&No", QMessageBox::NoRole);
    case Answer::cancel:
        return box.addButton("Annulla", QMessageBox::RejectRole);
    case Answer::ok:
        break;
    }
    return box.addButton("OK", QMessageBox::AcceptRole);
}

class KeyFilter : public QObject {
public:
    explicit KeyFilter(QMessageBox& box) : box_(box) { box.installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto& key = static_cast<QKeyEvent&>(*event);
        if (key.key() == Qt::Key_Escape) {
            box_.reject(); // Qt would press the No button.
            return true;
        }
        // True swallows the key. Qt presses a message box button when its underlined letter is
        // typed, even without Alt, so a plain n would answer No. Alt+N still passes, and so does
        // Enter, whose text is not printable.
        return !key.text().isEmpty() && key.text().front().isPrint() &&
               !key.modifiers().testAnyFlags(Qt::AltModifier | Qt::ControlModifier);
    }

private:
    QMessageBox& box_;
};

} // namespace

Answer show_message(QWidget* parent, const QString& text, const QString& title,
                    std::initializer_list<Answer> answers)
{
    QMessageBox box{parent};
    box.setWindowTitle(title.isEmpty() ? QCoreApplication::applicationName() : title);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setIconPixmap(look::icon(answers.size() > 1 ? "question" : "notice")
                          .pixmap({36, 36}, box.devicePixelRatioF()));

    KeyFilter keys{box};
    // Only a button's click changes this; reject() and the close box click none, which is how they
    // come out as cancel.
    Answer chosen = Answer::cancel;
    for (const Answer answer : answers) {
        QPushButton* button = add_button(box, answer);
        button->installEventFilter(&keys);
        QObject::connect(button, &QPushButton::clicked, [&chosen, answer] { chosen = answer; });
        if (!box.defaultButton())
            box.setDefaultButton(button);
        box.setEscapeButton(button); // Without one, Qt ignores the close box.
    }
    box.exec();
    return chosen;
}

} // namespace torvela
