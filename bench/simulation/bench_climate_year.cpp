// Speed of reading a climate year into the room simulation (8760 hourly rows
// with a pressure per hour), against the chart's EPW reader of the same bytes
// in the same run as the reference.
#include "simulation/engine/climate_source.h"
#include "simulation/engine/climate_state.h"

#include "climate/epw_services.h"

#include <benchmark/benchmark.h>

#include <QString>

#include <cmath>

namespace {

QByteArray Rok()
{
    QByteArray d = "LOCATION,Warszawa,MZ,POL,IWEC Data,123750,52.17,20.97,1.0,106.0\r\n";
    for (int i = 0; i < 7; ++i) d += "HEADER,0\r\n";
    for (int i = 0; i < 8760; ++i) {
        const double t = -10.0 + (i % 400) * 0.1;
        d += QStringLiteral("1999,%1,%2,%3,60,?9?9?9?9E0?9?9?9,%4,5.0,%5,%6")
                 .arg(1 + (i / 744) % 12).arg(1 + (i / 24) % 31).arg(1 + i % 24)
                 .arg(t, 0, 'f', 1).arg(50 + i % 40).arg(100000 + i % 900)
                 .toLatin1();
        for (int k = 11; k <= 35; ++k) d += ",0";
        d += "\r\n";
    }
    return d;
}

void BM_WczytajEPW48(benchmark::State& state)
{
    const QByteArray d = Rok();
    for (auto _ : state) {
        benchmark::DoNotOptimize(simulation::WczytajEPW48ZDanych(d));
        if (simulation::IleGodzinKlimatu != 8760) state.SkipWithError("not a whole year");
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * d.size());
}
BENCHMARK(BM_WczytajEPW48)->Unit(benchmark::kMillisecond);

// Reference: the chart's reader of the same year.
void BM_WczytajEPWWykresu(benchmark::State& state)
{
    const QByteArray d = Rok();
    for (auto _ : state) benchmark::DoNotOptimize(climate::WczytajEPWZDanych(d));
    state.SetBytesProcessed(int64_t(state.iterations()) * d.size());
}
BENCHMARK(BM_WczytajEPWWykresu)->Unit(benchmark::kMillisecond);

}  // namespace
