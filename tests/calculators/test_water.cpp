// The moisture-from-water engines over field texts: the pool hall after VDI 2089
// (its worked start case, the pool kinds, attractions, glazing air and which
// flow governs, bad text and equal moisture contents), the padding and layout of
// its report with the file's code page, and the water-surface gains with the
// wet-bulb search's refusals.
#include "calculators/water/pool_evaporation.h"
#include "calculators/water/water_surface_gains.h"
#include "platform/qstring_print.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace water;

namespace {

// The pool window's start texts, in the calculation's order.
TDaneBasenu Poczatkowe()
{
    TDaneBasenu d;
    // The position in this list is the field's index, so the order has to follow the Pole
    // constants. Numbers use the decimal comma, as a user would type them.
    const char* pola[kIlePolBasenu] = {"312,5", "28", "30", "52,66", "101300", "30", "45", "0,15", "0", "0", "0",
                                       "0",     "0",  "0",  "0",     "0",      "0",  "0",  "0",    "25", "1", "0"};
    // A list shorter than kIlePolBasenu would still compile: the missing entries are null
    // pointers, which fromLatin1 turns into empty texts.
    for (int i = 0; i < kIlePolBasenu; ++i) d.pola[i] = QString::fromLatin1(pola[i]);
    return d;
}

QStringList Wyniki(const TWynikBasenu& w)
{
    // This order differs from the one the report takes: there xi and xk come just before E, here
    // they lead.
    return {w.xi, w.xk, w.Wb, w.Wa, w.Wp, w.Wc, w.V, w.Vo, w.Qm, w.Qs, w.E};
}

// The later tests change single fields of this hall, so these eleven texts are the baseline their
// expectations build on.
TEST(PoolEvaporation, StartTextsGiveTheWorkedHall)
{
    const TWynikBasenu w = ObliczBasen(Poczatkowe());
    ASSERT_EQ(w.stan, TStanBasenu::Policzony);
    EXPECT_EQ(Wyniki(w), QStringList({"14", "11,92", "24,3", "0", "0", "24,3", "10124,1", "0", "17,2", "-3,9", "7"}));
    EXPECT_FALSE(w.oknaWymiaruja);
}

// A row replaces a few start texts and lists the four results that may move, so an input that
// leaks into an unrelated result is caught too.
TEST(PoolEvaporation, ChangedInputsMoveTheirResults)
{
    struct Przypadek {
        const char* nazwa;
        int rodzaj;
        // Field index and new text; fields not named keep their start text.
        std::vector<std::pair<int, const char*>> pola;
        const char *Wb, *Wa, *Vo, *E;
        bool okna;
    };
    // E scales Wb: 7 gives 24,3 and 50 gives 173,4, about 3,468 per unit. Two mushrooms add 6, so
    // 3 apiece. Glazing of 60 m at 200 per metre gives 12000, above the hall's 10124,1, and
    // governs; 10 m at 225 gives 2250 and does not. An empty height differs from a small one: at
    // 120 per metre the 60 m would have given 7200, not 0.
    const Przypadek przypadki[] = {
        {"no kind is the first kind", -1, {}, "24,3", "0", "0", "7", false},
        {"first kind", 0, {}, "24,3", "0", "0", "7", false},
        {"sports pool", 1, {}, "72,8", "0", "0", "21", false},
        {"leisure pool", 2, {}, "97,1", "0", "0", "28", false},
        {"fifth kind", 4, {}, "173,4", "0", "0", "50", false},
        {"two mushrooms", -1, {{PoleAtrakcji1 + 3, "2"}}, "24,3", "6", "0", "7", false},
        {"every attraction once", -1,
         {{PoleAtrakcji1, "1"}, {PoleAtrakcji1 + 1, "1"}, {PoleAtrakcji1 + 2, "1"}, {PoleAtrakcji1 + 3, "1"},
          {PoleAtrakcji1 + 4, "1"}, {PoleAtrakcji1 + 5, "1"}, {PoleAtrakcji1 + 6, "1"}, {PoleAtrakcji1 + 7, "1"},
          {PoleAtrakcji1 + 8, "1"}, {PoleAtrakcji1 + 9, "1"}},
         "24,3", "26", "0", "7", false},
        {"glazing 60 m at 2 m governs", -1, {{PoleHs, "2"}, {PoleLs, "60"}}, "24,3", "0", "12000", "7", true},
        {"glazing 10 m at 2,5 m", -1, {{PoleHs, "2,5"}, {PoleLs, "10"}}, "24,3", "0", "2250", "7", false},
        {"empty height gives no glazing air", -1, {{PoleHs, ""}, {PoleLs, "60"}}, "24,3", "0", "0", "7", false},
        {"empty pressure is 101300", -1, {{PoleP, ""}}, "24,3", "0", "0", "7", false},
        {"no water and no glazing: equal flows mark V", -1, {{PoleF, "0"}}, "0", "0", "0", "7", false},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        TDaneBasenu d = Poczatkowe();
        // Set in every row, so -1, meaning nothing chosen, is tested as a value of its own beside
        // 0.
        d.rodzaj = p.rodzaj;
        for (const auto& [i, t] : p.pola) d.pola[i] = QString::fromLatin1(t);
        const TWynikBasenu w = ObliczBasen(d);
        ASSERT_EQ(w.stan, TStanBasenu::Policzony);
        EXPECT_EQ(w.Wb, QString::fromLatin1(p.Wb));
        EXPECT_EQ(w.Wa, QString::fromLatin1(p.Wa));
        EXPECT_EQ(w.Vo, QString::fromLatin1(p.Vo));
        EXPECT_EQ(w.E, QString::fromLatin1(p.E));
        EXPECT_EQ(w.oknaWymiaruja, p.okna);
    }
}

// Floor at 25 °C under air at 30 °C: the gain grows with the temperature difference and the wet
// area, and is added to the water's own 24,3 in the total.
TEST(PoolEvaporation, WetFloorsAddByTheirTemperatureDifference)
{
    TDaneBasenu d = Poczatkowe();
    d.pola[PoleFmp] = QStringLiteral("100");
    const TWynikBasenu w = ObliczBasen(d);  // (30 − 25) · 6,3 · 100 / 1000
    EXPECT_EQ(w.Wp, QStringLiteral("3,1"));  // 3,15 lies just below the half
    EXPECT_EQ(w.Wc, QStringLiteral("27,4"));
}

// Outside the table the end values hold: 120 below 1 m, even for a negative height, and 400 above
// 7 m. NaN compares false with everything, so without a defined fallback it could slip through the
// range checks; it gets the lowest value.
TEST(PoolEvaporation, GlazingAirPerMetreFollowsTheHeightTable)
{
    const std::pair<double, double> przypadki[] = {
        {0.5, 120}, {1, 120}, {2, 200}, {2.5, 225}, {4.5, 315}, {6.5, 385}, {7, 400}, {9, 400},
        {-3, 120},  {std::numeric_limits<double>::quiet_NaN(), 120}};
    for (const auto& [h, v] : przypadki) EXPECT_DOUBLE_EQ(StrumienPowietrzaNaOkna(h), v) << h;
}

// Texts a user can leave half typed, such as a lone sign or a lone comma, are refused like words.
// The bad field's index comes back, so the window can name the control.
TEST(PoolEvaporation, TextThatIsNoNumberNamesItsFieldAndComputesNothing)
{
    const std::pair<int, const char*> przypadki[] = {
        {PoleF, "-"}, {PoleF, "abc"}, {PoleF, "1.5"}, {PoleHs, "x"}, {PoleAtrakcji1 + 9, ","}};
    for (const auto& [i, t] : przypadki) {
        SCOPED_TRACE(t);
        TDaneBasenu d = Poczatkowe();
        d.pola[i] = QString::fromLatin1(t);
        const TWynikBasenu w = ObliczBasen(d);
        EXPECT_EQ(w.stan, TStanBasenu::ZlyTekst);
        EXPECT_EQ(w.zlePole, i);
        EXPECT_EQ(QString::fromLatin1(kPolaBasenu[i]).isEmpty(), false);
        EXPECT_TRUE(w.blad.contains(QString::fromLatin1(t)));
        // The last attraction is among the cases, so a late bad field must not leave earlier
        // results filled in either.
        EXPECT_TRUE(w.Wb.isEmpty());
    }
    // The table holds the names of the window's controls. The height is a combo box, so the names
    // cannot be derived from the index by counting edits.
    EXPECT_STREQ(kPolaBasenu[PoleF], "Edit1");
    EXPECT_STREQ(kPolaBasenu[PoleHs], "ComboBox2");
}

// The supply flow is the moisture gain divided by the difference in moisture content. Equal
// temperature and equal humidity make that difference zero, so no flow can carry the moisture
// away.
TEST(PoolEvaporation, SupplyAirAsMoistAsTheHallIsAnError)
{
    TDaneBasenu d = Poczatkowe();
    d.pola[PoleFiK] = d.pola[PoleFiI];  // tk = ti = 30 °C
    TWynikBasenu w = ObliczBasen(d);
    EXPECT_EQ(w.stan, TStanBasenu::Blad);
    EXPECT_EQ(w.blad, QStringLiteral("Floating point division by zero"));
    // The earlier change is still in d, so numerator and denominator are now both zero and the
    // message changes with them.
    d.pola[PoleF] = QStringLiteral("0");  // no moisture either: 0 / 0
    w = ObliczBasen(d);
    EXPECT_EQ(w.stan, TStanBasenu::Blad);
    EXPECT_EQ(w.blad, QStringLiteral("Invalid floating point operation"));
}

// A text shorter than the width is filled to width + 1: "312,5" gets six spaces and ends at 11
// characters. A text that already reaches the width is returned unchanged, so at 10 characters the
// result is one shorter than at 9.
TEST(PoolReport, PaddingEndsOneBeyondTheWidth)
{
    const std::pair<const char*, const char*> przypadki[] = {
        {"", "           "}, {"312,5", "312,5      "}, {"123456789", "123456789  "},
        {"1234567890", "1234567890"}, {"12345678901", "12345678901"}};
    for (const auto& [t, oczekiwany] : przypadki)
        EXPECT_EQ(DopelnijSpacjami(QString::fromLatin1(t), 10), QString::fromLatin1(oczekiwany)) << t;
}

TRaportBasenu Raport()
{
    TRaportBasenu r;
    r.podpisOknaGlownego = QStringLiteral("VY GRAF - projekt.vyc");
    r.rodzaj = QStringLiteral("PRYWATNY");
    r.pola = Poczatkowe().pola;
    r.pola[PoleAtrakcji1 + 3] = QStringLiteral("2");
    // Exactly as long as the padding width, to bring the unpadded case into the layout test.
    r.pola[PoleAtrakcji1 + 4] = QStringLiteral("1234567890");
    // The ticks run parallel to the attraction fields: zaznaczone[3] belongs to PoleAtrakcji1 + 3.
    r.zaznaczone[3] = true;
    r.zaznaczone[4] = true;
    // Texts set by hand in the report's order. The report only lays them out, so they need not
    // agree with the inputs above.
    r.wyniki = {"24,3", "6", "0", "30,3", "12629,5", "0", "21,5", "-3,9", "14", "11,92", "7"};
    return r;
}

TEST(PoolReport, LinesStandInTheirFixedLayout)
{
    const QStringList l = RaportBasenu(Raport());
    // Stops here if the report is too short, because the indexing below would read past the end of
    // the list.
    ASSERT_GE(l.size(), 50);
    EXPECT_EQ(l.mid(0, 8), QStringList({"", "", "   VY GRAF - projekt.vyc", "   WYKRES MOLLIERA - MODUŁ OBLICZANIA BASENU",
                                        "", "   DANE WEJŚCIOWE:", "   LUSTRO BASENU:", ""}));
    EXPECT_EQ(l[8].size(), 69);
    EXPECT_EQ(l[9].size(), 65);
    // A data line is a five-space indent, the name filled to 46 characters, the value padded to
    // 11, then five spaces and the unit. The pool kind has no unit and ends with its padding.
    EXPECT_EQ(l[10], QStringLiteral("     RODZAJ BASENU").leftJustified(46) + QStringLiteral("PRYWATNY   "));
    EXPECT_EQ(l[11], QStringLiteral("     POWIERZCHNIA LUSTRA BASENU").leftJustified(46) + QStringLiteral("312,5      ") +
                         QStringLiteral("     m2"));
    // Finds a line by its name. The space after the name keeps it from matching a longer word with
    // the same beginning, and an empty result means that the line is absent.
    const auto linia = [&l](const QString& nazwa) {
        for (const QString& s : l)
            if (s.startsWith(QStringLiteral("     ") + nazwa + QLatin1Char(' '))) return s;
        return QString();
    };
    // Ticked attractions only, the 10-character value unpadded.
    EXPECT_EQ(linia(QStringLiteral("GRZYBEK")), QStringLiteral("     GRZYBEK").leftJustified(46) + QStringLiteral("2          ") +
                                                    QStringLiteral("     szt"));
    EXPECT_EQ(linia(QStringLiteral("KURTYNA WODNA")),
              QStringLiteral("     KURTYNA WODNA").leftJustified(46) + QStringLiteral("1234567890     szt"));
    EXPECT_TRUE(linia(QStringLiteral("DZIKA RZEKA")).isEmpty());
    EXPECT_TRUE(linia(QStringLiteral("NATRYSK")).isEmpty());
    const int atrakcje = int(l.indexOf(QStringLiteral("     ATRAKCJE WODNE:")));
    EXPECT_EQ(atrakcje, 20);
    // One line separates the heading from the first entry. Ticked attractions follow one another
    // directly, so unticked ones leave no gap.
    EXPECT_TRUE(l[atrakcje + 2].contains(QStringLiteral("GRZYBEK")));
    EXPECT_TRUE(l[atrakcje + 3].contains(QStringLiteral("KURTYNA")));
    // The results close the report, E without a unit.
    const int wyniki = int(l.indexOf(QStringLiteral("   WYNIKI OBLICZEŃ:")));
    // indexOf gives -1 for a missing heading, which would make the index arithmetic below
    // meaningless.
    ASSERT_GT(wyniki, 0);
    EXPECT_EQ(l.mid(wyniki - 3, 3), QStringList({"", "", ""}));
    // The heading, one line after it and the eleven results: nothing may follow them.
    EXPECT_EQ(l.size(), wyniki + 2 + 11);
    EXPECT_EQ(l[wyniki + 2], QStringLiteral("     ZYSKI WILGOCI OD LUSTRA BASENU").leftJustified(46) +
                                 QStringLiteral("24,3            kg/h"));
    EXPECT_EQ(l.last(), QStringLiteral("     WSPÓŁCZYNNIK W ZALEŻNY OD RODZAJU BASENU").leftJustified(46) +
                            QStringLiteral("7          "));
}

// The code page stores Ś and ą as single bytes, 8C and B9, where UTF-8 would need two each. Every
// line gets its own CR LF, the empty one and the last one included.
TEST(PoolReport, FileIsWindows1250WithCrLf)
{
    const QByteArray b = PlikRaportuBasenu({QStringLiteral("Ś"), QString(), QStringLiteral("ą")});
    EXPECT_EQ(b, QByteArray("\x8C\r\n\r\n\xB9\r\n"));
}

using Wyniki16 = std::array<const char*, kIleWynikowWody>;

// The order of the six texts matters beyond the calculation: zlePole reports a bad one by its
// position here, so the area is 0 and the velocity 5.
std::array<QString, kIleDanychWody> Woda(const char* F, const char* ti, const char* fi, const char* p, const char* tw,
                                         const char* w)
{
    return {QString::fromLatin1(F),  QString::fromLatin1(ti), QString::fromLatin1(fi),
            QString::fromLatin1(p),  QString::fromLatin1(tw), QString::fromLatin1(w)};
}

// The last result is the sum of the two before it: -1597,345 + 14488,447 = 12891,102. Its first
// part is negative because the water at 28 °C is cooler than the air at 30 °C.
TEST(WaterSurfaceGains, WorkedRoomGivesEveryQuantity)
{
    const TWynikWody r = ZyskiOdPowierzchniWody(Woda("100", "30", "60", "101300", "28", "0,15"));
    ASSERT_EQ(r.stan, TStanWody::Policzony);
    // ps(υpc), α and X, i, ρ follow from the same state; the rest are the worked values.
    const Wyniki16 oczekiwane = {"23,75",  "27,47",     "21,4",         "3656", "4233,7", "98759,8",
                                 "6,31",   "0,022",     "5,1555E-8",    "0,0056783091",    "16",
                                 "71,04",  "1,15",      "-1597,345",    "14488,447",       "12891,102"};
    // The trace names the control that shows the value: result 0 belongs to Edit7, result 15 to
    // Edit22.
    for (int i = 0; i < kIleWynikowWody; ++i) EXPECT_EQ(r.wyniki[i], QString::fromLatin1(oczekiwane[i])) << "Edit" << i + 7;
}

// With water at 40 °C, warmer than the air, the coefficient rises from the 0,022 of the worked
// room to 0,025784375.
TEST(WaterSurfaceGains, WarmWaterLiftsTheGravityCoefficient)
{
    const TWynikWody r = ZyskiOdPowierzchniWody(Woda("100", "30", "60", "101300", "40", "0,15"));
    ASSERT_EQ(r.stan, TStanWody::Policzony);
    EXPECT_EQ(r.wyniki[1], QStringLiteral("37,97"));
    EXPECT_EQ(r.wyniki[7], QStringLiteral("0,025784375"));
}

// Two kinds of refusal: unreadable text, where pole is the field's position, and inputs that can
// be read but not solved, where no single field is to blame and pole is -1. The negative pressure
// also requires that the wet-bulb search gives up with an error instead of running on.
TEST(WaterSurfaceGains, RefusedInputs)
{
    struct Przypadek {
        const char* nazwa;
        std::array<QString, kIleDanychWody> dane;
        TStanWody stan;
        int pole;
    };
    const Przypadek przypadki[] = {
        {"empty area", Woda("", "30", "60", "101300", "28", "0,15"), TStanWody::ZlyTekst, 0},
        {"unreadable velocity", Woda("100", "30", "60", "101300", "28", "0.15"), TStanWody::ZlyTekst, 5},
        {"no pressure, cold room", Woda("100", "-40", "60", "0", "28", "0,15"), TStanWody::Blad, -1},
        {"negative pressure, cold room: the search never ends", Woda("100", "-40", "60", "-1", "28", "0,15"),
         TStanWody::Blad, -1},
        {"dry air at no pressure", Woda("100", "30", "0", "0", "28", "0,15"), TStanWody::Blad, -1},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        const TWynikWody r = ZyskiOdPowierzchniWody(p.dane);
        EXPECT_EQ(r.stan, p.stan);
        EXPECT_EQ(r.zlePole, p.pole);
        // Every refusal has to bring a text, since that is what the window shows.
        EXPECT_FALSE(r.blad.isEmpty());
    }
}

// At -100 °C the search begins above the answer. It starts at -30 and moves by 0.001, so success
// with -29.999 is the lower limit of what it can report.
TEST(WaterSurfaceGains, WetBulbBelowTheSearchStartIsItsFirstStep)
{
    double t = 0;
    QString blad;
    ASSERT_TRUE(TemperaturaTermometruMokrego(-100, 101300, t, blad));
    EXPECT_NEAR(t, -29.999, 1e-9);
}

}  // namespace
