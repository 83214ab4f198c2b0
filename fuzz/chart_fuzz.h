#pragma once
// What the chart fuzz targets share: an offscreen QGuiApplication made once,
// a chart emptied before every input, and the drawing of everything a file
// feeds (points and labels, direction lines, processes with their results and
// table, zones, drawing elements) on a small image, without the background
// grid, which no file changes.
#include "chart/chart_document.h"
#include "chart/chart_settings.h"
#include "chart/direction_lines.h"
#include "chart/drawing_elements.h"
#include "chart/drawing_layer.h"
#include "chart/point_labels.h"
#include "chart/process_kinds.h"
#include "chart/process_lines.h"
#include "chart/process_table.h"
#include "chart/undo.h"
#include "chart/user_zones.h"
#include "chart/view.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdint>

namespace fuzzchart {

inline void Start()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
}

// An empty chart in the layout the input's flags pick (bit 0: Carrier).
inline void Empty(uint8_t flags)
{
    ChartHooks = ChartViewHooks{};
    WyczyscTabeleWykresu();
    WyczyscCofanie();
    Wykres.Cisnienie = 0;
    CisnienieBarometryczne = 101325;
    WidokPowiekszony = false;
    OdswiezanieWidoku = false;
    StanOknaGlownego.ComboBox2 = flags & 1;
    StanOknaGlownego.SzerokoscObrazu = 240;
    StanOknaGlownego.WysokoscObrazu = 180;
}

// Updates the view from the loaded points and draws what the file fed. Now and
// then the event loop runs, so that Qt's font cache can drop the fonts of the
// many sizes and families the inputs ask for; without it the cache only grows.
inline void Draw()
{
    static unsigned rysunki = 0;
    if (++rysunki % 256 == 0) QCoreApplication::processEvents();
    AktualizujWidok();
    PrzeliczPunktyMieszania();
    UstawAutomatycznyStrumienPowietrza();
    ObrazWykresu.fill(Qt::white);
    RysujPunktyWykresu();
    RysujLinieKierunkowe();
    RysujLiniePrzemian();
    RysujStrefyUzytkownika();
    RysujElementyRysunku();
    RysujOpisyLiniiSHR();
    WybranaPrzemiana = IlePrzemian > 0 ? 1 : 0;
    RysujZaznaczeniePrzemiany();
    PrzeliczWynikiPrzemian();
    RysujTabelePrzemian();
    WybranaPrzemiana = 0;
}

}  // namespace fuzzchart
