#pragma once
// The coil calculator's processes: heating, adiabatic cooling, water and steam
// humidification, desiccant drying, cooling along an SHR line, towards a coil
// temperature or by a bypass factor, and condensing dehumidification, each from
// a given quantity to the end state and back. The lines of the processes are
// followed by stepping the humidity ratio, the end humidity by 60 halvings.
//
// Units: t [°C], x [kg/kg], h [kJ/kg], ρ [kg/m³], relative humidity as a
// fraction, p [Pa], airflow V [m³/h], power Q [kW], water mw [kg/h].
#include "chart/chart_document.h"

#include <QString>

namespace dialogs {

// Kinds of the calculator (the values the point picker mode holds).
inline constexpr int KalkChlodzenieBF = 3, KalkGrzanie = 5, KalkChlodzenieSHR = 6, KalkChlodzenieAdiabatyczne = 7,
                     KalkNawilzanieWoda = 8, KalkNawilzaniePara = 9, KalkOsuszanieSorpcyjne = 10,
                     KalkOsuszanieKondensacyjne = 11;
// True for a kind the calculator computes.
bool CzyRodzajKalkulatora(int rodzaj);

// Language line of the message shown when no start point was loaded yet, and its texts.
inline constexpr int LiniaBrakPunktuStartu = 2981;
QString KomunikatBrakPunktuStartu();

// The start state, taken from a chart point.
struct TStanStartu {
    double t1 = 0, x1 = 0, h1 = 0, ro1 = 0, rh1 = 0, tm1 = 0;
};
TStanStartu StanStartuZPunktu(const TPunktWykresu& punkt);

enum class TLiniaPrzemiany {
    Izentalpa,   // h = h1 (adiabatic cooling, water humidification)
    Para,        // start enthalpy + 2685 kJ per kg of steam
    Sorpcja,     // h1 + 500.2 kJ per kg of water adsorbed
    SHR,         // sensible share of the enthalpy change equal to shr
    Chlodnica,   // straight t–x line from the start to the saturated coil state (tc, xc)
};
struct TLinia {
    TLiniaPrzemiany rodzaj = TLiniaPrzemiany::Izentalpa;
    TStanStartu s;
    double p = 0;
    double shr = 0;           // SHR line [fraction]
    double tc = 0, xc = 0;    // coil line
};

// b1 + (a − a1)/(a2 − a1) × (b2 − b1).
double Interpoluj(double a1, double b1, double a2, double b2, double a);
// Temperature [°C] at humidity ratio x on the line.
double TemperaturaNaLinii(const TLinia& linia, double x);
// The x between xa and xb where the relative humidity on the line equals `cel`
// (exactly 60 halvings); t2 and ps2 receive the state at it.
double SzukajXDlaRH(const TLinia& linia, double xa, double xb, double cel, double& t2, double& ps2);

// End of one calculation: the end state and the computed quantity, or the
// language line of the message (with `dopisek` appended to its text).
struct TKoniecPrzemiany {
    int linia = 0;
    QString dopisek;
    double t2 = 0, x2 = 0, rh2 = 0, ps2 = 0;
    double wartosc = 0;   // kW, kg/h, °C or fraction, as the routine says
};

// Heating: end temperature → power [kW]; power → end temperature [°C].
TKoniecPrzemiany GrzanieMoc(const TStanStartu& s, double p, double V, double t2);
TKoniecPrzemiany GrzanieTemperatura(const TStanStartu& s, double p, double V, double Q);
// Adiabatic cooling: end temperature → efficiency [fraction]; efficiency → end temperature.
TKoniecPrzemiany AdiabatycznaSprawnosc(const TStanStartu& s, double p, double V, double t2);
TKoniecPrzemiany AdiabatycznaTemperatura(const TStanStartu& s, double p, double V, double eta);
// Kinds 8, 9, 10: water mw [kg/h] → end RH; target RH [fraction] → mw.
TKoniecPrzemiany WodaWilgotnosc(int rodzaj, const TStanStartu& s, double p, double V, double mw);
TKoniecPrzemiany WodaStrumien(int rodzaj, const TStanStartu& s, double p, double V, double cel);
// Kind 6 on the SHR line (shr as typed / 100): end temperature → power; power → end temperature.
TKoniecPrzemiany ChlodzenieSHRMoc(const TStanStartu& s, double p, double V, double shr, double tKonca);
TKoniecPrzemiany ChlodzenieSHRTemperatura(const TStanStartu& s, double p, double V, double shr, double QKonca);
// Kind 6 on the coil line: end temperature → power; power → end temperature.
TKoniecPrzemiany ChlodzenieCewkaMoc(const TStanStartu& s, double p, double V, double tc, double t2);
TKoniecPrzemiany ChlodzenieCewkaTemperatura(const TStanStartu& s, double p, double V, double tc, double QKonca);
// Kind 3 (bf fraction): end temperature in `wartosc` (first direction) or power (second).
TKoniecPrzemiany ChlodzenieBF(const TStanStartu& s, double p, double V, double bf, double tc, bool drugi);
// Kind 11 on the SHR line: water removed [kg/h] → end RH; target RH → water removed.
TKoniecPrzemiany OsuszanieSHRWilgotnosc(const TStanStartu& s, double p, double V, double shr, double mw);
TKoniecPrzemiany OsuszanieSHRStrumien(const TStanStartu& s, double p, double V, double shr, double cel);
// Kind 11 on the coil line.
TKoniecPrzemiany OsuszanieCewkaWilgotnosc(const TStanStartu& s, double p, double V, double tc, double mw);
TKoniecPrzemiany OsuszanieCewkaStrumien(const TStanStartu& s, double p, double V, double tc, double cel);

// The calculator's fields as typed (SI, or IP: °F, Btu/h, lb/h, cfm).
struct TPolaKalkulatora {
    QString v;            // Edit4 airflow
    QString dane1;        // Edit5
    QString dane2;        // Edit7
    QString shr;          // Edit12 [%]
    QString tcLinii;      // Edit13
    QString tcBF;         // Edit14
    bool drugi = false;   // RadioButton2
    bool liniaSHR = true; // RadioButton3
};
// The calculation as the window shows it: texts for Edit6 or Edit8 (by the
// direction), Edit10 and Edit11, and the end state; or a message.
struct TWynikKalkulatora {
    bool obliczono = false;
    int linia = 0;           // message line, 0 none
    QString komunikat;       // the whole message text
    QString wynik, edit10, edit11;
    double t2 = 0, x2 = 0, rh2 = 0, ps2 = 0;
    double V = 0;            // airflow [m³/h]
};
// Runs the kind for the direction at pressure p [Pa]; `start` is null before a
// start point was loaded. A kind outside the table computes nothing silently.
TWynikKalkulatora ObliczKalkulator(int rodzaj, const TPolaKalkulatora& pola, bool ip, const TStanStartu* start, double p);

// The end point of DRAW PROCESS from the result, and its label placement by kind
// (empty: the automatic placement).
TPunktWykresu PunktKoncaPrzemiany(const QString& nazwa, const QString& start, const TWynikKalkulatora& w, double p,
                                  int rodzaj);
// DRAW PROCESS after a computed result: tests the end point's and the process's
// names and the free slots, then appends the point and the process
// "<start>-<end>" with the airflow [m³/h]. Empty on success, else the message
// (nothing added). Sets WykresZmieniony when added.
QString ZapiszPrzemianeKalkulatora(int rodzaj, const QString& start, const QString& koniec,
                                   const TWynikKalkulatora& w, double p);

}  // namespace dialogs
