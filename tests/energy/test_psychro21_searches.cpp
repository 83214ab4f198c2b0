// The energy calculator's wet bulb, exhaust temperature and frost limit against
// their step-by-step and full-bisection forms, bit for bit, over a million random
// states (a smaller sample in sanitizer builds) and the edge states; and a whole
// balance run on them against the same run on those forms.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <sstream>
#include <thread>
#include <vector>

#include "energy/psychro21.h"
#include "energy_fixture.h"
#include "physics/random_states.h"
#include "reference21.h"

using namespace energy;
using vytest::TeSameBity;

namespace {

double Ps(double t) { return cisnienie_nasycenia21(t); }
using PamiecMarszu = vytest::PamiecMarszu<Ps>;

// The inputs of the exchanger routines.
struct Wymiennik {
    double t_out, t_room, x_room, eta, m_sup, m_exh, x_out, p;
    std::string opis() const
    {
        std::ostringstream s;
        s.precision(17);
        s << "t_out=" << t_out << " t_room=" << t_room << " x_room=" << x_room << " eta=" << eta << " m_sup=" << m_sup
          << " m_exh=" << m_exh << " x_out=" << x_out << " p=" << p;
        return s.str();
    }
};

using vytest::Rozbieznosci;

using vytest::kInf;
using vytest::kNaN;
using vytest::Opis;

void PorownajWymiennik(const Wymiennik& w, Rozbieznosci& r)
{
    if (!TeSameBity(ref21::temp_wyrzutu21(w.t_out, w.t_room, w.x_room, w.eta, w.m_sup, w.m_exh, w.x_out, w.p),
                    temp_wyrzutu21(w.t_out, w.t_room, w.x_room, w.eta, w.m_sup, w.m_exh, w.x_out, w.p)))
        r.dodaj("exhaust " + w.opis());
    if (!TeSameBity(ref21::granica_szronu21(w.t_room, w.x_room, w.eta, w.m_sup, w.m_exh, w.x_out, w.p),
                    granica_szronu21(w.t_room, w.x_room, w.eta, w.m_sup, w.m_exh, w.x_out, w.p)))
        r.dodaj("frost limit " + w.opis());
}

}  // namespace

TEST(Psychro21Searches, WetBulbEqualsTheWalkForRandomStates)
{
    // A thousand states share each start temperature, so that the walk's saturation
    // pressures are computed once per start.
    Rozbieznosci r;
    vytest::Rownolegle(vytest::kLiczbaStanow / 1000, [&](int grupa) {
        vytest::Losowanie l(9000 + grupa);
        const double t = l.t(1e3);  // this walk has no step cap
        PamiecMarszu marsz;
        for (int i = 0; i < 1000; ++i) {
            const double x = l.x(), p = l.p();
            auto odczyt = marsz.odczyt();
            if (!TeSameBity(ref21::temp_mokra21_z(x, t, p, odczyt), temp_mokra21(x, t, p))) r.dodaj(Opis(t, x, p));
        }
    });
    EXPECT_TRUE(r.wynik());
}

TEST(Psychro21Searches, WetBulbEdgeStatesEqualTheWalk)
{
    // Grid nodes and their neighbours, zero and the formula switch, the floor, the
    // table's ends, saturation to the last bit, and inputs that are not numbers.
    const std::vector<double> ts = {-60, -0.0, 0.0, 0.005, 25.125, std::nextafter(25.125, 0.0), -100, 300, 299.99,
                                    -250, -260, -272.7, -273.15, kNaN, kInf, -kInf};
    std::vector<double> xs = {0.0, -0.0, 1e-300, 1e-12, 0.0072, 1, 1e3, -0.001, kNaN, kInf, -kInf};
    const std::vector<double> ps = {60000, 101325, 0.0, -1, 1e-30, kNaN, kInf};
    for (double t : {-30.0, 20.0, 45.5})
        for (double p : {60000.0, 101325.0}) {
            const double xs0 = wilgoc_x21(1, cisnienie_nasycenia21(t), p);
            for (double x : {xs0, std::nextafter(xs0, 0.0), std::nextafter(xs0, 1.0)}) xs.push_back(x);
        }
    Rozbieznosci r;
    vytest::Rownolegle(static_cast<int>(ts.size()), [&](int i) {
        const double t = ts[i];
        PamiecMarszu marsz;
        for (double x : xs)
            for (double p : ps) {
                auto odczyt = marsz.odczyt();
                if (!TeSameBity(ref21::temp_mokra21_z(x, t, p, odczyt), temp_mokra21(x, t, p))) r.dodaj(Opis(t, x, p));
            }
    });
    EXPECT_TRUE(r.wynik());
}

