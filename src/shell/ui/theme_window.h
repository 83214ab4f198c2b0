#pragma once
// The colour theme of the main window: the recolouring of its controls in two
// passes (every control, then the point panel GroupBox3 with its own shades),
// with each control's colours recorded before the dark theme first changes them
// and restored on the way back to light; the theme switch with its redraw; the
// theme button's glyph; the hint shown when a label position is picked by hand
// while automatic placement is on. The mouse-transparent panels of the tour
// frames and the crosshair lines (TLiniaCelownika) the theme leaves alone.
#include "shell/ui/guided_tour.h"

#include <QFrame>
#include <QString>

#include <functional>

// What the theme asks of the main window; plugged in when the window is created.
struct ThemeWindowHooks {
    // Redraws the glyphs of the four panel pin buttons and of the assistant
    // window's auto-hide button in the theme's colour.
    std::function<void()> rysujGlify;
    // Gives the twenty flow labels the look of the current theme.
    std::function<void()> ustawWygladEtykietAnimacji;
};
extern ThemeWindowHooks MotywHooks;

// The main window whose controls the theme recolours (TForm25); nullptr before it exists.
extern QWidget* OknoGlowneMotywu;

// The colour work of a theme switch: chart colour sets and palette, the two
// recolouring passes, the light theme's fixed legend colours, the flag
// CiemnyMotyw, the flow labels' look. Called directly by the settings loader.
void UstawKoloryMotywu(bool ciemny);
// Switches the theme, redraws the button glyphs and the chart.
void ZastosujMotyw(bool ciemny);
// Loads the theme button's glyph ("DARKMODE.BMP" or "LIGHTMODE.BMP") from the
// installation data folder; a missing or unreadable file leaves the glyph as it was.
void UstawGlifMotywu();
// The text of the label-placement hint: lines 2352, 2353, 2354 of the language
// table, an empty line, 2355 and 2356, joined as they stand (no defaults).
QString TekstInfoAutoDopasowaniaOpisu();
// Shows the hint as a modal "VY GRAF INFO" box, except while the main window
// presets the label position or automatic label placement is off.
void PokazInfoAutoDopasowaniaOpisu();
