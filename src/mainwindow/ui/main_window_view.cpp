// The main window's view commands: the axis buttons and menu items, the fit to
// the points, the mouse wheel (lists scroll, the chart zooms about the
// pointer), the Mollier/Carrier switch and the double click on the chart. The
// arithmetic is the chart engine's (chart/view_commands.h); these handlers read
// the controls, call it and refresh.
#include "mainwindow/ui/main_window.h"

#include "chart/chart_document.h"
#include "chart/chart_gestures.h"
#include "chart/chart_hit_test.h"
#include "chart/chart_settings.h"
#include "chart/drawing_elements.h"
#include "chart/point_commands.h"
#include "chart/user_zones.h"
#include "chart/protractor.h"
#include "chart/view_commands.h"
#include "climate/climate_map.h"
#include "climate/extreme_points.h"
#include "climate/frequency_map.h"
#include "shell/ui/window_helpers.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QElapsedTimer>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeView>
#include <QWheelEvent>

namespace {

// The program's millisecond tick for the wheel's step gate and the animation's
// rest after a zoom step.
std::int64_t ZegarMs()
{
    static QElapsedTimer zegar;
    if (!zegar.isValid()) zegar.start();
    return zegar.elapsed() + 1;
}

// The axis buttons at the ends of the axes (the refresh places them).
struct TPrzyciskOsi {
    const char* nazwa;
    const char* podpis;
    void (TForm25::*akcja)();
};
const TPrzyciskOsi kPrzyciskiOsi[] = {
    {"Button4", "T+", &TForm25::ttt1Click}, {"Button5", "T-", &TForm25::ttt2Click},
    {"Button6", "X+", &TForm25::XXX1Click}, {"Button7", "X -", &TForm25::XXX2Click},
    {"Button8", "T+", &TForm25::Button8Click}, {"Button9", "T-", &TForm25::Button9Click},
};

// Menu commands of the view: the item names with the handler they run.
struct TPozycjaWidoku {
    const char* nazwa;
    void (TForm25::*akcja)();
};
const TPozycjaWidoku kPozycjeWidoku[] = {
    {"XXX1", &TForm25::XXX1Click},   {"XXX2", &TForm25::XXX2Click},
    {"ttt1", &TForm25::ttt1Click},   {"ttt2", &TForm25::ttt2Click},
    {"Rozmiaroryginalny1", &TForm25::Rozmiaroryginalny1Click},
    {"Defaultsize1", &TForm25::Rozmiaroryginalny1Click},
};

// Top-level items of the menu bar that run an axis command at once.
const TPozycjaWidoku kPozycjeGlowne[] = {
    {"XXXX1", &TForm25::XXX1Click},
    {"XXXX2", &TForm25::XXX2Click},
    {"TTTT1", &TForm25::ttt1Click},
    {"TTTT2", &TForm25::Button9Click},
};
const char* const kPodpisyGlowne[] = {"X+", "X-", "T+", "T-"};

}  // namespace

void TForm25::PodepnijPoleceniaWidoku()
{
    QWidget* centralny = centralWidget();
    for (const TPrzyciskOsi& p : kPrzyciskiOsi) {
        auto* b = findChild<QPushButton*>(QLatin1String(p.nazwa));
        if (!b) {
            b = new QPushButton(centralny);
            b->setObjectName(QLatin1String(p.nazwa));
        }
        b->setProperty("VyNiegotowe", false);
        b->setText(QString::fromLatin1(p.podpis));
        b->setFixedSize(40, 18);
        b->setFocusPolicy(Qt::NoFocus);
        disconnect(b, &QPushButton::clicked, this, nullptr);
        connect(b, &QPushButton::clicked, this, p.akcja);
        b->show();
        b->raise();
    }
    PodepnijKolko();
    for (const TPozycjaWidoku& p : kPozycjeWidoku) {
        auto* a = findChild<QAction*>(QLatin1String(p.nazwa));
        if (!a) continue;
        a->setProperty("VyNiegotowe", false);
        a->setEnabled(true);
        a->setToolTip(QString());
        disconnect(a, &QAction::triggered, this, nullptr);
        connect(a, &QAction::triggered, this, p.akcja);
    }
    // The top-level commands "X+", "X-", "T+", "T-" at the end of the menu bar.
    for (size_t i = 0; i < std::size(kPozycjeGlowne); ++i) {
        const TPozycjaWidoku& p = kPozycjeGlowne[i];
        auto* a = findChild<QAction*>(QLatin1String(p.nazwa));
        if (!a) {
            a = new QAction(QString::fromLatin1(kPodpisyGlowne[i]), this);
            a->setObjectName(QLatin1String(p.nazwa));
            menuBar()->addAction(a);
        }
        disconnect(a, &QAction::triggered, this, nullptr);
        connect(a, &QAction::triggered, this, p.akcja);
    }
}

