/*
 * Lists the year's movements of one kind, for every owner or for the one named in the drop-down.
 * The drop-down and the button share one handler, which empties the list, turns the name into a
 * code through codice_scelto and fills the list again. The constructor does not run that handler,
 * so the list starts blank.
 */
#include "accounts/vedisaldi.h"

#include "accounts/regole/elenco_movimenti.h"
#include "desktop/look.h"
#include "panels/elenchi_di_scelta.h"
#include "panels/intestazione.h"

namespace torvela {
namespace {

constexpr QColor blu{0x10, 0x30, 0xA0};

QString titolo(ElencoMovimenti quali)
{
    if (quali == ElencoMovimenti::saldi_proprietari)
        return "SALDI / ACCONTI";
    return quali == ElencoMovimenti::spese ? "--- SPESE ---" : "";
}

std::vector<Heading> colonne(ElencoMovimenti quali)
{
    std::vector<Heading> titoli{{"DATA", 3, 10},
                                {"PROPRIETARIO", 16, 24},
                                {"CAUSALE", 44, 30},
                                {"IMPORTO €", 106, 10, Qt::AlignRight}};
    // Inserted before the last heading, so that the amount stays at the end. The dates fill the
    // gap between the reason, which ends at 44 + 30 = 74, and the amount, which starts at 106 in
    // every kind of list.
    if (quali == ElencoMovimenti::tutti)
        titoli.insert(titoli.end() - 1, {{"DAL", 78, 10}, {"AL", 91, 10}});
    return titoli;
}

} // namespace

VEDISALDI::VEDISALDI(const Contesto& contesto, ElencoMovimenti quali)
    : Window("VEDISALDI", "MOVIMENTI")
{
    // The handler outlives the constructor: the kind is copied into it, while the context is held
    // by reference and has to outlive the window.
    const Handler vedi = [this, &contesto, quali] {
        elenco.fill({}); // A name refused must not stand over another owner's movements.
        elenco.fill(numbered(elenca_movimenti(contesto.archivio, quali, codice_scelto())));
    };
    proprietario.on_click(vedi).tip("VUOTO PER TUTTI I PROPRIETARI");
    // The amounts end where their heading does, at 106 + 10 = 116.
    elenco.headings(colonne(quali)).amounts_end_at(116);
    look::set_colour(elenco, QPalette::Text, blu);

    Label& nome_elenco = label("Label1", titolo(quali)).title().collapsing();
    nome_elenco.setHidden(nome_elenco.text().isEmpty());
    Button& pulsante_vedi = button("Command1", "view", "VEDI").primary().on_click(vedi);
    set_page(intestazione(*this, contesto.archivio,
                          {nome_elenco, "MOVIMENTI DELL'ANNO " + contesto.anno()},
                          label("Image1").picture("ledger", 32)),
             column({frame({}, form({{"PROPRIETARIO",
                                      row({grow(proprietario), pulsante_vedi, stretch()})}})),
                     grow(elenco)}),
             {stretch(), exit_button("ESCI")});

    // Kept for as long as the window, because codice_scelto looks the name up in the same register
    // that filled the drop-down.
    proprietari = carica_proprietari(contesto.archivio);
    proprietario.fill(nomi_dei_proprietari(proprietari));
}

/// A name that is nobody's lists only the movements that lead to no owner.
std::optional<QString> VEDISALDI::codice_scelto() const
{
    if (proprietario.text().trimmed().isEmpty())
        return {};
    return proprietari[riga_scelta(proprietari, proprietario)].codice;
}

} // namespace torvela
