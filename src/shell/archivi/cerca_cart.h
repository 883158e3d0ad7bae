// The chooser of the data folder.
#pragma once

#include "panels/contesto.h"
#include "shell/archivi/scelta_cartella.h"

namespace torvela {

class CERCA_CART : public Window {
public:
    explicit CERCA_CART(const Contesto& contesto);

    /// Sets an open chooser aside, so that the folder cannot change under a window at work.
    static void sospendi(Desktop& desktop);

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    TextBox& cartella = text_box("Text1").free_text();
    SceltaCartella scelta{*this, [this] { cartella.set_text(scelta.percorso()); }};
};

} // namespace torvela
