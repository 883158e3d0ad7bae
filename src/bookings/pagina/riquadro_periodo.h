// The booking page's period: the apartment's free periods, and the days of the one chosen.
#pragma once

#include "bookings/pagina/campo_data.h"
#include "bookings/regole/offerta.h"

namespace torvela::pagina {

class RiquadroPeriodo {
public:
    /// A click on a period runs `alla_scelta`; a double click then runs `alla_modifica`.
    RiquadroPeriodo(Window& pagina, std::function<void(const PeriodoScelto&)> alla_scelta,
                    Handler alla_modifica);
    RiquadroPeriodo(const RiquadroPeriodo&) = delete;

    Frame& riquadro();

    /// Forgets the apartment's periods and the choice. A list that is shown stays so.
    void svuota();
    /// Empties the list and hides it too.
    void pulisci();
    void elenca(Calendario liberi);
    /// Shows the list, and asks the clerk to choose from it.
    void invita();
    void mostra(const PeriodoScelto& scelto);

    /// 0 until one is chosen.
    int numero() const { return numero_; }
    Soggiorno giorni() const { return {dal_.data(), al_.data()}; }

private:
    bool controlla_giorno(QDate giorno);
    bool controlla_partenza(QDate giorno);

    Window& pagina_;
    Calendario liberi_;
    int numero_ = 0;

    Label& invito_ = pagina_.label("SCEGLI", "SCEGLI IL PERIODO ").bold();
    Label& freccia_ = pagina_.label("Line5").picture("down", 16);
    Label& attesa_ = pagina_.label({}, "I periodi liberi compaiono\ndopo la conferma del cliente");
    ListBox& elenco_ = pagina_.list_box("List1").fixed_pitch().fits(23, 6).follows_selection();
    CampoData dal_{pagina_.text_box("Text5"), pagina_.date_picker("DTPicker2"),
                   CampoData::Conferma::alla_scelta,
                   [this](QDate giorno) { return controlla_giorno(giorno); }};
    CampoData al_{pagina_.text_box("Text6"), pagina_.date_picker("DTPicker1"),
                  CampoData::Conferma::alla_scelta,
                  [this](QDate giorno) { return controlla_partenza(giorno); }};
};

} // namespace torvela::pagina
