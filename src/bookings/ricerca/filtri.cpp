/*
 * Builds the four search panels: by days, by apartment, by street and by month. Each class wires
 * its controls in `riquadro()` and returns the finished frame; from then on its handlers gather
 * criteria and pass them to `ambiente.cerca`, or call `ambiente.svuota` when the results no longer
 * fit the choice. The handlers capture `this`, so a filter must live as long as its controls can
 * fire. The factory at the end picks the class for the requested search.
 */
#include "bookings/ricerca/filtri.h"

#include "bookings/regole/offerta.h"
#include "bookings/ricerca/tipologia.h"
#include "common/refusal.h"
#include "panels/elenchi_di_scelta.h"
#include "panels/scelta_a_tendina.h"

namespace torvela::ricerca {
namespace {

Button& pulsante_vedi(Window& finestra, const QString& nome)
{
    return finestra.button(nome, "search", "VEDI").primary();
}

Label& figura(Window& finestra, const QString& nome, const QString& icona)
{
    return finestra.label(nome).picture(icona, 44);
}

/// The shape that all four share: a picture, the fields, the button that acts on them.
Frame& cornice(Window& finestra, const QString& titolo, Label& figura, const Item& campi,
               const Item& pulsante)
{
    QLayout* contenuto = row({figura, grow(campi), aligned(pulsante, Qt::AlignBottom)});
    contenuto->setSpacing(16);
    return finestra.frame(titolo, contenuto);
}

// Search by first and last day, or over all periods. The first of January in both boxes stands for
// no choice made, and the tick for all periods takes the days out of the criteria altogether.
class PerPeriodi : public Filtro {
public:
    using Filtro::Filtro;

    Frame& riquadro() override
    {
        // Both dates are set before the handler below is attached, so they start as the equal pair
        // that `vedi()` refuses.
        dal.set_date(capodanno);
        al.set_date(capodanno);
        // Each change of the first day overwrites the last one with the day after: 10 July gives
        // 11 July. A longer stay must therefore be set after the first day.
        dal.on_change([this] { al.set_date(dal.date().addDays(1)); });
        tutti.on_click([this] { cambiato_tutti(); });
        return cornice(finestra, "PER  PERIODI", figura(finestra, "IMGTEMPO", "booking"),
                       form({{scritta_dal, row({dal, scritta_al, al, tutti, stretch()})},
                             {"TIPOLOGIA", tipologia.riga("TIPOL")}}),
                       pulsante_vedi(finestra, "Command1").on_click([this] { vedi(); }))
            .named("periodi");
    }

private:
    // Ticking hides the dates but leaves the results alone; only removing the tick empties them.
    void cambiato_tutti()
    {
        for (QWidget* parte : QWidgetList{&scritta_dal, &dal, &scritta_al, &al})
            parte->setVisible(!tutti.isChecked());
        if (!tutti.isChecked())
            ambiente.svuota();
    }

    void vedi()
    {
        CriteriDisponibilita criteri{.tipo = tipologia.tipo()};
        if (!tutti.isChecked())
            criteri.giorni = {dal.date(), al.date()};
        // With all periods ticked the days are unset, and an unset optional never equals a value,
        // so the refusal can't strike. Otherwise it leaves before any search is run.
        if (criteri.giorni == Soggiorno{capodanno, capodanno})
            throw Refusal{"NON E' STATA INDICATO IL PERIODO !! ", titolo_avvisi};
        ambiente.cerca(criteri);
    }

    const QDate capodanno{ambiente.anno, 1, 1};
    Label& scritta_dal = finestra.label("dal", "DAL").subtitle();
    Label& scritta_al = finestra.label("al", "AL").subtitle();
    DatePicker& dal = finestra.date_picker("DTPicker1");
    DatePicker& al = finestra.date_picker("DTPicker2");
    CheckBox& tutti = finestra.check_box("Check1", "TUTTI  I  PERIODI");
    Tipologia tipologia{finestra,
                        {{{"tutiper", "TUTTE LE TIPOLOGIE"},
                          {"monoper", "MONOLOCALE"},
                          {"biloper", "BILICALE"},
                          {"triloper", "TRILOCALE"},
                          {"quadriper", "QUADRILOCALE"}}}};
};

// Search by apartment, with no button to start it: picking an entry searches at once and puts
// three filled boxes in the place of the list. CAMBIA brings the list back.
class PerAppartamento : public Filtro {
public:
    using Filtro::Filtro;

