#pragma once
// The arithmetic of the chart's mouse gestures, without widgets: the pan of the
// view with its limits (−60..200 °C, 0..200 g/kg) and the new axis ranges it
// leaves, the double middle press, the fit of the ranges to the points, the
// ends of a process drag, an element drag and the rubber band, the Shift + right
// toggle of the multi-selection, and the drawing panel's width, colour and font
// commands with the in-place text editor's finish.
//
// Pixels are those of the chart image; chart coordinates t [°C], x [g/kg];
// colours Windows colour values 0x00BBGGRR.
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <cstdint>

// ---- gesture state --------------------------------------------------------------

extern bool LiniaSHR;  // the line tool makes an SHR line

// What the chart's press, move and release handlers keep between them.
struct TStanGestow {
    // rubber band: corners [px]
    bool ramka = false, ramkaRysowana = false;
    QPoint ramkaA, ramkaB;
    // process drag: the segment's ends, the press pixel and the offset [px]
    bool przemiana = false, liniaRysowana = false;
    QPoint odcinekA, odcinekB, nacisk, przesuniecie;
    // element drag (PrzesuwanieElementu): part held, press point (t, x), preview kind, moved
    int czesc = 0;
    double t0 = 0, x0 = 0;
    int rodzajPodgladu = 0;
    bool ruszono = false;
    // pan (middle button): press pixel, limited offset, the chart as it was
    bool pan = false;
    QPoint panNacisk, panPrzesuniecie;
    // drawing tools: the first corner (t, x) and its pixel, the preview and snap marker
    double rogT = 0, rogX = 0;
    QPoint rogPx;
    bool podglad = false, znacznik = false;
    QRect znacznikProstokat;
    // text editor: the element edited, when it opened, the last pressed text or bubble
    int edytowany = 0;
    std::int64_t edytorOtwarty = 0;
    int ostatniTekst = 0;
    std::int64_t ostatniTekstCzas = 0;
};
extern TStanGestow StanGestow;

// ---- pan ------------------------------------------------------------------------

// The pan offset (dx, dy) [px] limited so that the view stays within −60..200 °C
// and 0..200 g/kg, for the present layout, ranges and scales.
QPoint OgraniczPrzesuniecieWidoku(int dx, int dy);
// The axis ranges a pan by (dx, dy) leaves, shifted back inside the limits
// with the span kept.
struct TZakresPoPrzesunieciu {
    double TMin = 0, TMax = 0, XMin = 0, XMax = 0;
};
TZakresPoPrzesunieciu ZakresPoPrzesunieciu(int dx, int dy);
// The pan's preview: the chart as it was (`tlo`) drawn at the offset `d` on an
// image of its size filled with the chart background.
QImage ObrazPrzesunietegoWidoku(const QImage& tlo, QPoint d);
// The end of a pan: more than 2 px either way puts the rounded new ranges into
// the settings' up-downs and ZakresOsi.XMin, the temperature copy KopiaZakresuT,
// sets WidokPowiekszony and redraws as a view change. False (nothing changed)
// for 2 px or less or zero scales.
bool ZakonczPrzesuwanieWidoku(int dx, int dy);

// A middle press at `teraz` [ms]: true when the previous one lies at most 500 ms
// back (the time is then forgotten), else the time is remembered.
bool DrugieNacisniecieSrodkowe(std::int64_t teraz);
void ZapomnijNacisniecieSrodkowe();

// The fit of the ranges to the named points: −30..50 °C and 25 g/kg widened to
// each point's rounded t ± 5 and x + 5, within −60 and 200; XMin 0; the
// up-downs set, no zoom, redrawn.
void DopasujZakresDoPunktowWykresu();

// ---- drags -------------------------------------------------------------------------

// Moves process n by the chart difference between the press pixel and the press
// pixel + offset: both end points (found by name, the last of a name) take
// T + dt and X + dx/1000 (X at least 0) and are recomputed; one point ending
// both sides moves once. False when the offset is (0, 0) or n is no process.
bool PrzesunPrzemianeOPiksele(int n, QPoint nacisk, QPoint przesuniecie);

// The end of an element drag at (px, py) (already ortho-constrained): part 1
// sets the first end there, part 2 the second, part 3 shifts both by the chart
// difference from the press point (t0, x0). False for no such element.
bool ZakonczPrzeciaganieElementu(int n, int czesc, double t0, double x0, int px, int py);

// The end of a rubber band from `a` to `b`.
enum class TKoniecRamki { Zaznaczono, Wyczyszczono, Nic };
// More than 6 px either way selects (ZaznaczWProstokacie, adding with Shift) and
// clears WybranyElement; else a multi-selection is cleared unless Shift is held.
TKoniecRamki ZakonczRamkeZaznaczenia(QPoint a, QPoint b, bool shift);

// Shift + right press: toggles the first of a point, an element or a process
// under the pixel in the multi-selection; false when none lies there.
bool PrzelaczZaznaczeniePodKursorem(int x, int y);

// ---- drawing panel commands ------------------------------------------------------

// The width box: the trimmed text as an integer within 1..30; `biezaca` for a
// text that is no integer.
int GruboscZTekstu(const QString& tekst, int biezaca);
// The context menu's thickness box: the trimmed text as an integer (0 when it
// is none), above 30 taken as 30; below 1 it gives 0 (nothing to apply).
int GruboscZaznaczonychZTekstu(const QString& tekst);
// The width to GruboscRysowania and to the flagged elements, else WybranyElement;
// the chart is marked changed with a multi-selection or a valid WybranyElement.
void ZastosujGrubosc(int grubosc);
// The colour the colour dialog opens with: the first selection in the order
// element, zone, point, process, direction line; else KolorRysowania.
int KolorDlaDialogu();
// The confirmed colour: multi-selection, else the first single selection; with
// nothing selected KolorRysowania and its copy take it, the chart not marked.
extern int KopiaKoloruRysowania;
void ZastosujKolor(int kolor);
// The confirmed font: new drawing defaults, then the multi-selection, else the
// single selection; the chart is marked changed in any case.
void ZastosujCzcionke(const QString& nazwa, int rozmiar, int kolor, bool pogrubienie, bool kursywa);

// The editor's text as an element keeps it: CR LF to CR, trailing CRs dropped,
// at most 120 characters.
QString TekstElementuZEdytora(const QString& tekst);
// Stores the finished text in element n, or deletes n when it is empty.
void ZapiszTekstElementu(int n, const QString& tekstEdytora);
