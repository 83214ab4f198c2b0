// The curve windows' derivation from the room load and the component charts'
// series selection, over plain texts and state series.
#include <gtest/gtest.h>

#include <map>

#include "energy/component_series.h"
#include "energy/curve_derivation.h"

using namespace energy;

namespace {

using R = TFormKrzywejModel::Rodzaj;

// One derivation: pola are typed into a new window, then v, tr and ip are passed in, and the
// message line and the listed fields are compared. Fields left out of oczekiwane are not checked.
struct PrzypadekKrzywej {
    const char* nazwa;
    R rodzaj;
    bool ip;
    const char* v;            // the calculator's Edit1
    const char* tr;           // room temperature
    std::map<int, QString> pola;     // fields typed before the derivation
    int linia;                // box shown, 0 none
    std::map<int, QString> oczekiwane;  // fields after it
};

// Numbers the texts upwards from `od`: Seria(13, {"30", "29"}) gives field 13 "30" and field 14
// "29".
std::map<int, QString> Seria(int od, std::initializer_list<const char*> teksty)
{
    std::map<int, QString> m;
    for (const char* t : teksty) m[od++] = QString::fromUtf8(t);
    return m;
}

// Joins the parts into one map. insert() does not overwrite, so for a field named twice the
// earlier part wins.
std::map<int, QString> Razem(std::initializer_list<std::map<int, QString>> czesci)
{
    std::map<int, QString> m;
    for (const auto& c : czesci) m.insert(c.begin(), c.end());
    return m;
}

}  // namespace

TEST(KrzyweKZE, DerivationFromTheRoomLoad)
{
    // At 3600 m³/h, or 1 m³/s, 12.06 kW warms air by 12.06 / 1.206 = 10 K, so the supply air runs
    // from 30 °C down to the room's 20 °C.
    const std::map<int, QString> grzanie = {{12, "12,06"}, {25, "0"}, {24, "-20"}, {26, "20"}};
    // The texts a new heating window starts with. The cases that fail before writing expect them
    // back unchanged.
    const std::map<int, QString> domyslneGrz = Razem({Seria(1, {"-30", "-25", "-20", "-15", "-10", "-5", "0", "5", "10", "15", "20"}),
                                                      Seria(13, {"30", "29", "28", "27", "26", "25", "24", "23", "22", "21", "20"}),
                                                      {{27, "30"}, {28, "20"}}});
    // In the IP case the same 10 K is 18 °F: 68 + 18 = 86, with steps of 18 / 10 = 1.8. In the
    // uneven case the outdoor step is (16 + 17) / 10 = 3.3 and the supply step (34.9 − 23) / 10 =
    // 1.19, taken from the rounded ends, so 34.9 − 1.19 = 33.71. In the last case the steps of
    // 1E307 reach 1.7E308 in field 8; the next would pass the largest double, about 1.797E308, so
    // fields 9 and 21 keep their starting texts.
    const PrzypadekKrzywej przypadki[] = {
        {"heating SI", R::Grzewcza, false, "3600", "20", grzanie, 0,
         Razem({Seria(1, {"-20", "-16", "-12", "-8", "-4", "0", "4", "8", "12", "16", "20"}),
                Seria(13, {"30", "29", "28", "27", "26", "25", "24", "23", "22", "21", "20"}),
                {{27, "30"}, {28, "20"}}})},
        {"cooling SI", R::Chlodnicza, false, "3600", "24", {{12, "12,06"}, {25, "0"}, {24, "40"}, {26, "20"}}, 0,
         Razem({Seria(1, {"40", "38", "36", "34", "32", "30", "28", "26", "24", "22", "20"}),
                Seria(13, {"14", "15", "16", "17", "18", "19", "20", "21", "22", "23", "24"}),
                {{27, "14"}, {28, "24"}}})},
        {"heating IP: °F, Btu/h, cfm, steps × 9/5", R::Grzewcza, true, "2118,888", "68",
         {{12, "41148,72"}, {25, "0"}, {24, "-4"}, {26, "68"}}, 0,
         {{27, "86"}, {1, "-4"}, {2, "3,2"}, {11, "68"}, {13, "86"}, {14, "84,2"}, {23, "68"}}},
        {"uneven steps round to 1 and 2 decimals", R::Grzewcza, false, "1000", "20",
         {{12, "5"}, {25, "1"}, {24, "-17"}, {26, "16"}}, 0,
         {{27, "34,9"}, {28, "23"}, {2, "-13,7"}, {3, "-10,4"}, {14, "33,71"}, {15, "32,52"}}},
        {"zero airflow: 1518, nothing written", R::Grzewcza, false, "0", "20", grzanie, 1518, domyslneGrz},
        {"airflow no number: 1518", R::Grzewcza, false, "abc", "20", grzanie, 1518, domyslneGrz},
        {"heating load no number: 1517, nothing changed", R::Grzewcza, false, "3600", "20",
         {{12, "abc"}, {24, "-20"}}, 1517, Razem({domyslneGrz, {{12, "abc"}, {24, "-20"}}})},
        {"cooling load no number: 1520", R::Chlodnicza, false, "3600", "24", {{25, ""}}, 1520,
         {{1, "40"}, {13, "12"}, {27, "14"}, {25, ""}}},
        {"a step past the double range: 1518, the fields written keep their texts", R::Grzewcza, false, "3600", "20",
         {{12, "12,06"}, {25, "0"}, {24, "1E308"}, {26, "20"}}, 1518,
         {{1, "1E308"}, {11, "20"}, {27, "30"}, {13, "30"}, {8, "1,7E308"}, {20, "23"}, {9, "10"}, {21, "22"}}},
    };
    for (const PrzypadekKrzywej& p : przypadki) {
        // A new window for each case, so unwritten fields show the starting texts and not those of
        // the case before.
        TFormKrzywejModel okno(p.rodzaj);
        for (const auto& [n, t] : p.pola) okno.SetEditText(n, t);
        const TWynikKrzywej w = WyznaczKrzywa(okno, p.rodzaj, {p.v, p.tr, p.ip}, TekstDomyslny);
        EXPECT_EQ(w.Komunikat ? w.Komunikat->Linie.value(0) : 0, p.linia) << p.nazwa;
        if (w.Komunikat) {
            EXPECT_EQ(w.Komunikat->Tytul, "VY GRAF info") << p.nazwa;
        }
        for (const auto& [n, t] : p.oczekiwane) EXPECT_EQ(okno.EditText(n), t) << p.nazwa << " Edit" << n;
        // The load chart only after a derivation, its points as typed.
        EXPECT_EQ(w.PunktyObciazenia.isEmpty(), p.linia != 0) << p.nazwa;
    }
}

