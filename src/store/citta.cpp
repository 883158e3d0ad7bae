/*
 * Looks towns up by scanning the list file at each call. scorri_citta() splits the lines and hands
 * them to a visitor, which ends the scan by returning true; cerca_citta() collects its matches
 * that way, and citta_con_cap() only asks whether one line fits both values.
 */
#include "store/citta.h"

#include "platform/code_page.h"

#include <QStringTokenizer>

#include <array>

namespace torvela {
namespace {

struct RigaCitta {
    QStringView nome;
    QStringView cap;
    QStringView provincia;

    // The views point into the text that scorri_citta() holds, so a town kept after the scan has
    // to be copied.
    Citta copia() const { return {nome.toString(), cap.toString(), provincia.toString()}; }
};

/// Visits the towns in file order until the visitor returns true, and says whether it did.
template <class Visita>
bool scorri_citta(const Archivio& archivio, Visita visita)
{
    const QString testo =
        from_code_page(archivio.apri(Cartella::programma).read_or_create("cittaita.ind"));
    for (const QStringView riga : righe_di(testo)) {
        std::array<QStringView, 4> campi;
        std::size_t letti = 0;
        for (const QStringView campo : qTokenize(riga, u'*')) {
            if (letti < campi.size())
                campi[letti++] = campo;
        }
        // "x*ROMA*00100*RM" gives ROMA, 00100 and RM: the first field is not used, those past the
        // fourth are dropped, and a line with fewer than four is skipped.
        if (letti == campi.size() && visita(RigaCitta{campi[1], campi[2], campi[3]}))
            return true;
    }
    return false;
}

} // namespace

CittaTrovate cerca_citta(const Archivio& archivio, const QString& chiave)
{
    const auto corrisponde = [&](QStringView campo) {
        return stesso_nome(campo.left(chiave.size()), chiave);
    };
    CittaTrovate trovate;
    scorri_citta(archivio, [&](const RigaCitta& citta) {
        if (corrisponde(citta.nome))
            trovate.per_nome = citta.copia();
        else if (corrisponde(citta.cap))
            trovate.per_cap.push_back(citta.copia());
        // A name match ends the scan; a key that matches no name runs to the end of the list and
        // so gathers every postcode.
        return trovate.per_nome.has_value();
    });
    return trovate;
}

bool citta_con_cap(const Archivio& archivio, const QString& nome, const QString& cap)
{
    return scorri_citta(archivio, [&](const RigaCitta& citta) {
        return stesso_nome(citta.cap, cap) && stesso_nome(citta.nome, nome);
    });
}

} // namespace torvela