void TForm25::XXX1Click() { WykonajPolecenieOsi(TPolecenieOsi::ZwiekszX); }
void TForm25::XXX2Click() { WykonajPolecenieOsi(TPolecenieOsi::ZmniejszX); }
void TForm25::ttt1Click() { WykonajPolecenieOsi(TPolecenieOsi::ZwiekszTMax); }
void TForm25::ttt2Click() { WykonajPolecenieOsi(TPolecenieOsi::ZmniejszTMax); }
void TForm25::Button8Click() { WykonajPolecenieOsi(TPolecenieOsi::ZwiekszTMin); }
void TForm25::Button9Click() { WykonajPolecenieOsi(TPolecenieOsi::ZmniejszTMin); }

bool TForm25::FormMouseWheel(Qt::KeyboardModifiers shift, QPoint pozycja, int delta)
{
    // The first scrolling list under the pointer takes the wheel: the
    // assistant's input box and chat log, the zone list, the point tree.
    QWidget* centralny = centralWidget();
    for (QWidget* w = centralny->childAt(pozycja); w && w != centralny; w = w->parentWidget()) {
        auto* obszar = qobject_cast<QAbstractScrollArea*>(w);
        if (!obszar || !obszar->isVisible()) continue;
        QScrollBar* pasek = obszar->verticalScrollBar();
        // An item view scrolls by items; any other scroll area by its line step.
        const int linia = qobject_cast<QAbstractItemView*>(obszar) &&
                                  static_cast<QAbstractItemView*>(obszar)->verticalScrollMode() ==
                                      QAbstractItemView::ScrollPerItem
                              ? 1
                              : std::max(1, pasek->singleStep());
        if (delta != 0) pasek->setValue(pasek->value() + (delta < 0 ? 3 : -3) * linia);
        return true;
    }
    // Otherwise, over the chart, a zoom step about the pointer.
    const QPoint p = Image1->mapFrom(centralny, pozycja);
    if (!Image1->isVisible() || !Image1->rect().contains(p)) return false;
    try {
        PowiekszKolkiem(p.x(), p.y(), delta, shift.testFlag(Qt::ControlModifier), ZegarMs());
    } catch (...) {
        OdswiezanieWidoku = false;
    }
    return true;
}

std::int64_t TForm25::CzasZegaraMs() { return ZegarMs(); }

void TForm25::OdbijPolozenieObrazu(QWidget* kontrolka)
{
    if (!kontrolka) return;
    int w = 0, h = 0;
    GetCurrentMonitorDimensions(w, h);
    if (w <= 0 || h <= 0) return;
    kontrolka->move(PolozenieOdbite(kontrolka->geometry(), w, h));
}

