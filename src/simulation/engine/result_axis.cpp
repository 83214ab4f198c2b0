// Tables of the seven result charts and the time-axis arithmetic: unit
// conversion of x values, the wheel zoom step (0.8 or 1.25 about the mouse,
// clamped to the data), the pan window slid inside the data, and the test of
// which chart's time window moved since the last snapshot.
#include "simulation/engine/result_axis.h"

#include <algorithm>
#include <cmath>

namespace simulation {

// These three values describe one axis together and belong to the same moment. OsX and SekundyZOsi
// take them as parameters instead of reading them here, so points can be carried from an old axis
// to a new one by passing the old values to the first conversion and the new ones to the second.
bool OsDat48 = false;
double DzielnikCzasu48 = 1;
double DataStartuWykresu48 = 0;

namespace {

QStringList Legendy(std::initializer_list<const char*> l)
{
    QStringList w;
    for (const char* s : l) w << QString::fromUtf8(s);
    return w;
}

// Windows colour values (0x00BBGGRR).
constexpr int RGB(int r, int g, int b) { return r | (g << 8) | (b << 16); }
constexpr int kNiebieski = RGB(0, 0, 255), kSzary = RGB(128, 128, 128), kCzerwony = RGB(255, 0, 0),
              kLimonka = RGB(0, 255, 0), kMorski = RGB(0, 255, 255), kCzarny = RGB(0, 0, 0),
              kZielony = RGB(0, 128, 0), kFuksja = RGB(255, 0, 255), kBordo = RGB(153, 51, 102),
              kFiolet = RGB(128, 0, 255), kPomarancz = RGB(255, 128, 0);

// Entry 0 is a filler so that the series number indexes the table directly. The blocks follow the
// numbering of PolozenieSerii48, with Chart7 (30..36) ahead of Chart6 (37..44); a series added in
// one place has to be added in the other.
constexpr std::array<int, 45> kKolory{
    0,
    kNiebieski, kSzary, RGB(153, 153, 255), kBordo,                      // 1..4 Chart1
    RGB(0, 128, 64), kSzary, RGB(0, 255, 64),                              // 5..7 Chart2
    kCzerwony, kSzary, kBordo,                                             // 8..10 Chart3
    kNiebieski, kCzerwony, kPomarancz, kBordo, kLimonka, RGB(255, 0, 128),  // 11..16 Chart4
    kFiolet, kMorski, kCzarny, kZielony, kFiolet, kFuksja,                 // 17..22
    kNiebieski, kMorski, kBordo, kLimonka, kCzerwony, kFiolet, kPomarancz,  // 23..29 Chart5
    kNiebieski, kMorski, kBordo, kLimonka, kSzary, kCzerwony, kFiolet,     // 30..36 Chart7
    kNiebieski, kMorski, kBordo, kLimonka, kCzerwony, kFiolet, kSzary, kBordo,  // 37..44 Chart6
};

// Written as a negated "within tolerance" so that a NaN on either side counts as different. For s
// = 99 the tolerance is 100·1e-6 = 0.0001; the +1 keeps it from shrinking to nothing at s = 0.
bool Rozne(double v, double s) { return !(std::abs(v - s) <= (std::abs(s) + 1) * 1e-6); }

}  // namespace

// The table is built once, at the first call, and lives until the program ends, so the returned
// reference may be kept. An index outside 0..6 is clamped: −1 gives Chart1, 9 gives Chart7.
const OpisWykresu48& OpisWykresu(int indeks)
{
    static const std::array<OpisWykresu48, kLiczbaWykresow> opisy{{
        {"Room Temperature T = f(t)", "Ti [oC]", false, Legendy({"ti=f(t)", "te=f(t)", "ts=f(t)", "tsd=f(t)"})},
        {"Room Relative Humidity RH=f(t)", "RHi [%]", false, Legendy({"RHi=f(t)", "RHe=f(t)", "RHs=f(t)"})},
        {"Room Absolute Moisture Contetnt X=f(t)", "Xi [g/kg]", false, Legendy({"Xi=f(t)", "Xe=f(t)", "Xs=f(t)"})},
        {"Room heat balance Q=f(t)", "Q [kW]", true,
         Legendy({"Qc=f(t)", "Qh=f(t)", "Qo=f(t)", "Qw=f(t)", "Qa=f(t)", "Qg=f(t)", "Qs=f(t)", "Qinf=f(t)", "Qg,l",
                  "Qv=f(t)", "Qh-d=f(t)", "Qh-t=f(t)"})},
        {"Heat gains/losses by walls Q=f(t)", "Q [kW]", true,
         Legendy({"QN=f(t)", "QS=f(t)", "QE=f(t)", "QW=f(t)", "QR=f(t)", "QF=f(t)", "Qo=f(t)"})},
        {"Walls internal temperatures t=f(t)", "t [oC]", true,
         Legendy({"TpN=f(t)", "TpS=f(t)", "TpE=f(t)", "TpW=f(t)", "TpR=f(t)", "TpF=f(t)", "te=f(t)", "ti=f(t)"})},
        {"Room moisture balance mw=f(t)", "mw [kg/h]", true,
         Legendy({"m h-d=f(t)", "mgw=f(t)", "m inf=f(t)", "m a=f(t)", "Xe=f(t) [g/kg]", "Xi=f(t)  [g/kg]",
                  "Xs=f(t)  [g/kg]"})},
    }};
    return opisy[std::size_t(std::clamp(indeks, 0, kLiczbaWykresow - 1))];
}

std::optional<std::pair<int, int>> PolozenieSerii48(int nr)
{
    // First number of each chart in numbering order, with its chart index.
    struct Blok { int od, doNr, wykres; };
    // Both bounds are inclusive and the blocks leave no gap from 1 to 44. Number 31 falls in {30,
    // 36, 6} and gives (6, 1); number 37 gives (5, 0).
    static constexpr Blok bloki[] = {{1, 4, 0}, {5, 7, 1}, {8, 10, 2}, {11, 22, 3}, {23, 29, 4}, {30, 36, 6}, {37, 44, 5}};
    for (const Blok& b : bloki)
        if (nr >= b.od && nr <= b.doNr) return std::make_pair(b.wykres, nr - b.od);
    return std::nullopt;
}

// The range test comes before the cast, which would turn a negative number into a huge index. The
// fallback 0 is also plain black, the colour of series 19, so it can't serve as an error mark.
int DomyslnyKolorSerii48(int nr) { return nr >= 1 && nr <= 44 ? kKolory[std::size_t(nr)] : 0; }

int GruboscSerii48(int nr)
{
    // Numbers 23..42 run across Chart5, Chart7 and the first six series of Chart6; 43 and 44, the
    // last two of Chart6, stay thin.
    const bool gruba = nr == 1 || nr == 5 || nr == 8 || (nr >= 11 && nr <= 18) || nr == 21 || nr == 22 ||
                       (nr >= 23 && nr <= 42);
    return gruba ? 2 : 1;
}

OsCzasu48 OsDlaJednostki(JednostkaCzasu j)
{
    // Days and months share the day-based x values and differ in label format and smallest tick, 1
    // or 30 days. Seconds leave the switch for the final return, which also serves a value outside
    // the enumeration.
    switch (j) {
    case JednostkaCzasu::Dni: return {true, 86400, QStringLiteral("dd.MM"), 1.0, QStringLiteral("Data")};
    case JednostkaCzasu::Miesiace: return {true, 86400, QStringLiteral("MMM"), 30.0, QStringLiteral("Miesiac")};
    case JednostkaCzasu::Godziny: return {false, 3600, QString(), 0, QStringLiteral("t [h]")};
    case JednostkaCzasu::Sekundy: break;
    }
    return {false, 1, QString(), 0, QStringLiteral("t [s]")};
}

double OsX(double t, bool osDat, double dzielnik, double dataStartu)
{
    // A date axis ignores the divisor: t = 129600 s with origin 45000 gives 45001.5. On an hour
    // axis t = 5400 s gives 5400 / 3600 = 1.5.
    if (osDat) return t / 86400.0 + dataStartu;
    if (dzielnik > 0 || std::isnan(dzielnik)) return t / dzielnik;
    return t;
}

double SekundyZOsi(double x, bool osDat, double dzielnik, double dataStartu)
{
    // Inverse of OsX for the same axis values: 45001.5 with origin 45000 gives 129600 s back, and
    // 1.5 with divisor 3600 gives 5400 s.
    if (osDat) return (x - dataStartu) * 86400.0;
    return (dzielnik > 0 ? dzielnik : 1.0) * x;
}

QDateTime DataZOsi(double x)
{
    // Rounding to whole milliseconds before splitting off the day keeps a value a hair below
    // midnight from landing on the previous day. 1.25 becomes 108000000 ms, that is 1 day and
    // 21600000 ms: 31.12.1899 06:00.
    const qint64 ms = qint64(std::llround(x * 86400000.0));
    qint64 dni = ms / 86400000, reszta = ms % 86400000;
    // Integer division truncates towards zero, so an x below 0 leaves a negative remainder, which
    // is no time of day. For −0.25 the remainder −21600000 becomes 64800000 and the day −1:
    // 29.12.1899 18:00.
    if (reszta < 0) {
        reszta += 86400000;
        --dni;
    }
    return QDateTime(QDate(1899, 12, 30).addDays(dni), QTime::fromMSecsSinceStartOfDay(int(reszta)));
}

std::optional<OknoOsi> KrokPowiekszenia(double a, double b, double c, bool przybliz,
                                        const std::optional<ZakresDanych>& dane)
{
    if (!(a < b)) return std::nullopt;  // also when either is NaN
    // With the mouse outside the window the nearer edge becomes the fixed point of the zoom.
    c = std::clamp(c, a, b);
    const double k = przybliz ? 0.8 : 1.25;
    // Both distances from c scale by the same factor, so c keeps its relative place. For a = 0, b
    // = 100, c = 25, zooming in gives 5..85 and zooming out gives −6.25..118.75.
    double mn = c - (c - a) * k, mx = c + (b - c) * k;
    if (!przybliz && dane) {
        // A window that would cover the whole data range goes back to automatic scaling; its
        // bounds are then plain zeros, not a window.
        if (mn <= dane->min && mx >= dane->max) return OknoOsi{true, 0, 0};
        // Reached when at least one side still lies inside the data; −6.25..118.75 over data
        // 0..200 becomes 0..118.75.
        mn = std::max(mn, dane->min);
        mx = std::min(mx, dane->max);
    }
    // Clamping a window that lies wholly beside the data turns its bounds round or makes them
    // equal; such a step is dropped.
    if (!(mn < mx)) return std::nullopt;
    return OknoOsi{false, mn, mx};
}

std::optional<OknoOsi> OknoPrzesuniecia(double startMin, double startMax, double przesuniecie,
                                        const std::optional<ZakresDanych>& dane)
{
    // The shift is subtracted, so a positive one moves the window to smaller x values.
    double mn = startMin - przesuniecie, mx = startMax - przesuniecie;
    if (dane) {
        // Each correction moves both edges by the same amount to keep the width: −5..15 over data
        // from 0 becomes 0..20.
        if (mn < dane->min) {
            mx += dane->min - mn;
            mn = dane->min;
        }
        if (mx > dane->max) {
            mn -= mx - dane->max;
            mx = dane->max;
        }
        // Needed for a window wider than the data, where the second slide pushes the left edge out
        // again. −5..15 over data 0..10 becomes 0..20, then −10..10, and here 0..10.
        mn = std::max(mn, dane->min);
    }
    if (!(mn < mx)) return std::nullopt;
    return OknoOsi{false, mn, mx};
}

int PierwszaZmienionaOs(const std::array<OknoOsi, kLiczbaWykresow>& migawka,
                        const std::array<OknoOsi, kLiczbaWykresow>& teraz)
{
    for (int i = 0; i < kLiczbaWykresow; ++i) {
        const OknoOsi& s = migawka[std::size_t(i)];
        const OknoOsi& t = teraz[std::size_t(i)];
        // The bounds are compared even when both flags say automatic, so a changed min or max
        // counts as a move there too. The lowest chart index wins when several moved.
        if (s.automatyczna != t.automatyczna || Rozne(t.min, s.min) || Rozne(t.max, s.max)) return i;
    }
    return -1;
}

}  // namespace simulation
