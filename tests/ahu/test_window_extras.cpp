// The AHU window's extras without widgets: the hand-over to the energy
// calculator, the stored field colours and the flow animation's arrow rules.
#include "ahu/window_extras.h"
#include "platform/settings_store.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace ahu {
namespace {

QString Tekst(const std::vector<TZapisKZE>& z, const QString& pole)
{
    // The marker tells a field that was never written from one written with an empty text.
    QString t = QStringLiteral("<none>");
    for (const TZapisKZE& w : z)
        if (w.Pole == pole && !w.Przelacznik) t = w.Tekst;  // the last write wins
    return t;
}

TEST(PrzekazanieKZE, CopiesTextsAndZeroesWhatIsSwitchedOff)
{
    TForm14Model M;
    M.SetText("Edit16", "1000");
    M.SetText("Edit50", "14,5");
    M.SetText("Edit34", "75");
    M.SetText("Edit36", "30");
    M.SetText("Edit25", "abc");  // copied unchecked
    M.SetChecked("CheckBox3", true);
    M.SetChecked("CheckBox13", false);
    // Each row gives the recovery and mixing switches, then the expected texts: Edit7 and Edit12
    // fall to 0 without recovery, Edit27 without mixing.
    const struct {
        bool odzysk, mieszanie;
        const char *e7, *e12, *e27;
    } przypadki[] = {{true, true, "75", "75", "30"}, {false, true, "0", "0", "30"}, {true, false, "75", "75", "0"}};
    for (const auto& p : przypadki) {
        M.SetChecked("CheckBox1", p.odzysk);
        M.SetChecked("CheckBox2", p.mieszanie);
        const auto z = PrzekazanieDoKZE(M);
        EXPECT_EQ(Tekst(z, "Edit7"), p.e7);
        EXPECT_EQ(Tekst(z, "Edit12"), p.e12);
        EXPECT_EQ(Tekst(z, "Edit27"), p.e27);
        EXPECT_EQ(Tekst(z, "Edit8"), "14,5");  // the summer supply stays with the recovery off
        EXPECT_EQ(Tekst(z, "Edit1"), "1000");
        EXPECT_EQ(Tekst(z, "Edit14"), "abc");
        EXPECT_EQ(Tekst(z, "Edit29"), "abc");
    }
    const auto z = PrzekazanieDoKZE(M);
    // Guards the fixed indices below. The switches are checked by position, so inserting a write
    // before them breaks this test.
    ASSERT_GE(z.size(), 14u);
    EXPECT_EQ(z[10].Pole, "CheckBox15");
    EXPECT_TRUE(z[10].Przelacznik && z[10].Zaznaczony);
    EXPECT_EQ(z[11].Pole, "CheckBox16");
    EXPECT_FALSE(z[11].Zaznaczony);
}

TEST(KoloryKCW, DefaultsStoredValuesAndTheirOrder)
{
    QTemporaryDir uzytkownik, maszyna;
    // The settings go to temporary folders, so the first read finds nothing stored and returns the
    // defaults, and the user's own settings stay untouched.
    platform::SetSettingsFolders(uzytkownik.path(), maszyna.path());
    const TKoloryPolKCW domyslne = WczytajKoloryKCW();
    EXPECT_EQ(domyslne.UserBack, QColor(0, 255, 0));
    EXPECT_EQ(domyslne.CalcBack, QColor(255, 0, 0));
    EXPECT_EQ(domyslne.UserFont, QColor(0, 0, 0));
    EXPECT_EQ(domyslne.CalcFont, QColor(0, 0, 0));

    // A single stored value changes only its colour.
    {
        // The store lives in its own block, so it is closed before the colours are read again.
        platform::SettingsStore s;
        ASSERT_TRUE(s.OpenKey(kKluczKolorowKCW, true));
        s.WriteInteger("CalcBackColor", 0xFF0000);  // blue in the system's colour order
    }
    TKoloryPolKCW k = WczytajKoloryKCW();
    EXPECT_EQ(k.CalcBack, QColor(0, 0, 255));
    EXPECT_EQ(k.UserBack, QColor(0, 255, 0));

    k.UserFont = QColor(1, 2, 3);
    ASSERT_TRUE(ZapiszKoloryKCW(k));
    EXPECT_EQ(WczytajKoloryKCW(), k);
    platform::SettingsStore s;
    ASSERT_TRUE(s.OpenKeyReadOnly(kKluczKolorowKCW));
    // Red sits in the lowest byte: 1 + 2 * 256 + 3 * 65536 = 197121. Shifts bind tighter than the
    // bitwise or, so no brackets are needed.
    EXPECT_EQ(s.ReadInteger("UserFontColor"), 1 | 2 << 8 | 3 << 16);
    s.CloseKey();
    platform::SetSettingsFolders({}, {});
}

TEST(KoloryKCW, FieldListsHaveTheirSizesAndLeaveTheNewSections)
{
    EXPECT_EQ(PolaUzytkownikaKCW().size(), 25u);
    EXPECT_EQ(PolaObliczoneKCW().size(), 42u);
    // Neither list may hold a field numbered 70 to 103, both ends included.
    for (const auto* l : {&PolaUzytkownikaKCW(), &PolaObliczoneKCW()})
        for (int n : *l) EXPECT_FALSE(n >= 70 && n <= 103) << n;
}

// Ticks until `warunek` holds (at most 1000); the number of ticks, -1 when never.
template <class F>
int Tykaj(TStrzalkiKCW& s, TOdzyskAnimacjiKCW typ, double r, F warunek)
{
    // The condition is tested after each step, so the result is at least 1 even when it held at
    // the start.
    for (int i = 1; i <= 1000; ++i) {
        KrokAnimacjiKCW(s, typ, r);
        if (warunek(s)) return i;
    }
    return -1;
}

TEST(AnimacjaKCW, RestartsByRecoveryKindAndRecirculation)
{
    using O = TOdzyskAnimacjiKCW;
    // Each row holds the recovery kind, the recirculation in percent, where the intake arrow
    // restarts, and the x at which the exhaust arrow turns back. Full recirculation moves both to
    // 470; cross-flow without it starts the intake low, at 390.
    const struct {
        O typ;
        double r;
        QPoint wlotPoRestarcie;
        int zawrotWyrzutu;
    } przypadki[] = {
        {O::Obrotowy, 0, {160, 240}, 160},   {O::Obrotowy, 100, {470, 240}, 470},
        {O::Glikolowy, 30, {160, 240}, 160}, {O::Krzyzowy, 0, {160, 390}, 160},
        {O::Krzyzowy, 100, {470, 240}, 470},
    };
    for (const auto& p : przypadki) {
        TStrzalkiKCW s;
        // Two ticks of 5 px from the right end: 1530 goes to 1535, and the second tick reaches
        // 1540 and restarts the arrow.
        s.Wlot = {1530, 240};
        KrokAnimacjiKCW(s, p.typ, p.r);
        KrokAnimacjiKCW(s, p.typ, p.r);
        EXPECT_EQ(s.Wlot, p.wlotPoRestarcie) << int(p.typ) << " " << p.r;
        // The exhaust arrow turns back at its limit and starts again at the right.
        s.Wyrzut = {p.zawrotWyrzutu + 10, 390};
        KrokAnimacjiKCW(s, p.typ, p.r);
        EXPECT_EQ(s.Wyrzut.x(), p.zawrotWyrzutu + 5);
        KrokAnimacjiKCW(s, p.typ, p.r);
        EXPECT_EQ(s.Wyrzut, QPoint(1540, 390)) << int(p.typ) << " " << p.r;
    }
}

TEST(AnimacjaKCW, CrossFlowIntakeClimbsAcrossTheExchanger)
{
    TStrzalkiKCW s;
    // One tick short of the right end, so the next step restarts the arrow.
    s.Wlot = {1540 - 5, 240};
    KrokAnimacjiKCW(s, TOdzyskAnimacjiKCW::Krzyzowy, 0);
    EXPECT_EQ(s.Wlot, QPoint(160, 390));  // starts low
    const int n = Tykaj(s, TOdzyskAnimacjiKCW::Krzyzowy, 0, [](const TStrzalkiKCW& a) { return a.Wlot.y() == 240; });
    EXPECT_EQ(n, 30);                     // 150 px up by 5
    // The climb must end between the start and x = 315, before the level run.
    EXPECT_GT(s.Wlot.x(), 160);
    EXPECT_LT(s.Wlot.x(), 315);
    // Past the exchanger it runs level.
    Tykaj(s, TOdzyskAnimacjiKCW::Krzyzowy, 0, [](const TStrzalkiKCW& a) { return a.Wlot.x() >= 400; });
    EXPECT_EQ(s.Wlot.y(), 240);
}

TEST(AnimacjaKCW, RecirculationArrowMovesOnlyWithRecirculation)
{
    TStrzalkiKCW s;
    // Without recirculation a tick leaves the arrow at its starting place.
    KrokAnimacjiKCW(s, TOdzyskAnimacjiKCW::Obrotowy, 0);
    EXPECT_EQ(s.Recyrkulacja, QPoint(68, 320));
    // From 320 up to 240 in 80 ticks is 1 px a tick, slower than the 5 px of the other arrows.
    EXPECT_EQ(Tykaj(s, TOdzyskAnimacjiKCW::Obrotowy, 50, [](const TStrzalkiKCW& a) { return a.Recyrkulacja.y() == 240; }),
              80);
    KrokAnimacjiKCW(s, TOdzyskAnimacjiKCW::Obrotowy, 50);
    // The restart and the first move share one tick: back to 320, then up 1 to 319. The intake and
    // exhaust arrows instead spend their restart tick at the start position.
    EXPECT_EQ(s.Recyrkulacja.y(), 319);
}

TEST(AnimacjaKCW, RecirculationShareReadsZeroWhenNoNumber)
{
    TForm14Model M;
    // The decimal comma is read as a number. The first pair fixes the element type for the braced
    // rows after it, and 12.5 is exact in binary, so plain equality holds.
    for (const auto& [t, r] : {std::pair{"100", 100.0}, {"12,5", 12.5}, {"", 0.0}, {"abc", 0.0}}) {
        M.SetText("Edit36", t);
        EXPECT_EQ(UdzialRecyrkulacjiKCW(M), r) << t;
    }
}

}  // namespace
}  // namespace ahu
