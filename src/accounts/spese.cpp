/*
 * Records an expense on an apartment of the chosen owner. vedi_appartamento gathers his apartments
 * in candidati: one or none is settled at once by prendi, more are offered in a list whose rows
 * index that vector. conferma stores what the boxes hold and recalculates the amount available.
 * The vector and the list must therefore be filled and emptied together.
 */
#include "accounts/spese.h"

#include "accounts/regole/estratto_conto.h"
#include "common/refusal.h"
#include "desktop/look.h"
#include "panels/intestazione.h"
#include "store/conti.h"

namespace torvela {

spese::spese(const Contesto& contesto, const std::optional<Proprietario>& proprietario)
    : Window("spese", "INSERIMENTO SPESE"), contesto(contesto)
{
    elenco.setFont(look::bold(elenco.font()));
    // The columns follow the rows built in vedi_appartamento, each part joined by a
    // three-character dash. With a one-digit number and a four-character code, the code starts at
    // 1 + 3 = 4, the street at 4 + 4 + 3 = 11 and the house number at 11 + 24 + 3 = 38.
    elenco.headings({{"N.", 0, 3}, {"APP.", 4, 6}, {"VIA", 11, 24}, {"CIVICO", 38, 8}});
    set_width(9900);
    set_page(intestazione(*this, contesto.archivio, {label("Label1", "INSERIMENTO SPESE").title()}),
             column({riquadro_appartamento(), grow(riquadro_spesa())}),
             {scegli, stretch(),
              button("Command1", "confirm", "CONFERMA").primary().on_click([this] { conferma(); }),
              exit_button("ESCI")});

    // Keys count from 1 and the vector from 0: key 2 takes candidati[1].
    elenco.on_click([this] { prendi(candidati[elenco.key() - 1]); });
    scegli.on_click([this] { offri_candidati(); });
    // Leaving the amount unlocks the description, so the amount is entered first.
    importo.on_click([this] { importo.clear(); }).on_leave([this] {
        importo.format_importo();
        descrizione.locked(false);
    });

    disponibile.set_text("0");
    scelta.imposta(proprietario);
    // imposta runs no handler, so the apartments of an owner given at the start are looked up
    // here.
    if (proprietario)
        vedi_appartamento();
}

Item spese::riquadro_appartamento()
{
    Button& altro = button("cambioprop", "change", "CAMBIA").on_click([this] { cambia(); });
    return frame("A CARICO DI",
                 form({{"PROPRIETARIO", row({codice_proprietario, grow(scelta.posto()), altro})},
                       {"APPARTAMENTO", row({appartamento, grow(via), "N°", numero_civico})}}));
}

Item spese::riquadro_spesa()
{
    return frame(
        "SPESA",
        form({{"DATA", row({data, stretch()})},
              {"IMPORTO  €", row({importo, stretch(), "IMPORTO A DISPOSIZIONE  €", disponibile})},
              {"DESCRIZIONE", descrizione}}));
}

void spese::activate()
{
    // The constructor does not fill the drop-down of owners; this does. The date goes back to
    // today at the same time.
    scelta.ricarica();
    data.set_date(contesto.oggi());
}

// Needs a chosen owner, since scelto() is dereferenced untested: it runs after a pick, or from the
// constructor when an owner was given.
void spese::vedi_appartamento()
{
    const QString codice = scelta.scelto()->codice.trimmed();
    codice_proprietario.set_text(codice);

    const Immobili immobili{contesto.archivio};
    candidati.clear();
    for (const Appartamento& suo : immobili.appartamenti) {
        if (stesso_codice(suo.proprietario, codice))
            candidati.push_back(
                {con_zeri(suo.codice.trimmed()), immobili.via_di(suo.codice), suo.numero_civico});
    }
    // With no apartment the box shows "0000" while candidati stays empty, which is how conferma
    // recognises the case.
    if (candidati.size() <= 1) {
        prendi(candidati.empty() ? Candidato{.codice = "0000"} : candidati.front());
        return;
    }

    QStringList righe;
    for (const auto& [suo_codice, sua_via, civico] : candidati)
        righe << QStringList{QString::number(righe.size() + 1), suo_codice,
                             sua_via.leftJustified(24), civico.size() < 5 ? u' ' + civico : civico}
                     .join(u" - ");
    elenco.fill(numbered(righe));
    scegli.show();
    offri_candidati();
}

void spese::offri_candidati()
{
    // mostra hides the list and shows the street, so it has to come before the lines that do the
    // opposite. The list lies over the street box.
    mostra({});
    via.hide();
    elenco.show();
    elenco.focus();
}

void spese::prendi(const Candidato& candidato)
{
    mostra(candidato);
    mostra_disponibile();
    importo.focus();
}

void spese::mostra(const Candidato& candidato)
{
    elenco.hide();
    via.show();
    appartamento.set_text(candidato.codice);
    via.set_text(candidato.via);
    numero_civico.set_text(candidato.numero_civico);
}

void spese::mostra_disponibile()
{
    // Also needs a chosen owner. The account is calculated anew at each call, so expenses stored
    // meanwhile are counted.
    disponibile.set_importo(calcola_estratto_conto(contesto.archivio, *scelta.scelto()).residuo());
}

void spese::conferma()
{
    if (descrizione.text().trimmed().isEmpty())
        throw Refusal{"inserire la nota spese"};
    // A damaged file refused only afterwards would look like an expense to be entered again, and
    // one refused when the owner was picked like an owner without apartments.
    if (scelta.scelto())
        mostra_disponibile();
    // The "0000" of an owner without apartments could be the code of somebody else's.
    if (scelta.scelto() && candidati.empty())
        throw Refusal{"LA SPESA NON E' STATA REGISTRATA: IL PROPRIETARIO NON HA APPARTAMENTI"};

    registra_spesa(contesto.archivio, {.data = data.date(),
                                       .proprietario = codice_proprietario.text(),
                                       .appartamento = appartamento.text(),
                                       .importo = importo.importo(),
                                       .descrizione = descrizione.text()});
    // Date, owner and apartment stay for a further expense. The description is locked again until
    // the next amount has been left.
    importo.clear();
    descrizione.locked().clear();
    importo.focus();
    mostra_disponibile();
}

/// An expense not yet stored stays as typed: it may only have been given the wrong owner.
void spese::cambia()
{
    scelta.cambia();
    codice_proprietario.clear();
    mostra({});
    // Emptied along with the list, so that no row is left pointing into an empty vector.
    candidati.clear();
    elenco.fill({});
    scegli.hide();
    disponibile.set_text("0");
}

} // namespace torvela
