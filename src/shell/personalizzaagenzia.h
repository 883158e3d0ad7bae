// The agency's settings and its own bank account.
#pragma once

#include "panels/campi_citta.h"
#include "panels/caselle.h"
#include "panels/contesto.h"

#include <array>

namespace torvela {

// Edits the agency's settings and its bank account in one window. A pointer to member ties a text
// box to its field in Agenzia or Banca. The controls are created by the member initializers below,
// which run in order of declaration and before the constructor body, so whatever an initializer
// uses has to stand above it.
class PersonalizzaAgenzia : public Window {
public:
    explicit PersonalizzaAgenzia(const Contesto& contesto);

private:
    // The type of the pointer picks the overload: &Agenzia::cap goes here, &Banca::iban to the
    // next one.
    TextBox& casella(const QString& nome, QString Agenzia::*campo);
    TextBox& casella(const QString& nome, QString Banca::*campo);
    TextBox& importo(const QString& nome, QString Agenzia::*campo);

    Item riquadro_anagrafica();
    Item riquadro_addebiti();
    Item riquadro_orari();
    Item riquadro_banca();

    void carica();
    void controlla_iban_digitato();
    void controlla_codice_accesso();
    void controlla_numeri() const;
    void salva();

    const Contesto& contesto;
    Agenzia agenzia;
    QString accesso_mostrato; ///< what its box showed for the stored code
    // Keep these three above the boxes, whose initializers call casella() and importo() on this
    // half-built object.
    Caselle<Agenzia> campi_agenzia;
    Caselle<Banca> campi_banca;
    std::vector<TextBox*> importi;

    TextBox& cap = casella("Text22", &Agenzia::cap).chars(6);
    TextBox& citta = casella("Text3", &Agenzia::citta);
    // Takes references to citta and cap, which must already be bound at this point.
    CampiCitta campi_citta{contesto.archivio, CampiCitta::Forma::agenzia, citta, cap,
                           nullptr,           list_box("List1")};

    TextBox& diritti = importo("Text8", &Agenzia::diritti);
    TextBox& perc_affitti = casella("Text9", &Agenzia::perc_affitti).figure();
    TextBox& perc_iva = casella("Text10", &Agenzia::perc_iva).figure();
    TextBox& perc_cauzione = casella("Text21", &Agenzia::perc_cauzione).figure();

    OptionGroup& iva = option_group();
    Option& con_iva = option("Option4", "Si", iva);
    Option& senza_iva = option("Option5", "No", iva);

    // Position plus one is the stored value: a stored "2" is intestatari[1], the owner of the
    // apartment.
    OptionGroup& assegno = option_group();
    /// In the order of their stored values, "1" to "3".
    std::array<Option*, 3> intestatari{
        &option("Option1", "All'Agenzia", assegno),
        &option("Option2", "Al Proprietario dell'appartamento", assegno),
        &option("Option3", "Oppure", assegno)};
    TextBox& altro_intestatario = casella("Text30", &Agenzia::altro_intestatario).locked();

    TextBox& iban = casella("Text17", &Banca::iban).at_least(24);
    TextBox& codice_accesso = casella("Text18", &Banca::codice_accesso).chars(6).masked();
    Switch& mostra_codice = switch_button("Command1", "Mostra o nasconde il codice di accesso");
    Label& invito_codice = label("Label28", "Mostra carattere");

    /// Hidden by a save, which is its only confirmation, until the next change.
    Button& pulsante_salva = button("SALVA", "save", "SALVA").primary();
};

} // namespace torvela
