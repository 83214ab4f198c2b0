// The computations behind the slope-line dialogs, the process list and the
// mixing point dialog, on the chart tables without windows: ε from gains and
// SHR, the line writes and deletions, the row values and the text export, and
// the mixing point with its record and processes.
#include "chart/chart_document.h"
#include "chart/point_commands.h"
#include "dialogs/mixing.h"
#include "dialogs/process_definition.h"
#include "dialogs/process_list.h"
#include "dialogs/slope_lines.h"
#include "core/interface_state.h"
#include "core/language_table.h"
#include "physics/converters.h"
#include "physics/humid_air.h"
#include "platform/numtext.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace dialogs;

// Texts print as text in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// The tested functions work on global chart tables, so the fixture resets those and offers helpers
// that append rows directly, without the checks of the dialog code. Rows count from 1, and points,
// processes and lines refer to each other by name, which is why many tests compare names after a
// change.
class ChartFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The view hooks are emptied first, so the table changes that follow cannot call into a
        // chart view set up by another test.
        ChartHooks = ChartViewHooks{};
        WyczyscTabeleWykresu();
        AutomatPrzeplywu = automat{};
        CisnienieBarometryczne = 101325;
        WykresZmieniony = false;
        EdycjaWspolczynnika = false;
        EdytowanyWspolczynnik = 0;
        core::InterfaceState::instance().setUnitSystem(0);
        core::InterfaceState::instance().setLanguageNumber(1);
        // Each listed line gets its own number as text, so an error message shows which line the
        // code picked. A newly tested message needs its number here.
        for (int n : {270, 271, 272, 448, 463, 464, 470, 471, 472, 1258, 1546, 1548})
            core::TekstyJezyka[n] = QStringLiteral("L%1").arg(n);
    }
    void TearDown() override
    {
        // Clears the whole language table and not just the lines filled in SetUp. The unit system
        // goes back to SI because some tests switch it to IP.
        for (QString& s : core::TekstyJezyka) s.clear();
        core::InterfaceState::instance().setUnitSystem(0);
    }
    // The properties are calculated from t and x first; a positive ro then replaces the calculated
    // density, while 0 keeps it. Setting it earlier would let the calculation decide the value.
    static int Punkt(const QString& nazwa, double t, double x, double ro = 0)
    {
        const int n = ++IlePunktow;
        TPunktWykresu& p = Wykres.Punkty[n];
        p = TPunktWykresu{};
        p.Nazwa = nazwa;
        p.T = t;
        p.X = x;
        PrzeliczWlasnosciPunktu(p, CisnienieBarometryczne);
        if (ro > 0) p.Ro = ro;
        return n;
    }
    // The end points are stored as plain names and not looked up, so a test can enter a process
    // whose name does not match its ends.
    static int Przemiana(const QString& nazwa, const QString& a, const QString& b, double V)
    {
        const int n = ++IlePrzemian;
        Wykres.Przemiany[n] = TPrzemianaWykresu{};
        Wykres.Przemiany[n].Nazwa = nazwa;
        Wykres.Przemiany[n].Punkt1 = a;
        Wykres.Przemiany[n].Punkt2 = b;
        Wykres.Przemiany[n].Rysuj = true;
        Wykres.Przemiany[n].V = V;
        return n;
    }
    static int Linia(const QString& nazwa, const QString& punkt, double e)
    {
        const int n = ++IleWspolczynnikow;
        Wykres.Wspolczynniki[n] = TWspolczynnikKierunkowy{};
        Wykres.Wspolczynniki[n].Nazwa = nazwa;
        Wykres.Wspolczynniki[n].PunktPrzeciecia = punkt;
        Wykres.Wspolczynniki[n].Wartosc = e;
        return n;
    }
    // Rounds to a whole number, half to even, and returns text, so that large ε values compare
    // without floating-point noise.
    static QString Calkowite(double e) { return numtext::FloatToStr(numtext::RoundHalfEven(e, 0)); }
};

// ---- ε from gains and from an SHR -------------------------------------------------

