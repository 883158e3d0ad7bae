#include "accounts/scelta_proprietario.h"

#include "panels/elenchi_di_scelta.h"

namespace torvela {

SceltaProprietario::SceltaProprietario(Window& finestra, const Archivio& archivio,
                                       const QString& nome_casella, Handler alla_scelta)
    : archivio_(archivio), tendina_(finestra.combo_box("Combo1").at_least(26)),
      nome_(finestra.text_box(nome_casella).bold().display().hidden()),
      alla_scelta_(std::move(alla_scelta))
{
    // A name typed in full is as good as a pick.
    tendina_.on_click([this] { scegli(); }).on_leave([this] { scegli(); });
}

Item SceltaProprietario::posto()
{
    return overlay({tendina_, nome_});
}

void SceltaProprietario::imposta(std::optional<Proprietario> proprietario)
{
    scelto_ = std::move(proprietario);
    nome_.set_text(scelto_ ? scelto_->nominativo.trimmed() : QString{});
    nome_.setVisible(scelto_.has_value());
    tendina_.set_text({});
    tendina_.setVisible(!scelto_);
}

void SceltaProprietario::cambia()
{
    imposta({});
    tendina_.focus();
}

void SceltaProprietario::ricarica()
{
    proprietari_ = carica_proprietari(archivio_);
    tendina_.fill(nomi_dei_proprietari(proprietari_));
    const int riga = scelto_ ? proprietari_.riga_del_codice(scelto_->codice) : 0;
    imposta(riga != 0 ? std::optional{proprietari_[riga]} : std::nullopt);
}

void SceltaProprietario::scegli()
{
    const Proprietario& proprietario = proprietari_[tendina_.key()];
    if (proprietario.nominativo.trimmed().isEmpty())
        return;
    imposta(proprietario);
    alla_scelta_();
}

} // namespace torvela
