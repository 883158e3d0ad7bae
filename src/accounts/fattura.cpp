/*
 * Issues, stores, prints and recalls one invoice. The window opens on a proposed number and
 * today's date, and a change to the taxable amount works out tax and total again. mostrata() turns
 * the boxes into a Fattura, and salvata keeps that same picture from the moment of storing or
 * recall, so comparing the two tells whether the screen still agrees with the archive. Printing
 * goes through salva() first when nothing is stored, and leaving asks about storing, then about
 * printing. Failed checks throw a Refusal, which ends the whole action.
 */
#include "accounts/fattura.h"

#include "common/refusal.h"
#include "panels/intestazione.h"
#include "printing/documenti/documenti.h"
#include "store/conti.h"

namespace torvela {
namespace {

constexpr auto titolo_emissione = " EMISSIONE FATTURA";
constexpr auto domanda_salva =
    "ATTENZIONE LA FATTURA NON E' STATA SALVATA \n   VUOI SALVARLA ORA ?  ";

// Ends in a line break because both callers append to it: esigi_invariata() says what to do next,
// esci() asks a question.
QString avviso_cambiata(const Fattura& salvata)
{
    return "LA FATTURA N° " + salvata.numero +
           " E' STATA CAMBIATA DOPO IL SALVATAGGIO: QUELLO CHE VEDI NON E' REGISTRATO.\n";
}

// An absent amount gives an empty box, not a zero, so an exempt invoice shows no tax at all.
QString testo_di(const std::optional<Importo>& importo)
{
    return importo ? importo->testo() : QString{};
}

} // namespace

fattura::fattura(const Contesto& contesto, Destinatario destinatario)
    : Window("fattura", destinatario == Destinatario::cliente ? "FATTURA AL CLIENTE"
                                                              : "FATTURA AL PROPRIETARIO"),
      contesto(contesto), destinatario(destinatario)
{
    const QString registro = destinatario == Destinatario::cliente ? "CLIENTI" : "PROPRIETARI";
    descrizione.setAccessibleName("DESCRIZIONE DELLE PRESTAZIONI");
    Frame& prestazioni = frame(descrizione.accessibleName(), descrizione).named("Label7");
    set_width(12465);
    set_page(intestazione(*this, contesto.archivio,
                          {label("Label1", "EMISSIONE FATTURA").title(),
                           label("Label2", "ANNO DI GESTIONE : " + contesto.anno()).subtitle()},
                          column({aligned(label("Label16", registro).bold(), Qt::AlignRight),
                                  aligned(label("Label8", " AGENZIA " + agenzia.nome).subtitle(),
                                          Qt::AlignRight)})),
             column({row({grow(riquadro_numero()), riquadro_incassato}), riquadro_intestatario(),
                     riquadro_tipo_iva(), grow(row({grow(prestazioni), riquadro_importi()}))}),
             {regola_ritenuta, stretch(),
              button("SALVA", "save", "SALVA").primary().on_click([this] { salva(); }),
              button("STAMPA", "print", "STAMPA").on_click([this] { stampa(); }),
              exit_button("ESCI").on_click([this] { esci(); })});

    numeri.on_click([this] { richiama(); });
    data.on_edit([this] { controlla_data(); });
    // The totals follow the typing, but the amount itself is reformatted on leaving the box, since
    // doing so at each change would rewrite the text under the user's hands.
    imponibile.on_change([this] { trova_totale(); }).on_leave([this] {
        imponibile.format_importo();
    });

    prepara_nuova();
    nome.focus();
}

Item fattura::riquadro_numero()
{
    // List and number box share one place in the form, so equal widths keep the row still when one
    // replaces the other.
    numeri.setFixedWidth(numero_fattura.width());
    Button& cerca =
        button("cerca", "search", "CERCA FATTURE").on_click([this] { offri_fatture(); });
    return frame("DOCUMENTO",
                 form({{label("Label10", "FATTURA N°").subtitle(), per_numero.posto(),
                        label("Label11", "DEL").subtitle(), grow(row({data, stretch(), cerca}))}}));
}

Item fattura::riquadro_importi()
{
    QLayout* voce_iva = row({label("Label4", "I.V.A.").subtitle(), aliquota,
                             label("Label6", "%").subtitle(), stretch()});
    iva.setAccessibleName("I.V.A.");
    return frame("IMPORTI", form({{label("Label3", "IMPONIBILE").subtitle(), imponibile},
                                  {voce_iva, iva},
                                  {label("Label13", "RITEN. D'ACC.").subtitle(), ritenuta},
                                  {label("Label14", "TOTALE IMP.").bold(), totale}}))
        .named("Frame1");
}

// Reserves nothing: the number is a proposal until salva() stores it, and salva() looks again for
// an invoice that already has it.
void fattura::prepara_nuova()
{
    mostra_numero(QString::number(prossimo_numero_fattura(carica_fatture(contesto.archivio))));
    data.set_text(data_breve(contesto.oggi()));
}

void fattura::mostra_numero(const QString& testo)
{
    // The list must go, because salva() takes a visible numeri to mean that the invoice has no
    // number.
    per_numero.offri(false);
    numero_fattura.set_text(testo);
}

void fattura::trova_totale()
{
    // A recalled invoice may be showing a rate of its own. The totals below use the agency's, so
    // the label has to return to it.
    aliquota.set_text(agenzia.perc_iva);
    const auto base = Importo::leggi(imponibile.text());
    if (!base) {
        // Without a readable amount the total is emptied, and salva() refuses an invoice whose
        // total is empty.
        totale.clear();
        if (tipo_iva() == TipoIva::esente)
            iva.clear();
        return;
    }
    const TotaliFattura totali =
        totali_fattura(*base, tipo_iva(), Percentuale::da(agenzia.perc_iva));
    iva.set_text(testo_di(totali.iva));
    ritenuta.set_text(testo_di(totali.ritenuta));
    totale.set_importo(totali.totale);
}

void fattura::controlla_data()
{
    // A date that cannot be read yet passes without a question; salva() puts it to esigi_data().
    // Today's date passes too, and declining an earlier one brings today's back.
    const QDate digitata = leggi_data(data.text());
    if (digitata.isValid() && digitata < contesto.oggi() &&
        !confirm("ATTENZIONE !!!! La data digitata è inferiore alla data odierna \n"
                 "                      Continuare Comunque ? "))
        data.set_text(data_breve(contesto.oggi()));
}

void fattura::offri_fatture()
{
    QStringList emesse;
    for (const Fattura& emessa : carica_fatture(contesto.archivio))
        emesse << emessa.numero;
    // The entries follow the table's order, so the key of the chosen one is its row, by which
    // richiama() fetches the invoice.
    numeri.fill(numbered(emesse));
    // With number and date emptied, an invoice already stored differs from salvata, so it can be
    // neither saved nor printed until one is chosen.
    numero_fattura.clear();
    data.clear();
    per_numero.offri(true);
    numeri.focus();
}

void fattura::richiama()
{
    if (numeri.text().isEmpty())
        return;
    const Fattura emessa = carica_fatture(contesto.archivio)[numeri.key()];
    const auto persona = intestatario_di(contesto.archivio, emessa);

    mostra_numero(emessa.numero);
    data.set_text(data_breve(emessa.data));
    nomi.hide();
    // Done before the search result is used: if the addressee is no longer on the register, the
    // boxes stay empty and stampa() refuses for lack of a name.
    svuota_intestatario();
    spunta(emessa.tipo()); // Before the tax code, which may not be the one it was issued with.
    if (persona)
        intesta(*persona, Origine::registro);

    // The stored amounts come last: the agency's rate may have changed since.
    imponibile.set_text(formatta_importo(emessa.imponibile));
    // This and the boxes below follow imponibile, whose change handler would otherwise write the
    // agency's rate and fresh amounts over them.
    aliquota.set_text(aliquota_di(emessa, agenzia));
    iva.set_text(emessa.iva);
    ritenuta.set_text(emessa.ritenuta);
    totale.set_text(emessa.totale);
    descrizione.set_text(emessa.descrizione);
    // Taken from the window and not from emessa, so that a difference in format or a missing
    // addressee does not pass for a change by the user.
    salvata = mostrata();
}

Fattura fattura::mostrata() const
{
    // The code goes into one field and leaves the other empty, which is how intestatario_di()
    // later tells a client from an owner.
    const bool a_cliente = intestatario && intestatario->registro == Destinatario::cliente;
    const TipoIva tipo = tipo_iva();
    // The taxable amount is formatted here so that it compares in one form, whether or not the
    // user has left its box.
    return {.data = leggi_data(data.text()),
            .numero = numero_fattura.text().trimmed(),
            .cliente = a_cliente ? codice.text() : QString{},
            .proprietario = a_cliente ? QString{} : codice.text(),
            .descrizione = descrizione.text(),
            .imponibile = formatta_importo(imponibile.text()),
            .iva = iva.text(),
            .tipo_iva =
                tipo == TipoIva::nessuno ? QString{} : QString::number(static_cast<int>(tipo)),
            .ritenuta = ritenuta.text(),
            .totale = totale.text()};
}

// False until something is stored or recalled. mostrata() does not read the address boxes, so a
// retouched street or town is no change.
bool fattura::cambiata() const
{
    return salvata && mostrata() != *salvata;
}

void fattura::esigi_invariata() const
{
    if (cambiata())
        throw Refusal{avviso_cambiata(*salvata) +
                          "PER STAMPARLA COM'E' IN ARCHIVIO RICHIAMALA CON CERCA FATTURE.\n"
                          "PER FARNE UN'ALTRA, O RIFARLA CON LO STESSO NUMERO, ESCI E RIENTRA",
                      titolo_emissione};
}

/// False when the user would rather not replace the invoice that has this number.
bool fattura::salva()
{
    if (nome.empty())
        throw Refusal{"ATTENZIONE!!! NESSUN NOMINATIVO INSERITO ", " SALVA LA  FATTURA"};
    if (descrizione.empty())
        throw Refusal{"ATTENZIONE!!! MANCA LA DESCRIZIONE DELLE PRESTAZIONE ", titolo_emissione};
    if (totale.empty())
        throw Refusal{"ATTENZIONE!!! MANCA L'IMPORTO FATTURATO ", titolo_emissione};
    // Comes before the early return, so that true means that the archive holds what the window
    // shows.
    esigi_invariata();
    if (salvata)
        return true;
    // The list stands in the number's place, and offri_fatture() has emptied number and date. New
    // ones are proposed, but storing stops here so that the user sees them first.
    if (numeri.isVisible()) {
        prepara_nuova();
        throw Refusal{"LA FATTURA ERA SENZA NUMERO: CONTROLLA IL NUMERO E LA DATA PROPOSTI, POI "
                      "SALVALA DI NUOVO",
                      titolo_emissione};
    }

    const Fattura nuova = mostrata();
    esigi_data(nuova.data);
    const auto scelto = leggi_numero(nuova.numero);
    // Compared as read by leggi_numero(), not as text. When that gives nothing for the number
    // typed, the search is skipped and no question is asked.
    const bool esiste =
        scelto && carica_fatture(contesto.archivio).trova([&](const Fattura& altra) {
            return leggi_numero(altra.numero) == scelto;
        }) != 0;
    if (esiste && !confirm("LA FATTURA N° " + nuova.numero + " ESISTE GIA'\nVUOI SOSTITUIRLA ?",
                           titolo_emissione))
        return false;

    salva_fatture(contesto.archivio, nuova);
    // Set after storing, so that an exception from salva_fatture() leaves the invoice counted as
    // unsaved.
    salvata = nuova;
    return true;
}

void fattura::stampa()
{
    if (nome.empty())
        throw Refusal{"ATTENZIONE!!! NESSUNA FATTURA DA STAMPARE ", " STAMPA  FATTURA"};
    // Declining to store, or to replace the invoice with the same number, gives up the printing
    // too.
    if (!salvata && !(confirm(domanda_salva, titolo_emissione) && salva()))
        return;
    esigi_invariata();

    // The invoice is printed from the stored record, while name, address and tax code come from
    // the window.
    stampa_fattura(contesto.stampante, *salvata,
                   {nome.text(), via.text(), citta.text(), codice_fiscale.text()});
    stampata = true;
}

void fattura::esci()
{
    // Storing is not offered here, since salva() would refuse a changed invoice: the user leaves
    // without the changes or stays.
    if (!nome.empty() && cambiata()) {
        if (confirm(avviso_cambiata(*salvata) + "VUOI USCIRE LO STESSO ?", titolo_emissione))
            leave();
        return;
    }
    if (!nome.empty() && !salvata) {
        const Answer risposta = ask(domanda_salva, titolo_emissione);
        // Cancel stays in the window, and so does a yes whose storing was then declined; a no goes
        // on to the question about printing. A Refusal thrown by salva() does not reach leave()
        // either.
        if (risposta == Answer::cancel || (risposta == Answer::yes && !salva()))
            return;
    }
    if (!nome.empty() && !stampata) {
        const Answer risposta =
            ask("ATTENZIONE LA FATTURA NON E' STATA STAMPATA \n   VUOI STAMPARLA ORA ?  ",
                titolo_emissione);
        if (risposta == Answer::cancel)
            return;
        if (risposta == Answer::yes)
            stampa();
    }
    leave();
}

} // namespace torvela
