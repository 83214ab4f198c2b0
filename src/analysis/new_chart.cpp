// The replaceable new-chart command of the analysis; the default empties the
// chart tables and the undo history without a window.
#include "analysis/new_chart.h"

#include "chart/chart_document.h"
#include "chart/undo.h"

namespace analysis {

namespace {

std::function<void()>& Polecenie()
{
    static std::function<void()> p;
    return p;
}

}  // namespace

void UstawNowyWykresAnalizy(std::function<void()> polecenie)
{
    Polecenie() = std::move(polecenie);
}

void NowyWykresAnalizy()
{
    if (Polecenie()) {
        Polecenie()();
        return;
    }
    WyczyscTabeleWykresu();
    WyczyscCofanie();
}

}  // namespace analysis
