// The bookings of the working year: all, or those of a period, an arrival, a departure or a month.
#pragma once

#include "bookings/regole/elenchi_prenotazioni.h"
#include "desktop/window.h"
#include "panels/contesto.h"

#include <array>

namespace torvela {

class visu_prenotazioni : public Window {
public:
    explicit visu_prenotazioni(const Contesto& contesto);

    /// Draws the list. Refuses a filter that is ticked without its date or month.
    void vedi();

private:
    void intesta_elenco(int clienti);
    Item riquadro(const QString& nome, const QString& titolo, CheckBox& spunta, const Items& campi);
    Item riquadri_filtri();
    void collega_filtri();

    void cambia_filtro(const CheckBox& spunta);
    FiltroPrenotazioni filtro() const;
    void vediprenotazioni();
    void apri_cliente();
    void stampa();

    const Contesto& contesto;
    const Prenotazioni prenotazioni = carica_prenotazioni(contesto.archivio);
    const Clienti clienti = carica_clienti(contesto.archivio);
    const Saldi saldi = carica_saldi(contesto.archivio);
    /// Where the pickers start, and so what stands for a date not yet given.
    const QDate capodanno{contesto.archivio.anno_gestione(), 1, 1};
    std::vector<RigaPrenotazione> righe;

    CheckBox& per_periodo = check_box("Check1");
    CheckBox& per_ingresso = check_box("Check2");
    CheckBox& per_uscita = check_box("Check3");
    CheckBox& per_mese = check_box("Check4");
    const std::array<CheckBox*, 4> spunte{&per_periodo, &per_ingresso, &per_uscita, &per_mese};

    DatePicker& dal = date_picker("DTPicker1");
    DatePicker& al = date_picker("DTPicker2");
    DatePicker& ingresso = date_picker("DTPicker3");
    DatePicker& uscita = date_picker("DTPicker4");
    ComboBox& mese = combo_box("Combo1").list_only();
    TextBox& numero_mese = text_box("Text1").chars(2).display();

    ListBox& elenco = list_box("List1").fixed_pitch(15).fits(90, 16);
    Button& pulsante_vedi = button("VEDI", "view", "VEDI").primary();
    Button& pulsante_stampa = button("stampa", "print", "STAMPA");
};

} // namespace torvela
