// The year and extension boxes that make the name pattern of a copy or a restore.
#pragma once

#include "desktop/window.h"

#include <array>

namespace torvela {

class SceltaArchivi {
public:
    enum class Anni { corrente, tutti };

    /// Starts with any extension. `alla_spunta` runs whenever a box becomes ticked after that.
    SceltaArchivi(Window& finestra, const QString& anno, Anni anni, Handler alla_spunta);
    SceltaArchivi(const SceltaArchivi&) = delete;

    Frame& riquadro() const { return riquadro_; }
    /// Such as "*2026.DAT". While no extension is ticked it stays what it last was.
    const QString& modello() const { return modello_; }

private:
    struct Estensione {
        CheckBox& casella;
        QString testo;
    };

    void cambiato_anno(const CheckBox& questa, CheckBox& altra);
    void cambiata_estensione(const CheckBox& questa);
    void componi_modello();

    QString anno_;
    Handler alla_spunta_;
    CheckBox& anno_corrente_;
    CheckBox& tutti_gli_anni_;
    std::array<Estensione, 4> estensioni_;
    Frame& riquadro_;
    QString modello_;
};

} // namespace torvela
