#pragma once
// The built-in table of 52 building materials the wall window offers for each
// layer (row 0 stands for no material), with their names as the language lines
// of the material lists.

#include <QString>

#include <array>

namespace simulation {

struct TMaterialProps {
    const char16_t* Name;  // row name (Polish), the default of its language line
    double Lambda;         // conductivity [W/(m K)]
    double C;              // specific heat [J/(kg K)]
    double Rho;            // density [kg/m³]
    double Delta;          // water-vapour permeability [kg/(m s Pa)]
};

inline constexpr int kLiczbaMaterialow = 52;
inline constexpr int kPierwszaLiniaMaterialow = 2136;  // row r is language line 2136 + r

extern const std::array<TMaterialProps, kLiczbaMaterialow> Materials;

// Text of row `r` in the material lists: its language line, the row's name when
// the line is empty; empty for a row outside 0..51.
QString NazwaMaterialu(int r);

}  // namespace simulation
