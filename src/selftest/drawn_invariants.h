#pragma once
// The physical invariants of a drawn process, judged on its start and end
// states as the chart's point table holds them: each kind of process its own
// (a heater keeps x, a water humidifier keeps h, a steam humidifier adds the
// steam's enthalpy, a dehumidifier does not raise x, a fan neither cools nor
// changes x), and every end state on or below the saturation curve. Also the
// lines of "testy_narysowane_wynik.txt". No chart and no assistant: the suite
// that draws the scenarios is in ui/.
#include <QString>
#include <QStringList>

namespace selftest {

// A drawn state: t [C] and x [kg/kg].
struct TStanNarysowany {
    double T = 0;
    double X = 0;
};

// The verdict on one process.
struct TOcenaPrzemianyNarysowanej {
    int Niezmienniki = 0;      // invariants judged
    int Spelnione = 0;         // of them satisfied
    bool BezWlasnego = false;  // its code has no own invariant (cooling coil, recovery, mixing ...)
    QStringList Bledy;         // the failure message of each invariant it broke, own first
};

// Judges the process of that code from p1 to p2 at the pressure [Pa]. In
// robustness mode the own invariant counts as satisfied without a test; the
// saturation limit is tested in both modes.
TOcenaPrzemianyNarysowanej OcenPrzemianeNarysowana(const QString& kod, TStanNarysowany p1, TStanNarysowany p2,
                                                   bool odpornosc, double cisnienie);

// The scenario drawn for real: every " probny" removed, in any case, when the
// line holds one.
QString ScenariuszNaWykres(const QString& linia);

// One failed invariant: one entry of two lines, "[BLAD] [" + code + "] " +
// the scenario's first 90 characters, a line break, eight blanks and the message.
QString WpisBleduNarysowanego(const QString& kod, const QString& scenariusz, const QString& komunikat);

// The counts of the run.
struct TLicznikiNarysowanych {
    int Uklady = 0;        // scenarios drawn
    int Przemiany = 0;     // processes judged
    int BezWlasnego = 0;   // processes without an own invariant
    int Niezmienniki = 0;  // invariants judged
    int Spelnione = 0;     // of them satisfied
    void Dodaj(const TOcenaPrzemianyNarysowanej& o);
};

// The title with its explanation and an empty line.
QStringList NaglowekStanowNarysowanych();
// The closing lines: the counts, the coverage gap and "WYNIK: " + satisfied +
// "/" + invariants + " niezmiennikow spelnionych.".
QStringList ZakonczenieStanowNarysowanych(const TLicznikiNarysowanych& l);

}  // namespace selftest
