// The data sheet's section descriptions, fan sections and unit size on the
// test chart (a DX cooling coil of EER 2,5 and an electric heater), and the
// summary they leave.
#include "data_sheet_fixture.h"

#include <QTemporaryDir>

#include <cmath>

using namespace reports;

namespace {

// The sources are collected before the chain is loaded and after the base SetUp has built the
// chart. Tests that change s.We afterwards load the chain again where the section texts depend on
// it.
class DataSheetSections : public DataSheetTest {
protected:
    void SetUp() override
    {
        DataSheetTest::SetUp();
        ZbierzZrodlaKarty(s);
        WczytajLancuchKarty(s, -1);
    }
};

TEST_F(DataSheetSections, CoilsRoomAndTheSummaryTheyLeave)
{
    // This call prints the sections, sums their pressure drops in s.SumaNawiewu and adds the
    // summary entries. The fan sections and the summary read those results, so the three calls
    // keep this order.
    OpisySekcjiKarty(s);
    for (const char* t : {"SUPPLY SECTIONS (from intake to room)", "1. OUTDOOR AIR INTAKE (OA)", "2. COOLING COIL (CC)",
                          "   - total cooling capacity Qt = 25,99 kW,  sensible Qs = 18,69 kW",
                          "   - condensate amount wt = 10,28 kg/h", "   - cooling coil type: refrigerant (DX) - compressor unit",
                          "   - estimated cooling source electric power (EER = 2,50): 10,4 kW",
                          "   - assumed pressure drop: 200 Pa", "3. HEATING COIL (HC)", "   - heating capacity Qs = 7,43 kW",
                          "   - heat source: ELECTRIC heater", "   - electric power P = Qs = 7,43 kW",
                          "   - assumed pressure drop (air side): 50 Pa", "4. ROOM (RA) - achieved parameters",
                          "   - supply flow = 3600 m3/h,  exhaust flow = 3600 m3/h"})
        EXPECT_TRUE(napisano(t)) << t << "\n--\n" << teksty.join('\n').toStdString();
    // Each numbered section has its picture of the installation's data.
    EXPECT_EQ(urzadzenie->silnik.obrazy.size(), 4u);
    EXPECT_FALSE(z("coil wall temperature (ADP) = ").isEmpty());
    // CC adds 200 Pa and HC 50 Pa; intake and room add nothing and leave no summary entry either,
    // hence the two entries.
    EXPECT_DOUBLE_EQ(s.SumaNawiewu, 250);
    ASSERT_EQ(s.Podsumowanie.size(), 2u);

    ZespolyWentylatoroweKarty(s);
    // 3600 m3/h is 1 m3/s, so 800 Pa at 65 % efficiency needs 1 * 800 / 0.65 = 1231 W. With the 15
    // % margin that is 1.42 kW, and the next motor size is 1,50. The cross-section is 1 / 2.5 =
    // 0,40 m2.
    for (const char* t : {"SUPPLY line: V = 3600 m3/h;  section drops 250 Pa + filter 150 Pa + ext. static 400 Pa = 800 Pa",
                          "   - fan electric power input: 1,23 kW",
                          "   - rated (installed) motor power: 1,50 kW  (IEC motor series, approx. 15% selection margin)",
                          "   - net cross-section (at 2.5 m/s): 0,40 m2", "   - dimensions (W x H x L): 0,86 x 0,61 x 3,9 m",
                          "   - operating weight: approx. 380 kg"})
        EXPECT_TRUE(napisano(t)) << t << "\n--\n" << teksty.join('\n').toStdString();
    EXPECT_TRUE(z("EXHAUST line").isEmpty());

    teksty.clear();
    PodsumowanieKarty(s);
    EXPECT_TRUE(napisano("   TOTAL heating capacity to install: 7,43 kW;   cooling capacity: 25,99 kW"))
        << teksty.join('\n').toStdString();
    EXPECT_TRUE(napisano("   TOTAL humidification: 0 kg/h;   moisture removed (condensate): 10,28 kg/h"));
    EXPECT_TRUE(z("TOTAL estimated electric power input: 19,32 kW").size() > 0);

    // IP weight in pounds too.
    s.UstawJednostki(false);
    teksty.clear();
    ZespolyWentylatoroweKarty(s);
    // 380 kg is 838 lb, shown rounded to tens.
    EXPECT_TRUE(napisano("   - operating weight: approx. 380 kg (840 lb)")) << teksty.join('\n').toStdString();
}

TEST_F(DataSheetSections, SourcesAndEdgeCasesOfTheSections)
{
    // A chiller and a heat pump chosen in the dialog.
    ZrodlaKarty[size_t(IndeksZrodlaKarty("CC"))].Wyb = 1;
    // The heat pump takes 7.43 / 4.00 = 1.86 kW. The factor is used as entered, and the
    // temperature of -5 oC is printed beside it as a condition.
    ZrodlaKarty[size_t(IndeksZrodlaKarty("HC"))] = {"HC", 4, 3, 4.0};
    s.TemperaturaCOP = -5;
    OpisySekcjiKarty(s);
    EXPECT_TRUE(napisano("   - cooling coil type: water - chiller"));
    EXPECT_TRUE(z("electric power P = Qs/COP = 1,86 kW  (COP = 4,00 at t = -5,0 oC)").size() > 0)
        << teksty.join('\n').toStdString();
    EXPECT_EQ(s.Podsumowanie[0].Etykieta, "Cooling coil (CC) - chiller");

    // A humidifier drying the air, dehumidifiers 0,5 and 0,6 K warmer, a block without process:
    // numbering runs on from the first system.
    Punkt(5, "H1", 20, 0.008);
    Punkt(6, "H2", 20, 0.007);
    Punkt(7, "D1", 20.5, 0.006);
    Punkt(8, "D2", 21.1, 0.006);
    IlePunktow = 8;
    Przemiana(4, "H1-H2", "H1", "H2");
    Przemiana(5, "H2-D1", "H2", "D1");
    Przemiana(6, "D1-D2", "D1", "D2");
    IlePrzemian = 6;
    s.We.Lancuchy = {{{"H1", "H2", "D1", "D2", "XX"}, {0, 5, 6, 6, 3}, 1000}};
    WczytajLancuchKarty(s, 0);
    // The summary and the collected texts are cleared, but the section counter and s.SumaNawiewu
    // are left as they are, because the checks below are about their carrying over.
    s.Podsumowanie.clear();
    teksty.clear();
    OpisySekcjiKarty(s);
    EXPECT_TRUE(napisano("5. OUTDOOR AIR INTAKE (OA)")) << teksty.join('\n').toStdString();
    EXPECT_TRUE(z("humidification capacity Wt = -").size() > 0);
    // A negative moisture gain would give a negative generator power, so the power is held at 0
    // while Wt keeps its sign in the text and in the summary.
    EXPECT_TRUE(napisano("   - ELECTRIC STEAM humidifier - generator power Nel = 0.75*wt = 0 kW"));
    const int kondensacyjny = teksty.indexOf("   - CONDENSING dehumidifier (cooling below the dew point)");
    const int sorpcyjny = teksty.indexOf("   - SORPTION dehumidifier (temperature rises - heat of adsorption)");
    EXPECT_GE(kondensacyjny, 0);
    EXPECT_GT(sorpcyjny, kondensacyjny);
    // H1, H2, D1 and D2 took numbers 5 to 8. A block without a process still gets its number and
    // heading, and the heading shows the section's code, not the block's name XX.
    EXPECT_TRUE(napisano("9. COOLING COIL (CC)"));
    EXPECT_EQ(teksty.last(), "   - assumed pressure drop: 200 Pa");  // no states, no capacities
    ASSERT_EQ(s.Podsumowanie.size(), 3u);  // HU, DH, DH; nothing for XX
    EXPECT_EQ(s.Podsumowanie[0].Pel, 0);
    EXPECT_LT(s.Podsumowanie[0].Wt, 0);
    // Not the last analysed chain: no drops summed beyond the first system's.
    EXPECT_DOUBLE_EQ(s.SumaNawiewu, 250);
}

TEST_F(DataSheetSections, TagInPlaceOfAMissingPicture)
{
    QTemporaryDir pusty;
    const QByteArray stary = qgetenv("VYGRAF_DATA");
    // Pointing the data folder at an empty directory makes the picture impossible to find. The old
    // value returns right after the drawing, so a failing check cannot leave the wrong folder set
    // for later tests.
    qputenv("VYGRAF_DATA", pusty.path().toUtf8());
    const int y = doc->Y();
    RysujObrazekSekcji(s, 3, "CC");
    qputenv("VYGRAF_DATA", stary);
    EXPECT_TRUE(urzadzenie->silnik.obrazy.empty());
    ASSERT_EQ(urzadzenie->silnik.wypelnienia.size(), 1u);
    EXPECT_EQ(urzadzenie->silnik.wypelnienia[0].prostokat.width(), doc->Mm(22));
    EXPECT_EQ(urzadzenie->silnik.teksty.back().tekst, "CC");  // drawn, not filtered
    EXPECT_FALSE(napisano("CC"));
    // The tag takes 11 mm plus a gap of 2 mm, and the text below has to start under it.
    EXPECT_EQ(doc->Y(), y + doc->MmY(11) + doc->MmY(2));
}

TEST(DataSheetFans, IecMotorSeries)
{
    struct {
        double p, silnik;
    } const przypadki[] = {{0.20, 0.25}, {0.1, 0.18}, {1.2308, 1.5}, {80, 92}, {90 / 1.15, 90}, {0, 0.18}};
    for (const auto& c : przypadki) EXPECT_NEAR(MocSilnikaIEC(c.p), c.silnik, 1e-12) << c.p;
}

TEST_F(DataSheetSections, SmallUnitTwoDecksAndRecirculation)
{
    // 360 m3/h is 0.1 m3/s and would need 0.04 m2, so the printed 0,05 is the lower limit of the
    // cross-section. The fan sections pick up the new airflow without the chain being loaded again
    // here.
    s.We.Schemat.Przeplyw = 360;
    s.We.PrzeplywWywiewu = 300;
    ZespolyWentylatoroweKarty(s);
    EXPECT_TRUE(napisano("   - net cross-section (at 2.5 m/s): 0,05 m2"));
    // No exhaust section was described, so the exhaust sum is 0 and the filter and the external
    // pressure remain: 150 + 300 = 450 Pa.
    EXPECT_TRUE(z("EXHAUST line: V = 300 m3/h;  section drops 0 Pa + filter 150 Pa + ext. static 300 Pa = 450 Pa").size() > 0);
    ASSERT_EQ(s.Podsumowanie.size(), 2u);
    EXPECT_EQ(s.Podsumowanie[1].Nazwa, "EF");
    EXPECT_EQ(s.Podsumowanie[1].Sezon, -1);

    // The exhaust airflow of 300 is still set, so this shows that recirculation takes precedence
    // over it and leaves one fan in the summary.
    s.We.Obiegowy = true;
    s.Podsumowanie.clear();
    teksty.clear();
    ZespolyWentylatoroweKarty(s);
    EXPECT_TRUE(napisano("Recirculating unit - a SINGLE fan section (supply=loop)."));
    EXPECT_EQ(s.Podsumowanie.size(), 1u);
}

}  // namespace

