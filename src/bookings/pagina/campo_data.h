// A box that shows a date, and gives its place to a date picker when it is double-clicked.
#pragma once

#include "desktop/window.h"

namespace torvela {

class CampoData {
public:
    /// When the picker's date is put to the check.
    enum class Conferma { alla_scelta, all_uscita };
    /// Tells the clerk what is wrong with a date, and says whether the box takes it.
    using Controllo = std::function<bool(QDate)>;

    CampoData(TextBox& casella, DatePicker& calendario, Conferma quando, Controllo controllo);
    CampoData(const CampoData&) = delete;

    /// For the layout; call once.
    Item posto() { return overlay({casella_, calendario_}); }

    QDate data() const { return data_; }
    /// A null date empties the box.
    void mostra(QDate data);

private:
    void apri();
    void conferma();

    TextBox& casella_;
    DatePicker& calendario_;
    Controllo controllo_;
    QDate data_;
};

} // namespace torvela
