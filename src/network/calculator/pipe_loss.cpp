// Darcy–Weisbach loss of one segment: property laws (water, liquids with β and
// B, Sutherland gases, steam from p and T), Colebrook–White friction, the
// isothermal real-gas drop P1² − P2² = (λL/Dh + Σζ)·ṁ²·Z·Rs·T/F², gravity flow
// in a partly filled circle by iteration on λ, and sizing by bisection on the
// unit loss. Each failing check ends the calculation with its message; values
// already shown at that point stay in the result.
#include "network/calculator/pipe_loss.h"

#include "network/calculator/fluids_table.h"
#include "platform/numtext.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>

namespace network {

namespace {

// Kept doubled because gravity flow solves i = λ·v²/(2g·Dh) for v.
constexpr double kG2 = 19.6133;               // 2g [m/s²]
// At this temperature the Sutherland law, the linear density law and the exponential viscosity law
// all have a factor of exactly 1, so they return the reference value unchanged.
constexpr double kTRef = 293.15;              // reference temperature [K]
constexpr double kKappa = 1.4;                // isentropic exponent of every gas
// Given per mole, so a molar mass in kg/kmol has to be divided by 1000 before it is used with this
// constant.
constexpr double kRUniwersalna = 8.31446261815324;   // [J/(mol·K)]
constexpr double kPi = std::numbers::pi;

// Stops NaN and infinity before they reach the results. Callers run it on intermediate values and
// end with the numeric error message when it returns false.
bool Skonczone(std::initializer_list<double> wartosci)
{
    for (double x : wartosci)
        if (!std::isfinite(x)) return false;
    return true;
}

// Sets only the message number and leaves the other fields alone, so values stored before the
// failing check are still returned. Handing back the same object lets a caller write the failure
// as one return statement.
TWynikiObliczen57& Blad(TWynikiObliczen57& w, int nr)
{
    w.komunikat = nr;
    return w;
}

// The results of a pressure-drop branch common to liquids, steam and gases.
struct Spadek {
    // The first three are in Pa and dpBar is dp in bar. dp also contains the fixed extra loss dpa,
    // so it can be larger than dpl + dpm.
    double dpl, dpm, dp, dpBar;
};

}  // namespace

// Index 4 is superheated steam, whose temperature is typed, and 5 is dry saturated steam, whose
// temperature follows from the pressure. Both lie inside the gas range 1..30 and must be separated
// from it wherever gas laws are applied.
bool CzyPara57(int k) { return k == 4 || k == 5; }
bool CzyGazTabeli57(int k) { return k >= 1 && k <= 30 && !CzyPara57(k); }
// Steam counts as a gas here, unlike in CzyGazTabeli57, so it may flow under vacuum and is refused
// for gravity flow. For the user's fluid, index 0, the flag alone decides.
bool CzyGazObliczen57(int k, bool gazUzytkownika)
{
    if (k == 0) return gazUzytkownika;
    return k >= 1 && k <= 30;
}

// The 0 for superheated steam cannot pass as a real value: the saturation table never goes below
// 81.3 °C, so StanPary answers with message 7 until a temperature is entered.
double DomyslnaTemperatura57(int k) { return k == 4 ? 0.0 : 20.0; }

// Laminar flow has a closed formula. Above it, λ stands on both sides of the Colebrook–White
// equation, so it is found by repeated substitution starting from 0.02.
double WspolczynnikTarcia57(double D, double eps, double Re)
{
    // The negated test also catches NaN. Zero flow thus gives λ = 0 and no friction loss instead
    // of a division by zero.
    if (!(Re > 0)) return 0;
    // Roughness plays no part here: Re = 1000 gives 0.064 for every pipe.
    if (Re < 2300) return 64 / Re;
    double lam = 0.02;
    double nowa = lam;
    // Each pass puts the last λ into the right-hand side. For a smooth pipe at Re = 100000 the
    // first pass gives x ≈ 0.000177, l ≈ 7.50 and λ ≈ 0.0178. The pass limit guarantees an end
    // even without convergence.
    for (int i = 0; i < 200; ++i) {
        double x = 2.51 / (Re * std::sqrt(lam)) + eps / (3.7 * D);
        // Keeps the logarithm defined when both terms vanish, as with zero roughness and an
        // infinite Re.
        if (!(x > 0)) x = 1e-15;
        const double l = -2 * std::log10(x);
        nowa = 1 / (l * l);
        if (std::fabs(nowa - lam) < 1e-12) break;
        lam = nowa;
    }
    return nowa;
}

// The transitional range is only a label: WspolczynnikTarcia57 already uses the turbulent equation
// from Re = 2300 upwards.
QString OpisRezimu57(double Re, bool polski)
{
    if (Re < 2300) return polski ? QStringLiteral("Laminarny") : QStringLiteral("Laminar");
    if (Re < 4000) return polski ? QStringLiteral("Przejściowy") : QStringLiteral("Transitional");
    return polski ? QStringLiteral("Turbulentny") : QStringLiteral("Turbulent");
}

// Linear interpolation between table points, with absolute pressure in bar. For 4 bar the segment
// is 3..5 bar, so the result is 133.55 + 18.28·1/2 = 142.69 °C. Outside 0.5..25 bar the end value
// is held, not extrapolated.
double TemperaturaNasycenia57(double pBar)
{
    static const double p[10] = {0.5, 1, 2, 3, 5, 7, 10, 15, 20, 25};
    static const double t[10] = {81.3, 99.63, 120.21, 133.55, 151.83, 164.97, 179.88, 198.32, 212.38, 223.95};
    // Written as a negation so that NaN also ends here and never enters the search.
    if (!(pBar > p[0])) return t[0];
    if (pBar >= p[9]) return t[9];
    // The first upper bound that is not below pBar marks the segment. The two guards above ensure
    // that one exists.
    for (int i = 1; i < 10; ++i)
        if (pBar <= p[i]) return t[i - 1] + (t[i] - t[i - 1]) * (pBar - p[i - 1]) / (p[i] - p[i - 1]);
    return t[9];
}

// Takes absolute pressure in bar. At 10 bar and 179.88 °C, T = 453.03 K and the density is about
// 4.78 kg/m³.
double GestoscPary57(double pBar, double tC)
{
    double T = tC + 273.15;
    // A temperature at or below absolute zero would give an infinite or negative density, so 0 °C
    // is used instead.
    if (!(T > 0)) T = 273.15;
    return pBar * 1e5 / (T * 461.524);  // WYJATEK-STALEJ: steam in a pipe as an ideal gas, the fluid table's own constant
}

double LepkoscPary57(double tC)
{
    double T = tC + 273.15;
    // The power law is held at its 0 °C value below freezing, which also keeps the base of the
    // power positive.
    if (T < 273.15) T = 273.15;
    return 1.12e-5 * std::pow(T / 273.15, 0.76);
}

double GestoscRobocza57(int k, double rhoRef, double tC, double /*pBar*/)
{
    const double T = tC + 273.15;
    // These three indices share the water law and ignore rhoRef. The density peaks at 1000 kg/m³
    // at 277.13 K and falls with the square of the distance from it.
    if (k == 31 || k == 32 || k == 70) {
        const double d = T - 277.13;
        return 1000 * (1 - d * d / 508929);
    }
    // Linear thermal expansion from 20 °C: with β = 0.0008, a liquid at 30 °C keeps 0.992 of its
    // reference density.
    return rhoRef * (1 - RozszerzalnoscCieczy57(k) * (T - kTRef));
}

double LepkoscRobocza57(int k, double tC, double muRef)
{
    const double T = tC + 273.15;
    // The same three indices as in GestoscRobocza57 ignore muRef here, so the two lists must stay
    // equal. At 20 °C the exponent is 247.8/153.15 ≈ 1.618, which gives about 0.0010 Pa·s.
    if (k == 31 || k == 32 || k == 70) return 2.414e-5 * std::pow(10.0, 247.8 / (T - 140));
    // For a liquid warmer than 20 °C the difference of reciprocals is negative, so a positive B
    // lowers the viscosity.
    return muRef * std::exp(WspolczynnikLepkosciCieczy57(k) * (1 / T - 1 / kTRef));
}

double LepkoscGazu57(int k, double tC, double muRef)
{
    const double T = tC + 273.15;
    const double C = StalaSutherlanda57(k);
    // Gas viscosity grows with temperature, opposite to the liquid law. A temperature below
    // absolute zero makes the power NaN, which the callers' finiteness check then reports.
    return muRef * std::pow(T / kTRef, 1.5) * (C + kTRef) / (T + C);
}

double StalaGazowaPlynu57(int k, double rsPole)
{
    // Index 0 is the user's fluid and never reads the table. The upper bound keeps the array
    // access in range.
    if (k >= 1 && k < LiczbaPlynow57) {
        const TBazaPlynow57 baza = PobierzBazePlynow();
        const double M = baza[k].MolarMass;
        // A molar mass of 28.96 kg/kmol gives 8.31446/0.02896 ≈ 287.1 J/(kg·K). Entries with molar
        // mass 0 fall through to the typed constant.
        if (M > 0) return kRUniwersalna / (M / 1000);
    }
    return rsPole;
}

// Order of sources: the constant listed for the index, then the one derived from molar mass, and
// last the typed value.
double StalaGazowaObliczen57(int k, double rsPole)
{
    const double rs = StalaGazowaRodzaju57(k);
    return rs > 0 ? rs : StalaGazowaPlynu57(k, rsPole);
}

// Friction loss in Pa per metre of a full circular pipe, with Q in m³/h at working conditions.
// Local losses are not included, and DobierzSrednice57 uses it as the function to bisect.
double JednostkowySpadek57(double D, double Q, double rho, double mu, double eps)
{
    const double v = (Q / 3600) / (kPi * D * D / 4);
    const double Re = D * rho * v / mu;
    const double lam = WspolczynnikTarcia57(D, eps, Re);
    return lam / D * rho * v * v / 2;
}

bool PrzeplywGrawitacyjny57(double D, double h, double i, double eps, double rho, double mu,
                            TPrzeplywGrawitacyjny57& w)
{
    // The slope i is a plain ratio here, not a percentage, and h is the water depth in the same
    // unit as D. On a false return w may already be partly filled, so callers must not use it.
    if (!(D > 0 && h > 0 && h <= D && i > 0 && eps >= 0 && rho > 0 && mu > 0)) return false;
    const double r = D / 2;
    // Central angle of the wetted arc: h = r gives π and h = D gives 2π. The clamp absorbs
    // rounding that would push the cosine just outside −1..1 and turn the angle into NaN.
    const double theta = 2 * std::acos(std::clamp((r - h) / r, -1.0, 1.0));
    w.A = (theta - std::sin(theta)) * r * r / 2;
    w.P = r * theta;
    // A very shallow depth can round to zero area, which would leave no usable hydraulic diameter.
    if (!(w.A > 0) || !(w.P > 0)) return false;
    // A half-full pipe has A = πr²/2 and P = πr, so Dh equals D, the same as for a full pipe.
    w.Dh = 4 * w.A / w.P;
    double lam = 0.02;
    // λ depends on Re, Re on v and v on λ, so the three are recomputed in turn until λ settles.
    // The hundredth pass is accepted as it stands.
    for (int it = 1; it <= 100; ++it) {
        w.v = std::sqrt(kG2 * i * w.Dh / lam);
        w.Re = rho * w.v * w.Dh / mu;
        const double nowa = WspolczynnikTarcia57(w.Dh, eps, w.Re);
        // A zero λ comes from an Re that is zero or NaN, and the next pass would divide by it.
        if (!(nowa > 0)) return false;
        const bool koniec = std::fabs(nowa - lam) < 1e-8 || it == 100;
        lam = nowa;
        if (koniec) break;
    }
    w.lambda = lam;
    w.Q = w.v * w.A * 3600;
    return true;
}

// Four times area over perimeter: a 0.4 × 0.2 m duct gives 0.16/0.6 ≈ 0.267 m. A side that is not
// positive yields 0, which callers report as bad geometry.
double SrednicaHydrauliczna57(const TDaneObliczen57& d)
{
    if (!d.prostokatny) return d.D;
    return (d.A > 0 && d.B > 0) ? 2 * d.A * d.B / (d.A + d.B) : 0.0;
}

double PolePrzekroju57(const TDaneObliczen57& d)
{
    // Two negative sides would still give a positive area, so callers test the hydraulic diameter
    // together with this value.
    return d.prostokatny ? d.A * d.B : kPi * d.D * d.D / 4;
}

namespace {

// Working ρ and μ of a liquid: a table liquid by its laws at t, the user's
// fluid as typed.
void WlasnosciCieczy(const TDaneObliczen57& d, double& rho, double& mu)
{
    rho = d.rho;
    mu = d.mu;
    if (d.k != 0) {
        rho = GestoscRobocza57(d.k, d.rho, d.t, d.p1);
        mu = LepkoscRobocza57(d.k, d.t, d.mu);
    }
}

// State of steam at p1: superheated steam must be hotter than Tsat (message 7),
// dry saturated steam takes t = Tsat, which is also written back to the window.
// Returns 0 or the message of the failing check.
int StanPary(const TDaneObliczen57& d, TWynikiObliczen57& w, double& t)
{
    // On this failure t has not been set, so callers must return at once on a nonzero result.
    if (!(d.p1 > 0)) return 6;
    const double tsat = TemperaturaNasycenia57(d.p1);
    t = d.t;
    if (d.k == 4) {
        // Equality fails too: at 10 bar a typed 179.88 °C is refused and 185 °C is accepted. The
        // saturation temperature is stored for the text of message 7.
        if (tsat >= t) {
            w.tsatKomunikatu = tsat;
            return 7;
        }
    } else {
        t = tsat;
        w.t = tsat;
    }
    return 0;
}

// Gas constant of a table gas and the checks of p1, Z and Rs, in this order.
int SprawdzGaz(const TDaneObliczen57& d, double& Rs)
{
    Rs = StalaGazowaObliczen57(d.k, d.RsPole);
    if (!(d.p1 > 0)) return 6;
    if (!(d.Z > 0)) return 14;
    if (!(Rs > 0)) return 15;
    return 0;
}

// Normal density [kg/m³]: the typed one, else that of the gas at pb and 20 °C.
double GestoscNormalnaGazu(const TDaneObliczen57& d, double Rs)
{
    const double Zp = d.Z > 1e-12 ? d.Z : 1e-12;
    // With no typed density, pb = 1.01325 bar, Z = 1 and Rs = 287.1 give about 1.204 kg/m³. The
    // lower limit on Z only prevents division by a value close to zero.
    return d.rho > 1e-12 ? d.rho : d.pb * 1e5 / (Zp * Rs * kTRef);
}

// Darcy–Weisbach losses of an incompressible flow at velocity v [m/s].
Spadek SpadekNiescisliwy(const TDaneObliczen57& d, double lam, double Dh, double rho, double v)
{
    Spadek s;
    s.dpl = lam * d.L / Dh * rho * v * v / 2;
    s.dpm = d.zeta * rho * v * v / 2;
    // dpa is a fixed loss in bar, independent of flow. With λ = 0.02, L = 100 m, Dh = 0.1 m, ρ =
    // 1000, v = 1 m/s, ζ = 2 and dpa = 0.05 bar, the sum is 10000 + 1000 + 5000 = 16000 Pa, or
    // 0.16 bar.
    s.dp = s.dpl + s.dpm + d.dpa * 1e5;
    s.dpBar = s.dp / 1e5;
    return s;
}

// Outlet pressure checks: in vacuum flow only an absolute outlet pressure at
// or below zero fails (10); in pressure flow a gauge outlet pressure at or below
// zero (16), for steam only one strictly below zero (11).
int SprawdzCisnienieKoncowe(const TDaneObliczen57& d, double dpBar, bool para)
{
    // p1 is absolute and pb is the ambient pressure. With p1 = 1.5, pb = 1.013 and a drop of 0.6
    // bar, vacuum flow passes at 0.9 bar absolute, while pressure flow fails at −0.113 bar gauge.
    if (d.przeplyw == RodzajPrzeplywu57::Podcisnieniowy) return d.p1 - dpBar <= 0 ? 10 : 0;
    const double p2g = d.p1 - d.pb - dpBar;
    if (para) return p2g < 0 ? 11 : 0;
    return p2g <= 0 ? 16 : 0;
}

// The Mach number to warn about: none below 0.3 or without a speed of sound.
void UstawMacha(TWynikiObliczen57& w, double vr, double c)
{
    if (!(c > 0)) return;
    const double Ma = std::fabs(vr) / c;
    if (Ma >= 0.3) w.mach = Ma;
}

void WynikPrzeplywu(TWynikiObliczen57& w, double m, double Re, double lam, bool polski)
{
    w.m = m;
    w.Re = Re;
    w.lambda = lam;
    w.rezim = OpisRezimu57(Re, polski);
}

// Pressure results and unit loss, shared by the liquid, steam and gas branches.
void WynikiCisnien(TWynikiObliczen57& w, const TDaneObliczen57& d, const Spadek& s)
{
    w.dp = s.dp;
    w.dplBar = s.dpl / 1e5;
    // The extra loss dpa is counted with the local losses, so dplBar and dpmBar together give the
    // full drop.
    w.dpmBar = s.dpm / 1e5 + d.dpa;
    w.p2a = d.p1 - s.dpBar;
    w.p1g = d.p1 - d.pb;
    w.p2g = d.p1 - s.dpBar - d.pb;
    // The whole drop is spread over the length, local and extra losses included, whereas sizing
    // reports friction alone. A zero length leaves the field unset.
    if (d.L > 0) w.jednostkowy = s.dp / d.L;
}

TWynikiObliczen57 Grawitacja(const TDaneObliczen57& d, bool polski)
{
    TWynikiObliczen57 w;
    if (CzyGazObliczen57(d.k, d.gazUzytkownika)) return Blad(w, 2);
    if (d.prostokatny) return Blad(w, 3);
    double rho, mu;
    WlasnosciCieczy(d, rho, mu);
    if (!Skonczone({rho, mu})) return Blad(w, KomunikatBledLiczbowy57);
    // In gravity mode two input fields change meaning: zeta carries the slope in percent, so 2
    // means 0.02, and dpa carries the filling in percent of the diameter.
    const double i = d.zeta / 100;
    const double f = d.dpa;
    if (!(f > 0 && f <= 100)) return Blad(w, 4);
    const double h = d.D * f / 100;
    TPrzeplywGrawitacyjny57 g;
    if (!PrzeplywGrawitacyjny57(d.D, h, i, d.eps, rho, mu, g)) return Blad(w, 5);
    const double m = rho * g.v * g.A;
    if (!Skonczone({g.A, g.P, g.Q, g.lambda, g.Re, g.v, g.Dh, m})) return Blad(w, KomunikatBledLiczbowy57);
    // Results are stored only after the last check, so a failed gravity calculation returns
    // nothing but its message.
    w.Qgraw = g.Q;
    w.F = g.A;
    w.v = g.v;
    WynikPrzeplywu(w, m, g.Re, g.lambda, polski);
    w.rho = rho;
    w.mu = mu;
    w.P = g.P;
    w.Dh = g.Dh;
    return w;
}

TWynikiObliczen57 Para(const TDaneObliczen57& d, bool polski)
{
    TWynikiObliczen57 w;
    double t;
    if (const int nr = StanPary(d, w, t)) return Blad(w, nr);
    const double rho = GestoscPary57(d.p1, t), mu = LepkoscPary57(t);
    if (!Skonczone({rho, mu})) return Blad(w, KomunikatBledLiczbowy57);
    // Stored before the geometry and flow checks, so steam density and viscosity remain in the
    // result when one of those fails.
    w.rho = rho;
    w.mu = mu;
    const double Dh = SrednicaHydrauliczna57(d), F = PolePrzekroju57(d);
    if (!(Dh > 0) || !(F > 0)) return Blad(w, 8);
    // For steam d.Q is a mass flow in kg/h, not a volume flow.
    const double m = d.Q / 3600;
    if (!(mu > 0) || !(rho > 0) || !(m > 0) || d.L < 0) return Blad(w, 9);
    // Volume flow at inlet density, which is held constant along the pipe: 1000 kg/h at 4.78 kg/m³
    // is about 209 m³/h.
    const double Qr = m / rho * 3600;
    const double v = Qr / 3600 / F;
    const double Re = m * Dh / (F * mu);
    const double lam = WspolczynnikTarcia57(Dh, d.eps, Re);
    const Spadek s = SpadekNiescisliwy(d, lam, Dh, rho, v);
    if (!Skonczone({Qr, v, Re, lam, s.dp})) return Blad(w, KomunikatBledLiczbowy57);
    if (const int nr = SprawdzCisnienieKoncowe(d, s.dpBar, true)) return Blad(w, nr);
    w.F = F;
    w.v = v;
    WynikPrzeplywu(w, m, Re, lam, polski);
    w.Qr = Qr;
    w.vr = v;
    WynikiCisnien(w, d, s);
    return w;
}

TWynikiObliczen57 SpadekCieczLubGaz(const TDaneObliczen57& d, bool polski)
{
    TWynikiObliczen57 w;
    const bool gazTabeli = CzyGazTabeli57(d.k);
    double rho = d.rho, mu;
    if (gazTabeli) mu = LepkoscGazu57(d.k, d.t, d.mu);
    else WlasnosciCieczy(d, rho, mu);
    if (!Skonczone({rho, mu})) return Blad(w, KomunikatBledLiczbowy57);
    // For a table gas this value is not the working density, so its field waits until the mean
    // density is known.
    if (!gazTabeli) w.rho = rho;
    w.mu = mu;
    const double Dh = SrednicaHydrauliczna57(d), F = PolePrzekroju57(d);
    if (!(Dh > 0) || !(F > 0)) return Blad(w, 8);
    // Zero flow is allowed here, unlike for steam, and simply gives λ = 0 and no friction loss.
    if (!(mu > 0) || !(rho > 0) || d.Q < 0 || d.L < 0) return Blad(w, 13);
    w.F = F;

    if (!gazTabeli) {
        // Liquids and the user's fluid, also when the user calls it a gas.
        const double Qs = d.Q / 3600;
        const double v = Qs / F;
        const double m = Qs * rho;
        const double Re = rho * v * Dh / mu;
        const double lam = WspolczynnikTarcia57(Dh, d.eps, Re);
        const Spadek s = SpadekNiescisliwy(d, lam, Dh, rho, v);
        if (!Skonczone({v, m, Re, lam, s.dp})) return Blad(w, KomunikatBledLiczbowy57);
        if (const int nr = SprawdzCisnienieKoncowe(d, s.dpBar, false)) return Blad(w, nr);
        w.v = v;
        WynikPrzeplywu(w, m, Re, lam, polski);
        WynikiCisnien(w, d, s);
        return w;
    }

    // Table gas: isothermal flow of a real gas.
    double Rs;
    if (const int nr = SprawdzGaz(d, Rs)) return Blad(w, nr);
    const double T = d.t + 273.15;
    const double rhoN = GestoscNormalnaGazu(d, Rs);
    // A table gas has its flow typed in normal m³/h, so the normal density turns it into mass
    // flow.
    const double QsN = d.Q / 3600;
    const double m = QsN * rhoN;
    const double vN = QsN / F;
    // Mass flow is the same in every cross-section while velocity and density change with
    // pressure, so Re built from it holds for the whole pipe.
    const double Re = m * Dh / (F * mu);
    const double lam = WspolczynnikTarcia57(Dh, d.eps, Re);
    const double P1 = d.p1 * 1e5;
    const double wsp = m * m * d.Z * Rs * T / (F * F);
    const double Sl = lam * d.L / Dh * wsp;
    const double Sm = d.zeta * wsp;
    if (!Skonczone({rhoN, m, vN, Re, lam, Sl, Sm})) return Blad(w, KomunikatBledLiczbowy57);
    // Must come before the square roots: at this limit the outlet pressure reaches zero, and
    // beyond it the root would be NaN.
    if (Sl + Sm >= P1 * P1) return Blad(w, 17);
    const double P2 = std::sqrt(P1 * P1 - Sl - Sm);
    const double poLin = std::sqrt(P1 * P1 - Sl);
    Spadek s;
    // Friction is taken off first and local losses from what remains, so the two parts add up to
    // P1 − P2. With P1 = 200000 Pa, Sl = 1e10 and Sm = 0.4e10, they are about 26795 and 11960 Pa.
    s.dpl = P1 - poLin;
    s.dpm = poLin - P2;
    s.dp = P1 - P2 + d.dpa * 1e5;
    s.dpBar = s.dp / 1e5;
    if (const int nr = SprawdzCisnienieKoncowe(d, s.dpBar, false)) return Blad(w, nr);
    const double rho1 = P1 / (d.Z * Rs * T), rho2 = P2 / (d.Z * Rs * T);
    // Density follows pressure at constant temperature, so the average of both ends stands for the
    // pipe in the working flow and velocity.
    const double rhoM = (rho1 + rho2) / 2;
    if (!std::isfinite(rhoM)) return Blad(w, KomunikatBledLiczbowy57);
    if (rhoM <= 0) return Blad(w, 18);
    const double Qr = m / rhoM * 3600;
    const double vr = Qr / 3600 / F;
    // Speed of sound √(κ·Rs·T): with Rs = 287.1 at 20 °C it is about 343 m/s, so the warning
    // starts near 103 m/s.
    const double c = std::sqrt(T * Rs * kKappa);
    if (!Skonczone({Qr, vr, s.dp})) return Blad(w, KomunikatBledLiczbowy57);
    UstawMacha(w, vr, c);
    // For a table gas v is the velocity at normal conditions and vr the one at mean density. The
    // Mach number uses vr.
    w.v = vN;
    WynikPrzeplywu(w, m, Re, lam, polski);
    w.rho = rhoM;
    w.mu = mu;
    w.Qr = Qr;
    w.vr = vr;
    WynikiCisnien(w, d, s);
    return w;
}

}  // namespace

TWynikiObliczen57 ObliczSpadek57(const TDaneObliczen57& d, bool polski)
{
    const bool gaz = CzyGazObliczen57(d.k, d.gazUzytkownika);
    // Checked before the choice of branch, since SpadekCieczLubGaz does not test for a liquid
    // under vacuum.
    if (d.przeplyw == RodzajPrzeplywu57::Podcisnieniowy && !gaz) {
        TWynikiObliczen57 w;
        return Blad(w, 1);
    }
    if (d.przeplyw == RodzajPrzeplywu57::Grawitacyjny) return Grawitacja(d, polski);
    // Steam has to leave here because the last branch would treat indices 4 and 5 as liquids. A
    // user's gas does go there and is calculated as incompressible.
    if (CzyPara57(d.k)) return Para(d, polski);
    return SpadekCieczLubGaz(d, polski);
}

TWynikiObliczen57 DobierzSrednice57(const TDaneObliczen57& d, bool polski)
{
    TWynikiObliczen57 w;
    if (d.przeplyw == RodzajPrzeplywu57::Podcisnieniowy && !CzyGazObliczen57(d.k, d.gazUzytkownika))
        return Blad(w, 1);
    if (!(d.Jmax > 0)) return Blad(w, 12);

    double rho = 0, mu = 0, Q = 0, m = 0, T = d.t + 273.15, QN = 0, c = 0;
    const bool gazTabeli = CzyGazTabeli57(d.k);
    if (CzyPara57(d.k)) {
        double t;
        if (const int nr = StanPary(d, w, t)) return Blad(w, nr);
        T = t + 273.15;
        rho = GestoscPary57(d.p1, t);
        mu = LepkoscPary57(t);
        m = d.Q / 3600;
        if (!Skonczone({rho, mu})) return Blad(w, KomunikatBledLiczbowy57);
        if (!(m > 0 && rho > 0 && mu > 0)) return Blad(w, 19);
        // From here on Q is the volume flow in m³/h at inlet conditions, whatever unit the input
        // had, so one unit-loss function serves every fluid.
        Q = m / rho * 3600;
    } else if (!gazTabeli) {
        WlasnosciCieczy(d, rho, mu);
        if (!Skonczone({rho, mu})) return Blad(w, KomunikatBledLiczbowy57);
        Q = d.Q;
        m = rho * Q / 3600;
        if (!(Q > 0 && rho > 0 && mu > 0)) return Blad(w, 20);
    } else {
        double Rs;
        if (const int nr = SprawdzGaz(d, Rs)) return Blad(w, nr);
        mu = LepkoscGazu57(d.k, d.t, d.mu);
        rho = d.p1 * 1e5 / (d.Z * Rs * T);
        const double rhoN = GestoscNormalnaGazu(d, Rs);
        QN = d.Q;
        m = rhoN * QN / 3600;
        if (!Skonczone({rho, mu, rhoN, m})) return Blad(w, KomunikatBledLiczbowy57);
        if (!(m > 0 && rho > 0 && mu > 0)) return Blad(w, 21);
        // With Z = 1, Rs = 287.1, 20 °C and p1 = 5 bar, ρ ≈ 5.94, so 100 normal m³/h at 1.204
        // kg/m³ become about 20.3 m³/h.
        Q = m / rho * 3600;
        c = std::sqrt(Rs * kKappa * T);
    }

    // With Q fixed, the unit loss falls as D grows, which is what makes the bisection valid.
    auto J = [&](double D) { return JednostkowySpadek57(D, Q, rho, mu, d.eps); };
    // The names follow the diameter, not the loss: Jmaks belongs to the 2 m pipe and is the
    // smaller of the two.
    const double Jmaks = J(2.0), Jmin = J(0.003);
    if (!Skonczone({Jmaks, Jmin})) return Blad(w, KomunikatBledLiczbowy57);
    if (Jmaks > d.Jmax) return Blad(w, 22);
    double Dstar = 0.003;
    // When even 3 mm meets the criterion there is nothing to search for, and the lower limit stays
    // as the exact diameter.
    if (!(Jmin <= d.Jmax)) {
        double lo = 0.003, hi = 2.0;
        // hi always meets the criterion and lo never does, so returning hi cannot give a pipe that
        // is too small. Eighty halvings of the 2 m range go past the precision of a double.
        for (int i = 0; i < 80; ++i) {
            const double mid = (lo + hi) / 2;
            if (J(mid) <= d.Jmax) hi = mid;
            else lo = mid;
        }
        Dstar = hi;
    }
    double D = 2.0;
    // Takes the first size in mm not below Dstar, so the series must be ascending for this to be
    // the smallest fit. The 1e-9 m margin keeps rounding from skipping a size that matches
    // exactly.
    for (double dmm : SzeregSrednic57)
        if (Dstar - 1e-9 <= dmm / 1000) {
            D = dmm / 1000;
            break;
        }
    const double F = kPi * D * D / 4;
    const double v = Q / 3600 / F;
    const double Re = D * rho * v / mu;
    const double lam = WspolczynnikTarcia57(D, d.eps, Re);
    // Recalculated for the chosen size, so the reported loss belongs to the real pipe and not to
    // the exact diameter.
    const double Jd = lam / D * rho * v * v / 2;
    if (!Skonczone({F, v, Re, lam, Jd})) return Blad(w, KomunikatBledLiczbowy57);
    w.Ddobrane = D;
    w.Ddokladne = Dstar;
    w.jednostkowy = Jd;
    w.F = F;
    WynikPrzeplywu(w, m, Re, lam, polski);
    w.rho = rho;
    w.mu = mu;
    if (!gazTabeli) {
        w.v = v;
        if (CzyPara57(d.k)) {
            w.Qr = Q;
            w.vr = v;
        }
    } else {
        w.v = QN / 3600 / F;
        w.Qr = Q;
        w.vr = v;
        // The velocity here is the one at inlet density, since sizing has no outlet pressure to
        // average with.
        UstawMacha(w, v, c);
    }
    return w;
}

TWynikiObliczen57 Oblicz57(const TDaneObliczen57& dane, bool polski)
{
    // Gravity flow ignores the sizing request and is always calculated for the given diameter.
    if (dane.dobor && dane.przeplyw != RodzajPrzeplywu57::Grawitacyjny) return DobierzSrednice57(dane, polski);
    return ObliczSpadek57(dane, polski);
}

QString TekstKomunikatu57(int nr, bool polski, double tsat)
{
    const QString ts = numtext::FloatToStrFixed(tsat, 15, 2);
    switch (nr) {
    case 1: return polski ? QStringLiteral("Przepływ podciśnieniowy / próżniowy jest dostępny tylko dla gazów.")
                          : QStringLiteral("Vacuum / negative pressure flow is available only for gases.");
    case 2: return polski ? QStringLiteral("Przepływ grawitacyjny jest dostępny tylko dla cieczy.")
                          : QStringLiteral("Gravity flow is available only for liquids.");
    case 3: return polski ? QStringLiteral("Przepływ grawitacyjny jest obsługiwany tylko dla przewodu okrągłego.")
                          : QStringLiteral("Gravity flow is supported only for circular pipes.");
    case 4: return polski ? QStringLiteral("Wypełnienie przewodu h/hmax należy podać w procentach i musi być większe od 0 oraz nie większe niż 100. Przykład: 50 oznacza 50% wysokości przewodu.")
                          : QStringLiteral("Pipe filling h/hmax must be entered as percent and must be greater than 0 and not greater than 100. Example: 50 means 50% of pipe height.");
    case 5: return polski ? QStringLiteral("Nie udało się obliczyć przepływu grawitacyjnego. Sprawdź średnicę, wypełnienie h/hmax, spadek, gęstość i lepkość.")
                          : QStringLiteral("Gravity flow could not be calculated. Check diameter, h/hmax filling, slope, density and viscosity.");
    case 6: return polski ? QStringLiteral("Ciśnienie p1 musi być dodatnie.") : QStringLiteral("p1 pressure must be positive.");
    case 7: return polski ? QStringLiteral("Dla pary przegrzanej temperatura musi być większa niż temperatura nasycenia dla zadanego ciśnienia. Tsat ≈ ") + ts + QStringLiteral(" °C.")
                          : QStringLiteral("For superheated steam, temperature must be higher than saturation temperature at the specified pressure. Tsat ≈ ") + ts + QStringLiteral(" °C.");
    case 8: return polski ? QStringLiteral("Błędna geometria przewodu / kanału.") : QStringLiteral("Invalid conduit / duct geometry.");
    case 9: return polski ? QStringLiteral("Sprawdź dane wejściowe: gęstość, lepkość, strumień masy i długość muszą być poprawne.")
                          : QStringLiteral("Check input data: density, viscosity, mass flow rate and length must be valid.");
    case 10: return polski ? QStringLiteral("Obliczenia nieprawidłowe. Ciśnienie końcowe spadło do zera absolutnego lub poniżej.")
                           : QStringLiteral("Incorrect calculation result. Outlet absolute pressure dropped to zero or below.");
    case 11: return polski ? QStringLiteral("Obliczenia nieprawidłowe. Ciśnienie końcowe spadło poniżej ciśnienia atmosferycznego. Ciśnienie początkowe p1(a) musi być wyższe")
                           : QStringLiteral("Incorrect calculation result. Outlet pressure dropped below atmospheric pressure. Inlet pressure p1(a) must be higher");
    case 12: return polski ? QStringLiteral("Podaj dodatnie kryterium maksymalnego jednostkowego spadku ciśnienia.")
                           : QStringLiteral("Enter a positive maximum unit pressure drop criterion.");
    case 13: return polski ? QStringLiteral("Sprawdź dane wejściowe: gęstość, lepkość, przepływ i długość muszą być poprawne.")
                           : QStringLiteral("Check input data: density, viscosity, flow and length must be valid.");
    case 14: return polski ? QStringLiteral("Współczynnik Z musi być dodatni.") : QStringLiteral("Compressibility factor Z must be positive.");
    case 15: return polski ? QStringLiteral("Dla gazu ściśliwego Rs musi być dodatnie.") : QStringLiteral("For a compressible gas, Rs must be positive.");
    case 16: return polski ? QStringLiteral("Obliczenia nieprawidłowe. Ciśnienie końcowe spadło poniżej ciśnienia atmosferycznego.")
                           : QStringLiteral("Incorrect calculation result. Outlet pressure dropped below atmospheric pressure.");
    case 17: return polski ? QStringLiteral("Spadek ciśnienia jest zbyt duży względem zadanego p1. Zwiększ średnicę lub zmniejsz przepływ.")
                           : QStringLiteral("Pressure drop is too large relative to p1. Increase diameter or reduce flow.");
    case 18: return polski ? QStringLiteral("Wyliczona gęstość średnia jest niepoprawna.") : QStringLiteral("Calculated mean density is invalid.");
    case 19: return polski ? QStringLiteral("Sprawdź dane wejściowe: strumień masy, ciśnienie i temperatura muszą być poprawne.")
                           : QStringLiteral("Check input data: mass flow rate, pressure and temperature must be valid.");
    case 20: return polski ? QStringLiteral("Sprawdź dane wejściowe: gęstość, lepkość i przepływ muszą być dodatnie.")
                           : QStringLiteral("Check input data: density, viscosity and flow must be positive.");
    case 21: return polski ? QStringLiteral("Sprawdź dane wejściowe: gęstość, lepkość i przepływ muszą być poprawne.")
                           : QStringLiteral("Check input data: density, viscosity and flow must be valid.");
    case 22: return polski ? QStringLiteral("Nawet największa średnica szeregu (2000 mm) nie spełnia kryterium. Zwiększ dopuszczalny spadek albo zmniejsz przepływ.")
                           : QStringLiteral("Even the largest diameter of the series (2000 mm) does not meet the criterion. Increase the allowed drop or reduce the flow.");
    case KomunikatBledLiczbowy57:
        // The program's error handler reports a floating-point fault in one
        // language, whatever the interface language.
        return QStringLiteral("Invalid floating point operation.");
    // A number without a case gives an empty text.
    default: return QString();
    }
}

QString OstrzezenieMacha57(double Ma, bool polski)
{
    // The same limit as in UstawMacha. The negated test also returns an empty text for NaN.
    if (!(Ma >= 0.3)) return QString();
    const QString ma = numtext::FloatToStrFixed(Ma, 15, 3);
    const QString nl = QStringLiteral("\r\n");
    if (Ma < 0.8)
        return polski ? QStringLiteral("Uwaga: liczba Macha wynosi Ma = ") + ma + nl +
                            QStringLiteral("Wynik może być orientacyjny, ponieważ dla Ma ≥ 0.3 wpływ ściśliwości gazu staje się istotny.")
                      : QStringLiteral("Warning: Mach number is Ma = ") + ma + nl +
                            QStringLiteral("The result may be approximate because gas compressibility becomes significant for Ma ≥ 0.3.");
    return polski ? QStringLiteral("Ostrzeżenie: liczba Macha wynosi Ma = ") + ma + nl +
                        QStringLiteral("Dla Ma ≥ 0.8 zalecany jest model gazodynamiczny / Fanno. Wynik Darcy-Weisbacha traktuj jako orientacyjny.")
                  : QStringLiteral("Warning: Mach number is Ma = ") + ma + nl +
                        QStringLiteral("For Ma ≥ 0.8, a gas-dynamic / Fanno model is recommended. Treat the Darcy-Weisbach result as approximate.");
}

}  // namespace network
