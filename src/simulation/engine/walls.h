#pragma once
// The six envelope elements of the simulated room (N, S, E, W walls, roof or
// ceiling, floor) as layered records, and their surface values by element kind.
// All quantities SI.

#include <array>

namespace simulation {

// One layer of an element.
struct TWallLayer {
    bool Enabled = false;  // takes part: a material chosen and d > 0
    int MaterialIdx = 0;   // row of the material table (0 none, −1 no selection)
    double d = 0;          // thickness [m]
    double lambda = 0;     // conductivity [W/(m K)]
    double c = 0;          // specific heat [J/(kg K)]
    double ro = 0;         // density [kg/m³]
    double delta = 0;      // water-vapour permeability [kg/(m s Pa)]
};

// One envelope element. Layers[0] is the outer side, Layers[4] the room side
// (the layers are numbered 1..5 in the window).
struct TWallData {
    bool IsExternal = false;  // faces the outdoors
    bool IsRoof = false;      // element 4
    bool IsFloor = false;     // element 5
    double Rsi = 0;           // inner surface resistance [m² K/W]
    double Rse = 0;           // outer surface resistance [m² K/W]
    double alpha_ze = 0;      // outer surface coefficient [W/(m² K)]
    double alpha_zi = 0;      // inner surface coefficient [W/(m² K)]
    std::array<TWallLayer, 5> Layers{};
    double d_eq = 0;          // total thickness of the counted layers [m]
    double lambda_eq = 0;     // equivalent conductivity [W/(m K)]
    double ro_eq = 0;         // equivalent density [kg/m³]
    double c_eq = 0;          // equivalent specific heat [J/(kg K)]
    double U = 0;             // thermal transmittance [W/(m² K)]
};

inline constexpr int kLiczbaPrzegrod = 6;  // 0 N, 1 S, 2 E, 3 W, 4 R, 5 F

// Program-lifetime state of the elements: the records, whether each is defined by
// layers, and the element the wall window edits.
extern std::array<TWallData, kLiczbaPrzegrod> Walls;
extern std::array<bool, kLiczbaPrzegrod> WallDefined;
extern int CurrentWall;

// Sets Rsi, Rse, alpha_ze, alpha_zi and the roof/floor flags of `wall` for
// element `element` (0..5) by its kind and by wall.IsExternal.
void UstawWartosciPowierzchni(TWallData& wall, int element);

// d_eq, lambda_eq, ro_eq, c_eq and U of `wall` from its layers (those enabled
// with d > 0 and lambda > 0) and its Rsi and Rse (each counted only when
// positive). Sums that are zero give 0, never a division by zero.
void CalcWallEquivalents(TWallData& wall);

}  // namespace simulation
