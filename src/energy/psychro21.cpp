// Humid-air routines of the energy calculator (Magnus saturation pressure, forwards
// to the chart's property routines), curve lookup, ε-NTU efficiency correction and
// the bisections for the exchanger's exhaust temperature and frost limit.
// The wet bulb finds the stopping step of its 0.01 K walk by bisection along the
// running sum; the frost limit answers each of its probes' "does the exhaust leave
// at 0 °C or above" with one comparison, from the one node of the exhaust bisection
// that decides the sign of its result.
#include "energy/psychro21.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>

#include "physics/humid_air.h"
#include "physics/running_sum.h"

namespace energy {

double cisnienie_nasycenia21(double t) { return cisnienie_nasycenia_double(t); }

double wilgotnosc21(double x, double ps, double p) { return wilgotnosc(x, ps, p); }
double wilgoc_x21(double fi, double ps, double p) { return wilgoc_x(fi, ps, p); }
double gestosc21(double x, double t, double p) { return gestosc(x, t, p); }
double entalpia21(double x, double t) { return entalpia(x, t); }
double cieplo_wlasciwe21(double x) { return 1.005 + 1.84 * x; }

namespace {

// ---- the wet bulb

// Saturation pressures on the grid −100 + i/8 °C (exact doubles), i = 0 .. kWezlow − 1,
// widened so that for any t between two nodes the computed pressure lies between
// the lower bound of the one and the upper bound of the other: the argument of the
// exponential carries up to about 3.3 roundings of its size (≤ 13 here), which the
// exponential turns into a relative error near 5e-15; 4e-14 leaves room four times.
constexpr int kWezlow = 3201;  // up to 300 °C
constexpr double kT0 = -100.0;
struct SiatkaNasycenia {
    std::array<double, kWezlow> ps, dolne, gorne;
    bool rosnace = true;
};

const SiatkaNasycenia& Siatka21()
{
    static const std::unique_ptr<const SiatkaNasycenia> s = [] {
        auto g = std::make_unique<SiatkaNasycenia>();
        double poprzednia = 0;
        for (int i = 0; i < kWezlow; ++i) {
            const double ps = cisnienie_nasycenia21(kT0 + i / 8.0);
            g->ps[i] = ps;
            g->dolne[i] = ps * (1 - 4e-14);
            g->gorne[i] = ps * (1 + 4e-14);
            if (i > 0 && !(ps > poprzednia)) g->rosnace = false;
            poprzednia = ps;
        }
        return std::unique_ptr<const SiatkaNasycenia>(std::move(g));
    }();
    return *s;
}

// A guess of the wet-bulb walk's stopping step: φ' at the grid's nodes below t
// (its temperatures and pressures in place of the walk's), bisected for the pair
// of nodes around φ' = 1 and interpolated between them; 1 when the grid has no
// such pair. Only a starting point, so the bisection compares without dividing
// (φ' ≥ 1 ⇔ (h0 − 1.005 T)(p − ps) ≥ 0.621945 ps (1.84 T + 2501) for ps < p); the
// walk's own rule decides.
template <class Fi>
std::int64_t OkoloKroku(const SiatkaNasycenia& g, double h0, double t, double p, Fi&& fi)
{
    if (!(t >= kT0 && t < kT0 + (kWezlow - 1) / 8.0)) return 1;
    auto nasycone = [&](int i) {
        const double T = kT0 + i / 8.0;
        return (h0 - 1.005 * T) * (p - g.ps[i]) >= kMolarMassRatio * g.ps[i] * (1.84 * T + 2501.0);
    };
    auto wWezle = [&](int i) {
        const double T = kT0 + i / 8.0;
        return fi(wilgoc_z_entalpii(h0, T), g.ps[i]);
    };
    int hi = static_cast<int>((t - kT0) * 8.0);
    if (nasycone(hi)) return 1;
    int lo = std::max(hi - 320, 0);  // most wet bulbs lie within 40 K of t
    if (!nasycone(lo)) {
        lo = 0;
        if (!nasycone(lo)) return 1;
    }
    while (hi - lo > 1) {
        const int mid = (lo + hi) / 2;
        (nasycone(mid) ? lo : hi) = mid;
    }
    const double fLo = wWezle(lo), fHi = wWezle(hi);
    const double tPrzeciecia = kT0 + (lo + (fLo - 1.0) / (fLo - fHi)) / 8.0;
    const double k = std::ceil((t - tPrzeciecia) / 0.01);
    return k >= 1 && k < 1e9 ? static_cast<std::int64_t>(k) : 1;
}

double TempMokra21Krokami(double x, double t, double p)
{
    const double h0 = entalpia21(x, t);
    double tp = t;
    // The saturation test ends the descent long before absolute zero for any
    // physical state; the floor only keeps a non-physical input from looping.
    while (tp > -273.15) {
        tp -= 0.01;
        const double xp = wilgoc_z_entalpii(h0, tp);
        const double fi = p / cisnienie_nasycenia21(tp) * xp / (xp + kMolarMassRatio);
        if (!(fi < 1.0)) break;  // φ' ≥ 1, or not a number
    }
    return tp + 0.01;
}

}  // namespace

double temp_mokra21(double x, double t, double p)
{
    // Inside these bounds the stop rule is monotone along the walk (see below);
    // outside them the walk is taken step by step.
    if (!(x >= 0 && x <= 1e3 && t >= -250 && t <= 1e5 && p > 0)) return TempMokra21Krokami(x, t, p);
    const SiatkaNasycenia& g = Siatka21();
    const double h0 = entalpia21(x, t);
    // Step k (at tp) ends the walk when φ' ≥ 1 or not a number, or at the floor.
    // Going down, ps falls by a relative 4e-9 a step or more and the humidity ratio
    // on the isenthalp rises (x ≥ 0 keeps it positive), so φ' = (p/ps)·xp/(xp +
    // 0.621945) rises by far more than its rounding: once the walk would stop, it
    // would stop at every later step. From about −264.7 °C down to −272.62 °C the
    // pressure is 0 (the exponential underflows) and φ' infinite, so every walk has
    // stopped by −266 °C; below −272.62 °C the ice formula turns over, and no step
    // the walk takes lies there. φ' falls as ps rises, so the grid's bounds on
    // either side of tp decide most steps without the exponential; the rest are
    // computed as the walk does.
    auto fi = [&](double xp, double ps) { return p / ps * xp / (xp + kMolarMassRatio); };
    auto stop = [&](std::int64_t, double tp) {
        if (!(tp > -266.0)) return true;
        const double xp = wilgoc_z_entalpii(h0, tp);
        const double u = (tp - kT0) * 8.0;
        if (g.rosnace && u >= 0 && u < kWezlow - 1) {
            int i = static_cast<int>(u);
            if (kT0 + i / 8.0 > tp) --i;
            else if (kT0 + (i + 1) / 8.0 < tp) ++i;
            if (i >= 0 && i + 1 < kWezlow) {
                if (fi(xp, g.gorne[i + 1]) >= 1.0) return true;
                if (fi(xp, g.dolne[i]) < 1.0) return false;
            }
        }
        return !(fi(xp, cisnienie_nasycenia21(tp)) < 1.0);
    };
    // The floor lies fewer than this many steps below t.
    const std::int64_t doPodlogi = static_cast<std::int64_t>((t + 273.15) * 100.0) + 100;
    return PierwszyPostoj(t, -0.01, doPodlogi, stop, OkoloKroku(g, h0, t, p, fi)) + 0.01;
}

namespace {

// ---- the exhaust temperature and the frost limit

// The exhaust state hG = h* behind the exchanger for outdoor t_out, as
// temp_wyrzutu21 computes it.
double EntalpiaZaWymiennikiem(double t_out, double t_room, double x_room, double eta, double m_sup,
                              double m_exh, double x_out)
{
    const double q = cieplo_wlasciwe21(x_out) * (m_sup / 3600.0) * eta * (t_room - t_out);
    return entalpia21(x_room, t_room) - q * 3600.0 / m_exh;
}

// The enthalpy of room air brought to mid (saturated where it would condense), the
// key the exhaust bisection compares h* with, from ps at mid.
double KluczSondy(double mid, double ps, double x_room, double p)
{
    const double xs = wilgoc_x21(1.0, ps, p);
    const double xm = std::min(x_room, xs);
    return (1.84 * mid + 2501.0) * xm + 1.005 * mid;
}

// The exhaust bisection's step: up (lo := mid) when h* is above the key.
bool WGore(double hG, double hm) { return hG > hm || std::isnan(hG) || std::isnan(hm); }

constexpr int kPolowien = 60;

double GranicaSzronu21Bisekcja(double t_room, double x_room, double eta, double m_sup, double m_exh,
                               double x_out, double p)
{
    if (temp_wyrzutu21(-60.0, t_room, x_room, eta, m_sup, m_exh, x_out, p) > 0) return -60.0;
    double lo = -60.0;
    double hi = t_room;
    for (int k = 0; k < 50; ++k) {
        const double mid = (lo + hi) / 2.0;
        const double tw = temp_wyrzutu21(mid, t_room, x_room, eta, m_sup, m_exh, x_out, p);
        if (!(tw >= 0)) lo = mid;  // below 0 °C, or not a number
        else hi = mid;
    }
    return (lo + hi) / 2.0;
}

// For a fixed t_room the exhaust bisection is a fixed binary tree: its probes mid
// depend only on the bracket [−60, t_room + 1] and the way taken, its results (the
// leaves) rise from left to right, and h* goes up at a node when it exceeds the
// node's key. The frost limit asks only whether the result is ≥ 0 (and once > 0).
// For such a question on the leaves there is one node, the separator, between the
// last leaf that answers no and the first that answers yes. When the keys on the
// way to it are ordered (every node where the way goes up has a key not above the
// separator's, every node where it goes down a key not below), h* gets the answer
// yes exactly when it exceeds the separator's key (or is not a number): above the
// key it passes every upward node and either leaves the way upwards (into yes
// leaves) or goes up at the separator; at or below it, the mirror image. The keys
// are checked for every call; where they are not ordered, or not numbers, the
// bisection runs in full.
struct Separator {
    enum Rodzaj { ZawszeNie, ZawszeTak, Wezel, Brak } rodzaj = Brak;
    int n = 0;  // nodes on the way, the separator last
    std::array<double, kPolowien> mid{}, ps{};
    std::array<bool, kPolowien> wGore{};  // the way goes up at node i (i < n − 1)
};

// The result the bisection reaches from (lo, hi) at depth d always going one way.
double Skrajny(double lo, double hi, int d, bool wGore)
{
    for (int k = d; k < kPolowien; ++k) {
        const double mid = (lo + hi) / 2.0;
        (wGore ? lo : hi) = mid;
    }
    return (lo + hi) / 2.0;
}

template <class Pytanie>
Separator ZnajdzSeparator(double t_room, Pytanie tak)
{
    Separator s;
    double lo = -60.0, hi = t_room + 1.0;
    if (tak(Skrajny(lo, hi, 0, false))) { s.rodzaj = Separator::ZawszeTak; return s; }
    if (!tak(Skrajny(lo, hi, 0, true))) { s.rodzaj = Separator::ZawszeNie; return s; }
    // The subtree at hand ends in a "no" on its left and a "yes" on its right.
    for (int d = 0; d < kPolowien; ++d) {
        const double mid = (lo + hi) / 2.0;
        s.mid[d] = mid;
        s.ps[d] = cisnienie_nasycenia21(mid);
        s.n = d + 1;
        const bool lewyTak = tak(Skrajny(lo, mid, d + 1, true));    // last leaf below mid
        const bool prawyTak = tak(Skrajny(mid, hi, d + 1, false));  // first leaf above mid
        if (!lewyTak && prawyTak) {
            s.rodzaj = Separator::Wezel;
            return s;
        }
        s.wGore[d] = !lewyTak;
        (s.wGore[d] ? lo : hi) = mid;
    }
    s.rodzaj = Separator::Brak;  // not reached (a leaf cannot answer both); would run the bisection
    return s;
}

bool TeSame(const Separator& a, const Separator& b)
{
    if (a.rodzaj != b.rodzaj || a.n != b.n) return false;
    for (int i = 0; i < a.n; ++i)
        if (std::bit_cast<std::uint64_t>(a.mid[i]) != std::bit_cast<std::uint64_t>(b.mid[i]) ||
            a.wGore[i] != b.wGore[i])
            return false;
    return true;
}

// The two separators of one t_room, kept per thread for the last t_room asked.
struct SeparatoryPokoju {
    std::uint64_t t_room = 0;
    bool sa = false;
    Separator nieUjemny, dodatni;  // result ≥ 0 (the limit's probes), result > 0 (its first test)
    bool jeden = false;            // the same node (no result is exactly 0)
    double psGory = 0;             // ps at the top of the bracket, t_room + 1
};

const SeparatoryPokoju& Separatory(double t_room)
{
    thread_local SeparatoryPokoju s;
    const std::uint64_t bity = std::bit_cast<std::uint64_t>(t_room);
    if (!s.sa || s.t_room != bity) {
        s.nieUjemny = ZnajdzSeparator(t_room, [](double w) { return w >= 0; });
        s.dodatni = ZnajdzSeparator(t_room, [](double w) { return w > 0; });
        s.jeden = TeSame(s.nieUjemny, s.dodatni);
        s.psGory = cisnienie_nasycenia21(t_room + 1.0);
        s.t_room = bity;
        s.sa = true;
    }
    return s;
}

// The answer of the exhaust bisection to "is the result yes" for h*, as a
// threshold: yes ⇔ h* > prog or h* is not a number (or a constant answer).
struct Prog {
    bool dziala = false;  // the keys are ordered (else: run the bisection)
    int stale = -1;       // 0 / 1: the answer is always no / yes
    double prog = 0;
    bool tak(double hG) const { return stale >= 0 ? stale == 1 : (hG > prog || std::isnan(hG)); }
};

// Nodes farther than this from the separator need no key where DalekiePewne holds.
constexpr double kDaleko = 1e-8;  // K

// Where the keys of nodes far from the separator are ordered without computing
// them. There the key h(t) = (1.84 t + 2501)·min(x_room, xs(t)) + 1.005 t rises at
// least 1.005 kJ/kg a kelvin (x_room ≥ 0, and xs rises while ps < p), and its
// computed value is within about 2e-11 of it (ps carries up to 3e-15 relative from
// an exponent below 6.5 in size, xs twice that for p ≥ 2 ps, times at most 2700);
// so a node kDaleko below the separator has a key below the separator's, and a
// node kDaleko above one above, by some 250 times what both keys may err together.
bool DalekiePewne(const SeparatoryPokoju& s, double t_room, double x_room, double p)
{
    return x_room >= 0 && x_room <= 1 && t_room >= -59 && t_room <= 100 && p <= 1e9 && p >= 2 * s.psGory;
}

Prog ProgSeparatora(const Separator& s, double x_room, double p, bool dalekiePewne)
{
    Prog w;
    if (s.rodzaj == Separator::Brak) return w;
    if (s.rodzaj != Separator::Wezel) {
        w.dziala = true;
        w.stale = s.rodzaj == Separator::ZawszeTak ? 1 : 0;
        return w;
    }
    const int ost = s.n - 1;
    const double theta = KluczSondy(s.mid[ost], s.ps[ost], x_room, p);
    if (std::isnan(theta)) return w;
    for (int i = 0; i < ost; ++i) {
        if (dalekiePewne && std::fabs(s.mid[i] - s.mid[ost]) > kDaleko) continue;
        const double klucz = KluczSondy(s.mid[i], s.ps[i], x_room, p);
        if (s.wGore[i] ? !(klucz <= theta) : !(klucz >= theta)) return w;  // also for NaN
    }
    w.dziala = true;
    w.prog = theta;
    return w;
}

}  // namespace

double temp_wyrzutu21(double t_out, double t_room, double x_room, double eta, double m_sup,
                      double m_exh, double x_out, double p)
{
    if (m_exh <= 0 || eta <= 0) return t_room;
    const double hGwiazdka = EntalpiaZaWymiennikiem(t_out, t_room, x_room, eta, m_sup, m_exh, x_out);
    double lo = -60.0;
    double hi = t_room + 1.0;
    for (int k = 0; k < kPolowien; ++k) {
        const double mid = (lo + hi) / 2.0;
        const double hm = KluczSondy(mid, cisnienie_nasycenia21(mid), x_room, p);
        if (WGore(hGwiazdka, hm)) lo = mid;
        else hi = mid;
    }
    return (lo + hi) / 2.0;
}

double granica_szronu21(double t_room, double x_room, double eta, double m_sup, double m_exh,
                        double x_out, double p)
{
    if (m_exh <= 0 || eta <= 0 || m_sup <= 0) return -60.0;
    const SeparatoryPokoju& s = Separatory(t_room);
    const bool dalekie = DalekiePewne(s, t_room, x_room, p);
    const Prog nieUjemny = ProgSeparatora(s.nieUjemny, x_room, p, dalekie);
    const Prog dodatni = s.jeden ? nieUjemny : ProgSeparatora(s.dodatni, x_room, p, dalekie);
    if (!dodatni.dziala || !nieUjemny.dziala)
        return GranicaSzronu21Bisekcja(t_room, x_room, eta, m_sup, m_exh, x_out, p);
    // h* for outdoor t_out as EntalpiaZaWymiennikiem computes it, its parts that do
    // not depend on t_out taken once (the same operations in the same order).
    const double hPokoju = entalpia21(x_room, t_room);
    const double c = cieplo_wlasciwe21(x_out) * (m_sup / 3600.0) * eta;
    auto hG = [&](double t_out) { return hPokoju - c * (t_room - t_out) * 3600.0 / m_exh; };
    // temp_wyrzutu21(−60, …) > 0
    if (dodatni.tak(hG(-60.0))) return -60.0;
    // The exhaust leaves at 0 °C or above (temp_wyrzutu21(t_out, …) ≥ 0).
    auto cieplo = [&](double t_out) { return nieUjemny.tak(hG(t_out)); };
    // For c > 0 and m_exh > 0 every operation of h* is monotone in t_out, so the
    // answer is no below some t_out and yes above it. Two exact answers around where
    // h* meets the separator's key, no at a and yes at b, settle every probe outside
    // (a, b) by a comparison; only the probes between them are computed.
    bool rozstrzygniete = false;
    double a = 0, b = 0;
    if (nieUjemny.stale < 0 && c > 0 && m_exh > 0 && std::isfinite(c) && std::isfinite(m_exh) &&
        std::isfinite(hPokoju) && std::isfinite(t_room)) {
        const double tGraniczna = t_room - (hPokoju - nieUjemny.prog) * m_exh / (3600.0 * c);
        const double zapas = 1e-11 * (1 + std::fabs(tGraniczna) + std::fabs(t_room));
        if (std::isfinite(tGraniczna) && !cieplo(tGraniczna - zapas) && cieplo(tGraniczna + zapas)) {
            a = tGraniczna - zapas;
            b = tGraniczna + zapas;
            rozstrzygniete = true;
        }
    }
    double lo = -60.0;
    double hi = t_room;
    for (int k = 0; k < 50; ++k) {
        const double mid = (lo + hi) / 2.0;
        const bool tak = rozstrzygniete ? mid >= b || (mid > a && cieplo(mid)) : cieplo(mid);
        (tak ? hi : lo) = mid;
    }
    return (lo + hi) / 2.0;
}

double KorektaSprawnosci21(double eta, double V_exh, double V_sup)
{
    if (eta <= 0 || V_sup <= 0.01 || V_exh <= 0.01) return eta;
    const double R = V_exh / V_sup;
    const double C = R <= 1 ? R : 1.0 / R;
    double eps;
    if (C > 0.999) {
        eps = eta;
    } else {
        const double etaC = eta < 0.98 ? eta : 0.98;
        const double ntu = etaC / (1.0 - etaC);
        const double e = std::exp(-ntu * (1.0 - C));
        eps = (1.0 - e) / (1.0 - C * e);
    }
    double wynik = R >= 1 ? eps : eps * R;
    if (std::isnan(wynik)) return 1.0;
    return std::clamp(wynik, 0.0, 1.0);
}

double OdczytajKrzywa21(const TKrzywa& k, double t)
{
    for (int i = 0; i + 1 < kPunktowKrzywej; ++i) {
        if (k[i].te <= t && t <= k[i + 1].te)
            return k[i].t + (t - k[i].te) / (k[i + 1].te - k[i].te) * (k[i + 1].t - k[i].t);
    }
    return kPozaKrzywa;
}

double OdczytajKrzywaMalejaca21(const TKrzywa& k, double t)
{
    for (int i = 0; i + 1 < kPunktowKrzywej; ++i) {
        if (k[i + 1].te <= t && t <= k[i].te)
            return k[i].t + (t - k[i].te) / (k[i + 1].te - k[i].te) * (k[i + 1].t - k[i].t);
    }
    return kPozaKrzywa;
}

}  // namespace energy
