#pragma once
// The built-in table of 76 fluids with reference properties at about 20 °C and
// 1 atm, shared by the pipe pressure-loss calculator and the network editor's
// fluid list. The position of a fluid in the table is its fluid index, the key
// of the property coefficients below. Built once, on first request, and handed
// out as an implicitly shared array (never a copy of the entries).
#include <QString>
#include <QVector>

namespace network {

// One fluid of the table.
struct TFluidRec {
    QString NamePL;            // Polish name
    QString NameEN;            // English name
    bool IsCompressible;       // gases and steam (entries 1..30)
    double DensityRef;         // reference density [kg/m³]
    double MuRef;              // reference dynamic viscosity [Pa·s]
    double MolarMass;          // molar mass [kg/kmol]; 0 = none
    QString RefInfoPL;         // note on the reference conditions, Polish
    QString RefInfoEN;         // the same in English
};

using TBazaPlynow57 = QVector<TFluidRec>;

// Number of entries of the built table.
inline constexpr int LiczbaPlynow57 = 76;

// The table is built once, on the first request from any thread, and never
// changes after that: every holder shares the same array. BazaPlynow57 itself
// lives in the source file; callers reach it through PobierzBazePlynow.

// True once the table has been built (by the first request).
bool BazaPlynow57Zbudowana();

// Appends one entry to the table under construction. Refused (false, nothing
// changes) once the table has been built: a shared table never grows.
bool DodajPlyn(const QString& NamePL, const QString& NameEN, bool IsCompressible, double DensityRef, double MuRef,
               double MolarMass, const QString& RefInfoPL, const QString& RefInfoEN);
// Empties the table and fills it with the 76 entries in table order. Refused
// (false, nothing changes) once the table has been built.
bool BudujBazePlynow();
// Builds the table on the first call (thread-safe, once) and hands out a shared
// reference to the same array.
void PobierzBazePlynow(TBazaPlynow57& out);
TBazaPlynow57 PobierzBazePlynow();

// Property coefficients keyed by fluid index; defaults outside their lists.
double StalaGazowaRodzaju57(int index);            // Rs [J/(kg·K)], 0 outside 1..30
double StalaSutherlanda57(int index);              // C [K], 111 outside 1..30
double RozszerzalnoscCieczy57(int index);          // β [1/K], 0.0008 outside 31..75
double WspolczynnikLepkosciCieczy57(int index);    // B [K], 1800 outside 31..75

}  // namespace network