TEST(Psychro21Searches, ExhaustAndFrostLimitEqualTheBisectionsForRandomStates)
{
    // A room temperature is shared by a hundred units, as in a run; every other
    // group is a heated room (15..30 °C, 2..15 g/kg), where the limit is a real
    // bisection rather than −60.
    Rozbieznosci r;
    vytest::Rownolegle(vytest::kLiczbaStanow / 100, [&](int grupa) {
        vytest::Losowanie l(20000 + grupa);
        const bool ogrzewany = grupa % 2 == 1;
        const double t_room = ogrzewany ? l.uczciwie(15, 30) : l.t();
        for (int i = 0; i < 100; ++i) {
            Wymiennik w;
            w.t_room = t_room;
            w.t_out = l.t();
            w.x_room = ogrzewany ? l.uczciwie(0.002, 0.015) : l.x();
            w.x_out = l.x();
            w.p = l.p();
            w.eta = i % 10 == 0 ? l.x() : l.uczciwie(0, 1);
            w.m_sup = l.uczciwie(0, 20000);
            w.m_exh = i % 3 == 0 ? w.m_sup : l.uczciwie(0, 20000);
            PorownajWymiennik(w, r);
        }
    });
    EXPECT_TRUE(r.wynik());
}

TEST(Psychro21Searches, ExhaustAndFrostLimitEdgeStatesEqualTheBisections)
{
    Rozbieznosci r;
    const std::vector<double> t_rooms = {20, 0, -1, -59, -61, 1e-300, 200, 1e6, kNaN, kInf, -kInf};
    const double xs[] = {0.0072, 0, 1, -0.001, kNaN, kInf};
    const double etas[] = {0.8, 0, 1, 1e-300, -0.5, kNaN};
    const double ms[] = {1200, 0, 1e-300, -5, kNaN, kInf};
    const double ps[] = {101325, 60000, 0, kNaN};
    vytest::Rownolegle(static_cast<int>(t_rooms.size()), [&](int i) {
        const double t_room = t_rooms[i];
        for (double x : xs)
            for (double eta : etas)
                for (double m : ms)
                    for (double p : ps)
                        for (const double t_out : {-60.0, t_room})
                            PorownajWymiennik({t_out, t_room, x, eta, 1200, m, x == 0.0072 ? 0.001 : x, p}, r);
    });
    // The frost limit of units that freeze, near the exhaust leaving at exactly 0 °C.
    for (double t_room : {18.0, 20.0, 22.5})
        for (double eta : {0.6, 0.75, 0.8, 0.9})
            for (double x_room : {0.004, 0.0072, 0.01})
                for (double m_exh : {800.0, 1200.0, 1500.0})
                    PorownajWymiennik({-16, t_room, x_room, eta, 1200, m_exh, 0.001, 101325}, r);
    EXPECT_TRUE(r.wynik());
}

namespace {

// A January that swings every day from hard frost to a hot afternoon, at a
// pressure that changes from hour to hour; every section ticked, VAV.
void UstawStycznioweWahania(energytest::Kalkulator& k)
{
    energytest::UstawKlimat(0, 50);
    CisnienieZKlimatu21 = true;
    for (int nr = 1; nr <= 744; ++nr) {
        GodzinyKlimatu21[nr].T = -25 + 60 * ((nr % 24) / 23.0) + std::sin(nr * 0.37);
        GodzinyKlimatu21[nr].RH = 95 - 70 * ((nr % 24) / 23.0);
        GodzinyKlimatu21[nr].P = 99000 + 4000 * std::sin(nr * 0.011);
    }
    k.okno.SetEditText(5, "31");
    for (int n : {15, 16, 17, 18, 19, 20, 23, 30, 35, 36}) k.okno.SetCheckBox(n, true);
    for (const auto& [n, t] : {std::pair{27, "30"}, {17, "500"}, {20, "300"}, {18, "70"}, {21, "70"}, {7, "85"},
                               {15, "40"}, {14, "40"}, {372, "90"}, {371, "300"}})
        k.okno.SetEditText(n, QString::fromLatin1(t));
    k.okno.SetRadioButton(2);
    k.okno.SetRadioButton(11);
    k.okno.SetEditText(388, "9");
    for (int h = 0; h < 168; ++h) {
        k.okno.SetEditText(34 + h, h % 24 < 8 ? "600" : "1000");
        k.okno.SetEditText(202 + h, h % 24 < 8 ? "500" : "900");
    }
}

::testing::AssertionResult TeSameWyniki(const TDaneKalkulatora& a, const TDaneKalkulatora& b)
{
    const std::vector<double> TTabeleGodzinowe::*tabele[] = {
        &TTabeleGodzinowe::EhU,   &TTabeleGodzinowe::EcU,   &TTabeleGodzinowe::EmU,  &TTabeleGodzinowe::EafU,
        &TTabeleGodzinowe::EdrU,  &TTabeleGodzinowe::EfU,   &TTabeleGodzinowe::EhE,  &TTabeleGodzinowe::EcE,
        &TTabeleGodzinowe::EmE,   &TTabeleGodzinowe::EafE,  &TTabeleGodzinowe::EdrE, &TTabeleGodzinowe::EfE,
        &TTabeleGodzinowe::CO2h,  &TTabeleGodzinowe::CO2c,  &TTabeleGodzinowe::CO2m, &TTabeleGodzinowe::CO2af,
        &TTabeleGodzinowe::CO2dr, &TTabeleGodzinowe::CO2f,  &TTabeleGodzinowe::CO2,  &TTabeleGodzinowe::WodaAC,
        &TTabeleGodzinowe::Kondensat};
    int ktora = 0;
    for (auto t : tabele) {
        const std::vector<double>& va = a.Godzinowe.*t;
        const std::vector<double>& vb = b.Godzinowe.*t;
        if (va.size() != vb.size() || std::memcmp(va.data(), vb.data(), va.size() * sizeof(double)) != 0)
            return ::testing::AssertionFailure() << "hourly table " << ktora << " differs";
        ++ktora;
    }
    if (std::memcmp(&a.Sumy, &b.Sumy, sizeof(TSumyRoczne)) != 0)
        return ::testing::AssertionFailure() << "annual totals differ";
    if (a.GodzinyWybrane.size() != b.GodzinyWybrane.size())
        return ::testing::AssertionFailure() << "hour counts differ";
    for (std::size_t i = 0; i < a.GodzinyWybrane.size(); ++i)
        if (!TeSameBity(a.GodzinyWybrane[i].T, b.GodzinyWybrane[i].T) ||
            !TeSameBity(a.GodzinyWybrane[i].RH, b.GodzinyWybrane[i].RH))
            return ::testing::AssertionFailure() << "hour " << i << " after frost protection differs";
    return ::testing::AssertionSuccess();
}

}  // namespace

