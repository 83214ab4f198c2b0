#pragma once
// The chart view commands without widgets: the axis buttons and menu items that
// widen or narrow one axis range by 5, and the mouse-wheel zoom about the chart
// point under the pointer. Temperatures [°C], humidity ratios [g/kg], times [ms]
// of a monotonic millisecond counter.
#include "chart/view.h"

#include <QPoint>
#include <QRect>

#include <cstdint>
#include <optional>

// The six axis commands, each changing one up-down of the chart settings by 5.
enum class TPolecenieOsi {
    ZwiekszX,       // highest humidity ratio + 5, at most 200
    ZmniejszX,      // highest humidity ratio − 5, at least 5
    ZwiekszTMax,    // highest temperature + 5, at most 200
    ZmniejszTMax,   // highest temperature − 5, at least 0
    ZwiekszTMin,    // lowest temperature + 5, at most 0
    ZmniejszTMin,   // lowest temperature − 5; below −59 it becomes −60
};

// The three up-down positions the commands change.
struct TZakresUpDown {
    int TMin = -30;   // UpDown1 [°C]
    int TMax = 40;    // UpDown2 [°C]
    int XMax = 35;    // UpDown3 [g/kg]
    bool operator==(const TZakresUpDown&) const = default;
};

// The positions after one command.
TZakresUpDown PoPoleceniuOsi(TPolecenieOsi polecenie, TZakresUpDown z);

// Runs one command on the chart settings' up-downs (at their working ranges),
// marks the range as set by hand (WidokPowiekszony) and redraws.
void WykonajPolecenieOsi(TPolecenieOsi polecenie);

// ---- wheel zoom ---------------------------------------------------------------

// A zoom step moves at most this often; events in between are swallowed.
inline constexpr int kOdstepKrokuKolka = 14;     // [ms]

// The time of the last zoom step (the animation holds its markers still for
// 250 ms after it); nullopt before the first.
extern std::optional<std::int64_t> CzasOstatniegoPowiekszenia;

// True when a zoom step may run at `teraz` (more than 14 ms after the last one).
bool MoznaPowiekszyc(std::int64_t teraz);

// One zoom step of the view `z` about the chart point (t [°C], x [g/kg]) under
// the pointer: in for a positive wheel delta, out for a negative one, by 0.9 /
// 1.111 (with Ctrl 0.8 / 1.25). The new ranges are whole numbers kept within
// −60..200 °C and 0..200 g/kg, the point under the pointer keeping its place
// in the view; nullopt when a view of 3 × 3 or less is asked to zoom in.
std::optional<TZakresOsi> KrokPowiekszenia(const TZakresOsi& z, double t, double x, bool przyblizenie, bool ctrl);

// The wheel's zoom at chart pixel (px, py) at time `teraz`: one step from the
// present ZakresOsi into the settings' up-downs and ZakresOsi.XMin, the range
// marked as set by hand, a redraw with OdswiezanieWidoku set. False when the
// step was skipped (too soon after the last, or nothing to zoom).
bool PowiekszKolkiem(int px, int py, int delta, bool ctrl, std::int64_t teraz);

// Where a chart picture's control goes when the layout switches: its centre
// reflected across the anti-diagonal of a W × H screen, scaled to the screen
// (integer halves, products rounded); the new top-left. Applied twice it gives
// the place back.
QPoint PolozenieOdbite(const QRect& r, int W, int H);