namespace {

// The boxes of the block diagram, as filled rectangles drawn on the recording surface.
std::vector<QRect> Bloki(const UrzadzenieRejestrujace& u, int odIndeksu)
{
    std::vector<QRect> w;
    for (size_t i = size_t(odIndeksu); i < u.silnik.wypelnienia.size(); ++i) w.push_back(u.silnik.wypelnienia[i].prostokat);
    return w;
}

TEST_F(DataSheetSections, DiagramBoxesFitTheContentWidthDownToTheirMinimum)
{
    struct {
        int bloki;
        double szerokoscMm;  // 0: computed, between 8 and 34 mm
        bool miesciSie;
    } const przypadki[] = {{2, 34, true}, {12, 0, true}, {13, 8, false}};
    // Few blocks get the full 34 mm, and twelve are narrowed until the row fits. Thirteen would
    // need less than 8 mm each, so the width stops there and the row runs past the right edge,
    // which the last column expects.
    for (const auto& p : przypadki) {
        TBlokiKarty b;
        for (int i = 0; i < p.bloki; ++i) {
            b.Nazwy << QStringLiteral("B%1").arg(i);
            b.Rodzaje.push_back(i == 1 ? 10 : 3);
        }
        s.We.Schemat = b;
        WczytajLancuchKarty(s, -1);
        const int przed = int(urzadzenie->silnik.wypelnienia.size());
        const int y = doc->Y();
        RysujSchematKarty(s);
        const std::vector<QRect> r = Bloki(*urzadzenie, przed);
        ASSERT_EQ(int(r.size()), p.bloki - 1) << p.bloki;  // the suggested block "B1" is dashed, not filled
        if (p.szerokoscMm > 0) {
            EXPECT_NEAR(r[0].width(), doc->Mm(p.szerokoscMm), 1) << p.bloki;
        }
        // One device unit of tolerance covers the rounding of millimetres to whole units.
        EXPECT_GE(r[0].width(), doc->Mm(8) - 1);
        const int prawa = r.back().right();
        EXPECT_EQ(prawa <= doc->Lewy() + doc->SzerokoscUzytkowa(), p.miesciSie) << p.bloki;
        EXPECT_GT(doc->Y(), y + doc->MmY(20));
    }
    // Fewer than two blocks: nothing drawn, the position stays.
    s.We.Schemat = {{"OA"}, {0}, 3600};
    WczytajLancuchKarty(s, -1);
    const int y = doc->Y();
    RysujSchematKarty(s);
    EXPECT_EQ(doc->Y(), y);
}

}  // namespace

