#pragma once
// What the user does with the annual energy chart, as arithmetic the window's
// handlers call: panning with the middle button and its double press back to the
// whole year, the read-out of the hour under the pointer, the wheel's scroll
// step and the calculator window fitted to a screen's work area. UI thread only.
#include <QRect>
#include <QString>
#include <array>
#include <cstdint>
#include <map>

#include "energy/annual_chart.h"

namespace energy {

// Pan and double-press state of the chart (both pictures share it).
extern bool PrzesuwanieWykresu;             // a middle-button pan is in progress
extern int PrzesuwanieStartX;               // pointer x [px] at the press that started it
extern int PrzesuwanieStartOd;              // first hour of the view at that press
extern std::uint32_t OstatnieKlikniecieCzas;  // tick [ms] of the last middle press that began a pan; 0 none
extern int OstatnieKlikniecieX, OstatnieKlikniecieY;

// A middle press at (x, y) [px] at tick `teraz` [ms]. A second press within
// `czasDwukliku` [ms] and 4 px of the last one shows the whole year, ends the pan
// and returns true; otherwise the press is remembered and starts a pan (false).
bool WcisniecieSrodkowe21(std::uint32_t teraz, int x, int y, std::uint32_t czasDwukliku);
// Any button released: the pan ends.
void KoniecPrzesuwania21();
// The pointer at x [px] while panning: the view keeps its length and moves by
// the dragged share of the plot width (dragging right shows earlier hours),
// within the year. False (view unchanged) when the whole year is shown, the view
// is empty or the plot has no width.
bool PrzesunWidokWykresu(int x);

// The read-out labels of hour h: Label5 the hour, Label6 the temperature (°F in
// IP) and Label54 the relative humidity [%], unrounded; then for every ticked
// series its label (Label61 Eh(u) ... Label237 ECO2): SI to two decimals, IP
// converted and whole; CO2 always in kg. Label number → text.
std::map<int, QString> OdczytGodzinyWykresu(int h, bool ip, const std::array<bool, kSeriiWykresu>& zaznaczone);
// The read-out label of series k (Label61 ... Label237).
int EtykietaOdczytu(int k);

// The scroll bar position after a wheel turn of `delta` (eighths of a degree,
// 120 a notch): position − delta / 2, the division truncating toward zero.
int PozycjaPoKolku(int pozycja, int delta);

// The window's frame fitted to the work area: each side no larger than the
// area's less 20 px, then centred in it.
QRect DopasujDoObszaru21(const QRect& okno, const QRect& obszar);

// The screenshot file name of capture number n: "KZE<n>.jpg".
QString NazwaZrzutuKZE(int n);

}  // namespace energy
