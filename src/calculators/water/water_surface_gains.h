#pragma once
// Heat and moisture that an open water surface gives to the room air, after
// Nawrocki and Lipska: evaporation driven by the saturation pressure at the
// liquid's surface temperature against the room's vapour pressure, with every
// intermediate quantity of the method. SI units only.
#include <QString>

#include <array>

namespace water {

// Inputs in the window's order (Edit1 .. Edit6): area F [m2], room air ti [°C],
// its humidity φ [%], pressure p [Pa], water tw [°C], air velocity w [m/s].
inline constexpr int kIleDanychWody = 6;
// Results in the window's order (Edit7 .. Edit22): wet bulb [°C], surface
// temperature υpc [°C], dew point [°C], ps(υpc), ps(ti), pg [Pa], α [W/m2K],
// a [-], σ [kg/(s Pa m2)], mp [kg/s], X [g/kg], i [kJ/kg], ρ [kg/m3],
// Qs, Qm, Qc [W].
inline constexpr int kIleWynikowWody = 16;

// The wet-bulb search's step cap: a room state it never reaches is refused.
inline constexpr int kKrokiTermometruMokrego = 1000000;

enum class TStanWody { Policzony, ZlyTekst, Blad };

struct TWynikWody {
    TStanWody stan = TStanWody::Policzony;
    int zlePole = -1;  // the first input that is not a number (ZlyTekst)
    QString blad;      // the general error message's text (ZlyTekst, Blad)
    std::array<QString, kIleWynikowWody> wyniki;  // the texts to show (Policzony)
};

// Wet-bulb temperature [°C] of room air of enthalpy h [kJ/kg] at pressure p
// [Pa]: from −30 °C upward in steps of 0.001 K to the first temperature at
// which saturated air holds at least that enthalpy. False with the general
// error message when a step has no value or none is found within the cap.
bool TemperaturaTermometruMokrego(double h, double p, double& t, QString& blad);

// The whole calculation over the six field texts (decimal comma).
TWynikWody ZyskiOdPowierzchniWody(const std::array<QString, kIleDanychWody>& dane);

}  // namespace water
