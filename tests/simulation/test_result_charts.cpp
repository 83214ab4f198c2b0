// The result charts without widgets: series numbering, the time axis units,
// zoom and pan windows, the synchronisation test, and the CSV table.
#include "simulation/engine/result_axis.h"
#include "simulation/engine/result_csv.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace simulation;

namespace {

TEST(SerieWynikow, NumbersNameChartAndPositionWithChart7BeforeChart6)
{
    struct { int nr, wykres, pozycja; } przypadki[] = {
        {1, 0, 0}, {4, 0, 3}, {5, 1, 0}, {10, 2, 2}, {11, 3, 0}, {22, 3, 11},
        {23, 4, 0}, {29, 4, 6}, {30, 6, 0}, {36, 6, 6}, {37, 5, 0}, {44, 5, 7}};
    for (const auto& p : przypadki) {
        const auto pol = PolozenieSerii48(p.nr);
        ASSERT_TRUE(pol) << p.nr;
        EXPECT_EQ(pol->first, p.wykres) << p.nr;
        EXPECT_EQ(pol->second, p.pozycja) << p.nr;
        // Every number names an existing legend entry of its chart.
        EXPECT_LT(pol->second, OpisWykresu(pol->first).legendy.size()) << p.nr;
    }
    for (int nr : {0, 45, -1}) EXPECT_FALSE(PolozenieSerii48(nr)) << nr;
    int razem = 0;
    for (int i = 0; i < kLiczbaWykresow; ++i) razem += int(OpisWykresu(i).legendy.size());
    EXPECT_EQ(razem, 44);
    EXPECT_EQ(DomyslnyKolorSerii48(3), 0xFF9999);  // RGB(153, 153, 255) as a Windows colour
    EXPECT_EQ(GruboscSerii48(42), 2);
    EXPECT_EQ(GruboscSerii48(43), 1);
}

TEST(OsCzasu, UnitsConvertBackAndForthThroughSeconds)
{
    const double start = 36892.0 + 181;  // 1.7.2001
    struct { JednostkaCzasu j; double x; const char* tytul; } przypadki[] = {
        {JednostkaCzasu::Sekundy, 7200, "t [s]"},
        {JednostkaCzasu::Godziny, 2, "t [h]"},
        {JednostkaCzasu::Dni, start + 2.0 / 24, "Data"},
        {JednostkaCzasu::Miesiace, start + 2.0 / 24, "Miesiac"},
    };
    for (const auto& p : przypadki) {
        const OsCzasu48 os = OsDlaJednostki(p.j);
        EXPECT_EQ(os.tytul, p.tytul);
        EXPECT_DOUBLE_EQ(OsX(7200, os.daty, os.dzielnik, start), p.x);
        EXPECT_NEAR(SekundyZOsi(p.x, os.daty, os.dzielnik, start), 7200, 1e-6);
    }
    EXPECT_EQ(DataZOsi(start + 2.0 / 24).toString("yyyy-MM-dd HH:mm"), "2001-07-01 02:00");
    // A divisor that is not positive leaves seconds alone, and reading back counts it as 1.
    EXPECT_EQ(OsX(50, false, 0, 0), 50);
    EXPECT_EQ(SekundyZOsi(50, false, -3, 0), 50);
}

TEST(OknoCzasu, WheelZoomsAboutTheMouseAndReturnsToAutomaticAtFullRange)
{
    const ZakresDanych dane{0, 100};
    auto w = KrokPowiekszenia(0, 100, 50, true, dane);
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->automatyczna);
    EXPECT_DOUBLE_EQ(w->min, 10);
    EXPECT_DOUBLE_EQ(w->max, 90);
    // The value under the mouse stays; the mouse beyond the axis counts as its end.
    w = KrokPowiekszenia(0, 100, 150, true, dane);
    EXPECT_DOUBLE_EQ(w->min, 20);
    EXPECT_DOUBLE_EQ(w->max, 100);
    // Out: clamped to the data, and automatic once it would cover all.
    w = KrokPowiekszenia(20, 100, 60, false, dane);
    EXPECT_DOUBLE_EQ(w->min, 10);
    EXPECT_DOUBLE_EQ(w->max, 100);
    EXPECT_FALSE(w->automatyczna);
    EXPECT_TRUE(KrokPowiekszenia(10, 90, 50, false, dane)->automatyczna);
    EXPECT_FALSE(KrokPowiekszenia(5, 5, 5, true, dane));
    EXPECT_FALSE(KrokPowiekszenia(NAN, 5, 5, true, dane));
}

