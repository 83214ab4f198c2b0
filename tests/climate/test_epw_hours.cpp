// The EPW reader: header, accepted and skipped rows, the humidity ratio of a
// row, the 8000-hour threshold and the row cap; the station names and the
// link collector of the repository pages.
#include "climate/epw_hours.h"
#include "climate/epw_services.h"
#include "climate/epw_fixture.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace climate;

namespace {

TEST(ClimateHours, ClearingEmptiesEverySlot)
{
    GodzinyEPW[1].T = 12;
    GodzinyEPW[kMaxGodzinEPW].RH = 50;
    IleGodzinEPW = 8760;
    WyczyscGodzinyEPW();
    EXPECT_EQ(IleGodzinEPW, 0);
    EXPECT_EQ(GodzinyEPW[1].T, 0);
    EXPECT_EQ(GodzinyEPW[kMaxGodzinEPW].RH, 0);
}

TEST(WczytajEPW, AFullYearWithItsLocation)
{
    QTemporaryDir dir;
    const QString plik = dir.filePath("rok.epw");
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(epwtest::Rok(8760));
    f.close();
    PlikEPW = "stary.epw";
    ASSERT_TRUE(WczytajEPW(plik));
    EXPECT_EQ(IleGodzinEPW, 8760);
    EXPECT_EQ(LokalizacjaEPW, "Warszawa, POL");
    EXPECT_DOUBLE_EQ(WysokoscEPW, 106.0);
    EXPECT_EQ(PlikEPW, plik);
    EXPECT_EQ(GodzinyEPW[25].Godzina, 1);
    EXPECT_EQ(GodzinyEPW[25].Dzien, 2);
    EXPECT_DOUBLE_EQ(GodzinyEPW[2].T, -9.9);

    EXPECT_FALSE(WczytajEPW(dir.filePath("brak.epw")));
    EXPECT_EQ(PlikEPW, "") << "a failed read no longer names the file whose hours are gone";
}

TEST(WczytajEPW, RowsSkippedClampedAndComputed)
{
    QByteArray d = epwtest::Naglowek("Miasto", "", "abc");
    d += epwtest::Wiersz(1, 1, 1, "20.0", "50", "101325");
    d += epwtest::Wiersz(1, 1, 2, "99.9", "50", "101325");  // missing temperature
    d += "\r\n   \r\n";                                       // blank lines
    d += epwtest::Wiersz(1, 1, 3, "5.0", "999", "101325");   // missing humidity
    d += epwtest::Wiersz(1, 1, 4, "5.0", "-1", "101325");    // negative humidity
    d += epwtest::Wiersz(1, 1, 5, "10.0", "104", "101325");  // above saturation
    d += epwtest::Wiersz(1, 1, 6, "20.0", "50", "0");        // no pressure
    d += epwtest::Wiersz(1, 1, 7, "x", "50", "101325");      // not a number: missing
    EXPECT_FALSE(WczytajEPWZDanych(d));
    ASSERT_EQ(IleGodzinEPW, 3);
    EXPECT_EQ(LokalizacjaEPW, "Miasto");
    EXPECT_EQ(WysokoscEPW, 0);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(GodzinyEPW[i].Nr, i);
    EXPECT_EQ(GodzinyEPW[2].Godzina, 5);
    EXPECT_EQ(GodzinyEPW[2].RH, 100);
    EXPECT_NEAR(GodzinyEPW[1].X, 0.0072559, 5e-7);
    EXPECT_DOUBLE_EQ(GodzinyEPW[3].X, GodzinyEPW[1].X) << "pressure 0 counts as 101325 Pa";
}

TEST(WczytajEPW, ThresholdAndCap)
{
    const struct {
        int wiersze;
        bool wynik;
        int godziny;
    } przypadki[] = {{8000, true, 8000}, {7999, false, 7999}, {8800, true, 8760}, {0, false, 0}};
    for (const auto& p : przypadki) {
        EXPECT_EQ(WczytajEPWZDanych(epwtest::Rok(p.wiersze)), p.wynik) << p.wiersze;
        EXPECT_EQ(IleGodzinEPW, p.godziny) << p.wiersze;
    }
    // A file that ends in its header, after a full year, keeps no hour of it.
    ASSERT_TRUE(WczytajEPWZDanych(epwtest::Rok(8760)));
    EXPECT_FALSE(WczytajEPWZDanych("LOCATION,a,b,c\r\nx\r\n"));
    EXPECT_EQ(IleGodzinEPW, 0);
    EXPECT_EQ(GodzinyEPW[1].Nr, 0);
    EXPECT_DOUBLE_EQ(GodzinyEPW[8760].T, 0);
    EXPECT_DOUBLE_EQ(WysokoscEPW, 0);
}

TEST(OczyscNazweStacji, DisplayNames)
{
    const struct {
        const char* nazwa;
        const char* wynik;
    } przypadki[] = {
        {"USA_NY_New.York-JFK.744860_TMY3", "NEW YORK-JFK 744860_TMY3"},
        {"POL_Warszawa.123750_IWEC", "WARSZAWA 123750_IWEC"},
        {"POL_wa_Warszawa", "WA_WARSZAWA"},        // a lower-case prefix stays
        {"DEU_BAYE_Munchen", "BAYE_MUNCHEN"},      // a four-character prefix stays
        {"bez", "BEZ"},
        {"X_", "X_"},                               // nothing left: the whole name
    };
    for (const auto& p : przypadki) EXPECT_EQ(OczyscNazweStacji(p.nazwa), p.wynik) << p.nazwa;
}

TEST(ZbierzLinki, OrderCaseAndBase)
{
    const QString html =
        "<a HREF=\"a.zip\">a</a> <a href=\"https://h/x/A.ZIP\">dup</a> <a href=\"b.txt\"> <a href=\"\">"
        "<a href=\"http://inny/c.Zip\"> <a href=\"../d.zip\"> <a href=\"e.zip";
    EXPECT_EQ(ZbierzLinki(html, ".zip", "https://h/x/"),
              QStringList({"https://h/x/a.zip", "http://inny/c.Zip", "https://h/x/../d.zip"}));
}

TEST(PolaczAdres, OneSlash)
{
    EXPECT_EQ(PolaczAdres("https://h/epw/", "/WMO"), "https://h/epw/WMO");
    EXPECT_EQ(PolaczAdres("https://h/epw", "WMO"), "https://h/epw/WMO");
}

}  // namespace
