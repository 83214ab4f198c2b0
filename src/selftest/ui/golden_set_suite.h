#pragma once
// The golden set, started by a person from the options menu: each test
// sentence goes to the language model as a user's request would, the reply's
// command lines are collected (never executed) and must hold the expected
// fragment. Writes "testy_wynik.txt" in the program's folder.
#include "selftest/report.h"

#include <QString>

#include <functional>

class QWidget;

namespace selftest {

// The corpus "testy_asystenta.txt" in the program's folder.
QString SciezkaZlotegoZbioru();
// Writes the built-in corpus when the file does not exist; a failure is ignored.
void ZapiszDomyslnyZlotyZbior();

// What the suite needs of the window that started it.
struct TOknoZlotegoZbioru {
    QWidget* Rodzic = nullptr;  // the owner of the progress window
    // A message box with an OK button (caption, text).
    std::function<void(const QString& tytul, const QString& tekst)> Komunikat;
    // Shows the assistant's mascot and chat.
    std::function<void()> PokazAsystenta;
    // The progress and its Cancel; empty: the progress window over Rodzic.
    TPostepZestawu Postep;
};

// The longest wait for one reply, in rounds of pending events and 50 ms:
// 1200 (60 s). Tests shorten it.
extern int LimitOczekiwanZlotegoZbioru;
// True while the suite runs (its menu item is disabled meanwhile).
extern bool ZlotyZbiorTrwa;

// The suite: asks before anything is sent; Cancel sends nothing and writes no file.
void TestZlotegoZbioru(const TOknoZlotegoZbioru& okno);

}  // namespace selftest
