// The one exception of the program: something that was not done, and what to tell the user.
#pragma once

#include <QString>

#include <exception>
#include <utility>

namespace torvela {

/// Thrown wherever a record is refused or a file fails; caught where desktop/ calls a handler.
class Refusal : public std::exception {
public:
    enum class Then { carry_on, end_program };

    explicit Refusal(QString text, QString title = {}, Then then = Then::carry_on)
        : text_(std::move(text)), title_(std::move(title)), utf8_(text_.toUtf8()), then_(then)
    {
    }

    const QString& text() const { return text_; }
    const QString& title() const { return title_; }
    bool ends_program() const { return then_ == Then::end_program; }
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    QString text_;
    QString title_;
    QByteArray utf8_;
    Then then_;
};

} // namespace torvela
