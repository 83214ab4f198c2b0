#pragma once
// The view of the energy calculator's annual chart: which stretch of hours it
// shows, zoom about an hour, the hour under a plot pixel, and the tidy axis step
// and colour helpers its drawing uses. The view is program-wide (UI thread); it
// survives new calculations, which redraw the same stretch.
#include <cstdint>

namespace energy {

// First and last calendar hour of the visible stretch (at least 24 hours), and
// the left edge and width [px] of the plot area of the last drawing.
extern int PierwszaGodzinaWykresu;
extern int OstatniaGodzinaWykresu;
extern int WykresLewaKrawedz;
extern int WykresSzerokosc;

// A tidy axis step for about n intervals over `zakres`: 1, 2 or 5 times a power
// of ten; 1 when the range is not positive or n < 1.
double LadnyKrokOsi(int n, double zakres);

// 0xRRGGBB with the alpha byte on top (0xAARRGGBB).
std::uint32_t KolorArgb(std::uint32_t rgb, int alfa);

// The whole climate year: hours 1..IleGodzinWykresu.
void UstawCalyRok();

// Zooms in (by 1/1.35) or out (by 1.35) about `godzina`, which keeps its relative
// place; the stretch stays within 24 hours and the year. False (view unchanged)
// when there are no results or no hours.
bool ZmienWidokWykresu(int godzina, bool przybliz);

// The calendar hour under plot x coordinate x [px] (the view made valid first); 1
// when there is no year or no plot width.
int GodzinaZPiksela(int x);

}  // namespace energy
