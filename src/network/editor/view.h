#pragma once
// The editor's axonometric view: model metres to canvas pixels and back, the
// axis snap of a mouse movement, panning, wheel zoom, fitting the view to the
// drawing, and every hit test of the canvas with its precedence.
// X to the right, Y into the depth (drawn at 45° and shortened by 0.70710678),
// Z up; 40 px per metre at zoom 1. Screen coordinates are canvas pixels.
#include "network/engine/model.h"

#include <QVector>

namespace network {

// The view; lives while the program runs, so the editor reopens as it was left.
extern double ZoomWidoku;     // 0.1 .. 8
extern int OffsetXWidoku;     // [px], default 120
extern int OffsetYWidoku;     // [px], default 420

inline constexpr double SkrotGlebi = 0.70710678;
inline constexpr double PikseliNaMetr = 40;
// Test seam: the scale of the editor's own transform (EkranX, EkranY, EkranNaModel); the
// program leaves it at PikseliNaMetr. The editor's self-tests keep a transform of their own.
extern double PikseliNaMetrWidoku;

// Nearest whole number, halves to the even one.
int ZaokraglijRV(double v);

int EkranX(double X, double Y);              // [m] → [px]
int EkranY(double Y, double Z);              // [m] → [px]
// Canvas point → model point in the plane Y = 0, each on the 0.1 m raster.
void EkranNaModel(int x, int y, double& X, double& Z);

// Model move [m] for a screen move [px]: one axis, or two with Shift.
struct TPrzesuniecieRV {
    double dX = 0, dY = 0, dZ = 0;
};
TPrzesuniecieRV PrzesuniecieOsiowe(int dx, int dy, bool shift);

// Pan by a mouse move [px].
void PrzesunWidok(int dx, int dy);
// Wheel at canvas point (x, y) of a w × h canvas: false (nothing changed) outside it.
bool ZoomKolkiem(int x, int y, int delta, int w, int h);
// Zoom and centre so the whole drawing fits a w × h canvas; nothing without nodes.
void DopasujWidok(const TModelRV& m, int w, int h);

// A screen rectangle as left, top, right, bottom; "inside" is left ≤ x < right,
// top ≤ y < bottom; left ≥ right means not drawn.
struct TProstokatRV {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool Pusty() const { return Left >= Right; }
    bool Zawiera(int x, int y) const { return !Pusty() && Left <= x && x < Right && Top <= y && y < Bottom; }
    bool operator==(const TProstokatRV&) const = default;
};

// Where the last painting drew each node label, segment label and note.
struct TProstokatyRysunku {
    QVector<TProstokatRV> EtykW, EtykO, Not;
};

// A segment whose ends both lie in the node table (a file may hold others).
bool OdcinekRysowalny(const TModelRV& m, int s);

int WezelPod(const TModelRV& m, int x, int y);
int OdcinekPod(const TModelRV& m, int x, int y, double& t);
bool ArmaturaPod(const TModelRV& m, int x, int y, int& odcinek, int& armatura);
double UlamekNaOdcinku(const TModelRV& m, int s, int x, int y);
int NotatkaPod(const TProstokatyRysunku& r, int x, int y);
bool EtykietaPod(const TProstokatyRysunku& r, int x, int y, int& etykW, int& etykO);

// What a press, double click, hover or right press found, by the handlers' precedence.
enum class TCelRV { Nic, Notatka, EtykietaWezla, EtykietaOdcinka, Armatura, Wezel, Odcinek, KoniecTrasy,
                    MenuArmatury, MenuKartki };
struct TTrafienieRV {
    TCelRV Cel = TCelRV::Nic;
    int Indeks = -1;       // note, label, node or segment
    int Armatura = -1;     // fitting slot
    double t = 0;          // place along the segment
};
// Left press in select mode: note, label, fitting (only while no palette kind waits), node, segment.
TTrafienieRV TrafienieWskazania(const TModelRV& m, const TProstokatyRysunku& r, int x, int y, bool armCzeka);
// Left press in draw mode while no pipe is routed: node, segment, empty canvas.
TTrafienieRV TrafienieRysowania(const TModelRV& m, int x, int y);
// Double click: note, end of the route (draw mode while routing), fitting, node, segment.
TTrafienieRV TrafienieDwukliku(const TModelRV& m, const TProstokatyRysunku& r, int x, int y, bool rysujeTrase);
// Hover in select mode: fitting, node, segment.
TTrafienieRV TrafienieNajechania(const TModelRV& m, int x, int y);
// Right press while not routing: the fitting menu on a segment with fittings, else the canvas menu.
TTrafienieRV TrafieniePrawegoPrzycisku(const TModelRV& m, int x, int y);

}  // namespace network
