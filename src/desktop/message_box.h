// Message boxes: plain text, Italian buttons. Windows reach them through tell(), confirm(), ask().
#pragma once

#include <QString>

#include <initializer_list>

class QWidget;

namespace torvela {

enum class Answer { ok, yes, no, cancel };

/// The first answer is the default; the last is also what Esc and the close box give.
Answer show_message(QWidget* parent, const QString& text, const QString& title,
                    std::initializer_list<Answer> answers);

} // namespace torvela