TEST_F(ChartFixture, EpsFromShrThroughThePointTemperature)
{
    // X comes first and is colder so that a wrong choice of point shows: at SHR 0.8, P gives (2501
    // + 1.84 × 24) / 0.2 = 12725.8, rounded to 12726, while X would give 12597.
    Punkt("X", 10, 0.005);
    Punkt("P", 24, 0.008);
    // The numerator of ε = k / (1 − SHR). The table also fixes the ends of the range: SHR 1 is
    // expected to divide by 1e-6 instead of zero, and SHR 0 by 0.99 instead of 1.
    const double k = 2501 + 1.84 * 24;
    const struct { const char* shr; const char* punkt; int linia; QString eps; } przypadki[] = {
        {"0,8", "P", 0, QStringLiteral("12726")},
        {"1", "P", 0, Calkowite(k * 1e6)},
        {"0", "P", 0, Calkowite(k / 0.99)},
        {"-2", "P", 0, Calkowite(k / 3)},                       // below −1 accepted
        {"0,8", "unknown", 0, QStringLiteral("12726")},       // no such point: the last one (24 °C)
        {"1,2", "P", 1546, {}},
        {"abc", "P", 1546, {}},
        {"0,8", "", 1548, {}},
    };
    for (const auto& c : przypadki) {
        double e = 0;
        // The result is 0 on success and otherwise the number of a language line. ε is compared
        // only on success.
        EXPECT_EQ(EpsZSHR(QString::fromUtf8(c.shr), QString::fromUtf8(c.punkt), e), c.linia) << c.shr << c.punkt;
        if (c.linia == 0) { EXPECT_EQ(Calkowite(e), c.eps) << c.shr; }
    }
}

TEST_F(ChartFixture, ShrWithoutAnyPointIsNotComputed)
{
    // An unknown name falls back to the last point, but an empty table has none to fall back to,
    // so the call returns 1548 and leaves e at its starting −1.
    double e = -1;
    EXPECT_EQ(EpsZSHR("0,5", "P", e), 1548);
    EXPECT_EQ(e, -1);
}

TEST_F(ChartFixture, EpsFromGainsInBothUnitSystems)
{
    double e = 0;
    // ε is the heat gain over the moisture gain: 5 / 0.0005 = 10000. The IP call has both inputs
    // converted and must return the same ε within rounding. Zero moisture is refused, as there is
    // nothing to divide by.
    ASSERT_TRUE(EpsZZyskow(5, 0.0005, false, e));
    EXPECT_EQ(Calkowite(e), "10000");
    ASSERT_TRUE(EpsZZyskow(Q2BTU(5), KGH2LBH(0.0005), true, e));
    EXPECT_NEAR(e, 10000, 1e-6);
    EXPECT_FALSE(EpsZZyskow(5, 0, false, e));
}

TEST_F(ChartFixture, GainsAreKeptInSiWithinTenCharacters)
{
    EXPECT_EQ(ZyskiDoZapisu("5", false, true), "5");
    EXPECT_EQ(ZyskiDoZapisu("12345678901", false, true), "1234567890");  // SI kept as typed
    // 17060.4 BTU/h is about 5 kW. The stored text has room for ten characters, and the limit must
    // still leave the value accurate to 1e-6 kW.
    const QString q = ZyskiDoZapisu("17060,4", true, true);
    EXPECT_LE(q.length(), 10);
    double kw = 0;
    ASSERT_TRUE(numtext::TryStrToFloat(q, kw));
    EXPECT_NEAR(kw, BTU2Q(17060.4), 1e-6);
    const QString w = ZyskiDoZapisu("0,0011", true, false);
    double kgs = 0;
    ASSERT_TRUE(numtext::TryStrToFloat(w, kgs)) << w.toStdString();
    EXPECT_NEAR(kgs / LBH2KGH(0.0011), 1, 1e-5);
    // An exponent is never cut off.
    const QString maly = TekstZyskow(1.23456789012e-7);
    EXPECT_LE(maly.length(), 10);
    EXPECT_TRUE(maly.endsWith(QStringLiteral("E-7"))) << maly.toStdString();
    EXPECT_EQ(ZyskiDoZapisu("abc", true, true), "");
    // Back in the dialog in IP, the typed value returns.
    double btu = 0;
    ASSERT_TRUE(numtext::TryStrToFloat(ZyskiDoPola(q, true, true), btu));
    EXPECT_NEAR(btu, 17060.4, 1e-3);
}

