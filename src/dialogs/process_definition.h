#pragma once
// Computations of the process definition dialog: the airflow in its four units
// from the one typed, and the automatic airflow that removes a direction line's
// total heat gains between the start and the end point of a process.
//
// Units: volume flow V [m³/h], mass flow m [kg/h], cfm, lb/h; ρ [kg/m³];
// heat gains Q [kW]; enthalpy [kJ/kg dry air].
#include <QString>

namespace dialogs {

extern bool EdycjaPrzemiany;  // the dialog edits process WybranaPrzemiana

// One airflow in the four units of the dialog.
struct TPrzeplyw {
    double V = 0;    // [m³/h]
    double m = 0;    // [kg/h]
    double cfm = 0;
    double lbh = 0;  // [lb/h]
};
// The four units from a volume [m³/h] or a mass [kg/h] at density ro [kg/m³].
TPrzeplyw PrzeplywZObjetosci(double V, double ro);
TPrzeplyw PrzeplywZMasy(double m, double ro);

// Density Ro [kg/m³] of the point named `nazwa`; false when no point has that name.
bool GestoscPunktuONazwie(const QString& nazwa, double& ro);

// The airflow V [m³/h] that removes q [kW] between the points named `start` and
// `koniec`: ṁ = |q/(h_start − h_end)|·3600, V = ṁ/ρ_start with the humid-air
// density of the start point; 0 when both names are the same. False when either
// point is missing or the result is not a finite number (equal enthalpies).
bool PrzeplywAutomatyczny(const QString& start, const QString& koniec, double q, double& V);

}  // namespace dialogs
