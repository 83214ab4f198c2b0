// The main window's refresh: the chart engine's refresh (chart/refresh.h) run
// with this window's steps plugged in — once-duties, the pressure and altitude
// labels, captions, unit labels, panel places and visibility, chart pictures,
// the block diagram, the map and the finished picture on Image1.
#include "mainwindow/ui/main_window.h"
#include "shell/platform_utils.h"
#include <QCoreApplication>
#include "shell/ui/window_helpers.h"
#include "mainwindow/ui/chart_settings_dialog.h"

#include "analysis/block_diagram_drawing.h"
#include "analysis/diagram_area.h"
#include "assistant/language.h"
#include "chart/chart_hit_test.h"
#include "chart/chart_document.h"
#include "chart/chart_pictures.h"
#include "chart/chart_settings.h"
#include "chart/drawing_layer.h"
#include "chart/refresh.h"
#include "chart/theme.h"
#include "chart/view.h"
#include "climate/frequency_map.h"
#include "dialogs/ui/point_data_dialog.h"
#include "selftest/test_trace.h"
#include "shell/ui/program_settings.h"

#include <QCheckBox>
#include <QAbstractButton>
#include <QComboBox>
#include <QAction>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QPointer>
#include <QGroupBox>
#include <QMenu>
#include <QTimer>
#include <QToolButton>

#include "assistant/options.h"

#include <type_traits>

namespace {

// The first widget below `rodzic` named `nazwa`, depth first as findChildren
// orders them, without entering the windows that `wlasciciel` owns: none of
// their controls is its own, and together they hold most of the program's.
template <class T>
T* WidzetOkna(const QObject* rodzic, QLatin1String nazwa, const QWidget* wlasciciel)
{
    for (QObject* o : rodzic->children()) {
        const auto* w = qobject_cast<const QWidget*>(o);
        if (w && w->isWindow() && w != wlasciciel) continue;
        if (o->objectName() == nazwa)
            if (T* t = qobject_cast<T*>(o)) return t;
        if (T* t = WidzetOkna<T>(o, nazwa, wlasciciel)) return t;
    }
    return nullptr;
}

// A control of the window `okno` itself by its name. The windows it owns (the
// dialogs and calculators created with it as their parent) have controls of
// the same names (Label18, GroupBox1 ...), which are theirs to set. The
// refresh looks up dozens of them on every call.
template <class T>
T* KontrolkaOkna(QObject* okno, const char* nazwa)
{
    const auto* wlasciciel = qobject_cast<QWidget*>(okno);
    if constexpr (std::is_base_of_v<QWidget, T>)
        if (wlasciciel) return WidzetOkna<T>(okno, QLatin1String(nazwa), wlasciciel);
    for (T* k : okno->findChildren<T*>(QLatin1String(nazwa))) {
        const auto* w = qobject_cast<const QWidget*>(k);
        if (!wlasciciel || !w || w->window() == wlasciciel) return k;
    }
    return nullptr;
}

// Sets the text of a label or button of `okno` by its name; nothing when the
// window has no such control yet.
void UstawTekst(QObject* okno, const char* nazwa, const QString& tekst)
{
    if (!okno) return;
    QWidget* o = KontrolkaOkna<QWidget>(okno, nazwa);
    if (auto* l = qobject_cast<QLabel*>(o)) l->setText(tekst);
    else if (auto* b = qobject_cast<QAbstractButton*>(o)) b->setText(tekst);
}

void UstawWidocznosc(QObject* okno, const char* nazwa, bool widoczny)
{
    if (!okno) return;
    // A placeholder of a part not built yet stays hidden: shown, it is an empty
    // box lying over the chart's corner.
    if (auto* w = KontrolkaOkna<QWidget>(okno, nazwa)) w->setVisible(widoczny && !w->property("VyNiegotowe").toBool());
}

void UstawKolorTekstu(QObject* okno, const char* nazwa, int kolor)
{
    if (!okno) return;
    auto* l = KontrolkaOkna<QLabel>(okno, nazwa);
    if (!l) return;
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, KolorQt(kolor));
    l->setPalette(pal);
}

}  // namespace

void TForm25::UstawKontrolkiStartowe()
{
    UstawTimerAnimacji();
    if (!Timer1) {
        Timer1 = new QTimer(this);
        Timer1->setObjectName(QStringLiteral("Timer1"));
        Timer1->setInterval(17);
        connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
        Timer1->start();
    }
    // The point panel is dragged by its handlers (with the panel layout) and
    // shows the size-all cursor.
    if (GroupBox3) GroupBox3->setCursor(Qt::SizeAllCursor);
    // Speed buttons with the default cursor get the arrow.
    for (QToolButton* b : findChildren<QToolButton*>())
        if (b->window() == this && !b->testAttribute(Qt::WA_SetCursor)) b->setCursor(Qt::ArrowCursor);
    PodepnijPanelAsystenta();
    UtworzPinyPaneli();
    // The delete item of the drawing elements' pop-up menu, its name matched in any case.
    if (auto* menu = findChild<QMenu*>(QStringLiteral("PopupMenu5"), Qt::FindDirectChildrenOnly))
        for (QAction* a : menu->actions())
            if (a->objectName().compare(QLatin1String("UsunElement1"), Qt::CaseInsensitive) == 0) {
                disconnect(a, &QAction::triggered, this, nullptr);
                connect(a, &QAction::triggered, this, [this] { UsunElement1Click(); });
            }
    // The tour's menu item, when the window has one.
    if (auto* a = KontrolkaOkna<QAction>(this, "samouczek1")) {
        disconnect(a, &QAction::triggered, this, nullptr);
        connect(a, &QAction::triggered, this, [this] { samouczek1Click(); });
    }
}