TEST_F(ChartFixture, AutomaticAirflowFromIpGainsEqualsTheSameGainsInKw)
{
    Punkt("A", 26, 0.010);
    Punkt("B", 16, 0.008);
    // The fields are name, ε, crossing point, draw flag, heat gain and moisture gain. Numbers are
    // typed with a decimal comma.
    TPolaWspolczynnika si{"SI", "2000", "A", true, "5", "0,0005"};
    QString blad;
    ASSERT_TRUE(ZapiszWspolczynnik(si, false, blad));
    TPolaWspolczynnika ip{"IP", "2000", "A", true, numtext::FloatToStr(Q2BTU(5)), "0,0011"};
    ASSERT_TRUE(ZapiszWspolczynnik(ip, true, blad));
    double qsi = 0, qip = 0, Vsi = 0, Vip = 0;
    // Both records hold the heat gain in kW whatever units it was typed in, so
    // PrzeplywAutomatyczny gets no unit flag. A gain stored as typed in BTU/h would make the
    // second airflow thousands of times larger.
    ASSERT_TRUE(numtext::TryStrToFloat(Wykres.Wspolczynniki[1].ZyskiCiepla.str(), qsi));
    ASSERT_TRUE(numtext::TryStrToFloat(Wykres.Wspolczynniki[2].ZyskiCiepla.str(), qip));
    ASSERT_TRUE(dialogs::PrzeplywAutomatyczny("A", "B", qsi, Vsi));
    ASSERT_TRUE(dialogs::PrzeplywAutomatyczny("A", "B", qip, Vip));
    EXPECT_NEAR(Vip / Vsi, 1, 1e-6);
}

// ---- writing and deleting lines ----------------------------------------------------

TEST_F(ChartFixture, LineOkChecksItsFieldsAndNamesAnShrLine)
{
    Punkt("P", 24, 0.008);
    // Each row breaks one field and leaves the others valid, so the message can come only from
    // that field. The second and third rows show that an empty ε and an unreadable one get the
    // same answer.
    const struct { TPolaWspolczynnika pola; const char* komunikat; } bledne[] = {
        {{"", "100", "P"}, "L270"},
        {{"A", "", "P"}, "L271"},
        {{"A", "abc", "P"}, "L271"},
        {{"A", "100", ""}, "L272"},
    };
    for (const auto& c : bledne) {
        QString blad;
        EXPECT_FALSE(ZapiszWspolczynnik(c.pola, false, blad));
        EXPECT_EQ(blad, c.komunikat);
    }
    EXPECT_EQ(IleWspolczynnikow, 0);
    EXPECT_FALSE(WykresZmieniony);

    // The value is stored as given and not worked out again from the SHR: 0.7 at 24 °C would give
    // 2545.16 / 0.3, about 8484, not 11908. The SHR text only goes into the name, as a prefix.
    TPolaWspolczynnika shr{"A", "11908", "P", false};
    shr.shr = true;
    shr.shrTekst = "0,7";
    QString blad;
    ASSERT_TRUE(ZapiszWspolczynnik(shr, false, blad));
    EXPECT_EQ(Wykres.Wspolczynniki[1].Nazwa.str(), "SHR=0,7 A");
    EXPECT_EQ(Wykres.Wspolczynniki[1].Wartosc, 11908);
    EXPECT_FALSE(Wykres.Wspolczynniki[1].Rysuj);
    EXPECT_TRUE(WykresZmieniony);
}

TEST_F(ChartFixture, NineteenLinesRefuseTheTwentiethButStillEdit)
{
    core::InterfaceState::instance().setLanguageNumber(2);
    Punkt("P", 24, 0.008);
    for (int i = 1; i <= 19; ++i) Linia(QStringLiteral("L%1").arg(i), "P", 1000);
    // A copy of the whole table, so the refusal is checked against every row and not just against
    // the count.
    const auto przed = Wykres.Wspolczynniki;
    QString blad;
    EXPECT_FALSE(ZapiszWspolczynnik({"X", "100", "P"}, false, blad));
    EXPECT_EQ(blad, "Maximum number of slope coefficients (19) reached.");
    EXPECT_EQ(Wykres.Wspolczynniki, przed);
    EXPECT_EQ(IleWspolczynnikow, 19);
    // These two globals turn the next write into an overwrite of row 19. No row is added, so the
    // limit does not apply.
    EdycjaWspolczynnika = true;
    EdytowanyWspolczynnik = 19;
    EXPECT_TRUE(ZapiszWspolczynnik({"X", "100", "P"}, false, blad));
    EXPECT_EQ(Wykres.Wspolczynniki[19].Nazwa.str(), "X");
}

