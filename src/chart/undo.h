#pragma once
// Undo history of the chart: at most fifty snapshots of the whole chart. The
// main window's redraw runs the change detector first; it compares the chart
// with the state it remembered at the previous redraw and, when anything
// differs, pushes that remembered state. Writers never record steps themselves.
// The analysis engine pushes one snapshot of its own before it replaces the chart:
//     TRekordWykresu kopia = Wykres; int p = IlePunktow, s = IlePrzemian, w = IleWspolczynnikow;
//     WykresZmieniony = false; WyczyscTabeleWykresu(); WyczyscCofanie();
//     ZapiszStanCofania(kopia, p, s, w);
// Chart pictures are not part of these snapshots yet.
#include "chart/chart_document.h"

// One snapshot of the chart.
struct TMigawkaCofania {
    TRekordWykresu Wykres;
    int IlePunktow = 0, IlePrzemian = 0, IleWspolczynnikow = 0;
    TTablica<TElementRysunku, MaksElementow> Elementy;
    int IleElementow = 0;
    TTablica<TStrefaUzytkownika, MaksStref> Strefy;
    int IleStref = 0;
    TTablica<int, MaksPrzemian> KoloryPrzemian;
};

inline constexpr int MaksCofniec = 50;

extern TTablica<TMigawkaCofania, MaksCofniec> Cofniecia;  // snapshot IleCofniec is the newest
extern int IleCofniec;                                    // 0..50

// The change detector: pushes the state remembered at the previous call when the
// chart differs from it, then remembers the present state. The first call after
// WyczyscCofanie only remembers.
void RejestrujStanDoCofniecia();

// Pushes one snapshot made of the given record and counts and of the remembered
// elements, zones and process colours; with 50 held, the oldest is dropped first.
void ZapiszStanCofania(const TRekordWykresu& rekord, int ilePunktow, int ilePrzemian, int ileWspolczynnikow);

// Empties the history and forgets the remembered state.
void WyczyscCofanie();