TEST(OknoCzasu, PanSlidesInsideTheData)
{
    const ZakresDanych dane{0, 100};
    struct { double shift, min, max; } przypadki[] = {{5, 15, 55}, {30, 0, 40}, {-70, 60, 100}};
    for (const auto& p : przypadki) {
        const auto w = OknoPrzesuniecia(20, 60, p.shift, dane);
        ASSERT_TRUE(w);
        EXPECT_DOUBLE_EQ(w->min, p.min) << p.shift;
        EXPECT_DOUBLE_EQ(w->max, p.max) << p.shift;
    }
    // A window wider than the data ends at the data's start.
    const auto w = OknoPrzesuniecia(-10, 200, 0, dane);
    EXPECT_DOUBLE_EQ(w->min, 0);
    EXPECT_DOUBLE_EQ(w->max, 100);
    EXPECT_DOUBLE_EQ(OknoPrzesuniecia(20, 60, 100, std::nullopt)->min, -80);
}

TEST(OknoCzasu, TheFirstChartThatMovedBeyondTheTolerance)
{
    std::array<OknoOsi, kLiczbaWykresow> m{};
    for (auto& o : m) o = {false, 1000, 2000};
    auto t = m;
    t[4].max = 2000 + 2001 * 0.9e-6;  // inside (|s| + 1)·1e-6
    EXPECT_EQ(PierwszaZmienionaOs(m, t), -1);
    t[4].max = 2000 + 2001 * 1.1e-6;
    t[6].automatyczna = true;
    EXPECT_EQ(PierwszaZmienionaOs(m, t), 4);
    t[2].min = 999;
    EXPECT_EQ(PierwszaZmienionaOs(m, t), 2);
}

// A chart of plain vectors.
struct Serie : SerieWykresuCSV {
    std::vector<std::vector<std::pair<double, double>>> s;
    QStringList nazwy;
    bool daty = false;
    int liczbaSerii() const override { return int(s.size()); }
    std::int64_t liczbaPunktow(int i) const override { return std::int64_t(s[std::size_t(i)].size()); }
    double x(int i, std::int64_t k) const override { return s[std::size_t(i)][std::size_t(k)].first; }
    double y(int i, std::int64_t k) const override { return s[std::size_t(i)][std::size_t(k)].second; }
    QString tytul(int i) const override { return nazwy.value(i); }
    bool xDaty() const override { return daty; }
};

TEST(EksportCSV, HeaderRowsEmptyCellsAndTheFileForm)
{
    Serie w;
    w.s = {{{10, 1.5}, {20, -2.25}, {30, 3}}, {{20, 7}}, {{10, 0.1234567}, {20, 1}}};
    w.nazwy = {"ti=f(t)", "  ", " ts "};
    const QStringList tytuly{"ti, °C", " "};
    EXPECT_EQ(TytulKolumnyCSV48(0, &tytuly, w), "ti, °C");
    EXPECT_EQ(TytulKolumnyCSV48(1, &tytuly, w), "Series2");
    EXPECT_EQ(TytulKolumnyCSV48(2, &tytuly, w), "ts");
    EXPECT_EQ(TytulKolumnyCSV48(2, nullptr, w), "ts");
    const QByteArray b = TrescCSV48(w, "Czas sekundy [s]", &tytuly);
    // A series that skipped a step keeps its values in the rows of their own times.
    EXPECT_EQ(b.toStdString(), "\xEF\xBB\xBF" "Czas sekundy [s];ti, °C;Series2;ts\r\n"
                               "10,000000;1,500000;;0,123457\r\n"
                               "20,000000;-2,250000;7,000000;1,000000\r\n"
                               "30,000000;3,000000;;\r\n");
    w.daty = true;
    w.s = {{{36892.0 + 181 + 0.5, 1}}};
    EXPECT_TRUE(TrescCSV48(w, "Czas days", nullptr).contains("\r\n2001-07-01 12:00;1,000000\r\n"));
    w.s.clear();
    EXPECT_TRUE(TrescCSV48(w, "x", nullptr).isEmpty());
}

TEST(EksportCSV, ALinkUnderTheNameIsReplacedNotFollowed)
{
    QTemporaryDir d;
    const QString ofiara = d.filePath("ofiara.txt"), plik = d.filePath("Wyniki_T.csv");
    {
        QFile f(ofiara);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("nietkniety");
    }
    ASSERT_TRUE(QFile::link(ofiara, plik));
    Serie w;
    w.s = {{{1, 2}}};
    QString blad;
    ASSERT_TRUE(EksportujWykresCSV48(&w, plik, "Czas ", nullptr, &blad)) << blad.toStdString();
    EXPECT_FALSE(QFileInfo(plik).isSymLink());
    QFile f(ofiara);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "nietkniety");
    // A second export overwrites; a folder that does not exist is an error.
    EXPECT_TRUE(EksportujWykresCSV48(&w, plik, "Czas ", nullptr));
    EXPECT_FALSE(EksportujWykresCSV48(&w, d.filePath("brak/Wyniki_T.csv"), "Czas ", nullptr, &blad));
    EXPECT_FALSE(blad.isEmpty());
}

}  // namespace
