/*
 * Offers one exclusive choice and translates it into a three-letter code. The constructor stores
 * the options in the order of Voce, so an enumerator also serves as an index, and tipo() reads the
 * answer from the controls themselves.
 */
#include "bookings/ricerca/tipologia.h"

namespace torvela::ricerca {

Tipologia::Tipologia(Window& finestra, const Opzioni& opzioni)
{
    OptionGroup& gruppo = finestra.option_group();
    for (const auto& [nome, scritta] : opzioni)
        opzioni_.push_back(&finestra.option(nome, scritta, gruppo));
    opzioni_[tutte]->select();
}

Item Tipologia::riga(const QString& nome) const
{
    Items elementi;
    for (Option* opzione : opzioni_)
        elementi.emplace_back(*opzione);
    elementi.push_back(stretch());
    auto* striscia = new QWidget;
    striscia->setObjectName(nome);
    striscia->setLayout(row(elementi));
    return *striscia;
}

void Tipologia::on_click(const Handler& handler)
{
    for (Option* opzione : opzioni_)
        opzione->on_click(handler);
}

std::optional<QString> Tipologia::tipo() const
{
    // There is no entry for tutte, so that choice falls out of the loop to the unset result.
    static constexpr std::pair<Voce, const char*> sigle[] = {
        {monolocale, "MON"}, {bilocale, "BIL"}, {trilocale, "TRI"}, {quadrilocale, "QUA"}};
    for (const auto& [voce, sigla] : sigle) {
        if (opzioni_[voce]->isChecked())
            return sigla;
    }
    return {};
}

} // namespace torvela::ricerca
