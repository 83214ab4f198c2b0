// The room overpressure simulation: its model run without a window, and the
// window driven offscreen through its handlers (entries, refusals, the run in
// slices, the two modes and their pictures).
#include "simulation/engine/room_overpressure.h"
#include "simulation/ui/overpressure_window.h"
#include "simulation/ui/slice_runner.h"

#include "core/interface_state.h"
#include "shell/ui/image_cache.h"

#include <qcustomplot.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

using namespace simulation;

namespace {

struct Przebieg {
    std::vector<double> t, dp, pi;
    bool ok = true;
    QString blad;
};

Przebieg Biegnij(const WejscieNadcisnienia& w, double tt, bool nad = true)
{
    Przebieg p;
    p.ok = BiegNadcisnienia(
        w, LiczbaKrokowNadcisnienia(tt, w.dt), nad,
        [&](double t, const PunktNadcisnienia& pt) {
            p.t.push_back(t);
            p.dp.push_back(pt.dp);
            p.pi.push_back(pt.pi);
        },
        &p.blad);
    return p;
}

TEST(NadcisnienieSilnik, LiczbaKrokowICoIle)
{
    const struct { double tt, dt; std::int64_t n; } kroki[] = {
        {5, 0.001, 5000}, {2.5, 1, 2}, {3.5, 1, 4}, {0.4, 1, 1}, {0, 0.001, 1}, {-3, 1, 1},
    };
    for (const auto& k : kroki) EXPECT_EQ(LiczbaKrokowNadcisnienia(k.tt, k.dt), k.n) << k.tt << "/" << k.dt;
    const struct { std::int64_t n, k; } co[] = {{1, 1}, {999, 1}, {1000, 10}, {1999, 10}, {5000, 50}, {1000000, 10000}};
    for (const auto& c : co) EXPECT_EQ(CoIleKrokowNadcisnienia(c.n), c.k) << c.n;
}

TEST(NadcisnienieSilnik, WyplywPrzezNieszczelnosci)
{
    // A small difference flows as Bernoulli's incompressible jet, sqrt(2 dp / rho).
    EXPECT_NEAR(WyplywNieszczelnosci(101400, 101300, 1, 1.2), std::sqrt(2 * 100 / 1.2), 0.02);
    // Nothing comes in through the leaks, nothing leaves at equal pressures or a pressure that is not a number.
    EXPECT_EQ(WyplywNieszczelnosci(101300, 101400, 1, 1.2), 0);
    EXPECT_EQ(WyplywNieszczelnosci(101300, 101300, 1, 1.2), 0);
    EXPECT_EQ(WyplywNieszczelnosci(NAN, 101300, 1, 1.2), 0);
    EXPECT_EQ(WyplywNieszczelnosci(101300, 101400, 0, 1.2), 0);
    // No choked-flow limit: far below the critical ratio the law's flow falls again.
    const double p = 200000;
    EXPECT_LT(WyplywNieszczelnosci(p, 0.1 * p, 1, 1.2), WyplywNieszczelnosci(p, 0.5283 * p, 1, 1.2));
}

TEST(NadcisnienieSilnik, PrzebiegiRunu)
{
    const WejscieNadcisnienia dom;
    const Przebieg nad = Biegnij(dom, 5);
    ASSERT_TRUE(nad.ok);
    ASSERT_EQ(nad.t.size(), 5001u);
    // The first point already carries one step; dp levels off where the leaks pass the supply.
    EXPECT_GT(nad.dp[0], 0);
    EXPECT_DOUBLE_EQ(nad.t[1000], 1.0);
    EXPECT_NEAR(nad.dp[1000], 16.42, 0.005);
    EXPECT_NEAR(nad.dp.back(), 18.52, 0.005);
    EXPECT_NEAR(nad.pi.back(), 101318.52, 0.005);
    for (std::size_t i = 1; i < nad.dp.size(); ++i) ASSERT_GE(nad.dp[i], nad.dp[i - 1]) << i;

    // Underpressure mirrors the same computation; the sign of the supply does not count.
    const Przebieg pod = Biegnij(dom, 5, false);
    WejscieNadcisnienia ujemny = dom;
    ujemny.Vs = -1000;
    const Przebieg wstecz = Biegnij(ujemny, 5);
    ASSERT_EQ(pod.dp.size(), nad.dp.size());
    for (std::size_t i = 0; i < nad.dp.size(); ++i) {
        ASSERT_EQ(pod.dp[i], -nad.dp[i]) << i;
        ASSERT_EQ(pod.pi[i], dom.pe - nad.dp[i]) << i;
        ASSERT_EQ(wstecz.dp[i], nad.dp[i]) << i;
    }

    // Outside above the room and no supply: nothing moves.
    WejscieNadcisnienia wyzej = dom;
    wyzej.pe = 101400;
    wyzej.Vs = 0;
    const Przebieg stoi = Biegnij(wyzej, 5);
    for (std::size_t i = 0; i < stoi.dp.size(); ++i) ASSERT_EQ(stoi.dp[i], 0) << i;
    EXPECT_EQ(stoi.pi.back(), 101400);

    // A tight room rises linearly, one equal step at a time.
    WejscieNadcisnienia szczelny = dom;
    szczelny.F = 0;
    const Przebieg liniowo = Biegnij(szczelny, 0.01);
    const double krok = 1000.0 / 3600 * 0.001 * 1.2 * 287 * 293.15 / 400;
    for (std::size_t i = 0; i < liniowo.dp.size(); ++i) EXPECT_NEAR(liniowo.dp[i], krok * double(i + 1), 1e-9) << i;

    // Tt 0: two steps, t = 0 and t = dt.
    const Przebieg zero = Biegnij(dom, 0);
    ASSERT_EQ(zero.t.size(), 2u);
    EXPECT_EQ(zero.t[1], 0.001);
    EXPECT_NEAR(zero.dp[1], 0.1359, 1e-4);
}

TEST(NadcisnienieSilnik, BrakKubaturyKonczyRun)
{
    const struct { double vs; const char* blad; } przypadki[] = {
        {1000, "Floating point division by zero"},   // supply into no volume
        {0, "Invalid floating point operation"},     // 0 / 0
    };
    for (const auto& p : przypadki) {
        WejscieNadcisnienia w;
        w.H = 0;
        w.Vs = p.vs;
        const Przebieg r = Biegnij(w, 5);
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.t.empty());
        EXPECT_EQ(r.blad, QString::fromLatin1(p.blad));
    }
}

