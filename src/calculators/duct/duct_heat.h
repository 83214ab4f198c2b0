#pragma once
// Heat loss or gain of air along one straight insulated duct, round or
// rectangular, running through air of another temperature: the convection
// coefficients, the wall's heat transfer coefficient, the air temperature at
// the duct's end, the heat flow, the dew points and the temperatures through
// the wall at both ends, with the two condensation checks.
#include <QString>

namespace duct {

// The window's field texts (decimal comma), in the window's units.
struct TDaneKanaluCieplo {
    bool okragly = true;
    QString tip, fip;          // duct air at the start [°C], [%]
    QString te, fe;            // surrounding air [°C], [%]
    QString v;                 // airflow [m3/h]
    QString lambda1, delta1;   // wall [W/(m·K)], [mm]
    QString lambda2, delta2;   // insulation [W/(m·K)], [mm]
    QString pb;                // atmospheric pressure [Pa]
    QString we;                // air velocity outside the duct [m/s]
    QString l;                 // duct length [m]
    QString d;                 // diameter or side A [mm]
    QString b;                 // side B [mm]
};

// Temperatures through the wall: inner surface, wall/insulation, outer surface [°C].
struct TScianka {
    double t1 = 0, t2 = 0, t3 = 0;
};

struct TWynikKanaluCieplo {
    QString blad;              // the general error message; empty when computed
    double tik = 0;            // air temperature at the end [°C]
    double alfaI = 0, alfaE = 0;  // convection inside, outside [W/(m2·K)]
    double u = 0;              // wall coefficient [W/(m2·K)]
    double q = 0;              // heat gained by the air, negative when lost [W]
    double w = 0;              // air velocity [m/s]
    double rhoI = 0;           // duct air density [kg/m3]
    double tri = 0, tre = 0;   // dew points of the duct air and of the surroundings [°C]
    TScianka poczatek, koniec;
    bool wykroplenieZewnatrz = false;  // the surroundings' dew point reaches the outer surface
    bool wykroplenieWewnatrz = false;  // the duct air's dew point reaches the inner surface
    bool policzony() const { return blad.isEmpty(); }
};

// The whole calculation. A text that does not convert, a division by zero or
// a logarithm or power without a value gives `blad` and nothing else.
TWynikKanaluCieplo ObliczKanalCieplo(const TDaneKanaluCieplo& dane);

}  // namespace duct
