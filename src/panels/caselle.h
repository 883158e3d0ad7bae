// The boxes of a window that each show one text field of a record.
#pragma once

#include "desktop/text_box.h"

#include <ranges>
#include <vector>

namespace torvela {

template <class Record>
class Caselle {
public:
    TextBox& lega(TextBox& casella, QString Record::*campo)
    {
        legami_.emplace_back(&casella, campo);
        return casella;
    }

    auto tutte() const { return std::views::keys(legami_); }

    void mostra(const Record& record) const
    {
        for (const auto& [casella, campo] : legami_)
            casella->set_text(record.*campo);
    }

    /// The fields that have no box stay as they are given.
    Record leggi(Record record = {}) const
    {
        for (const auto& [casella, campo] : legami_)
            record.*campo = casella->text();
        return record;
    }

    /// Only what the boxes hold that this record does not; the other fields are empty.
    Record leggi_diversi_da(const Record& mostrato) const
    {
        Record record;
        for (const auto& [casella, campo] : legami_) {
            if (casella->text() != mostrato.*campo)
                record.*campo = casella->text();
        }
        return record;
    }

private:
    std::vector<std::pair<TextBox*, QString Record::*>> legami_;
};

} // namespace torvela
