// A fixture for windows: an installed program folder, empty archives, a printer that keeps its
// sheets, and a clerk. Today is 10 May 2026.
#pragma once

#include "panels/contesto.h"
#include "support/archivio_test.h"
#include "support/clerk.h"
#include "support/stampante_di_prova.h"

namespace torvela {

class FinestreTest : public ArchivioTest {
protected:
    FinestreTest();

    /// Opens a window as the menu would, from a stand-in whose object name is "MENU": a window of
    /// this class that was set aside comes back as it was left.
    template <class W, class... Argomenti>
    void apri(Argomenti&&... argomenti)
    {
        Window& menu = menu_di_prova();
        menu.run([&] {
            menu.open(desktop.recall<W>(contesto, std::forward<Argomenti>(argomenti)...),
                      Meanwhile::hide_me);
        });
        clerk.settle();
    }

    /// What each of these controls shows.
    QStringList testi(const QStringList& controlli) const
    {
        QStringList mostrati;
        for (const QString& controllo : controlli)
            mostrati << clerk.text(controllo);
        return mostrati;
    }

    QDateTime adesso{{2026, 5, 10}, {9, 30}};
    StampanteDiProva stampante{archivio};
    Contesto contesto{archivio, stampante, [this] { return adesso; }};
    bool programma_finito = false;
    Desktop desktop{[this] { programma_finito = true; }};
    Clerk clerk{desktop};

private:
    Window& menu_di_prova();
};

} // namespace torvela
