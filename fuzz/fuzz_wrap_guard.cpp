// The editing self-test's word-wrap guard on any text placed beside the program:
// it never fails, counts at most one label a line, and lists each miss once, as a
// line of the text, in increasing order.
#include "network/editor/wrap_guard.h"

#include <QString>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString tekst = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const network::TWynikZawijania w = network::SprawdzZawijanieEtykiet(tekst);
    const qsizetype linie = tekst.count(u'\n') + 1;
    if (w.Etykiety < 0 || w.Etykiety > linie || w.Braki.size() > w.Etykiety) std::abort();
    int poprzednia = 0;
    for (const QString& b : w.Braki) {
        if (!b.startsWith(QLatin1String(" linia "))) std::abort();
        bool ok = false;
        const int n = b.mid(7).toInt(&ok);
        if (!ok || n <= poprzednia || n > linie) std::abort();
        poprzednia = n;
    }
    return 0;
}
