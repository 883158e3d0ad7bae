#include "bookings/ricerca/tipologia.h"

namespace torvela::ricerca {

Tipologia::Tipologia(Window& finestra, const Opzioni& opzioni) : gruppo_(finestra.option_group())
{
    for (const auto& [nome, scritta] : opzioni)
        opzioni_.push_back(&finestra.option(nome, scritta, gruppo_));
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

void Tipologia::deseleziona(std::initializer_list<Voce> voci)
{
    if (std::ranges::any_of(voci, [this](Voce voce) { return opzioni_[voce]->isChecked(); }))
        gruppo_.clear();
}

std::optional<QStringList> Tipologia::tipi() const
{
    static constexpr std::pair<Voce, const char*> sigle[] = {
        {monolocale, "MON"}, {bilocale, "BIL"}, {trilocale, "TRI"}, {quadrilocale, "QUA"}};
    if (opzioni_[tutte]->isChecked())
        return {};
    for (const auto& [voce, sigla] : sigle) {
        if (opzioni_[voce]->isChecked())
            return QStringList{sigla};
    }
    return QStringList{};
}

} // namespace torvela::ricerca
