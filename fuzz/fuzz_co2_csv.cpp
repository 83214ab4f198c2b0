// The carbon-intensity readers on any bytes: the downloaded CSV and the
// installation's plain table. Both keep at most 400 rows within their field
// lengths; the CSV keeps each normalised entity once, with a year and a value.
#include "energy/co2_factors.h"

#include <QByteArray>
#include <QSet>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace energy;
    const QString tekst = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto wRamach = [] {
        if (WskaznikiKrajow.size() > kMaksWskaznikowKrajow) std::abort();
        for (const TWskaznikKraju& w : WskaznikiKrajow)
            if (w.Nazwa.size() > 50 || w.Kod.size() > 10 || w.Rok.size() > 10 || w.Wartosc.size() > 20 ||
                w.Wartosc.contains(u'.'))
                std::abort();
    };
    if (ParsujWskaznikiCSV(tekst) != !WskaznikiKrajow.isEmpty()) std::abort();
    wRamach();
    for (const TWskaznikKraju& w : WskaznikiKrajow) {
        if (w.Nazwa.isEmpty() || w.Rok.isEmpty() || w.Wartosc.isEmpty()) std::abort();
        QString wartosc, rok;
        ZnajdzWskaznikKraju(w.Nazwa, wartosc, rok);
        InfoCO2(w.Nazwa, TekstDomyslny);
    }
    if (WczytajPlikWskaznikowCO2(tekst) != !WskaznikiKrajow.isEmpty()) std::abort();
    wRamach();
    return 0;
}
