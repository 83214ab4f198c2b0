#pragma once
// The program-wide refresh of the main window in its fixed order: trace, the
// white page (drawing elements only), readiness, the undo step, the once-duties
// and window work (through hooks), the pressure and altitude, unit captions,
// the view update, frame, grid and isolines, the bound and mixed points, the
// climate map, points, slope lines, processes, zones, elements, pictures, the
// process table and block diagram, and the copy of the finished picture.
// The chart engine does its part; every step that needs a window, a dialog or a
// neighbour library is a hook the main window plugs in (an empty hook is skipped).
//
// The refresh never raises. A pressure text that is not a number is reported
// once per distinct text and the chart is drawn at the last valid pressure; a
// pen width that is not an integer keeps its last valid value. A refresh asked
// for while one runs is run once right after it.
#include <QString>

#include <functional>
#include <vector>

struct TKrokiOdswiezania {
    std::function<void(const QString& tekst)> zapiszSladTestu;       // step 1 (the test harness)
    std::function<bool()> oknaGotowe;                                // step 3: settings and curve windows exist
    std::function<void()> naWierzch;                                 // step 6: overlay, then the pictures, to the front
    std::function<void()> obowiazkiStartowe;                         // steps 7..12: monitor, once-duties, settings load, animation timer
    std::function<void(const QString& tekst)> pokazWysokosc;         // step 13: Label38
    std::function<void()> paskiITytul;                               // steps 14..16: side bars, caption, captions of units
    std::function<void()> legenda;                                   // step 18: background and legend samples
    std::function<void(const QString& wartosc, const QString& jednostka)> pokazCisnienie;  // step 19: Label18, Label19
    std::function<void()> rozmiarObrazu;                             // step 24: window and image size into StanOknaGlownego
    std::function<void()> panele;                                    // steps 25, 26: floating panels, axis buttons, visibility
    std::function<void()> rysujMapeCzestosci;                        // step 32: the annual frequency map
    std::function<void()> listyPunktow;                              // step 34: point tree, menu item
    std::function<void()> wygladz;                                   // step 36: the smoothing pass
    std::function<void()> umiescObrazy;                              // step 37: picture controls at their chart places
    std::function<void()> wyczyscNajechanie;                         // step 38, table collapsed: the diagram's hover areas and the remembered hover
    std::function<void()> rysujSchematBlokowy;                       // step 38: the AHU block diagram
    std::function<void()> pokazObraz;                                // step 39: repaint Image1
    std::function<void()> pokazRozmiarKomorkiMapy;                   // step 40: the map's cell-size label
    std::function<void(const QString& tytul, const QString& tekst)> komunikat;  // message box
};
extern TKrokiOdswiezania KrokiOdswiezania;

// The default label offset (dx, dy) [px] of the settings' label position,
// then that of each point as it is drawn; the last values stay.
extern int PrzesuniecieOpisuX, PrzesuniecieOpisuY;
// The process table is collapsed to its handle (its auto-hide); the handle is
// drawn at the table's place, or at (W − 120, 40) when none is kept.
extern bool TabelaZwinieta;
// The hover flag the refresh clears (set by the chart hover over an object).
extern bool KursorNadObiektem;
// Per process 1..20: animation dots drawn on the image (a fresh image carries none).
extern bool KropkiAnimacjiNaObrazie[21];

// One refresh, in the order above.
void OdswiezWykres();
// True while OdswiezWykres runs.
bool TrwaOdswiezanie();

// The pressure read of the refresh: `tekst` [Pa, decimal comma] into
// CisnienieBarometryczne; false (pressure unchanged) when it is not a number.
// Zero or below has no altitude: 101325 Pa is taken, as the drawing does.
// Either fault is reported through the hook once for each new bad text.
bool OdczytajCisnienieOdswiezania(const QString& tekst);
// The altitude label: language line 1232, a blank, the altitude [m] of the
// pressure text to one decimal (at 101325 Pa for zero or below), " m"; empty
// when the text is not a number.
QString TekstWysokosci(const QString& tekstCisnienia);
// The pressure label's value and unit: hPa as an integer (SI) or in.Hg to four
// decimals (IP), at CisnienieBarometryczne.
void TekstCisnienia(QString& wartosc, QString& jednostka);

// One caption of the unit table: the window ("Form25" or "Form29"), the
// control's name and its text for the present unit system.
struct TPodpisJednostki {
    const char* okno;
    const char* kontrolka;
    QString tekst;
};
std::vector<TPodpisJednostki> PodpisyJednostek(bool ip);
// The main window's caption: language line 105 and TytulPliku.
QString TytulOknaGlownego();
