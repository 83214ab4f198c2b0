// The main window's first show: the batch test timer, the chart named on the
// command line read through the chart-file reader, the first refresh and, on a
// plain start, the guided tour; the start-up boxes wait for the first painted chart.
#include "mainwindow/ui/main_window.h"

#include "chart/chart_document.h"
#include "chart/chart_file.h"
#include "chart/chart_settings.h"
#include "chart/view.h"
#include "mainwindow/ui/chart_settings_dialog.h"
#include "platform/numtext.h"
#include "selftest/batch_mode.h"
#include "selftest/test_trace.h"
#include "shell/tour_switch.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimer>

#include <cmath>
#include <stdexcept>

QStringList ArgumentyStartu;
QString KatalogStartowy;
bool StartGotowy = false;

namespace {

// A window the desktop does not paint (covered, minimised) shows its start-up
// boxes after this long all the same [ms].
constexpr int kNajdluzszeCzekanieNaWykresMs = 5000;

}  // namespace

void TForm25::PoPierwszymWykresie(std::function<void()> krok)
{
    if (!krok) return;
    if (krokiPoWykresie_ == TKrokiPoWykresie::Wykonane || !isVisible()) {
        krok();
        return;
    }
    poWykresie_.push_back(std::move(krok));
    if (krokiPoWykresie_ == TKrokiPoWykresie::CzekajaNaWykres && poWykresie_.size() == 1)
        QTimer::singleShot(kNajdluzszeCzekanieNaWykresMs, this, [this] {
            if (krokiPoWykresie_ == TKrokiPoWykresie::CzekajaNaWykres) ZaplanujKrokiPoWykresie();
        });
}

void TForm25::ZaplanujKrokiPoWykresie()
{
    krokiPoWykresie_ = TKrokiPoWykresie::Zaplanowane;
    // After the paint has reached the screen: the event that painted ends first.
    QTimer::singleShot(0, this, [this] { WykonajKrokiPoWykresie(); });
}

void TForm25::WykonajKrokiPoWykresie()
{
    const QPointer<TForm25> zywe(this);
    // A box asked for while another one is open waits behind it.
    while (zywe && !Niszczenie && !poWykresie_.empty()) {
        std::function<void()> krok = std::move(poWykresie_.front());
        poWykresie_.pop_front();
        try {
            krok();  // a modal box runs its own event loop here
        } catch (...) {
            // One box that fails leaves the next to show.
        }
    }
    if (zywe) krokiPoWykresie_ = TKrokiPoWykresie::Wykonane;
}

void TForm25::FormShow() { FormShow(ArgumentyStartu); }

void TForm25::FormShow(const QStringList& argumenty)
{
    selftest::ZapiszSladTestu(QStringLiteral("FormShow: wejscie"));
    const bool wsadowy = selftest::CzyTrybTestowy(QStringList{QString()} + argumenty);
    if (wsadowy && !TimerTestowWsadowych) {
        TimerTestowWsadowych = new QTimer(this);
        TimerTestowWsadowych->setObjectName(QStringLiteral("TimerTestowWsadowych"));
        TimerTestowWsadowych->setInterval(1000);
        connect(TimerTestowWsadowych, &QTimer::timeout, this, [this] { BatchTimerTimer(); });
        TimerTestowWsadowych->start();
    }
    const QString pierwszy = argumenty.isEmpty() ? QString() : argumenty.first();
    try {
        UstawieniaWykresu.UpDown1.UstawZakres(-60, 197);
        UstawieniaWykresu.UpDown2.UstawZakres(-57, 200);
        KatalogStartowy = QDir::currentPath();
        // A switch is "/" and a name; a path that begins at the root ("/home/...")
        // names a chart as any other path does.
        const QString przyciety = pierwszy.trimmed();
        const bool przelacznik = przyciety.startsWith(u'/') && !przyciety.mid(1).contains(u'/');
        const bool wykres = !argumenty.isEmpty() && !przelacznik;
        double cisnienieWykresu = 0;
        if (wykres) {
            // The tables and the lists that show them are emptied first, so a
            // file that does not read leaves an empty chart.
            WyczyscListyWykresu();
            QFile plik(pierwszy);
            if (!plik.open(QIODevice::ReadOnly)) throw std::runtime_error("the chart file cannot be opened");
            const QByteArray bajty = plik.readAll();
            // Only a whole record: the older, shorter layout is left to Open.
            QString blad;
            if (bajty.size() < RozmiarRekorduWykresu || !WczytajWykresZBajtow(bajty, &blad))
                throw std::runtime_error("the chart file does not hold a chart");
            cisnienieWykresu = CisnienieBarometryczne;
        }
        // The pressure field shows the chart's pressure. Without a chart the
        // field keeps its pressure: the empty record's 0 is no pressure the
        // chart can be drawn at.
        if (wykres) UstawieniaWykresu.Edit1 = numtext::FloatToStr(cisnienieWykresu);
        if (!pierwszy.isEmpty()) TytulPliku = QStringLiteral(" - ") + pierwszy;
        WykresZmieniony = false;
        WidokPowiekszony = false;
        QDir::setCurrent(KatalogStartowy);
        if (pierwszy == QLatin1String("*.vyc")) {
            if (wsadowy) StartGotowy = true;
            return;
        }
        selftest::ZapiszSladTestu(QStringLiteral("FormShow: przed FormActivate"));
        try {
            FormActivate();
        } catch (...) {
        }
        if (wykres) {
            // The chart keeps its own pressure, as Open does: the settings load
            // of that refresh does not overwrite it.
            const double p = cisnienieWykresu;
            CisnienieBarometryczne = p;
            UstawieniaWykresu.Edit1 = numtext::FloatToStr(p);
            StanOknaGlownego.CisnienieHPa = int(numtext::RoundHalfEven(p / 100, 0));
            {
                const QSignalBlocker cicho(UpDown1);
                UpDown1->setValue(StanOknaGlownego.CisnienieHPa);
            }
            OdswiezListyPunktow();
            try {
                FormActivate();
            } catch (...) {
            }
        }
        selftest::ZapiszSladTestu(QStringLiteral("FormShow: po FormActivate"));
        // The tour comes after the news window, over the painted chart.
        if (argumenty.isEmpty() && SamouczekPrzyStarcie)
            PoPierwszymWykresie([this] {
                if (!shell::CzyNiePokazywacSamouczka()) UruchomSamouczek();
            });
    } catch (...) {
        // A chart that does not read ends the start here; the window's own
        // activation draws the empty chart.
    }
    // The batch runner waits for this mark: it is set on every path.
    if (wsadowy) {
        selftest::ZapiszSladTestu(QStringLiteral("FormShow: koniec - start gotowy"));
        StartGotowy = true;
    }
}
