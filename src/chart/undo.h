#pragma once
// Undo history of the chart: at most fifty snapshots of the whole chart. The
// redraw runs the change detector first: it compares the chart record (as its
// file image), the counts and a checksum of the drawing elements, zones, process
// colours and pictures with the state remembered at the previous redraw and,
// when anything differs, pushes that remembered state. Writers never record
// steps themselves. Automatic extreme-point bubbles (marker 777) and moves
// below a hundredth of a unit record nothing.
//
// The analysis engine pushes one snapshot of its own before it replaces the chart:
//     TRekordWykresu kopia = Wykres; int p = IlePunktow, s = IlePrzemian, w = IleWspolczynnikow;
//     WykresZmieniony = false; WyczyscTabeleWykresu(); WyczyscCofanie();
//     ZapiszStanCofania(kopia, p, s, w);
#include "chart/chart_document.h"
#include "chart/chart_pictures.h"

#include <cstdint>

// One snapshot of the chart.
struct TMigawkaCofania {
    TRekordWykresu Wykres;
    int IlePunktow = 0, IlePrzemian = 0, IleWspolczynnikow = 0;
    TTablica<TStanObrazu, MaksObrazow> Obrazy;
    int IleObrazow = 0;
    TTablica<TElementRysunku, MaksElementow> Elementy;
    int IleElementow = 0;
    TTablica<TStrefaUzytkownika, MaksStref> Strefy;
    int IleStref = 0;
    TTablica<int, MaksPrzemian> KoloryPrzemian;
};

inline constexpr int MaksCofniec = 50;

extern TTablica<TMigawkaCofania, MaksCofniec> Cofniecia;  // snapshot IleCofniec is the newest
extern int IleCofniec;                                    // 0..50
extern bool PomijajRejestracjeCofania;                    // an undo is running
// One refresh draws a passing state (a dragged object left out): the detector
// neither records nor remembers it.
extern bool PominWykrywaczCofania;

// The checksum of the extras (32-bit wrap-around).
std::int32_t SumaKontrolnaDodatkow();

// The change detector, run first by every full redraw.
void RejestrujStanDoCofniecia();

// Pushes one snapshot made of the given record and counts and of the remembered
// pictures, elements, zones and process colours; with 50 held, the oldest goes first.
void ZapiszStanCofania(const TRekordWykresu& rekord, int ilePunktow, int ilePrzemian, int ileWspolczynnikow);

// One undo step: the newest snapshot back into the tables, zones list refreshed,
// pictures rebuilt from the cache, the block diagram cleared, flow labels of
// empty or undrawn process slots hidden, and a redraw that records nothing.
// False (nothing done) when the history is empty.
bool WykonajCofnij();

// A writer that finishes what the last redraw's step began (the process code a
// tool stamps on the end points its dialog just added) joins that step: when
// the remembered record is still `przed`, the record as it stood before the
// writer's change, the change becomes part of the remembered state, so one undo
// takes back the dialog and its stamp together.
void DolaczDoOstatniegoKroku(const TRekordWykresu& przed);

// Empties the history and forgets the remembered state.
void WyczyscCofanie();
