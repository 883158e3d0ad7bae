// Records an owner's bank account, and browses all the accounts. Set aside between visits.
#pragma once

#include "desktop/window.h"
#include "panels/caselle.h"
#include "panels/contesto.h"

namespace torvela {

class COORDBANCA : public Window {
public:
    explicit COORDBANCA(const Contesto& contesto);

    /// Call before each visit. The boxes keep their account only if it is this owner's.
    void intesta(const QString& nome, const QString& codice);

protected:
    void activate() override;

private:
    TextBox& casella(const QString& nome, QString Banca::*campo);
    void mostra_signore();
    void vedi_coord();
    void prendi_in_mano(int numero);
    void svuota();
    void proponi_riga_nuova();
    void registra();

    const Contesto& contesto;
    QString nome_del_signore;   ///< as handed over; the boxes follow the row browsed
    QString codice_del_signore; ///< likewise
    int riga_mostrata = 0;      ///< of the account in the boxes; 0 while that is not stored
    QString accesso_mostrato;   ///< what its box showed for that account's code
    Caselle<Banca> caselle;
    TextBox& signore = text_box("Text1").at_least(28).display();
    /// Only shows: an account belongs to the owner handed over, or stays with the one browsed.
    TextBox& proprietario = casella("Text2", &Banca::proprietario).chars(6).display();
    TextBox& intestatario = casella("Text13", &Banca::intestatario);
    TextBox& codice_accesso = casella("Text4", &Banca::codice_accesso).chars(14).masked();
    TextBox& riga = text_box("Text3").amount().chars(4).tip("RIGA IN CUI REGISTRARE IL CONTO");
    ScrollBar& scorrimento = scroll_bar("HScroll1").hidden();
};

} // namespace torvela