TEST_F(ChartFixture, RenamedLineKeepsItsBoundPointsAndTheLink)
{
    Punkt("P", 24, 0.008);
    const int q = Punkt("Q", 22, 0.007);
    // Points and the airflow link hold the line's name, not its row, so renaming E1 has to rewrite
    // the name in both or they would refer to a line that no longer exists.
    Wykres.Punkty[q].NaWspolczynniku = true;
    Wykres.Punkty[q].Wspolczynnik = "E1";
    Linia("E1", "P", 5000);
    AutomatPrzeplywu = {"PR", "E1", true};
    EdycjaWspolczynnika = true;
    EdytowanyWspolczynnik = 1;
    QString blad;
    ASSERT_TRUE(ZapiszWspolczynnik({"E2", "6000", "P"}, false, blad));
    EXPECT_EQ(Wykres.Punkty[q].Wspolczynnik.str(), "E2");
    EXPECT_EQ(AutomatPrzeplywu._nazwa_eps, "E2");
    // A successful write ends the edit. If the flag stayed set, the next new line would overwrite
    // row 1.
    EXPECT_FALSE(EdycjaWspolczynnika);
    EXPECT_EQ(IleWspolczynnikow, 1);
}

TEST_F(ChartFixture, DeletingALineUnbindsItsPointsEndsTheLinkAndMovesTheColours)
{
    Punkt("P", 24, 0.008);
    const int q = Punkt("Q", 22, 0.007);
    Wykres.Punkty[q].NaWspolczynniku = true;
    Wykres.Punkty[q].Wspolczynnik = "E1";
    Linia("E1", "P", 5000);
    Linia("E2", "P", 6000);
    // Colours and font sizes sit in arrays parallel to the lines and use the same row numbers. Row
    // 2 gets marker values, which must arrive in row 1 together with E2.
    KoloryWspolczynnikow[2] = 0xFF + 1;
    RozmiaryCzcionekWspolczynnikow[2] = 14;
    AutomatPrzeplywu = {"PR", "E1", true};
    UsunWspolczynnik(1);
    EXPECT_EQ(IleWspolczynnikow, 1);
    EXPECT_EQ(Wykres.Wspolczynniki[1].Nazwa.str(), "E2");
    EXPECT_EQ(KoloryWspolczynnikow[1], 0xFF + 1);
    EXPECT_EQ(RozmiaryCzcionekWspolczynnikow[1], 14);
    EXPECT_TRUE(Wykres.Wspolczynniki[2].Nazwa.isEmpty());
    // The point loses its tie to the deleted line but keeps its state, so its temperature is still
    // 22.
    EXPECT_FALSE(Wykres.Punkty[q].NaWspolczynniku);
    EXPECT_TRUE(Wykres.Punkty[q].Wspolczynnik.isEmpty());
    EXPECT_EQ(Wykres.Punkty[q].T, 22);
    EXPECT_FALSE(AutomatPrzeplywu._check);
    EXPECT_TRUE(AutomatPrzeplywu._nazwa_eps.isEmpty());
    EXPECT_TRUE(AutomatPrzeplywu._nazwa_przemiany.isEmpty());
    UsunWspolczynnik(5);  // no such row: nothing
    EXPECT_EQ(IleWspolczynnikow, 1);
}

// ---- process list ---------------------------------------------------------------