TEST(KrzyweKZE, LoadAndCurvePointsStopAtTheFirstFieldThatIsNoNumber)
{
    // Only fields 12 and 24 are typed; the second load point, (20, 0), comes from the starting
    // texts of fields 26 and 25.
    TFormKrzywejModel okno(R::Grzewcza);
    okno.SetEditText(12, "12,06");
    okno.SetEditText(24, "-20");
    EXPECT_EQ(PunktyObciazenia(okno), (QList<QPointF>{{-20, 12.06}, {20, 0}}));
    // Fields 1 to 11 give x and fields 13 to 23 give y, one point for each pair.
    EXPECT_EQ(PunktyKrzywej(okno).size(), 11);
    // Field 5 is the fifth x, so four points remain. The valid pairs after it are left out too, as
    // the line must not jump over a gap.
    okno.SetEditText(5, "x");
    EXPECT_EQ(PunktyKrzywej(okno), (QList<QPointF>{{-30, 30}, {-25, 29}, {-20, 28}, {-15, 27}}));
    // Field 25 is the load of the second point, so the first point stays.
    okno.SetEditText(25, "");
    EXPECT_EQ(PunktyObciazenia(okno), (QList<QPointF>{{-20, 12.06}}));
}

TEST(KrzyweKZE, ComponentSeriesFollowTheMode)
{
    // The values set below differ for each state k, so a series taken from the wrong state shows
    // up: state 5 has t = 51, rh = 55 and x = 0.006.
    TSeriaStanow t = SeriaStanowZerowa(), rh = SeriaStanowZerowa(), x = SeriaStanowZerowa();
    // A run of 100 hours: the series end in zeros after it.
    for (int k = 0; k < kPunktowStanu; ++k)
        for (int i = 1; i <= 100; ++i) {
            t[k][i] = k * 10 + 1;
            rh[k][i] = k + 50;
            x[k][i] = 0.001 * (k + 1);
        }
    const auto tryb0 = SerieWykresuSkladnika(0, t, rh, x);
    // The series covers the whole year, not just the 100 hours that were filled.
    EXPECT_EQ(tryb0[0].Punkty.size(), kGodzinRoku);
    EXPECT_EQ(tryb0[0].Punkty.front(), QPointF(1, 1));
    // The stored ratio is in kg/kg: 0.001 times 1000 gives 1.
    EXPECT_EQ(tryb0[4].Punkty.front(), QPointF(1, 1));  // g/kg
    // The odd places hold the outdoor air for comparison, and in mode 0 they stay empty.
    for (int j : {1, 3, 5}) EXPECT_TRUE(tryb0[j].Punkty.isEmpty()) << j;
    EXPECT_EQ((QList<int>{tryb0[0].TytulOd, tryb0[2].TytulOd, tryb0[4].TytulOd}), (QList<int>{0, 1, 2}));

    const auto tryb5 = SerieWykresuSkladnika(5, t, rh, x);
    // Points count from 0 and hours from 1: index 99 is hour 100, the last one filled, and index
    // 100 is the first zero.
    EXPECT_EQ(tryb5[0].Punkty[99], QPointF(100, 51));
    EXPECT_EQ(tryb5[0].Punkty[100], QPointF(101, 0));
    EXPECT_EQ(tryb5[0].Punkty.back(), QPointF(kGodzinRoku, 0));
    EXPECT_EQ(tryb5[2].Punkty.front(), QPointF(1, 55));
    EXPECT_DOUBLE_EQ(tryb5[4].Punkty.front().y(), 6);
    // Outside mode 0 the odd places are filled from state 0, whose temperature is 1.
    EXPECT_EQ(tryb5[1].Punkty.front(), QPointF(1, 1));
    EXPECT_EQ(tryb5[5].Punkty.size(), kGodzinRoku);
    // Titles 1618..1620 and the outdoor air's 1603..1605.
    EXPECT_EQ((QList<int>{tryb5[0].TytulOd, tryb5[2].TytulOd, tryb5[4].TytulOd, tryb5[1].TytulOd, tryb5[3].TytulOd,
                          tryb5[5].TytulOd}),
              (QList<int>{15, 16, 17, 0, 1, 2}));
}
