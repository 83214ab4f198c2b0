#pragma once
// Small routines the analysis uses while it builds, solves and draws a system:
// inserting a section into the supply chain, adding a chain point with a free
// name and the process from the previous one, section names, dry-air mass flows,
// the weight of the room's moisture gains, humidifier temperatures and the
// heat-recovery effectiveness at unequal flows.
// Units: t [C], x [kg/kg], h [kJ/kg], V [m3/h], mass flows [kg/h], efficiencies as fractions.
#include "analysis/context.h"

#include <QString>

namespace analysis {

// Moves sections p..IleSekcji one place up (kind, flags and the 20 parameters;
// labels, codes and point names stay) and puts an empty section of kind k at p.
// A full chain (24 sections) or a place outside 1..IleSekcji + 1 is refused:
// false, and the chain stays as it was.
bool WstawSekcjeDoLancucha(int p, int rodzaj, TKontekstAnalizy& k);

// Inserts a section of kind k at p once the chain is labelled: the sections from
// p on move up whole (labels, codes and physics flags included), the new one
// takes the next label of its kind that no other section carries, the kind's process code and its presence
// flag. False, with the chain unchanged, when it is full or p is outside 1..IleSekcji + 1.
bool WstawSekcjeZEtykieta(int p, int rodzaj, TKontekstAnalizy& k);

// The label of the n-th section of a kind: the kind's label, with n from the
// second on ("CC", "CC2"); the mixing box is always "MA".
QString EtykietaRodzaju(int rodzaj, int n);

// Sets the presence flag of a kind (and of a steam humidifier) in the context.
void UstawObecnoscRodzaju(int rodzaj, bool para, TKontekstAnalizy& k);

// Adds a chart point at (t, x) under the first free name of name, name_2 .. name_9,
// stores the process code on it, and joins it to the previous chain point by a
// process at the supply airflow. A refusal of the chart sets LimitWykresu.
void DodajPunktLancucha(const QString& nazwa, const QString& kodPrzemiany, double t, double x,
                        TKontekstAnalizy& k);

// The drawn point name of section i, else its label; empty outside 1..24.
QString PodajNazweSekcji(int i, const TKontekstAnalizy& k);

// Inlet of section i (t [C], x [kg/kg]): the outdoor air for the first, else
// the previous section's outlet as it stands now.
void WlotSekcji(const TKontekstAnalizy& k, int i, double& t, double& x);

// Dry-air mass flow [kg/h] of V [m3/h] at (t [C], x [kg/kg]) and the chart pressure.
double ObliczStrumienMasy(double t, double x, double v);
// Dry-air mass flow [kg/h] of the supply airflow at the room state.
double ObliczStrumienMasyPowietrza(const TKontekstAnalizy& k);

// True when the room's moisture gains matter for the design. With surowe the
// values are still in the units of the command (before the unit conversion).
bool CzyZyskiWilgociZnaczace(bool surowe, const TKontekstAnalizy& k);

// Temperature [C] after steam humidification from (x1, t1) to x2; t1 when x2 is not above x1.
double ObliczTPoNawilzaniuPara(double x2, double x1, double t1);
// Temperature [C] the air must have before a water or steam humidifier that brings
// it from xA to the state (xB, h).
double ObliczTPrzedNawilzaczem(bool woda, bool para, double xA, double xB, double h);
// Effectiveness of the side with flow a when the other side carries b, from the
// nominal effectiveness e0 at equal flows (counterflow, referred to the smaller flow).
double PrzeliczSprawnoscOdzysku(double a, double b, double e0);

}  // namespace analysis
