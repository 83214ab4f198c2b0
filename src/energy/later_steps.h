#pragma once
// Steps of a balance run that hand its results on: the air-state series of each
// hour, the monthly sums, the result display, the pie charts and the annual chart.
// Until their own work lands they do the least a run needs of them: the series,
// sums, display and pies take what the run gives and keep nothing; the chart
// reports the temperature extremes of the year.
#include "energy/calculator_state.h"

namespace energy {

// Working values of one selected hour, SI (t [°C], x [kg/kg], RH [%], flows [m³/h],
// mass flows [kg/h], powers [kW]), as the air-state series takes them.
struct TStanGodziny {
    int i = 0, Nr = 0;
    double t0 = 0, RH0 = 0;   // outdoor air of the record
    double t = 0, RH = 0;     // after frost protection
    double etaTW = 0, etaTS = 0, etaX = 0;
    double tiw = 0, xiw = 0, tis = 0, xis = 0, teh = 0, tsc = 0, tsw = 0, tss = 0;
    double tccs = 0, xccs = 0, tdr = 0, Xdr = 0;
    double tref = 0, fiRef = 0, xref = 0;
    double Voa = 0, Vrec = 0, Vs = 0, moa = 0, mex = 0, ms = 0, r = 0;
    double Psf = 0, Prf = 0, rhoW = 0;
};

// Air-state series: cleared at the start of a run, point 0 and points 1..9 of an hour.
void WyczyscSerieStanow21(TDaneKalkulatora& d);
void ZapiszPunktZero21(TDaneKalkulatora& d, const TStanGodziny& g);
void ZapiszPunktyGodziny21(TDaneKalkulatora& d, const TStanGodziny& g);

// Monthly sums, the result display and the pie charts of a finished run.
void PoliczSumyMiesieczne21(TDaneKalkulatora& d);
void PokazWyniki21(TDaneKalkulatora& d);
void WypelnijWykresyKolowe21(TDaneKalkulatora& d);

// Lowest and highest outdoor temperature [°C] the chart found.
struct TEkstremaWykresu {
    bool Sa = false;
    double TMin = 0, TMax = 0;
};
// Redraws the annual chart; returns the extremes of hours 1..IleGodzinWykresu.
TEkstremaWykresu OdswiezWykresRoczny(const TDaneKalkulatora& d);

}  // namespace energy
