// The geocoding reply check on any bytes: one of its known answers, and a
// finite latitude only when it accepts the reply.
#include "simulation/engine/climate_source.h"

#include <QByteArray>

#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    double lat = 12345;
    const int r = simulation::SzerokoscZOdpowiedzi48(bytes, lat);
    if (r != 0 && r != 2326 && r != 2327 && r != 2328 && r != 2089) std::abort();
    if (r == 0 && !std::isfinite(lat)) std::abort();
    if (r != 0 && lat != 12345) std::abort();
    return 0;
}
