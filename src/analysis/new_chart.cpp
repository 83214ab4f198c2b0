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

std::function<bool(const QString&)>& Zgoda()
{
    static std::function<bool(const QString&)> z;
    return z;
}

}  // namespace

void UstawZgodeNaNowyWykres(std::function<bool(const QString&)> zgoda) { Zgoda() = std::move(zgoda); }

bool ZgodaNaNowyWykres(const QString& komenda) { return !Zgoda() || Zgoda()(komenda); }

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
