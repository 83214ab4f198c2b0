// The CO2 simulation driven through its windows offscreen: the designed
// defaults, the profile, the refusals and the run's slices.
#include "simulation/engine/co2_room.h"
#include "simulation/ui/co2_window.h"
#include "simulation/ui/simulation_windows.h"
#include "simulation/ui/slice_runner.h"

#include "core/language_table.h"

#include <qcustomplot.h>

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTableWidget>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace simulation;

namespace {

// The fixture owns both windows and publishes them through the globals Form50 and Form53. Messages
// the simulation window would show are gathered in komunikaty, so a test can compare the exact
// text of a refusal.
class CO2 : public ::testing::Test {
public:
    std::unique_ptr<TForm50> okno;
    std::unique_ptr<TForm53> profil;
    QStringList komunikaty;

    // PrzebiegiOkna also calls this by hand for each of its cases, so it must build a complete
    // fresh state. The language lines and the message hook are set before the windows are
    // constructed.
    void SetUp() override
    {
        // The activity names and the three messages as the Polish file has them.
        QFile f(qEnvironmentVariable("VYGRAF_DATA") + QStringLiteral("/pl.lng"));
        // A fatal failure here ends SetUp at once, and GoogleTest then skips the test body, which
        // would otherwise use null window pointers.
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QStringList linie = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
        // Entries are numbered like the lines of the file, from 1, while the list counts from 0:
        // entry 2269 is linie[2268]. value() yields an empty string past the end of a short file,
        // and trimmed() drops a trailing carriage return.
        for (int n = 2269; n <= 2295; ++n) core::TekstyJezyka[n] = linie.value(n - 1).trimmed();
        TForm50::Komunikat50 = [this](const QString& t) { komunikaty << t; };
        okno = std::make_unique<TForm50>();
        Form50 = okno.get();
        profil = std::make_unique<TForm53>();
        Form53 = profil.get();
    }
    // The windows go first, in the reverse order of their creation, while the hook is still set.
    // The hook is static and captures this fixture, so it must be cleared before the fixture dies.
    void TearDown() override
    {
        profil.reset();
        okno.reset();
        TForm50::Komunikat50 = nullptr;
        // The limit is static too: without this reset the value set by the memory case would
        // refuse the runs of later cases.
        BiegWPlastrach::LimitPamieci = 0;
        for (int n = 2269; n <= 2295; ++n) core::TekstyJezyka[n].clear();
    }
    QLineEdit* E(const char* n) const { return okno->K<QLineEdit>(n); }
    // Any wykres other than 1 means Chart2; g counts the graphs of the chart from 0.
    QCPGraph* Seria(int wykres, int g) const
    {
        return okno->K<QCustomPlot>(wykres == 1 ? "Chart1" : "Chart2")->graph(g);
    }
    // Pumps the event loop until the condition holds or ms run out, because a run moves on in
    // slices delivered by that loop. The condition is evaluated once more at the end, so a timeout
    // returns false.
    template <class F>
    bool Czekaj(F warunek, int ms = 120000)
    {
        QElapsedTimer t;
        t.start();
        while (!warunek() && t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return warunek();
    }
    // Returns once no run is active, so the same helper serves finished and refused runs. The
    // ASSERT leaves just this helper, not the calling test.
    void Start()
    {
        okno->K<QPushButton>("btnSymuluj")->click();
        ASSERT_TRUE(Czekaj([&] { return !okno->RunTrwa(); }));
    }
    QSlider* Bar(int n) const { return profil->ZnajdzSuwak(n); }
    // Grid s is 0 for people and 1 for ventilation. Hour h sits in column h + 1; row 1 holds the
    // amount, row 2 the start minute and row 3 the end minute.
    QString Komorka(int s, int h, int w) const { return profil->Komorka(s, h + 1, w); }
};

TEST(CO2Silnik, EmisjaKrokiIGodziny)
{
    EXPECT_NEAR(EmisjaCO2Osoby(WspolczynnikMET(4)), 10.114, 5e-4);
    // Indices outside the list, here -1 and 24, fall back to 1.2, while 23 is still a valid
    // activity.
    EXPECT_EQ(WspolczynnikMET(-1), 1.2);
    EXPECT_EQ(WspolczynnikMET(24), 1.2);
    EXPECT_EQ(WspolczynnikMET(23), 10.0);
    // Halves to even, nothing for less than half a step.
    EXPECT_EQ(LiczbaKrokowCO2(86400, 50), 1728);
    // 125 / 50 = 2.5 goes down to the even 2, 175 / 50 = 3.5 goes up to the even 4, and 20 / 50 =
    // 0.4 gives no step.
    EXPECT_EQ(LiczbaKrokowCO2(125, 50), 2);
    EXPECT_EQ(LiczbaKrokowCO2(175, 50), 4);
    EXPECT_EQ(LiczbaKrokowCO2(20, 50), 0);
    EXPECT_EQ(CoIleKrokowCO2(99), 1);
    // One hundredth of the step count: 1728 / 100 = 17.28 gives 17, while 99 steps give 1 and not
    // 0.
    EXPECT_EQ(CoIleKrokowCO2(1728), 17);
    // Hours past a day wrap; the hour count takes 64 bits.
    const GodzinaMinuta g = GodzinaIMinutaCO2(25 * 3600.0 + 59 * 60 + 59);
    // 25 h 59 min 59 s is hour 1, minute 59: the leftover seconds are dropped, not rounded up to
    // the next minute.
    EXPECT_EQ(g.godzina, 1);
    EXPECT_EQ(g.minuta, 59);
    // 3e12 hours do not fit into 32 bits. They are a whole number of days, so the expected hour is
    // 0.
    EXPECT_EQ(GodzinaIMinutaCO2(3e12 * 3600.0 + 120).godzina, int(std::int64_t(3e12) % 24));

    // Minutes held in 0..60, an end below its start pulls the start to it, and
    // empty cells take their defaults.
    ProfilCO2 p = CzytajProfilCO2([](int s, int w, int h) -> QString {
        if (s == 0 && h == 0) return w == 1 ? "3" : w == 2 ? "30" : "10";
        if (s == 0 && h == 1) return w == 1 ? "2" : w == 2 ? "15" : "45";
        if (s == 1 && h == 1) return w == 1 ? "80,5" : w == 2 ? "-5" : "75";
        return {};
    });
    // Hour 0 was entered as 30..10, so the start drops to 10 and the window 10..10 is empty: the
    // three people entered there never count.
    EXPECT_EQ(p.ps[0], 10);
    EXPECT_EQ(p.pe[0], 10);
    // The ventilation cells -5 and 75 are held at 0 and 60. Hour 2 has empty cells and reads as
    // nobody, with the end at minute 60.
    EXPECT_EQ(p.vs0[1], 0);
    EXPECT_EQ(p.vs1[1], 60);
    EXPECT_EQ(p.np[2], 0);
    EXPECT_EQ(p.pe[2], 60);
    // The start minute belongs to the window and the end minute does not: 899 s into hour 1 nobody
    // is there, at 900 s two people are, at 2700 s none again. The last row shows the profile
    // repeating after 86400 s.
    const struct { double t, n, vs; } okna[] = {
        {0, 0, 0},           {1799, 0, 0},       {3600 + 899, 0, 80.5}, {3600 + 900, 2, 80.5},
        {3600 + 2699, 2, 80.5}, {3600 + 2700, 0, 80.5}, {86400 + 3600 + 900, 2, 80.5},
    };
    for (const auto& o : okna) {
        const ObsadaCO2 ob = ObsadaProfilu(p, o.t);
        EXPECT_EQ(ob.n, o.n) << o.t;
        EXPECT_EQ(ob.vs, o.vs) << o.t;
    }
    // With both concentrations at 786 the air exchange cancels out, and 36 · 10 / 100 = 3.6
    // remains. The function returns the change over the step, not the new concentration.
    EXPECT_DOUBLE_EQ(KrokCO2(786, 786, 50, 36, 100, 10), 3.6);
}

TEST_F(CO2, PrzebiegiOkna)
{
    EXPECT_EQ(E("Edit9")->text(), "10,114");
    EXPECT_EQ(okno->K<QComboBox>("ComboBox1")->currentText(), QString::fromUtf8("Praca biurowa"));
    EXPECT_EQ(E("Edit2")->text(), "786");
    EXPECT_EQ(okno->K<QLabel>("Label3")->text(), "24h");

    const struct Przypadek {
        const char* nazwa;
        std::function<void(CO2&)> ustaw;
        // A text of four characters is an entry number in the language table; anything longer is
        // the message itself.
        QString komunikat;   // empty: the run goes
        // One more than the number of steps, because the starting state is recorded too: 86400 /
        // 50 = 1728 steps give 1729 points. Refusals carry -1, which is not read.
        int punkty;          // per series after the run
        const char* ppm;     // Edit11 after, nullptr: not checked
        const char* mg;      // Edit12 after
    } przypadki[] = {
        {"defaults", [](CO2&) {}, {}, 1729, "759,02", "1490,72"},
        {"ppm retyped",
         [](CO2& c) {
             for (const char* n : {"Edit14", "Edit15"}) {
                 c.E(n)->setText("40");  // typed again, one key at a time
                 c.E(n)->setText("400");
             }
             // Typing converts 400 ppm to 785,6, while the designed default shows the rounded 786.
             // Both concentrations fall by 0,4, and so does the result: 1490,72 becomes 1490,32.
             EXPECT_EQ(c.E("Edit2")->text(), "785,6");
             EXPECT_EQ(c.E("Edit4")->text(), "785,6");
         },
         {}, 1729, nullptr, "1490,32"},
        {"profile at its start values", [](CO2& c) { c.okno->K<QRadioButton>("RadioButton2")->click(); }, {},
         1729, nullptr, "1490,69"},
        {"less than half a step", [](CO2& c) { c.E("Edit10")->setText("20"); }, "2295", -1, nullptr, nullptr},
        {"halves to even",
         [](CO2& c) {
             c.E("Edit10")->setText("125");
             EXPECT_EQ(c.okno->K<QLabel>("Label3")->text(), "0 h");
         },
         {}, 3, nullptr, nullptr},
        {"dt not a number", [](CO2& c) { c.E("Edit5")->setText("abc"); },
         "'abc' is not a valid floating point value", -1, nullptr, nullptr},
        {"no volume", [](CO2& c) { c.E("Edit6")->setText("0"); }, "2294", -1, nullptr, nullptr},
        {"no step", [](CO2& c) { c.E("Edit5")->setText("0"); }, "2293", -1, nullptr, nullptr},
        {"memory", [](CO2&) { BiegWPlastrach::LimitPamieci = 16 * 6 * 1729 - 1; }, "Out of memory", -1, nullptr,
         nullptr},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        // GoogleTest runs this pair once around the whole test, so it is repeated here to keep one
        // case's fields out of the next.
        TearDown();
        SetUp();
        // A finished default run first, so a refusal can be seen to change nothing.
        Start();
        ASSERT_EQ(Seria(1, 0)->dataCount(), 1729);
        // Applied after the default run, so the memory limit meets the second run alone. It is 16
        // · 6 · 1729 - 1 = 165983, one byte short of six series of 1729 points at 16 bytes each.
        p.ustaw(*this);
        komunikaty.clear();
        Start();
        if (!p.komunikat.isEmpty()) {
            const QString oczekiwany =
                p.komunikat.size() == 4 ? core::TekstyJezyka[p.komunikat.toInt()] : p.komunikat;
            // Guards against a missing language line: an empty expected text would match an empty
            // message and prove nothing.
            EXPECT_FALSE(oczekiwany.isEmpty());
            EXPECT_EQ(komunikaty, QStringList{oczekiwany});
            // All six series and the result field must still show the first run, so a refusal has
            // to come before anything is cleared.
            for (int w : {1, 2})
                for (int g = 0; g < 3; ++g) EXPECT_EQ(Seria(w, g)->dataCount(), 1729);
            EXPECT_EQ(E("Edit12")->text(), "1490,72");
            continue;
        }
        EXPECT_TRUE(komunikaty.isEmpty()) << komunikaty.join('|').toStdString();
        for (int w : {1, 2})
            for (int g = 0; g < 3; ++g) EXPECT_EQ(Seria(w, g)->dataCount(), p.punkty);
        if (p.ppm) { EXPECT_EQ(E("Edit11")->text(), p.ppm); }
        if (p.mg) { EXPECT_EQ(E("Edit12")->text(), p.mg); }
    }
}

TEST_F(CO2, ProfilGodzinowyWOkienkachMinut)
{
    // Hour 0: 30..10 is read as nobody; hour 1: two people in minutes 15..45.
    okno->K<QRadioButton>("RadioButton2")->click();
    okno->K<QRadioButton>("RadioButton4")->click();
    auto* s = profil->findChild<QTableWidget*>("StringGrid1");
    s->item(2, 1)->setText("30");
    s->item(3, 1)->setText("10");
    s->item(1, 2)->setText("2");
    s->item(2, 2)->setText("15");
    s->item(3, 2)->setText("45");
    E("Edit10")->setText("7200");
    E("Edit5")->setText("60");
    Start();
    const QCPGraph* osoby = Seria(1, 2);
    // 7200 / 60 = 120 steps, plus the starting point.
    ASSERT_EQ(osoby->dataCount(), 121);
    for (int i = 0; i <= 120; ++i) {
        const double t = 60.0 * i;
        // Two people from i = 75 (4500 s) to i = 104 (6240 s); i = 105 is 6300 s, minute 45, and
        // already outside.
        const double n = t >= 3600 + 900 && t < 3600 + 2700 ? 2 : 0;
        EXPECT_DOUBLE_EQ(osoby->data()->at(i)->key, t / 3600);
        // The last point, 7200 s, opens hour 2. The test left that column alone, so it shows the
        // profile's initial one person.
        EXPECT_EQ(osoby->data()->at(i)->value, i == 120 ? 1 : n) << t;
    }
    EXPECT_EQ(okno->K<QCustomPlot>("Chart2")->xAxis->label(), "t [h]");

    // With nothing selected, START takes office work.
    auto* c = okno->K<QComboBox>("ComboBox1");
    // Signals are blocked so that no handler reacts to the lost selection, and START itself has to
    // restore it.
    c->blockSignals(true);
    c->setCurrentIndex(-1);
    c->blockSignals(false);
    Start();
    EXPECT_EQ(c->currentIndex(), 4);
    // The relabelling empties the list before it refills it.
    c->clear();
    EXPECT_EQ(c->currentIndex(), -1);
    okno->WypelnijAktywnosci();
    EXPECT_EQ(c->currentIndex(), 4);
}

TEST_F(CO2, SuwakiProfilu)
{
    // Bar 1 ends and bar 2 starts hour 0 of the people grid.
    Bar(2)->setValue(40);
    // The end cannot go below the start: 20 stops at 40. Further down the start cannot pass the
    // end either: 55 stops at 50. The grid cells follow the held values, not the requested ones.
    Bar(1)->setValue(20);
    EXPECT_EQ(Bar(1)->value(), 40);
    Bar(1)->setValue(50);
    Bar(2)->setValue(55);
    EXPECT_EQ(Bar(2)->value(), 50);
    EXPECT_EQ(Komorka(0, 0, 2), "50");
    EXPECT_EQ(Komorka(0, 0, 3), "50");

    profil->K<QLineEdit>("Edit2")->setText("30");
    profil->K<QPushButton>("SpeedButton2")->click();
    // The starts already stand at 30, so an end of 10 is held at 30 in every hour.
    profil->K<QLineEdit>("Edit3")->setText("10");
    profil->K<QPushButton>("SpeedButton3")->click();
    for (int h = 0; h < 24; ++h) {
        EXPECT_EQ(Bar(2 * h + 2)->value(), 30);
        EXPECT_EQ(Bar(2 * h + 1)->value(), 30);
        EXPECT_EQ(Komorka(0, h, 2), "30");
        EXPECT_EQ(Komorka(0, h, 3), "30");
        EXPECT_EQ(Komorka(1, h, 2), "0");  // the ventilation grid keeps its own
    }
    // 70 is more than an hour has, so it is held at 60. The ends are raised before the starts,
    // since a start cannot pass its end.
    profil->K<QLineEdit>("Edit6")->setText("70");
    profil->K<QPushButton>("SpeedButton6")->click();
    profil->K<QLineEdit>("Edit5")->setText("70");
    profil->K<QPushButton>("SpeedButton5")->click();
    EXPECT_EQ(Bar(50)->value(), 60);
    EXPECT_EQ(Komorka(1, 23, 2), "60");

    profil->K<QLineEdit>("Edit1")->setText("7");
    profil->K<QPushButton>("SpeedButton1")->click();
    for (int h = 0; h < 24; ++h) EXPECT_EQ(Komorka(0, h, 1), "7");
    EXPECT_EQ(Komorka(1, 0, 1), "50");
}

TEST_F(CO2, BiegWPlastrachIZamkniecie)
{
    // 10^7 steps: START stays disabled, the UI's own timers keep firing, and
    // closing ends the run at the next slice with the results untouched.
    E("Edit10")->setText("500000000");
    int tykniecia = 0;
    QTimer zegar;
    QObject::connect(&zegar, &QTimer::timeout, [&] { ++tykniecia; });
    zegar.start(1);
    okno->show();
    okno->K<QPushButton>("btnSymuluj")->click();
    ASSERT_TRUE(okno->RunTrwa());
    // Waits until the run is well under way but far from its 10^7 steps. The ticks of zegar show
    // that the event loop is served between slices.
    ASSERT_TRUE(Czekaj([&] { return Seria(1, 0)->dataCount() >= 200000 && tykniecia >= 3; }));
    EXPECT_FALSE(okno->K<QPushButton>("btnSymuluj")->isEnabled());
    okno->close();
    EXPECT_FALSE(okno->RunTrwa());
    const int punkty = Seria(1, 0)->dataCount();
    // A slice still queued after closing would add points during these passes.
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(Seria(1, 0)->dataCount(), punkty);
    EXPECT_TRUE(okno->K<QPushButton>("btnSymuluj")->isEnabled());
    // No run has finished in this fresh window, so an empty result field shows that an interrupted
    // run does not write one.
    EXPECT_TRUE(E("Edit12")->text().isEmpty());
}

TEST_F(CO2, WyrzutniaOtwieraOknaModalnie)
{
    TForm47 wyrzutnia;
    TForm49 nadcisnienie;
    Form49 = &nadcisnienie;
    wyrzutnia.show();
    ASSERT_TRUE(wyrzutnia.findChild<QLabel*>("Image1")->pixmap().width() > 0);
    // Each launcher button is paired with the window it must open. Both windows exist beforehand,
    // so the pointers can be compared with the active modal widget.
    const struct { const char* przycisk; QDialog* okno; } przypadki[] = {
        {"BitBtn3", okno.get()},
        {"BitBtn4", &nadcisnienie},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.przycisk);
        QWidget* modalne = nullptr;
        bool wyrzutniaPod = false;
        // Esc in the opened window returns to the launcher.
        QTimer::singleShot(0, [&] {
            // This runs inside the click below: the modal window has its own event loop and
            // click() returns after it closes. The timer must therefore be queued before the
            // click, or the test would hang there.
            modalne = QApplication::activeModalWidget();
            wyrzutniaPod = wyrzutnia.isVisible();
            QTest::keyClick(p.okno, Qt::Key_Escape);
        });
        wyrzutnia.findChild<QPushButton*>(p.przycisk)->click();
        EXPECT_EQ(modalne, p.okno);
        EXPECT_TRUE(wyrzutniaPod);
        EXPECT_FALSE(p.okno->isVisible());
        EXPECT_TRUE(wyrzutnia.isVisible());
    }
    QTest::keyClick(&wyrzutnia, Qt::Key_Escape);
    EXPECT_FALSE(wyrzutnia.isVisible());
    // nadcisnienie lives on this test's stack, so the global must not keep its address.
    Form49 = nullptr;
}

}  // namespace