// The list's own rule: the mass flow from the start point's density Ro (humid
// air), the sensible heat with no specific-heat factor; 1.2 kg/m³ and 3600 m³/h
// from 20 to 30 °C at constant x give 12 kW total and sensible heat.
TEST_F(ChartFixture, RowValuesUseTheStartDensityAndNoSpecificHeat)
{
    Punkt("A", 20, 0.005, 1.2);
    Punkt("B", 30, 0.005);
    Punkt("C", 30, 0.010);
    Przemiana("AB", "A", "B", 3600);
    Przemiana("AC", "A", "C", 3600);
    TWierszPrzemiany r = WierszPrzemiany(1, false, false);
    EXPECT_EQ(r.qt, "12");
    EXPECT_EQ(r.qs, "12");
    EXPECT_EQ(r.w, "0");
    EXPECT_EQ(r.v, "3600");
    // The last argument selects mass flow: 3600 m³/h × 1.2 kg/m³ = 4320 kg/h. The middle one
    // selects IP units.
    EXPECT_EQ(WierszPrzemiany(1, false, true).v, "4320");

    const TPunktWykresu& a = Wykres.Punkty[1];
    const TPunktWykresu& c = Wykres.Punkty[3];
    const double m = 1.2;
    const auto dwa = [](double v) { return numtext::FloatToStr(numtext::RoundHalfEven(v, 2)); };
    r = WierszPrzemiany(2, false, false);
    EXPECT_EQ(r.qt, dwa(m * (c.H - a.H)));
    // The process to C also adds moisture, yet the sensible heat stays at 1.2 kg/s × 10 K = 12,
    // because it comes from the temperatures alone. The moisture is 1.2 × 0.005 × 3600 = 21.6
    // kg/h.
    EXPECT_EQ(r.qs, "12");
    EXPECT_EQ(r.w, dwa(m * 0.005 * 3600));
    r = WierszPrzemiany(2, true, true);
    EXPECT_EQ(r.qt, dwa(Q2BTU(m * (c.H - a.H))));
    EXPECT_EQ(r.qs, dwa(Q2BTU(12)));
    EXPECT_EQ(r.w, dwa(KGH2LBH(m * 0.005 * 3600)));
    EXPECT_EQ(r.v, numtext::FloatToStr(numtext::RoundHalfEven(KGH2LBH(4320), 1)));
    // Airflows are rounded to one decimal, heat and moisture to two.
    EXPECT_EQ(WierszPrzemiany(2, true, false).v, numtext::FloatToStr(numtext::RoundHalfEven(V2CFM(3600), 1)));
}

TEST_F(ChartFixture, ExportLinesAreFixedWidth)
{
    CisnienieBarometryczne = 101325;
    // The start names have 6, 7 and 10 characters, which is below, at and above the width of 7
    // used for that column.
    TWierszPrzemiany w6{"PROC", "ABCDEF", "B", true, "1", "2", "3", "100"};
    TWierszPrzemiany w7{"PROC", "ABCDEFG", "B", true, "1", "2", "3", "100"};
    TWierszPrzemiany w10{"PROC", "ABCDEFGHIJ", "B", true, "1", "2", "3", "100"};
    const QStringList l = LinieEksportuPrzemian("VY GRAF", 101325, {w6, w7, w10}, {});
    ASSERT_GE(l.size(), 13);
    EXPECT_EQ(l.mid(0, 8), QStringList({"", "", "   VY GRAF", "   WYKRES MOLLIERA", "   Pb= 1013,25hPa", "",
                                        "   LISTA PRZEMIAN", ""}));
    EXPECT_EQ(l[8], QString::fromUtf8("     NAZWA PRZEMIANY       PUNKT 1   PUNKT2     V     CIEPŁO CAŁKOWITE     "
                                      "CIEPŁO JAWNE     WILGOĆ CAŁKOWITA"));
    EXPECT_EQ(l[9], "           [-]               [-]      [-]     [m3/h]      [kW]                  [kW]"
                    "               [kg/h]");
    const QString poczatek = QStringLiteral("     PROC") + QString(21, ' ');
    const auto b = [](int n) { return QString(n, ' '); };
    // A text shorter than its column is filled to one character more than the width: "ABCDEF" in a
    // width of 7 gets two spaces and takes eight places. At the width or above it is left as it
    // is, neither padded nor cut, so "ABCDEFG" is followed directly by "B".
    EXPECT_EQ(l[10], poczatek + "ABCDEF" + b(2) + "B" + b(8) + "100" + b(7) + "1" + b(21) + "2" + b(20) + "3" + b(10));
    EXPECT_EQ(l[11].mid(poczatek.size(), 9), "ABCDEFGB ");
    EXPECT_EQ(l[12].mid(poczatek.size(), 12), "ABCDEFGHIJB ");
    EXPECT_EQ(UzupelnijSpacjami("abc", 3), "abc");
    EXPECT_EQ(UzupelnijSpacjami("", 2), "   ");
    EXPECT_EQ(l.mid(13), QStringList({"", "", "   ZDEFINIOWANE PUNKTY", ""}));
}

