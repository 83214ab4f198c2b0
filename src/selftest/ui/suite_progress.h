#pragma once
// The progress of a suite started from the menu: a window that does not block
// the program, showing "i / n" and a Cancel button; Cancel stops the suite
// after the case that runs. A batch run shows no window: its trace is its
// progress.
#include "selftest/report.h"

class QProgressDialog;
class QWidget;

namespace selftest {

class TOknoPostepuZestawu {
public:
    // The window over `rodzic`, titled with the suite's name.
    TOknoPostepuZestawu(QWidget* rodzic, const QString& tytul);
    ~TOknoPostepuZestawu();
    TOknoPostepuZestawu(const TOknoPostepuZestawu&) = delete;
    TOknoPostepuZestawu& operator=(const TOknoPostepuZestawu&) = delete;

    // What the suite calls after each case: shows "i / n", lets the window
    // take the Cancel click, and is false once Cancel has been pressed.
    TPostepZestawu Postep();
    QProgressDialog* Okno() const { return okno_; }

private:
    QProgressDialog* okno_;
};

}  // namespace selftest
