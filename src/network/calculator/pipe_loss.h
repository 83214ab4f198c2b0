#pragma once
// Pressure loss of one straight pipe or duct segment (Darcy–Weisbach) for any
// fluid of the fluids table or a fluid typed by the user: pressure, vacuum and
// gravity (partly filled pipe) flow, and the sizing of a circular pipe for a
// maximum unit pressure drop. Liquids and the user's fluid are incompressible;
// steam is incompressible with ρ and μ from pressure and temperature; the
// table's gases follow an isothermal compressible model with factor Z.
// Everything runs headless on an input record in the units below; the
// calculator window converts its fields to them and writes the results back.
#include <QString>
#include <optional>

namespace network {

enum class RodzajPrzeplywu57 { Cisnieniowy, Grawitacyjny, Podcisnieniowy };

// Inputs in internal units, blank fields already read as their defaults.
struct TDaneObliczen57 {
    int k = 0;                      // fluid index 0..75; 0 = user parameters
    bool gazUzytkownika = false;    // the user called fluid 0 a gas
    RodzajPrzeplywu57 przeplyw = RodzajPrzeplywu57::Cisnieniowy;
    bool dobor = false;             // diameter sizing (never in gravity flow)
    bool prostokatny = false;       // rectangular A × B instead of circular D
    double D = 0, A = 0, B = 0;     // [m]
    double rho = 0;                 // [kg/m³]: liquid ref., gas normal, user actual
    double mu = 0;                  // [Pa·s]
    double Q = 0;                   // [m³/h]; steam: mass flow [kg/h]
    double L = 0;                   // [m]
    double Jmax = 0;                // [Pa/m], sizing
    double eps = 0;                 // roughness [m]
    double zeta = 0;                // Σζ [-]; gravity: slope i [%]
    double dpa = 0;                 // additional loss [bar]; gravity: filling h/hmax [%]
    double p1 = 1.01325;            // inlet pressure [bar(a)]
    double t = 20;                  // [°C]; see DomyslnaTemperatura57
    double Z = 1;                   // compressibility factor
    double pb = 1;                  // atmospheric pressure [bar]
    double RsPole = 0;              // gas constant typed by the user [J/(kg·K)]
};

// Results in internal units; a result not produced stays empty.
struct TWynikiObliczen57 {
    int komunikat = 0;              // 0 none, 1..22 a check failed, KomunikatBledLiczbowy57 non-finite
    double tsatKomunikatu = 0;      // Tsat [°C] of message 7
    std::optional<double> F;        // cross-section [m²] (gravity: wetted area)
    std::optional<double> v;        // [m/s] (table gas: at normal conditions)
    std::optional<double> m;        // mass flow [kg/s]
    std::optional<double> Re, lambda;
    std::optional<QString> rezim;   // regime text
    std::optional<double> rho;      // working density [kg/m³]
    std::optional<double> mu;       // working viscosity [Pa·s]
    std::optional<double> Qr;       // actual flow [m³/h]
    std::optional<double> vr;       // actual velocity [m/s]
    std::optional<double> dp;       // total Δp [Pa]
    std::optional<double> dplBar;   // Δpl [bar]
    std::optional<double> dpmBar;   // Δpm + Δpa [bar]
    std::optional<double> p2a, p1g, p2g;   // [bar]
    std::optional<double> jednostkowy;     // unit loss [Pa/m]
    std::optional<double> Qgraw;    // gravity flow [m³/h]
    std::optional<double> P;        // wetted perimeter [m]
    std::optional<double> Dh;       // hydraulic diameter [m]
    std::optional<double> Ddobrane; // chosen series diameter [m]
    std::optional<double> Ddokladne;// exact diameter D* [m]
    std::optional<double> t;        // Tsat written back as the temperature [°C]
    std::optional<double> mach;     // Mach number to warn about (≥ 0.3 only)
};

// A non-finite intermediate stops the calculation like a floating-point error.
inline constexpr int KomunikatBledLiczbowy57 = 100;

// Runs the calculate button: sizing in sizing mode (outside gravity flow),
// otherwise the pressure-drop calculation.
TWynikiObliczen57 Oblicz57(const TDaneObliczen57& dane, bool polski);
TWynikiObliczen57 DobierzSrednice57(const TDaneObliczen57& dane, bool polski);
TWynikiObliczen57 ObliczSpadek57(const TDaneObliczen57& dane, bool polski);

// Default temperature of a blank field [°C]: 0 for superheated steam, else 20.
double DomyslnaTemperatura57(int k);

// Fluid classes.
bool CzyPara57(int k);          // 4 or 5
bool CzyGazTabeli57(int k);     // 1..30 except steam
bool CzyGazObliczen57(int k, bool gazUzytkownika);

// Friction factor λ for D [m], ε [m], Re: 64/Re below 2300, else Colebrook–White.
double WspolczynnikTarcia57(double D, double eps, double Re);
QString OpisRezimu57(double Re, bool polski);
double TemperaturaNasycenia57(double pBar);               // [°C] from p [bar(a)]
double GestoscPary57(double pBar, double tC);             // [kg/m³]
double LepkoscPary57(double tC);                          // [Pa·s]
double GestoscRobocza57(int k, double rhoRef, double tC, double pBar);   // liquids [kg/m³]
double LepkoscRobocza57(int k, double tC, double muRef);  // liquids [Pa·s]
double LepkoscGazu57(int k, double tC, double muRef);     // table gases, Sutherland [Pa·s]
// Rs [J/(kg·K)]: from the molar mass of table entry k when given, else the typed value.
double StalaGazowaPlynu57(int k, double rsPole);
// Rs of a table gas: the look-up first, then StalaGazowaPlynu57.
double StalaGazowaObliczen57(int k, double rsPole);
// Hydraulic diameter [m] and cross-section [m²] of the conduit: D and πD²/4,
// or 2AB/(A + B) (0 without both sides) and A·B for a rectangle.
double SrednicaHydrauliczna57(const TDaneObliczen57& d);
double PolePrzekroju57(const TDaneObliczen57& d);
// Unit friction loss [Pa/m] of a circular pipe D [m] at Q [m³/h], ρ, μ, ε [m].
double JednostkowySpadek57(double D, double Q, double rho, double mu, double eps);

struct TPrzeplywGrawitacyjny57 {
    double A = 0, P = 0, Q = 0, lambda = 0, Re = 0, v = 0, Dh = 0;   // m², m, m³/h, -, -, m/s, m
};
// Partly filled circular pipe D [m], fill height h [m], slope i [-].
bool PrzeplywGrawitacyjny57(double D, double h, double i, double eps, double rho, double mu,
                            TPrzeplywGrawitacyjny57& wynik);

// Texts of the messages 1..22, Polish or English; the floating-point error has one text.
QString TekstKomunikatu57(int nr, bool polski, double tsat = 0);
// The compressibility warning for Ma; empty below 0.3.
QString OstrzezenieMacha57(double Ma, bool polski);

// The 29 inner diameters of the sizing series [mm].
inline constexpr double SzeregSrednic57[29] = {10, 15, 20, 25, 32, 40, 50, 65, 80, 100, 125, 150, 200, 250, 300,
                                               350, 400, 450, 500, 600, 700, 800, 900, 1000, 1200, 1400, 1600, 1800, 2000};

}  // namespace network