TEST_F(ChartFixture, ExportListsTenTreeLinesPerPointWithABlankAfterEach)
{
    Punkt("A", 20, 0.005);
    Punkt("B", 25, 0.006);
    QStringList drzewo;
    // Two points in the table take ten tree lines each, so n0 to n19 are written and n20 to n24
    // are left out. With a blank line after each block that makes 2 × 11 = 22 lines.
    for (int i = 0; i < 25; ++i) drzewo << QStringLiteral("n%1").arg(i);
    const QStringList l = LinieEksportuPrzemian("T", 101325, {}, drzewo);
    // The 2 skips the heading itself and the blank line under it.
    const QStringList punkty = l.mid(l.indexOf("   ZDEFINIOWANE PUNKTY") + 2);
    ASSERT_EQ(punkty.size(), 22);
    EXPECT_EQ(punkty[0], "     n0");
    EXPECT_EQ(punkty[10], "");
    EXPECT_EQ(punkty[11], "     n10");
    EXPECT_EQ(punkty[20], "     n19");
    EXPECT_EQ(punkty[21], "");
}

TEST_F(ChartFixture, DeletingAProcessUnbindsItsPointsEndsTheLinkAndMovesTheColours)
{
    Punkt("A", 20, 0.005);
    Punkt("B", 30, 0.005);
    const int q = Punkt("Q", 25, 0.005);
    // The same rules as for a deleted slope line: Q is tied to the process by name, the airflow
    // link names it too, and the colour of row 2 has to move up with P2.
    Wykres.Punkty[q].NaPrzemianie = true;
    Wykres.Punkty[q].Przemiana = "P1";
    Przemiana("P1", "A", "B", 1000);
    Przemiana("P2", "B", "A", 1000);
    KoloryPrzemian[2] = 0x00FF00 + 1;
    AutomatPrzeplywu = {"P1", "E", true};
    UsunPrzemianeZListy(1);
    EXPECT_EQ(IlePrzemian, 1);
    EXPECT_EQ(Wykres.Przemiany[1].Nazwa.str(), "P2");
    EXPECT_EQ(KoloryPrzemian[1], 0x00FF00 + 1);
    EXPECT_FALSE(Wykres.Punkty[q].NaPrzemianie);
    EXPECT_TRUE(Wykres.Punkty[q].Przemiana.isEmpty());
    EXPECT_EQ(Wykres.Punkty[q].T, 25);
    EXPECT_FALSE(AutomatPrzeplywu._check);
    EXPECT_TRUE(AutomatPrzeplywu._nazwa_przemiany.isEmpty());
    EXPECT_TRUE(WykresZmieniony);
}

// ---- mixing ---------------------------------------------------------------------

class Mixing : public ChartFixture {
protected:
    void SetUp() override
    {
        // The base SetUp clears the tables, so it has to run before the two source points are
        // added. The fixed densities make 1000 m³/h weigh 1200 kg from A and 1160 kg from B.
        ChartFixture::SetUp();
        Punkt("A", 20, 0.005, 1.20);
        Punkt("B", 30, 0.010, 1.16);
    }
    static QString Dwa(double v) { return numtext::FloatToStr(numtext::RoundHalfEven(v, 2)); }
};

TEST_F(Mixing, StreamsMixByMass)
{
    double t = 0, x = 0;
    const TPunktWykresu& a = Wykres.Punkty[1];
    const TPunktWykresu& b = Wykres.Punkty[2];
    // A's share of the mass is 1200 / 2360 = 0.5085, so t = 30 − 0.5085 × 10 = 24.92 and x = 10 −
    // 0.5085 × 5 = 7.46 g/kg. Mixing by volume would give 25 and 7.5.
    ASSERT_TRUE(MieszajStrumienie(a, 1000, b, 1000, t, x));
    EXPECT_EQ(Dwa(t), "24,92");
    EXPECT_EQ(Dwa(1000 * x), "7,46");
    // With one stream at zero the result is the other point exactly, hence the comparison without
    // a tolerance. With both at zero there is no mass to divide by and the call returns false.
    ASSERT_TRUE(MieszajStrumienie(a, 1000, b, 0, t, x));
    EXPECT_EQ(t, 20);
    EXPECT_EQ(x, 0.005);
    EXPECT_FALSE(MieszajStrumienie(a, 0, b, 0, t, x));
}

