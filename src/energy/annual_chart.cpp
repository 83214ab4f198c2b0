// The annual chart's view (the visible stretch of hours, its zoom about an hour,
// the mapping of plot pixels to hours) and its content: the stretch's statistics,
// both axes, the x labels, and one value per pixel column for the temperature
// band and each series, so that the drawing costs what the width costs.
#include "energy/annual_chart.h"

#include <algorithm>
#include <cmath>

#include "energy/balance.h"
#include "energy/shared_values.h"
#include "physics/converters.h"
#include "platform/numtext.h"

namespace energy {

// The view pair is written by UstawCalyRok, ZmienWidokWykresu, the pan and PoliczWykresRoczny; the
// plot pair only by PoliczWykresRoczny, so that GodzinaZPiksela and the pan measure against the
// last picture laid out.
int PierwszaGodzinaWykresu = 1;
int OstatniaGodzinaWykresu = kGodzinRoku;
int WykresLewaKrawedz = 0;
int WykresSzerokosc = 1;

namespace {

int Zaokraglij(double v) { return int(numtext::RoundHalfEven(v, 0)); }

}  // namespace

double LadnyKrokOsi(int n, double zakres)
{
    // The negated test also catches NaN, which would otherwise reach log10.
    if (!(zakres > 0) || n < 1) return 1;
    const double v = zakres / n;
    // v = m · c with c from 1 up to 10, and c is then raised to 2, 5 or 10, so the step is never
    // finer than v. For n = 5 and a range of 12000, v = 2400, m = 1000, c = 2.4 and the step is
    // 5000.
    const double m = std::pow(10.0, std::floor(std::log10(v)));
    const double c = v / m;
    if (c <= 1) return m;
    if (c <= 2) return 2 * m;
    if (c <= 5) return 5 * m;
    return 10 * m;
}

std::uint32_t KolorArgb(std::uint32_t rgb, int alfa)
{
    // The clamp keeps the alpha within its byte and the mask stops higher bits of `rgb` from
    // leaking into it: 0x707070 with 128 gives 0x80707070. The cast comes before the shift because
    // 255 << 24 does not fit a signed int.
    return (std::uint32_t(std::clamp(alfa, 0, 255)) << 24) | (rgb & 0xFFFFFFu);
}

void UstawCalyRok()
{
    PierwszaGodzinaWykresu = 1;
    OstatniaGodzinaWykresu = IleGodzinWykresu;
}

bool ZmienWidokWykresu(int godzina, bool przybliz)
{
    const int n = IleGodzinWykresu;
    if (!WynikiGotowe || n < 1) return false;
    godzina = std::clamp(godzina, 1, n);
    const int od = PierwszaGodzinaWykresu;
    const int rozpietosc = OstatniaGodzinaWykresu - od + 1;
    if (rozpietosc < 1) return false;
    // The hour was clamped to the year, not to the view, so its relative place can still fall
    // outside 0..1.
    const double f = std::clamp(double(godzina - od) / rozpietosc, 0.0, 1.0);
    // From 1..8760 about hour 4381, f = 0.5 and zooming in gives 8760 / 1.35 → 6489 hours; 3244.5
    // rounds to 3244, so the view becomes 1137..7625.
    int nowa = Zaokraglij(przybliz ? rozpietosc / 1.35 : rozpietosc * 1.35);
    // The year's length is applied last and therefore wins over the 24-hour minimum when n is
    // smaller.
    nowa = std::min(std::max(nowa, 24), n);
    int pierwsza = std::max(godzina - Zaokraglij(nowa * f), 1);
    // A stretch running past the year's end slides back whole instead of being cut. Zooming out
    // from 8000..8760 about hour 8000 gives 1027 hours, which would end at 9026, so the view
    // becomes 7734..8760.
    if (pierwsza + nowa - 1 > n) pierwsza = std::max(n - nowa + 1, 1);
    PierwszaGodzinaWykresu = pierwsza;
    OstatniaGodzinaWykresu = pierwsza + nowa - 1;
    return true;
}

int GodzinaZPiksela(int x)
{
    const int n = IleGodzinWykresu;
    if (n < 1 || WykresSzerokosc < 1) return 1;
    int od = std::max(PierwszaGodzinaWykresu, 1);
    int doGodz = std::min(OstatniaGodzinaWykresu, n);
    // Keeps the bounds in order, which std::clamp requires below. The repairs stay in local
    // copies; the shared view is not changed here.
    if (doGodz < od) doGodz = od;
    // Scaled by the distance between the first and last hour, not by their count, so the left edge
    // gives `od` and a full width further gives `doGodz`. With left edge 66, width 1000 and view
    // 1..8760, x = 566 gives 1 + 4380 = 4381.
    const int h = od + Zaokraglij(double(x - WykresLewaKrawedz) / WykresSzerokosc * (doGodz - od));
    // The inner clamp holds a pointer outside the plot at the nearest end of the view; the outer
    // one matters when the view starts beyond the year.
    return std::clamp(std::clamp(h, od, doGodz), 1, n);
}

namespace {

QString Jedno(double v) { return numtext::FloatToStr(numtext::RoundHalfEven(v, 1)); }
QString Calk(int v) { return numtext::FloatToStr(v); }

// The series table: tick box, the components that make it possible, legend line,
// colour and the hourly value (SI) with its IP factor.
struct TWierszSerii {
    QList<int> Skladniki;  // component boxes (any one ticked); empty: none needed
    int Linia;
    std::uint32_t Kolor;
    bool WBtu;             // converted kW → Btu/h in IP
};
// The row order is the series index k used by WartoscSeriiWykresu, the tick array and the
// read-out's label table, so all of them must be reordered together.
const TWierszSerii kSerie[kSeriiWykresu] = {
    {{15, 30, 36}, 2591, 0xE6463C, true}, {{15, 30, 36}, 2592, 0xFF8C0C, true}, {{16}, 2593, 0x005AC0, true},
    {{16}, 2594, 0x41B4D9, true},         {{17}, 2595, 0x287A10, true},         {{17}, 2596, 0x5AC246, true},
    {{20}, 2597, 0x9B32A0, false},        {{18, 19}, 2598, 0x404040, true},     {{18, 19}, 2599, 0x002878, true},
    {{}, 2600, 0xDFD502, false},
};

}  // namespace

// Shared by the statistics, the pixel columns and the hour read-out. `h` indexes the hourly tables
// unchecked, so callers must clamp it first; any k outside 0..8 falls to the CO2 series.
double WartoscSeriiWykresu(int k, int h)
{
    const TTabeleGodzinowe& g = TabeleGodzinowe21;
    switch (k) {
    case 0: return g.EhU[h] + g.EafU[h] + g.EdrU[h];
    case 1: return g.EhE[h] + g.EafE[h] + g.EdrE[h];
    case 2: return g.EcU[h];
    case 3: return g.EcE[h];
    case 4: return g.EmU[h];
    case 5: return g.EmE[h];
    case 6: return g.WodaAC[h];
    case 7: return g.EfU[h];
    case 8: return g.EfE[h];
    default: return g.CO2[h] * 1000.0;
    }
}

namespace {

// The date of an hour: "day.month  <line 2601> hour".
QString DataGodziny(int h, const TTekstJezyka& tx)
{
    const TGodzinaKlimatu21& g = GodzinyKlimatu21[h];
    return Calk(g.Dzien) + QStringLiteral(".") + Calk(g.Miesiac) + QStringLiteral("  ") + tx(2601, QString()) +
           QStringLiteral(" ") + Calk(g.Godzina);
}

const char* const kRzymskie[12] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};

}  // namespace