    Frame& riquadro() override
    {
        scelta.fill(elenco_appartamenti(ambiente.immobili));
        scelta.on_click([this] { scelto(); });
        cambia.on_click([this] {
            ricomincia();
            scelta.focus();
        });
        // The reset comes first because it empties the results; after the search it would wipe the
        // rows just found. Empty criteria let every free period through.
        tutti.on_click([this] {
            ricomincia();
            if (tutti.isChecked())
                ambiente.cerca({});
        });
        return cornice(finestra, "SULL' APPARTAMENTO", figura(finestra, "IMGCASA", "house"),
                       form({{"APPARTAMENTO", overlay({scelta, row({codice, proprietario, via})})},
                             {{}, tutti}}),
                       cambia)
            .named("codappart");
    }

private:
    void scelto()
    {
        // The key is the apartment's row in the register, so the sorted order of the list does not
        // matter.
        const QString quale = con_zeri(ambiente.immobili.appartamenti[scelta.key()].codice);
        codice.set_text(quale);
        proprietario.set_text(ambiente.immobili.proprietario_di(quale).nominativo);
        via.set_text(ambiente.immobili.via_di(quale));
        for (TextBox* casella : {&codice, &proprietario, &via})
            casella->show();
        scelta.hide();
        ambiente.cerca({.appartamento = quale});
    }

    // Serves both CAMBIA and the tick. It reads the tick's current state: when ticked, the list
    // and CAMBIA are both hidden, since there is no single apartment to choose or change.
    void ricomincia()
    {
        for (TextBox* casella : {&codice, &proprietario, &via})
            casella->hidden().clear();
        scelta.set_text({});
        scelta.setVisible(!tutti.isChecked());
        cambia.setVisible(!tutti.isChecked());
        ambiente.svuota();
    }

    ComboBox& scelta = finestra.combo_box("Combo1");
    TextBox& codice = finestra.text_box("Text1").chars(5).bold().display().hidden();
    TextBox& proprietario = finestra.text_box("Text2").display().hidden();
    TextBox& via = finestra.text_box("Text3").display().hidden();
    CheckBox& tutti = finestra.check_box("Check2", "TUTTI  L'APPARTAMENTI");
    Button& cambia = finestra.button("cambia", "change", "CAMBIA");
};

// Search by street, garden and type, started only by VEDI. VEDI and CAMBIA take turns in one
// place: VEDI while the criteria may differ from the last search, CAMBIA once a search has run.
class PerVia : public Filtro {
public:
    using Filtro::Filtro;

    Frame& riquadro() override
    {
        scelta.fill(nomi_delle_vie(ambiente.immobili.vie));
        scelta.on_click([this] { scelta_via(); });
        tutte.on_click([this] {
            dimentica_via();
            offri(vedi);
        });
        // A change of garden or type brings VEDI back but leaves the old results in view until the
        // next search.
        giardino.on_click([this] { offri(vedi); });
        tipologia.on_click([this] { offri(vedi); });
        vedi.on_click([this] { cerca(); });
        cambia.on_click([this] { ricomincia(); });
        // VEDI is made at least as wide as CAMBIA needs, so the shared place looks steady when
        // they swap.
        vedi.setMinimumWidth(cambia.sizeHint().width());
        return cornice(finestra, "PER VIA ", figura(finestra, "strade", "street"),
                       form({{"VIA", row({grow(per_via.posto()), tutte, giardino})},
                             {"TIPOLOGIA", tipologia.riga()}}),
                       overlay({vedi, cambia}))
            .named("XVIA");
    }

private:
    /// The two buttons share a place.
    void offri(const Button& pulsante)
    {
        // The buttons are told apart by address, so the argument must be one of these two members;
        // any other button would hide both.
        vedi.setVisible(&pulsante == &vedi);
        cambia.setVisible(&pulsante == &cambia);
    }

    void dimentica_via()
    {
        via.clear();
        scelta.set_text({});
        per_via.offri(true);
        // Visibility is set last so that the tick decides whether the list shows, whatever the
        // line above did to it.
        scelta.setVisible(!tutte.isChecked());
    }

