#pragma once
// The air state under the cursor and the drags of labels and the process table:
// the cursor pixel is turned into (t [°C], x [kg/kg]), the state is computed at
// the chart pressure with the wet bulb searched in 0.01 K steps, and the nine
// panel texts are rounded halves to even; the hover scan finds a point within
// 0.15 g/kg and 0.3 K; read-outs outside drags come at most once in 15 ms.
#include <QPoint>
#include <QRect>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>

// An air state: T [°C], X [kg/kg], H [kJ/kg], Ro [kg/m³], Ps, Pp, Pg [Pa],
// RH [fraction], TR and TM [°C].
struct TStanPowietrza {
    double T = 0, X = 0, H = 0, Ro = 0, Ps = 0, RH = 0, Pp = 0, Pg = 0, TR = 0, TM = 0;
};
extern TStanPowietrza StanBiezacy;
extern QPoint PozycjaKursora;               // the cursor pixel of the last read-out
extern std::int64_t OstatniOdczytKursora;   // [ms] of the last read-out
extern std::function<std::int64_t()> ZegarOdczytuKursora;  // [ms]; a steady clock unless a test sets one
extern int PunktPodKursorem;                // 0 none
extern bool PrzesuwaniePunktu;

// (t, x) of a pixel of the chart image of height `wysokosc` [px]; x of 0 or less becomes 0.000001.
void KursorNaWykres(int cx, int cy, int wysokosc, double& t, double& x);
// Computes StanBiezacy at (t, x) and CisnienieBarometryczne.
void ObliczOdczytKursora(double t, double x);
// Texts of Label2, Label4, Label10, Label13, Label16, Label25..Label28 for the
// state `s` (StanBiezacy when none is given) in the current unit system.
std::array<QString, 9> TekstyOdczytuKursora(const TStanPowietrza& s);
std::array<QString, 9> TekstyOdczytuKursora();
// True when a read-out may run now (always during a drag); stores the time.
bool CzasNaOdczytKursora(bool trwaPrzeciaganie);

// The hover scan: the first point within 0.15 g/kg and 0.3 K of (t, x), 0 when
// none; `naZewnatrz` is set when a point far in x was met (the cursor becomes
// the chart's and the point menu items are switched off).
int ZnajdzPunktDoOdczytu(double t, double x, bool& naZewnatrz);

// Label drag: starts on a label box (true), moves its XOR frame while the button
// is held, and on release gives the point its offset from the frame.
extern int PrzesuwanyOpis;
extern QRect RamkaOpisu;
extern bool OpisZostalPrzesuniety;
bool RozpocznijPrzesuwanieOpisu(int x, int y);
// True when the move belonged to a label: a drag step, or the cursor over a
// label box (`nadOpisem` then true: the size-all cursor).
bool PrzesunOpisPunktu(int x, int y, bool lewyPrzycisk, bool& nadOpisem);
void ZakonczPrzesuwanieOpisu();

// Process-table drag: starts on the table box; moves its frame and its offset.
bool RozpocznijPrzesuwanieTabeli(int x, int y);
bool PrzesunTabeleLubDiagram(int x, int y, bool lewyPrzycisk, bool& nadRamka);
void ZakonczPrzesuwanieTabeli();
// The overlay boxes' presses, moves and releases besides the drags above: the
// table's auto-hide button, its collapsed bar, its pin and its stretch handle
// (scale 0.6..2.5 from the distance to its top-left corner), the table drag
// only while it is not pinned, the block-diagram drag, and the map legend's
// drag (its offset in StanOknaGlownego). A press returns true when a box took
// it; the release redraws and swallows the click that follows (the table drag
// swallows its own). ZapiszPinyPaneli stores the side panels' pins and both auto-hide switches.
bool NacisniecieNakladki(int x, int y);
bool RuchNakladki(int x, int y);
bool PuszczenieNakladki();
bool CzyTrwaGestNakladki();
extern bool SkalowanieTabeli;
void ZapiszPinyPaneli();
// The block diagram panel's state beside its drag offset: scale (0.6..2.5),
// pin with its chart position (t [°C], x [g/kg]; −9999 none), auto-hide
// switch with its counter, the automatic upward shift its drawing applied, and
// the rectangles of its pin and collapse icons, its resize grip and its
// collapsed handle as last drawn (empty when not drawn).
extern double SkalaSchematu;
extern bool SchematPrzypiety;
extern double PinezkaSchematuT, PinezkaSchematuX;
extern bool SchematAutoukrywanie;
extern int LicznikSchematu;
extern int PrzesuniecieAutoSchematuY;
extern QRect IkonaPinezkiSchematu, IkonaZwijaniaSchematu, UchwytRozmiaruSchematu, UchwytZwinietegoSchematu;
extern bool SkalowanieSchematu;

// The table's pin (its pin button, the context menu): pinned, it keeps its
// present place as chart coordinates and follows zoom and pan; unpinned, it
// keeps it as an offset from its default place.
void PrzelaczPrzypiecieTabeli();

// The block diagram's place on the chart: its drag offset [px] (added to its
// position at every redraw), its rectangle as last drawn (empty when none is
// drawn) and its collapsed flag (only the handle shows).
extern int PrzesuniecieSchematuX, PrzesuniecieSchematuY;
extern QRect ProstokatSchematu;
extern bool SchematZwiniety;
extern bool PrzesuwanieSchematu, SchematPrzesuniety;
// Block-diagram drag: starts on its rectangle when it is drawn and not
// collapsed; the move is the table's (PrzesunTabeleLubDiagram); the end erases
// the frame and redraws when it moved.
bool RozpocznijPrzesuwanieSchematu(int x, int y);
void ZakonczPrzesuwanieSchematu();

// Previews drawn over the chart copy while a point or a flow label is dragged.
void RysujPodgladPrzesuwaniaPunktu(int x, int y);
void RysujPodgladLiniiPunktu(int x, int y, bool jestDrugi, int drugiX, int drugiY, int staryX, int staryY);
void RysujRamkePrzeciaganiaEtykiety(int lewa, int gora, int szerokosc, int wysokosc);
