#pragma once
// What the wall window computes, without widgets: the display units of its
// fields (SI or IP), the number text of its fields, the U it shows while the
// user types, the record built when the window is confirmed and the record
// change of a material choice. Values are SI unless a name says "display".

#include "simulation/engine/walls.h"

#include <QString>

#include <array>

namespace simulation {

// The five quantities of a layer row, in the order of its fields.
enum class WielkoscWarstwy { d, lambda, c, ro, delta };

// SI value → the field's display unit (ip) and back. d: m ↔ ft; lambda:
// W/(m K) ↔ Btu/(h ft °F); c: J/(kg K) ↔ Btu/(lb °F); ro: kg/m³ ↔ lb/ft³;
// delta: kg/(m s Pa) ↔ perm-based unit. Without ip the value is unchanged.
double DoWyswietlenia55(WielkoscWarstwy q, double si, bool ip);
double ZWyswietlenia55(WielkoscWarstwy q, double shown, bool ip);
// U [W/(m² K)] → display (Btu/(h ft² °F) in IP).
double UDoWyswietlenia55(double U, bool ip);

// Shortest text that reads back to the same double, with the decimal comma.
QString TekstLiczby55(double v);
// A field's number; text that is no number reads as 0.
double LiczbaZPola55(const QString& tekst);

// The U the window shows for element `element` (0..5) built from rows of
// thickness d [m] and conductivity lambda [W/(m K)]: every row with both > 0
// counts, whatever its material; surface resistances by the element kind and
// `external`. 0 when the total resistance is not positive.
double UWyswietlane55(const std::array<double, 5>& d, const std::array<double, 5>& lambda, int element,
                      bool external);
// The U field's text: UWyswietlane55 in the display unit, rounded to 3 decimals.
QString TekstU55(double U, bool ip);
// Unit label of the U field.
QString JednostkaU55(bool ip);

// One row of the window as read: the material list's index and the five values, SI.
struct WierszWarstwy55 {
    int MaterialIdx = 0;
    double d = 0, lambda = 0, c = 0, ro = 0, delta = 0;
};

// The record of element `element` built from the window (confirmation): surface
// values by kind, each layer enabled when its material row is above 0 and d > 0,
// typed values kept; equivalents and U when a layer is enabled, else all 0.
// `defined` tells whether any layer is enabled.
TWallData ZbudujPrzegrode55(int element, bool external, const std::array<WierszWarstwy55, 5>& rows,
                            bool& defined);

// A material choice in row k (0..4): layer k of `wall` takes the row (index
// outside 0..51 counts as 0; row 0 gives zeros and a disabled layer). Returns
// the index used. Thickness, equivalents and U stay as they are.
int WybierzMaterial55(TWallData& wall, int k, int index);

}  // namespace simulation
