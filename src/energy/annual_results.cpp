// What a finished run shows and hands on: the annual costs, the monthly sums of
// the hourly arrays, the result and scheme labels in SI or IP (values rounded
// halves-to-even, then written by the number module) and the four pies.
#include <cmath>

#include "energy/later_steps.h"
#include "physics/converters.h"
#include "platform/numtext.h"

namespace energy {

namespace {

// Last calendar hour of each month of a 365-day year.
constexpr int kKoniecMiesiaca[12] = {744, 1416, 2160, 2880, 3624, 4344, 5088, 5832, 6552, 7296, 8016, 8760};

// Halves go to the even neighbour: 12.25 with one place gives 12.2, and 12.75 gives 12.8.
QString Liczba(double v, int miejsca) { return numtext::FloatToStr(numtext::RoundHalfEven(v, miejsca)); }

// Colours of the pies (0xRRGGBB).
constexpr std::uint32_t kCzerwony = 0xFF0000, kNiebieski = 0x0000FF, kZielony = 0x008000, kCzarny = 0x000000,
                        kPomaranczowy = 0xFFA500, kTurkusowy = 0x00FFFF, kLimonkowy = 0x00FF00,
                        kGranatowy = 0x000080;

}  // namespace

// Prices the "E" energies, not the "U" ones. Labels and pies both call this on the same sums, so
// their costs agree.
TKosztyRoczne KosztyRoczne(const TSumyRoczne& s, const TDaneWejsciowe& w)
{
    TKosztyRoczne k;
    // The three heating parts each have their own price, so Kh cannot be worked out from the
    // combined heating energy that is shown.
    k.Kh = s.EhE * w.Ch + s.EafE * w.Caf + s.EdrE * w.Cdr;
    k.Kc = s.EcE * w.Cc;
    k.Km = s.EmE * w.Cm;
    k.Kf = s.EfE * w.Cfan;
    // The water sum is divided by 1000 before pricing: 2500 at a price of 10 costs 25.
    k.KH2O = s.Woda / 1000.0 * w.CH2O;
    k.K = k.Kh + k.Kc + k.Km + k.Kf + k.KH2O;
    return k;
}

// Rebuilds the whole table from the hourly arrays, so it must run after they are filled; repeating
// it overwrites the months and adds nothing twice. It reads hours 1..8760 whatever stretch the
// chart shows.
void PoliczSumyMiesieczne21(TDaneKalkulatora& d)
{
    const TTabeleGodzinowe& g = d.Godzinowe;
    TBilansMiesieczny& b = d.BilansMiesieczny;
    int od = 1;
    for (int m = 0; m < 12; ++m) {
        // The braces zero the sums afresh for each month.
        std::array<double, 13> suma{};
        for (int h = od; h <= kKoniecMiesiaca[m]; ++h) {
            suma[0] += g.EhU[h] + g.EafU[h] + g.EdrU[h];
            suma[1] += g.EhE[h] + g.EafE[h] + g.EdrE[h];
            suma[2] += g.EcU[h];
            suma[3] += g.EcE[h];
            suma[4] += g.EmU[h];
            suma[5] += g.EmE[h];
            suma[6] += g.EfU[h];
            suma[7] += g.EfE[h];
            // Rows 9..12 hold the CO2 parts; row 8 is kept for their total.
            suma[9] += g.CO2h[h] + g.CO2af[h] + g.CO2dr[h];
            suma[10] += g.CO2c[h];
            suma[11] += g.CO2m[h];
            suma[12] += g.CO2f[h];
        }
        // The total is formed from the four month sums, after them.
        suma[8] = suma[9] + suma[10] + suma[11] + suma[12];
        for (int r = 0; r < 13; ++r) b[r][m] = suma[r];
        // Hours count from 1 and the month ends are inclusive: January is 1..744, so February
        // starts at 745.
        od = kKoniecMiesiaca[m] + 1;
    }
}

// Reads the finished annual sums and writes label texts only; the sums stay in SI, so calling it
// again after a change of `IP` converts from the same base.
void PokazWyniki21(TDaneKalkulatora& d)
{
    const TSumyRoczne& s = d.Sumy;
    const TDaneWejsciowe& w = d.Wejscie;
    const TKosztyRoczne k = KosztyRoczne(s, w);
    const bool ip = d.IP;
    auto& L = d.Okno.Label;

    // Energies [kWh] or [kBtu], costs, water, CO2 and TOE of the result group.
    const auto energia = [&](int n, double kWh) { L[n] = ip ? Liczba(Q2KBTU(kWh), 0) : Liczba(kWh, 1); };
    // Only the number of decimals depends on the unit system; the amount itself is not converted.
    const auto koszt = [&](int n, double v) { L[n] = Liczba(v, ip ? 0 : 1); };
    // The sums are in tonnes, so IP goes through kilograms to pounds.
    const auto co2 = [&](int n, double t) { L[n] = ip ? Liczba(KGH2LBH(1000.0 * t), 0) : Liczba(t, 2); };
    energia(71, s.EhU + s.EafU + s.EdrU);
    energia(124, s.EhE + s.EafE + s.EdrE);
    koszt(79, k.Kh);
    energia(72, s.EcU);
    energia(125, s.EcE);
    koszt(80, k.Kc);
    energia(95, s.EmU);
    energia(181, s.EmE);
    koszt(96, k.Km);
    energia(110, s.EsfU + s.ErfU);
    energia(182, s.EfE);
    koszt(111, k.Kf);
    koszt(106, k.K);
    // In SI the water appears here divided by 1000, while the scheme's "mw=" label gives the same
    // sum in kg.
    L[136] = ip ? Liczba(KGH2LBH(s.Woda), 1) : Liczba(s.Woda / 1000.0, 1);
    L[137] = Liczba(k.KH2O, 1);
    L[151] = ip ? Liczba(KGH2LBH(s.Kondensat), 1) : Liczba(s.Kondensat, 1);
    co2(186, s.CO2h);
    co2(187, s.CO2c);
    co2(188, s.CO2m);
    co2(189, s.CO2f);
    co2(196, s.CO2);
    L[198] = Liczba(s.TOE, 1);

    // The scheme: prefix, number, unit.
    const QString jE = ip ? QStringLiteral("kBtu") : QStringLiteral("kWh");
    // `miejsca` applies to SI only; IP values are whole.
    const auto schemat = [&](int n, const char* prefiks, double kWh, int miejsca = 0) {
        L[n] = QString::fromUtf8(prefiks) + (ip ? Liczba(Q2KBTU(kWh), 0) : Liczba(kWh, miejsca)) + jE;
    };
    schemat(298, "Eaf(e)=", s.EafE, 1);
    schemat(299, "Esf(e)=", s.EsfE);
    schemat(334, "Erf(e)=", s.ErfE);
    schemat(335, ip ? "Eh(e)=" : "Ehc(e)=", s.EhE);
    schemat(336, ip ? "Ec(e)=" : "Ecc(e)=", s.EcE);
    schemat(337, "Edr(e)=", s.EdrE);
    schemat(338, ip ? "En(e)=" : "Em(e)=", s.EmE);
    schemat(304, "Erek=", s.Erek);
    schemat(305, "Erec=", s.Erec);
    L[303] = QStringLiteral("mw=") +
             (ip ? Liczba(KGH2LBH(s.Woda), 1) + QStringLiteral("lb") : Liczba(s.Woda, 1) + QStringLiteral("kg"));

    // Flows of the last computed hour.
    const double r = w.r, Vs = w.VsOstatni, Vex = w.VexOstatni;
    const auto przeplyw = [&](int n, const char* prefiks, double V) {
        L[n] = QString::fromUtf8(prefiks) + (ip ? Liczba(V2CFM(V), 0) + QStringLiteral("cfm")
                                                : Liczba(V, 0) + QStringLiteral("m³/h"));
    };
    przeplyw(313, "Vs=", Vs);
    przeplyw(314, "Vex=", Vex);
    // The three derived flows balance: Voa + Vrec = Vs and Veha + Vrec = Vex. With Vs = 1000, Vex
    // = 900 and r = 0.5 they are Voa = 550, Veha = 450 and Vrec = 450.
    przeplyw(320, "Voa=", Vs - r * Vex);
    przeplyw(321, "Veha=", (1 - r) * Vex);
    przeplyw(309, "Vrec=", r * Vex);
}

void WypelnijWykresyKolowe21(TDaneKalkulatora& d, const TTekstJezyka& tekst)
{
    // Emptied first because the points below are appended; a second run would otherwise double
    // every slice.
    for (TSeriaKolowa& s : d.WykresyKolowe) s.clear();
    const TSumyRoczne& s = d.Sumy;
    const TKosztyRoczne k = KosztyRoczne(s, d.Wejscie);
    const auto punkt = [&](int wykres, int linia, const char* symbol, std::uint32_t kolor, double v) {
        d.WykresyKolowe[wykres] << TPunktKolowy{tekst(linia, QString()) + QStringLiteral(" ") +
                                                    QString::fromUtf8(symbol),
                                                kolor, v};
    };
    // Pie 0 takes the "U" energies, 1 the "E" energies, 2 the CO2 and 3 the costs. Values go in
    // unrounded and in SI even when the labels are in IP, which leaves the shares unchanged.
    punkt(0, 2648, "Eh(u)", kCzerwony, s.EhU + s.EafU + s.EdrU);
    punkt(0, 2649, "Ec(u)", kNiebieski, s.EcU);
    punkt(0, 2650, "Em(u)", kZielony, s.EmU);
    punkt(0, 2651, "Ef(u)", kCzarny, s.EsfU + s.ErfU);
    punkt(1, 2648, "Eh(e)", kPomaranczowy, s.EhE + s.EafE + s.EdrE);
    punkt(1, 2649, "Ec(e)", kTurkusowy, s.EcE);
    punkt(1, 2650, "Em(e)", kLimonkowy, s.EmE);
    punkt(1, 2651, "Ef(e)", kGranatowy, s.EfE);
    punkt(2, 2652, "wCO2h", kPomaranczowy, s.CO2h);
    punkt(2, 2653, "wCO2c", kTurkusowy, s.CO2c);
    punkt(2, 2654, "wCO2m", kLimonkowy, s.CO2m);
    punkt(2, 2655, "wCO2f", kGranatowy, s.CO2f);
    // Water has no slice here, so this pie adds up to K less KH2O.
    punkt(3, 2648, "Kh", kPomaranczowy, k.Kh);
    punkt(3, 2649, "Kc", kTurkusowy, k.Kc);
    punkt(3, 2650, "Km", kLimonkowy, k.Km);
    punkt(3, 2651, "Kf", kGranatowy, k.Kf);
}

}  // namespace energy
