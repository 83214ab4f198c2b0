// The control catalogue on the widgets: menus walked depth first through their
// actions (a leaf is neither a separator nor a submenu heading), components in
// creation order (QObject::findChildren), captions compared after UproscTekst.
#include "assistant/ui/control_catalogue_ui.h"

#include "assistant/control_catalogue.h"
#include "assistant/options.h"
#include "assistant/request_text.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QToolButton>

#include <algorithm>
#include <exception>

namespace assistant {

namespace {

QString BezAmpersandow(QString s) { return s.remove(u'&').trimmed(); }

bool JestLisciem(const QAction* a) { return a && !a->isSeparator() && !a->menu(); }

// The menu bar's actions, and the popup menus in component order: a popup is a
// menu of the window reached from neither the menu bar nor an earlier popup.
QList<QAction*> GlowneMenu(QWidget* okno)
{
    // QMainWindow::menuBar() creates an empty bar when the window has none; any other widget is
    // only searched for an existing bar, at any depth.
    auto* mw = qobject_cast<QMainWindow*>(okno);
    QMenuBar* pasek = mw ? mw->menuBar() : okno->findChild<QMenuBar*>();
    return pasek ? pasek->actions() : QList<QAction*>{};
}

// Collects into `widziane` each menu reachable from these actions. The set is both the result and
// the guard: a menu goes in before its own actions are walked, so a menu reached a second time is
// not entered again.
void Osiagalne(const QList<QAction*>& akcje, QSet<const QMenu*>& widziane)
{
    for (QAction* a : akcje)
        if (a && a->menu() && !widziane.contains(a->menu())) {
            widziane.insert(a->menu());
            Osiagalne(a->menu()->actions(), widziane);
        }
}

QList<QMenu*> MenuPodreczne(QWidget* okno)
{
    QSet<const QMenu*> widziane;
    // Seeding the set with the menu bar's menus keeps their submenus, which findChildren also
    // returns, from being taken for popups.
    Osiagalne(GlowneMenu(okno), widziane);
    QList<QMenu*> wynik;
    for (QMenu* m : okno->findChildren<QMenu*>()) {
        if (widziane.contains(m)) continue;
        widziane.insert(m);
        // Marks the popup's submenus as seen, so those created after it are not listed as popups
        // of their own.
        Osiagalne(m->actions(), widziane);
        wynik << m;
    }
    return wynik;
}

// Appends one "MENU|caption" entry for each visible leaf. Disabled leaves are listed too, although
// ZnajdzWGalezi passes over them, so an entry here does not promise that a search will find it.
void DopiszPozycjeMenu(const QList<QAction*>& akcje)
{
    for (QAction* a : akcje) {
        if (!a) continue;
        if (a->menu()) {
            DopiszPozycjeMenu(a->menu()->actions());
            continue;
        }
        if (!JestLisciem(a) || !a->isVisible()) continue;
        const QString podpis = BezAmpersandow(a->text());
        if (!podpis.isEmpty() && podpis != QLatin1String("-")) KatalogKontrolek << QStringLiteral("MENU|") + podpis;
    }
}

// Entry format is kind|object name|caption|hint. An empty caption still keeps its place, giving
// "BTN|name||hint", so the fields stay in fixed positions.
void DopiszKontrolke(const char* rodzaj, const QAbstractButton* b)
{
    const QString podpis = b->text().trimmed(), podpowiedz = b->toolTip().trimmed();
    if (podpis.isEmpty() && podpowiedz.isEmpty()) return;
    KatalogKontrolek << QString::fromLatin1(rodzaj) + u'|' + b->objectName() + u'|' + podpis + u'|' + podpowiedz;
}

// Only `podpis` is simplified here; `t` must come in simplified already. Modes: 0 equal, 1 begins
// with, 2 contains. An empty `t` would match everything in modes 1 and 2, which is why the public
// searches reject it.
bool Pasuje(const QString& podpis, const QString& t, int tryb)
{
    const QString p = UproscTekst(podpis);
    if (tryb == 0) return p == t;
    if (tryb == 1) return p.startsWith(t);
    return p.contains(t);
}

QAction* ZnajdzWGalezi(const QList<QAction*>& akcje, const QString& t, int tryb)
{
    for (QAction* a : akcje) {
        if (!a) continue;
        if (a->menu()) {  // searched whatever the submenu's own state
            if (QAction* w = ZnajdzWGalezi(a->menu()->actions(), t, tryb)) return w;
            continue;
        }
        // A hidden or disabled match does not end the search, so a later item with the same
        // caption can still be returned.
        if (JestLisciem(a) && a->isVisible() && a->isEnabled() && Pasuje(a->text(), t, tryb)) return a;
    }
    return nullptr;
}

}  // namespace

void ZbudujKatalogKontrolek(QWidget* oknoGlowne, QWidget* ustawieniaWykresu)
{
    KatalogKontrolek.clear();
    try {
        if (oknoGlowne) {
            DopiszPozycjeMenu(GlowneMenu(oknoGlowne));
            for (QMenu* m : MenuPodreczne(oknoGlowne)) DopiszPozycjeMenu(m->actions());
            for (QAbstractButton* b : oknoGlowne->findChildren<QAbstractButton*>()) {
                if (qobject_cast<QCheckBox*>(b)) DopiszKontrolke("CHK", b);
                else if (qobject_cast<QToolButton*>(b) || qobject_cast<QPushButton*>(b)) DopiszKontrolke("BTN", b);
            }
        }
        if (ustawieniaWykresu)
            for (QAbstractButton* b : ustawieniaWykresu->findChildren<QAbstractButton*>())
                if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)) DopiszKontrolke("CHK", b);
    } catch (const std::exception&) {
        // What was listed before the error stays.
    }
    // Set even without a window or after an exception, so the flag means a build was attempted,
    // not that the list is complete.
    KatalogKontrolekGotowy = true;
}

