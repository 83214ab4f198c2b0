// The reply body of a translation batch on any bytes, and the templates of the
// translations it yields: numbers taken out and put back.
#include "assistant/model_io/translation_format.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray cialo(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const QString& t : assistant::OdczytajOdpowiedzTlumaczenia(cialo)) {
        QStringList liczby;
        const QString wzor = assistant::ZamienLiczbyNaZnaczniki(t, liczby);
        // Without markers of its own the text comes back whole.
        if (!t.contains(QLatin1Char('{')) && assistant::WstawLiczby(wzor, liczby) != t) std::abort();
    }
    return 0;
}
