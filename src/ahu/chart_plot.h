#pragma once
// The AHU selection on the chart: the physics guard that checks each section
// changes the air the way its kind can before anything is drawn, the points,
// processes and slope line of the plot written into the chart tables, the axis
// ranges that make every point visible, and the design points of a climate year.
// Units: t [°C], x [kg/kg], airflows [m³/h].
#include "ahu/calculator.h"

#include <QString>

#include <array>

namespace ahu {

// The two places of the extract point in ComboBox1: below (one point "EA=R")
// or at the top (the extract and the room point apart).
inline const QString kWywiewDolem = QStringLiteral("Wywiew dołem");
inline const QString kWywiewGora = QStringLiteral("Wywiew górą");

// The Polish text while the Polish interface is on, else the English one.
QString TekstPLEN14(const QString& pl, const QString& en);
// "22,5 C" / "72,5 F" (one decimal); "7,25 g/kg" / "50,75 gr/lb" (two decimals).
QString OpisTemperatury14(double t);
QString OpisWilgoci14(double x);

// The guard's verdict: error and warning lines, each ending in CR LF.
struct TWynikStraznikaKCW {
    QString Bledy;
    QString Ostrzezenia;
};
TWynikStraznikaKCW StraznikFizykiKCW(const TKalkulatorKCW& k);
// The message box text of a verdict with errors, or with warnings only.
QString KomunikatBledowStraznika(const TWynikStraznikaKCW& w);
QString KomunikatOstrzezenStraznika(const TWynikStraznikaKCW& w);

// The plot's chain: entries 1..20 of (chart point index, airflow), and the
// entries of the mixing and extract points (0: not drawn).
struct TWpisPrzeplywuKCW {
    int Punkt = 0;
    double V = 0;
};
struct TPrzeplywyKCW {
    std::array<TWpisPrzeplywuKCW, 21> Wpisy{};
    int Ile = 0;
    int WpisMA = 0;
    int WpisEA = 0;
};
extern TPrzeplywyKCW PrzeplywyKCW;

// Adds the points of the plot (when "RYSUJ PUNKTY" is checked) with the label
// position code of the chart settings, and builds the chain.
void RysujPunktyKCW(const TKalkulatorKCW& k);
// Adds the processes along the chain, the recirculation and (when asked) the
// room's SHR line.
void RysujPrzemianyKCW(const TKalkulatorKCW& k);
// Widens the chart's axis ranges so that every point lies inside them.
void DopasujZakresyOsiKCW();

// The design points of the loaded climate year into WynikiKCW: the coldest
// hour (winter) and the hour of the largest enthalpy (summer); ties keep the
// earliest hour. No year: winter 100 C / 100 %, summer 0 / 0 / 0.
void WyznaczPunktyProjektoweKCW();

}  // namespace ahu