void TForm25::ComboBox2Change()
{
    StanOknaGlownego.ComboBox2 = ComboBox2->currentIndex();
    // 1. The chart pictures to their mirrored places (the refresh then puts
    // them back at their chart anchors).
    for (int i = 1; i <= std::min(IleObrazow, int(MaksObrazow)); ++i) {
        try {
            OdbijPolozenieObrazu(qobject_cast<QWidget*>(Obrazy[i].Obraz));
        } catch (...) {
        }
    }
    // 2.-4. The panels to their defaults for the new layout, the protractor reset.
    UstawDomyslnaPozycjePaneluPunktow();
    PozycjaMapyMollier = PozycjaMapyCarrier = QPoint(-1, -1);
    PrzybornikPrzesuniety = false;
    ResetKatomierzaPoZmianieUkladu();
    UlozPanelePoZmianieUkladu();
    ostatniUklad_ = ComboBox2->currentIndex();
    // 5. The climate year's extreme points again, when the map shows them.
    if (UstawieniaWykresu.CheckBox33 && !climate::SiatkaMapy.empty() && climate::RodzajMapyKlimatu > 0) {
        try {
            climate::DodajPunktyEkstremalne();
        } catch (...) {
        }
    }
    // 6.
    Image4->show();
    FormActivate();
}

void TForm25::EdytujTekstLubDymek(int e)
{
    // The element becomes the selection, any drag of it ends, the click that
    // follows is ignored; the editor opens 12 px beyond a bubble's second
    // corner, 2 px before a text's first.
    WybranyElement = e;
    PrzesuwanieElementu = false;
    PominKlikniecie = true;
    const TElementRysunku& el = Elementy[e];
    int px = 0, py = 0;
    if (el.Rodzaj == 7) {
        WykresNaEkran(el.X2, el.Y2, px, py);
        RozpocznijEdycjeTekstuElementu(e, px + 12, py + 12);
    } else {
        WykresNaEkran(el.X1, el.Y1, px, py);
        RozpocznijEdycjeTekstuElementu(e, px - 2, py - 2);
    }
}

void TForm25::Image1DblClick(int x, int y)
{
    // 1. The zone tool closes its polygon.
    if (RysowanieStrefy) {
        ZakonczRysowanieStrefy();
        return;
    }
    // 2. An open text editor keeps the double click.
    if (EdytorTekstu && !EdytorTekstu->isHidden()) return;
    // 3. A text or bubble under the pointer, else the one the hover recorded.
    int czesc = 0;
    int e = ZnajdzElementPodKursorem(x, y, czesc);
    const auto tekstowy = [](int n) {
        return n >= 1 && n <= IleElementow && n <= MaksElementow && (Elementy[n].Rodzaj == 1 || Elementy[n].Rodzaj == 7);
    };
    if (!tekstowy(e)) e = tekstowy(TekstowyElementPodKursorem) ? TekstowyElementPodKursorem : 0;
    if (e > 0) {
        EdytujTekstLubDymek(e);  // 4.
        return;
    }
    // 5. The point the hover recorded last, in the point data dialog.
    if (PunktPodKursorem < 1) return;
    EdytowanyPunkt = PunktPodKursorem;
    try {
        EdytujPunkt(EdytowanyPunkt);
    } catch (...) {
    }
}

namespace {

// Hands the wheel over the chart and the scrolling lists to the window's
// routing before the control under the pointer sees it.
class TFiltrKolka : public QObject {
public:
    TFiltrKolka(TForm25* okno) : QObject(okno), okno_(okno) {}
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override
    {
        // Nothing once the window is being destroyed (it is no longer Form25 then).
        if (Form25 != okno_) return false;
        if (zdarzenie->type() != QEvent::Wheel) return false;
        auto* e = static_cast<QWheelEvent*>(zdarzenie);
        auto* w = qobject_cast<QWidget*>(obiekt);
        if (!w || !okno_->centralWidget()) return false;
        const QPoint p = w->mapTo(okno_->centralWidget(), e->position().toPoint());
        return okno_->FormMouseWheel(e->modifiers(), p, e->angleDelta().y());
    }

private:
    TForm25* okno_;
};

}  // namespace

void TForm25::PodepnijKolko()
{
    auto* filtr = new TFiltrKolka(this);
    for (QWidget* w : {static_cast<QWidget*>(Image1), static_cast<QWidget*>(Image4)})
        if (w) w->installEventFilter(filtr);
    if (TreeView1) TreeView1->viewport()->installEventFilter(filtr);
    if (CheckListBox1) CheckListBox1->viewport()->installEventFilter(filtr);
}