class Nadcisnienie : public ::testing::Test {
public:
    std::unique_ptr<TForm49> okno;
    QStringList komunikaty;  // "title|text"

    void SetUp() override
    {
        TForm49::Komunikat49 = [this](const QString& tytul, const QString& t) { komunikaty << tytul + "|" + t; };
        okno = std::make_unique<TForm49>();
        Form49 = okno.get();
    }
    void TearDown() override
    {
        okno.reset();
        TForm49::Komunikat49 = nullptr;
        OknoMalejSymulacji::OtworzPodrecznikFEM = nullptr;
        BiegWPlastrach::LimitPamieci = 0;
    }
    QLineEdit* E(const char* n) const { return okno->K<QLineEdit>(n); }
    QCPGraph* Seria(int wykres) const { return okno->K<QCustomPlot>(wykres == 1 ? "Chart1" : "Chart2")->graph(0); }
    void Start()
    {
        okno->K<QPushButton>("btnSymuluj")->click();
        QElapsedTimer t;
        t.start();
        while (okno->RunTrwa() && t.elapsed() < 120000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_FALSE(okno->RunTrwa());
    }
};

TEST_F(Nadcisnienie, OknoIJegoKontrolki)
{
    EXPECT_EQ(okno->windowTitle(), QString::fromUtf8("Symulacja MES dynamiki osiągania nadciśnienia w pomieszczeniu"));
    // Every control the relabelling names is a real one of its kind.
    for (const char* n : {"Edit1", "Edit2", "Edit5", "Edit3", "Edit4", "Edit6", "Edit7", "Edit8", "Edit9", "Edit11",
                          "Edit12", "Edit13", "Edit14"})
        EXPECT_TRUE(okno->K<QLineEdit>(n) && !okno->K<QLineEdit>(n)->toolTip().isEmpty()) << n;
    EXPECT_TRUE(okno->K<QRadioButton>("RadioButton1")->isChecked());
    // The relabelling gives the mode buttons lines 2018 and 2019: the Polish file names them as the form does.
    QFile f(qEnvironmentVariable("VYGRAF_DATA") + QStringLiteral("/pl.lng"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList linie = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    EXPECT_EQ(linie.value(2017).trimmed(), okno->K<QRadioButton>("RadioButton1")->text());
    EXPECT_EQ(linie.value(2018).trimmed(), okno->K<QRadioButton>("RadioButton2")->text());
    EXPECT_TRUE(okno->K<QPushButton>("btnSymuluj") && okno->K<QPushButton>("BitBtn1"));
    // The manual button's line names the manual, not the closing.
    EXPECT_EQ(linie.value(2987).trimmed(), okno->K<QPushButton>("BitBtn1")->text());
    EXPECT_TRUE(okno->K<QGroupBox>("GroupBox1") && okno->K<QGroupBox>("GroupBox2"));
    const struct { int nr; QColor kolor; } wykresy[] = {{1, Qt::blue}, {2, Qt::red}};
    for (const auto& w : wykresy) {
        EXPECT_EQ(Seria(w.nr)->pen().color(), w.kolor);
        EXPECT_EQ(Seria(w.nr)->pen().width(), 2);
        EXPECT_FALSE(Seria(w.nr)->parentPlot()->legend->visible());
    }

    // One picture at a time, by the mode; both are drawn files of 250 × 250.
    okno->show();
    auto* i1 = okno->K<TImage>("Image1");
    auto* i2 = okno->K<TImage>("Image2");
    for (TImage* i : {i1, i2}) {
        EXPECT_EQ(i->size(), QSize(250, 250));
        EXPECT_FALSE(i->pixmap().isNull());
    }
    EXPECT_TRUE(i1->isVisible());
    EXPECT_FALSE(i2->isVisible());
    okno->K<QRadioButton>("RadioButton2")->click();
    EXPECT_FALSE(i1->isVisible());
    EXPECT_TRUE(i2->isVisible());
    okno->K<QRadioButton>("RadioButton1")->click();
    EXPECT_TRUE(i1->isVisible());
    EXPECT_FALSE(i2->isVisible());

    // The manual in the interface language.
    QString plik;
    OknoMalejSymulacji::OtworzPodrecznikFEM = [&](const QString& p) { plik = p; };
    const int jezyk = core::InterfaceState::instance().languageNumber();
    for (int nr : {1, 2}) {
        core::InterfaceState::instance().setLanguageNumber(nr);
        okno->K<QPushButton>("BitBtn1")->click();
        EXPECT_TRUE(plik.endsWith(nr == 1 ? "FEM_USER_MANUAL_PL.pdf" : "FEM_USER_MANUAL_EN.pdf")) << plik.toStdString();
    }
    core::InterfaceState::instance().setLanguageNumber(jezyk);
}

TEST_F(Nadcisnienie, PrzebiegiOkna)
{
    const QString vy = QStringLiteral("VY GRAF|");
    const struct Przypadek {
        const char* nazwa;
        std::function<void(Nadcisnienie&)> ustaw;
        QString komunikat;     // empty: the run goes
        int punkty;            // per chart after START
        const char* dp;        // Edit13 after
        const char* pi;        // Edit14 after
    } przypadki[] = {
        {"defaults", [](Nadcisnienie&) {}, {}, 5001, "18,52", "101318,52"},
        {"underpressure", [](Nadcisnienie& n) { n.okno->K<QRadioButton>("RadioButton2")->click(); }, {}, 5001,
         "-18,52", "101281,48"},
        {"outside higher, no supply",
         [](Nadcisnienie& n) {
             n.E("Edit6")->setText("101400");
             n.E("Edit4")->setText("0");
         },
         {}, 5001, "0", "101400"},
        {"negative supply", [](Nadcisnienie& n) { n.E("Edit4")->setText("-1000"); }, {}, 5001, "18,52", "101318,52"},
        {"no simulated time", [](Nadcisnienie& n) { n.E("Edit12")->setText("0"); }, {}, 2, "0,14", "101300,14"},
        {"F not a number", [](Nadcisnienie& n) { n.E("Edit7")->setText("abc"); },
         vy + "'abc' is not a valid floating point value", 5001, "18,52", "101318,52"},
        {"the first bad entry is named",
         [](Nadcisnienie& n) {
             n.E("Edit7")->setText("y");
             n.E("Edit1")->setText("x");
         },
         vy + "'x' is not a valid floating point value", 5001, "18,52", "101318,52"},
        {"no time step", [](Nadcisnienie& n) { n.E("Edit9")->setText("0"); },
         "VY GRAF info|TIME STEP MUST BE HIGHER THAN ZERO", 5001, "18,52", "101318,52"},
        {"time step before the simulated time",
         [](Nadcisnienie& n) {
             n.E("Edit9")->setText("-1");
             n.E("Edit12")->setText("abc");
         },
         "VY GRAF info|TIME STEP MUST BE HIGHER THAN ZERO", 5001, "18,52", "101318,52"},
        {"no room height", [](Nadcisnienie& n) { n.E("Edit5")->setText("0"); },
         vy + "Floating point division by zero", 0, "18,52", "101318,52"},
        {"memory", [](Nadcisnienie&) { BiegWPlastrach::LimitPamieci = 16 * 2 * 5001 - 1; }, vy + "Out of memory",
         5001, "18,52", "101318,52"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        TearDown();
        SetUp();
        // A finished default run first, so a refusal can be seen to change nothing.
        Start();
        ASSERT_EQ(Seria(1)->dataCount(), 5001);
        p.ustaw(*this);
        komunikaty.clear();
        Start();
        EXPECT_EQ(komunikaty, p.komunikat.isEmpty() ? QStringList() : QStringList{p.komunikat});
        EXPECT_TRUE(okno->K<QPushButton>("btnSymuluj")->isEnabled());
        for (int w : {1, 2}) EXPECT_EQ(Seria(w)->dataCount(), p.punkty);
        EXPECT_EQ(E("Edit13")->text(), p.dp);
        EXPECT_EQ(E("Edit14")->text(), p.pi);
    }
}

TEST_F(Nadcisnienie, PunktyWykresowWedlugTrybu)
{
    // The point at t = 1 s, then the underpressure curve mirrored and pi = pe minus the rise.
    Start();
    const auto jedna = Seria(1)->data()->at(1000);
    EXPECT_DOUBLE_EQ(jedna->key, 1.0);
    EXPECT_NEAR(jedna->value, 16.42, 0.005);
    std::vector<double> dp;
    for (int i = 0; i < Seria(1)->dataCount(); ++i) dp.push_back(Seria(1)->data()->at(i)->value);
    EXPECT_EQ(okno->K<QProgressBar>("ProgressBar1")->maximum(), 5000);
    EXPECT_EQ(okno->K<QProgressBar>("ProgressBar1")->value(), 5000);

    okno->K<QRadioButton>("RadioButton2")->click();
    Start();
    ASSERT_EQ(Seria(1)->dataCount(), int(dp.size()));
    for (int i = 0; i < Seria(1)->dataCount(); ++i) {
        ASSERT_EQ(Seria(1)->data()->at(i)->value, -dp[std::size_t(i)]) << i;
        ASSERT_EQ(Seria(2)->data()->at(i)->value, 101300 - dp[std::size_t(i)]) << i;
    }
}

}  // namespace
