// The large picture button of the menus, and the list of commands that opens beside one.
#pragma once

#include "desktop/window.h"

namespace torvela {

class Tasto : public Button {
public:
    Tasto(Window& finestra, const QString& nome, const QString& figura, const QString& didascalia,
          int lato);

    /// Lit while what it opens is open.
    void accendi(bool acceso);

    QSize minimumSizeHint() const override { return minimumSize(); }

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    QString figura_;
};

/// Hidden, and just tall enough for its entries, which are keyed by position from 1.
ListBox& elenco_di_voci(Window& finestra, const QString& nome, const QStringList& voci);

} // namespace torvela
