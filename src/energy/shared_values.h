#pragma once
// Values of the energy calculator that several of its parts share for the whole
// run of the program: the climate year in use, the chart's hour count, the working
// pressure, the supply airflow and recirculation share, the curve tables, the
// week table and the results-ready flag. UI thread only; a balance run works on a
// copy of them (TDaneKalkulatora) and writes them back when it ends.
#include <QString>
#include <array>

#include "energy/psychro21.h"

namespace energy {

// One hour of the calculator's climate year.
struct TGodzinaKlimatu21 {
    int Nr = 0;        // running number of the row, from 1
    int Miesiac = 0;   // month
    int Dzien = 0;     // day of the month
    int Godzina = 0;   // hour as in the source (1..24 in an EPW file)
    double T = 0;      // dry-bulb temperature [°C]
    double RH = 0;     // relative humidity [%]
    double X = 0;      // humidity ratio [kg/kg]; not read by the balance
    double Vs = 0;     // supply airflow of the week table for this hour [m³/h]
    double Vex = 0;    // exhaust airflow of the week table for this hour [m³/h]
    double P = 0;      // barometric pressure of the hour [Pa]
};

inline constexpr int kGodzinRoku = 8760;
// Index 0 is unused so that hour numbers index the table directly.
using TTabelaKlimatu = std::array<TGodzinaKlimatu21, kGodzinRoku + 1>;

// One hour of the week table: supply and exhaust airflow as typed (m³/h, or cfm in IP).
struct TWpisHarmonogramu {
    double Vs = 0;
    double Vex = 0;
};
using THarmonogramTygodnia = std::array<TWpisHarmonogramu, 168>;

extern TTabelaKlimatu GodzinyKlimatu21;
extern int IleGodzinKlimatu21;       // rows of the last climate year read; 0 at start
extern bool KlimatWczytany;          // a project's climate year is current
extern bool CisnienieZKlimatu21;     // the rows carry their own pressure
extern int IleGodzinWykresu;         // hours of the annual chart; 8760 at start
extern double CisnienieObliczen;     // working pressure [Pa], shared with the AHU selection
extern double StrumienNawiewu;       // supply airflow [m³/h]
extern double UdzialRecyrkulacji;    // recirculation share 0..1
extern TKrzywa KrzywaGrzewcza;       // heating curve: te → tsw [°C]
extern TKrzywa KrzywaChlodnicza;     // cooling curve: te → tss [°C]
extern THarmonogramTygodnia HarmonogramTygodnia;
extern bool WynikiGotowe;            // the hourly arrays hold a finished run
// The climate year's place ("City, Country"), its station elevation [m] and the
// mean of its hourly pressures [Pa], from the EPW file's first line and rows or
// from a project file.
extern QString LokalizacjaKlimatu21;
extern double WysokoscStacji21;
extern double SrednieCisnienieKlimatu21;
// The calculator holds work not yet saved to a project file (set when it opens).
extern bool NiezapisanyKZE;
// Per day 1..7 (index 0 unused): the day's exhaust airflows follow its supply airflows.
extern std::array<bool, 8> WywiewZaNawiewem;
// What the component chart window plots: 0 the outdoor air, 1..9 the air after a section.
extern int TrybWykresuSkladnika;

}  // namespace energy
