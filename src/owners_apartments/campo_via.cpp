/*
 * Turns a typed or chosen street into a name from the stored table, and adds the name when the
 * table has no match. Both controls leave their result in the box, which is where nome() reads it.
 */
#include "owners_apartments/campo_via.h"

#include "panels/elenchi_di_scelta.h"
#include "platform/code_page.h"
#include "store/anagrafiche.h"

namespace torvela {

CampoVia::CampoVia(Window& finestra, const Archivio& archivio)
    : archivio_(archivio), casella_(finestra.text_box("Text2")),
      scelta_(finestra.combo_box("Combo3").hidden())
{
    casella_.on_edit([this] { completa(); });
    scelta_.on_leave([this] { scegli(); }).on_click([this] { scegli(); });
    scelta_.fill(nomi_delle_vie(carica_vie(archivio)));
}

void CampoVia::mostra(const QString& nome)
{
    casella_.set_text(nome);
    via_.offri(false);
}

void CampoVia::proponi_scelta()
{
    // Asked before the box gives up its place to the chooser, which could cost it the focus.
    const bool in_uso = casella_.hasFocus();
    casella_.clear();
    scelta_.set_text({});
    via_.offri(true);
    if (in_uso)
        scelta_.focus();
}

void CampoVia::completa()
{
    // An empty text is a prefix of any name and would pick the first street.
    if (vuota())
        return;
    casella_.to_upper();
    const QString digitato = nome();
    const Vie vie = carica_vie(archivio_);
    // A whole name first, or passing through "VIA ROMA" would move the house to "VIA ROMAGNA".
    int trovata = riga_della_via(vie, digitato);
    // "VIA RO" is compared with the first six characters of each name, so it can become "VIA
    // ROMA".
    if (trovata == 0)
        trovata = vie.trova(
            [&](const Via& via) { return via.nome.left(digitato.size()) == digitato.trimmed(); });

    if (trovata != 0)
        casella_.set_text(vie[trovata].nome);
    else
        salva_vie(archivio_, digitato);
}

void CampoVia::scegli()
{
    const QString scelto = upper_case(scelta_.text()).trimmed();
    scelta_.set_text(scelto);
    casella_.set_text(scelto);
    if (vuota())
        return;
    const Vie vie = carica_vie(archivio_);
    if (const int trovata = riga_della_via(vie, scelto))
        mostra(vie[trovata].nome);
    else
        salva_vie(archivio_, scelto);
}

} // namespace torvela
