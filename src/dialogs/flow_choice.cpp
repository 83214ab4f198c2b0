// The volume/mass choice of airflows, kept in the chart's window state so that
// the process table and every dialog read the same flag.
#include "dialogs/flow_choice.h"

#include "chart/chart_settings.h"

namespace dialogs {

WyborPrzeplywu& WyborPrzeplywu::instancja()
{
    static WyborPrzeplywu wybor;
    return wybor;
}

bool WyborPrzeplywu::Objetosc() const
{
    return StanOknaGlownego.Form27RadioButton8;
}

void WyborPrzeplywu::UstawObjetosc(bool objetosc)
{
    if (StanOknaGlownego.Form27RadioButton8 == objetosc) return;
    StanOknaGlownego.Form27RadioButton8 = objetosc;
    emit Zmieniono(objetosc);
}

}  // namespace dialogs
