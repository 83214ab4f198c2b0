#pragma once
// The SHR/eps protractor: a half-disc dial on the chart whose rays show the
// screen directions of SHR 0..1 and of a range of heat-to-moisture ratios at the
// present scales, with a needle that follows the mouse and reads eps and SHR,
// and a click that lays an SHR line along the needle. Its placement avoids the
// floating panels; it can be dragged, resized by its corner handles and pinned
// to a chart point. Shown, selected and needle flags: chart/chart_settings.h.
#include <QPoint>
#include <Qt>
#include <QRect>
#include <QString>

#include <array>
#include <functional>

extern QPoint KatomierzPolozenie;            // dragged centre; a value below 1 = automatic
extern int KatomierzPromien;                 // radius R [px], 45..320
extern QPoint KatomierzSrodek;               // centre at the last drawing
extern bool KatomierzPrzypiety;              // pinned to a chart point
extern double KotwicaKatomierzaT, KotwicaKatomierzaX;  // pinned centre (t [°C], x [g/kg]); ≤ −9000 none
extern bool KatomierzPrzesuwany, KatomierzSkalowany;   // a drag / a resize is running
extern bool KatomierzNajechany;
extern int UchwytKatomierzaPodKursorem;      // 0..3, −1 none
extern double EpsilonWskazowki;              // eps the needle points along [kJ/kg]
extern QRect ObszarKatomierza;               // at the last drawing; empty when hidden or failed
extern QRect PrzyciskPinezkiKatomierza;
extern std::array<QRect, 4> UchwytyKatomierza;  // top left, top right, bottom right, bottom left

// What the protractor asks of the assistant and the window.
struct ProtractorHooks {
    std::function<void(const QString& tag, const QString& text)> zapiszLogAsystenta;
    std::function<void(const QString& text)> asystentOdpowiedz;
    std::function<void(const QRect& obszar)> odswiezObszar;  // repaint only this part of the chart image
};
extern ProtractorHooks KatomierzHooks;

// The protractor's rectangle for a centre.
QRect ObliczObszarKatomierza(int cx, int cy);
// True when one of the visible panels (point panel, map panel, toolbox) meets
// the protractor at that centre.
bool CzyPaneleZaslaniajaKatomierz(int cx, int cy);

void RysujKatomierz();
// The redraw's form: a failure empties ObszarKatomierza and the redraw goes on.
void RysujKatomierzBezpiecznie();
void RysujWskazowkeKatomierza();
// Repaints only the protractor's area from the chart copy with the needle.
void OdswiezObszarKatomierza();

int ZnajdzUchwytKatomierza(int x, int y);
bool CzyKursorNaKatomierzu(int x, int y);
void WyczyscPrzyciskPinezkiKatomierza();
// A drag of the protractor, a point label, the process table or the block diagram is running.
bool CzyTrwaPrzeciaganie();
extern bool PrzesuwanieOpisu;        // a point label is dragged
extern bool PrzesuwanieTabeli;       // the process table is dragged
extern bool PrzesuwanieLegendyMapy;  // the climate-map legend is dragged

// ---- interaction for the main window's handlers ----

// Mouse move without a button: markers, handle, hover and needle; the area is
// repainted when the needle comes on or off or turns by more than 0.5 kJ/kg.
void KatomierzRuchMyszy(int x, int y);
// Left button: lays an SHR line when the needle is on; otherwise the pin button,
// a handle (resize), the dial (select, drag) or elsewhere (deselect). True when
// the protractor took the click.
bool KatomierzKlikniecie(int x, int y);
// Mouse move with the button down during a drag or a resize.
void KatomierzPrzeciaganie(int x, int y);
// Button up: a drag or resize ends and the chart is redrawn.
void KatomierzPuszczenie();
// The mouse left the chart.
void KatomierzOpuszczenieWykresu();
// Pin or unpin (as the pin button).
void PrzelaczPrzypiecieKatomierza();
// The layout changed: automatic placement, radius 95, deselected; a pin stays.
void ResetKatomierzaPoZmianieUkladu();
// The hints over the pin button and over the dial (CR LF between lines).
QString PodpowiedzPinezkiKatomierza();
QString PodpowiedzKatomierza(const QString& typoweSHR);
// The context-menu item that pins or unpins.
QString PozycjaMenuPrzypieciaKatomierza();
// The context-menu item that hides the protractor, and its action: the
// protractor's check box is unticked and the chart redrawn.
QString PozycjaMenuUkryciaKatomierza();
void UkryjKatomierz();
// The chart's context menu offers the protractor's two items here (on the dial
// or its pin button).
bool CzyMenuKatomierzaPodKursorem(int x, int y);
// The mouse cursor over the chart at a pixel when no button is down, after
// KatomierzRuchMyszy: a cross while the needle is on, a pointing hand over a
// direction line, the diagonal sizing arrows over the corner handles (0 and 2
// north-west/south-east, 1 and 3 north-east/south-west), the four-way arrow
// over the dial; Qt::ArrowCursor stands for the chart's own cursor.
Qt::CursorShape KursorNadWykresem(int x, int y);
// The hint at a pixel: the pin button's or the dial's (with the typical SHR
// values appended); empty elsewhere or while a drawing tool is active.
QString PodpowiedzNadKatomierzem(int x, int y, const QString& typoweSHR);
