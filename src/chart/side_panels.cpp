// Side panels' pins: pin placement, the auto-hide tick of the panels and of the
// chart overlays, the bar and expand geometry, and the group boxes' stored places.
#include "chart/side_panels.h"

#include <algorithm>

// Answers, for each timer tick, whether a panel or chart overlay should collapse or expand, and
// computes where pins, bars and group boxes go. The code touches no widgets: callers pass in what
// they see and carry out the answer. KrokPanelu leaves Zwiniety to the caller except on a cancel,
// whereas KrokNakladki flips its overlay's flag itself.
std::array<TPanelBoczny, kIlePaneliBocznych> PaneleBoczne;

QPoint PolozeniePinu(const QRect& zamknij)
{
    // 26 is the pin's width of 23 plus a gap of 3. A close button at left 20 gives -6, so the pin
    // moves to its right side.
    int lewa = zamknij.left() - 26;
    if (lewa < 0) lewa = zamknij.left() + zamknij.width() + 3;
    const int gora = std::max(0, zamknij.top() + (zamknij.height() - kWysokoscPinu) / 2);
    return QPoint(lewa, gora);
}

bool WskaznikWPoblizu(QPoint p, QSize s, int margines)
{
    return p.x() >= -margines && p.x() < s.width() + margines && p.y() >= -margines && p.y() < s.height() + margines;
}

TAkcjaPanelu KrokPanelu(TPanelBoczny& panel, const TWidokPanelu& widok)
{
    if (panel.Zwiniety) {
        // Something else showed the panel again: the bar is no longer needed.
        if (widok.panelWidoczny) {
            panel.Zwiniety = false;
            panel.Licznik = 0;
            return TAkcjaPanelu::AnulujZwiniecie;
        }
        // Zwiniety stays set here, so Rozwin is repeated at each such tick until the caller clears
        // it.
        if (panel.Przypiety || (widok.belkaWidoczna && widok.wskaznikNaBelce)) return TAkcjaPanelu::Rozwin;
        return TAkcjaPanelu::Nic;
    }
    if (panel.Przypiety || !widok.panelWidoczny || widok.blisko) {
        panel.Licznik = 0;
        return TAkcjaPanelu::Nic;
    }
    // Counts 1 to 7 wait and the 8th collapses.
    if (++panel.Licznik > kTaktyDoZwiniecia) return TAkcjaPanelu::Zwin;
    return TAkcjaPanelu::Nic;
}

TBelka GeometriaBelki(const QRect& panel, int szerokoscKlienta)
{
    TBelka b;
    // Centres are compared: in a client 1000 wide, a panel at 700 of width 200 gives 500 < 800, so
    // the bar starts at 882. Equal centres count as left.
    b.prawa = szerokoscKlienta / 2 < panel.left() + panel.width() / 2;
    const int lewa = b.prawa ? panel.left() + panel.width() - kSzerokoscBelki : panel.left();
    b.prostokat = QRect(lewa, panel.top(), kSzerokoscBelki, panel.height());
    return b;
}

QPoint PolozenieRozwinietego(const QRect& belka, QSize panel, int szerokoscKlienta)
{
    const bool prawa = szerokoscKlienta / 2 < belka.left() + belka.width() / 2;
    int lewa = prawa ? belka.left() + belka.width() - panel.width() : belka.left();
    // The left limit is applied last, so a panel wider than the client starts at 0.
    if (lewa + panel.width() > szerokoscKlienta) lewa = szerokoscKlienta - panel.width();
    if (lewa < 0) lewa = 0;
    return QPoint(lewa, belka.top());
}

bool KrokNakladki(TNakladkaAutoukrywana& n, const QRect& prostokat, const QRect& zakladka, QPoint p, bool moznaZwinac)
{
    if (n.Autoukrywanie && !n.Zwinieta && moznaZwinac && !prostokat.isEmpty()) {
        if (prostokat.adjusted(-8, -8, 8, 8).contains(p)) {
            n.Licznik = 0;
            return false;
        }
        if (++n.Licznik > kTaktyDoZwiniecia) {
            n.Zwinieta = true;
            n.Licznik = 0;
            return true;
        }
        return false;
    }
    // Autoukrywanie is not asked here, so a collapsed overlay can still be opened after auto-hide
    // is switched off.
    if (n.Zwinieta && !zakladka.isEmpty() && zakladka.adjusted(-4, -4, 4, 4).contains(p)) {
        n.Zwinieta = false;
        n.Licznik = 0;
        return true;
    }
    return false;
}

std::optional<QPoint> PolozenieGrupyZTekstu(const QString& x, const QString& y, QPoint biezace)
{
    if (x.isEmpty() || y.isEmpty()) return std::nullopt;
    bool okX = false, okY = false;
    const int vx = x.trimmed().toInt(&okX), vy = y.trimmed().toInt(&okY);
    return QPoint(okX ? vx : biezace.x(), okY ? vy : biezace.y());
}

QPoint PolozenieGrupyWOknie(QPoint p, QSize grupa, QSize klient)
{
    const QRect r(p, grupa);
    if (r.intersects(QRect(QPoint(0, 0), klient))) return p;
    // The inner max keeps the upper bound from falling below 2, which std::clamp requires when the
    // group is larger than the client.
    const int x = std::clamp(p.x(), 2, std::max(2, klient.width() - grupa.width() - 2));
    const int y = std::clamp(p.y(), 2, std::max(2, klient.height() - grupa.height() - 2));
    return QPoint(x, y);
}
