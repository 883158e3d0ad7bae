// Gives a program folder a sample agency for the current year, unless it has one already.
#include "campione/archivi.h"
#include "common/refusal.h"

#include <QDir>

#include <iostream>

// Returns 2 for a wrong call, 1 when the store refuses, and 0 when the sample is written or the
// year's folder already exists.
int main(int argc, char** argv)
{
    using namespace torvela;
    if (argc != 2) {
        std::cerr << "Usage: torvela_campione PROGRAM_FOLDER\n";
        return 2;
    }

    const QDate oggi = QDate::currentDate();
    const QDir programma{QFile::decodeName(argv[1])};
    const QString dati = programma.absoluteFilePath(QString{"dati%1/"}.arg(oggi.year()));
    // Only the current year's folder counts, so one from an earlier year does not prevent a new
    // sample.
    if (QDir{dati}.exists())
        return 0;

    Disk disco;
    DesktopKeyStore chiavi;
    Archivio archivio{disco, chiavi, programma.absolutePath(), oggi.year()};
    try {
        programma.mkpath(dati);
        archivio.salva_cartella(dati);
        archivio_dimostrativo(archivio, oggi);
    } catch (const Refusal& rifiuto) {
        std::cerr << rifiuto.what() << '\n';
        return 1;
    }
}