QAction* ZnajdzPozycjeMenu(QWidget* oknoGlowne, const QString& t)
{
    if (!oknoGlowne || t.isEmpty()) return nullptr;
    const QList<QMenu*> podreczne = MenuPodreczne(oknoGlowne);
    // The mode is the outer loop, so a better kind of match wins over a better place: for "zapis",
    // a popup item simplified to "zapis" is chosen before a menu bar item "zapisz jako".
    for (int tryb = 0; tryb <= 2; ++tryb) {
        if (tryb == 2 && t.size() < 3) break;
        if (QAction* a = ZnajdzWGalezi(GlowneMenu(oknoGlowne), t, tryb)) return a;
        for (QMenu* m : podreczne)
            if (QAction* a = ZnajdzWGalezi(m->actions(), t, tryb)) return a;
    }
    return nullptr;
}

// A single "contains" pass with no preference for an equal caption: the first fitting control in
// findChildren order wins. Radio buttons are not considered.
QAbstractButton* ZnajdzPrzycisk(QWidget* oknoGlowne, const QString& t)
{
    if (!oknoGlowne || t.size() < 3) return nullptr;
    for (QAbstractButton* b : oknoGlowne->findChildren<QAbstractButton*>()) {
        if (!qobject_cast<QToolButton*>(b) && !qobject_cast<QPushButton*>(b) && !qobject_cast<QCheckBox*>(b)) continue;
        if (b->isHidden() || !b->isEnabled()) continue;
        // Caption and hint are joined before simplifying, so the text may match either one.
        const QString tekst = (b->text() + u' ' + b->toolTip()).trimmed();
        if (!tekst.isEmpty() && UproscTekst(tekst).contains(t)) return b;
    }
    return nullptr;
}

void KliknijKontrolke(QObject* kontrolka)
{
    if (auto* a = qobject_cast<QAction*>(kontrolka)) {
        a->trigger();
    } else if (auto* c = qobject_cast<QCheckBox*>(kontrolka)) {
        // Must be tested before QAbstractButton, which QCheckBox derives from. setChecked() emits
        // toggled() but not clicked(), and unlike click() it also changes a disabled box.
        c->setChecked(!c->isChecked());
    } else if (auto* b = qobject_cast<QAbstractButton*>(kontrolka)) {
        b->click();
    }
}

QString OpisPrzyciskuSekcji(const QAbstractButton* przycisk)
{
    if (!przycisk) return {};
    // The sections of SpeedButton12..23 in their order.
    static const char* const kStale[12] = {
        "czerpnia/wyrzutnia",     "chlodnica",        "nagrzewnica",          "komora mieszania",
        "odzysk krzyzowy",        "odzysk obrotowy",  "chlodnica adiabatyczna", "nawilzacz adiabatyczny",
        "nawilzacz parowy",       "osuszacz adsorbcyjny", "nawiewnik",        "pomieszczenie"};
    QString opis = przycisk->property("NazwaObrazu").toString().trimmed();
    if (opis.isEmpty()) {
        const QString nazwa = przycisk->objectName();
        // Index k stands for SpeedButton(12 + k): SpeedButton15 gives k = 3, "komora mieszania".
        // The table's order must therefore follow the button numbers.
        for (int k = 0; k < 12; ++k)
            if (nazwa == QStringLiteral("SpeedButton%1").arg(12 + k)) opis = QLatin1String(kStale[k]);
    }
    if (opis.isEmpty()) opis = (przycisk->toolTip() + u' ' + przycisk->text()).trimmed();
    return UproscTekst(opis);
}

QPoint PolozenieZdjeciaSekcji(QPoint p1, QPoint p2, QSize rozmiar, int szerokosc)
{
    const int w = rozmiar.width(), h = rozmiar.height();
    int lewa = std::max((p1.x() + p2.x()) / 2 - w / 2, 2);
    // Applied after the left limit, so the right edge wins: with w = 120 and szerokosc = 800, a
    // middle at 760 gives 700, then 678. An image narrower than w + 4 pushes the result below 2,
    // even negative.
    if (lewa + w + 2 > szerokosc) lewa = szerokosc - w - 2;
    const int ym = (p1.y() + p2.y()) / 2;
    // The test reserves 16 px but the gap is 14, so a picture placed above keeps its top at 2 or
    // lower down. With h = 80, ym = 200 gives top 106, while ym = 90 fails the test (-6) and gives
    // 104, below the middle.
    return {lewa, ym - h - 16 >= 0 ? ym - h - 14 : ym + 14};
}

void PodlaczKatalogKontrolek(QWidget* oknoGlowne, std::function<QWidget*()> ustawieniaWykresu)
{
    // The hooks may outlive the window. QPointer turns null when it is destroyed, and the build
    // and both searches accept a null window.
    QPointer<QWidget> okno(oknoGlowne);
    KatalogKontrolekHooks.zbuduj = [okno, ustawieniaWykresu] {
        ZbudujKatalogKontrolek(okno, ustawieniaWykresu ? ustawieniaWykresu() : nullptr);
    };
    KatalogKontrolekHooks.znajdzMenu = [okno](const QString& t) -> QObject* { return ZnajdzPozycjeMenu(okno, t); };
    KatalogKontrolekHooks.znajdzPrzycisk = [okno](const QString& t) -> QObject* { return ZnajdzPrzycisk(okno, t); };
    KatalogKontrolekHooks.kliknij = &KliknijKontrolke;
}

}  // namespace assistant
