#include "desktop/message_box.h"

#include "desktop/look.h"

#include <QCoreApplication>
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

    QList<QAbstractButton*> buttons;
    for (const Answer answer : answers)
        buttons << add_button(box, answer);
    box.setDefaultButton(static_cast<QPushButton*>(buttons.first()));
    box.setEscapeButton(buttons.last());
    box.exec();

    const qsizetype chosen = buttons.indexOf(box.clickedButton());
    return std::data(answers)[chosen < 0 ? buttons.size() - 1 : chosen];
}

} // namespace torvela
