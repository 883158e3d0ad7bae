/*
 * Shows the agency's settings for checking, then leads on to the menu or to the form that edits
 * them. The page is built once: each box is registered in campi with a function that fetches its
 * text. activate() rereads the files into agenzia and banca, and mostra() fills the boxes by
 * calling those functions. The menu and the editing form are both opened through cedi_a(), which
 * hides the settings until the next activation.
 */
#include "shell/oldran.h"

#include "desktop/look.h"
#include "panels/intestazione.h"
#include "platform/user.h"
#include "shell/archivi/cerca_cart.h"
#include "shell/menu.h"
#include "shell/personalizzaagenzia.h"
#include "store/agenzia.h"

namespace torvela {

OLDRAN::OLDRAN(const Contesto& contesto) : Window("OLDRAN", "TORVELA"), contesto(contesto)
{
    Frame& logo = frame({}, column({*new Logo{*this, contesto.archivio, {160, 120}}}));
    // Kept in a member because cedi_a() hides this frame and activate() shows it again.
    verifica = &frame("VERIFICA DATI AGENZIA",
                      column({row({grow(riquadro_anagrafica()), riquadro_contabilita(), logo}),
                              riquadro_conto(), stretch(), piede()}))
                    .named("AGEN");
    verifica->set_back_colour(look::locked);

    set_width(17145);
    set_page(row({label({}).picture("torvela", 40), grow(nome_agenzia), label({}, "TORVELA").bold(),
                  label("Label31", "Vers. 07_O1/11").subtitle()}),
             *verifica);
}

TextBox& OLDRAN::casella(const QString& nome, std::function<QString()> valore)
{
    campi.push_back({text_box(nome).display(), std::move(valore)});
    // The reference is to the box itself, not to the vector's element, so it stays good when campi
    // grows.
    return campi.back().casella;
}

TextBox& OLDRAN::casella(const QString& nome, const QString& campo)
{
    // Captures the string by reference, not its present text, so the box follows later loads. The
    // string must therefore outlive the form's use of the box: a member will do, a temporary will
    // not.
    return casella(nome, [&campo] { return campo; });
}

Item OLDRAN::riquadro_anagrafica()
{
    // The town is computed by a call rather than stored in one field, so it needs the overload
    // that takes a function.
    const auto localita = [this] { return agenzia.localita(); };
    return frame("ANAGRAFICA", form({{"AGENZIA", casella("Text1", agenzia.nome)},
                                     {"VIA", casella("Text2", agenzia.via)},
                                     {"CITTA'", casella("Text3", localita)},
                                     {"TELEFONO", casella("Text4", agenzia.telefono)},
                                     {"PARTITA IVA", casella("Text5", agenzia.partita_iva)},
                                     {"RESPONSABILE", casella("Text6", agenzia.responsabile)},
                                     {"TEL. RESPONS.", casella("Text7", agenzia.tel_responsabile)},
                                     {"EMAIL", casella("Text19", agenzia.email)}}));
}

Item OLDRAN::riquadro_contabilita()
{
    // The amount is formatted each time the boxes are filled, not here, where the settings have
    // not been read yet.
    const auto euro = [this](const QString& nome, const QString& campo) {
        return row({casella(nome, [&campo] { return formatta_importo(campo); }).amount(), "€"});
    };
    const auto percento = [this](const QString& nome, const QString& campo) {
        return row({casella(nome, campo).amount(), "%"});
    };
    return frame("CONTABILITA'",
                 form({{"DIRITTI AGENZIA", euro("Text8", agenzia.diritti)},
                       {"PERCENT. AFFITTI", percento("Text9", agenzia.perc_affitti)},
                       {"PERCENT. IVA", percento("Text10", agenzia.perc_iva)},
                       {"DEPOS. PUL. FINAL", euro("Text12", agenzia.pulizia)},
                       {"PERCENT.  CAUZIONE ", percento("Text20", agenzia.perc_cauzione)},
                       {"DEPOSITO CAUZIO.", euro("Text11", agenzia.cauzione_minima)}}));
}

// Each row holds two pairs of caption and box; the last is filled up with an empty pair.
Item OLDRAN::riquadro_conto()
{
    return frame("CONTO CORRENTE", form({{"INTESTATARIO ", casella("Text15", banca.intestatario),
                                          "NUMERO CONT. CORR,", casella("Text13", banca.conto)},
                                         {"DENOMINAZIONE BANCA", casella("Text14", banca.banca),
                                          "IBAN", casella("Text16", banca.iban)},
                                         {"CITTA'", casella("Text18", banca.citta), {}, {}}}));
}

Item OLDRAN::piede()
{
    TextBox& cartella = casella("Text17", contesto.archivio.cartella_programma());
    cartella.tip("CARTELLA DEL PROGRAMMA").setAccessibleName(cartella.toolTip());

    Button& personalizza = button("MODIFICA", "settings", "PERSONALIZZA");
    Button& percorso = button("Command1", "folder", "PERCORSO");
    Button& esci = exit_button("Command2").caption("ESCI");
    pulsante_avanti.on_click([this] { avanti(); });
    personalizza.on_click([this] { cedi_a(desktop().create<PersonalizzaAgenzia>(contesto)); });
    // Unlike the editing form, the chooser opens beside this one, and the settings stay in view.
    percorso.on_click([this] { open(desktop().recall<CERCA_CART>(contesto), Meanwhile::stay); });
    esci.on_click([this] { desktop().quit(); });

    return column({row({grow(cartella), label("Label29", "UTENTE").subtitle(),
                        label("UTENT", user_name().toUpper()).bold()}),
                   row({anno, stretch(), personalizza, percorso, pulsante_avanti, esci})});
}

void OLDRAN::activate()
{
    verifica->show();
    pulsante_avanti.focus();
    // Each return to this form goes back to the current year. It is set before the label below
    // shows it.
    contesto.archivio.imposta_anno(contesto.oggi().year());
    anno.set_text("ANNO DI GESTIONE " + contesto.anno());

    // Each file fails on its own: unreadable bank accounts must not pass for a missing agency.
    agenzia = {};
    // Both records are emptied first, so a failed read leaves blank boxes and not the values of an
    // earlier visit.
    banca = {};
    run([this] { agenzia = carica_agenzia(contesto.archivio); });
    // Of all the accounts on file only the agency's own row is kept.
    run([this] { banca = carica_banche(contesto.archivio)[riga_banca_agenzia]; });
    mostra();
}

void OLDRAN::mostra()
{
    // The functions read agenzia and banca at this moment, so both must be loaded before the call.
    for (const auto& [casella, valore] : campi)
        casella.set_text(valore());
    nome_agenzia.set_text(agenzia.nome);
}

void OLDRAN::avanti()
{
    // The name decides whether the agency counts as set up; the editing form refuses to save
    // without one.
    if (agenzia.nome.isEmpty()) {
        tell("L'AGENZIA NON E' STATA PERSONALIZZATA");
        cedi_a(desktop().create<PersonalizzaAgenzia>(contesto));
        return;
    }
    MENU& menu = desktop().recall<MENU>(contesto);
    // Done before the menu opens, so that its heading is filled and its check armed by the time it
    // activates.
    menu.prepara(agenzia);
    cedi_a(menu);
}

void OLDRAN::cedi_a(Window& finestra)
{
    // Puts the path chooser aside first, since it may still be open beside this form.
    CERCA_CART::sospendi(desktop());
    verifica->hide();
    open(finestra, Meanwhile::disable_me);
}

} // namespace torvela
