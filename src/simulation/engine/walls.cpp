// Envelope element records and the surface values each kind of element gets
// when its record is built (external wall, roof, floor; any internal element).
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

}  // namespace simulation
