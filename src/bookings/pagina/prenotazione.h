// The booking page: it leads from one frame to the next, then saves, prints, clears and leaves.
#pragma once

#include "bookings/pagina/riquadro_appartamento.h"
#include "bookings/pagina/riquadro_cliente.h"
#include "bookings/pagina/riquadro_extra.h"
#include "bookings/pagina/riquadro_importi.h"
#include "bookings/pagina/riquadro_periodo.h"

namespace torvela {

class prenotazione : public Window {
public:
    explicit prenotazione(const Contesto& contesto);

private:
    struct Salvata {
        int numero = 0;
        QString nota;
        bool stampata = false;
    };

    void pulisci_pagina();
    void cambia_appartamento();
    void carica_list_periodi();
    void conteggi_pren(const PeriodoScelto& scelto);
    void apri_modifica_periodo();
    void chiudi_modifica_periodo();

    void cambiata_nota();
    void annota_extra();
    Prenotazione compilata() const;
    bool conferma_giorni_del_proprietario();
    bool salva();
    void imposta_salvata(std::optional<Salvata> stato);
    void stampa();
    // There is something to save while an apartment is chosen and no saved state is held. Clearing
    // the apartment or setting salvata makes this false.
    bool da_salvare() const { return appartamento.scelto() && !salvata; }
    bool ricevuta_in_sospeso();
    void annulla();
    void esci();

    const Contesto& contesto;
    // Stays above the panels because members are built in the order they are declared: importi
    // keeps a reference to this object, and extra reads its prices while being constructed.
    const Agenzia agenzia = carica_agenzia(contesto.archivio);
    QDate data;
    QStringList frasi_extra; ///< put into the note by a save that was refused
    std::optional<Salvata> salvata;
    QPointer<Window> modifica_periodo;

    TextBox& casella_numero = text_box("Text1").chars(5).bold().display();
    TextBox& casella_data = text_box("Text2").chars(9).display();
    pagina::RiquadroAppartamento appartamento{*this, contesto.archivio,
                                              [this] { carica_list_periodi(); },
                                              [this] { cambia_appartamento(); }};
    // The handler uses periodo, which is declared below and does not exist yet at this point. That
    // works because the handler runs on a confirmation, long after construction.
    pagina::RiquadroCliente cliente{*this, contesto.archivio, [this] { periodo.invita(); }};
    pagina::RiquadroPeriodo periodo{*this,
                                    [this](const PeriodoScelto& scelto) { conteggi_pren(scelto); },
                                    [this] { apri_modifica_periodo(); }};
    pagina::RiquadroImporti importi{*this, agenzia};
    // The beds are passed as a function, not as a number, because they change with the apartment
    // and are zero until one is chosen.
    pagina::RiquadroExtra extra{*this, agenzia, [this] { return appartamento.letti(); }};
    TextArea& nota = text_area("Text20");

    // These four references come after the panels because each initialiser calls riquadro() on a
    // panel that must already be built.
    Frame& riquadro_cliente = cliente.riquadro();
    Frame& riquadro_periodo = periodo.riquadro();
    Frame& riquadro_importi = importi.riquadro();
    Frame& riquadro_extra = extra.riquadro();
};

} // namespace torvela
