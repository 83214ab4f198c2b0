// User comfort zones: the .vys text and its reader, the list file, the zone
// tool's vertex limit and closing, deletion with predefined flags, the name hit
// test and move, and renders of zones in both themes.
#include "chart/chart_fixture.h"
#include "chart/chart_settings.h"
#include "chart/drawing_elements.h"
#include "chart/drawing_layer.h"
#include "chart/theme.h"
#include "chart/user_zones.h"
#include "chart/view.h"
#include "platform/numtext.h"

#include <QDir>
#include <QTemporaryDir>

#include <utility>

namespace {

// Checks user zones through the global tables they live in: an array of zones counted from 1, a
// parallel array of predefined flags and the stored places of the drawn names. Zones get in by the
// strefa helper, by the two text readers or by the zone tool, and the tests then look at the
// count, the slots, the written bytes or the chart image. Lowering the count to 0 empties the
// table but leaves the old slot contents behind, and several tests depend on that. Name hits work
// only from places recorded by an earlier draw.
class UserZones : public ChartTest {
protected:
    void SetUp() override
    {
        ChartTest::SetUp();
        StanOknaGlownego = TStanOknaGlownego{};
        for (int i = 1; i <= MaksStref; ++i) StrefyPredefiniowane[i] = false;
        RysowanieStrefy = false;
        IleWierzcholkowStrefy = 0;
        // Equal to 32768, the colour that strefa uses by default and that appears in decimal in
        // the written files.
        KolorNowejStrefy = 0x008000;
        UstawStalyWidok();
    }
    // Fills the next free slot directly, without the limits that the tool and the readers apply,
    // so a test can build a two-vertex zone that the tool would refuse. The caller must stay
    // within the table and vertex sizes. The slot number is returned.
    static int strefa(const QString& nazwa, std::initializer_list<std::pair<double, double>> wierzcholki, int kolor = 0x8000)
    {
        const int n = ++IleStref;
        // The slot may still hold a zone from before the count was lowered, so it is reset before
        // its vertices are counted up.
        Strefy[n] = TStrefaUzytkownika{};
        Strefy[n].Nazwa = nazwa;
        Strefy[n].Kolor = kolor;
        Strefy[n].Widoczna = true;
        for (const auto& [t, x] : wierzcholki) {
            // The count is raised first and then used as the index, so vertices occupy 1 to Ile
            // and element 0 stays unused.
            ++Strefy[n].Ile;
            Strefy[n].X[Strefy[n].Ile] = t;
            Strefy[n].Y[Strefy[n].Ile] = x;
        }
        return n;
    }
};

TEST_F(UserZones, ZoneFileTextIsExactWhateverTheProgramSeparator)
{
    strefa("A", {{20, 5}, {22, 6}, {21, 8}}, 32768);
    // After the byte order mark and header come the name, the decimal colour, the vertex count and
    // the pairs, separated by tabs. Pairs are split by blanks and their two numbers by a comma.
    const QByteArray oczekiwany =
        "\xEF\xBB\xBFVYSTREFA1\r\nA\t32768\t3\t20.000000,5.000000 22.000000,6.000000 21.000000,8.000000\r\n";
    EXPECT_EQ(TekstPlikuStrefy(1), oczekiwany);
    // This makes the exact text above meaningful: decimals written with the program's own comma
    // could not be told from the comma inside a pair.
    ASSERT_EQ(numtext::kProgramSeparator, u',');  // the program's own separator is the comma
    // A tab left in the name would shift every later field of the line when it is read back.
    Strefy[1].Nazwa = QString("A\tB");            // a TAB in the name is written as a blank
    EXPECT_TRUE(TekstPlikuStrefy(1).contains("\r\nA B\t32768\t3\t"));

    QTemporaryDir katalog;
    QString blad;
    ASSERT_TRUE(ZapiszPlikStrefy(katalog.filePath("a.vys"), 1, &blad)) << blad.toStdString();
    // Only one zone exists, so number 2 is outside the table and the writer reports failure.
    EXPECT_FALSE(ZapiszPlikStrefy(katalog.filePath("b.vys"), 2, &blad));
}

TEST_F(UserZones, ZoneFileReader)
{
    QStringList pary;
    // Gives 0.5,0.25 then 1.5,1.25 and so on: 45 pairs, five more than a zone holds, so the reader
    // is expected to keep 40.
    for (int k = 0; k < 45; ++k) pary << QString("%1.5,%2.25").arg(k).arg(k);
    // The reader has three outcomes: a zone was added, the text is not a zone file, or it is one
    // but its line can't be used. In the second case the stated count of 9 is ignored and the
    // stray x is skipped, leaving two vertices.
    struct {
        const char* opis;
        QByteArray tekst;
        TWynikWczytaniaStrefy wynik;
        int ile;
    } przypadki[] = {
        {"45 pairs", "VYSTREFA1\nB\t255\t45\t" + pary.join(' ').toUtf8() + "\n", TWynikWczytaniaStrefy::Dodana, 40},
        {"blanks after the header, BOM, count disagrees",
         "\xEF\xBB\xBFVYSTREFA1   \r\nC\tzz\t9\t1.0,2.0  x 3.5,4.5\r\n", TWynikWczytaniaStrefy::Dodana, 2},
        {"not a zone file", "VYSTREFY1\nA\t1\t1\t1,1\n", TWynikWczytaniaStrefy::NieJestPlikiemStrefy, 0},
        {"one line only", "VYSTREFA1", TWynikWczytaniaStrefy::NieJestPlikiemStrefy, 0},
        {"three fields", "VYSTREFA1\nD\t1\t3\n", TWynikWczytaniaStrefy::Pominieta, 0},
    };
    for (const auto& c : przypadki) {
        // Each case starts from an empty table, so an added zone always lands in slot 1 and the
        // changed flag belongs to that case alone.
        IleStref = 0;
        WykresZmieniony = false;
        EXPECT_EQ(WczytajStrefeZTekstu(c.tekst), c.wynik) << c.opis;
        EXPECT_EQ(IleStref, c.wynik == TWynikWczytaniaStrefy::Dodana ? 1 : 0) << c.opis;
        EXPECT_EQ(WykresZmieniony, c.wynik == TWynikWczytaniaStrefy::Dodana) << c.opis;
        if (IleStref == 1) {
            EXPECT_EQ(Strefy[1].Ile, c.ile) << c.opis;
        }
    }
    // Slot 1 still holds the zone of the second case, because the three cases after it added
    // nothing and resetting the count does not clear the slot.
    EXPECT_EQ(Strefy[1].Kolor, 0x008000);  // "zz" is no colour
    EXPECT_EQ(Strefy[1].X[2], 3.5);
    EXPECT_EQ(Strefy[1].Y[2], 4.5);
    EXPECT_TRUE(Strefy[1].Widoczna);

    // A colour beyond RGB is held to what a colour dialog gives.
    for (const auto& [kolor, wynik] : {std::pair{"2147483647", 0xFFFFFF}, {"-5", 0}, {"16777215", 0xFFFFFF}}) {
        IleStref = 0;
        ASSERT_EQ(WczytajStrefeZTekstu(QByteArray("VYSTREFA1\nF\t") + kolor + "\t1\t1,1\n"),
                  TWynikWczytaniaStrefy::Dodana);
        EXPECT_EQ(Strefy[1].Kolor, wynik) << kolor;
    }

    IleStref = MaksStref;  // a full table takes nothing
    EXPECT_EQ(WczytajStrefeZTekstu("VYSTREFA1\nE\t1\t1\t1,1\n"), TWynikWczytaniaStrefy::Pominieta);
    EXPECT_EQ(IleStref, MaksStref);
}

TEST_F(UserZones, ListFileKeepsZonesAndTheirVisibility)
{
    strefa("Shown", {{20, 5}, {22, 6}, {21, 8}}, 255);
    strefa("Hidden", {{10, 2.12346}, {12, 3}});
    Strefy[2].Widoczna = false;
    // Set so that the reader has a flag to clear; otherwise the later check would pass without
    // proving anything.
    StrefyPredefiniowane[1] = true;
    const QByteArray tekst = TekstStrefOstatnich();
    EXPECT_TRUE(tekst.startsWith("\xEF\xBB\xBFVYSTREFY1\r\n2\r\n"));
    // Here each coordinate is its own tab-separated field with four decimals, so 2.12346 is
    // written as 2.1235. The 0 after the colour is the visibility.
    EXPECT_TRUE(tekst.contains("Hidden\t32768\t0\t2\t10.0000\t2.1235\t12.0000\t3.0000\r\n"));

    IleStref = 0;
    WczytajStrefyOstatnieZTekstu(tekst);
    ASSERT_EQ(IleStref, 2);
    EXPECT_TRUE(Strefy[1].Widoczna);
    EXPECT_FALSE(Strefy[2].Widoczna);
    EXPECT_FALSE(StrefyPredefiniowane[1]);  // not kept: every zone can be moved after a restart
    EXPECT_EQ(Strefy[1].Ile, 3);
    // The rounding to four decimals is permanent: the zone comes back with the written value, not
    // the original 2.12346.
    EXPECT_EQ(Strefy[2].Y[1], 2.1235);

    // A colour beyond RGB is held to what a colour dialog gives; a vertex far
    // off the chart draws.
    WczytajStrefyOstatnieZTekstu("VYSTREFY1\r\n1\r\nFar\t2147483647\t1\t3\t20\t5\t1e300\t5\t21\t-1e300\r\n");
    ASSERT_EQ(IleStref, 1);
    EXPECT_EQ(Strefy[1].Kolor, 0xFFFFFF);
    // Gives the view a real picture size before drawing. The coordinates of 1e300 are far beyond
    // any pixel range, and the check is simply that the draw call returns.
    StanOknaGlownego.SzerokoscObrazu = 300;
    StanOknaGlownego.WysokoscObrazu = 200;
    AktualizujWidok();
    RysujStrefyUzytkownika();

    // Defaults and short lines; a text that is no list changes nothing.
    WczytajStrefyOstatnieZTekstu("VYSTREFY1\r\n 3 \r\nX\tno\tno\t2\t1.5\t2.5\t7\r\nshort\tline\r\n");
    // The text announces three zones but holds one usable line, so one zone is read. It takes slot
    // 1 from the zone before it, which shows that a valid list replaces the table rather than
    // adding to it.
    ASSERT_EQ(IleStref, 1);
    EXPECT_EQ(Strefy[1].Kolor, 0xC0C0C0);
    EXPECT_TRUE(Strefy[1].Widoczna);
    EXPECT_EQ(Strefy[1].Ile, 2);
    EXPECT_EQ(Strefy[1].X[2], 0);  // a vertex without its pair stays at (0, 0)
    // A count of zero, the header of a single zone file and a header with nothing after it are all
    // refused before the current zones are touched.
    for (const char* zly : {"VYSTREFY1\r\n0\r\n", "VYSTREFA1\r\n1\r\n", "VYSTREFY1"}) {
        WczytajStrefyOstatnieZTekstu(zly);
        EXPECT_EQ(IleStref, 1) << zly;
    }
}

TEST_F(UserZones, ZoneToolLimitsAndClosing)
{
    RozpocznijRysowanieStrefy();
    DodajWierzcholekStrefy(20, 5);
    DodajWierzcholekStrefy(22, 6);
    EXPECT_FALSE(ZamknijStrefe("Moja strefa"));  // two vertices: no zone
    EXPECT_EQ(IleStref, 0);
    // A refused closing still ends the tool, so the user starts again rather than continuing the
    // old outline.
    EXPECT_FALSE(RysowanieStrefy);

    RozpocznijRysowanieStrefy();
    // The 41st vertex is dropped silently, the same limit of 40 that the file reader keeps.
    for (int k = 1; k <= 41; ++k) DodajWierzcholekStrefy(k, k / 2.0);
    EXPECT_EQ(IleWierzcholkowStrefy, 40);
    EXPECT_FALSE(ZamknijStrefe(""));  // an empty name adds nothing
    // The collected vertices are thrown away along with the refused zone, so they can't leak into
    // the next outline.
    EXPECT_EQ(IleWierzcholkowStrefy, 0);

    RozpocznijRysowanieStrefy();
    for (int k = 1; k <= 3; ++k) DodajWierzcholekStrefy(20 + k, 5 + k);
    // Changed after the vertices were placed, so the zone's colour is the one in force at closing,
    // not at the start.
    KolorNowejStrefy = 0x0000FF;
    EXPECT_TRUE(ZamknijStrefe(QString(70, u'z')));
    ASSERT_EQ(IleStref, 1);
    // The name is cut from 70 to 60 characters instead of being refused.
    EXPECT_EQ(Strefy[1].Nazwa.str().size(), 60);
    EXPECT_EQ(Strefy[1].Kolor, 0x0000FF);
    EXPECT_EQ(Strefy[1].Y[3], 8);
    EXPECT_TRUE(WykresZmieniony);

    // With a full table even a valid outline of three vertices and a name is refused, and the
    // count stays put.
    IleStref = MaksStref;
    RozpocznijRysowanieStrefy();
    for (int k = 1; k <= 3; ++k) DodajWierzcholekStrefy(k, k);
    EXPECT_FALSE(ZamknijStrefe("full"));
    EXPECT_EQ(IleStref, MaksStref);
}

TEST_F(UserZones, DeletingMovesPredefinedFlagsAndMovingShiftsVertices)
{
    strefa("one", {{20, 5}, {22, 6}, {21, 8}});
    strefa("two", {{10, 5}, {12, 6}, {11, 8}});
    StrefyPredefiniowane[2] = true;
    // Removing slot 1 moves zone "two" down, and its predefined flag must move with it; otherwise
    // the flag would end up on the wrong zone. The vacated slot 2 is left unflagged and hidden.
    UsunStrefeUzytkownika(1);
    ASSERT_EQ(IleStref, 1);
    EXPECT_EQ(Strefy[1].Nazwa.str(), "two");
    EXPECT_TRUE(StrefyPredefiniowane[1]);
    EXPECT_FALSE(StrefyPredefiniowane[2]);
    EXPECT_FALSE(Strefy[2].Widoczna);
    // A number beyond the count is ignored.
    UsunStrefeUzytkownika(5);
    EXPECT_EQ(IleStref, 1);

    // The shift applies to every vertex, in chart units: 10 + 1.5 = 11.5 for the first X and 8 -
    // 0.5 = 7.5 for the third Y.
    PrzesunStrefeUzytkownika(1, 1.5, -0.5);
    EXPECT_EQ(Strefy[1].X[1], 11.5);
    EXPECT_EQ(Strefy[1].Y[3], 7.5);
    EXPECT_NE(PodpowiedzStrefy(1), PodpowiedzStrefy(2));
}

TEST_F(UserZones, TwoVertexZonesAreListedNotDrawnAndNamesAreHit)
{
    // A separate copy of the picture before drawing, so the comparison below catches even a single
    // changed pixel.
    const QImage puste = ObrazWykresu.copy();
    strefa("Line", {{20, 5}, {22, 6}});
    // Clears any place left by an earlier draw. The probe at (3, 5) below is the same offset that
    // hits a drawn name later in this test, so without a guard for undrawn names it would match a
    // label at (0, 0).
    PolozeniaEtykietStref[1] = {};
    RysujStrefyUzytkownika();
    EXPECT_EQ(ObrazWykresu, puste);  // neither the edge nor the name
    EXPECT_EQ(ZnajdzStrefePodKursorem(3, 5), 0);  // its never-drawn name is not grabbed

    IleStref = 0;
    strefa("Comfort", {{20, 5}, {26, 5}, {26, 12}, {20, 12}});
    RysujStrefyUzytkownika();
    int px, py;
    // The point 23 by 8 lies inside the rectangle from 20 to 26 and 5 to 12, away from its edges.
    // The mask then drops the alpha byte, so only the colour is compared with white.
    WykresNaEkran(23, 8, px, py);
    EXPECT_NE(ObrazWykresu.pixel(px, py) & 0xFFFFFF, 0xFFFFFFu);  // filled, translucent
    // Read after the draw, which is what records where the name was placed.
    const QPoint e = PolozeniaEtykietStref[1];
    WykresNaEkran(26, 12, px, py);  // the top row of pixels in this layout: t = 26 °C
    EXPECT_EQ(e.y(), py - 18);
    EXPECT_EQ(ZnajdzStrefePodKursorem(e.x() + 3, e.y() + 5), 1);
    EXPECT_EQ(ZnajdzStrefePodKursorem(e.x() - 10, e.y() + 5), 0);
    // The recorded place is still there, so the hit test has to check the visibility itself.
    Strefy[1].Widoczna = false;
    EXPECT_EQ(ZnajdzStrefePodKursorem(e.x() + 3, e.y() + 5), 0);
}

TEST_F(UserZones, ZonesAndElementsRenderInBothThemes)
{
    strefa("ASHRAE summer", {{23, 4}, {27, 4}, {26, 12}, {22, 12}}, 0x00A000);
    strefa("Dry", {{5, 1}, {15, 1}, {15, 3}}, 0xFF0000);
    DodajElementRysunku(2, 0, 5, 10, 15);
    const int d = DodajElementRysunku(7, 25, 8, 30, 20);
    Elementy[d].Tekst = QString("Comfort zone");
    // Leaves an outline of two vertices open while both pictures are drawn, so the tool is active
    // during the renders.
    RozpocznijRysowanieStrefy();
    DodajWierzcholekStrefy(30, 20);
    DodajWierzcholekStrefy(35, 25);
    for (bool ciemny : {false, true}) {
        UstawKoloryWykresuMotywu(ciemny);
        CiemnyMotyw = ciemny;
        // Both themes draw into the same image, so it is filled again to remove the first render.
        ObrazWykresu.fill(ciemny ? Qt::black : Qt::white);
        RysujStrefyUzytkownika();
        RysujElementyRysunku();
        // No pixels are compared; the test only requires that each picture can be saved to the
        // working folder, where it can be looked at.
        EXPECT_TRUE(ObrazWykresu.save(QDir::currentPath() + (ciemny ? "/chart_zones_dark.png" : "/chart_zones_light.png")));
    }
    // The theme is global state, so the light one is put back for the tests that follow.
    UstawKoloryWykresuMotywu(false);
    CiemnyMotyw = false;
    RysowanieStrefy = false;
    IleWierzcholkowStrefy = 0;
}

}  // namespace