    void scelta_via()
    {
        via.set_text(scelta.text());
        per_via.offri(false);
        offri(vedi);
    }

    void cerca()
    {
        // The tick excuses an empty street; without it a street must have been picked.
        if (!tutte.isChecked() && via.empty())
            throw Refusal{"SCEGLI UNA VIA, OPPURE TUTTE LE VIE", titolo_avvisi};
        // Ticked, the street is left unset rather than empty: an empty text would be compared with
        // each street's name, while an unset one skips the test.
        ambiente.cerca({.via = tutte.isChecked() ? std::nullopt : std::optional{via.text()},
                        .con_giardino = giardino.isChecked(),
                        .tipo = tipologia.tipo()});
        // The swap waits for the search to return, so an exception from it leaves VEDI in place
        // for another try.
        offri(cambia);
        cambia.focus();
    }

    void ricomincia()
    {
        // The ticks are cleared before `dimentica_via()`, which reads `tutte` to decide whether
        // the list is visible again.
        tutte.set_checked(false);
        giardino.set_checked(false);
        dimentica_via();
        ambiente.svuota();
        scelta.focus();
    }

    ComboBox& scelta = finestra.combo_box("Combo2");
    TextBox& via = finestra.text_box("Text4").bold().display().hidden();
    // Must stay below `scelta` and `via`: members are initialised in the order they are declared,
    // and this one is built from both references.
    const SceltaATendina per_via{scelta, via};
    CheckBox& tutte = finestra.check_box("Check4", "TUTTE LE VIE");
    CheckBox& giardino = finestra.check_box("Check3", "GIARDINO");
    Tipologia tipologia{finestra,
                        {{{"Option1", "TUTTE TIPOLOGIA"},
                          {"Option2", "MONO LOC."},
                          {"Option3", "BILOCALE"},
                          {"Option4", "TRILOCALE"},
                          {"Option5", "QUADRILOCALE"}}}};
    Button& vedi = pulsante_vedi(finestra, "VEDI").hidden();
    Button& cambia = finestra.button("CAMBIAVIA", "change", "CAMBIA");
};

// Search by month of arrival and type. Nothing is refused here, since month 0 sets no limit.
class PerMese : public Filtro {
public:
    using Filtro::Filtro;

    Frame& riquadro() override
    {
        mese.fill(mesi_o_tutti());
        // An entry is selected from the start, so VEDI can be clicked without choosing a month
        // first.
        mese.setCurrentIndex(0);
        // Month and type are read at the click, not when the panel is built. The lambda captures
        // only `this`, so it can outlive this function.
        const auto vedi = [this] {
            ambiente.cerca({.mese = mese.key(), .tipo = tipologia.tipo()});
        };
        return cornice(finestra, "RICERCA PER MESE", figura(finestra, "calend", "calendar"),
                       form({{"MESE", row({mese, stretch()})},
                             {"TIPOLOGIA", tipologia.riga("TIPOLOGIA")}}),
                       pulsante_vedi(finestra, "Command2").on_click(vedi))
            .named("XMESE");
    }

private:
    ComboBox& mese = finestra.combo_box("Combo3").list_only().at_least(14);
    Tipologia tipologia{finestra,
                        {{{"tuttimes", "TUTTE LE TIPOLOGIE"},
                          {"monomes", "MONOLOCALE"},
                          {"bilomes", "BILOCALE"},
                          {"trilomes", "TRILOCALE"},
                          {"quadrimes", "QUADRILOCALE"}}}};
};

} // namespace

// The context is moved into the one filter that is built. Every enumerator needs its own case that
// returns: reaching the end of the switch is undefined behaviour, not a reported error.
std::unique_ptr<Filtro> Filtro::per(Ricerca ricerca, Ambiente ambiente)
{
    switch (ricerca) {
    case Ricerca::periodi:
        return std::make_unique<PerPeriodi>(std::move(ambiente));
    case Ricerca::appartamenti:
        return std::make_unique<PerAppartamento>(std::move(ambiente));
    case Ricerca::vie:
        return std::make_unique<PerVia>(std::move(ambiente));
    case Ricerca::mese:
        return std::make_unique<PerMese>(std::move(ambiente));
    }
    Q_UNREACHABLE();
}

} // namespace torvela::ricerca
