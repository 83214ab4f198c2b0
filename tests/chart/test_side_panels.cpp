// The side panels' pins: pin placement, the collapse tick with its counter,
// the bar and expand geometry, the overlays' auto-hide, the stored pin states
// and the group boxes' stored places.
#include "chart/side_panels.h"

#include <gtest/gtest.h>

#include <map>

// Drives the side panel functions with plain rectangles, flags and tick calls, so no window or
// timer is needed. Two small state machines carry the time-dependent part: a panel or overlay
// object holds its own counter and collapsed flag, and each call to the step function is one tick
// that may return an action. The order of those calls is therefore part of each test. The other
// functions are checked as pure geometry or parsing, with expected values worked out from the
// arguments.
TEST(SidePanels, PinBesideItsCloseButton)
{
    // The pin's left edge lies 26 px before the button's: 100 - 26 = 74. For the button at x = 10
    // that would be -16, so the pin goes 3 px past the button's right edge instead: 10 + 24 + 3 =
    // 37.
    EXPECT_EQ(PolozeniePinu(QRect(100, 4, 24, 24)), QPoint(74, 5));
    EXPECT_EQ(PolozeniePinu(QRect(10, 4, 24, 24)), QPoint(37, 5));   // no room on the left: right of it
    EXPECT_EQ(PolozeniePinu(QRect(100, 0, 16, 16)), QPoint(74, 0));  // never above the container
}

TEST(SidePanels, AnUnpinnedPanelCollapsesOnTheEighthTickAway)
{
    TPanelBoczny p;
    p.Przypiety = false;
    // The first flag says the panel is shown, the second that its bar is shown, the third that the
    // pointer is on the bar, and the fourth that the pointer or the focus is near.
    const TWidokPanelu daleko{true, false, false, false};
    for (int i = 1; i <= 7; ++i) EXPECT_EQ(KrokPanelu(p, daleko), TAkcjaPanelu::Nic) << i;
    EXPECT_EQ(KrokPanelu(p, daleko), TAkcjaPanelu::Zwin);

    // near (the pointer within 4 px or the focus inside) starts the count again
    TPanelBoczny q;
    q.Przypiety = false;
    // Six ticks stay short of the eighth, so the near tick that follows meets a count in progress
    // and has something to reset.
    for (int i = 0; i < 6; ++i) KrokPanelu(q, daleko);
    EXPECT_EQ(KrokPanelu(q, {true, false, false, true}), TAkcjaPanelu::Nic);
    EXPECT_EQ(q.Licznik, 0);
    // pinned or hidden: never counts
    TPanelBoczny przypiety;
    // Twenty ticks are well past the limit of eight, so a count that ran by mistake would show up
    // as a collapse. The panel is left as constructed, which relies on a new one being pinned.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(KrokPanelu(przypiety, daleko), TAkcjaPanelu::Nic);
    TPanelBoczny ukryty;
    ukryty.Przypiety = false;
    for (int i = 0; i < 20; ++i) EXPECT_EQ(KrokPanelu(ukryty, {false, false, false, false}), TAkcjaPanelu::Nic);
}

TEST(SidePanels, ACollapsedPanelExpandsFromItsBarOrWhenPinned)
{
    const struct {
        const char* nazwa;
        bool przypiety;
        TWidokPanelu widok;
        TAkcjaPanelu akcja;
    } przypadki[] = {
        {"pointer on the bar", false, {false, true, true, false}, TAkcjaPanelu::Rozwin},
        {"pointer elsewhere", false, {false, true, false, false}, TAkcjaPanelu::Nic},
        {"pinned meanwhile", true, {false, true, false, false}, TAkcjaPanelu::Rozwin},
        {"shown by another command", false, {true, true, false, false}, TAkcjaPanelu::AnulujZwiniecie},
    };
    // Each case gets a fresh panel already marked as collapsed, so one tick decides the action and
    // no count carries over.
    for (const auto& p : przypadki) {
        TPanelBoczny s;
        s.Przypiety = p.przypiety;
        s.Zwiniety = true;
        EXPECT_EQ(KrokPanelu(s, p.widok), p.akcja) << p.nazwa;
        // Only AnulujZwiniecie clears Zwiniety within the step. After Rozwin the flag still reads
        // true, so a caller can't take it as a sign that the panel is already open.
        EXPECT_EQ(s.Zwiniety, p.akcja != TAkcjaPanelu::AnulujZwiniecie) << p.nazwa;
    }
}

TEST(SidePanels, BarAtThePanelsSideAndBack)
{
    const int klient = 1000;
    // With a client width of 1000, one panel spans 700 to 900 in the right half and the other 50
    // to 250 in the left half.
    const QRect prawy(700, 100, 200, 300), lewy(50, 100, 200, 300);
    const TBelka b = GeometriaBelki(prawy, klient);
    EXPECT_TRUE(b.prawa);
    EXPECT_EQ(b.prostokat, QRect(700 + 200 - 18, 100, 18, 300));
    // The way back keeps the bar's outer edge: the bar ends at 882 + 18 = 900, and 900 - 200 gives
    // the old left edge 700.
    EXPECT_EQ(PolozenieRozwinietego(b.prostokat, prawy.size(), klient), prawy.topLeft());
    const TBelka c = GeometriaBelki(lewy, klient);
    EXPECT_FALSE(c.prawa);
    EXPECT_EQ(c.prostokat, QRect(50, 100, 18, 300));
    EXPECT_EQ(PolozenieRozwinietego(c.prostokat, lewy.size(), klient), lewy.topLeft());
    // a wider panel is kept within the client area
    EXPECT_EQ(PolozenieRozwinietego(QRect(-30, 10, 18, 60), QSize(200, 60), klient), QPoint(0, 10));
    // The bar ends at 1008, which would put the panel at 808 and its right edge past the client
    // area, so it is held at 1000 - 200 = 800.
    EXPECT_EQ(PolozenieRozwinietego(QRect(990, 10, 18, 60), QSize(200, 60), klient), QPoint(800, 10));
    // The pointer is relative to the panel's own corner. With a margin of 4 and a width of 200, x
    // from -4 to 203 counts as near, while -5 and 204 are out.
    EXPECT_TRUE(WskaznikWPoblizu({-4, 103}, {200, 100}, 4));
    EXPECT_FALSE(WskaznikWPoblizu({-5, 50}, {200, 100}, 4));
    EXPECT_FALSE(WskaznikWPoblizu({204, 50}, {200, 100}, 4));
}

