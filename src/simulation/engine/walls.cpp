// Envelope element records and the surface values each kind of element gets
// when its record is built (external wall, roof, floor; any internal element),
// and the equivalent properties and U of a layered record.
#include "simulation/engine/walls.h"

namespace simulation {

std::array<TWallData, kLiczbaPrzegrod> Walls{};
std::array<bool, kLiczbaPrzegrod> WallDefined{};
int CurrentWall = 0;

void UstawWartosciPowierzchni(TWallData& wall, int element)
{
    wall.IsRoof = element == 4;
    wall.IsFloor = element == 5;
    if (!wall.IsExternal) {
        wall.Rsi = 0.13;
        wall.Rse = 0.13;
        wall.alpha_ze = 7.7;
        wall.alpha_zi = 7.7;
    } else if (element == 4) {
        wall.Rsi = 0.10;
        wall.Rse = 0.04;
        wall.alpha_ze = 25;
        wall.alpha_zi = 10;
    } else if (element == 5) {
        // The external floor lies on the ground: no inner resistance is counted.
        wall.Rsi = 0;
        wall.Rse = 0.04;
        wall.alpha_ze = 1000;
        wall.alpha_zi = 5.9;
    } else {
        wall.Rsi = 0.13;
        wall.Rse = 0.04;
        wall.alpha_ze = 25;
        wall.alpha_zi = 7.7;
    }
}

void CalcWallEquivalents(TWallData& wall)
{
    double Sd = 0, Sr = 0, Src = 0, Sro = 0;
    for (const TWallLayer& w : wall.Layers) {
        if (!(w.Enabled && w.d > 0 && w.lambda > 0)) continue;
        Sd += w.d;
        Sr += w.d / w.lambda;
        Src += w.d * w.ro * w.c;
        Sro += w.d * w.ro;
    }
    wall.d_eq = Sd;
    wall.lambda_eq = Sd > 0 && Sr > 0 ? Sd / Sr : 0.0;
    if (Sd <= 0) {
        wall.ro_eq = 0;
        wall.c_eq = 0;
    } else {
        wall.ro_eq = Sro > 0 ? Sro / Sd : 0.0;
        wall.c_eq = wall.ro_eq > 0 && Src > 0 ? Src / (Sd * wall.ro_eq) : 0.0;
    }
    double R = Sr;
    if (wall.Rsi > 0) R += wall.Rsi;
    if (wall.Rse > 0) R += wall.Rse;
    wall.U = R > 0 ? 1.0 / R : 0.0;
}

}  // namespace simulation
