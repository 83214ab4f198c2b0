#pragma once
// Unit-aware value texts of the analysis answers and messages. Each formatter
// reads the program's unit selector at the moment of the call (SI or IP),
// rounds halves to even and writes the program's decimal comma.
#include <QString>

namespace analysis {

// t [C] → "20,2 C" / "68,4 F" (one decimal, shortest form).
QString FormatujTemperatureSIIP(double t);
// dt [K] → "5 K" / "9 F" (one decimal, shortest form).
QString FormatujRozniceTemperaturSIIP(double dt);
// V [m3/h] → "1000 m3/h" / "589 CFM" (rounded).
QString FormatujPrzeplywSIIP(double v);
// Q [kW] → "1,50 kW" / "5118 Btu/h".
QString FormatujMocSIIP(double q);
// x [g/kg] → "10,00 g/kg" / "70,00 gr/lb".
QString FormatujZawartoscWilgociSIIP(double x);
// mw [kg/h] → "1,00 kg/h" / "2,20 lb/h".
QString FormatujStrumienWodySIIP(double mw);
// dp [Pa] → "249 Pa" / "1,00 in. w.g.".
QString FormatujSpadekCisnieniaSIIP(double dp);
// t [C] → "20,2" / "68,4" (no unit).
QString FormatujLiczbeTemperaturySIIP(double t);
// V [m3/h] → "1000" / "589" (no unit).
QString FormatujLiczbePrzeplywuSIIP(double v);

}  // namespace analysis
