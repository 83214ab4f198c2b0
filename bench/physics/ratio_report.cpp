// Reporter and main of the paired benchmarks: the usual console table, then for
// each pair "time, reference time, ratio".
#include "ratio_report.h"

#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace vybench {

namespace {
constexpr const char* kZnacznik = "_Reference";

// Picks the unit by size, so 2.5e-6 s prints as "2.50 us"; anything under a microsecond falls
// through to nanoseconds.
std::string Czas(double s)
{
    char b[32];
    if (s >= 1e-3) std::snprintf(b, sizeof b, "%.2f ms", s * 1e3);
    else if (s >= 1e-6) std::snprintf(b, sizeof b, "%.2f us", s * 1e6);
    else std::snprintf(b, sizeof b, "%.1f ns", s * 1e9);
    return b;
}
}  // namespace

void RaportStosunku::ReportRuns(const std::vector<Run>& runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
        // Failed runs and the aggregates of repetitions (mean, median) are left out; with
        // repetitions, the last one's time overwrites the earlier ones.
        if (r.error_occurred || r.run_type != Run::RT_Iteration) continue;
        std::string nazwa = r.benchmark_name();
        // The adjusted time is in the run's own unit; dividing by the multiplier gives seconds
        // (2.5 ms / 1000 = 0.0025), so pairs with different units still compare.
        const double s = r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit);
        const auto at = nazwa.find(kZnacznik);
        const bool wzorzec = at != std::string::npos;
        // Arguments follow the marker, so only the marker is cut: "BM_DewPoint_Reference/0/101325"
        // becomes "BM_DewPoint/0/101325", the key its partner uses.
        if (wzorzec) nazwa.erase(at, std::char_traits<char>::length(kZnacznik));
        // Keeps first-seen order, since the maps iterate alphabetically.
        if (std::find(kolejnosc_.begin(), kolejnosc_.end(), nazwa) == kolejnosc_.end()) kolejnosc_.push_back(nazwa);
        (wzorzec ? wzorcowe_ : szybkie_)[nazwa] = s;
    }
}

void RaportStosunku::Finalize()
{
    ConsoleReporter::Finalize();
    std::printf("\n%-44s %12s %12s %10s\n", "Against the reference (same run)", "time", "reference", "ratio");
    for (const std::string& n : kolejnosc_) {
        const auto f = szybkie_.find(n);
        const auto w = wzorcowe_.find(n);
        // A name with only one half measured, such as after a filter or an error, gets no row.
        if (f == szybkie_.end() || w == wzorcowe_.end()) continue;
        // Above 1 the reference is slower: 2 us against 500 ns prints 4.0x.
        std::printf("%-44s %12s %12s %9.1fx\n", n.c_str(), Czas(f->second).c_str(), Czas(w->second).c_str(),
                    w->second / f->second);
    }
    std::fflush(stdout);
}

}  // namespace vybench

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // Colours only on a terminal: the test command's logs stay plain text.
    vybench::RaportStosunku raport(isatty(fileno(stdout)) ? benchmark::ConsoleReporter::OO_ColorTabular
                                                          : benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&raport);
    benchmark::Shutdown();
    return 0;
}
