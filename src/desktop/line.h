// A line of a list or of a drop-down: a text for the eye, and the number of the record behind it.
#pragma once

#include <QStringList>

#include <algorithm>
#include <vector>

namespace torvela {

struct Line {
    QString text;
    int key = 0; ///< 0 for a line that stands for no record
};

using Lines = std::vector<Line>;

/// Keyed by position, from 1.
inline Lines numbered(const QStringList& texts)
{
    Lines lines;
    for (const QString& text : texts)
        lines.push_back({text, static_cast<int>(lines.size()) + 1});
    return lines;
}

/// In alphabetical order, whatever the case.
inline Lines sorted(Lines lines)
{
    std::ranges::stable_sort(lines, [](const Line& one, const Line& other) {
        return one.text.compare(other.text, Qt::CaseInsensitive) < 0;
    });
    return lines;
}

} // namespace torvela
