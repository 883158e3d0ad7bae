// A drive list and a folder list with which the user walks to a folder.
#pragma once

#include "desktop/window.h"

namespace torvela {

/// Starts at the program's current folder. A click chooses a folder; a double click or Enter also
/// opens it.
class SceltaCartella {
public:
    /// `al_cambio` runs whenever the user chooses a folder or a drive.
    SceltaCartella(Window& finestra, Handler al_cambio);
    SceltaCartella(const SceltaCartella&) = delete;

    Item pagina() const;
    /// The highlighted folder, with a separator at its end.
    QString percorso() const;

private:
    class Albero;

    void vai(const QString& cartella);
    void mostra(const QString& cartella);

    Handler al_cambio_;
    const QStringList radici_;
    ComboBox& unita_;
    Albero& albero_;
};

} // namespace torvela