TEST(Psychro21Searches, BalanceRunOnTheFastSearchesEqualsTheRunOnTheFormerForms)
{
    energytest::Kalkulator k;
    UstawStycznioweWahania(k);
    auto przebieg = [&](const TWyszukiwania21& w) {
        auto d = PrzygotujBilans(k.okno, k.okno41, k.okno42);
        TUslugiBilansu u = k.uslugi;
        u.Wyszukiwania = w;
        EXPECT_EQ(ObliczBilans(*d, u), TWynikPrzebiegu::Zakonczony);
        return d;
    };
    TWyszukiwania21 dawne;
    dawne.GranicaSzronu = ref21::granica_szronu21;
    dawne.TempMokra = ref21::temp_mokra21;
    const auto a = przebieg(TWyszukiwania21{});
    const auto b = przebieg(dawne);
    EXPECT_TRUE(TeSameWyniki(*a, *b));
    // The run is one that uses both searches: frost protection and water.
    EXPECT_GT(a->Sumy.EafU, 0);
    EXPECT_GT(a->Sumy.Woda, 0);
}

TEST(Psychro21Searches, TwoRunsAtOnceEqualTheirRunsAlone)
{
    // Two units with different room temperatures, so that each thread's frost-limit
    // nodes are its own, run on two threads at once and then alone.
    energytest::Kalkulator k1, k2;
    UstawStycznioweWahania(k1);
    UstawStycznioweWahania(k2);
    k2.okno.SetEditText(31, "22");
    auto d1 = PrzygotujBilans(k1.okno, k1.okno41, k1.okno42);
    auto d2 = PrzygotujBilans(k2.okno, k2.okno41, k2.okno42);
    auto s1 = PrzygotujBilans(k1.okno, k1.okno41, k1.okno42);
    auto s2 = PrzygotujBilans(k2.okno, k2.okno41, k2.okno42);
    TWynikPrzebiegu w1 = TWynikPrzebiegu::Blad, w2 = TWynikPrzebiegu::Blad;
    std::thread t1([&] { w1 = ObliczBilans(*d1, k1.uslugi); });
    std::thread t2([&] { w2 = ObliczBilans(*d2, k2.uslugi); });
    t1.join();
    t2.join();
    EXPECT_EQ(w1, TWynikPrzebiegu::Zakonczony);
    EXPECT_EQ(w2, TWynikPrzebiegu::Zakonczony);
    EXPECT_EQ(ObliczBilans(*s1, k1.uslugi), TWynikPrzebiegu::Zakonczony);
    EXPECT_EQ(ObliczBilans(*s2, k2.uslugi), TWynikPrzebiegu::Zakonczony);
    EXPECT_TRUE(TeSameWyniki(*d1, *s1));
    EXPECT_TRUE(TeSameWyniki(*d2, *s2));
    EXPECT_FALSE(TeSameWyniki(*d1, *d2));
}
