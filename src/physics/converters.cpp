// SI/IP unit converters: each the single formula of its pair, in its written order
// of operations, on an extended-precision copy of the argument.
#include "physics/converters.h"

namespace {
using E = long double;
}

// Converts single values between SI and IP units with stateless functions that can be called in
// any order; nothing is range-checked, so a NaN comes out as NaN. Here the product is formed
// first, so 9 / 5 is never an integer division: 25 gives 225, 45, then 77.
double T2F(double x) { return double(E(x) * 9 / 5 + 32); }
// The offset goes before the division, undoing T2F in reverse order: 77 gives 45, then 25.
double F2T(double x) { return double((E(x) - 32) / 1.8L); }
// Scaling precedes the shift: 50 gives 21.496, then 29.177. H2I must subtract first to return to
// 50.
double I2H(double x) { return double(E(x) * 0.42992L + 7.681L); }
double H2I(double x) { return double((E(x) - 7.681L) / 0.42992L); }
double Di2Btulb(double x) { return double(E(x) * 0.42992L); }
// This factor is rounded separately from the 0.42992 of Di2Btulb, so a round trip is not exact:
// 100 becomes 42.992 and returns as about 99.9994.
double Btulb2Di(double x) { return double(E(x) * 2.326L); }
double X2W(double x) { return double(E(x) * 7); }
double W2X(double x) { return double(E(x) / 7); }
double RO2D(double x) { return double(E(x) * 0.06243L); }
double D2RO(double x) { return double(E(x) / 0.06243L); }
double Q2BTU(double x) { return double(E(x) * 3412); }
double BTU2Q(double x) { return double(E(x) / 3412); }
// The factor is a thousandth of the one in Q2BTU, so the two must be changed together to stay
// consistent.
double Q2KBTU(double x) { return double(E(x) * 3.412L); }
double KBTU2Q(double x) { return double(E(x) / 3.412L); }
double KGH2LBH(double x) { return double(E(x) * 2.204623L); }
double LBH2KGH(double x) { return double(E(x) / 2.204623L); }
double V2CFM(double x) { return double(E(x) * 0.58858L); }
double CFM2V(double x) { return double(E(x) / 0.58858L); }
double PA2INHG(double x) { return double(E(x) / 3386.389L); }
double INHG2PA(double x) { return double(E(x) * 3386.389L); }
double PA2INWG(double x) { return double(E(x) / 249.0889L); }
double INWG2PA(double x) { return double(E(x) * 249.0889L); }
double m2ft(double x) { return double(E(x) / 0.3048L); }
double ft2m(double x) { return double(E(x) * 0.3048L); }
double m32ft3(double x) { return double(E(x) * 35.3146667L); }
double ft32m3(double x) { return double(E(x) * 0.0283168466L); }
double m22ft2(double x) { return double(E(x) * 10.76391042L); }
double ft22m2(double x) { return double(E(x) * 0.09290304L); }
double kg2lb(double x) { return double(E(x) * 2.20462262L); }
double lb2kg(double x) { return double(E(x) * 0.45359237L); }
double Wm2K2BTUft2F(double x) { return double(E(x) * 0.1761101838L); }
double BTUft2F2Wm2K(double x) { return double(E(x) * 5.67826334L); }
double Wm22BTUft2(double x) { return double(E(x) / 3.154591L); }
double BTUft22Wm2(double x) { return double(E(x) * 3.154591L); }
double JkgK2BTUlbF(double x) { return double(E(x) * 0.0002388459L); }
double BTUlbF2JkgK(double x) { return double(E(x) * 4186.8L); }
double PERM2SI(double x) { return double(E(x) * 5.72134886e-11L); }
double SI2PERM(double x) { return double(E(x) / 5.72134886e-11L); }
