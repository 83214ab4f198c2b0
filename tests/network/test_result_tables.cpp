// The result tables' texts: columns added for reference-condition gas flows
// and the thermal pass, the regulation advice threshold, the deviation sign,
// the sprinkler check bands, and a calculated network filling every table.
#include "network/editor/result_tables.h"

#include "network/engine/installation.h"
#include "model_fixture.h"

using namespace network;

namespace {

// Adds nothing to the fixture: the tests set the global model and settings, then build each table
// anew.
class ResultTables : public ModelFixture {};

TEST_F(ResultTables, ColumnsFollowTheGasConditionsAndTheThermalPass)
{
    EXPECT_EQ(UkladTabeliOdcinkow().Naglowki.size(), 17);
    EXPECT_EQ(UkladTabeliSciezek().Naglowki.size(), 13);
    EXPECT_EQ(UkladTabeliOdcinkow().Naglowki[2], "Q [m³/h]");
    EXPECT_EQ(UkladTabeliOdcinkow().Naglowki[12], "Δp miejsc [kPa]");
    GestoscPlynu = 0.8;
    GestoscNormalna = 0.72;
    WarunkiPrzeplywuGazu = 1;
    // The layout is read from the settings at the moment of the call. These copies therefore keep
    // the gas columns alone when the thermal pass is switched on below.
    const TTabelaRV o = UkladTabeliOdcinkow(), s = UkladTabeliSciezek();
    EXPECT_EQ(o.Naglowki.size(), 18);
    EXPECT_EQ(o.Naglowki[2], "Qn [Nm³/h]");
    EXPECT_EQ(o.Naglowki[3], "Q [m³/h]");
    EXPECT_EQ(o.Naglowki[11], "Δp lin [Pa]");
    // Both flow columns have to be listed, the reference one at 2 and the actual one moved to 3.
    EXPECT_EQ(o.KolumnyPrzeplywu, (QVector<int>{2, 3}));
    EXPECT_EQ(s.Naglowki[1], "Qn [Nm³/h]");
    EXPECT_EQ(s.Naglowki.size(), 14);
    TermikaWlaczona = true;
    // The thermal pass adds five columns to the 18 of the gas layout.
    EXPECT_EQ(UkladTabeliOdcinkow().Naglowki.size(), 23);
    EXPECT_EQ(UkladTabeliOdcinkow().Naglowki.last(), "T powierzchni [°C]");
}

TEST_F(ResultTables, AdviceDeviationAndSprinklerChecks)
{
    const int z = Wezel(0, 0, rwZrodlo), a = Wezel(5, 0, rwOdplyw, 2);
    Wezly[a].Numer = 2;
    TSciezkaRV c;
    c.Lisc = a;
    c.OdcinekZaworu = -1;
    struct {
        double nadwyzka;
        // The advice appears only above 1000 Pa; exactly 1000 still needs nothing.
        const char* rada;
    } rady[] = {{1000, "-"}, {1001, "dodaj zawór/regulator!"}};
    for (const auto& r : rady) {
        c.NadwyzkaPa = r.nadwyzka;
        // The list holds a copy of c, so it has to be filled again after every change.
        Sciezki = {c};
        EXPECT_EQ(TabelaSciezek().Wiersze[0][5], r.rada) << r.nadwyzka;
    }
    c.OdcinekZaworu = 3;
    c.KvWym = 1.234;
    Sciezki = {c};
    // The text shows the index + 1, so segment 3 is named 4.
    EXPECT_EQ(TabelaSciezek().Wiersze[0][5], "zawór na odc. 4");
    EXPECT_EQ(TabelaSciezek().Wiersze[0][7], "1,23");
    struct {
        double qnat;
        // The deviation is taken against the demand of 2 given to the node: (2,5 - 2) / 2 = +25%.
        // Without an actual flow both cells show a dash instead of -100%.
        const char *q, *odchylka;
    } odchylki[] = {{2, "2,0", "+0%"}, {2.5, "2,5", "+25%"}, {1.5, "1,5", "-25%"}, {0, "-", "-"}};
    for (const auto& r : odchylki) {
        Wezly[a].QNat = r.qnat;
        const QStringList w = TabelaSciezek().Wiersze[0];
        EXPECT_EQ(w[11], r.q);
        EXPECT_EQ(w[12], r.odchylka);
        EXPECT_EQ(w[0], "węzeł 2");
    }

    // With no sprinkler in the model even the total row is left out.
    EXPECT_TRUE(TabelaTryskaczy().Wiersze.isEmpty());
    const int t = Wezel(5, 3, rwTryskacz);
    Wezly[t].Czynny = true;
    Wezly[t].KFactor = 80;
    Wezly[t].Pmin = 0.5;
    Wezly[t].Qlmin = 60;
    // Set by hand, because no calculation runs here and Pwyn is written directly.
    InstalacjaPoliczona = true;
    struct {
        double p;
        // Pressures 0,0005 to either side of the required 0,5 count as equal to it and mark the
        // governing sprinkler; 0,002 away they are plainly enough or too little.
        const char* ocena;
    } oceny[] = {{0.5005, "miarodajna"}, {0.4995, "miarodajna"}, {0.502, "ok"}, {0.498, "ZA MAŁO"}};
    for (const auto& r : oceny) {
        Wezly[t].Pwyn = r.p;
        const TTabelaRV tr = TabelaTryskaczy();
        ASSERT_EQ(tr.Wiersze.size(), 2);
        EXPECT_EQ(tr.Wiersze[0][8], r.ocena) << r.p;
        EXPECT_EQ(tr.Wiersze[1][0], "RAZEM");
        // The total comes from Qlmin and not from the pressure, so it stays the same through the
        // loop: 60 · 60 / 1000 = 3,60.
        EXPECT_EQ(tr.Wiersze[1][8], "3,60 m³/h");
    }
    Wezly[t].Czynny = false;
    // A sprinkler out of action keeps its row, and this takes precedence over the pressure check.
    EXPECT_EQ(TabelaTryskaczy().Wiersze[0][8], "nieczynna");
    (void)z;
}

TEST_F(ResultTables, ACalculatedNetworkFillsEveryTable)
{
    const int z = Wezel(0, 0, rwZrodlo), t = Wezel(5, 0), a = Wezel(10, 0, rwOdplyw, 2), b = Wezel(5, 4, rwOdplyw, 1);
    Rura(z, t);
    Rura(t, a);
    Rura(t, b);
    ASSERT_TRUE(ObliczInstalacje());
    const TTabelaRV o = TabelaOdcinkow();
    ASSERT_EQ(o.Wiersze.size(), 3);
    EXPECT_EQ(o.Wiersze[0][0], "1");
    EXPECT_EQ(o.Wiersze[0][1], "1 - 2");
    // The first pipe carries both receivers, 2 + 1.
    EXPECT_EQ(o.Wiersze[0][2], "3,000");
    EXPECT_TRUE(o.Wiersze[0][3].startsWith("Ø"));
    // A row must have a cell for every header, whatever columns the settings add.
    EXPECT_EQ(o.Wiersze[0].size(), o.Naglowki.size());
    // One path for each receiver.
    EXPECT_EQ(TabelaSciezek().Wiersze.size(), 2);
    const TTabelaRV zest = TabelaZestawienia();
    ASSERT_FALSE(zest.Wiersze.isEmpty());
    EXPECT_EQ(zest.Wiersze[0].size(), 5);
    Model = TModelRV{};
    EXPECT_TRUE(TabelaZestawienia().Wiersze.isEmpty());
}

}  // namespace
