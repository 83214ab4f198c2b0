#pragma once
// The colour theme as the chart engine sees it: the dark-theme flag and the look
// of the main window's twenty process flow labels in each theme.
#include <QColor>

// True while the dark theme is on; starts false (light theme).
extern bool CiemnyMotyw;

// How a flow label looks in the current theme: the label is opaque, bold, shows
// the size-all cursor; in the dark theme the window style must not paint its font.
struct TWygladEtykietyAnimacji {
    QColor tlo;              // background
    QColor tekst;            // text colour
    bool tloSystemowe;       // background is the system's tooltip colour (light theme)
    bool stylMalujeCzcionke; // the window style paints the label's font
};
TWygladEtykietyAnimacji WygladEtykietyAnimacji(bool ciemny);
