// The top-panel layout arithmetic (wrapping button rows, the settings row, the
// drawing rows and the panel height) and the status line's texts and colour.
#include "network/editor/button_glyphs.h"
#include "network/editor/status_text.h"
#include "network/editor/top_bar_layout.h"

#include "network/engine/installation.h"
#include "network/engine/units.h"
#include "model_fixture.h"

using namespace network;

namespace {

// Every caption 60 px wide, every control present and visible.
TPytaniaPaskaRV Pytania(QSet<QString> ukryte = {})
{
    // The layout code reads no widgets here: it asks three callbacks for caption width, presence
    // and visibility. Jest answers true even for a name in ukryte, so a hidden control is still a
    // present one. The set is captured by value because the lambda outlives this call.
    TPytaniaPaskaRV p;
    p.SzerokoscTekstu = [](const QString&) { return 60; };
    p.Jest = [](const QString&) { return true; };
    p.Widoczny = [ukryte](const QString& n) { return !ukryte.contains(n); };
    return p;
}

// Counts button rows as the number of distinct y values among the placed buttons. A button without
// an entry in Pozycje would yield a default rectangle with y 0 and show up as an extra row.
int Wiersze(const TUkladPaskaRV& u)
{
    QSet<int> y;
    for (const QStringList& g : GrupyPrzyciskow())
        for (const QString& n : g) y.insert(u.Pozycje.value(n).y());
    return y.size();
}

TEST(EditorTopBar, ButtonsWrapIntoAtMostThreeRowsAndThePanelFollows)
{
    // 19 buttons of 104 px: one row needs about 2030 px.
    const TUkladPaskaRV szeroki = UlozPasekGorny(2200, Pytania());
    // The numbers below fix the pitch: 104 px plus a 2 px gap gives 106 within a group, and a new
    // group adds 10 px. btnCofnij is the third button and opens a group, so it starts at 6 + 212 +
    // 10 = 228.
    EXPECT_EQ(Wiersze(szeroki), 1);
    EXPECT_EQ(szeroki.Pozycje.value("btnRysuj"), QRect(6, 4, 104, 26));
    EXPECT_EQ(szeroki.Pozycje.value("btnWskaz").x(), 6 + 106);
    EXPECT_EQ(szeroki.Pozycje.value("btnCofnij").x(), 6 + 2 * 106 + 10);
    EXPECT_EQ(szeroki.Pozycje.value("edRho").y(), 34);

    const TUkladPaskaRV sredni = UlozPasekGorny(1100, Pytania());
    EXPECT_EQ(Wiersze(sredni), 2);
    // Button rows lie 30 px apart from y = 4, so the third is at 64. The fields below hang on the
    // last button row: the settings 30 px under it, the drawing row 80 px under it.
    const TUkladPaskaRV waski = UlozPasekGorny(300, Pytania());
    EXPECT_EQ(Wiersze(waski), 3);
    EXPECT_EQ(waski.Pozycje.value("btnZamknij").y(), 64);   // never a fourth row
    EXPECT_EQ(waski.Pozycje.value("edRho").y(), 64 + 30);
    EXPECT_EQ(waski.Pozycje.value("cbKsztalt").y(), 64 + 80);
    EXPECT_GT(waski.Wysokosc, sredni.Wysokosc);
    // The panel ends 22 px below the top of the status line, so its height follows however many
    // rows were needed above.
    EXPECT_EQ(sredni.Wysokosc, sredni.Pozycje.value("LabStatus").y() + 22);
}

TEST(EditorTopBar, DrawingRowsWrapBy28AndApplyStaysInside)
{
    for (int W : {800, 1000, 1300, 1500}) {
        const TUkladPaskaRV u = UlozPasekGorny(W, Pytania({"edHmax"}));
        // btnZamknij marks the last button row. Taking a from it keeps the expected values valid
        // at widths where the buttons wrap differently.
        const int a = u.Pozycje.value("btnZamknij").y();
        const int r0 = a + 80;
        QSet<int> wiersze;
        for (const QString n : {"cbKsztalt", "cbWymiar", "edScianka", "cbMaterial", "edChrop", "cbDN", "edA", "edQ"}) {
            const int y = u.Pozycje.value(n).y();
            EXPECT_EQ((y - r0) % 28, 0) << n.toStdString() << " at " << W;
            wiersze.insert(y);
        }
        if (W == 800) { EXPECT_GE(wiersze.size(), 3); }
        const QRect z = u.Pozycje.value("btnZastosuj");
        // The apply button either ends inside the 8 px right margin or has been moved to the left
        // margin of a row, where x is 8.
        EXPECT_TRUE(z.x() + z.width() <= W - 8 || z.x() == 8) << W;
        // Buttons sit 2 px above the fields of their row, so z.y() + 2 is the row itself. The
        // status line comes 30 px below that row and the panel ends 52 px below it, which is again
        // 22 px under the status line.
        EXPECT_EQ(u.Pozycje.value("LabStatus"), QRect(8, (z.y() + 2) + 30, W - 16, 17));
        EXPECT_EQ(u.Wysokosc, z.y() + 2 + 52);
        EXPECT_EQ(u.Pozycje.value("edB").x(), u.Pozycje.value("edA").x() + 58);
    }
    // The wall field hidden: its caption is hidden and the field takes no room.
    const TUkladPaskaRV bez = UlozPasekGorny(1500, Pytania({"edScianka"}));
    EXPECT_TRUE(bez.Ukryj.contains("LabScianka"));
    // A hidden field still gets a position, but the next caption starts at the same x, so the row
    // closes up over it.
    EXPECT_EQ(bez.Pozycje.value("edScianka").x(), bez.Pozycje.value("LabMaterial").x());
}

TEST(EditorTopBar, TheBalanceToggleStaysOnThePanel)
{
    // 60-pixel captions: the settings row ends at 1334 px before the toggle.
    struct Przypadek {
        int W;
        bool wRzedzieUstawien;
    };
    // With an 8 px margin the right limit is 1492, 1272 and 792 px. The row that ends at 1334
    // leaves space for the toggle just in the first case.
    for (const Przypadek& c : {Przypadek{1500, true}, Przypadek{1280, false}, Przypadek{800, false}}) {
        const TUkladPaskaRV u = UlozPasekGorny(c.W, Pytania({"edHmax"}));
        const QRect b = u.Pozycje.value("btnBalans");
        const int a = u.Pozycje.value("btnZamknij").y();
        EXPECT_LE(b.x() + b.width(), c.W - 8) << c.W;
        EXPECT_EQ(b.y() == a + 28, c.wRzedzieUstawien) << c.W;
        // Off the settings row it lies on a drawing row, before the apply button.
        if (!c.wRzedzieUstawien) {
            EXPECT_EQ((b.y() + 2 - (a + 80)) % 28, 0) << c.W;
            const QRect z = u.Pozycje.value("btnZastosuj");
            // "Before" means reading order: the apply button is on a lower row, or starts at or
            // beyond the toggle's right edge.
            EXPECT_TRUE(z.y() > b.y() || z.x() >= b.x() + b.width()) << c.W;
        }
    }
}

TEST(EditorTopBar, GlyphsAreMotifsOnMagenta)
{
    for (int nr : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 17, 18, 19}) {
        const QImage g = RysujIkonePrzycisku(nr, QColor(32, 128, 32));
        ASSERT_EQ(g.size(), QSize(24, 24));
        // The bottom-left pixel must keep the transparent colour, so no motif may reach that
        // corner.
        EXPECT_EQ(g.pixelColor(0, 23), KolorPrzezroczysty) << nr;
        int motyw = 0;
        // Counts exact matches of the motif colour; a blended edge pixel would not count. More
        // than 20 of the 576 pixels must match, which catches a number that draws nothing.
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 24; ++x) motyw += g.pixelColor(x, y) == QColor(32, 128, 32);
        EXPECT_GT(motyw, 20) << nr;
    }
}

