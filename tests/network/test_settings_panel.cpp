// The settings panel's rules without its widgets: the drawing fields read
// with their limits, the wall or SDR and the roughness, the material's typical
// roughness, apply-to-selection for one or many items, the shape question and
// the segments automatic regulation fitted.
#include "network/editor/settings_panel.h"

#include "network/editor/edit_operations.h"
#include "network/editor/editor_state.h"
#include "network/editor/selection.h"
#include "network/engine/catalogues.h"
#include "model_fixture.h"

using namespace network;

namespace {

// Each test gets a new fixture object, so the selection state and the undo list start fresh. The
// drawing parameters are globals that outlive the object, which is why they are reset on both
// sides of every test.
class SettingsPanel : public ModelFixture {
protected:
    void SetUp() override
    {
        // The base fixture is prepared first and the drawing defaults are set on top of it;
        // TearDown undoes this in the reverse order.
        ModelFixture::SetUp();
        DomyslneParametryRysowania();
    }
    void TearDown() override
    {
        DomyslneParametryRysowania();
        ModelFixture::TearDown();
    }
    TStanRysunkuRV s;
    QVector<int> cofanie;
};

TEST_F(SettingsPanel, DrawingFieldsAreReadWithTheirLimits)
{
    struct Przypadek {
        const char* opis;
        TPolaRysowaniaRV pola;
        TKsztaltRV ksztalt;
        double dn, a, b, hmaks, q;
    };
    // The rows build on each other, since nothing is reset between them. Row three can expect an H
    // max of 50 only because row two raised 30 to 50 and "x" then keeps it. Row four stays
    // rectangular because shape -1 keeps the earlier choice. The size list has automatic sizing at
    // 0, so entry 3 is item 2 of the series. Blank text sets a side to 0, while "abc" leaves the
    // old value.
    const QVector<Przypadek> przypadki = {
        {"a duct with its sides", {1, 0, "300", "150", "500", "1,5"}, ksProstokatny, 0, 300, 150, 500, 1.5},
        {"30 in H max is 50; a cleared side is 0", {1, 0, "300", "  ", "30", "1,5"}, ksProstokatny, 0, 300, 0, 50, 1.5},
        {"negatives are 0, no number keeps the value", {1, 0, "-5", "abc", "x", "-2"}, ksProstokatny, 0, 0, 0, 50, 0},
        {"no shape chosen keeps it; the third size", {-1, 3, "1", "2", "400", "0,5"}, ksProstokatny, RozmiarZSzeregu(2), 1, 2, 400, 0.5},
        {"round, auto size", {0, 0, "200", "200", "400", "0,5"}, ksOkragly, 0, 200, 200, 400, 0.5},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        CzytajParametryRysowania(p.pola);
        EXPECT_EQ(RysKsztalt, p.ksztalt);
        EXPECT_DOUBLE_EQ(RysDN, p.dn);
        EXPECT_DOUBLE_EQ(RysA, p.a);
        EXPECT_DOUBLE_EQ(RysB, p.b);
        EXPECT_DOUBLE_EQ(HMaks, p.hmaks);
        EXPECT_DOUBLE_EQ(RysQ, p.q);
    }
    // With a side cleared, new ducts are sized.
    CzytajParametryRysowania({1, 0, "300", "", "400", "1"});
    const int a = DodajWezel(0, 0, 0), b = DodajWezel(1, 0, 0);
    // DodajOdcinek returns the new segment's index, which is used directly to look it up. Side B
    // was read as 0 just above, and that is what marks the duct for automatic sizing.
    EXPECT_TRUE(Odcinki[DodajOdcinek(a, b, cofanie)].AutoKanal);
}

TEST_F(SettingsPanel, WallSdrRoughnessAndMaterial)
{
    struct Przypadek {
        const char* opis;
        int tryb;
        QString tekst;
        double sciankaPo, sdrPo;
    };
    // These rows are cumulative too: each expected pair includes what earlier rows stored. The
    // first row rejects its text, so it shows the starting values, wall 2 and SDR 11. The 11.5
    // stored by the second row must then survive all the wall rows.
    const QVector<Przypadek> przypadki = {
        {"SDR 2 is ignored", 2, "2", 2, 11},
        {"SDR 11,5 is stored", 2, "11,5", 2, 11.5},
        {"a wall of 3 mm", 1, "3", 3, 11.5},
        {"a negative wall is ignored", 1, "-1", 3, 11.5},
        {"an empty field changes nothing", 1, "", 3, 11.5},
        {"0 mm wall is allowed", 1, "0", 0, 11.5},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // The series mode decides which value the same text goes to: 2 writes the SDR, 1 writes
        // the wall thickness. It has to be set before the text is read.
        TrybSzeregu = std::uint8_t(p.tryb);
        CzytajScianke(p.tekst);
        EXPECT_DOUBLE_EQ(GruboscScianki, p.sciankaPo);
        EXPECT_DOUBLE_EQ(SDR, p.sdrPo);
    }

    // Zero is refused here, although a wall of 0 mm is accepted above. The first three texts leave
    // 0.05 in place, and only "0,2" replaces it.
    for (const auto& [tekst, k] : QVector<QPair<QString, double>>{{"", 0.05}, {"0", 0.05}, {"-1", 0.05}, {"0,2", 0.2}}) {
        CzytajChropowatosc(tekst);
        EXPECT_DOUBLE_EQ(ChropowatoscK, k) << tekst.toStdString();
    }
    // Copper is looked up by name, so the test doesn't depend on its position in the catalogue.
    // The assertion stops the test before -1 could be passed on as an index.
    int miedz = -1;
    for (int i = 0; i < LiczbaMaterialow(); ++i)
        if (NazwaMaterialu(i).startsWith(QStringLiteral("Miedź"))) miedz = i;
    ASSERT_GE(miedz, 0);
    // Set by hand so that the check below can show that choosing a material invalidates the
    // computed results.
    InstalacjaPoliczona = true;
    EXPECT_TRUE(UstawMaterial(miedz));
    EXPECT_DOUBLE_EQ(ChropowatoscK, 0.0015);
    EXPECT_FALSE(InstalacjaPoliczona);
    ChropowatoscK = 0.3;
    // False means that no typical roughness was taken over, not that the choice was refused: the
    // material index still changes, as checked below.
    EXPECT_FALSE(UstawMaterial(LiczbaMaterialow() - 1));   // "other material": k stays
    EXPECT_DOUBLE_EQ(ChropowatoscK, 0.3);
    EXPECT_EQ(IndeksMaterialu, LiczbaMaterialow() - 1);
    EXPECT_EQ(PodpowiedzSzeregu().count('\n'), 4);
}

TEST_F(SettingsPanel, ApplyToSelectionAndToAll)
{
    // Source – intermediate node – receiver, three round segments and a duct.
    const int z = Wezel(0, 0, rwZrodlo), w = Wezel(2, 0), o = Wezel(4, 0, rwOdplyw, 1), d = Wezel(4, 2, rwOdplyw, 1);
    Rura(z, w, 25);
    Rura(w, o, 25);
    Rura(w, d, 25);
    Rura(o, d);
    // Segment 3 becomes the only duct among four segments, so the later count of segments with
    // another shape is 3.
    Odcinki[3].Ksztalt = ksProstokatny;
    RysQ = 2.5;

    InstalacjaPoliczona = true;
    WyczyscZaznaczenie(s);
    // With nothing selected the call returns false and must leave the results marked as computed.
    EXPECT_FALSE(ZastosujDoZaznaczenia(s));
    EXPECT_TRUE(InstalacjaPoliczona);
    EXPECT_EQ(KomunikatBrakuZaznaczenia(), "Zaznacz najpierw odcinek albo węzeł (tryb \"Wskaż\").");

    s.FZaznW = w;   // a single intermediate node takes the flow
    EXPECT_TRUE(ZastosujDoZaznaczenia(s));
    EXPECT_DOUBLE_EQ(Wezly[w].Przeplyw, 2.5);
    EXPECT_FALSE(InstalacjaPoliczona);

    RysQ = 4;
    RysDN = 50;
    s.FZaznW = -1;
    // The flags are indexed by node and by segment, so this selects nodes w and o and segment 1.
    // The single selection was cleared first, so the group rule applies: w keeps 2.5 from the
    // previous step and only o takes 4.
    s.FZazWez = {false, true, true, false};
    s.FZazOdc = {false, true, false, false};
    EXPECT_TRUE(ZastosujDoZaznaczenia(s));   // in a group only receivers take it
    EXPECT_DOUBLE_EQ(Wezly[w].Przeplyw, 2.5);
    EXPECT_DOUBLE_EQ(Wezly[o].Przeplyw, 4);
    EXPECT_DOUBLE_EQ(Odcinki[1].DNmm, 50);
    EXPECT_DOUBLE_EQ(Odcinki[0].DNmm, 25);

    RysKsztalt = ksProstokatny;
    // Counts the segments whose shape differs from the current drawing shape: the three round
    // ones, but not the duct.
    EXPECT_EQ(LiczbaOdcinkowInnegoKsztaltu(), 3);
    EXPECT_EQ(PytanieOKsztalcie(3), "Zmienić kształt przewodów na KANAŁ A×B we WSZYSTKICH 3 narysowanych odcinkach?\n"
                                    "Średnice i wymiary zostaną dobrane od nowa.");
    ZastosujRysowanieWszystkim();
    for (const TOdcinekRV& od : Odcinki) {
        EXPECT_EQ(od.Ksztalt, ksProstokatny);
        EXPECT_DOUBLE_EQ(od.Amm, 200);
    }
    English();
    EXPECT_TRUE(PytanieOKsztalcie(1).startsWith("Change the duct shape to RECTANGULAR A×B on ALL 1 drawn"));
}

TEST_F(SettingsPanel, RegulatedSegmentsBecomeTheSelection)
{
    const int a = Wezel(0, 0, rwZrodlo), b = Wezel(2, 0), c = Wezel(4, 0, rwOdplyw, 1);
    Rura(a, b);
    Rura(b, c);
    WstawArm(1, arZawRegulacyjny);
    WstawArm(1, arZawKulowy);
    Odcinki[1].Arm[0].AutoReg = true;
    // Selections of other kinds are filled in beforehand, so the checks below prove that they are
    // cleared and not merely empty from the start.
    s.FZaznW = 0;
    s.FZaznArmO = 1;
    s.FZazWez = {true, true, true};
    ZaznaczRegulowane(s);
    // Segment 0 has no fittings and stays unselected. On segment 1 one automatically regulated
    // fitting out of two is enough to select it.
    EXPECT_EQ(s.FZazOdc, (QVector<bool>{false, true}));
    EXPECT_EQ(s.FZazWez, (QVector<bool>{false, false, false}));
    EXPECT_EQ(s.FZaznW, -1);
    EXPECT_EQ(s.FZaznArmO, -1);
    EXPECT_NE(KomunikatBalansu(true), KomunikatBalansu(false));
}

}  // namespace
