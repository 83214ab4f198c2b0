// The demanding engineer's hydraulic cases: pipes, ducts, rings, sources,
// valves, fittings, machines in segments, routes, size series and units.
#include "network/engine/installation.h"
#include "network/engine/losses.h"
#include "network/engine/model.h"
#include "network/engine/routes.h"
#include "network/engine/units.h"
#include "network/selftest/engineer_cases.h"

#include <cmath>
#include <numbers>

namespace network::samotest {

namespace {

// Standard gravity in m/s², used to turn a head in metres of water into Pa.
constexpr double kG = 9.80665;

}  // namespace

// Works out one 10 m pipe by hand from flow to pressure drop and compares it with the program. It
// also leaves the required source pressure in bazaS2_, so it has to run before S2.
void TSymulacjaInzyniera::S1()
{
    int o = -1;
    const int f = JednaRura(50, nullptr, &o);
    // 5 m³/h through a 50 mm bore gives about 0.707 m/s, and with it a Reynolds number of about 35
    // 200, clearly turbulent.
    const double v = (5.0 / 3600) / (std::numbers::pi * 0.05 * 0.05 / 4);
    const double re = v * 998.2 * 0.05 / 0.001002;
    // The friction factor comes from the program's own routine and roughness. The comparison
    // therefore covers the Darcy-Weisbach formula and its units, not the factor itself.
    const double lambda = LambdaColebrook(0.05, ChropowatoscM(), re);
    // The pipe is 10 / 0.05 = 200 diameters long and the dynamic pressure is about 249.7 Pa, so
    // the drop is lambda * 200 * 249.7.
    const double dp = lambda * (10 / 0.05) * 998.2 * v * v / 2;
    SprawdzObliczenie(W("S1: prosta rura policzona ("));
    Policzone(std::abs(O(f).Q - 5) < 1e-6, W("S1: przeplyw = 5,000 m3/h"));
    Policzone(std::abs(O(f).V - v) < 1e-6, W("S1: predkosc zgodna z rachunkiem (") + L(4, O(f).V) + W(" m/s)"));
    Policzone(std::abs(O(f).DpLin - dp) / std::max(dp, 1e-9) < 0.005,
              W("S1: strata liniowa zgodna z Darcy-Weisbachem w 0,5% (program ") + L(1, O(f).DpLin) +
                  W(" Pa, recznie ") + L(1, dp) + W(" Pa)"));
    // The path is looked up by its end node and a negative index means none was found, so the
    // index is tested before it is used. With a single segment, path and segment must show the
    // same drop.
    const int c = IndeksSciezkiLiscia(o);
    Policzone(c >= 0 && std::abs(Sciezki[c].DpPa - O(f).DpRazem) < 0.5, W("S1: spadek sciezki = spadek odcinka"));
    bazaS2_ = WymaganeCisnienieZrodla;
}

// Repeats the pipe of S1 standing upright: same length, bore and flow. Friction and local losses
// cancel out, and the difference from bazaS2_ is the weight of the water column alone.
void TSymulacjaInzyniera::S2()
{
    constexpr double kSlup10m = 97889.9803;   // 998.2 · 9.80665 · 10
    WyczyscModel();
    const int src = DodajWezelSymulacji(rwZrodlo, 0, 0, 0, 0);
    const int o = DodajWezelSymulacji(rwOdplyw, 0, 0, 10, 5);
    DodajOdcinekSymulacji(src, o, 50);
    SprawdzObliczenie(W("S2: pion policzony ("));
    Policzone(std::abs(WymaganeCisnienieZrodla - bazaS2_ - kSlup10m) < 5,
              W("S2: pion 10 m dodal dokladnie rho*g*h (") + L(0, WymaganeCisnienieZrodla - bazaS2_) +
                  W(" Pa, oczekiwane ") + L(0, kSlup10m) + W(" Pa)"));
    const int c = IndeksSciezkiLiscia(o);
    Policzone(c >= 0 && std::abs(Sciezki[c].DpHydroPa - kSlup10m) < 5, W("S2: skladowa hydrostatyczna wykazana osobno"));
    if (InstalacjaPoliczona) {
        // In a closed circuit the rising and falling columns balance, so the same riser must come
        // back to the flat result of S1.
        UkladOtwarty = false;
        Oblicz();
        Sprawdz(std::abs(WymaganeCisnienieZrodla - bazaS2_) < 5,
                W("S2: w ukladzie ZAMKNIETYM hydrostatyka nie obciaza pompy (") + L(0, WymaganeCisnienieZrodla) +
                    W(" Pa)"));
    }
    // Set outside the condition so that the open system is restored even when the riser could not
    // be calculated.
    UkladOtwarty = true;
}

// Here the source flow is given and the receivers have none, so the split comes from the
// resistances. Both branches are sqrt(10² + 5²) = 11.18 m long with the same bore, so each must
// get 4 m³/h. The network and the mode stay in place for S4.
void TSymulacjaInzyniera::S3()
{
    WyczyscModel();
    TrybObliczen = 1;
    UkladOtwarty = false;
    const int src = DodajWezelSymulacji(rwZrodlo, 0, 0, 0, 8);
    const int n = DodajWezelSymulacji(rwWezel, 10, 0, 0, 0);
    const int o1 = DodajWezelSymulacji(rwOdplyw, 20, 5, 0, 0);
    const int o2 = DodajWezelSymulacji(rwOdplyw, 20, -5, 0, 0);
    DodajOdcinekSymulacji(src, n, 100);
    u_ = DodajOdcinekSymulacji(n, o1, 50);
    v_ = DodajOdcinekSymulacji(n, o2, 50);
    SprawdzObliczenie(W("S3: rozplyw w trybie \"znam zrodla\" ("));
    Policzone(std::abs(AQ(u_) - AQ(v_)) < 1e-4, W("S3: symetryczne galezie maja rowny rozplyw (") + L(4, AQ(u_)) +
                                                  W(" vs ") + L(4, AQ(v_)) + W(" m3/h)"));
    Policzone(std::abs(AQ(u_) + AQ(v_) - 8) < 1e-4,
              W("S3: suma rozplywu = wydajnosc zrodla (") + L(4, AQ(u_) + AQ(v_)) + W(" m3/h)"));
    Policzone(MaksBladCiaglosci() < 1e-6, W("S3: ciaglosc w wezle rozgalezienia"));
}

// Continues on the network, the segment indices and the mode left by S3, so it must follow
// directly. Only the bore of one branch changes.
void TSymulacjaInzyniera::S4()
{
    Odcinki[v_].DNmm = 25;
    Sprawdz(Oblicz(), W("S4: przeliczenie po zwezeniu galezi"));
    // Both branches work under the same pressure difference. With friction growing roughly as
    // Q²/D⁵, half the bore passes about 2^2.5 = 5.7 times less, while the total stays fixed by the
    // source.
    Policzone(AQ(u_) > AQ(v_) + 1e-4,
              W("S4: cienka galaz dostaje MNIEJ (") + L(3, AQ(v_)) + W(" vs ") + L(3, AQ(u_)) + W(" m3/h)"));
    Policzone(std::abs(AQ(u_) + AQ(v_) - 8) < 1e-4, W("S4: suma nadal = 8 m3/h (ciaglosc przy nierownym rozplywie)"));
    Policzone(O(v_).RedukcjaZeta > 0, W("S4: wykryta REDUKCJA na przejsciu 100->25"));
    // Ends the settings begun in S3: back to given receiver flows and an open system.
    TrybObliczen = 0;
    UkladOtwarty = true;
}

// Separates two quantities that are easy to mix up in a duct: the hydraulic diameter, which serves
// for friction, and the true area, which serves for speed.
void TSymulacjaInzyniera::S5()
{
    WyczyscModel();
    PowietrzeA();
    const int src = DodajWezelSymulacji(rwZrodlo, 0, 0, 0, 0);
    const int o = DodajWezelSymulacji(rwOdplyw, 20, 0, 0, 1000);
    const int f = DodajOdcinekSymulacji(src, o, 0);
    Odcinki[f].Ksztalt = ksProstokatny;
    Odcinki[f].Amm = 400;
    Odcinki[f].Bmm = 200;
    // In metres: 2 * 0.4 * 0.2 / 0.6 = 0.2667.
    const double dh = 2 * 0.4 * 0.2 / 0.6;
    SprawdzObliczenie(W("S5: kanal prostokatny policzony ("));
    Policzone(std::abs(O(f).Dh - dh) < 1e-9, W("S5: Dh = 2AB/(A+B) = ") + L(1, dh * 1000) + W(" mm"));
    Policzone(std::abs(O(f).Pole - 0.08) < 1e-9, W("S5: pole przekroju 0,08 m2"));
    // The speed has to come from the 0.08 m² of the rectangle, giving 3.47 m/s. A circle with the
    // hydraulic diameter has only 0.056 m² and would give 4.97 m/s.
    Policzone(std::abs(O(f).V - 1000.0 / 3600 / 0.08) < 1e-6,
              W("S5: predkosc w kanale = Q/A (") + L(3, O(f).V) + W(" m/s)"));
    UstawWode();
}

// The same drawing is calculated as an exhaust system and then as a supply system. Only the
// direction should change, not the 900 m³/h shared by the two grilles.
void TSymulacjaInzyniera::S6()
{
    WyczyscModel();
    PowietrzeA();
    TrybObliczen = 1;
    InstalacjaSsaca = true;
    const int src = DodajWezelSymulacji(rwZrodlo, 0, 0, 0, 900);
    const int n = DodajWezelSymulacji(rwWezel, 10, 0, 0, 0);
    const int o1 = DodajWezelSymulacji(rwOdplyw, 10, 0, 3, 0);
    const int o2 = DodajWezelSymulacji(rwOdplyw, 18, 0, 0, 0);
    const int f = DodajOdcinekSymulacji(src, n, 200);
    const int u = DodajOdcinekSymulacji(n, o1, 125);
    const int v = DodajOdcinekSymulacji(n, o2, 125);
    SprawdzObliczenie(W("S6: uklad wywiewny policzony ("));
    Policzone(std::abs(AQ(u) + AQ(v) - 900) < 0.001,
              W("S6: suma z kratek = wydajnosc wentylatora (") + L(2, AQ(u) + AQ(v)) + W(" m3/h)"));
    // The segment is drawn from the source to the junction, so flow towards the fan runs against
    // the drawing and the direction flag must be false.
    Policzone(!O(f).Kier1do2, W("S6: kierunek przeplywu odwrocony - powietrze plynie DO wentylatora"));
    Policzone(Wezly[src].QWyn > 0, W("S6: wentylator odbiera dodatni strumien (") + L(1, Wezly[src].QWyn) + W(" m3/h)"));
    Policzone(MaksBladCiaglosci() < 1e-6, W("S6: ciaglosc w wezle zbiorczym"));
    if (InstalacjaPoliczona) {
        InstalacjaSsaca = false;
        Oblicz();
        Sprawdz(O(f).Kier1do2, W("S6: po przelaczeniu na NAWIEW kierunek odwrocil sie z powrotem"));
        Sprawdz(std::abs(AQ(u) + AQ(v) - 900) < 0.001, W("S6: nawiew rozdziela te sama ilosc powietrza"));
    }
    // Repeated outside the condition so that the suction mode is dropped even if the first
    // calculation failed.
    InstalacjaSsaca = false;
    UstawWode();
    TrybObliczen = 0;
}

// A ring with two equal ways to one receiver. The demand alone does not fix the split, so the
// solver has to find flows that satisfy both continuity at the nodes and equal pressure drops
// along the two ways.
void TSymulacjaInzyniera::S7()
{
    WyczyscModel();
    const int src = DodajWezelSymulacji(rwZrodlo, 0, 0, 0, 0);
    const int j1 = DodajWezelSymulacji(rwWezel, 10, 5, 0, 0);
    const int j2 = DodajWezelSymulacji(rwWezel, 10, -5, 0, 0);
    const int o = DodajWezelSymulacji(rwOdplyw, 20, 0, 0, 6);
    const int f = DodajOdcinekSymulacji(src, j1, 80);
    const int u = DodajOdcinekSymulacji(src, j2, 80);
    const int v = DodajOdcinekSymulacji(j1, o, 65);
    const int w = DodajOdcinekSymulacji(j2, o, 65);
    SprawdzObliczenie(W("S7: siec pierscieniowa policzona ("));
    Policzone(MaksBladCiaglosci() < 1e-6,
              W("S7: ciaglosc w wezlach pierscienia (blad ") + L(9, MaksBladCiaglosci()) + W(" m3/h)"));
    Policzone(std::abs(AQ(v) + AQ(w) - 6) < 1e-4, W("S7: obie drogi razem dostarczaja 6 m3/h"));
    // The first way is f and v, the second u and w. Both start at the source and end at the
    // receiver, so their drops must match; a difference would mean that the loop is not solved.
    const double droga1 = O(f).DpRazem + O(v).DpRazem, droga2 = O(u).DpRazem + O(w).DpRazem;
    Policzone(std::abs(droga1 - droga2) < 0.5, W("S7: PRAWO PETLI - obie drogi maja ten sam spadek (") + L(1, droga1) +
                                                   W(" vs ") + L(1, droga2) + W(" Pa)"));
    Policzone(std::abs(AQ(v) - AQ(w)) < 0.001, W("S7: symetryczny pierscien dzieli przeplyw po polowie"));
}

// Two receivers with the same flow and bore, one 1 m and the other 55 m from the junction. The
// surplus of the nearer path is in effect the friction of the extra 54 m. S9 goes on with this
// network through a_ and u_.
void TSymulacjaInzyniera::S8()
{
    WyczyscModel();
    const int src = DodajWezelSymulacji(rwZrodlo, 0, 0, 0, 0);
    const int n = DodajWezelSymulacji(rwWezel, 5, 0, 0, 0);
    a_ = DodajWezelSymulacji(rwOdplyw, 6, 0, 0, 1);
    // Marks the nearer receiver as having a regulator, so the calculation has a place to report
    // the throttling it needs.
    Wezly[a_].MaRegulator = true;
    const int b = DodajWezelSymulacji(rwOdplyw, 60, 0, 0, 1);
    DodajOdcinekSymulacji(src, n, 50);
    u_ = DodajOdcinekSymulacji(n, a_, 25);
    DodajOdcinekSymulacji(n, b, 25);
    SprawdzObliczenie(W("S8: instalacja niezrownowazona ("));
    const int ca = IndeksSciezkiLiscia(a_), cb = IndeksSciezkiLiscia(b);
    Policzone(ca >= 0 && cb >= 0, W("S8: obie sciezki w tabeli"));
    // The references below index the table of paths, so both indices must be valid first.
    if (!InstalacjaPoliczona || ca < 0 || cb < 0) return;
    const TSciezkaRV& sa = Sciezki[ca];
    const TSciezkaRV& sb = Sciezki[cb];
    Sprawdz(sa.DpPa < sb.DpPa, W("S8: dalszy odbiornik ma wiekszy spadek"));
    Sprawdz(sa.NadwyzkaPa > 1000,
            W("S8: blizszy odbiornik ma NADWYZKE do zdlawienia (") + L(2, sa.NadwyzkaPa / 1000) + W(" kPa)"));
    // The path with the largest drop sets the source pressure, so it is the zero from which the
    // surplus of the others is measured.
    Sprawdz(std::abs(sb.NadwyzkaPa) < 1, W("S8: obieg krytyczny ma nadwyzke zero"));
    Sprawdz(Wezly[a_].DpRegulator > 1000,
            W("S8: regulator w wezle dostal wymagane dlawienie (") + L(2, Wezly[a_].DpRegulator / 1000) + W(" kPa)"));
    Sprawdz(sa.KvWym > 0, W("S8: policzone wymagane kv (") + L(2, sa.KvWym) + u')');
}

// Solves the imbalance of S8 in another way, so it must follow S8. The regulator is taken away,
// and the surplus has to be used up by a smaller pipe.
void TSymulacjaInzyniera::S9()
{
    Wezly[a_].MaRegulator = false;
    Odcinki[u_].DNmm = 25;
    // Stays at 0 if the calculation fails or the path is missing, so the later comparison has a
    // defined value.
    double przed = 0;
    if (Oblicz()) {
        const int c = IndeksSciezkiLiscia(a_);
        if (c >= 0) przed = Sciezki[c].NadwyzkaPa;
    }
    Sprawdz(DlawienieSrednicami(), W("S9: balansowanie srednicami wykonane"));
    // Looked up again, because balancing recalculates the network and the position of the path in
    // the table need not stay the same.
    const int c = IndeksSciezkiLiscia(a_);
    if (InstalacjaPoliczona && c >= 0) {
        const double po = Sciezki[c].NadwyzkaPa;
        Sprawdz(po < przed, W("S9: nadwyzka ZMALALA po zdlawieniu srednica (") + L(2, przed / 1000) + W(" -> ") +
                                L(2, po / 1000) + W(" kPa)"));
        Sprawdz(O(u_).DN <= 25, W("S9: srednica blizszej galezi zmniejszona do DN") + L(0, O(u_).DN));
    }
    // Balancing may change pipe sizes and pressures, but the flow was given at the receiver and
    // must come out unchanged.
    Policzone(std::abs(O(u_).Q - 1) < 1e-4, W("S9: przeplyw odbiornika NIE ZMIENIL sie (nadal zadany 1,0 m3/h)"));
}

// A diameter of 0 asks the program to choose one. The case sizes the same pipe for 100 Pa/m and
// then for 30 Pa/m.
void TSymulacjaInzyniera::S10()
{
    WyczyscModel();
    const int src = DodajWezelSymulacji(rwZrodlo, 0, 0, 0, 0);
    const int o = DodajWezelSymulacji(rwOdplyw, 30, 0, 0, 12);
    const int f = DodajOdcinekSymulacji(src, o, 0);
    RMaks = 100;
    SprawdzObliczenie(W("S10: autodobor srednicy ("));
    Policzone(RozmiarZSzereguJest(O(f).DN, true), W("S10: srednica z szeregu DN (DN") + L(0, O(f).DN) + u')');
    Policzone(O(f).Rjed <= 100.001, W("S10: R <= kryterium 100 Pa/m (") + L(1, O(f).Rjed) + u')');
    if (!InstalacjaPoliczona) return;
    const double stara = O(f).DN;
    // Friction per metre falls with about the fifth power of the bore, so a limit 3.3 times lower
    // calls for a bore about 1.27 times larger.
    RMaks = 30;
    Oblicz();
    // The limit can be restored before the check, since the check reads the diameter already
    // stored by the last calculation.
    RMaks = 150;
    Sprawdz(stara < O(f).DN, W("S10: ostrzejsze kryterium (30 Pa/m) dalo grubsza rure (DN") + L(0, stara) +
                                 W(" -> DN") + L(0, O(f).DN) + u')');
}

// Covers input that cannot be calculated or sits on the edge: an empty drawing, a receiver with no
// pipe, and zero demand. The first two must be refused, while zero demand is valid and must still
// give a result.
void TSymulacjaInzyniera::S11()
{
    WyczyscModel();
    Sprawdz(!Oblicz(), W("S11: pusty rysunek odrzucony z komunikatem"));
    Sprawdz(!KomunikatObliczen.isEmpty(), W("S11: komunikat o pustym rysunku niepusty"));
    WyczyscModel();
    const int src = DodajWezelSymulacji(rwZrodlo, 0, 0, 0, 0);
    const int o = DodajWezelSymulacji(rwOdplyw, 10, 0, 0, 5);
    const int f = DodajOdcinekSymulacji(src, o, 50);
    DodajWezelSymulacji(rwOdplyw, 50, 0, 0, 5);
    Sprawdz(!Oblicz(), W("S11: niespojna instalacja odrzucona"));
    // The loose receiver was added last, so removing the last node takes away exactly that one and
    // the indices src, o and f stay correct.
    Wezly.removeLast();
    Sprawdz(Oblicz(), W("S11: po usunieciu wiszacego wezla liczy sie znowu"));
    // With no flow the speed and the Reynolds number are zero, so the loss formulas are tested at
    // the point where a division by them would break down.
    Wezly[o].Przeplyw = 0;
    Sprawdz(Oblicz(), W("S11: zerowy przeplyw odbiornika obsluzony"));
    Policzone(std::abs(O(f).Q) < 1e-6, W("S11: przy zerowym poborze przeplyw = 0"));
    Wezly[o].Przeplyw = 5;
}

// The length comes from the node coordinates, height included: 3 m across and 4 m up make 5 m.
// Leaving out the height would give 3 m.
void TSymulacjaInzyniera::S12()
{
    WyczyscModel();
    const int src = DodajWezelSymulacji(rwZrodlo, 0, 0, 0, 0);
    const int o = DodajWezelSymulacji(rwOdplyw, 3, 0, 4, 2);
    const int f = DodajOdcinekSymulacji(src, o, 50);
    Sprawdz(Oblicz(), W("S12: odcinek ukosny policzony"));
    Policzone(std::abs(O(f).Dlug - 5) < 1e-9, W("S12: dlugosc skosu 3-4-5 = 5,000 m (") + L(6, O(f).Dlug) + u')');
}

// Both sources sit 10 m from the junction on the same bore, yet they deliver 300 and 200 m³/h.
// This shows that given source flows are kept and not evened out by the resistances.
void TSymulacjaInzyniera::S13()
{
    WyczyscModel();
    TrybObliczen = 1;
    PowietrzeA();
    const int s1 = DodajWezelSymulacji(rwZrodlo, 0, 0, 0, 300);
    const int s2 = DodajWezelSymulacji(rwZrodlo, 20, 0, 0, 200);
    const int n = DodajWezelSymulacji(rwWezel, 10, 0, 0, 0);
    const int o = DodajWezelSymulacji(rwOdplyw, 10, 0, 5, 0);
    const int f = DodajOdcinekSymulacji(s1, n, 160);
    const int u = DodajOdcinekSymulacji(s2, n, 160);
    const int v = DodajOdcinekSymulacji(n, o, 200);
    SprawdzObliczenie(W("S13: dwa zrodla na wspolna siec ("));
    Policzone(std::abs(AQ(v) - 500) < 0.001, W("S13: odplyw = suma obu zrodel (") + L(1, AQ(v)) + W(" m3/h)"));
    Policzone(std::abs(AQ(f) - 300) < 0.001, W("S13: pierwsze zrodlo daje 300"));
    Policzone(std::abs(AQ(u) - 200) < 0.001, W("S13: drugie zrodlo daje 200"));
    Policzone(MaksBladCiaglosci() < 1e-6, W("S13: ciaglosc w wezle laczacym zrodla"));
    UstawWode();
    TrybObliczen = 0;
}

// The demand fixes the flow, so closing the valve does not slow the water. The whole effect of
// raising zeta from 2 to 20 has to appear as a larger drop.
void TSymulacjaInzyniera::S14()
{
    UstawWode();
    const int f = JednaRura(50);
    Odcinki[f].Zawor = zwRegulacyjny;
    Odcinki[f].ZetaZaworu = 2;
    Oblicz();
    const double przed = O(f).DpRazem;
    Odcinki[f].ZetaZaworu = 20;
    Oblicz();
    const double po = O(f).DpRazem;
    Sprawdz(przed < po, W("S14: przymkniecie zaworu podnioslo spadek (") + L(0, przed) + W(" -> ") + L(0, po) + W(" Pa)"));
    // 19964 is 20 * 998.2, zeta times density. At 0.707 m/s the valve takes about 5 kPa.
    Sprawdz(std::abs(O(f).DpZawor - 19964 * O(f).V * O(f).V / 2) < 0.5, W("S14: strata na zaworze = dzeta*rho*v^2/2"));
}

// Adds a filter, checks its share of the drop, and removes it again. The last step shows that
// nothing of it stays behind in the results.
void TSymulacjaInzyniera::S15()
{
    UstawWode();
    const int f = JednaRura(50);
    Oblicz();
    const double baza = O(f).DpRazem, v0 = O(f).V;
    Sprawdz(WstawArm(f, arFiltrSiatkowy), W("S15: filtr wstawiony na odcinek"));
    // Loss type 0 reads the value as a zeta, type 1 as a kvs, and type 2 as a ready pressure
    // difference in Pa.
    Odcinki[f].Arm[0].TypStraty = 0;
    Odcinki[f].Arm[0].Wartosc = 10;
    Oblicz();
    // 9982 is 10 * 998.2, so the filter should add about 2.5 kPa. The speed v0 from the first run
    // can be used because the flow has not changed.
    Sprawdz(std::abs(O(f).DpRazem - baza - 9982 * v0 * v0 / 2) < 0.5,
            W("S15: dzeta armatury dolozyla dokladnie dzeta*rho*v^2/2 (") + L(1, O(f).DpRazem - baza) + W(" Pa)"));
    // The 12 is made up of 10 for the filter, 1 for the inlet at the source and 1 for the outlet
    // at the receiver.
    Sprawdz(std::abs(O(f).ZetaSuma - 12) < 1e-6,
            W("S15: dzeta armatury weszla do sumy dzet odcinka (razem z wlotem i wylotem, ") + L(2, O(f).ZetaSuma) + u')');
    Sprawdz(UsunArm(f, 0), W("S15: element usuniety z odcinka"));
    // Read before the next calculation: the count must drop at the moment of removal.
    Sprawdz(O(f).IleArm == 0, W("S15: licznik armatury wyzerowany"));
    Oblicz();
    Sprawdz(std::abs(O(f).DpRazem - baza) < 1e-6, W("S15: po usunieciu wynik wrocil do wyjsciowego"));
}

void TSymulacjaInzyniera::S16()
{
    UstawWode();
    const int f = JednaRura(50);
    WstawArm(f, arZawRegulacyjny);
    Odcinki[f].Arm[0].TypStraty = 1;
    Odcinki[f].Arm[0].Wartosc = 4;
    // With 5 m³/h through a kvs of 4 this is about 155 970 Pa. kvs is defined for a drop of 1 bar,
    // hence the factor 1e5.
    const double oczekiwana = GestoscPlynu / 1000 * 156250;   // 1e5 · (5/4)² · ρ/1000
    Sprawdz(Oblicz(), W("S16: siec z zaworem kvs policzona"));
    Sprawdz(std::abs(O(f).DpArm - oczekiwana) < 1, W("S16: strata na kvs = 1e5*(Q/kvs)^2*(rho/1000) (program ") +
                                                       L(0, O(f).DpArm) + W(" Pa, katalog ") + L(0, oczekiwana) +
                                                       W(" Pa)"));
    // The pipe is level and is the only segment, so its drop is the whole of what the source must
    // provide.
    Sprawdz(std::abs(WymaganeCisnienieZrodla - O(f).DpRazem) < 2,
            W("S16: wymagane cisnienie zrodla objelo strate na zaworze"));
}

void TSymulacjaInzyniera::S17()
{
    UstawWode();
    const int f = JednaRura(50);
    Oblicz();
    const double baza = WymaganeCisnienieZrodla;
    WstawArm(f, arFiltrPowietrza);
    // A ready pressure difference does not depend on flow, so the required source pressure must
    // rise by 5000 Pa and nothing else.
    Odcinki[f].Arm[0].TypStraty = 2;
    Odcinki[f].Arm[0].Wartosc = 5000;
    Oblicz();
    const double roznica = WymaganeCisnienieZrodla - baza;
    Sprawdz(std::abs(roznica - 5000) < 1,
            W("S17: gotowe dp = 5000 Pa podnioslo wymagane cisnienie zrodla o tyle samo (") + L(1, roznica) + W(" Pa)"));
}

// A pump is entered as a fitting with a negative pressure difference. The case checks that the
// sign works through to the node heads, where the end of the segment must lie higher than its
// start.
void TSymulacjaInzyniera::S18()
{
    UstawWode();
    int src = -1, o = -1;
    const int f = JednaRura(50, &src, &o);
    WstawArm(f, arPompa);
    Odcinki[f].Arm[0].TypStraty = 2;
    Odcinki[f].Arm[0].Wartosc = -20000;
    Sprawdz(Oblicz(), W("S18: siec z pompa policzona"));
    // Heads are in metres of water, and one metre is 998.2 * 9.80665, or about 9789 Pa. The pipe
    // is level, so the difference in head is a pure difference in pressure.
    const double przyrost = (Wezly[o].H - Wezly[src].H) * 998.2 * kG;
    // The pump also has to overcome the resistance of its own segment, so the gain between the
    // nodes is smaller than the 20 000 Pa entered.
    const double oczekiwany = 20000 - O(f).DpLin - O(f).DpMiejsc;
    Sprawdz(Wezly[src].H < Wezly[o].H, W("S18: za pompa cisnienie WYZSZE niz przed (H ") + L(3, Wezly[src].H) +
                                           W(" -> ") + L(3, Wezly[o].H) + W(" m sl. wody)"));
    Sprawdz(std::abs(przyrost - oczekiwany) < 2, W("S18: przyrost = dp pompy minus opory odcinka (") + L(1, przyrost) +
                                                     W(" vs ") + L(1, oczekiwany) + W(" Pa)"));
    Sprawdz(std::abs(O(f).DpArm + 20000) < 1e-6, W("S18: w tabeli pompa pokazana jako -20000 Pa (przyrost)"));
}

// The receiver stands 4 m up, which alone takes about 39.2 kPa. This keeps the required pressure
// above zero after the pump takes off 25 kPa, so the full gain is visible and the cut-off at zero
// does not come into play.
void TSymulacjaInzyniera::S18b()
{
    WyczyscModel();
    const int src = DodajWezelSymulacji(rwZrodlo, 0, 0, 0, 0);
    const int n = DodajWezelSymulacji(rwWezel, 6, 0, 0, 0);
    const int o = DodajWezelSymulacji(rwOdplyw, 6, 0, 4, 3);
    const int f = DodajOdcinekSymulacji(src, n, 50);
    DodajOdcinekSymulacji(n, o, 50);
    // The open system is set outright, because the height counts towards the source only in that
    // mode.
    UkladOtwarty = true;
    Sprawdz(Oblicz(), W("S18b: instalacja pod gore policzona"));
    const double baza = WymaganeCisnienieZrodla;
    WstawArm(f, arPompa);
    Odcinki[f].Arm[0].TypStraty = 2;
    Odcinki[f].Arm[0].Wartosc = -25000;
    Sprawdz(Oblicz(), W("S18b: ta sama instalacja z pompa policzona"));
    Sprawdz(std::abs(baza - WymaganeCisnienieZrodla - 25000) < 2,
            W("S18b: pompa OBNIZYLA wymagane cisnienie zrodla o swoj przyrost (") + L(0, baza) + W(" -> ") +
                L(0, WymaganeCisnienieZrodla) + W(" Pa)"));
}

// Fills a segment to its limit of eight fittings, then tries a ninth and removes one from the
// middle.
void TSymulacjaInzyniera::S19()
{
    UstawWode();
    const int f = JednaRura(50);
    bool wszystkie = true;
    // The insertion stands on the left of && so that it runs in every pass, even after an earlier
    // one has failed.
    for (int i = 0; i < 8; ++i) wszystkie = WstawArm(f, arZawKulowy) && wszystkie;
    Sprawdz(wszystkie && O(f).IleArm == 8, W("S19: zmiescilo sie ") + C(8) + W(" elementow"));
    Sprawdz(!WstawArm(f, arZawKulowy), W("S19: kolejny element ODRZUCONY, nic nie nadpisane"));
    Sprawdz(O(f).IleArm == 8, W("S19: licznik nie urosl ponad limit"));
    // The left side of && runs first, so the count is read after the removal.
    Sprawdz(UsunArm(f, 3) && O(f).IleArm == 7, W("S19: usuniecie ze srodka listy dziala"));
}

// Follows total, static and dynamic pressure along three segments with a pump in the middle one.
// The chart is built from the calculated results, so it has to come after the calculation.
void TSymulacjaInzyniera::S20()
{
    WyczyscModel();
    const int src = DodajWezelSymulacji(rwZrodlo, 0, 0, 0, 0);
    const int j1 = DodajWezelSymulacji(rwWezel, 5, 0, 0, 0);
    const int j2 = DodajWezelSymulacji(rwWezel, 12, 0, 0, 0);
    const int o = DodajWezelSymulacji(rwOdplyw, 20, 0, 0, 8);
    const int f = DodajOdcinekSymulacji(src, j1, 80);
    const int u = DodajOdcinekSymulacji(j1, j2, 80);
    const int v = DodajOdcinekSymulacji(j2, o, 65);
    WstawArm(u, arPompa);
    Odcinki[u].Arm[0].TypStraty = 2;
    Odcinki[u].Arm[0].Wartosc = -25000;
    Sprawdz(Oblicz(), W("S20: siec z pompa na srodku policzona"));
    const TProfil p(src, o);
    // Each segment gives a start and an end point, so points 0 and 1 belong to f, 2 and 3 to u
    // with the pump, 4 and 5 to v.
    Sprawdz(p.n == 6, W("S20: trasa objela wszystkie 3 odcinki (") + C(p.n) + W(" punktow)"));
    Sprawdz(CzyOdcinekNaTrasie(src, o, u), W("S20: trasa prowadzi przez odcinek z pompa"));
    // Without all six points the fixed indices below would run past the end of the series.
    if (!p.Pelny(6)) return;
    bool rosnie = true, suma = true;
    // Equal neighbours are allowed: the end of one segment and the start of the next lie at the
    // same distance along the route.
    for (int i = 1; i < 6; ++i)
        if (p.odl[i] < p.odl[i - 1] - 1e-9) rosnie = false;
    for (int i = 0; i < 6; ++i)
        if (std::abs(p.calk[i] - (p.stat[i] + p.dyn[i])) > 1e-6) suma = false;
    Sprawdz(rosnie, W("S20: odleglosc wzdluz trasy nie cofa sie"));
    Sprawdz(std::abs(p.odl[5] - (O(f).Dlug + O(u).Dlug + O(v).Dlug)) < 1e-6,
            W("S20: dlugosc trasy = suma dlugosci odcinkow (") + L(2, p.odl[5]) + W(" m)"));
    Sprawdz(suma, W("S20: p calkowite = p statyczne + p dynamiczne w kazdym punkcie"));
    Sprawdz(std::abs(p.dyn[0] - O(f).V * O(f).V * 998.2 / 2) < 1e-6,
            W("S20: p dynamiczne = rho*v^2/2 pierwszego odcinka"));
    Sprawdz(p.calk[2] < p.calk[3], W("S20: p calkowite ROSNIE na odcinku z pompa (") + L(0, p.calk[2]) + W(" -> ") +
                                       L(0, p.calk[3]) + W(" Pa)"));
    Sprawdz(p.calk[3] > p.calk[5], W("S20: za pompa p calkowite maleje wzdluz rury"));
    Sprawdz(std::abs(p.dyn[4] - p.dyn[5]) < 1e-9, W("S20: p dynamiczne stale wzdluz odcinka"));
    // Point 2 is in the 80 mm pipe and point 4 in the 65 mm one. At equal flow the dynamic
    // pressure grows by (80/65)^4, about 2.3 times, hence the jump.
    Sprawdz(std::abs(p.dyn[4] - p.dyn[2]) > 1e-6, W("S20: p dynamiczne SKACZE przy zmianie przekroju (80 -> 65)"));
}

// Runs one pipe of nominal size 63 through the three ways of reading that number: as a bore, as an
// outer diameter with a wall, and as an outer diameter with an SDR. The mode is global and is set
// back to 0 at the end.
void TSymulacjaInzyniera::S21()
{
    const int f = JednaRura(63);
    TrybSzeregu = 0;
    // Reads the current result at each call, so the same lambda serves after every recalculation.
    // Dh is in metres, hence the factor 1000.
    auto d = [f] { return O(f).Dh * 1000; };
    Sprawdz(Oblicz(), W("S21: tryb DN policzony"));
    Sprawdz(std::abs(d() - 63) < 1e-6,
            W("S21: przy DN liczba z szeregu JEST srednica wewnetrzna (d = ") + L(2, d()) + W(" mm)"));
    const double baza = O(f).DpLin;
    TrybSzeregu = 1;
    GruboscScianki = 5.8;
    Sprawdz(Oblicz(), W("S21: tryb Dz + scianka policzony"));
    // The wall is taken off on both sides: 63 - 2 * 5.8 = 51.4 mm.
    Sprawdz(std::abs(d() - 51.4) < 1e-6, W("S21: przy Dz + scianka d = Dz - 2e = ") + L(2, d()) + W(" mm"));
    // By the fifth power of the bore alone the drop should be about (63/51.4)^5 = 2.8 times
    // larger.
    Sprawdz(baza < O(f).DpLin,
            W("S21: wezsza rura daje WIEKSZY spadek (") + L(0, baza) + W(" -> ") + L(0, O(f).DpLin) + W(" Pa)"));
    TrybSzeregu = 2;
    SDR = 11;
    Sprawdz(Oblicz(), W("S21: tryb Dz + SDR policzony"));
    // SDR is the outer diameter divided by the wall, so the bore is 63 * 9 / 11 = 51.55 mm.
    Sprawdz(std::abs(d() - 63 * (1 - 2.0 / 11)) < 1e-6, W("S21: przy SDR d = Dz*(1-2/SDR) = ") + L(2, d()) + W(" mm"));
    TrybSzeregu = 1;
    // Twice this wall is 800 mm, so the plain formula would give a negative bore. The calculation
    // must still finish with a positive one.
    GruboscScianki = 400;
    // Stored first because the message reads the bore through d(), and the order of evaluating
    // arguments is not fixed.
    const bool absurd = Oblicz();
    Sprawdz(absurd && O(f).Dh > 0,
            W("S21: absurdalna scianka nie wywala obliczen (d = ") + L(2, d()) + W(" mm)"));
    TrybSzeregu = 2;
    SDR = 11;
    Odcinki[f].DNmm = 0;
    Sprawdz(Oblicz(), W("S21: autodobor w trybie Dz policzony"));
    Sprawdz(RozmiarZSzereguJest(O(f).DN),
            W("S21: dobrana srednica pochodzi z szeregu ZEWNETRZNEGO (\u00D8") + L(0, O(f).DN) + u')');
    Sprawdz(d() < O(f).DN - 1e-6, W("S21: srednica do obliczen mniejsza niz nominal (swiatlo rury)"));
    TrybSzeregu = 0;
}

// Follows the default local losses: 1 at a source, 1 at a receiver, none at a junction in between.
// Splitting the pipe in two shows to which segment each of them is added.
void TSymulacjaInzyniera::S23()
{
    int src = -1, o = -1;
    int f = JednaRura(50, &src, &o);
    Sprawdz(Oblicz(), W("S23: prosta rura policzona"));
    Sprawdz(std::abs(ZetaWezla(src) - 1) < 1e-9, W("S23: zrodlo dostalo domyslna dzete 1,0"));
    Sprawdz(std::abs(ZetaWezla(o) - 1) < 1e-9, W("S23: odbiornik dostal domyslna dzete 1,0"));
    Sprawdz(std::abs(O(f).ZetaSuma - 2) < 1e-9, W("S23: odcinek od zrodla do odbiornika ma sume dzet 2,0"));
    // 1996.4 is 2 * 998.2, so the inlet and the outlet together cost about 499 Pa here.
    Sprawdz(std::abs(O(f).DpMiejsc - 1996.4 * O(f).V * O(f).V / 2) < 0.5,
            W("S23: strata miejscowa = 2*rho*v^2/2 (") + L(1, O(f).DpMiejsc) + W(" Pa)"));
    WyczyscModel();
    src = DodajWezelSymulacji(rwZrodlo, 0, 0, 0, 0);
    const int n = DodajWezelSymulacji(rwWezel, 5, 0, 0, 0);
    o = DodajWezelSymulacji(rwOdplyw, 10, 0, 0, 5);
    f = DodajOdcinekSymulacji(src, n, 50);
    const int u = DodajOdcinekSymulacji(n, o, 50);
    Oblicz();
    Sprawdz(std::abs(ZetaWezla(n)) < 1e-9, W("S23: wezel posredni NIE dostaje dzety wlotu"));
    Sprawdz(std::abs(O(f).ZetaSuma - 1) < 1e-9, W("S23: odcinek przy zrodle ma dzete 1,0"));
    Sprawdz(std::abs(O(u).ZetaSuma - 1) < 1e-9, W("S23: odcinek przy odbiorniku ma dzete 1,0"));
    // The flag tells a zeta of 0 chosen by the user from one that was not entered. Judging by the
    // value alone would bring the default of 1 back.
    Wezly[o].ZetaZadana = true;
    Wezly[o].Zeta = 0;
    Oblicz();
    Sprawdz(std::abs(O(u).ZetaSuma) < 1e-9, W("S23: wlasna dzeta uzytkownika (0) zastapila domyslna"));
    Wezly[o].Zeta = 2.5;
    Oblicz();
    Sprawdz(std::abs(O(u).ZetaSuma - 2.5) < 1e-9, W("S23: wlasna dzeta 2,5 weszla do obliczen"));
}

// Checks how a route is found in a branched network, including one that runs against the drawn
// direction and one that starts and ends at the same node.
void TSymulacjaInzyniera::S24()
{
    WyczyscModel();
    const int src = DodajWezelSymulacji(rwZrodlo, 0, 0, 0, 0);
    const int n = DodajWezelSymulacji(rwWezel, 6, 0, 0, 0);
    const int o1 = DodajWezelSymulacji(rwOdplyw, 12, 0, 0, 4);
    const int o2 = DodajWezelSymulacji(rwOdplyw, 6, 0, 5, 2);
    const int f = DodajOdcinekSymulacji(src, n, 50);
    const int u = DodajOdcinekSymulacji(n, o1, 40);
    const int v = DodajOdcinekSymulacji(n, o2, 32);
    Sprawdz(Oblicz(), W("S24: siec z dwoma odbiornikami policzona"));
    const TProfil p1(src, o1);
    Sprawdz(p1.n == 4, W("S24: trasa zrodlo->odbiornik 1 ma 2 odcinki (") + C(p1.n) + W(" punktow)"));
    const TProfil p2(src, o2);
    Sprawdz(p2.n == 4, W("S24: trasa zrodlo->odbiornik 2 tez ma 2 odcinki"));
    // back() on an empty series is not allowed, so a missing route gives 0 here and fails the
    // check below. The expected length is 6 + 5 = 11 m.
    const double koniec = p2.odl.isEmpty() ? 0 : p2.odl.back();
    Sprawdz(!p2.odl.isEmpty() && std::abs(koniec - (O(f).Dlug + O(v).Dlug)) < 1e-6,
            W("S24: dlugosc trasy zgodna z geometria (") + L(2, koniec) + W(" m)"));
    Sprawdz(CzyOdcinekNaTrasie(src, o2, v) && !CzyOdcinekNaTrasie(src, o2, u), W("S24: trasa idzie WLASCIWA galezia"));
    // The route goes back along u to the junction and then out along v: two segments and four
    // points, although u is drawn the other way.
    Sprawdz(TProfil(o1, o2).n == 4, W("S24: trasa miedzy dwoma odbiornikami przechodzi przez wezel wspolny"));
    Sprawdz(TProfil(src, src).n == 0, W("S24: trasa z wezla do niego samego = brak wykresu, bez wyjatku"));
    int od = -1, doW = -1;
    // Fills both variables. They start at -1, which is no valid node index, so a call that left
    // them alone could not pass the check.
    DomyslnaTrasa(od, doW);
    Sprawdz(od == src && (doW == o1 || doW == o2), W("S24: trasa domyslna prowadzi od zrodla do obiegu krytycznego"));
}

// The pressure unit follows the current fluid: kPa for a liquid, Pa for a gas. The fluid must
// therefore be set before each group of checks, and water is put back at the end.
void TSymulacjaInzyniera::S22()
{
    UstawWode();
    Sprawdz(!CzyGaz(), W("S22: woda rozpoznana jako ciecz"));
    Sprawdz(JednostkaCisnienia() == QLatin1String("kPa"), W("S22: dla cieczy jednostka to kPa"));
    Sprawdz(std::abs(PaNaJednostke(12345) - 12.345) < 1e-9, W("S22: przeliczenie Pa -> kPa"));
    Sprawdz(std::abs(JednostkaNaPa(12.345) - 12345) < 1e-6, W("S22: przeliczenie kPa -> Pa"));
    // Argument 2 is the loss type for a ready pressure difference, the one whose value has a
    // pressure unit.
    Sprawdz(OpisPolaStraty(2).contains(QLatin1String("kPa")), W("S22: okno armatury pyta o Δp w kPa"));
    PowietrzeB();
    Sprawdz(CzyGaz(), W("S22: powietrze rozpoznane jako gaz"));
    Sprawdz(JednostkaCisnienia() == QLatin1String("Pa"), W("S22: dla gazu jednostka to Pa"));
    Sprawdz(std::abs(PaNaJednostke(250) - 250) < 1e-9, W("S22: dla gazu bez przeliczania"));
    Sprawdz(OpisPolaStraty(2).contains(QLatin1String("Pa")), W("S22: okno armatury pyta o Δp w Pa"));
    Sprawdz(std::abs(JednostkaNaPa(PaNaJednostke(777)) - 777) < 1e-9,
            W("S22: przejscie tam i z powrotem nie gubi wartosci"));
    UstawWode();
}

}  // namespace network::samotest
