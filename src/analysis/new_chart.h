#pragma once
// How the analysis empties the chart before it draws a new system: the main
// window's new-chart command. The engine calls NowyWykresAnalizy(); by default
// that empties every chart table and the undo history the way the new-chart
// command does (WykresZmieniony is already cleared by the engine, so nothing
// is asked). The main window installs its own command here once it exists.
#include <QString>

#include <functional>

namespace analysis {

void UstawNowyWykresAnalizy(std::function<void()> polecenie);
void NowyWykresAnalizy();

// Asked before an analysis replaces a chart that holds unsaved work: the
// assistant installs its guard of destructive commands here, so that a model's
// analysis command cannot wipe the user's drawing unasked. Yes while none is
// installed. The argument is the analysis command as given.
void UstawZgodeNaNowyWykres(std::function<bool(const QString& komenda)> zgoda);
bool ZgodaNaNowyWykres(const QString& komenda);

}  // namespace analysis
