#pragma once
// The hints of the pipe calculator's fields, in Polish or English, for the unit
// system, flow kind, calculation mode and fluid class: the hints by fluid class,
// those of every class, then the gravity and the sizing ones over them.
#include "network/calculator/segment_table.h"

#include <QList>
#include <QPair>
#include <QString>

namespace network {

// What the hints depend on.
struct TStanPodpowiedzi57 {
    bool polski = true;
    bool ip = false;
    int rodzaj = 0;              // flow kind: 0 pressure, 1 gravity, 2 vacuum
    bool dobor = false;          // diameter sizing (never with gravity flow)
    KlasaPlynu57 klasa = KlasaPlynu57::Ciecz;
    int k = 0;                   // fluid index (4 superheated, 5 dry saturated steam)
};

// The hints in the order they are applied: (control name, hint text with CR LF
// line breaks). A later entry for the same control overrides an earlier one.
QList<QPair<QString, QString>> PodpowiedziKalkulatora57(const TStanPodpowiedzi57& s);

// The sizing hint of the criterion field: the typical design values, given in
// Pa/m, in the unit system as "0.###" with the program's decimal comma.
QString PodpowiedzKryterium57(bool polski, bool ip);

}  // namespace network
