#pragma once
// The program settings kept under the user's settings key: the writer stores
// the chart settings and the main window's choices as strings, the loader puts
// them back once per run. Each value has its own rule for a missing or
// unreadable text; pressure is clamped to what the chart can draw.
#include <QString>

#include "chart/chart_style_file.h"

#include <functional>
#include <utility>
#include <vector>

namespace shell {

// The main-window choices that are not chart settings.
struct TUstawieniaOkna {
    int panelPunktowX = 0, panelPunktowY = 0;  // point panel position; both 0 = default place
    int uklad = 0;        // layout item: 0 Mollier, 1 Carrier
    int jedn = 0;         // unit item: 0 SI, 1 IP
    int jezyk = 0;        // ticked language item 1..21; 0 none ticked
    int poleKomfortu = -1;  // comfort-field picker item
    QString logo;         // logo picture file name
    bool przybornikPrzesuniety = false;  // the toolbox was dragged by hand
};

// What the loader asks of the main window beyond its controls.
struct TUstawieniaHooks {
    // The assistant's microphone button (the wake phrase presses it).
    std::function<void()> asystentMik;
    // Runs a start-up box (the news window) once the main window's chart is on
    // the screen, so that the user sees the chart behind it; unset: at once.
    std::function<void(std::function<void()> okno)> poNamalowaniuWykresu;
};
extern TUstawieniaHooks UstawieniaHooks;

// Set once the settings have been loaded in this run.
extern bool wczytano_ini;
// True while VY_INI is running.
extern bool TrwaWczytywanieUstawien;
// Altitude above sea level belonging to the barometric pressure [m].
extern double WysokoscNPM;

// The diagnostic trace; discards its lines unless a sink is set (tests).
void LogujDiagnostyke(const QString& linia);
void UstawOdbiornikDiagnostyki(std::function<void(const QString&)> odbiornik);

// Reads the pressure text: missing or unparsable 101325, then clamped to
// 60000..120000 Pa.
double CisnienieZUstawien(const QString& tekst);

// The chart-style snapshot of the present settings (colours resolved to RGB).
TStylWykresu StylWykresuZUstawien(const TUstawieniaOkna& okno);

// The colour rows as the writer stores them, in its order: the present
// theme's five line colours (`pudelka`[1..5], colour codes 0x00BBGGRR) first,
// then the other theme's set (the light one only once it has been recorded),
// each as a name and its colour text.
std::vector<std::pair<QString, QString>> WierszeKolorow(const int (&pudelka)[6]);

// Writes the settings from UstawieniaWykresu, StanOknaGlownego, the windows'
// controls and `okno`, then the chart-style snapshot file. False when the
// settings could not be stored (`blad` tells why); the snapshot is then not
// written either.
bool zapisz_ini(const TUstawieniaOkna& okno, QString* blad = nullptr);
// The windows the loader fills exist: the main window, the chart settings
// dialog and the heating- and cooling-curve windows.
bool OknaUstawienGotowe();

// Loads them once (returns at once when `juzWczytano`, when the main window,
// the chart settings dialog or the heating- and cooling-curve windows do not
// exist yet, or while a load runs); `okno` receives the main-window choices.
// The values go into the chart settings, the windows' controls (found by their
// names; a check box set here runs its click handler, an up-down, a list index,
// a colour or a menu tick does not) and the assistant's options. Then the
// second phase, wczytano_ini, the news window (not in the batch test mode),
// spoken answers allowed, the main window maximised.
void VY_INI(bool juzWczytano, TUstawieniaOkna& okno);

}  // namespace shell
