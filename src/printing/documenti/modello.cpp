/*
 * Turns a template file into a sheet ready to be filled, reading it whole and taking its sheet
 * "Foglio1"; a failure at either step throws a Refusal that names the file.
 */
#include "printing/documenti/modello.h"

#include "common/refusal.h"
#include "printing/sheet/template_reader.h"
#include "printing/stampante.h"

#include <QDir>

namespace torvela {

sheet::Sheet apri_modello(const Archivio& archivio, const QString& file)
{
    QFile modello{locate(archivio.cartella_stampe() + file)};
    // Both messages hold a %1, which takes the path written with the platform's own separators.
    const auto rifiuto = [&](const QString& testo) {
        return Refusal{testo.arg(QDir::toNativeSeparators(modello.fileName())),
                       titolo_errore_di_stampa};
    };
    if (!modello.open(QIODevice::ReadOnly))
        throw rifiuto("MANCA O NON SI APRE IL MODELLO DI STAMPA\n%1\nRIMETTILO AL SUO POSTO E "
                      "RIPETI LA STAMPA");
    auto foglio = sheet::read_template(modello.readAll(), u"Foglio1");
    if (!foglio)
        throw rifiuto("NON SI LEGGE IL MODELLO DI STAMPA\n%1\nSALVALO COME \"FOGLIO DI CALCOLO XML "
                      "2003\", CON UN FOGLIO DI NOME \"Foglio1\"");
    return std::move(*foglio);
}

} // namespace torvela