namespace {

TEST_F(DataSheetSections, MixingStreamsAndTheExhaustSide)
{
    // MA mixes fresh OA with recirculated RA (a supply point).
    Punkt(5, "MA", 27, 0.0112);
    IlePunktow = 5;
    Wykres.Punkty[4].KodPrzemiany = "NAWIEW";
    Przemiana(4, "OA-MA", "OA", "MA");
    Przemiana(5, "RA-MA", "RA", "MA");
    // With 3600 m3/h of fresh air the mixture is 4800 m3/h. The recirculated share is 1200 / 4800
    // = 25 % by volume and slightly more by mass, because the room air is cooler and denser; the
    // check therefore reads just its first digit.
    Wykres.Przemiany[5].V = 1200;
    IlePrzemian = 5;
    s.We.Schemat = {{"OA", "MA", "CC", "HC", "RA"}, {0, 2, 3, 4, 9}, 3600};
    s.We.StronaWywiewna = s.We.WywiewPoliczony = true;
    s.We.WywiewPrzeplyw = 3400;
    s.We.TWywiewuPom = 24;
    s.We.XWywiewuPom = 0.0105;
    s.We.TPrzedOdzyskiem = 22;
    s.We.XPrzedOdzyskiem = 0.0105;
    // The exhaust air enters the recovery at 22 oC and leaves at 27 oC, so it took up heat. The
    // heat given to the supply side is then negative, and the explaining line must appear.
    s.We.TWyrzutu = 27;
    s.We.XWyrzutu = 0.0105;
    // Kind 4 is listed as HC. Kind 9 is a room, not a treatment section, so it shows as "?" and
    // adds no pressure drop.
    s.We.SekcjeWywiewu = {4, 9};
    WczytajLancuchKarty(s, -1);
    OpisySekcjiKarty(s);
    const QString tekst = teksty.join('\n');
    EXPECT_TRUE(napisano("2. MIXING BOX (MA)")) << tekst.toStdString();
    EXPECT_TRUE(z("   - fresh feed:       t=30 oC").size() > 0) << tekst.toStdString();
    EXPECT_TRUE(napisano("   - recirculated: V = 1200 m3/h"));
    EXPECT_TRUE(z("   - outlet (mixture):   t=27 oC").contains("V=4800 m3/h"));
    EXPECT_TRUE(z("recirculated share (by mass flow) = 2").size() > 0);
    EXPECT_TRUE(z("   - recovered energy (vs 100% fresh air): Qt = -").size() > 0);
    EXPECT_TRUE(napisano("   (negative value = COOLING recovery - summer)"));
    EXPECT_TRUE(napisano("   - assumed pressure drop: 50 Pa"));

    EXPECT_TRUE(napisano("EXHAUST SECTIONS (from room to discharge)"));
    EXPECT_TRUE(napisano("6. EXHAUST TREATMENT SECTIONS before recovery: HC, ?"));
    EXPECT_TRUE(napisano("7. HEAT RECOVERY - EXHAUST SIDE (HR')"));
    EXPECT_TRUE(z("   - heat given to the supply side Qt = -").size() > 0);
    EXPECT_TRUE(napisano("   (negative value = exhaust TOOK heat from supply - summer)"));
    EXPECT_TRUE(napisano("8. EXHAUST DISCHARGE (EHA)"));
    // HC 50, the unknown section 0 and the recovery 250 Pa. On the supply side MA 50, CC 200 and
    // HC 50 make the 300.
    EXPECT_DOUBLE_EQ(s.SumaWywiewu, 50 + 0 + 250);
    EXPECT_DOUBLE_EQ(s.SumaNawiewu, 300);  // OA, MA, CC, HC, RA

    // The exhaust fan takes the recovery's airflow; two decks and the exhaust side lengthen the unit.
    teksty.clear();
    ZespolyWentylatoroweKarty(s);
    EXPECT_TRUE(napisano("EXHAUST line: V = 3400 m3/h;  section drops 300 Pa + filter 150 Pa + ext. static 300 Pa = 750 Pa"))
        << teksty.join('\n').toStdString();
    // The height is about twice the 0,61 m of the unit without an exhaust side, as one deck sits
    // on the other.
    EXPECT_TRUE(z("dimensions (W x H x L): 0,86 x 1,23 x ").size() > 0) << teksty.join('\n').toStdString();
}

}  // namespace

