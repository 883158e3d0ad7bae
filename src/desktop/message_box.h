// Message boxes: plain text, Italian buttons. Windows reach them through tell(), confirm(), ask().
#pragma once

#include <QString>

#include <initializer_list>

class QWidget;

namespace torvela {

enum class Answer { ok, yes, no, cancel };

/// The first answer is the default. Esc and the close box give Cancel, even where no button does.
/// A key that types a character gives nothing: the user may still be typing for the page.
Answer show_message(QWidget* parent, const QString& text, const QString& title,
                    std::initializer_list<Answer> answers);

} // namespace torvela
