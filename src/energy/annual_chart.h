#pragma once
// The view of the energy calculator's annual chart: which stretch of hours it
// shows, zoom about an hour, the hour under a plot pixel, and the tidy axis step
// and colour helpers its drawing uses. The view is program-wide (UI thread); it
// survives new calculations, which redraw the same stretch.
#include <QList>
#include <QRect>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "energy/messages.h"
#include "energy/window_model.h"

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

// --- The chart's content -------------------------------------------------------

inline constexpr int kSeriiWykresu = 10;

// The value of chart series k (table order, 0..9) in calendar hour h, in SI: kWh
// per hour, water [kg], CO2 [kg].
double WartoscSeriiWykresu(int k, int h);

// One energy series of the chart: drawn or not, legend text, colour (0xRRGGBB).
struct TSeria {
    bool akt = false;
    QString nazwa;
    std::uint32_t kolor = 0;
};

// The ticks of the chart-elements box as they stand when the window is made:
// Eh(u), Ec(u), Em(u), Ef(u) and ECO2.
inline constexpr std::array<bool, kSeriiWykresu> kPoczatkoweSerieWykresu = {true, false, true, false, true,
                                                                             false, false, true, false, true};

// A text of the chart: its top-left corner (x is the right edge when
// `DoPrawej`, the centre when `Srodek`), colour (0xRRGGBB) and size [pt].
struct TNapisWykresu {
    QString Tekst;
    int x = 0, y = 0;
    bool DoPrawej = false, Srodek = false;
    std::uint32_t Kolor = 0;
    int Punkty = 7;
};

// One legend entry: swatch at (x, H - 16), text at (x + 14, H - 18).
struct TWpisLegendy {
    int x = 0;
    std::uint32_t Kolor = 0;
    QString Tekst;
};

struct TWejscieWykresu {
    int W = 0, H = 0;                       // the picture's size [px]
    bool IP = false;
    std::array<bool, kSeriiWykresu> Zaznaczone = kPoczatkoweSerieWykresu;
    const TForm21Model* Okno = nullptr;     // the AHU component boxes; none: no series
    TTekstJezyka Tekst = TekstDomyslny;
    // Width [px] of a 7 pt chart text; the window measures it with the font table's font.
    std::function<int(const QString&)> SzerokoscTekstu;
};

// Everything the chart shows, in the picture's pixels.
struct TTrescWykresu {
    bool Rysuj = false;        // there is a year to draw at all
    bool BrakWynikow = false;  // no results: only `Komunikat` (9 pt grey at 20, 20)
    QString Komunikat;
    bool ZaMaly = false;       // plot area under 50 px: the old picture stays
    std::map<int, QString> Etykiety;  // Label23 tmax ... Label36 RH at tmin
    int Od = 1, Do = 1, Rozpietosc = 1;  // the normalised stretch
    QRect Obszar;              // plot area
    double Tmin = 0, Tmax = 0, Tsr = 0, RHmax = 0, RHmin = 0, Hmax = 0, Hmin = 0;
    double Pmax = 1, KrokP = 1;             // right axis [kW or Btu/h]
    double Lo = 0, Hi = 1, KrokT = 1;       // left axis [°C or °F]
    std::array<TSeria, kSeriiWykresu> Serie;
    QList<QRect> Pasma;                     // the odd month bands (#EDF1F5)
    QList<int> SiatkaT;                     // y of the temperature grid lines
    QList<int> ZnacznikiP;                  // y of the power ticks
    int LiniaZera = -1;                     // y of 0 °C/°F, −1 when off the axis
    QList<TNapisWykresu> Napisy;            // axis labels, x labels and titles
    // Per pixel column: the band's lowest and highest temperature and, for each
    // drawn series, its largest value (never below 0), all in display units.
    std::vector<double> KolumnaMin, KolumnaMax;
    std::array<std::vector<double>, kSeriiWykresu> KolumnySerii;
    QList<TWpisLegendy> Legenda;
    // y [px] of a temperature and of a power value.
    int YTemperatury(double v) const;
    int YMocy(double v) const;
};

// The chart of the last run over the shared values and the view: statistics,
// labels, axes, bands, columns and legend. Normalises the view and resets a
// working pressure outside 30000..120000 Pa to 101325; sets the plot's left edge
// and width of the view when the plot area is drawn.
TTrescWykresu PoliczWykresRoczny(const TWejscieWykresu& we);

}  // namespace energy
