#pragma once
// The mixing point of two air streams: temperature and humidity ratio mixed by
// mass, the mixing dialog's own property routines of the result, the pressure
// as the main window's pressure label shows it, and OK writing the point, the
// mixing record and optionally the two mixing processes.
//
// Units: t [°C], x [kg/kg], airflows V [m³/h], ρ [kg/m³], pressures [Pa].
#include "chart/chart_document.h"

#include <QString>

namespace dialogs {

// Mass share of stream 2, s = 1 − V1ρA/(V1ρA + V2ρB), then t and x mixed by it.
// False when the result is not a finite number (no mass in either stream).
bool MieszajStrumienie(const TPunktWykresu& a, double V1, const TPunktWykresu& b, double V2, double& t, double& x);

// Saturation pressure [Pa] over water (t ≥ 0 or not a number) or ice, without a
// lower clamp.
double cisnienie_nasycenia_mieszania(double t);
// Dew point: from −40 °C in 0.1 K steps up to the first t' with φ below 1 (or not
// a number) at pressure p; −39.9 at least.
double punkt_rosy_mieszania(double x, double p);
// Wet bulb: down from t in 0.01 K steps along the isenthalp to the first t' with
// φ' of 1 or more (or not a number); returns t' + 0.01.
double temp_mokra_mieszania(double x, double t, double p);

// The pressure [Pa] the main window's pressure label stands for: SI its number
// in hPa, IP its number in in.Hg. False when the text is not a number.
bool CisnienieZEtykiety(const QString& tekst, bool ip, double& p);

// The mixing point record at t, x with the dialog's properties (pressure p for
// all but the dew point, which takes pRosy); label on the right, no links.
TPunktWykresu PunktMieszania(const QString& nazwa, double t, double x, double p, double pRosy);

// The mixing dialog's fields at OK (airflows as typed: m³/h, IP cfm).
struct TPolaMieszania {
    QString nazwa, punkt1, punkt2, v1, v2;
    bool przemiany = false;   // CheckBox1 "CREATE PROCESS"
};
enum class TBladMieszania { Brak, Komunikat, Liczba };
struct TWynikZapisuMieszania {
    TBladMieszania blad = TBladMieszania::Brak;
    QString tekst;           // the message to show
};
// Tests the fields, the names and the free slots, then writes the point, the
// mixing record and with `przemiany` the processes "<source>-<name>" with V1, V2.
// Nothing is written on any message; a non-finite result (both airflows 0)
// answers TBladMieszania::Liczba. WykresZmieniony is set when written.
TWynikZapisuMieszania ZapiszPunktMieszania(const TPolaMieszania& pola, bool ip, double pRosy);

}  // namespace dialogs
