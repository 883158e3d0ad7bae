#include "common/date.h"

#include "common/codici.h"
#include "common/refusal.h"

#include <QLocale>

namespace torvela {
namespace {

/// "dd/mm/yyyy", the form of every date that the program writes, read without searching. Nothing
/// for any other text, which the general reading takes.
std::optional<QDate> data_scritta(QStringView testo)
{
    constexpr QStringView forma = u"00/00/0000";
    if (testo.size() != forma.size())
        return {};
    int parti[3] = {};
    int parte = 0;
    for (qsizetype i = 0; i < testo.size(); ++i) {
        const char16_t c = testo[i].unicode();
        if (forma[i] == u'/') {
            if (c != u'/')
                return {};
            ++parte;
        } else if (c >= u'0' && c <= u'9') {
            parti[parte] = parti[parte] * 10 + (c - u'0');
        } else {
            return {};
        }
    }
    if (parti[2] < 1000)
        return {};
    return QDate{parti[2], parti[1], parti[0]};
}

} // namespace

QDate leggi_data(QStringView testo)
{
    if (const auto data = data_scritta(testo))
        return *data;
    testo = testo.trimmed();
    const qsizetype prima = testo.indexOf(u'/');
    const qsizetype seconda = testo.lastIndexOf(u'/');
    if (prima == seconda)
        return {};

    const auto giorno = leggi_numero(testo.first(prima));
    const auto mese = leggi_numero(testo.sliced(prima + 1, seconda - prima - 1));
    const QStringView cifre = testo.sliced(seconda + 1);
    const auto anno = cifre.size() == 2 ? leggi_anno("20" + cifre.toString()) : leggi_anno(cifre);
    return giorno && mese && anno ? QDate{*anno, *mese, *giorno} : QDate{};
}

QString data_breve(QDate data)
{
    if (!data.isValid())
        return {};
    int anno = 0;
    int mese = 0;
    int giorno = 0;
    // Once, where day(), month() and year() would each work it out again.
    data.getDate(&anno, &mese, &giorno);
    if (anno < 1 || anno > 9999)
        return con_zeri(giorno, 2) + u'/' + con_zeri(mese, 2) + u'/' + con_zeri(anno, 4);
    // Lists show a thousand of these, so they are spelt out without a format to read.
    const auto cifra = [](int valore) { return QChar{static_cast<char16_t>(u'0' + valore)}; };
    const QChar testo[] = {cifra(giorno / 10), cifra(giorno % 10),     u'/',
                           cifra(mese / 10),   cifra(mese % 10),       u'/',
                           cifra(anno / 1000), cifra(anno / 100 % 10), cifra(anno / 10 % 10),
                           cifra(anno % 10)};
    return QString{testo, std::size(testo)};
}

QString nome_del_mese(int mese)
{
    return QLocale{QLocale::Italian}.standaloneMonthName(mese);
}

void esigi_data(QDate data)
{
    if (!data.isValid())
        throw Refusal{"LA DATA NON E' VALIDA: SCRIVILA COME GG/MM/AAAA"};
}

std::optional<int> leggi_anno(QStringView testo)
{
    const auto anno = leggi_numero(testo);
    return testo.size() == 4 && anno >= 1000 ? anno : std::nullopt;
}

} // namespace torvela