int TTrescWykresu::YTemperatury(double v) const
{
    // QRect::bottom() is the last row inside, hence the + 1: Lo lands on the lower edge and Hi on
    // the top. With top 26, height 400 and an axis of −20..40, 10 degrees gives 426 − 200 = 226.
    // Hi must differ from Lo.
    return Obszar.bottom() + 1 - int(numtext::RoundHalfEven((v - Lo) / (Hi - Lo) * Obszar.height(), 0));
}

int TTrescWykresu::YMocy(double v) const
{
    if (!(Pmax > 0)) return Obszar.bottom() + 1;
    return Obszar.bottom() + 1 - int(numtext::RoundHalfEven(v / Pmax * Obszar.height(), 0));
}

// Works in stages, each needing the one before: normalise the view, gather statistics in SI,
// choose the series, fix the axes, lay out the plot, then fill texts, columns and legend. An early
// return leaves the later fields at their defaults, so the caller must look at Rysuj, BrakWynikow
// and ZaMaly before drawing.
TTrescWykresu PoliczWykresRoczny(const TWejscieWykresu& we)
{
    TTrescWykresu c;
    const int n = std::min(IleGodzinWykresu, kGodzinRoku);
    if (n < 1) return c;
    c.Rysuj = true;
    const TTekstJezyka tx = we.Tekst ? we.Tekst : TTekstJezyka(TekstDomyslny);
    if (!WynikiGotowe) {
        c.BrakWynikow = true;
        c.Komunikat = tx(2446, QStringLiteral("Brak danych - uruchom obliczenia (przycisk OBLICZ)."));
        return c;
    }
    // Done before the enthalpies below, which divide the air's state by this pressure; the negated
    // range test also replaces NaN.
    if (!(CisnienieObliczen >= 30000 && CisnienieObliczen <= 120000)) CisnienieObliczen = 101325;

    // The stretch, at least a day.
    int od = std::max(PierwszaGodzinaWykresu, 1);
    int doGodz = std::min(OstatniaGodzinaWykresu, n);
    // A difference of 23 means 24 hours, both ends counted. With n = 8760, a view of 8750..8755
    // first becomes 8750..8773 and then 8737..8760; a year shorter than a day is shown whole.
    if (doGodz - od < 23) {
        doGodz = od + 23;
        if (doGodz > n) {
            doGodz = n;
            od = std::max(n - 23, 1);
        }
    }
    // Written back so that the next zoom, pan or pixel lookup starts from the stretch actually
    // shown.
    PierwszaGodzinaWykresu = od;
    OstatniaGodzinaWykresu = doGodz;
    const int span = doGodz - od + 1;
    c.Od = od;
    c.Do = doGodz;
    c.Rozpietosc = span;
    const bool ip = we.IP;
    const QString jT = ip ? QStringLiteral("F") : QStringLiteral("C");
    const QString jP = ip ? QStringLiteral("BTU/h") : QStringLiteral("kW");

    // Statistics of the stretch; the first hour wins a tie.
    double pMax = 0;
    {
        const TGodzinaKlimatu21& g0 = GodzinyKlimatu21[od];
        c.Tmax = c.Tmin = g0.T;
        c.RHmax = c.RHmin = g0.RH;
        double suma = 0;
        bool pierwsza = true;
        for (int h = od; h <= doGodz; ++h) {
            const TGodzinaKlimatu21& g = GodzinyKlimatu21[h];
            // RHmax and RHmin are the humidities at the warmest and coldest hour, not the extremes
            // of humidity.
            if (g.T > c.Tmax) { c.Tmax = g.T; c.RHmax = g.RH; }
            if (g.T < c.Tmin) { c.Tmin = g.T; c.RHmin = g.RH; }
            suma += g.T;
            // Series 0..8 count whether ticked or not, so ticking a box does not rescale the right
            // axis; CO2, series 9, is left out.
            for (int k = 0; k < 9; ++k) {
                const double v = WartoscSeriiWykresu(k, h);
                if (pierwsza || v > pMax) pMax = v;
                pierwsza = false;
            }
        }
        c.Tsr = suma / span;
    }
    const auto entalpia = [](double t, double rh) {
        // Humidity goes from percent to a fraction, then with the saturation pressure to moisture
        // content, from which the enthalpy follows.
        const double x = wilgoc_x21(rh / 100.0, cisnienie_nasycenia21(t), CisnienieObliczen);
        return entalpia21(x, t);
    };
    c.Hmax = entalpia(c.Tmax, c.RHmax);
    c.Hmin = entalpia(c.Tmin, c.RHmin);
    const auto temp = [ip](double t) { return ip ? T2F(t) : t; };
    const auto ent = [ip](double h) { return ip ? I2H(h) : h; };
    // Only the texts are converted to the display unit; Tmax, Tmin, Tsr, Hmax and Hmin in the
    // result stay in SI.
    c.Etykiety[23] = Jedno(temp(c.Tmax));
    c.Etykiety[24] = Jedno(temp(c.Tmin));
    c.Etykiety[30] = Jedno(temp(c.Tsr));
    c.Etykiety[45] = Jedno(ent(c.Hmax));
    c.Etykiety[46] = Jedno(ent(c.Hmin));
    c.Etykiety[35] = Jedno(c.RHmax);
    c.Etykiety[36] = Jedno(c.RHmin);

    // The series drawn: ticked, and a component of theirs in the unit.
    for (int k = 0; k < kSeriiWykresu; ++k) {
        bool skladnik = kSerie[k].Skladniki.isEmpty();
        // One ticked component is enough. Without a window model only a series with an empty
        // component list can still be drawn.
        for (int b : kSerie[k].Skladniki) skladnik = skladnik || (we.Okno && we.Okno->CheckBox(b));
        c.Serie[k] = TSeria{we.Zaznaczone[k] && skladnik, tx(kSerie[k].Linia, QString()), kSerie[k].Kolor};
    }

    // Right axis: power; left axis: temperature.
    double pmax = std::max(pMax, 0.0);
    if (ip) pmax *= 3412;
    // A stretch without positive power still gets an axis from 0 to 1, so YMocy has a range to
    // divide by.
    if (pmax <= 0) pmax = 1;
    c.KrokP = LadnyKrokOsi(5, pmax);
    // Rounded up to a whole step so the top label is a full tick: 34 kW gives a step of 10 and an
    // axis to 40.
    c.Pmax = std::ceil(pmax / c.KrokP) * c.KrokP;
    c.Lo = temp(c.Tmin);
    c.Hi = temp(c.Tmax);
    // The step comes from the raw extremes, and both ends then move outwards to its multiples:
    // −18.4..33.2 gives a step of 10 and an axis of −20..40.
    c.KrokT = LadnyKrokOsi(6, c.Hi - c.Lo);
    c.Lo = std::floor(c.Lo / c.KrokT) * c.KrokT;
    c.Hi = std::ceil(c.Hi / c.KrokT) * c.KrokT;
    // With one constant whole temperature, floor and ceil meet; the extra step keeps YTemperatury
    // from dividing by zero.
    if (c.Hi - c.Lo < c.KrokT) c.Hi = c.Lo + c.KrokT;

    // The plot area.
    c.Obszar = QRect(66, 26, we.W - 140, we.H - 82);
    if (c.Obszar.width() < 50 || c.Obszar.height() < 50) {
        c.ZaMaly = true;
        return c;
    }
    // Set only after the size check, so while the old picture stays, the pixel mapping still
    // matches it.
    WykresLewaKrawedz = 66;
    WykresSzerokosc = c.Obszar.width();
    const QRect& o = c.Obszar;
    const int dol = o.bottom() + 1, prawa = o.right() + 1;
    constexpr std::uint32_t kSzary = 0x707070;

    // X labels: dates over a short stretch, twelve equal bands over a long one.
    if (span <= 2000) {
        c.Napisy << TNapisWykresu{DataGodziny(od, tx), o.left(), dol + 5, false, false, kSzary};
        c.Napisy << TNapisWykresu{DataGodziny(doGodz, tx), prawa, dol + 5, true, false, kSzary};
        c.Napisy << TNapisWykresu{tx(2602, QString()) + QStringLiteral(": ") + Calk(span) + QStringLiteral(" ") +
                                      tx(2566, QString()),
                                  o.left() + o.width() / 2, dol + 5, false, true, kSzary};
    } else {
        for (int k = 1; k <= 12; ++k) {
            // Both edges are rounded from the full width, so neighbouring bands share an edge
            // without gap or overlap: at 1000 px the first two are 0..83 and 83..167.
            const int x0 = int(numtext::RoundHalfEven((k - 1) / 12.0 * o.width(), 0));
            const int x1 = int(numtext::RoundHalfEven(k / 12.0 * o.width(), 0));
            if (k % 2 == 1) c.Pasma << QRect(o.left() + x0, o.top(), x1 - x0, o.height());
            c.Napisy << TNapisWykresu{QString::fromLatin1(kRzymskie[k - 1]), o.left() + (x0 + x1) / 2, dol + 5,
                                      false, true, kSzary};
        }
    }

    // Temperature grid and power labels.
    for (double v = c.Lo; v <= c.Hi + 0.001; v += c.KrokT) {
        const int y = c.YTemperatury(v);
        c.SiatkaT << y;
        c.Napisy << TNapisWykresu{Jedno(v), o.left() - 8, y - 7, true, false, 0x505050};
    }
    // The 0.001 margin keeps the top tick when repeated addition of the step drifts slightly above
    // Pmax.
    for (double v = 0; v <= c.Pmax + 0.001; v += c.KrokP) {
        const int y = c.YMocy(v);
        c.ZnacznikiP << y;
        c.Napisy << TNapisWykresu{Jedno(v), prawa + 8, y - 7, false, false, 0x404040};
    }
    if (c.Lo <= 0 && 0 <= c.Hi) c.LiniaZera = c.YTemperatury(0);
    c.Napisy << TNapisWykresu{tx(2604, QString()) + QStringLiteral(" [") + jT + QStringLiteral("]"), 4, o.top() - 18,
                              false, false, 0x505050, 8};
    c.Napisy << TNapisWykresu{tx(2603, QString()) + QStringLiteral(" [") + jP + QStringLiteral("]"), we.W - 4,
                              o.top() - 18, true, false, 0x404040, 8};

    // One value per pixel column: the hours of column j, at least one.
    const int w = o.width();
    const auto godziny = [&](int j, int& h0, int& h1) {
        h0 = od + int(std::trunc(double(j) * span / w));
        // Each column ends just before the next begins, so no hour is skipped: 8760 hours over
        // 1000 px give hours 1..8, then 9..17.
        h1 = od + int(std::trunc(double(j + 1) * span / w)) - 1;
        // With fewer hours than pixels a column can come out empty; it then repeats its first
        // hour.
        if (h1 < h0) h1 = h0;
        if (h1 > doGodz) h1 = doGodz;
    };
    c.KolumnaMin.assign(w, 0);
    c.KolumnaMax.assign(w, 0);
    for (int j = 0; j < w; ++j) {
        int h0, h1;
        godziny(j, h0, h1);
        double lo = GodzinyKlimatu21[h0].T, hi = lo;
        for (int h = h0 + 1; h <= h1; ++h) {
            lo = std::min(lo, GodzinyKlimatu21[h].T);
            hi = std::max(hi, GodzinyKlimatu21[h].T);
        }
        c.KolumnaMin[j] = temp(lo);
        c.KolumnaMax[j] = temp(hi);
    }
    for (int k = 0; k < kSeriiWykresu; ++k) {
        // The columns of a series not drawn stay empty vectors, so `akt` must be checked before
        // indexing them.
        if (!c.Serie[k].akt) continue;
        const double f = ip && kSerie[k].WBtu ? 3412.0 : 1.0;
        std::vector<double>& kol = c.KolumnySerii[k];
        kol.assign(w, 0);
        for (int j = 0; j < w; ++j) {
            int h0, h1;
            godziny(j, h0, h1);
            // Starting from zero makes a column with only negative values read 0.
            double m = 0;
            for (int h = h0; h <= h1; ++h) m = std::max(m, WartoscSeriiWykresu(k, h) * f);
            kol[j] = m;
        }
    }

    // Legend along the bottom while it fits.
    const auto szerokosc = [&](const QString& t) { return we.SzerokoscTekstu ? we.SzerokoscTekstu(t) : 0; };
    int x = o.left();
    const QString pierwszy = tx(2447, tx(2605, QString()));
    c.Legenda << TWpisLegendy{x, 0x404040, pierwszy};
    x += 14 + szerokosc(pierwszy) + 18;
    for (const TSeria& s : c.Serie) {
        if (!s.akt) continue;
        const int sz = szerokosc(s.nazwa);
        // Stops at the first name that does not fit, even if a later one is shorter, so the legend
        // keeps the table order without holes. The temperature entry above is added without this
        // test.
        if (x + sz + 40 > we.W) break;
        c.Legenda << TWpisLegendy{x, s.kolor, s.nazwa};
        x += 14 + sz + 18;
    }
    return c;
}

}  // namespace energy
