// The hover texts of fittings, nodes and segments as one table of cases: what
// is hovered wins in the order fitting, node, segment; inputs before a
// calculation, results and warnings after one; units for liquids and gases.
#include "network/editor/hover_text.h"

#include "model_fixture.h"

#include <QRegularExpression>

#include <functional>

using namespace network;

namespace {

class HoverText : public ModelFixture {
protected:
    // Source – node – outlet, water; a fitting on the first segment.
    void SetUp() override
    {
        ModelFixture::SetUp();
        // Each node is 2 m from the next, which is where the "L = 2,00 m" expected for a pipe
        // comes from.
        const int a = Wezel(0, 0, rwZrodlo), b = Wezel(2, 0), c = Wezel(4, 0, rwOdplyw, 1);
        Rura(a, b);
        Rura(b, c);
        // Only slot 0 of segment 0 is filled, so slot 1 in the first row of the table points past
        // the last fitting.
        WstawArm(0, arZawKulowy);
    }
};

TEST_F(HoverText, WhatIsHoveredAndWhatItShows)
{
    // The four indexes are passed on as they stand: the segment and slot of a fitting, then a
    // node, then a segment, with -1 for nothing hovered. The function "ustaw" changes the model
    // just before the text is asked for.
    struct Przypadek {
        const char* opis;
        std::function<void()> ustaw;
        int armO, armI, w, o;
        QString zawiera;          // empty: the whole text is empty
        QString niezawiera;
    };
    const QString nl = QStringLiteral("\r\n");
    // The first row shows that a bad fitting slot gives an empty text and does not fall through to
    // the node hovered with it. In the second, 7 and 9 lie outside the three nodes and two
    // segments and must count as nothing.
    const QVector<Przypadek> przypadki = {
        {"a slot beyond IleArm, a node hovered too", [] {}, 0, 1, 1, -1, {}, {}},
        {"nothing valid", [] {}, -1, -1, 7, 9, {}, {}},
        {"a plain node before a calculation: two lines", [] {}, -1, -1, 1, -1, "WĘZEŁ" + nl + "z = 0,00 m", "ζ"},
        {"a source: ζ = 1,0", [] {}, -1, -1, 0, -1, "ŹRÓDŁO" + nl + "ζ = 1,0" + nl + "z = 0,00 m", {}},
        {"a given zeta", [] { Wezly[2].ZetaZadana = true; Wezly[2].Zeta = 2.5; }, -1, -1, 2, -1, nl + "ζ = 2,50", "ζ = 1,0"},
        {"Δp fitting on water: unit in caption and after the value",
         [] { Odcinki[0].Arm[0].TypStraty = 2; Odcinki[0].Arm[0].Wartosc = -30000; }, 0, 0, -1, -1,
         nl + "Δp [kPa] = -30,00 kPa", {}},
        {"auto-regulation on water: kv",
         [] {
             // The numbers are chosen so that kv comes out as one: a flow of 1 at density 1000
             // through a drop of 100000 Pa, which is 1 bar, gives 1 × √(1 / 1) = 1,00.
             GestoscPlynu = 1000;
             InstalacjaPoliczona = true;
             Odcinki[0].Q = 1;
             TArmaturaRV& a = Odcinki[0].Arm[0];
             a.TypStraty = 2;
             a.Wartosc = 100000;
             a.AutoReg = true;
         },
         0, 0, -1, -1, "[auto-regulacja] nastawa: zdławić 100,00 kPa,  kv = 1,00", {}},
        {"auto-regulation on a gas: no kv",
         [] {
             // At a density of 1.2 the same 100000 Pa is written in Pa and not as 100,00 kPa.
             GestoscPlynu = 1.2;
             InstalacjaPoliczona = true;
             Odcinki[0].Q = 1;
             Odcinki[0].Arm[0].Wartosc = 100000;
             Odcinki[0].Arm[0].AutoReg = true;
         },
         0, 0, -1, -1, "zdławić 100000 Pa", "kv"},
        {"a fitting after a calculation: its segment's flow",
         [] { InstalacjaPoliczona = true; Odcinki[0].V = 1.5; }, 0, 0, -1, -1, nl + "odcinek 1:  ", {}},
        {"NPSHa 0.5: cavitation",
         [] { InstalacjaPoliczona = true; Wezly[1].MaMaszyne = true; Wezly[1].NPSHa = 0.5; }, -1, -1, 1, -1,
         "NPSHa = 0,50 m  !! KAWITACJA", "mało"},
        {"NPSHa 2: low",
         [] { InstalacjaPoliczona = true; Wezly[1].MaMaszyne = true; Wezly[1].NPSHa = 2; }, -1, -1, 1, -1,
         "NPSHa = 2,00 m  (mało - sprawdź NPSHr pompy)", "KAWITACJA"},
        {"NPSHa 5: nothing after it",
         [] { InstalacjaPoliczona = true; Wezly[1].MaMaszyne = true; Wezly[1].NPSHa = 5; }, -1, -1, 1, -1,
         "NPSHa = 5,00 m", "NPSHa = 5,00 m "},
        {"NPSHa -999: no line",
         [] { InstalacjaPoliczona = true; Wezly[1].MaMaszyne = true; Wezly[1].NPSHa = -999; }, -1, -1, 1, -1,
         "ssanie ", "NPSHa"},
        {"an outlet short of pressure",
         [] { InstalacjaPoliczona = true; Wezly[2].DeficytPa = 5000; }, -1, -1, 2, -1, nl + "!! BRAKUJE 5,00 kPa", {}},
        {"a cut-off node", [] { InstalacjaPoliczona = true; Wezly[1].Odciety = true; }, -1, -1, 1, -1, nl + "!! NIE ŁĄCZY SIĘ ZE ŹRÓDŁEM", {}},
        {"an unsized pipe", [] {}, -1, -1, -1, 1, nl + "Ø auto,  L = 2,00 m", {}},
        {"a pipe of given size", [] { Odcinki[1].DNmm = 25; }, -1, -1, -1, 1, nl + "Ø25 mm", "auto"},
        {"a duct", [] { Odcinki[1].Ksztalt = ksProstokatny; Odcinki[1].Amm = 300; Odcinki[1].Bmm = 200; }, -1, -1, -1, 1,
         nl + "kanał 300×200 mm", {}},
        {"a role set by hand", [] { Odcinki[1].RolaReczna = true; }, -1, -1, -1, 1, "odcinek 2  0–0   [magistrala *]", {}},
        {"a segment's fittings", [] {}, -1, -1, -1, 0, nl + "armatura: ", {}},
        {"a reversed natural flow",
         [] {
             // Segment 2 now flows from its first end to its second, while the remembered
             // direction is the opposite one; that difference raises the warning. Both remembered
             // lists hold one entry for each of the two segments.
             InstalacjaPoliczona = true;
             Odcinki[0].Q = 1;
             Odcinki[1].Q = 1;
             Odcinki[1].Kier1do2 = true;
             ZapamietanePrzeplywy = {1, 1};
             ZapamietaneKierunki = {false, false};
         },
         -1, -1, -1, 1, "  !! PRZECIWNY KIERUNEK", {}},
    };
    // The rows change the model in place, so each starts from this copy. Without it the density or
    // the calculated state set by one row would carry over into the next.
    const TModelRV start = Model;
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        Model = start;
        p.ustaw();
        const QString t = OpisPodKursorem(p.armO, p.armI, p.w, p.o);
        // An empty expectation needs its own comparison, because contains() is true for an empty
        // string whatever the text is.
        if (p.zawiera.isEmpty()) {
            EXPECT_EQ(t, QString());
        } else {
            EXPECT_TRUE(t.contains(p.zawiera)) << t.toStdString();
        }
        // For the same reason an empty forbidden text has to be skipped, or it would fail each
        // time. The NPSHa 5 row forbids its own expected text with one more space, so a remark
        // after the value is caught.
        if (!p.niezawiera.isEmpty()) {
            EXPECT_FALSE(t.contains(p.niezawiera)) << t.toStdString();
        }
        // Finds a line feed that follows anything but a carriage return, so a line joined with a
        // bare "\n" fails in whichever row shows it.
        EXPECT_FALSE(t.contains(QRegularExpression(QStringLiteral("[^\r]\n"))));
    }
    Model = start;
    // One separator means exactly two lines; the table's contains() checks would not notice a
    // third.
    EXPECT_EQ(OpisPodKursorem(-1, -1, 1, -1).count(nl), 1);
    // The language changes only after the table, whose expected texts are Polish.
    English();
    EXPECT_TRUE(OpisPodKursorem(-1, -1, -1, 1).startsWith("segment 2  "));
}

}  // namespace
