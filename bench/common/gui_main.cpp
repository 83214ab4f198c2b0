// The main of a benchmark program that draws text or pictures: Qt's fonts and
// image formats need a QGuiApplication, and windows a QApplication (built with
// VY_BENCH_WIDGETS), on the offscreen platform unless one is named, so the
// program runs without a display.
#include "common/gui_main.h"

#ifdef VY_BENCH_WIDGETS
#include <QApplication>
using TAplikacja = QApplication;
#else
#include <QGuiApplication>
using TAplikacja = QGuiApplication;
#endif

#include <benchmark/benchmark.h>

#include <vector>

namespace {

std::vector<std::function<void()>>& Sprzatania()
{
    static std::vector<std::function<void()>> s;
    return s;
}

}  // namespace

void vybench::PrzedKoncemAplikacji(std::function<void()> sprzatanie) { Sprzatania().push_back(std::move(sprzatanie)); }

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    TAplikacja aplikacja(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const auto& s : Sprzatania()) s();
    return 0;
}
