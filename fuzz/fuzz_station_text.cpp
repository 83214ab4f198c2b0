// Station item names and EPW first lines on any downloaded text: the year is 0
// or lies in 1950..2100, and an elevation comes only from a LOCATION line.
#include "climate/station_text.h"

#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString tekst = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const int rok = climate::RokWNazwieStacji(tekst);
    if (rok != 0 && (rok < 1950 || rok > 2100)) std::abort();
    const std::optional<double> z = climate::WysokoscStacjiZLinii(tekst);
    if (z && (!tekst.toUpper().startsWith(QLatin1String("LOCATION")) || !std::isfinite(*z))) std::abort();
    return 0;
}
