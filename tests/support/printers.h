// Makes GoogleTest show Qt's values and our own as text.
#pragma once

#include "common/date.h"
#include "common/importo.h"
#include "common/refusal.h"

#include <gmock/gmock.h>

#include <QStringList>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QDate& date, std::ostream* out)
{
    PrintTo(torvela::data_breve(date), out);
}

inline std::ostream& operator<<(std::ostream& out, const QString& text)
{
    return out << text.toStdString();
}

namespace torvela {

inline void PrintTo(const Importo& importo, std::ostream* out)
{
    *out << importo.testo();
}

MATCHER_P(HasText, part, "contains " + QString{part}.toStdString())
{
    return arg.contains(QString{part});
}

/// The text with which the call is refused; empty when it is not.
template <class Call>
QString refusal_of(Call call)
{
    try {
        call();
    } catch (const Refusal& refusal) {
        return refusal.text();
    }
    return {};
}

} // namespace torvela
