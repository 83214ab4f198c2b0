#pragma once
// The side panels' pins without widgets: where a pin button goes beside a
// panel's close button, the 150 ms tick that collapses an unpinned panel the
// mouse has left for 8 ticks and expands it from its bar, where the bar and
// the panel go, the same auto-hide for the chart's overlays, and the stored
// places of the movable group boxes. Pixels of the main window's client area
// unless said otherwise.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <array>
#include <optional>

// The four side panels: 0 section palette, 1 point panel, 2 climate-map
// panel, 3 drawing tools.
inline constexpr int kIlePaneliBocznych = 4;
// A panel left for more than this many ticks collapses (the 8th tick, 1.2 s).
inline constexpr int kTaktyDoZwiniecia = 7;
inline constexpr int kSzerokoscBelki = 18, kWysokoscBelki = 60;
inline constexpr int kSzerokoscPinu = 23, kWysokoscPinu = 22;

// The pin button's top-left beside a close button at `zamknij` (in their
// common container): 26 px to its left, or 3 px right of it when that would be
// negative; centred in height, never above 0.
QPoint PolozeniePinu(const QRect& zamknij);

// One side panel's pin state.
struct TPanelBoczny {
    bool Przypiety = true;   // PanelPrzypiety: auto-hide off
    bool Zwiniety = false;   // PanelZwiniety: collapsed to its bar
    int Licznik = 0;         // LicznikOddalenia: ticks the mouse has been away
};
extern std::array<TPanelBoczny, kIlePaneliBocznych> PaneleBoczne;
// The block diagram's auto-hide switch, stored with the pins, is SchematAutoukrywanie (cursor_readout.h).

// What a tick asks of a panel's widgets.
enum class TAkcjaPanelu { Nic, Zwin, Rozwin, AnulujZwiniecie };

// What the tick sees of a panel: shown, its bar shown, the pointer on the bar,
// the pointer within the panel enlarged by 4 px or the focus inside it.
struct TWidokPanelu {
    bool panelWidoczny = true;
    bool belkaWidoczna = false;
    bool wskaznikNaBelce = false;
    bool blisko = false;
};
// One 150 ms tick of a panel: updates the counter and the collapse flag a
// cancel writes, and says what the widgets must do (a collapse or an expand
// sets Zwiniety when the window carries it out).
TAkcjaPanelu KrokPanelu(TPanelBoczny& panel, const TWidokPanelu& widok);

// The pointer at `p` (the panel's own pixels) lies within a w × h box
// enlarged by `margines` on every side.
bool WskaznikWPoblizu(QPoint p, QSize s, int margines);

// The bar of a panel at `panel` collapsing in a client area `szerokoscKlienta`
// wide: its rectangle at the panel's side and whether that is the right side
// (its label then "«", else "»").
struct TBelka {
    QRect prostokat;
    bool prawa = false;
};
TBelka GeometriaBelki(const QRect& panel, int szerokoscKlienta);
// The panel's top-left when it expands from the bar at `belka`: its right edge
// on the bar's right edge when the bar stands in the right half, else its left
// edge on the bar's; kept within the client's width; the bar's top.
QPoint PolozenieRozwinietego(const QRect& belka, QSize panel, int szerokoscKlienta);

// An overlay of the chart that auto-hides (process table, block diagram).
struct TNakladkaAutoukrywana {
    bool Autoukrywanie = false;
    bool Zwinieta = false;
    int Licznik = 0;
};
// One tick of an overlay at `prostokat` with its collapsed tab at `zakladka`,
// the pointer `p` in the chart image's pixels; `moznaZwinac`: it shows rows
// and is not being dragged or resized. True when it collapsed or expanded
// (the chart is then refreshed).
bool KrokNakladki(TNakladkaAutoukrywana& n, const QRect& prostokat, const QRect& zakladka, QPoint p, bool moznaZwinac);

// The stored pin states as "Software\VY GRAF" holds them, read at start: each
// "PIN_PANEL_<i>" present pins (value "1") or unpins panel i; panel 1 then
// follows only "PIN_PANEL_1_GB3" (pinned without it); "TAB_AUTOHIDE" and
// "SCHEMAT_AUTOHIDE" give the overlays' auto-hide. `wartosc` answers a value
// name with its text, nullopt when absent.
struct TStanPinow {
    std::array<bool, kIlePaneliBocznych> przypiete{true, true, true, true};
    bool tabelaAutoukrywanie = false;
    bool schematAutoukrywanie = false;
};
template <class Odczyt>
TStanPinow OdczytajPiny(TStanPinow s, Odczyt wartosc)
{
    for (int i = 0; i < kIlePaneliBocznych; ++i)
        if (const std::optional<QString> v = wartosc(QStringLiteral("PIN_PANEL_%1").arg(i))) s.przypiete[size_t(i)] = *v == u"1";
    s.przypiete[1] = true;
    if (const std::optional<QString> v = wartosc(QStringLiteral("PIN_PANEL_1_GB3"))) s.przypiete[1] = *v == u"1";
    if (const std::optional<QString> v = wartosc(QStringLiteral("TAB_AUTOHIDE"))) s.tabelaAutoukrywanie = *v == u"1";
    if (const std::optional<QString> v = wartosc(QStringLiteral("SCHEMAT_AUTOHIDE"))) s.schematAutoukrywanie = *v == u"1";
    return s;
}

// A group box's stored place: both texts non-empty gives the place, a text
// that is no integer keeping that coordinate; nullopt when either is empty.
std::optional<QPoint> PolozenieGrupyZTekstu(const QString& x, const QString& y, QPoint biezace);
// A stored place wholly outside the client area comes back inside it (2 px
// margin); a place partly outside stays.
QPoint PolozenieGrupyWOknie(QPoint p, QSize grupa, QSize klient);
