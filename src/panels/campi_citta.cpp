/*
 * Completes an address from the archive: leaving the town or the postcode box looks its text up,
 * and a single result fills the boxes at once. Several candidates go to a pick list instead, and
 * the click on a line copies that town into the boxes. A visible list is what marks a choice still
 * pending, so esigi_scelta() must run before the address is stored.
 */
#include "panels/campi_citta.h"

#include "common/refusal.h"

namespace torvela {
namespace {

QString in_colonna(const QString& nome)
{
    return nome.leftJustified(24);
}

} // namespace

CampiCitta::CampiCitta(const Archivio& archivio, Forma forma, TextBox& citta, TextBox& cap,
                       TextBox* provincia, ListBox& elenco)
    : archivio_(archivio), forma_(forma), citta_(citta), cap_(cap), provincia_(provincia),
      elenco_(elenco)
{
    citta_.on_edit([this] { lasciata_citta(); });
    cap_.on_edit([this] { lasciato_cap(); });
    elenco_.fixed_pitch().fits(38, 6).over(citta_).on_click([this] { scegli(); });
}

void CampiCitta::esigi_scelta() const
{
    if (!elenco_.isVisible())
        return;
    elenco_.focus();
    throw Refusal{
        "NON E' STATO REGISTRATO NULLA: SCEGLI LA CITTA' DALL'ELENCO, OPPURE CHIUDILO CON ESC"};
}

void CampiCitta::lasciata_citta()
{
    if (citta_.empty())
        return;
    citta_.to_upper();
    // A large town has many postcodes: the one already typed must not give way to its first.
    if (cap_.empty() || !citta_con_cap(archivio_, citta_.text(), cap_.text()))
        cerca(citta_.text());
}

void CampiCitta::lasciato_cap()
{
    // This stands before the test for an empty postcode, so outside the register form even an
    // empty postcode box clears the town.
    if (forma_ != Forma::registro)
        citta_.clear();
    if (cap_.empty())
        return;
    cap_.to_upper();
    cerca(cap_.text());
}

void CampiCitta::cerca(const QString& chiave)
{
    // An earlier proposal is withdrawn first, so a search that finds nothing leaves no list open
    // and does not touch the boxes.
    elenco_.fill({});
    elenco_.hide();
    CittaTrovate trovate = cerca_citta(archivio_, chiave);
    if (trovate.per_nome) {
        mostra(*trovate.per_nome);
    } else if (trovate.per_cap.size() == 1) {
        const Citta& unica = trovate.per_cap.front();
        mostra({in_colonna(unica.nome), unica.cap, unica.provincia});
    } else if (!trovate.per_cap.empty()) {
        proponi(std::move(trovate.per_cap));
    }
}

void CampiCitta::proponi(std::vector<Citta> candidate)
{
    proposte_ = std::move(candidate);
    QStringList righe;
    for (const auto& [nome, cap, provincia] : proposte_)
        righe << in_colonna(nome) + " - " +
                     (forma_ == Forma::registro ? cap + " - " + provincia
                                                : provincia + " - " + cap);
    // Numbering comes before sorting: the key stays the position in proposte_ counted from 1, so
    // the third candidate keeps key 3 wherever the alphabet puts it, and scegli() can subtract 1.
    elenco_.fill(forma_ == Forma::agenzia ? sorted(numbered(righe)) : numbered(righe));
    elenco_.show();

    citta_.clear();
    if (provincia_) {
        provincia_->clear();
        cap_.clear();
    }
    if (citta_.hasFocus())
        elenco_.focus(); // It lies over the box that the Tab key has just reached.
}

// Each value keeps the blanks that stand beside it in the line, as the archives have always had it.
void CampiCitta::scegli()
{
    const auto& [nome, cap, provincia] = proposte_.at(elenco_.key() - 1);
    if (forma_ == Forma::registro)
        mostra({nome.trimmed(), u' ' + cap + u' ', u' ' + provincia});
    else
        mostra({in_colonna(nome) + u' ', u' ' + cap, u' ' + provincia + u' '});
    elenco_.hide();
}

void CampiCitta::mostra(const Citta& citta)
{
    cap_.set_text(citta.cap);
    if (provincia_) {
        citta_.set_text(citta.nome);
        provincia_->set_text(citta.provincia);
    } else {
        // With no box of its own the province joins the town: a padded "ROMA" and "RM" give "ROMA
        // - RM".
        citta_.set_text(citta.nome.trimmed() + " - " + citta.provincia);
    }
}

} // namespace torvela
