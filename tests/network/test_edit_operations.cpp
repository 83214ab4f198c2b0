// The editor's topology operations as one table of cases: splitting with the
// fittings shared out, machines refused or seated with their short piece,
// deleting pass-through, branching and looped nodes with the renumbering,
// the source kept, the undo list in step, undo itself, and typed lengths.
#include "network/editor/edit_operations.h"

#include "network/editor/editor_state.h"
#include "model_fixture.h"

using namespace network;

namespace {

// The undo list holds segment indexes in the order they were added. It lives outside the model, so
// a test that resets the model for a new case also has to clear it where its content matters.
class EditOperations : public ModelFixture {
protected:
    QVector<int> cofanie;
    int W(double x, double z = 0) { return DodajWezel(x, 0, z); }
    int O(int a, int b) { return DodajOdcinek(a, b, cofanie); }
};

TEST_F(EditOperations, NewNodesAndSegments)
{
    RysQ = 0.75;
    RysDN = 32;
    const int a = W(0), b = W(1);
    // The first node of an empty model becomes the source, later ones plain nodes. The expected
    // flow of 0.75 comes from RysQ.
    EXPECT_EQ(Wezly[a].Rodzaj, rwZrodlo);
    EXPECT_EQ(Wezly[b].Rodzaj, rwWezel);
    EXPECT_DOUBLE_EQ(Wezly[b].Przeplyw, 0.75);
    EXPECT_EQ(Wezly[b].MaszynaTl, -1);
    // The flag is raised by hand to show that adding a segment marks the calculation as out of
    // date.
    InstalacjaPoliczona = true;
    const int s = O(a, b);
    EXPECT_FALSE(InstalacjaPoliczona);
    EXPECT_DOUBLE_EQ(Odcinki[s].DNmm, 32);
    RysKsztalt = ksProstokatny;
    // A rectangular segment drawn with RysB at 0 comes out with AutoKanal set.
    RysB = 0;
    const int d = O(b, a);
    EXPECT_EQ(Odcinki[d].Ksztalt, ksProstokatny);
    EXPECT_TRUE(Odcinki[d].AutoKanal);
    EXPECT_EQ(cofanie, (QVector<int>{0, 1}));
    // The drawing parameters are globals outside the model, so the values changed above are set
    // again before the test ends.
    RysKsztalt = ksOkragly;
    RysDN = 0;
    RysB = 200;
    RysQ = 0.5;
}

TEST_F(EditOperations, SplitSharesTheFittingsOutByPosition)
{
    const int a = W(0), b = W(10);
    const int s = O(a, b);
    Odcinki[s].Zawor = zwRegulacyjny;
    Odcinki[s].DNmm = 50;
    Odcinki[s].DlugoscReczna = 12;
    Odcinki[s].KolankaDod = 2;
    Odcinki[s].IleArm = 2;
    Odcinki[s].Arm[0].Pozycja = 0.2;
    Odcinki[s].Arm[0].PozycjaReczna = true;
    Odcinki[s].Arm[1].Pozycja = 0.5;
    Odcinki[s].Arm[1].Rodzaj = arFiltrSiatkowy;
    // The cut at 0.3 of 10 m puts the node at x = 3. The fitting at 0.2 falls in the first part at
    // 0.2 / 0.3 = 0.6667, the one at 0.5 in the second at (0.5 - 0.3) / 0.7 = 0.2857.
    const int m = PodzielOdcinek(s, 0.3, cofanie);
    EXPECT_EQ(Wezly[m].Rodzaj, rwWezel);
    EXPECT_DOUBLE_EQ(Wezly[m].X, 3.0);
    ASSERT_EQ(Odcinki.size(), 2);
    const TOdcinekRV &p = Odcinki[0], &d = Odcinki[1];
    EXPECT_EQ(p.W2, m);
    EXPECT_EQ(d.W1, m);
    EXPECT_EQ(d.W2, b);
    // A typed length described the undivided pipe, so it is dropped. The valve stays on the first
    // part only and is not doubled, while the diameter goes to both.
    EXPECT_DOUBLE_EQ(p.DlugoscReczna, 0);
    EXPECT_EQ(p.Zawor, zwRegulacyjny);
    EXPECT_EQ(d.Zawor, zwBrak);
    EXPECT_DOUBLE_EQ(d.DNmm, 50);
    EXPECT_EQ(d.KolankaDod, 0);
    ASSERT_EQ(p.IleArm, 1);
    ASSERT_EQ(d.IleArm, 1);
    EXPECT_NEAR(p.Arm[0].Pozycja, 0.6667, 1e-4);
    EXPECT_TRUE(p.Arm[0].PozycjaReczna);
    EXPECT_NEAR(d.Arm[0].Pozycja, 0.2857, 1e-4);
    EXPECT_EQ(d.Arm[0].Rodzaj, arFiltrSiatkowy);
    EXPECT_EQ(cofanie, (QVector<int>{0, 1}));
}

TEST_F(EditOperations, MachinesGetTheirOwnShortPiece)
{
    // On the 10 m pipe, 0.95 asks for 9.5 m but the suction node lands at 9.0, and 0.01 asks for
    // 0.1 m but it lands at 0.5. The piece is 0.3 m long there and 0.15 m on the 0.6 m pipe; 0.5 m
    // is refused.
    struct {
        double dl, t;
        bool przyjeta;
        double ssanie, tloczenie;
    } rows[] = {{0.5, 0.5, false, 0, 0}, {0.6, 0.5, true, 0.3, 0.45}, {10, 0.95, true, 9.0, 9.3}, {10, 0.01, true, 0.5, 0.8}};
    for (const auto& r : rows) {
        Model = TModelRV{};
        cofanie.clear();
        const int s = O(W(0), W(r.dl));
        const int m = WstawMaszyne(s, arPompa, r.t, cofanie);
        ASSERT_EQ(m >= 0, r.przyjeta) << r.dl;
        if (!r.przyjeta) {
            // A refusal must leave the pipe uncut.
            EXPECT_EQ(Odcinki.size(), 1);
            continue;
        }
        const int n = Wezly[m].MaszynaTl;
        EXPECT_NEAR(Wezly[m].X, r.ssanie, 1e-9) << r.dl;
        EXPECT_NEAR(Wezly[n].X, r.tloczenie, 1e-9) << r.dl;
        EXPECT_TRUE(Wezly[m].MaMaszyne);
        EXPECT_TRUE(Wezly[n].RolaReczna);
        int kawalek = -1;
        // The short piece is found by its start node, so the test does not depend on the index it
        // was given.
        for (int i = 0; i < Odcinki.size(); ++i)
            if (Odcinki[i].W1 == m) kawalek = i;
        ASSERT_GE(kawalek, 0);
        EXPECT_EQ(Odcinki[kawalek].W2, n);
        ASSERT_EQ(Odcinki[kawalek].IleArm, 1);
        EXPECT_EQ(Odcinki[kawalek].Arm[0].Rodzaj, arPompa);
        EXPECT_DOUBLE_EQ(Odcinki[kawalek].Arm[0].Pozycja, 0.5);
        EXPECT_EQ(Odcinki[kawalek].Rola, roMagistrala);
    }
}

TEST_F(EditOperations, DeletingNodesRenumbersAndKeepsASource)
{
    // A–B–C: B passes the pipe through; A–C keeps the first segment's record.
    int A = W(0), B = W(5), C = W(10);
    int ab = O(A, B), bc = O(B, C);
    Odcinki[ab].DNmm = 65;
    Odcinki[ab].Zawor = zwOdcinajacy;
    Odcinki[ab].DlugoscReczna = 7;
    WstawArm(ab, arZawKulowy);
    Odcinki[bc].DNmm = 20;
    UsunWezel(B, cofanie);
    ASSERT_EQ(Odcinki.size(), 1);
    EXPECT_EQ(Odcinki[0].W1, 0);
    EXPECT_EQ(Odcinki[0].W2, 1);
    EXPECT_DOUBLE_EQ(Odcinki[0].DNmm, 65);
    EXPECT_EQ(Odcinki[0].Zawor, zwOdcinajacy);
    EXPECT_EQ(Odcinki[0].IleArm, 1);
    // The typed 7 m belonged to A–B alone and is not valid for the joined pipe.
    EXPECT_DOUBLE_EQ(Odcinki[0].DlugoscReczna, 0);
    EXPECT_EQ(cofanie, QVector<int>{0});

    // A node with three pipes loses all three; the only source gone, node 0 becomes it.
    Model = TModelRV{};
    cofanie.clear();
    const int s = W(0), t = W(5), x = W(5, 3), y = W(10);
    O(s, t);
    O(t, x);
    O(t, y);
    UsunWezel(t, cofanie);
    EXPECT_TRUE(Odcinki.isEmpty());
    EXPECT_EQ(Wezly.size(), 3);
    EXPECT_TRUE(cofanie.isEmpty());
    // The last node moves from index 3 to 2 once t is removed.
    EXPECT_EQ(Wezly[2].X, 10);
    UsunWezel(s, cofanie);
    EXPECT_EQ(Wezly[0].Rodzaj, rwZrodlo);
    EXPECT_EQ(Wezly[1].Rodzaj, rwWezel);
    (void)x;
    (void)y;

    // A loop of two: both segments end at the same other node, both go.
    Model = TModelRV{};
    A = W(0);
    B = W(5);
    O(A, B);
    O(B, A);
    UsunWezel(B, cofanie);
    EXPECT_TRUE(Odcinki.isEmpty());

    // A machine's discharge index follows the renumbering.
    Model = TModelRV{};
    cofanie.clear();
    const int z = W(0), lone = W(0, 5), k = W(10);
    O(z, k);
    const int m = WstawMaszyne(0, arPompa, 0.5, cofanie);
    const int n = Wezly[m].MaszynaTl;
    // This node has index 1, below both machine nodes, so they move down by one and the stored
    // discharge index must drop with them.
    UsunWezel(lone, cofanie);
    EXPECT_EQ(Wezly[m - 1].MaszynaTl, n - 1);
    EXPECT_TRUE(Wezly[m - 1].MaMaszyne);
    // Deleting the discharge node has to reset the link to -1, otherwise it would point at a wrong
    // or missing node.
    UsunWezel(n - 1, cofanie);
    EXPECT_EQ(Wezly[m - 1].MaszynaTl, -1);
}

TEST_F(EditOperations, UndoListFollowsDeletionsAndUndoTakesBackRuns)
{
    const int a = W(0), b = W(1), c = W(2), d = W(3);
    O(a, b);
    O(b, c);
    O(c, d);
    UsunOdcinek(1, cofanie);
    // Entry 1 leaves the list 0, 1, 2 and the former segment 2 is now called 1.
    EXPECT_EQ(cofanie, (QVector<int>{0, 1}));

    Model = TModelRV{};
    cofanie.clear();
    const int A = W(0), B = W(5), C = W(10);
    O(A, B);
    O(B, C);
    ASSERT_TRUE(CofnijOdcinek(cofanie));
    // Undo removes the segment together with its end node C, which no other segment uses. The
    // start node stays, so one node is left after the second undo.
    EXPECT_EQ(Wezly.size(), 2);
    EXPECT_EQ(Odcinki.size(), 1);
    ASSERT_TRUE(CofnijOdcinek(cofanie));
    EXPECT_EQ(Wezly.size(), 1);
    EXPECT_TRUE(Odcinki.isEmpty());
    EXPECT_FALSE(CofnijOdcinek(cofanie));

    // A run that ended on an older node keeps that node.
    const int P = W(5, 0), Q = W(5, 5);
    O(A, P);
    // This run ends on A, which is older than the run and still used by A–P. Undo takes only the
    // segment, and its start Q stays as well.
    O(Q, A);
    ASSERT_TRUE(CofnijOdcinek(cofanie));
    EXPECT_EQ(Wezly.size(), 3);
    EXPECT_EQ(Odcinki.size(), 1);
}

TEST_F(EditOperations, TypedLengthsAlongThePreviewOrPlusX)
{
    TWezelRV od;
    od.X = 1;
    od.Z = 2;
    TWezelRV gora = od;
    gora.Z = 2.3;
    // The preview gives only the direction: it lies 0.3 above the start, yet the point lands the
    // full 2.5 away, at 2 + 2.5 = 4.5.
    const TWezelRV p = PunktWOdleglosci(od, &gora, 2.5);
    EXPECT_DOUBLE_EQ(p.X, 1);
    EXPECT_DOUBLE_EQ(p.Z, 4.5);
    EXPECT_DOUBLE_EQ(PunktWOdleglosci(od, nullptr, 2.5).X, 3.5);
    // A preview lying on the start has no direction, so it falls back to plus X just as a null one
    // does: 1 + 2.5 = 3.5.
    EXPECT_DOUBLE_EQ(PunktWOdleglosci(od, &od, 2.5).X, 3.5);
}

}  // namespace
