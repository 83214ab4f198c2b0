// The readers of what the maker's servers send, on any bytes: news bytes → the
// page (decoding, escaping), version lines → version numbers, and a response
// header with an address → the installer's file name, which must stay a plain
// name of its folder.
#include "shell/news/news_text.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    const QString tekst = shell::TekstPlikuNowosci(bytes);
    const QString strona = shell::StronaNowosci({bytes}, tekst);
    if (tekst.trimmed().isEmpty() && !strona.endsWith(QStringLiteral("</pre></body></html>"))) std::abort();
    const QString ucieczka = shell::UcieczkaHtml(tekst);
    if (ucieczka.contains(QLatin1Char('<')) || ucieczka.contains(QLatin1Char('>'))) std::abort();

    for (const QString& linia : shell::LinieWersji(bytes)) {
        const qint64 n = shell::NumerWersji(linia);
        if (n < -1 || n > 999999999) std::abort();
    }

    // The first line is the header, the rest the address.
    const qsizetype nl = bytes.indexOf('\n');
    const QString naglowek = QString::fromUtf8(nl < 0 ? bytes : bytes.left(nl));
    const QString adres = nl < 0 ? QString() : QString::fromUtf8(bytes.mid(nl + 1));
    const QString nazwa = shell::NazwaPobranegoPliku(naglowek, adres);
    if (nazwa.isEmpty() || nazwa == QLatin1String(".") || nazwa == QLatin1String("..") ||
        nazwa.contains(QLatin1Char('/')) || nazwa.contains(QLatin1Char('\\')))
        std::abort();
    return 0;
}
