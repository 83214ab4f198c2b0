// Speed of the local request parser on typical requests: the steady state, with
// the language's patterns compiled once and cached, against the first call of a
// language, where every pattern built from the word lists is compiled anew (an
// extraction with the other language's lists before each request empties the
// cache).
#include "assistant/local/local_parser.h"
#include "assistant/local/sentence_parameters.h"
#include "assistant/local/word_lists.h"

#include <QString>

#include <benchmark/benchmark.h>

namespace {

struct Zdanie {
    const char* tekst;
    const char* kod;
};
const Zdanie kZdania[] = {
    {"dobierz centrale na zime, 28000 m3/h, straty ciepla 50 kw, pomieszczenie 16 stopni i 50%, odzysk 63%, "
     "nagrzewnica i nawilzacz parowy",
     "pl"},
    {"zaprojektuj centralke, latem, 12 000 m3/h, recyrkulacja 50%, chlodnica adp 7, zyski 25 kw, pomieszczenie 24 c 55%",
     "pl"},
    {"dobierz centrale na lato, chlodnica adp 7, za chlodnica nagrzewnica, zyski 30 kw, pomieszczenie 24 c 50%", "pl"},
    {"dobierz centrale na lato, odzysk 60%, sprawnosc nawilzacza 90%, pomieszczenie 24 c 50%", "pl"},
    {"design a winter unit, 28000 m3/h, heat loss 50 kw, room 16 degrees and 50%, recovery 63%, heater and steam "
     "humidifier",
     "en"},
    {"design a summer ahu without a humidifier, cooling coil adp 8 degrees, gains 30 kw, room 24 degrees 50%", "en"},
};

void Rozbierz(const Zdanie& z)
{
    QString powod, komenda;
    assistant::RozbiorLokalny(QString::fromLatin1(z.tekst), QString::fromLatin1(z.kod), powod, komenda, false);
    benchmark::DoNotOptimize(komenda.data());
}

void BM_StanUstalony(benchmark::State& state)
{
    for (auto _ : state)
        for (const Zdanie& z : kZdania) Rozbierz(z);
    state.SetItemsProcessed(state.iterations() * std::size(kZdania));
}
BENCHMARK(BM_StanUstalony);

void BM_PierwszeWywolanie(benchmark::State& state)
{
    assistant::TSlownik inny;
    for (auto _ : state)
        for (const Zdanie& z : kZdania) {
            assistant::SlownikJezyka(QString::fromLatin1(z.kod), inny);
            inny.Pomieszczenie += QStringLiteral("|x");  // a set of lists no request uses
            QString t = QStringLiteral(" ");
            assistant::WyciagnijParametry(t, inny);
            Rozbierz(z);
        }
    state.SetItemsProcessed(state.iterations() * std::size(kZdania));
}
BENCHMARK(BM_PierwszeWywolanie);

}  // namespace