namespace {

TEST_F(DataSheetSections, ExhaustRowOfTheDiagram)
{
    // This searches the texts drawn since the test began, not just the latest diagram. The checks
    // that labels are absent must therefore stay before the drawing that writes them.
    auto narysowano = [&](const QString& t) {
        for (const auto& z : urzadzenie->silnik.teksty)
            if (z.tekst.startsWith(t)) return true;
        return false;
    };
    // A chain that is not the last analysed one, with a recovery: the row without labels.
    s.We.StronaWywiewna = true;
    s.We.Lancuchy = {{{"OA", "HR", "CC", "RA"}, {0, 1, 3, 9}, 3600}, {{"OA_2", "HC_2", "RA_2"}, {0, 4, 9}, 3600}};
    WczytajLancuchKarty(s, 0);
    ASSERT_FALSE(s.OstatnioAnalizowany);
    int przed = int(urzadzenie->silnik.wypelnienia.size());
    RysujSchematKarty(s);
    // Four boxes of the chain plus HR' and EHA of the exhaust row.
    EXPECT_EQ(int(Bloki(*urzadzenie, przed).size()), 4 + 2);
    EXPECT_TRUE(narysowano("HR'") && narysowano("EHA"));
    EXPECT_FALSE(narysowano("discharge V=") || narysowano("intake V="));
    // Without a recovery block no row.
    WczytajLancuchKarty(s, 1);
    przed = int(urzadzenie->silnik.wypelnienia.size());
    RysujSchematKarty(s);
    EXPECT_EQ(int(Bloki(*urzadzenie, przed).size()), 3);

    // The last analysed system with published states: labels and the treatment list.
    s.We.WywiewPoliczony = true;
    s.We.PrzeplywWyrzutu = 3300;
    s.We.PrzeplywWywiewu = 3400;
    s.We.SekcjeWywiewu = {4};
    // The first chain becomes the diagram itself, since labels with airflows need both a recovery
    // block and the last analysed system.
    s.We.Schemat = s.We.Lancuchy[0];
    WczytajLancuchKarty(s, -1);
    RysujSchematKarty(s);
    // Four different places get their own airflow: 3300 for the discharge and 3400 for the exhaust
    // come from s.We, while intake and supply show the chain's 3600.
    EXPECT_TRUE(narysowano("discharge V=3300 m3/h"));
    EXPECT_TRUE(narysowano("exhaust V=3400 m3/h"));
    EXPECT_TRUE(narysowano("intake V=3600 m3/h"));
    EXPECT_TRUE(narysowano("supply V=3600 m3/h"));
}

}  // namespace
