#pragma once
// Understanding without the model: every sentence of the corpus
// "testy_jezyka.txt" goes through the local request parser (never the
// dispatcher: nothing is executed, the chart stays as it was) and is judged
// against its expectation. Writes "testy_jezyka_wynik.txt" in the program's
// folder; started from the menu it also answers in the assistant panel and
// shows the result in a message box.
#include "selftest/report.h"

#include <QString>

#include <functional>

class QWidget;

namespace selftest {

// The corpus "testy_jezyka.txt" in the program's folder.
QString SciezkaKorpusuJezyka();
// When the corpus file does not exist: sets KorpusJezykaOdtworzony and writes
// the built-in corpus; a failure to write is ignored. An existing file is
// never changed.
void ZapiszDomyslnyKorpusJezyka();

// What the suite needs of the window that started it (nothing in a batch run).
struct TOknoTestuJezyka {
    QWidget* Rodzic = nullptr;  // the owner of the progress window
    // A message box with an OK button (caption, text).
    std::function<void(const QString& tytul, const QString& tekst)> Komunikat;
    // Shows the assistant's mascot and chat.
    std::function<void()> PokazAsystenta;
    // The progress and its Cancel; empty: the progress window over Rodzic.
    TPostepZestawu Postep;
};

// The suite started from the menu; outside a batch run it reports in the
// assistant panel and the message box of `okno`.
void TestRozumieniaBezModelu(const TOknoTestuJezyka& okno);

}  // namespace selftest
