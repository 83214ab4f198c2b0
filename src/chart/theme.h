#pragma once
// The colour theme as the chart engine keeps it: the dark-theme flag, the chart
// palette the drawing reads, the light and dark sets of the five default line
// colours of the chart settings, and the look of the process flow labels.
// Colours are Windows colour values 0x00BBGGRR; the system colours below keep
// codes of their own and resolve to RGB through the application palette at use.
#include <QColor>

inline constexpr int clBlack = 0x000000;
inline constexpr int clWhite = 0xFFFFFF;
inline constexpr int clBtnFace = int(0xFF00000Fu);                   // face of windows and buttons (the window colour)
inline constexpr int clInfoBk = int(0xFF000018u);                    // background of tooltips
inline constexpr int clGradientInactiveCaption = int(0xFF00001Cu);   // caption gradient of an inactive window

// A Windows colour (or one of the system colour codes above) as a QColor.
QColor KolorQt(int kolor);

// True while the dark theme is on; starts false (light theme). Set only by the
// theme switch, as its last colour step.
extern bool CiemnyMotyw;

// The chart palette, light values at start.
extern int KolorTlaWykresu;             // chart background and margins
extern int KolorTekstuWykresu;          // chart texts, label lines, process table lines and text
extern int KolorSiatki;                 // grid lines
extern int KolorPioraPrzemian;          // pen after each process arrowhead
extern int KolorTlaOpisu;               // point-label boxes and legend; comment bubbles in the dark theme
extern int KolorRamkiOpisu;             // frame of point-label boxes and legend
extern int KolorNaglowkaTabeli;         // head box of the process table
extern int KolorWierszaNieparzystego;   // 1st, 3rd ... data row of the process table
extern int KolorWierszaParzystego;      // 2nd, 4th ... data row
extern int KolorCieniaTabeli;           // drop shadow of the process table

// Dark and light sets of the chart settings' ColorBox1..ColorBox5 (relative
// humidity, density, enthalpy, points, processes), index 1..5.
extern int KoloryCiemne[6];
extern int KoloryJasne[6];
extern bool KoloryJasneZapamietane;     // a light set has been recorded

// The main window's background colour the theme chose (clBtnFace in the light theme).
extern int KolorOknaGlownego;

// The chart's share of a theme switch: records and selects the box colour sets
// in UstawieniaWykresu, sets the main window's colour and the palette. The light
// set is recorded at every switch from light to dark; the dark set at every
// switch from dark to light. CiemnyMotyw is not changed here.
void UstawKoloryWykresuMotywu(bool ciemny);

// How a flow label looks in a theme: opaque, bold, the size-all cursor; in the
// dark theme the window style must not paint its font.
struct TWygladEtykietyAnimacji {
    QColor tlo;              // background
    QColor tekst;            // text colour
    bool tloSystemowe;       // background is the system's tooltip colour (light theme)
    bool stylMalujeCzcionke; // the window style paints the label's font
};
TWygladEtykietyAnimacji WygladEtykietyAnimacji(bool ciemny);
