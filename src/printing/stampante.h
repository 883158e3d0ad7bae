// Where the documents go. Tests derive from it to keep the sheets instead of printing them.
#pragma once

#include "printing/sheet/sheet.h"
#include "store/archivio.h"

namespace torvela {

inline constexpr QLatin1String titolo_errore_di_stampa{"STAMPA NON ESEGUITA"};

class Stampante {
public:
    explicit Stampante(const Archivio& archivio) : archivio_(archivio) {}
    virtual ~Stampante() = default;

    /// Where the documents find the settings, the tables, their templates and the logo.
    const Archivio& archivio() const { return archivio_; }

    /// One collated copy on the default printer or, on a machine without one, a new PDF of this
    /// name among the user's documents. Throws a Refusal when no page came out.
    virtual void stampa(const sheet::Sheet& foglio, const QString& nome);

private:
    const Archivio& archivio_;
};

/// Saves the sheet in the folder as "NOME.pdf", or as "NOME (2).pdf" and so on: an earlier document
/// is never replaced. Returns the path.
QString salva_pdf(const sheet::Sheet& foglio, const QString& cartella, const QString& nome);

/// Asks the desktop to open the file and does not wait. When it cannot, a message says where the
/// file is: no Refusal, because the document is there and the caller may go on.
void mostra_pdf(const QString& pdf);

} // namespace torvela
