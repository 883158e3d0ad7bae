/*
 * Holds an optional owner and the pair of widgets that show him. A pick goes through scegli, which
 * stores the record and then runs the handler; imposta, cambia and ricarica change the choice
 * without running it. The register and the drop-down are filled only by ricarica, which the window
 * using the chooser has to call.
 */
#include "accounts/scelta_proprietario.h"

#include "panels/elenchi_di_scelta.h"

namespace torvela {

SceltaProprietario::SceltaProprietario(Window& finestra, const Archivio& archivio,
                                       const QString& nome_casella, Handler alla_scelta)
    : archivio_(archivio), nome_{finestra.combo_box("Combo1").at_least(26),
                                 finestra.text_box(nome_casella).bold().display().hidden()},
      alla_scelta_(std::move(alla_scelta))
{
    // A name typed in full is as good as a pick.
    nome_.tendina.on_click([this] { scegli(); }).on_leave([this] { scegli(); });
}

Item SceltaProprietario::posto()
{
    return nome_.posto();
}

void SceltaProprietario::imposta(std::optional<Proprietario> proprietario)
{
    scelto_ = std::move(proprietario);
    nome_.casella.set_text(scelto_ ? nome_in_elenco(proprietari_, *scelto_) : QString{});
    nome_.tendina.set_text({});
    nome_.offri(!scelto_);
}

void SceltaProprietario::cambia()
{
    imposta({});
    nome_.tendina.focus();
}

void SceltaProprietario::ricarica()
{
    proprietari_ = carica_proprietari(archivio_);
    nome_.tendina.fill(nomi_dei_proprietari(proprietari_));
    // Row 0 means that no owner has the code. Otherwise the record just read replaces the older
    // copy.
    const int riga = scelto_ ? proprietari_.riga_del_codice(scelto_->codice) : 0;
    imposta(riga != 0 ? std::optional{proprietari_[riga]} : std::nullopt);
}

void SceltaProprietario::scegli()
{
    const Proprietario& proprietario = proprietari_[riga_scelta(proprietari_, nome_.tendina)];
    // A record with a blank name is no pick: the choice stays as it was and the handler does not
    // run.
    if (proprietario.nominativo.trimmed().isEmpty())
        return;
    // Stored before the handler runs, since the handler reads scelto().
    imposta(proprietario);
    alla_scelta_();
}

} // namespace torvela
