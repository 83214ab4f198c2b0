#pragma once
// How the analysis empties the chart before it draws a new system: the main
// window's new-chart command. The engine calls NowyWykresAnalizy(); by default
// that empties every chart table and the undo history the way the new-chart
// command does (WykresZmieniony is already cleared by the engine, so nothing
// is asked). The main window installs its own command here once it exists.
#include <functional>

namespace analysis {

void UstawNowyWykresAnalizy(std::function<void()> polecenie);
void NowyWykresAnalizy();

}  // namespace analysis
