// Value texts of the analysis in the selected unit system: SI values converted
// to IP with the program's converters, rounded halves to even, decimal comma.
#include "analysis/formatters.h"

#include "physics/converters.h"
#include "platform/numtext.h"
#include "core/interface_state.h"

namespace analysis {

namespace {

QString JednoMiejsce(double v)
{
    return numtext::FloatToStr(numtext::RoundHalfEven(v, 1));
}

QString Calkowita(double v)
{
    return numtext::FloatToStr(numtext::RoundHalfEven(v, 0));
}

}  // namespace

QString FormatujTemperatureSIIP(double t)
{
    return core::CzyIP() ? JednoMiejsce(T2F(t)) + QStringLiteral(" F") : JednoMiejsce(t) + QStringLiteral(" C");
}

QString FormatujRozniceTemperaturSIIP(double dt)
{
    return core::CzyIP() ? JednoMiejsce(1.8 * dt) + QStringLiteral(" F") : JednoMiejsce(dt) + QStringLiteral(" K");
}

QString FormatujPrzeplywSIIP(double v)
{
    return core::CzyIP() ? Calkowita(V2CFM(v)) + QStringLiteral(" CFM") : Calkowita(v) + QStringLiteral(" m3/h");
}

QString FormatujMocSIIP(double q)
{
    return core::CzyIP() ? Calkowita(Q2BTU(q)) + QStringLiteral(" Btu/h")
                          : numtext::FixedStr(q, 2) + QStringLiteral(" kW");
}

QString FormatujZawartoscWilgociSIIP(double x)
{
    return core::CzyIP() ? numtext::FixedStr(X2W(x), 2) + QStringLiteral(" gr/lb")
                          : numtext::FixedStr(x, 2) + QStringLiteral(" g/kg");
}

QString FormatujStrumienWodySIIP(double mw)
{
    return core::CzyIP() ? numtext::FixedStr(KGH2LBH(mw), 2) + QStringLiteral(" lb/h")
                          : numtext::FixedStr(mw, 2) + QStringLiteral(" kg/h");
}

QString FormatujSpadekCisnieniaSIIP(double dp)
{
    return core::CzyIP() ? numtext::FixedStr(PA2INWG(dp), 2) + QStringLiteral(" in. w.g.")
                          : Calkowita(dp) + QStringLiteral(" Pa");
}

QString FormatujLiczbeTemperaturySIIP(double t)
{
    return JednoMiejsce(core::CzyIP() ? T2F(t) : t);
}

QString FormatujLiczbePrzeplywuSIIP(double v)
{
    return Calkowita(core::CzyIP() ? V2CFM(v) : v);
}

}  // namespace analysis
