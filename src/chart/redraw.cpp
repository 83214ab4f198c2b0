// Brings the chart's derived state up to date and draws the chart picture.
#include "chart/redraw.h"

#include "chart/bound_points.h"
#include "chart/chart_document.h"
#include "chart/chart_grid.h"
#include "chart/chart_settings.h"
#include "chart/drawing_layer.h"
#include "chart/point_labels.h"
#include "chart/process_lines.h"
#include "chart/direction_lines.h"
#include "chart/drawing_elements.h"
#include "chart/process_table.h"
#include "chart/protractor.h"
#include "chart/process_kinds.h"
#include "chart/undo.h"
#include "chart/user_zones.h"
#include "chart/view.h"

QImage KopiaObrazuWykresu;
bool KopiaObrazuWykresuAktualna = false;

void PrzeliczWykresPrzedRysowaniem()
{
    // The view comes first: the undo detector records the ranges it settled.
    AktualizujWidok();
    RejestrujStanDoCofniecia();
    UstawCisnienieZUstawien();
    PrzeliczPunktyMieszania();
    if (ChartHooks.uzupelnijPunktyMgly) ChartHooks.uzupelnijPunktyMgly();
    PrzeliczPunktyZwiazane();
    UstawAutomatycznyStrumienPowietrza();
    WyczyscListePunktowForm31();
    WypelnijListePunktowForm31(IlePunktow);
}

void RysujTloWykresu()
{
    RysujSiatkeWykresu();
    RozpocznijWarstweGDIPlus();
    RysujIzolinie();
    ZakonczWarstweGDIPlus();
    WypelnijMarginesyWykresu();
    RysujKatomierzBezpiecznie();
    RysujOpisyOsi();
}

void RysujWykres()
{
    if (TrybBialejKartki) {
        // The white page shows only what the user drew.
        if (!ObrazWykresu.isNull()) ObrazWykresu.fill(Qt::white);
        RysujElementyRysunku();
        KopiaObrazuWykresu = ObrazWykresu.copy();
        KopiaObrazuWykresuAktualna = !KopiaObrazuWykresu.isNull();
        return;
    }
    RysujTloWykresu();
    RysujPunktyWykresu();
    RysujLinieKierunkowe();
    RysujLiniePrzemian();
    RysujStrefyUzytkownika();
    RysujElementyRysunku();
    RysujOpisyLiniiSHR();
    RysujZaznaczeniePrzemiany();
    // The results are rebuilt after the mark of the picked process, right
    // before the table that shows them.
    PrzeliczWynikiPrzemian();
    RysujTabelePrzemian();
    KopiaObrazuWykresu = ObrazWykresu.copy();
    KopiaObrazuWykresuAktualna = !KopiaObrazuWykresu.isNull();
}
