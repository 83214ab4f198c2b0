#pragma once
// Steps of a balance run that hand its results on: the air-state series of each
// hour, the monthly sums, the result display, the pie charts and the year's
// temperature extremes for the curves' design temperatures. Each works on
// the run's copy only, so it may run on the run's worker thread.
#include "energy/calculator_state.h"
#include "energy/messages.h"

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

// Air-state series: all 30 zeroed at the start of a run; point 0 of hour g.i (the
// outdoor air of the record), then at the end of the hour points 1..9 along the
// unit as its ticked sections leave the air. Every psychrometric call takes the
// hour's pressure d.CisnienieObliczen. A field that does not read (the humidifier's
// set point) throws EBladPola, a division by zero EBladObliczen: the run's guard.
void WyczyscSerieStanow21(TDaneKalkulatora& d);
void ZapiszPunktZero21(TDaneKalkulatora& d, const TStanGodziny& g);
void ZapiszPunktyGodziny21(TDaneKalkulatora& d, const TStanGodziny& g, const TTekstJezyka& tekst);

// Annual costs in the prices' currency: heating (heater, frost protection and
// reheater at their own prices), cooling, humidification, fans, water, total.
struct TKosztyRoczne {
    double Kh = 0, Kc = 0, Km = 0, Kf = 0, KH2O = 0, K = 0;
};
TKosztyRoczne KosztyRoczne(const TSumyRoczne& s, const TDaneWejsciowe& w);

// The 13 monthly sums from the hourly arrays (months as fixed hour ranges of a
// 365-day year: 1..744 January .. 8017..8760 December).
void PoliczSumyMiesieczne21(TDaneKalkulatora& d);
// The annual results into the copy's labels (d.Okno.Label), SI or IP as d.IP says.
void PokazWyniki21(TDaneKalkulatora& d);
// The four pies, cleared and filled with four points each (values SI).
void WypelnijWykresyKolowe21(TDaneKalkulatora& d, const TTekstJezyka& tekst);

// Lowest and highest outdoor temperature [°C] of the year.
struct TEkstremaWykresu {
    bool Sa = false;
    double TMin = 0, TMax = 0;
};
// The extremes of the outdoor temperature over hours 1..IleGodzinWykresu of a
// finished run (the curves' design temperatures follow them).
TEkstremaWykresu EkstremaRoku21(const TDaneKalkulatora& d);

}  // namespace energy
