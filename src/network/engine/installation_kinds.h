#pragma once
// The nine kinds of installation the network engine knows (water, glycol,
// steam, compressed air, vacuum, ventilation, gas, sprinklers, gravity drainage):
// recognised from the fluid's names and density, each with recommended velocity
// ranges [m/s], a unit pressure-loss limit [Pa/m], a name and design hints; and
// three small sprinkler design formulas. A kind above 8 is read as 8, below 0 as 0.
#include <QString>

namespace network {

inline constexpr int LiczbaRodzajowInstalacji = 9;

// Kind 0..8 from the Polish and English fluid names and the density [kg/m³].
int RodzajInstalacjiZPlynu(const QString& nazwaPL, const QString& nazwaEN, double gestosc);

void NazwaRodzajuInstalacji(int rodzaj, bool polski, QString& tekst);
void ZalecanePredkosci(int rodzaj, double& sieciMin, double& sieciMax, double& podejsciaMin,
                       double& podejsciaMax);   // [m/s]
double ZalecaneKryteriumR(int rodzaj);          // [Pa/m]
// A paragraph, a blank line, the heading and 3–5 "• " points, lines joined by CR LF.
void WskazowkiProjektowe(int rodzaj, bool polski, QString& tekst);

// Sprinkler design: flow [l/min] = density [mm/min] × area of operation [m²].
double WydatekZGestosci(double gestoscMmMin, double powierzchniaM2);
// Head pressure [bar] = (Q/K)², K [l/(min·bar^0.5)], Q [l/min]; 0 when K ≤ 1e-9.
double CisnienieZKiQ(double K, double Q);
// Heads needed: area of operation / area per head [m²], rounded up; 0 when the area per head ≤ 1e-9.
int LiczbaGlowic(double powNaGlowice, double powDzialania);

}  // namespace network
