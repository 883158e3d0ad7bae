// The street of an apartment: a box that completes what is typed and, in its place for a new
// apartment, a chooser. A street that neither knows joins the table at once.
#pragma once

#include "panels/scelta_a_tendina.h"
#include "store/archivio.h"

namespace torvela {

class CampoVia {
public:
    /// The chooser lists the streets as they are now, and is not refreshed.
    CampoVia(Window& finestra, const Archivio& archivio);
    CampoVia(const CampoVia&) = delete;

    Item controlli() const { return via_.posto(); }
    QString nome() const { return casella_.text(); }
    bool vuota() const { return casella_.empty(); }

    void blocca(bool bloccata) { casella_.locked(bloccata); }
    /// Shows the box.
    void mostra(const QString& nome);
    /// Shows the chooser, empty.
    void proponi_scelta();

private:
    void completa();
    void scegli();

    const Archivio& archivio_;
    TextBox& casella_;
    ComboBox& scelta_;
    const SceltaATendina via_{scelta_, casella_};
};

} // namespace torvela
