/*
 * Edits the agency's data, fixed charges, rental times and bank account. While the page is built,
 * each box is bound to a field through a pointer to member; carica() then fills the boxes from the
 * files, and salva() checks them, reads them back and writes both records. A change in a bound box
 * or in an option brings up the save button, and a completed save hides it. Input that cannot be
 * accepted at saving is mostly reported by throwing a Refusal, before anything is written.
 */
#include "shell/personalizzaagenzia.h"

#include "common/refusal.h"
#include "panels/intestazione.h"
#include "store/agenzia.h"
#include "store/controlli.h"

namespace torvela {

PersonalizzaAgenzia::PersonalizzaAgenzia(const Contesto& contesto)
    : Window("PersonalizzaAgenzia", "PERSONALIZZA"), contesto(contesto)
{
    set_width(14370);
    set_page(
        intestazione(*this, contesto.archivio,
                     {label({}, "PERSONALIZZAZIONE").title(), label({}, "AGENZIA").subtitle()}),
        grid({{grow(riquadro_anagrafica()), grow(riquadro_addebiti())},
              {riquadro_orari(), riquadro_banca()}}),
        {stretch(), pulsante_salva, exit_button("ESCI").caption("ESCI")});

    for (Option* intestatario : intestatari)
        intestatario->on_click([this] {
            // Only the third choice takes a payee typed by hand, so its box is locked under the
            // other two.
            altro_intestatario.locked(!intestatari[2]->isChecked());
            pulsante_salva.show();
        });
    for (Option* scelta : {&con_iva, &senza_iva})
        scelta->on_click([this] { pulsante_salva.show(); });
    iban.on_edit([this] { controlla_iban_digitato(); });
    codice_accesso.on_edit([this] { controlla_codice_accesso(); });
    mostra_codice.on_click([this] {
        // The caption names what the next press will do: it offers to hide the characters while
        // they are visible.
        codice_accesso.masked(!mostra_codice.is_on());
        invito_codice.set_text(mostra_codice.is_on() ? "Nascondi Carattere" : "Mostra Carattere");
    });
    pulsante_salva.on_click([this] { salva(); });

    // Last, because building the page is what binds the boxes and collects the amounts in importi,
    // and both are needed for loading.
    carica();
}

// The type of the member pointer picks the overload: a field of Agenzia is bound here, one of
// Banca in the next.
TextBox& PersonalizzaAgenzia::casella(const QString& nome, QString Agenzia::*campo)
{
    return campi_agenzia.lega(text_box(nome), campo).on_change([this] { pulsante_salva.show(); });
}

TextBox& PersonalizzaAgenzia::casella(const QString& nome, QString Banca::*campo)
{
    return campi_banca.lega(text_box(nome).separator(u','), campo).on_change([this] {
        pulsante_salva.show();
    });
}

TextBox& PersonalizzaAgenzia::importo(const QString& nome, QString Agenzia::*campo)
{
    TextBox& nuova = casella(nome, campo).amount();
    // A box in this list is formatted after loading and checked before saving. An amount made with
    // casella() alone would miss both.
    importi.push_back(&nuova);
    // The capture refers to the box itself, not to the local name, so it holds after this method
    // returns.
    return nuova.on_leave([&nuova] { nuova.format_importo(); });
}

Item PersonalizzaAgenzia::riquadro_anagrafica()
{
    // The boxes bound here turn to capitals when left, except the e-mail address, which stays as
    // typed.
    return frame(
        "ANAGRAFICA AGENZIA",
        form({{"AGENZIA", casella("Text1", &Agenzia::nome).upper_on_leave()},
              {"DI", casella("Text6", &Agenzia::responsabile).upper_on_leave()},
              {"PARTITA IVA", casella("Text5", &Agenzia::partita_iva).upper_on_leave()},
              {"VIA", casella("Text2", &Agenzia::via).upper_on_leave()},
              {"CAP", cap},
              {"CITTA'", citta},
              {"TELEFONO", casella("Text4", &Agenzia::telefono).upper_on_leave()},
              {"TEL. RESPONS.", casella("Text7", &Agenzia::tel_responsabile).upper_on_leave()},
              {"EMAIL", casella("Text20", &Agenzia::email)}}));
}

Item PersonalizzaAgenzia::riquadro_addebiti()
{
    const auto euro = [](TextBox& cifra) { return row({cifra, "€", stretch()}); };
    const auto percento = [](TextBox& cifra) { return row({cifra, "%", stretch()}); };
    // These two boxes have no member of their own; loading and checking reach them through importi
    // and the field binding.
    TextBox& pulizia = importo("Text12", &Agenzia::pulizia).tip("IMPORTO PULIZIA FINALE");
    TextBox& cauzione_minima =
        importo("Text11", &Agenzia::cauzione_minima).tip("IMPOTO MINIMO DEPOS. CAUZIONALE");
    perc_cauzione.tip("PERCENTUALE DEPOSITO CAUZIONALE");

    return frame(
        "ADDEBITI FISSI",
        column(
            {form({{"DIRITTI AGENZIA", euro(diritti), "PERCENT. AFFITTI", percento(perc_affitti)},
                   {"IMP. PULIZIA FINAL.", euro(pulizia), "PERCENT. IVA", percento(perc_iva)},
                   {"DEP. MINIMO CAUZIO.", euro(cauzione_minima), "PERCENT. DEP. CAUZ. ",
                    percento(perc_cauzione)},
                   {"Costo Lenzuolo Persona", euro(importo("Text31", &Agenzia::costo_lenzuola)),
                    "Costo Letto Aggiunto", euro(importo("Text32", &Agenzia::costo_letto))}}),
             row({"L'importo dell'affitto potrà essere soggetto ad IVA", con_iva, senza_iva,
                  stretch()}),
             stretch(), "Eventuale pagamento con assegno circolare, dovrà essere intestato a:",
             *intestatari[0], *intestatari[1], row({*intestatari[2], altro_intestatario})}));
}

Item PersonalizzaAgenzia::riquadro_orari()
{
    // Lays out one kind of rental, with its time of entry above its time of leaving. Five
    // characters fit a time such as "10:30".
    const auto locazione = [this](const QString& titolo, TextBox& ingresso, TextBox& uscita) {
        return column({label({}, titolo).bold(), form({{"Ingresso dopo le ore", ingresso.chars(5)},
                                                       {"Uscita entro le ore", uscita.chars(5)}})});
    };
    return frame(
        "ORARI - ENTRATE / USCITE",
        grid({{locazione("LOCAZIONE MENSILE", casella("Text19", &Agenzia::ingresso_mensile),
                         casella("Text23", &Agenzia::uscita_mensile)),
               locazione("LOCAZIONE QUINDICINALE",
                         casella("Text24", &Agenzia::ingresso_quindicinale),
                         casella("Text25", &Agenzia::uscita_quindicinale))},
              {locazione("LOCAZIONE SETTIMANALE", casella("Text26", &Agenzia::ingresso_settimanale),
                         casella("Text27", &Agenzia::uscita_settimanale)),
               locazione("LOCAZIONE QUIND. AGOSTO", casella("Text28", &Agenzia::ingresso_agosto),
                         casella("Text29", &Agenzia::uscita_agosto))}}));
}

Item PersonalizzaAgenzia::riquadro_banca()
{
    // The IBAN and the access code are not bound through casella() here, and the constructor gives
    // each its own check.
    return frame(
        "COORDINATE BANCARIE",
        form({{"INTESTATARIO ", casella("Text13", &Banca::intestatario).upper_on_leave()},
              {"DENOMINAZIONE BANCA", casella("Text14", &Banca::banca).upper_on_leave()},
              {"CITTA'", casella("Text15", &Banca::citta).upper_on_leave()},
              {"NUMERO CONT. CORR,", casella("Text16", &Banca::conto).upper_on_leave()},
              {"IBAN", iban},
              {"CODICE ACCESSO", row({codice_accesso, mostra_codice, grow(invito_codice)})}}));
}

void PersonalizzaAgenzia::carica()
{
    agenzia = carica_agenzia(contesto.archivio);
    campi_agenzia.mostra(agenzia);
    // The boxes first receive the text as stored; only then can the amounts among them be
    // rewritten in display form.
    for (TextBox* cifra : importi)
        cifra->set_text(formatta_importo(cifra->text()));

    // The payee is stored as a number counted from 1, and an empty field stands for the first. A
    // stored "3" selects the button at index 2.
    const int intestatario =
        agenzia.intestatario_assegno.isEmpty() ? 1 : numero(agenzia.intestatario_assegno);
    // A number outside 1 to 3, such as 7, selects no button instead of reading past the end.
    if (intestatario >= 1 && intestatario <= std::ssize(intestatari))
        intestatari[intestatario - 1]->select();
    // An empty field counts as "si". Any other unknown value selects neither option.
    if (agenzia.affitto_con_iva == "no")
        senza_iva.select();
    else if (agenzia.affitto_con_iva == "si" || agenzia.affitto_con_iva.isEmpty())
        con_iva.select();

    campi_banca.mostra(leggi_banca(contesto.archivio, riga_banca_agenzia));
    // Taken from the box after it was filled, so that salva() later compares two texts that came
    // from the same place.
    accesso_mostrato = codice_accesso.text();
}

void PersonalizzaAgenzia::controlla_iban_digitato()
{
    // Capitals come first, so that the check and the box both work on the same form of the code.
    iban.to_upper();
    if (controlla_iban(iban.text()))
        return;
    tell("CODICE IBAN ERRATO", "CONTROLLO IBAN");
    iban.clear();
}

void PersonalizzaAgenzia::controlla_codice_accesso()
{
    codice_accesso.to_upper();
    // Exactly four characters are accepted; "AB1" and "AB123" are both cleared after the message.
    if (codice_accesso.text().size() == 4)
        return;
    tell("inserire quattro caratteri");
    codice_accesso.clear();
}

/// A figure that cannot be read would count as zero in every statement and invoice.
void PersonalizzaAgenzia::controlla_numeri() const
{
    // Puts the focus on the faulty box and returns the refusal for the caller to throw, so the
    // user lands on the figure the message quotes.
    const auto rifiuto = [](TextBox& casella, const QString& limiti) {
        casella.focus();
        return Refusal{"\"" + casella.text() + "\" NON E' UN NUMERO " + limiti +
                       ": SCRIVI SOLO LE CIFRE, CON LA VIRGOLA PRIMA DEI DECIMALI"};
    };
    for (TextBox* cifra : importi) {
        const auto valore = Importo::leggi(cifra->text());
        // An empty amount is let through here; only text that cannot be read or is below zero is
        // refused.
        if (!cifra->empty() && (!valore || valore->negativo())) {
            // The focus moves before the call below, so that it is already on the right box if
            // that call refuses with a message of its own.
            cifra->focus();
            esigi_importo_nel_limite(cifra->text());
            throw rifiuto(*cifra, "DA 0 IN SU");
        }
    }
    for (TextBox* cifra : {&perc_affitti, &perc_iva, &perc_cauzione}) {
        const auto valore = Percentuale::leggi(cifra->text());
        // Both ends are allowed: 0 and 100 pass, 101 and -1 do not. An empty box passes here too,
        // though salva() has already insisted on two of the three.
        if (!cifra->empty() && (!valore || *valore < Percentuale{0} || *valore > Percentuale{100}))
            throw rifiuto(*cifra, "DA 0 A 100");
    }
}

void PersonalizzaAgenzia::salva()
{
    // These three must be filled in even if the value is zero. This case only shows a message and
    // returns, while the later ones throw.
    if (diritti.empty() || perc_affitti.empty() || perc_iva.empty()) {
        tell(
            "ATTENZIONE !!! I CAMPI (diritti agenzia - perc.affitti - perc. iva) DEVONO ESSERE VALORIZZATI");
        return;
    }
    // Both checks run before agenzia is touched, so a refusal by them leaves the loaded record as
    // it was.
    controlla_numeri();
    campi_citta.esigi_scelta();

    // The current record is handed in as the base, because the payee and VAT choices are not read
    // from text boxes and are set separately below.
    agenzia = campi_agenzia.leggi(agenzia);
    // Trimmed for the test, so a name made only of spaces is refused as well.
    if (agenzia.nome.trimmed().isEmpty()) // Without it the start form leads to no menu.
        throw Refusal{"NON E' STATO REGISTRATO NULLA: INSERISCI IL NOME DELL'AGENZIA"};
    // The reverse of the step in carica(): the button at index 2 is stored as "3". This relies on
    // the group holding the buttons in the same order as intestatari. With none checked, the field
    // is not set here.
    if (assegno.checkedButton())
        agenzia.intestatario_assegno =
            QString::number(assegno.buttons().indexOf(assegno.checkedButton()) + 1);
    if (iva.checkedButton())
        agenzia.affitto_con_iva = con_iva.isChecked() ? "si" : "no";

    // An access code that still reads as it did when shown is reported as unchanged, and anything
    // else as typed anew.
    salva_agenzia(contesto.archivio, agenzia, campi_banca.leggi(),
                  codice_accesso.text() == accesso_mostrato ? Accesso::invariato
                                                            : Accesso::digitato);
    // The saved text becomes the new term of comparison, so a second save without retyping the
    // code reports it as unchanged.
    accesso_mostrato = codice_accesso.text();
    // Not reached if writing throws, so the button stays visible for another attempt.
    pulsante_salva.hide();
}

} // namespace torvela
