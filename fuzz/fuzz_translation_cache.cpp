// The message-translation cache file on any bytes: every line read holds a TAB,
// and writing the lines back and reading them again gives the same lines.
#include "assistant/model_io/translation_format.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bajty(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList linie = assistant::CzytajPlikTlumaczen(bajty);
    for (const QString& l : linie)
        if (!l.contains(QLatin1Char('\t')) || l.contains(QLatin1Char('\r'))) std::abort();
    if (assistant::CzytajPlikTlumaczen(assistant::ZapiszPlikTlumaczen(linie)) != linie) std::abort();
    if (!linie.isEmpty()) {
        const QString wzor = linie.first().section(QLatin1Char('\t'), 0, 0);
        (void)assistant::ZnajdzWPamieci(linie, wzor);
    }
    return 0;
}
