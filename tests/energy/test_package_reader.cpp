// The local climate package reader of the energy calculator: a whole year read
// from scrambled fixture lines into the run's copy, and balance runs over
// package files that are whole, missing, read under another country's key,
// short, or carry a line or token the year cannot use.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <functional>

#include "climate/fixture_files.h"
#include "climate/package_fixture.h"
#include "energy/package_reader.h"
#include "energy/schedule.h"
#include "energy_fixture.h"

using namespace energy;
using energytest::Kalkulator;

namespace {

const QString kKraj = QStringLiteral("POLSKA");
const QString kMiasto = QStringLiteral("WARSZAWA");

TEST(PackageReader, AWholeYearFillsEveryRecordOfTheRunsCopy)
{
    QTemporaryDir tmp;
    QStringList rok = pakiettest::Rok();
    rok[0] = QStringLiteral("999 1 1 1 21.5 65 0.0081");   // the line's own number wins over token 1
    rok[1] = QStringLiteral("2  1   1 2 -3.25  90  0.0021 extra");  // runs of blanks; tokens past x ignored
    rok[2] = QStringLiteral("3 1 1 3 4 55");                // no x: x = 0
    const QString plik = tmp.filePath("WARSZAWA.txt");
    epwtest::Zapisz(plik, pakiettest::Plik(rok, kKraj));

    TDaneKalkulatora d;
    d.Okno.ComboBox6 = kKraj;
    d.Okno.ComboBox1 = kMiasto;
    d.Okno.SetEditText(34, "100");   // week entry 0: Monday 00:00
    d.Okno.SetEditText(35, "200");   // entry 1
    d.Okno.SetEditText(202, "90");
    d.Okno.SetEditText(58, "300");   // entry 24
    for (int i = 1; i <= kGodzinRoku; ++i) d.Klimat[i].P = 98000 + i;
    // An earlier EPW year's count, place and pressure flag.
    d.IleGodzinKlimatu = 8000;
    d.IleGodzinWykresu = 8000;
    d.LokalizacjaKlimatu = QStringLiteral("Berlin, DEU");
    d.CisnienieZKlimatu = true;

    ASSERT_TRUE(WczytajPakietKlimatu(d, plik, TekstDomyslny));
    EXPECT_TRUE(d.Komunikaty.isEmpty());
    EXPECT_EQ(d.IleGodzinWykresu, kGodzinRoku);
    EXPECT_EQ(d.IleGodzinKlimatu, kGodzinRoku);
    EXPECT_EQ(d.LokalizacjaKlimatu, QStringLiteral("WARSZAWA, POLSKA"));
    EXPECT_FALSE(d.CisnienieZKlimatu);

    const auto& g1 = d.Klimat[1];
    EXPECT_EQ(g1.Nr, 1);
    EXPECT_DOUBLE_EQ(g1.T, 21.5);
    EXPECT_DOUBLE_EQ(g1.RH, 65.0);
    EXPECT_DOUBLE_EQ(g1.X, 0.0081);
    EXPECT_DOUBLE_EQ(g1.Vs, 200);  // hour 1: entry 1 mod 168
    EXPECT_EQ(d.Klimat[2].Godzina, 2);
    EXPECT_DOUBLE_EQ(d.Klimat[2].T, -3.25);
    EXPECT_DOUBLE_EQ(d.Klimat[2].RH, 90.0);
    EXPECT_DOUBLE_EQ(d.Klimat[3].X, 0.0);
    EXPECT_DOUBLE_EQ(d.Klimat[168].Vs, 100);
    EXPECT_DOUBLE_EQ(d.Klimat[168].Vex, 90);
    EXPECT_DOUBLE_EQ(d.Klimat[kGodzinRoku].Vs, 300);  // 8760 mod 168 = 24
    for (int i : {4, 4000, kGodzinRoku}) {
        const auto& g = d.Klimat[i];
        EXPECT_EQ(g.Nr, i);
        EXPECT_DOUBLE_EQ(g.T, 5.5) << i;
        EXPECT_DOUBLE_EQ(g.RH, 70) << i;
        EXPECT_DOUBLE_EQ(g.P, 98000 + i) << i;  // the pressure is not the package's
    }
    EXPECT_EQ(d.Klimat[kGodzinRoku].Miesiac, 12);
    EXPECT_EQ(d.Klimat[kGodzinRoku].Dzien, 31);
}

// One package file in a data folder's KLIMAT and a balance run on it.
struct Pakiet : Kalkulator {
    QTemporaryDir tmp;
    Pakiet()
    {
        // The user's own package folder would win over the data folder's.
        qputenv("XDG_DATA_HOME", tmp.filePath("home").toUtf8());
        energytest::UstawKlimat(-20, 20);
        KlimatWczytany = false;
        okno.SetCheckBox(15, true);
        okno.SetRadioButton(13);
        okno.ComboBox6 = kKraj;
        okno.ComboBox1 = kMiasto;
        uslugi.FolderDanych = tmp.path();
    }
    QString Plik(const QString& kraj, const QString& miasto) const
    {
        return tmp.filePath("KLIMAT/" + kraj + "/" + miasto + ".txt");
    }
};

TEST(PackageReader, BalanceRunsOverPackageFiles)
{
    struct Wiersz {
        const char* znaczenie;
        std::function<void(Pakiet&)> ustaw;
        TWynikPrzebiegu wynik;
        QList<int> linie;
    };
    const auto zapisz = [](Pakiet& p, const QStringList& linie, const QString& klucz = kKraj) {
        epwtest::Zapisz(p.Plik(kKraj, kMiasto), pakiettest::Plik(linie, klucz));
    };
    const auto zLinia = [](int i, const QString& linia) {
        QStringList rok = pakiettest::Rok(QStringLiteral("0"), QStringLiteral("80"));
        rok[i - 1] = linia;
        return rok;
    };
    const Wiersz wiersze[] = {
        {"a whole year", [&](Pakiet& p) { zapisz(p, pakiettest::Rok(QStringLiteral("0"), QStringLiteral("80"))); },
         TWynikPrzebiegu::Zakonczony, {}},
        {"a line without x", [&](Pakiet& p) { zapisz(p, zLinia(5, QStringLiteral("5 1 1 5 0 80"))); },
         TWynikPrzebiegu::Zakonczony, {}},
        {"no file", [](Pakiet&) {}, TWynikPrzebiegu::Zatrzymany, {822}},
        {"another country's key",
         [&](Pakiet& p) { zapisz(p, pakiettest::Rok(QStringLiteral("0"), QStringLiteral("80")), "NIEMCY"); },
         TWynikPrzebiegu::Blad, {1373}},
        {"8000 data lines",
         [&](Pakiet& p) { zapisz(p, pakiettest::Rok(QStringLiteral("0"), QStringLiteral("80"), 8000)); },
         TWynikPrzebiegu::Blad, {1373}},
        {"a line of five tokens", [&](Pakiet& p) { zapisz(p, zLinia(6000, QStringLiteral("6000 9 7 24 0"))); },
         TWynikPrzebiegu::Blad, {1373}},
        {"a t that is not a number", [&](Pakiet& p) { zapisz(p, zLinia(7, QStringLiteral("7 1 1 7 0x 80 0"))); },
         TWynikPrzebiegu::Blad, {1373}},
        {"a fractional RH", [&](Pakiet& p) { zapisz(p, zLinia(8, QStringLiteral("8 1 1 8 0 80.5 0"))); },
         TWynikPrzebiegu::Blad, {1373}},
        {"a file over the package cap",
         [&](Pakiet& p) {
             QStringList rok = pakiettest::Rok(QStringLiteral("0"), QStringLiteral("80"));
             rok.last() += QString(3 * 1024 * 1024, QLatin1Char(' '));
             zapisz(p, rok);
         },
         TWynikPrzebiegu::Blad, {1373}},
    };
    for (const Wiersz& w : wiersze) {
        Pakiet p;
        w.ustaw(p);
        WynikiGotowe = true;
        p.okno.Label[71] = QStringLiteral("123,4");
        EXPECT_EQ(p.Oblicz(), w.wynik) << w.znaczenie;
        EXPECT_EQ(p.zapis.pierwszeLinie(), w.linie) << w.znaczenie;
        if (w.wynik == TWynikPrzebiegu::Zakonczony) {
            EXPECT_TRUE(WynikiGotowe) << w.znaczenie;
            // The package's 0 °C, 80 % day costs what the same day of a table costs.
            EXPECT_NEAR(TabeleGodzinowe21.EhU[1], 6.73089, 1e-5) << w.znaczenie;
            EXPECT_EQ(IleGodzinKlimatu21, kGodzinRoku) << w.znaczenie;
            EXPECT_EQ(LokalizacjaKlimatu21, QStringLiteral("WARSZAWA, POLSKA")) << w.znaczenie;
            continue;
        }
        EXPECT_FALSE(WynikiGotowe) << w.znaczenie;
        EXPECT_EQ(IleGodzinKlimatu21, 0) << w.znaczenie;  // no year is left to save or reuse
        // A stop keeps the labels; the guard writes "0" into them.
        EXPECT_EQ(p.okno.Label[71], w.wynik == TWynikPrzebiegu::Zatrzymany ? QStringLiteral("123,4")
                                                                            : QStringLiteral("0"))
            << w.znaczenie;
    }
}

// A name that would lead out of the package folder is never opened, also when a
// whole year lies where it leads.
TEST(PackageReader, NamesThatLeaveTheFolderAreNeverOpened)
{
    struct Wiersz { const char *kraj, *miasto, *cel; } wiersze[] = {
        {"..", "WARSZAWA", "WARSZAWA.txt"},
        {"../x", "WARSZAWA", "x/WARSZAWA.txt"},
        {"POLSKA", "../../WARSZAWA", "WARSZAWA.txt"},
        {"POLSKA", "a\\b", "KLIMAT/POLSKA/a\\b.txt"},
        {"POLSKA", "a/b", "KLIMAT/POLSKA/a/b.txt"},
    };
    for (const Wiersz& w : wiersze) {
        Pakiet p;
        QDir().mkpath(p.tmp.filePath("KLIMAT/POLSKA"));
        epwtest::Zapisz(p.tmp.filePath(w.cel),
                        pakiettest::Plik(pakiettest::Rok(QStringLiteral("0"), QStringLiteral("80")),
                                         QString::fromLatin1(w.kraj)));
        p.okno.ComboBox6 = QString::fromLatin1(w.kraj);
        p.okno.ComboBox1 = QString::fromLatin1(w.miasto);
        EXPECT_EQ(p.Oblicz(), TWynikPrzebiegu::Zatrzymany) << w.kraj << " " << w.miasto;
        EXPECT_EQ(p.zapis.pierwszeLinie(), QList<int>{822}) << w.kraj << " " << w.miasto;
        EXPECT_FALSE(WynikiGotowe);
    }
}

}  // namespace