TEST_F(Mixing, OwnPropertyRoutines)
{
    // Two sets of constants are in use: the first line is the one for 20 °C, the second the one
    // for −10 °C, below freezing.
    EXPECT_NEAR(cisnienie_nasycenia_mieszania(20), 611.2 * std::exp(17.62 * 20 / 263.12), 1e-9);
    EXPECT_NEAR(cisnienie_nasycenia_mieszania(-10), 611.2 * std::exp(-224.6 / 262.62), 1e-9);
    EXPECT_GT(cisnienie_nasycenia_mieszania(-300), 0);  // no clamp below
    // The result is a lower stop, not a solution: air this dry has a vapour pressure near 1.6 Pa,
    // while the formula above gives about 13 Pa at −39.9 °C.
    EXPECT_NEAR(punkt_rosy_mieszania(0.00001, 101325), -39.9, 1e-9);
    const double tr = punkt_rosy_mieszania(0.010, 101325);
    // These routines are separate from the general ones and agree with them only within a
    // tolerance, so replacing one by the other would shift the stored values slightly.
    EXPECT_NEAR(tr, punkt_rosy(0.010, 101325), 0.15);
    const double tm = temp_mokra_mieszania(0.005, 20, 101325);
    EXPECT_NEAR(tm, temp_mokra(0.005, 20, 101325), 0.1);
    EXPECT_LT(tm, 20);
    double p = 0;
    ASSERT_TRUE(CisnienieZEtykiety("1013", false, p));
    EXPECT_EQ(p, 101300);
    ASSERT_TRUE(CisnienieZEtykiety("29,9213", true, p));
    EXPECT_NEAR(p, INHG2PA(29.9213), 1e-9);
    EXPECT_FALSE(CisnienieZEtykiety("", false, p));
}

TEST_F(Mixing, OkWritesThePointTheRecordAndTheProcesses)
{
    // The pressure passed in differs on purpose from the global 101325, so the exact dew point
    // comparison below shows that the new point uses the argument.
    const TWynikZapisuMieszania w = ZapiszPunktMieszania({"M", "A", "B", "1000", "1000", true}, false, 101300);
    ASSERT_EQ(w.blad, TBladMieszania::Brak);
    ASSERT_EQ(IlePunktow, 3);
    const TPunktWykresu& m = Wykres.Punkty[3];
    EXPECT_EQ(m.Nazwa.str(), "M");
    EXPECT_EQ(Dwa(m.T), "24,92");
    EXPECT_EQ(m.PolozenieOpisu.str(), "_P");
    EXPECT_EQ(m.TR, punkt_rosy_mieszania(m.X, 101300));
    ASSERT_EQ(IleMieszan, 1);
    EXPECT_EQ(Mieszania[1].PunktWynikowy.str(), "M");
    EXPECT_EQ(Mieszania[1].Punkt1.str(), "A");
    EXPECT_EQ(Mieszania[1].V2, 1000);
    ASSERT_EQ(IlePrzemian, 2);
    EXPECT_EQ(Wykres.Przemiany[1].Nazwa.str(), "A-M");
    EXPECT_EQ(Wykres.Przemiany[2].Nazwa.str(), "B-M");
    for (int i : {1, 2}) {
        EXPECT_EQ(Wykres.Przemiany[i].Punkt2.str(), "M");
        EXPECT_TRUE(Wykres.Przemiany[i].Rysuj);
        EXPECT_EQ(Wykres.Przemiany[i].V, 1000);
    }
    EXPECT_TRUE(WykresZmieniony);

    // The mixed point follows a moved source at the next refresh.
    Wykres.Punkty[2].T = 40;
    PrzeliczWlasnosciPunktu(Wykres.Punkty[2], CisnienieBarometryczne);
    // Recalculating the moved source replaces its density, so 1.16 is set again to keep the mass
    // shares at 1200 and 1160.
    Wykres.Punkty[2].Ro = 1.16;
    PrzeliczPunktyMieszania();
    // The mix is worked out again from the airflows kept in the record: B's share of 0.4915 times
    // the new 20 K difference gives about 29.83 °C.
    EXPECT_NEAR(Wykres.Punkty[3].T, 20 + (1 - 1200.0 / 2360) * 20, 1e-9);
}

