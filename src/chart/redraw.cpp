// Brings the chart's derived state up to date before a redraw draws it.
#include "chart/redraw.h"

#include "chart/chart_document.h"
#include "chart/chart_settings.h"
#include "chart/process_kinds.h"
#include "chart/undo.h"
#include "chart/view.h"

void PrzeliczWykresPrzedRysowaniem()
{
    RejestrujStanDoCofniecia();
    AktualizujWidok();
    UstawCisnienieZUstawien();
    PrzeliczPunktyMieszania();
    if (ChartHooks.uzupelnijPunktyMgly) ChartHooks.uzupelnijPunktyMgly();
    UstawAutomatycznyStrumienPowietrza();
    WyczyscListePunktowForm31();
    WypelnijListePunktowForm31(IlePunktow);
    PrzeliczWynikiPrzemian();
}
