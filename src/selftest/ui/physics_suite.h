#pragma once
// The physics scenarios: every analysis command of the corpus
// "testy_fizyka.txt" runs through the assistant's dispatcher as a trial
// sizing (computed, nothing drawn) and its summary line is judged against
// physics; "testy_fizyka_wynik.txt" in the program's folder. Row 3 of the
// batch run, and the options menu's "Test fizyki (scenariusze doboru)...".
#include "selftest/report.h"

#include <QString>

#include <functional>

class QWidget;

namespace selftest {

// What the suite needs of the window that started it; a batch run gives
// nothing and the suite shows nothing.
struct TOknoTestuFizyki {
    QWidget* Rodzic = nullptr;  // the owner of the progress window
    // A message box with an OK button (caption, text).
    std::function<void(const QString& tytul, const QString& tekst)> Komunikat;
    // Shows the assistant's mascot.
    std::function<void()> PokazAsystenta;
    // The progress and its Cancel; empty: the progress window over Rodzic.
    TPostepZestawu Postep;
};

// True while the suite runs (its menu item is disabled meanwhile).
extern bool TestFizykiTrwa;

// The suite as the menu starts it: outside a batch run it shows its progress,
// a box when the corpus holds no scenario, and at the end the mascot, a
// reply and the whole result in a box.
void TestFizyki(const TOknoTestuFizyki& okno);

}  // namespace selftest
