#pragma once
// Thermal pass of the network: following the fluid from the sources along the
// flow, the heat each segment loses through its wall and insulation, the fluid
// temperature at its end, its outer surface temperature and, for saturated
// steam, the condensate; streams meeting at a node mix by mass flow. Also the
// insulation materials, the standard thicknesses and the thickness choice.
// Temperatures in °C, lengths in m (thicknesses in mm where named), heat in W.
#include <QString>

namespace network {

struct TIzolacja {
    QString NazwaPL, NazwaEN;
    double Lambda = 0;   // thermal conductivity [W/(m·K)]
    double Tmax = 0;     // highest service temperature [°C]
};

int LiczbaIzolacji();                         // 6
TIzolacja PobierzIzolacje(int i);             // index limited to 0..5
int LiczbaGrubosciIzolacji();                 // 11
double GruboscIzolacjiZSzeregu(int i);        // [mm], index limited to 0..10

// Linear thermal resistance [m·K/W] of a pipe of outside diameter d [m] with
// insulation s [m] of conductivity λ [W/(m·K)] and outer coefficient α [W/(m²·K)].
double OporCieplnyRury(double alfa, double lambda, double s, double d);
double StrataCieplaNaMetr(double R, double Ta, double T);            // [W/m]
double TemperaturaPowierzchni(double alfa, double D, double q, double Ta);
// Fluid temperature after L [m] at capacity rate W [W/K] and resistance R [m·K/W].
double TemperaturaKoncaOdcinka(double W, double R, double L, double Ta, double Tin);
double PunktRosy(double fi, double t);       // φ [%], t [°C] → dew point [°C]
double CieploParowania(double t);            // [J/kg]
double TemperaturaNasycenia(double p);       // p absolute [Pa] → [°C]
// Insulation thickness [mm] meeting criterion 0 (loss ≤ qMaks [W/m]), 1 (surface
// ≤ TsMaks) or 2 (surface 0.5 K above the dew point): 0 when the bare pipe does,
// else the first standard thickness that does, −1 when none does.
double DobierzGruboscIzolacji(int kryterium, double TsMaks, double qMaks, double alfa, double lambda, double d,
                              double fi, double Ta, double Tf);

// Totals of the last thermal pass.
extern double SumaStratCiepla;    // [W]
extern double SumaKondensatu;     // [kg/h]
extern double DlugoscIzolacji;    // insulated length [m]

// The pass over the model: segment results Twe, Twy, StrataW, KondensatKgH,
// Tpow, GrubDobrana; node Ttemp; the totals.
void PoliczTermike();

}  // namespace network
