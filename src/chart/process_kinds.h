#pragma once
// Process kinds and capacities: the process codes carried by end points and
// their display names, the stamping of codes after a process tool, the heat and
// moisture capacities of every process (SI: kW and kg/h; IP: Btu/h and lb/h),
// the airflow sized to remove a direction line's heat gains, the apparatus dew
// point of a cooling coil and the fixed colours of AHU section kinds.
#include "chart/chart_document.h"

#include <QString>

#include <array>

// Code of a process tool kind (2 mixing, 3 and 6 cooling, 5 heating, 7 adiabatic
// cooling, 8 water and 9 steam humidification, 10 desiccant and 11 condensing
// dehumidification); empty for any other kind.
QString KodPrzemianyDlaRodzaju(int rodzaj);

// Display name of a process code in the interface language; empty for an unknown code.
QString NazwaKoduPrzemiany(const QString& kod);

// The point's process code is exactly "CHLODZENIE".
bool CzyKodChlodzenia(const TPunktWykresu& punkt);

// Display name of process n, cooling split into wet (end X below start X by more
// than 0.00002 kg/kg) and dry; empty when n or its end point is missing.
QString PodajNazwePrzemiany(int n);

// Stamps `kod` on the end points of processes przed + 1 .. IlePrzemian and
// redraws; nothing (and no redraw) when przed ≥ IlePrzemian.
void OznaczPunktyKoncowePrzemian(int przed, const QString& kod);

// The four result texts (Qt, Qs, Ql, W) of each process 1..20 before they are
// cut to the stored ten characters.
using TWynikiPrzemianCale = std::array<std::array<QString, 4>, MaksPrzemian + 1>;

// Rebuilds WynikiPrzemian for every process at CisnienieBarometryczne [Pa] in the
// unit system of the interface; a process whose start or end point is missing
// keeps its texts. `cale`, when given, receives the texts whole.
void PrzeliczWynikiPrzemian(TWynikiPrzemianCale* cale = nullptr);

// Applies AutomatPrzeplywu: every process gets the airflow [m³/h] whose dry-air
// mass carries the line's heat gains [kW, decimal comma] with the linked
// process's enthalpy difference. Nothing changes when the link is off, a name is
// missing, the gains are not a number or the enthalpy difference is zero.
void UstawAutomatycznyStrumienPowietrza();
// Set by the AHU analysis once it has given the processes their actual
// airflows; the automatic airflow then leaves them alone. Emptying the chart
// clears it, since those processes are gone.
extern bool PrzeplywyZAnalizy;

// Apparatus dew point of a cooling and drying process from `start` to `koniec` at
// pressure p [Pa] (not positive: 101325): where the straight line through them
// reaches saturation (t [°C], x [kg/kg]). False for a process that does not both
// cool by more than 0.05 K and dry by more than 0.00002 kg/kg, or that does not
// reach saturation within ten lengths.
bool WyznaczPunktADP(const TPunktWykresu& start, const TPunktWykresu& koniec, double& t, double& x, double p);

// Windows colour (0x00BBGGRR) of an AHU section kind 0..13; white for any other kind.
int KolorSekcji(int rodzaj);
