/*
 * Turns two year boxes and four extension boxes into one name pattern. A click first corrects the
 * other boxes of its group, then composes the pattern, then tells the window through the handler,
 * which may read modello() at once.
 */
#include "shell/archivi/scelta_archivi.h"

namespace torvela {

SceltaArchivi::SceltaArchivi(Window& finestra, const QString& anno, Anni anni, Handler alla_spunta)
    : anno_(anno), alla_spunta_(std::move(alla_spunta)),
      anno_corrente_(finestra.check_box("gest_attuale", " SOLO ANNO CORRENTE " + anno)),
      tutti_gli_anni_(finestra.check_box("gest_preced", " TUTTI GLI ANNI ")),
      estensioni_{{{finestra.check_box("Check1", "   * . IND"), "IND"},
                   {finestra.check_box("Check2", "   * . DAT"), "DAT"},
                   {finestra.check_box("Check3", "   * . TXT"), "TXT"},
                   {finestra.check_box("Check4", "    * . *"), "*"}}},
      riquadro_(
          finestra.frame("SCEGLI L'ARCHIVI DA COPIARE",
                         row({grow(grid({{anno_corrente_}, {tutti_gli_anni_}})),
                              grow(grid({{estensioni_[0].casella, estensioni_[1].casella},
                                         {estensioni_[2].casella, estensioni_[3].casella}}))})))
{
    (anni == Anni::corrente ? anno_corrente_ : tutti_gli_anni_).set_checked(true);
    // The last extension is "*", so the first pattern is "*2026.*" for the year 2026 alone, or
    // "*.*" for all years.
    estensioni_.back().casella.set_checked(true);
    componi_modello();

    anno_corrente_.on_click([this] { cambiato_anno(anno_corrente_, tutti_gli_anni_); });
    tutti_gli_anni_.on_click([this] { cambiato_anno(tutti_gli_anni_, anno_corrente_); });
    // The handlers keep references to the array's elements, which stay valid because the array is
    // a member and the class cannot be copied.
    for (const Estensione& estensione : estensioni_)
        estensione.casella.on_click(
            [this, &estensione] { cambiata_estensione(estensione.casella); });
}

void SceltaArchivi::cambiato_anno(const CheckBox& questa, CheckBox& altra)
{
    // The two boxes are kept opposite: clearing one ticks the other, so there is a choice of year
    // at any time.
    altra.set_checked(!questa.isChecked());
    if (!questa.isChecked())
        return;
    componi_modello();
    alla_spunta_();
}

void SceltaArchivi::cambiata_estensione(const CheckBox& questa)
{
    if (!questa.isChecked())
        return;
    // Boxes are compared by address; the others are cleared, which leaves one extension for
    // componi_modello() to find.
    for (const Estensione& estensione : estensioni_)
        estensione.casella.set_checked(&estensione.casella == &questa);
    componi_modello();
    alla_spunta_();
}

void SceltaArchivi::componi_modello()
{
    for (const auto& [casella, testo] : estensioni_) {
        // With the year 2026 and DAT ticked this gives "*2026.DAT"; with all years and IND it
        // gives "*.IND". With no extension ticked nothing is assigned and the last pattern stands.
        if (casella.isChecked())
            modello_ = u'*' + (anno_corrente_.isChecked() ? anno_ : QString{}) + u'.' + testo;
    }
}

} // namespace torvela
