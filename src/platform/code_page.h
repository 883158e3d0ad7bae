// Windows-1252, the code page of every archive. All 256 bytes decode and encode back unchanged.
#pragma once

#include <QByteArray>
#include <QString>

namespace torvela {

bool in_code_page(QChar character);

QString from_code_page(QByteArrayView bytes);

/// A character outside the code page becomes "?": callers refuse those beforehand.
QByteArray to_code_page(QStringView text);

/// Upper case that can still be stored: a letter whose capital is not in the code page stays.
QString upper_case(QString text);

} // namespace torvela