TEST(SidePanels, TheTableHidesAfterEightTicksOutsideAndShowsWithinItsTab)
{
    TNakladkaAutoukrywana t;
    t.Autoukrywanie = true;
    const QRect tabela(100, 100, 200, 80), zakladka(100, 100, 60, 16);
    // The result reports a change of state, not whether the table is visible. The table ends at
    // 300 by 180, so this point is 5 px off on both axes and starts no count.
    EXPECT_FALSE(KrokNakladki(t, tabela, zakladka, {305, 185}, true));  // within 8 px
    for (int i = 1; i <= 7; ++i) EXPECT_FALSE(KrokNakladki(t, tabela, zakladka, {500, 500}, true)) << i;
    EXPECT_TRUE(KrokNakladki(t, tabela, zakladka, {500, 500}, true));
    EXPECT_TRUE(t.Zwinieta);
    EXPECT_FALSE(KrokNakladki(t, tabela, zakladka, {165, 100}, true));  // 5 px beyond the tab
    // Once hidden, the table answers to its tab only. The tab ends at 160 by 116, so 163 by 119 is
    // 3 px off on both axes and brings the table back.
    EXPECT_TRUE(KrokNakladki(t, tabela, zakladka, {163, 119}, true));   // within tab + 4
    EXPECT_FALSE(t.Zwinieta);
    // without auto-hide, or while dragged, it never hides
    TNakladkaAutoukrywana bez;
    for (int i = 0; i < 20; ++i) EXPECT_FALSE(KrokNakladki(bez, tabela, zakladka, {500, 500}, true));
    // This overlay still has auto-hide on and is shown again, so the false last argument alone
    // must hold it through twenty ticks.
    t.Licznik = 0;
    for (int i = 0; i < 20; ++i) EXPECT_FALSE(KrokNakladki(t, tabela, zakladka, {500, 500}, false));
}

TEST(SidePanels, StoredPinStates)
{
    const auto zapis = [](std::map<QString, QString> m) {
        // The map is captured by value because the caller's temporary is gone by the time the
        // reader is called. A missing name gives nullopt, which stays distinct from a stored "0".
        return [m](const QString& nazwa) -> std::optional<QString> {
            const auto it = m.find(nazwa);
            return it == m.end() ? std::nullopt : std::optional<QString>(it->second);
        };
    };
    // With nothing stored, all four panels are pinned and the table does not hide itself.
    const TStanPinow nic = OdczytajPiny({}, zapis({}));
    EXPECT_EQ(nic.przypiete, (std::array<bool, 4>{true, true, true, true}));
    EXPECT_FALSE(nic.tabelaAutoukrywanie);
    // "PIN_PANEL_1" alone does not unpin the point panel
    const TStanPinow s = OdczytajPiny({}, zapis({{"PIN_PANEL_0", "0"}, {"PIN_PANEL_1", "0"}, {"TAB_AUTOHIDE", "1"}}));
    EXPECT_EQ(s.przypiete, (std::array<bool, 4>{false, true, true, true}));
    EXPECT_TRUE(s.tabelaAutoukrywanie);
    const TStanPinow g = OdczytajPiny({}, zapis({{"PIN_PANEL_1_GB3", "0"}, {"SCHEMAT_AUTOHIDE", "1"}}));
    // Index 1 is unpinned by its own longer key, PIN_PANEL_1_GB3, unlike index 0, which follows
    // PIN_PANEL_0.
    EXPECT_FALSE(g.przypiete[1]);
    EXPECT_TRUE(g.schematAutoukrywanie);
}

TEST(SidePanels, GroupBoxPlaces)
{
    const QPoint biezace(10, 20);
    EXPECT_EQ(PolozenieGrupyZTekstu("300", "-40", biezace), QPoint(300, -40));
    EXPECT_EQ(PolozenieGrupyZTekstu("x", "50", biezace), QPoint(10, 50));  // no integer keeps the coordinate
    // An empty text means no stored place at all, even though the other coordinate is readable.
    // That differs from "x", which only falls back to the current value.
    EXPECT_EQ(PolozenieGrupyZTekstu("", "50", biezace), std::nullopt);
    const QSize klient(800, 600), grupa(100, 50);
    EXPECT_EQ(PolozenieGrupyWOknie({750, 580}, grupa, klient), QPoint(750, 580));  // partly off stays
    // The box comes back with a 2 px margin: 800 - 100 - 2 = 698 and 600 - 50 - 2 = 548.
    EXPECT_EQ(PolozenieGrupyWOknie({1500, 700}, grupa, klient), QPoint(698, 548));  // wholly off comes inside
    // The right edge is at -200, so x becomes the margin of 2, while y = 10 already fits and
    // stays.
    EXPECT_EQ(PolozenieGrupyWOknie({-300, 10}, grupa, klient), QPoint(2, 10));
}