class EditorStatus : public ModelFixture {};

TEST_F(EditorStatus, BaseTextsAndResultParts)
{
    // The state s is carried through the whole test and changed step by step, so the order of the
    // steps matters. A waiting fitting, for example, is checked while three elements are still
    // selected and must win over the selection text.
    TStanStatusuRV s;
    TStatusRV st = PodpowiedzStatusu(s);
    EXPECT_TRUE(st.Tekst.startsWith("Kliknij na kartce")) << st.Tekst.toStdString();
    EXPECT_FALSE(st.Czerwony);

    Wezel(0, 0, rwZrodlo);
    EXPECT_TRUE(PodpowiedzStatusu(s).Tekst.startsWith("Tryb rysowania"));
    s.Trasa = true;
    s.Dlugosc = "2,5";
    EXPECT_TRUE(PodpowiedzStatusu(s).Tekst.startsWith("Długość z klawiatury: 2,5 m"));
    s.Trasa = false;
    s.TrybRysowania = false;
    s.Zaznaczonych = 3;
    EXPECT_TRUE(PodpowiedzStatusu(s).Tekst.startsWith("Zaznaczono 3 elementów"));
    s.FArmCzeka = arPompa;
    EXPECT_TRUE(PodpowiedzStatusu(s).Tekst.startsWith("Wskaż odcinek - maszyna"));
    s.FArmCzeka = arTryskaczWiszacy;
    EXPECT_TRUE(PodpowiedzStatusu(s).Tekst.startsWith("Wskaż WĘZEŁ, na którym"));
    s.FArmCzeka = -1;

    // A calculation message replaces the hint entirely and turns the line red, although the
    // selection in s is still set.
    KomunikatObliczen = "SAMOTNY";
    st = PodpowiedzStatusu(s);
    EXPECT_EQ(st.Tekst, "SAMOTNY");
    EXPECT_TRUE(st.Czerwony);
    KomunikatObliczen.clear();

    // Results: a liquid has no p_atm part, a gas has it; the deviation turns the line red.
    const int a = Wezel(10, 0, rwOdplyw, 1);
    Rura(0, a);
    ASSERT_TRUE(ObliczInstalacje()) << KomunikatObliczen.toStdString();
    // Anything the calculation left in the message would colour the line red, as shown above, and
    // spoil the check for a normal result.
    KomunikatObliczen.clear();
    st = PodpowiedzStatusu(s);
    EXPECT_TRUE(st.Tekst.contains("   |  Bilans: ")) << st.Tekst.toStdString();
    EXPECT_FALSE(st.Tekst.contains("p_atm"));
    EXPECT_FALSE(st.Czerwony);
    // Density alone decides between liquid and gas here: the p_atm part appears without a new
    // calculation.
    GestoscPlynu = 1.2;
    st = PodpowiedzStatusu(s);
    EXPECT_TRUE(st.Tekst.contains("   |  p_atm 101,3 kPa")) << st.Tekst.toStdString();
    OdchylkaRozplywu = 5;
    st = PodpowiedzStatusu(s);
    EXPECT_TRUE(st.Tekst.endsWith("   |  bez regulacji do ±5% na odbiornikach – przycisk „Regulacja”"));
    EXPECT_TRUE(st.Czerwony);
}

}  // namespace
