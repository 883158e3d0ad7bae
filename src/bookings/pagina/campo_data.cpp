/*
 * Swaps a read-only date box for a picker and back, keeping in data_ the last date that was shown
 * or accepted.
 */
#include "bookings/pagina/campo_data.h"

#include "common/date.h"

namespace torvela {

CampoData::CampoData(TextBox& casella, DatePicker& calendario, Conferma quando, Controllo controllo)
    : casella_(casella), calendario_(calendario), controllo_(std::move(controllo))
{
    casella_.display().bold().tip("CLICCA DUE VOLTE PER IL CALENDARIO");
    casella_.setFixedWidth(calendario_.width());
    casella_.on_double_click([this] { apri(); });
    calendario_.hide();
    // Here a picked date is checked at once, and leaving brings back the date held; otherwise the
    // check waits until the picker is left.
    if (quando == Conferma::alla_scelta)
        calendario_.on_change([this] { conferma(); }).on_leave([this] { mostra(data_); });
    else
        calendario_.on_leave([this] { conferma(); });
}

void CampoData::mostra(QDate data)
{
    data_ = data;
    casella_.set_text(data_breve(data));
    casella_.show();
    calendario_.hide();
}

void CampoData::apri()
{
    if (!data_.isValid())
        return;
    calendario_.set_date(data_);
    calendario_.show();
    calendario_.focus();
    casella_.hide();
}

void CampoData::conferma()
{
    const QDate scelta = calendario_.date();
    // A refused date changes nothing: the one held before is shown again.
    mostra(controllo_(scelta) ? scelta : data_);
}

} // namespace torvela
