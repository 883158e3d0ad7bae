// A drive list and a folder list with which the user walks to a folder.
#pragma once

#include "desktop/window.h"

namespace torvela {

/// Starts at the program's current folder. A folder is opened with a double click or with Enter.
class SceltaCartella {
public:
    /// `al_cambio` runs whenever the user opens a folder or chooses a drive.
    SceltaCartella(Window& finestra, Handler al_cambio);
    SceltaCartella(const SceltaCartella&) = delete;

    Item pagina() const;
    /// The open folder, with a separator at its end.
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
