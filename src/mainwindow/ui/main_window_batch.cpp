// The main window's share of the batch test mode: its two timers hand their
// ticks to the test harness, which reaches the window through what it is
// given here (the unit selector, the guard timer's handler).
#include "mainwindow/ui/main_window.h"

#include "selftest/ui/batch_runner.h"
#include "selftest/ui/comparison_artefacts_suite.h"
#include "selftest/ui/modal_guard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTimer>

void TForm25::BatchTimerTimer()
{
    selftest::UstawOknoWsadu({this, TimerTestowWsadowych, [this] { return ComboBox3->currentIndex(); },
                              [this] { UstawUkladJednostek(0); }, [this] { BatchModalTimerTimer(); }});
    // The comparison artefacts start each scenario with the climate map off, in SI, and redraw after a load.
    selftest::OknoArtefaktow = {[this] { return CheckBox(9)->isChecked(); }, [this] { CheckBox(9)->setChecked(false); },
                                [this] { return ComboBox3->currentIndex(); }, [this](int i) { UstawUkladJednostek(i); },
                                [this] { FormActivate(); }};
    selftest::BatchTimerTimer(StartGotowy, QStringList{QString()} + ArgumentyStartu);
}

void TForm25::BatchModalTimerTimer() { selftest::TikStraznikaModalnego(this); }
