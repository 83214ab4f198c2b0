// The editor's multiple selection, group drags and clipboard over the model:
// rubber bands, Ctrl+A and delete, node, label and note drags, and copy and
// paste with their shifts, selections, cleared results and machine links.
#include "network/editor/selection.h"

#include "network/editor/edit_operations.h"
#include "network/editor/view.h"
#include "model_fixture.h"

using namespace network;

namespace {

// The view is fixed so that pixels can be turned into metres by hand: at zoom 1 a metre along X is
// 40 px, and the model's origin lies at (120, 420). The tests change s and the global model
// together, and the flags in s are indexed like the node and segment tables.
class Selection : public ModelFixture {
protected:
    TStanRysunkuRV s;
    QVector<int> cofanie;
    void SetUp() override
    {
        // Comes first, so that the view values below are the ones that remain.
        ModelFixture::SetUp();
        ZoomWidoku = 1;
        OffsetXWidoku = 120;
        OffsetYWidoku = 420;
    }
    // A – B – C along X at 0, 2, 4 m (screen x 120, 200, 280; y 420).
    void Linia()
    {
        const int a = Wezel(0, 0, rwZrodlo), b = Wezel(2, 0), c = Wezel(4, 0, rwOdplyw, 1);
        Rura(a, b);
        Rura(b, c);
    }
    static int Ile(const QVector<bool>& v) { return int(std::count(v.begin(), v.end(), true)); }
};

TEST_F(Selection, RubberBandsAddWhatLiesInside)
{
    Linia();
    struct Przypadek {
        const char* opis;
        int l, t, r, b;
        bool dodaj;                 // keep the flags of the previous band (Ctrl)
        QVector<bool> wez, odc;
        // -1 in both means that the single selection is not checked for this case.
        int zaznW, zaznO;
    };
    const QVector<Przypadek> przypadki = {
        {"both ends of the first segment, bounds included", 120, 420, 200, 420, false, {true, true, false}, {true, false}, -1, -1},
        {"one end only: that node, also the single selection", 270, 410, 290, 430, false, {false, false, true}, {false, false}, 2, -1},
        {"a Ctrl band adds to the one before", 190, 410, 290, 430, true, {false, true, true}, {false, true}, -1, -1},
        {"an empty area selects nothing", 300, 300, 400, 350, false, {false, false, false}, {false, false}, -1, -1},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // The band itself only adds flags, so a band without Ctrl needs both the flags and the
        // single selection cleared before it.
        if (!p.dodaj) {
            WyczyscZaznaczenie(s);
            WyczyscWskazanie(s);
        }
        // A segment is taken only when both of its ends lie inside, and the borders count: the
        // first band ends exactly on B at x 200.
        ZaznaczRamka(s, p.l, p.t, p.r, p.b);
        EXPECT_EQ(s.FZazWez, p.wez);
        EXPECT_EQ(s.FZazOdc, p.odc);
        if (p.zaznW >= 0 || p.zaznO >= 0) {
            EXPECT_EQ(s.FZaznW, p.zaznW);
            EXPECT_EQ(s.FZaznO, p.zaznO);
        }
    }
    // Flags are resized keeping their own; an index outside the tables is not selected.
    s.FZazWez = {true, false, false, true, true};
    // Five node flags are cut to the three nodes and the empty segment flags grow to two, all
    // unset.
    s.FZazOdc.clear();
    DopasujZaznaczenie(s);
    EXPECT_EQ(s.FZazWez, (QVector<bool>{true, false, false}));
    EXPECT_EQ(s.FZazOdc, (QVector<bool>{false, false}));
    EXPECT_FALSE(s.CzyOdcinekZaznaczony(7));
}

TEST_F(Selection, SelectAllAndDelete)
{
    Linia();
    InstalacjaPoliczona = true;
    ZaznaczWszystko(s);
    // Three nodes and two segments.
    EXPECT_EQ(LiczbaZaznaczonych(s), 5);
    // Selecting everything also makes segment 0 the single selection and leaves no single node; in
    // the empty model below there is no segment to take, so it becomes -1.
    EXPECT_EQ(s.FZaznO, 0);
    EXPECT_EQ(s.FZaznW, -1);
    UsunZaznaczone(s, cofanie);
    EXPECT_TRUE(Wezly.isEmpty());
    EXPECT_TRUE(Odcinki.isEmpty());
    EXPECT_EQ(LiczbaZaznaczonych(s), 0);
    EXPECT_FALSE(InstalacjaPoliczona);
    ZaznaczWszystko(s);
    EXPECT_EQ(s.FZaznO, -1);

    // Only the middle node of A–B–C: the two pipes become one A–C.
    Linia();
    // Has to follow Linia(), because the flags were emptied with the model and must match three
    // nodes before index 1 is written.
    WyczyscZaznaczenie(s);
    s.FZazWez[1] = true;
    s.FZaznW = 1;
    UsunZaznaczone(s, cofanie);
    ASSERT_EQ(Wezly.size(), 2);
    ASSERT_EQ(Odcinki.size(), 1);
    // Removing B moves C from index 2 to 1, so the joined pipe has to end at 1.
    EXPECT_EQ(Odcinki[0].W1, 0);
    EXPECT_EQ(Odcinki[0].W2, 1);
    EXPECT_DOUBLE_EQ(Wezly[1].X, 4);
    EXPECT_EQ(s.FZaznW, -1);
    EXPECT_EQ(s.FZazWez, (QVector<bool>{false, false}));
}

TEST_F(Selection, DragsMoveTheGroupRigidlyAndBackExactly)
{
    Linia();
    Wezly[2].X = 4.35;   // off the raster: a drag keeps the offsets
    // A copy of the positions at the press, against which every drag below is measured.
    const TWezlyTab start = Wezly;
    TCiagWezlowRV c;

    // Nothing flagged: the pressed node alone, or both ends of the pressed segment.
    WyczyscZaznaczenie(s);
    ZacznijCiagnacWezel(s, 2, c);
    EXPECT_EQ(c.Wez, (QVector<int>{2}));
    ZacznijCiagnacOdcinek(s, 1, c);
    // A pressed segment without any flags drags its two end nodes, since only nodes have
    // positions.
    EXPECT_EQ(c.Wez, (QVector<int>{1, 2}));

    // Flagged nodes first, then ends of flagged segments, each once.
    s.FZazWez[2] = true;
    s.FZazOdc[0] = true;
    ZacznijCiagnacWezel(s, 2, c);
    // Node 2 is flagged itself; 0 and 1 come in as the ends of segment 0.
    EXPECT_EQ(c.Wez, (QVector<int>{2, 0, 1}));
    // Poz runs parallel to Wez, so entry i is the starting position of node Wez[i].
    EXPECT_EQ(c.Poz, (TWezlyTab{start[2], start[0], start[1]}));

    struct Przypadek {
        const char* opis;
        int dx, dy;
        bool shift;
        // 48 px / 40 = 1,2 m. Screen y grows downwards, so -40 px raises Z by 1. With Shift the
        // sideways movement goes into Y instead of X, while the vertical one still goes into Z.
        double dX, dY, dZ;
    };
    const QVector<Przypadek> przypadki = {
        {"48 px right at zoom 1", 48, 0, false, 1.2, 0, 0},
        {"40 px up", 0, -40, false, 0, 0, 1.0},
        {"diagonal with Shift: two components", 40, -40, true, 0, 1.4, 1.0},
        {"back to the press point", 0, 0, false, 0, 0, 0},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // Set again for each case, because the drag before it has cleared the results.
        InstalacjaPoliczona = true;
        // dx and dy are the whole way since the press and not the last step. Positions are
        // therefore worked out from those stored in c, and rounding cannot add up during a long
        // drag.
        CiagnijWezly(c, p.dx, p.dy, p.shift);
        for (int w = 0; w < 3; ++w) {
            // Every node gets the same shift, so C goes from 4,35 to 5,55 and is not pulled onto
            // the raster.
            EXPECT_NEAR(Wezly[w].X, start[w].X + p.dX, 1e-12);
            EXPECT_NEAR(Wezly[w].Y, start[w].Y + p.dY, 1e-12);
            EXPECT_NEAR(Wezly[w].Z, start[w].Z + p.dZ, 1e-12);
        }
        EXPECT_FALSE(InstalacjaPoliczona);
    }
    // Compared exactly: returning to the press point must restore the stored coordinates without
    // any rounding error.
    EXPECT_EQ(Wezly, start);
    // A drag that moves nothing keeps the results.
    InstalacjaPoliczona = true;
    // One pixel is 0,025 m, too little for a step of the raster, so the drag reports no movement.
    EXPECT_FALSE(CiagnijWezly(c, 1, 0, false));
    EXPECT_TRUE(InstalacjaPoliczona);
    // A stale entry (node deleted meanwhile) is skipped.
    Wezly.removeLast();
    // c still names node 2, which no longer exists; the other two have to move all the same.
    CiagnijWezly(c, 48, 0, false);
    EXPECT_NEAR(Wezly[0].X, 1.2, 1e-12);
}

TEST_F(Selection, LabelsAndNotesFollowTheMouseAndKeepTheResults)
{
    Linia();
    InstalacjaPoliczona = true;
    Wezly[1].EtykX = 5;
    Wezly[1].EtykY = -3;
    // The label offset is in pixels: the offset at the press plus the mouse movement, 5 + 40 = 45
    // and -3 + 25 = 22. A node index of -1 makes the second argument, the segment, count instead.
    CiagnijEtykiete(1, -1, 5, -3, 40, 25);
    EXPECT_EQ(Wezly[1].EtykX, 45);
    EXPECT_EQ(Wezly[1].EtykY, 22);
    CiagnijEtykiete(-1, 0, 0, 0, 40, 25);
    EXPECT_EQ(Odcinki[0].EtykX, 40);
    EXPECT_EQ(Odcinki[0].EtykY, 25);
    CiagnijEtykiete(-1, 9, 0, 0, 40, 25);   // outside the table: nothing

    const int n = DodajNotatke(QStringLiteral("uwaga"), 1.05, 2);
    CiagnijNotatke(n, 1.05, 2, 40, 0);
    EXPECT_DOUBLE_EQ(Notatki[n].X, 2.05);
    ZoomWidoku = 2;
    CiagnijNotatke(n, 1.05, 2, 10, 20);   // not rounded to the raster
    // At zoom 2 a metre takes 80 px, so 10 px add 0,125 to the 1,05 passed in, not to the 2,05
    // left by the drag before; 20 px down take 0,25 from Z.
    EXPECT_DOUBLE_EQ(Notatki[n].X, 1.175);
    EXPECT_DOUBLE_EQ(Notatki[n].Z, 1.75);
    // Moving labels and notes leaves the network as it was, so its results stay valid.
    EXPECT_TRUE(InstalacjaPoliczona);
}

TEST_F(Selection, CopyTakesEndsAndJoiningSegmentsAndRebasesMachines)
{
    // A – B – C, with a pump at B whose discharge node is C.
    Linia();
    Wezly[1].MaMaszyne = true;
    Wezly[1].MaszynaTl = 2;
    Wezly[0].MaszynaTl = 5;   // a stale link on a node without a machine
    TSchowekRV k;
    // A count other than zero, to show that filling the clipboard starts it again.
    k.IleWklejen = 3;

    struct Przypadek {
        const char* opis;
        QVector<bool> wez, odc;
        int zaznW;
        // The counts include what the copy adds by itself: the ends of a flagged segment, and a
        // segment whose two ends are both flagged.
        int ileWez, ileOdc;
    };
    const QVector<Przypadek> przypadki = {
        {"one segment: its two ends with it", {false, false, false}, {false, true}, -1, 2, 1},
        {"two joined nodes: their segment too", {true, true, false}, {false, false}, -1, 2, 1},
        {"the single selected node counts", {false, false, false}, {false, false}, 0, 1, 0},
        {"the pump's suction node alone", {false, true, false}, {false, false}, -1, 1, 0},
        {"nothing", {false, false, false}, {false, false}, -1, 0, 0},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        s.FZazWez = p.wez;
        s.FZazOdc = p.odc;
        s.FZaznW = p.zaznW;
        WypelnijSchowek(s, k);
        EXPECT_EQ(k.Wez.size(), p.ileWez);
        EXPECT_EQ(k.Odc.size(), p.ileOdc);
        EXPECT_EQ(k.IleWklejen, 0);
        for (const TOdcinekRV& o : k.Odc) {
            // The ends must be indexes into the clipboard, not into the model: B–C, nodes 1 and 2,
            // is stored as 0 and 1.
            EXPECT_LT(o.W1, k.Wez.size());
            EXPECT_LT(o.W2, k.Wez.size());
        }
    }
    s.FZazWez = {false, true, false};
    s.FZazOdc = {false, false};
    WypelnijSchowek(s, k);
    // The discharge node C is not in the copy, so a kept machine would point at an unrelated node
    // after pasting.
    EXPECT_FALSE(k.Wez[0].MaMaszyne);   // pasted as a plain node
    EXPECT_EQ(k.Wez[0].MaszynaTl, -1);
    EXPECT_EQ(KomunikatKopii(k), "Skopiowano 1 węzłów i 0 odcinków - Ctrl+V wkleja kopię ze wszystkimi właściwościami.");
    EXPECT_EQ(KomunikatKopii(TSchowekRV{}), "Najpierw zaznacz elementy do skopiowania (klik, ramka albo Ctrl+A).");
    English();
    EXPECT_EQ(KomunikatKopii(k), "Copied 1 nodes and 0 segments - Ctrl+V pastes a copy with all its properties.");
}

TEST_F(Selection, PasteShiftsClearsResultsAndSelectsTheCopy)
{
    Linia();
    Wezly[1].MaMaszyne = true;
    Wezly[1].MaszynaTl = 2;
    Wezly[1].Numer = 7;
    Wezly[1].H = 12;
    Wezly[1].PSsanie = 300;
    Wezly[1].QNat = 1;
    Odcinki[1].DNzBalansu = true;
    TSchowekRV k;

    struct Przypadek {
        double siatka;
        // The shifts of the first and second paste. The second goes twice as far, so the copies do
        // not cover each other, and a coarse grid of 2,5 makes the step grow with it.
        double przesuniecia[2];
    };
    for (const Przypadek& p : {Przypadek{0.5, {1, 2}}, Przypadek{2.5, {2.5, 5}}}) {
        SCOPED_TRACE(p.siatka);
        KrokSiatki = p.siatka;
        ZaznaczWszystko(s);
        WypelnijSchowek(s, k);   // a new copy restarts the count
        for (double dx : p.przesuniecia) {
            // Pasted elements are appended, so the old sizes are the offsets that turn clipboard
            // indexes into model indexes.
            const int b = Wezly.size(), bo = Odcinki.size();
            InstalacjaPoliczona = true;
            EXPECT_EQ(WklejKopie(k, s), 5);
            ASSERT_EQ(Wezly.size(), b + 3);
            // Measured from the copied original at 4 and not from the previous paste.
            EXPECT_DOUBLE_EQ(Wezly[b + 2].X, 4 + dx);
            // The number and the calculated values must not be carried over, since the copy has
            // not been calculated yet.
            EXPECT_EQ(Wezly[b + 1].Numer, 0);
            EXPECT_EQ(Wezly[b + 1].H, 0);
            EXPECT_EQ(Wezly[b + 1].PSsanie, 0);
            EXPECT_EQ(Wezly[b + 1].QNat, 0);
            // The link is shifted like the segment ends: on the first paste b is 3, so machine
            // node 4 points to 5 and not back to the original node 2.
            EXPECT_EQ(Wezly[b + 1].MaszynaTl, b + 2);   // its own discharge node
            EXPECT_EQ(Odcinki[bo + 1].W1, b + 1);
            EXPECT_EQ(Odcinki[bo + 1].W2, b + 2);
            EXPECT_FALSE(Odcinki[bo + 1].DNzBalansu);
            EXPECT_FALSE(InstalacjaPoliczona);
            EXPECT_EQ(LiczbaZaznaczonych(s), 5);
            // The selection moves to the copy, and the originals lose their flags.
            EXPECT_TRUE(s.CzyWezelZaznaczony(b) && s.CzyOdcinekZaznaczony(bo + 1) && !s.CzyWezelZaznaczony(0));
            EXPECT_EQ(s.FZaznW, -1);
            EXPECT_EQ(s.FZaznO, -1);
        }
        // Cuts off both pastes, which stand after the originals, so that the next grid step
        // selects and copies the same five elements.
        Wezly.resize(3);
        Odcinki.resize(2);
    }
    EXPECT_TRUE(cofanie.isEmpty());

    // A single pasted node becomes the selected node.
    WyczyscZaznaczenie(s);
    // Only the single selection is set, with no flags, and it still has to be copied.
    s.FZaznW = 2;
    WypelnijSchowek(s, k);
    EXPECT_EQ(WklejKopie(k, s), 1);
    EXPECT_EQ(s.FZaznW, 3);
    EXPECT_TRUE(s.CzyWezelZaznaczony(3));
    EXPECT_EQ(KomunikatWklejenia(1),
              "Wklejono 1 elementów - są zaznaczone, więc można je od razu przeciągnąć na miejsce.");

    // An empty clipboard changes nothing.
    const TModelRV przed = Model;
    TSchowekRV pusty;
    EXPECT_EQ(WklejKopie(pusty, s), 0);
    EXPECT_EQ(Model, przed);
    // A paste that adds nothing must not count, or the next real one would be shifted too far.
    EXPECT_EQ(pusty.IleWklejen, 0);
    EXPECT_EQ(KomunikatWklejenia(0), "Schowek jest pusty - najpierw Ctrl+C.");
    EXPECT_EQ(DomyslnyKGlowicy(arTryskaczWiszacy), 80);
}

}  // namespace
