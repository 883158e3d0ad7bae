// The about box.
#pragma once

#include "desktop/window.h"

#include <QDesktopServices>
#include <QUrl>

namespace torvela {

/// The link that starts a request for information from this user to the maker.
QUrl richiesta_informazioni(const QString& utente);

class INFO : public Window {
public:
    using ApriCollegamento = std::function<bool(const QUrl&)>;

    explicit INFO(ApriCollegamento apri = QDesktopServices::openUrl);

protected:
    bool eventFilter(QObject* osservato, QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void impagina();
    void sorvolato(const QObject* osservato);
    void evidenzia_collegamento(bool evidenziato);
    void mostra_crediti();
    void Spara();

    ApriCollegamento apri;
    int fotogramma = 0;

    Label& figura = label("Image2");
    Label& invito = label("Label4");
    Label& collegamento = label("Label6");
    Label& striscia = label("Image1");
    Button& chiudi = exit_button("Command1", "Chiudi About...").caption("&Chiudimi");
};

} // namespace torvela
