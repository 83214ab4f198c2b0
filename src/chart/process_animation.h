#pragma once
// The process animation's engine: the timer interval from the speed slider,
// the common phase, the markers' places along each drawn process, the flow
// labels' texts and places, and the painting of the markers onto the chart
// image from the copy the refresh saved, square by square. Pixels are those of
// the chart image; colours Windows colour values 0x00BBGGRR.
#include "chart/chart_document.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

class QPainter;

// The slider's far end: the animation stops there.
inline constexpr int kKoniecSuwakaAnimacji = 400;
// How far a marker's square reaches around it, and the edge band it is not drawn in [px].
inline constexpr int kPromienZnacznika = 26;
// The markers stand still this long after a wheel zoom step [ms].
inline constexpr int kSpokojPoPowiekszeniu = 250;

// The timer interval [ms] for the slider at `pozycja` (0..400): the larger of
// pozycja·20 div 100 and 10; nullopt at 400 and beyond (the timer stops).
std::optional<int> InterwalAnimacji(int pozycja);

// The phase after one tick: + 0.012, back to 0 at 1 or more (84 ticks a run).
double NastepnaFazaAnimacji(double faza);

// Per channel [A + (B − A)·t] (halves to even) with t held to 0..1; a t that is
// no number counts as 0.
int MieszajKolory(int a, int b, double t);

// Clips `r` to the image 0..szerokosc × 0..wysokosc; true when anything is left.
bool PrzytnijProstokat(QRect& r, int szerokosc, int wysokosc);

// The state the ticks keep between them (processes 1..20).
struct TStanAnimacji {
    double Faza = 0;                                    // FazaAnimacji, 0 ≤ phase < 1
    TTablica<double, MaksPrzemian> FazyPrzemian{};      // each drawn process's phase, 0 for hidden ones
    TTablica<QPoint, MaksPrzemian> Poczatek{}, Koniec{};// pixel of the start and end point
    TTablica<bool, MaksPrzemian> KonceZnalezione{};     // both end names match a point
    TTablica<QPoint, MaksPrzemian> OstatniaKropka{};    // where the marker was last drawn
    TTablica<bool, MaksPrzemian> Narysowana{};          // ... and whether it was
    bool TrwaKrok = false;                              // TrwaKrokAnimacji
};
extern TStanAnimacji StanAnimacji;

// The flow boxes ticked beside the animation: airflow, total, sensible and
// latent heat, moisture.
struct TTekstyPrzeplywu {
    bool V = true, Qt = true, Qs = true, Ql = true, Wt = true;
};
// The text of process j's flow label: its display name (or its own name
// trimmed) and a line per ticked box, in SI or IP units, lines joined by CR,
// the results' texts as they stand, the airflow as a whole number.
QString TekstEtykietyPrzeplywu(int j, const TTekstyPrzeplywu& pola, bool ip);

// Looks up the end points of every drawn process (the first point of each
// name) and stores their pixels; a process whose names match no point is
// marked, and gets no marker.
void UstalKonceAnimacji();

// Steps 8 and 9 of a tick at time `teraz` [ms]: false while a wheel zoom step
// lies less than 250 ms back (the markers stay); else the phase moves on and
// each process takes it (drawn) or 0 (hidden), and true.
bool PrzesunFazeAnimacji(std::int64_t teraz, std::optional<std::int64_t> ostatniePowiekszenie);

// Where process j's marker stands at phase s, and the direction it travels
// (from `kierunekA` to `kierunekB`): along the drawn curve when the process
// stored one of two points or more, else on the straight line start → end.
struct TPolozenieZnacznika {
    QPoint p, kierunekA, kierunekB;
};
TPolozenieZnacznika PolozenieZnacznika(int j, double s);

// The arrow marker centred at (cx, cy) along (x1, y1) → (x2, y2); nothing for a
// direction shorter than half a pixel.
void RysujStrzalkeAnimacji(QPainter& p, int cx, int cy, int x1, int y1, int x2, int y2, int kolor);

// Erases the previous markers (their squares copied back from `kopia`) and
// draws the new ones onto `obraz`: the arrow or the ringed dot in `kolor` over
// the background `tlo`. A marker within 26 px of an edge is not drawn. Fills
// StanAnimacji.OstatniaKropka / Narysowana and returns the changed squares,
// clipped (at most 42).
std::vector<QRect> RysujKropkiAnimacji(QImage& obraz, const QImage& kopia, bool strzalka, int kolor, int tlo);

// Where a flow label of w × h goes beside a marker at image pixel (x, y), in the
// window's coordinates: the image at `obraz` (left, top, width, height) in a
// client area of `klient`, gaps (gx, gy), the user's drag offset (dx, dy).
// Flipped to the left or above when it would leave the image or the window,
// then held inside both and at least at 0.
QPoint PolozenieEtykietyPrzeplywu(const QRect& obraz, const QSize& klient, int x, int y, int gx, int gy, int dx,
                                  int dy, const QSize& etykieta);