void TForm25::FormActivate()
{
    // A refresh asked for inside a running one is queued by the engine; its
    // steps stay plugged in while they run.
    if (!TrwaOdswiezanie()) PodepnijKrokiOdswiezania();
    OdswiezWykres();
}

void TForm25::PodepnijKrokiOdswiezania()
{
    TKrokiOdswiezania k;
    k.zapiszSladTestu = [this](const QString& tekst) {
        ++LicznikPrzerysowan;
        selftest::ZapiszSladTestu(tekst);
    };
    // Nothing is drawn until the settings window and both curve windows exist:
    // the once-duties and the settings load fill them.
    k.oknaGotowe = [] { return shell::OknaUstawienGotowe(); };
    k.naWierzch = [this] {
        Image4->raise();
        for (int i = 1; i <= std::min(IleObrazow, int(MaksObrazow)); ++i)
            if (auto* w = qobject_cast<QWidget*>(Obrazy[i].Obraz)) w->raise();
    };
    k.obowiazkiStartowe = [this] {
        if (!StartWersjaWindows) {
            StartWersjaWindows = true;
            shell::KodWersjiWindows = shell::WersjaWindows();
        }
        GetCurrentMonitorDimensions(SzerokoscMonitora, WysokoscMonitora);
        if (!StartKursory) {
            StartKursory = true;
            WczytajKursoryProgramu();
        }
        if (!StartUstawienia) {
            StartUstawienia = true;
            PrzybornikPrzesuniety = false;
            JednorazowaKonfiguracja = true;
        }
        // First-run defaults and the settings load, on every refresh: the loader
        // returns at once after its first complete run, and waits (returns) while
        // the windows it fills do not exist yet.
        WczytajUstawienia();
        UstawTimerAnimacji();
        if (!StartKontrolki) {
            StartKontrolki = true;
            UstawKontrolkiStartowe();
        }
        if (!StartGrupy) {
            StartGrupy = true;
            UstawPrzeciaganieGrup();
            WczytajPolozeniaGrup();
        }
        if (!StartKursoryPaneli) {
            StartKursoryPaneli = true;
            for (const char* n : {"Panel4", "Panel5", "GroupBox3", "GroupBox1", "GroupBox2", "GroupBox4", "GroupBox5",
                                  "GroupBox6", "GroupBox7", "GroupBox8"})
                UstawKursorStrzalkiDzieci(KontrolkaOkna<QWidget>(this, n));
        }
        if (!StartDialogUstawien && Form26) {
            StartDialogUstawien = true;
            // Each restore on its own: a failure of one leaves the next to run.
            const auto osobno = [](auto&& krok) {
                try {
                    krok();
                } catch (...) {
                }
            };
            osobno([] { Form26->WczytajUstawieniaKontrolek(); });
            osobno([] { Form26->UstawJednostkiSiatki(); });
            osobno([] { Form26->WczytajZapamietaneZdjecia(); });
            osobno([] { Form26->OdswiezGlifySzablonow(); });
        }
        KontrolkiUstawienOdtworzone = true;
    };
    k.pokazWysokosc = [this](const QString& tekst) { Label38->setText(tekst); };
    k.paskiITytul = [this] {
        const TUstawieniaWykresu& u = UstawieniaWykresu;
        UstawWidocznosc(this, "GroupBox1", u.CheckBox14);
        UstawWidocznosc(this, "GroupBox2", u.CheckBox15);
        UstawWidocznosc(this, "GroupBox4", u.CheckBox18);
        setWindowTitle(TytulOknaGlownego());
        if (!StartSkojarzenie) {
            // Once per run, for the current user; a failure changes nothing.
            StartSkojarzenie = true;
            if (shell::SkojarzenieWlaczone)
                shell::ZarejestrujRozszerzenie(QStringLiteral(".vyc"), QStringLiteral("VY_GRAF"),
                                               QCoreApplication::applicationFilePath(), QStringLiteral("vy-graf"));
        }
        const bool ip = ComboBox3->currentIndex() != 0;
        for (const TPodpisJednostki& p : PodpisyJednostek(ip))
            UstawTekst(QLatin1String(p.okno) == QLatin1String("Form29") ? static_cast<QObject*>(Form29) : this,
                       p.kontrolka, p.tekst);
    };
    k.legenda = [this] {
        const TUstawieniaWykresu& u = UstawieniaWykresu;
        UstawKolorTekstu(this, "Label43", u.ColorBox3);
        UstawKolorTekstu(this, "Label45", u.ColorBox2);
        UstawKolorTekstu(this, "Label47", u.ColorBox1);
        UstawKolorTekstu(this, "Label72", u.ColorBox7);
        UstawWidocznosc(this, "Label72", u.CheckBox26);
    };
    k.pokazCisnienie = [this](const QString& wartosc, const QString& jednostka) {
        UstawTekst(this, "Label18", wartosc);
        UstawTekst(this, "Label19", jednostka);
    };
    k.rozmiarObrazu = [this] {
        ZapiszStanOkna();
        Image1->setGeometry(0, 0, StanOknaGlownego.SzerokoscObrazu, StanOknaGlownego.WysokoscObrazu);
        Image4->setGeometry(Image1->rect());
    };
    k.panele = [this] {
        // The panels take their places before the drawing, so that the chart
        // keeps its boxes clear of them where they are now.
        UlozPanele();
        ZapiszPolozeniaPaneli();
        // The axis buttons at the ends of their axes.
        const int cw = centralWidget()->width(), ch = centralWidget()->height();
        const bool mollier = StanOknaGlownego.ComboBox2 <= 0;
        const struct { const char* nazwa; QPoint mollier, carrier; } przyciski[] = {
            {"Button4", {0, 10}, {cw - 40, ch - 32}},      {"Button5", {0, 28}, {cw - 40, ch - 18}},
            {"Button8", {0, ch - 38}, {30, ch - 32}},      {"Button9", {0, ch - 20}, {30, ch - 18}},
            {"Button6", {cw - 40, ch - 18}, {0, 10}},      {"Button7", {40, ch - 18}, {0, ch - 18}}};
        for (const auto& b : przyciski)
            if (auto* w = findChild<QWidget*>(QLatin1String(b.nazwa)))
                if (w->pos() != (mollier ? b.mollier : b.carrier)) w->move(mollier ? b.mollier : b.carrier);
        const TUstawieniaWykresu& u = UstawieniaWykresu;
        UstawWidocznosc(this, "Image5", u.CheckBox4);
        for (const char* n : {"Panel1", "Panel2", "BitBtn1"}) UstawWidocznosc(this, n, u.CheckBox5);
        for (const char* n : {"Label41", "TreeView1", "Button1", "Button2"}) UstawWidocznosc(this, n, u.CheckBox6);
        UstawWidocznosc(this, "Panel3", u.CheckBox7);
    };
    k.rysujMapeCzestosci = [this] {
        StanOknaGlownego.CheckBox9 = CheckBox(9) && CheckBox(9)->isChecked();
        climate::RysujMapeCzestosci();
    };
    k.listyPunktow = [this] {
        if (auto* a = findChild<QAction*>(QStringLiteral("Wspkierunkowyprzemiany1")))
            UstawDostepnosc(a, IlePunktow >= 1 && !Wykres.Punkty[1].Nazwa.isEmpty());
    };
    k.wygladz = [this] { WygladzWykresAA(); };
    k.umiescObrazy = [this] {
        // Each picture back over its chart anchor at the present scales and layout.
        for (int i = 1; i <= std::min(IleObrazow, int(MaksObrazow)); ++i) {
            if (!Obrazy[i].Jest) continue;
            Obrazy[i].Granice.moveTopLeft(PolozenieObrazu(Obrazy[i].X, Obrazy[i].Y));
            PokazZdjecie(i);
        }
        OdswiezUchwytyObrazu();
    };
    k.wyczyscNajechanie = [this] {
        analysis::ObszaryBlokow.clear();
        PodpowiedzWykresu.clear();
        Image4->setToolTip(QString());
    };
    k.rysujSchematBlokowy = [] { analysis::RysujSchematBlokowy(); };
    analysis::ObrazSchematuNaOkno = [okno = QPointer<TForm25>(this)](QPoint p) {
        return okno ? okno->Image4->mapTo(okno->centralWidget(), p) : p;
    };
    k.pokazObraz = [this] {
        liniaStrefy_ = false;
        Image1->setGeometry(0, 0, ObrazWykresu.width(), ObrazWykresu.height());
        Image4->setGeometry(Image1->rect());
        Image1->setPixmap(QPixmap::fromImage(ObrazWykresu));
        UlozPanele();
        ZapiszPolozeniaPaneli();
    };
    k.pokazRozmiarKomorkiMapy = [] { climate::PokazRozmiarKomorkiMapy(); };
    k.komunikat = [this](const QString& tytul, const QString& tekst) {
        if (Komunikat) Komunikat(tytul, tekst);
    };
    // The hover texts speak the assistant's language choice.
    WyborJezykaPodpowiedzi = &assistant::WybierzTekstJezyka;
    KrokiOdswiezania = std::move(k);
}
