// The pipe calculator's table file reader on any bytes: every encoding guess
// ends in text, no field holds a line break, and what the writer makes of the
// lines read reads back as the same lines.
#include "network/calculator/segment_table.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace network;
    const QByteArrayView bajty(reinterpret_cast<const char*>(data), qsizetype(size));
    const QList<QStringList> linie = CzytajCsvTabeli57(bajty);
    if (size == 0 && !linie.isEmpty()) std::abort();
    QList<TWierszTabeli57> wiersze;
    for (const QStringList& pola : linie) {
        if (pola.isEmpty()) std::abort();
        TWierszTabeli57 w(KolumnyTabeli57);
        for (int k = 1; k < KolumnyTabeli57 && k - 1 < pola.size(); ++k) {
            if (pola[k - 1].contains(u'\r') || pola[k - 1].contains(u'\n')) std::abort();
            w[k] = pola[k - 1];
        }
        wiersze << w;
    }
    // The program's own file of those rows comes back cell for cell (a lone
    // surrogate of a UTF-16 file has no UTF-8 form to come back as).
    for (const TWierszTabeli57& w : wiersze)
        for (const QString& k : w)
            if (QString::fromUtf8(k.toUtf8()) != k) return 0;
    const QList<QStringList> znowu = CzytajCsvTabeli57(ZapiszCsvTabeli57(wiersze));
    if (znowu.size() != wiersze.size()) std::abort();
    for (qsizetype r = 0; r < wiersze.size(); ++r)
        if (znowu[r] != wiersze[r].mid(1)) std::abort();
    OstatniWierszDanych57(wiersze);
    return 0;
}
