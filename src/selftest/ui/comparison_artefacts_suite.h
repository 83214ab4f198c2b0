#pragma once
// The comparison artefacts of the "/artefakty" run: a fixed command file runs
// through the assistant's entry as model lines, scenario by scenario, and
// each scenario leaves its chart file, the chart picture and its rows of the
// two CSV tables (selftest/comparison_artefacts.h) in the output folder. The
// run itself is ArtefaktyPorownawcze (selftest/ui/suites.h); here is what it
// needs of the main window.
#include <QString>
#include <QStringList>

#include <functional>

namespace selftest {

// What the run needs of the main window; the main window sets it before the
// batch run starts.
struct TOknoArtefaktow {
    std::function<bool()> MapaKlimatu;              // the climate-map box is ticked
    std::function<void()> WylaczMapeKlimatu;        // unticks it (its toggled handler runs)
    std::function<int()> UkladJednostek;            // the unit selector's item: 0 SI, 1 IP
    std::function<void(int)> UstawUkladJednostek;   // selects the item and switches the program
    std::function<void()> FormActivate;             // redraws the chart
};
extern TOknoArtefaktow OknoArtefaktow;

}  // namespace selftest
