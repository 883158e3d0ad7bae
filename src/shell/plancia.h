// The board of the main menu: two columns of picture buttons, each with its caption beside it.
#pragma once

#include "panels/tasto.h"

namespace torvela {

/// Places its controls itself, because an open list lies over the captions below its own.
class Plancia : public QWidget {
public:
    explicit Plancia(Window& finestra);

    /// Takes the next place, row by row. A group has a list; a plain button has none.
    Tasto& aggiungi(const QString& nome, const QString& figura, Label& didascalia,
                    ListBox* elenco = nullptr);

    /// Shows this list alone, where its caption was; the caption rises to stand over it.
    void apri(const ListBox* elenco);
    void chiudi() { apri(nullptr); }

protected:
    void resizeEvent(QResizeEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;

private:
    struct Posto {
        Tasto& tasto;
        Label& didascalia;
        ListBox* elenco;

        bool aperto() const { return elenco && !elenco->isHidden(); }
    };

    void disponi();

    Window& finestra_;
    std::vector<Posto> posti_;
};

} // namespace torvela
