// Wall window arithmetic: unit factors of its fields, shortest round-trip number
// text, the U shown while typing and the record built on confirmation.
#include "simulation/engine/wall_definition.h"

#include "simulation/engine/materials.h"
#include "simulation/engine/routines.h"

#include "platform/numtext.h"

namespace simulation {

namespace {

// SI → IP factors the window has of its own; thickness, specific heat and
// permeability use the simulation's unit routines (c goes back by 4186.8, not
// by 1/0.0002388459).
constexpr double kLambdaIP = 0.5777893165236444906;   // Btu/(h ft °F) per W/(m K)
constexpr double kRoIP = 0.06243;                     // lb/ft³ per kg/m³
constexpr double kUIP = 0.1761101838;                 // Btu/(h ft² °F) per W/(m² K)

}  // namespace

double DoWyswietlenia55(WielkoscWarstwy q, double si, bool ip)
{
    if (!ip) return si;
    switch (q) {
    case WielkoscWarstwy::d: return m2ft_48(si);
    case WielkoscWarstwy::lambda: return si * kLambdaIP;
    case WielkoscWarstwy::c: return JkgK2BTUlbF_48(si);
    case WielkoscWarstwy::ro: return si * kRoIP;
    case WielkoscWarstwy::delta: return SI2PERM_48(si);
    }
    return si;
}

double ZWyswietlenia55(WielkoscWarstwy q, double shown, bool ip)
{
    if (!ip) return shown;
    switch (q) {
    case WielkoscWarstwy::d: return ft2m_48(shown);
    case WielkoscWarstwy::lambda: return shown / kLambdaIP;
    case WielkoscWarstwy::c: return BTUlbF2JkgK_48(shown);
    case WielkoscWarstwy::ro: return shown / kRoIP;
    case WielkoscWarstwy::delta: return PERM2SI_48(shown);
    }
    return shown;
}

double UDoWyswietlenia55(double U, bool ip)
{
    return ip ? U * kUIP : U;
}

QString TekstLiczby55(double v)
{
    // The general format at rising precision until the text reads back exactly.
    for (int p = 15; p <= 17; ++p) {
        const QString s = numtext::FloatToStrGeneral(v, p);
        double back = 0;
        if (numtext::TryStrToFloat(s, back) && back == v) {
            // A shorter text may read back too (0.1 at 15 digits is already "0,1").
            return s;
        }
    }
    return numtext::FloatToStrGeneral(v, 17);
}

double LiczbaZPola55(const QString& tekst)
{
    return numtext::StrToFloatDef(tekst, 0.0);
}

double UWyswietlane55(const std::array<double, 5>& d, const std::array<double, 5>& lambda, int element,
                      bool external)
{
    double R = 0;
    for (std::size_t k = 0; k < 5; ++k)
        if (d[k] > 0 && lambda[k] > 0) R += d[k] / lambda[k];
    TWallData surf;
    surf.IsExternal = external;
    UstawWartosciPowierzchni(surf, element);
    R += surf.Rsi + surf.Rse;
    return R > 0 ? 1.0 / R : 0.0;
}

QString TekstU55(double U, bool ip)
{
    if (!(U > 0)) return QStringLiteral("0");
    return numtext::FloatToStr(numtext::RoundHalfEven(UDoWyswietlenia55(U, ip), 3));
}

QString JednostkaU55(bool ip)
{
    return ip ? QStringLiteral("Btu/(h ft2 F)") : QStringLiteral("W/m2K");
}

TWallData ZbudujPrzegrode55(int element, bool external, const std::array<WierszWarstwy55, 5>& rows, bool& defined)
{
    TWallData w;
    w.IsExternal = external;
    UstawWartosciPowierzchni(w, element);
    defined = false;
    for (std::size_t k = 0; k < 5; ++k) {
        TWallLayer& l = w.Layers[k];
        const WierszWarstwy55& r = rows[k];
        l.MaterialIdx = r.MaterialIdx;
        l.d = r.d;
        l.lambda = r.lambda;
        l.c = r.c;
        l.ro = r.ro;
        l.delta = r.delta;
        l.Enabled = l.MaterialIdx > 0 && l.d > 0;
        defined = defined || l.Enabled;
    }
    if (defined) CalcWallEquivalents(w);
    return w;
}

int WybierzMaterial55(TWallData& wall, int k, int index)
{
    if (index < 0 || index >= kLiczbaMaterialow) index = 0;
    if (k < 0 || k > 4) return index;
    const TMaterialProps& m = Materials[std::size_t(index)];
    TWallLayer& l = wall.Layers[std::size_t(k)];
    l.MaterialIdx = index;
    l.Enabled = index != 0;
    l.lambda = m.Lambda;
    l.c = m.C;
    l.ro = m.Rho;
    l.delta = m.Delta;
    return index;
}

}  // namespace simulation