TEST_F(Mixing, IpAirflowsAreTypedInCfm)
{
    core::InterfaceState::instance().setUnitSystem(1);
    ASSERT_EQ(ZapiszPunktMieszania({"M", "A", "B", "100", "300"}, true, 101325).blad, TBladMieszania::Brak);
    // The record stores m³/h, so 100 CFM is kept as about 170.
    EXPECT_NEAR(Mieszania[1].V1, CFM2V(100), 1e-9);
    EXPECT_NEAR(Mieszania[1].V2, CFM2V(300), 1e-9);
}

TEST_F(Mixing, RefusalsWriteNothing)
{
    // This process takes the name that mixing into T would need, so the row with T and the process
    // flag set is refused with L1258 although no point is called T.
    Przemiana("A-T", "A", "B", 10);
    const struct { TPolaMieszania pola; TBladMieszania blad; const char* tekst; } przypadki[] = {
        {{"", "A", "B", "1", "1"}, TBladMieszania::Komunikat, "L470"},
        {{"M", "", "B", "1", "1"}, TBladMieszania::Komunikat, "L463"},
        {{"M", "Z", "B", "1", "1"}, TBladMieszania::Komunikat, "L463"},
        {{"M", "A", "", "1", "1"}, TBladMieszania::Komunikat, "L464"},
        {{"M", "A", "Z", "1", "1"}, TBladMieszania::Komunikat, "L464"},
        {{"M", "A", "B", "", "1"}, TBladMieszania::Komunikat, "L471"},
        {{"M", "A", "B", "1", ""}, TBladMieszania::Komunikat, "L472"},
        {{"A", "A", "B", "1", "1"}, TBladMieszania::Komunikat, "L448"},
        {{"T", "A", "B", "1", "1", true}, TBladMieszania::Komunikat, "L1258"},
        {{"M", "A", "B", "0", "0"}, TBladMieszania::Liczba, "Invalid floating point operation"},
    };
    // A full copy of the chart, because a refusal after a partial write would leave a point or
    // process that the counts alone might not show.
    const TRekordWykresu przed = Wykres;
    for (const auto& c : przypadki) {
        const TWynikZapisuMieszania w = ZapiszPunktMieszania(c.pola, false, 101325);
        EXPECT_EQ(w.blad, c.blad) << c.tekst;
        EXPECT_EQ(w.tekst, c.tekst);
    }
    EXPECT_EQ(Wykres, przed);
    EXPECT_EQ(IleMieszan, 0);
    EXPECT_EQ(IlePrzemian, 1);
    EXPECT_FALSE(WykresZmieniony);
}

TEST_F(Mixing, FullTablesRefuse)
{
    core::InterfaceState::instance().setLanguageNumber(2);
    IleMieszan = MaksMieszan;
    TWynikZapisuMieszania w = ZapiszPunktMieszania({"M", "A", "B", "1", "1"}, false, 101325);
    EXPECT_EQ(w.tekst, "Maximum number of mixing records (20) reached.");
    // The mixing table is emptied again, otherwise its own limit would answer before the process
    // limit could be reached.
    IleMieszan = 0;
    for (int i = 1; i <= 19; ++i) Przemiana(QStringLiteral("P%1").arg(i), "A", "B", 1);
    // Mixing adds two processes at once. With 19 of 20 places taken only one would fit, so the
    // whole write is refused instead of storing half the pair.
    w = ZapiszPunktMieszania({"M", "A", "B", "1", "1", true}, false, 101325);
    EXPECT_EQ(w.tekst, KomunikatLimituPrzemian());
    while (IlePunktow < MaksPunktow) Punkt(QStringLiteral("X%1").arg(IlePunktow), 20, 0.005);
    // The process flag is left out here, so the nearly full process table plays no part and the
    // full point table is what refuses.
    w = ZapiszPunktMieszania({"M", "A", "B", "1", "1"}, false, 101325);
    EXPECT_EQ(w.tekst, KomunikatLimituPunktow());
    EXPECT_EQ(IlePunktow, MaksPunktow);
    EXPECT_EQ(IleMieszan, 0);
    EXPECT_EQ(IlePrzemian, 19);
}

}  // namespace
