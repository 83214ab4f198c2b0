// Chart project commands on the document: open (both record forms, counts,
// pressure, axis widening), save and save as with their pressure rules and
// failures, new chart, the picture caption, the print fit and the point-list export.
#include "chart/chart_file.h"
#include "chart/chart_fixture.h"
#include "chart/chart_project.h"
#include "chart/chart_settings.h"
#include "chart/point_commands.h"
#include "chart/point_labels.h"
#include "chart/undo.h"
#include "chart/view.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QtEndian>

#include <cmath>
#include <cstring>
#include <unistd.h>

namespace {

// Runs the project commands against the chart's process-wide tables and compares three things: the
// tables, the file bytes and the window state. A typical test fills the tables with punkt and
// przemiana, saves into a temporary folder, empties or spoils the tables, opens the file again and
// checks what came back. Failure tests check the opposite side: which state a refused open or save
// has to leave alone. Because the commands share global state, the fixture puts that state back
// before a test starts.
class ChartProject : public ChartTest {
protected:
    void SetUp() override
    {
        ChartTest::SetUp();
        // The commands work on variables that outlive a test, so an airflow link or file name left
        // by one test would otherwise leak into the next.
        UstawieniaWykresu = TUstawieniaWykresu{};
        StanOknaGlownego = TStanOknaGlownego{};
        AutomatPrzeplywu = automat{};
        PlikWykresu.clear();
        TytulPliku = QStringLiteral(" - noname.vyc");
        WidokPowiekszony = false;
        // A fatal failure in SetUp keeps the test body from running, so no test goes on to write
        // into a folder that could not be made.
        ASSERT_TRUE(katalog.isValid());
    }
    QString plik(const QString& nazwa) const { return katalog.filePath(nazwa); }
    static QByteArray czytaj(const QString& p)
    {
        QFile f(p);
        // A file that cannot be opened reads as empty, so a missing file and an empty one look
        // alike here. A test that needs the difference has to ask QFile::exists.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void pisz(const QString& p, const QByteArray& b)
    {
        QFile f(p);
        // ASSERT leaves only this helper, not the calling test, which carries on after the failure
        // is recorded.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
    }
    static double cisnienieWPliku(const QByteArray& b)
    {
        // The pressure is the last field of the newer record: 50 points × 256 + 20 processes × 56
        // + 20 direction lines × 72 = 15360. The offset does not fit the older, shorter record.
        const quint64 bity = qFromLittleEndian<quint64>(b.constData() + 15360);
        // The bits are turned from little endian as an integer first and then copied into the
        // double, which avoids reading a double through a pointer that may not be aligned.
        double v;
        std::memcpy(&v, &bity, sizeof v);
        return v;
    }
    // Five points, two processes, nineteen direction lines and the airflow link.
    void pelnyWykres()
    {
        punkt("A", 20, 0.008);
        punkt("B", 30, 0.010);
        punkt("C", 12, 0.007);
        przemiana("A", "B", 1200);
        przemiana("B", "C", 800);
        // Slots count from 1. The values 1001 to 1019 differ from line to line and Rysuj
        // alternates, so a swapped slot or a lost flag shows up in the comparison.
        for (int i = 1; i <= MaksLiniiKierunkowych; ++i) {
            TWspolczynnikKierunkowy& l = Wykres.Wspolczynniki[i];
            l.Nazwa = QStringLiteral("eps%1").arg(i);
            l.Wartosc = 1000 + i;
            l.PunktPrzeciecia = "A";
            l.Rysuj = i % 2;
        }
        IleWspolczynnikow = MaksLiniiKierunkowych;
        // The link names a process and a direction line by text, so both names have to match
        // entries filled in above.
        AutomatPrzeplywu = automat{QStringLiteral("A-B"), QStringLiteral("eps3"), true};
    }

    QTemporaryDir katalog;
};

TEST_F(ChartProject, SaveOpenSaveRoundTripsTheWholeRecord)
{
    pelnyWykres();
    WykresZmieniony = true;
    // The last argument chooses Save as (true) or Save (false). The two differ in how they treat a
    // pressure of 0, which does not matter for 101325.
    ASSERT_TRUE(ZapiszWykresProjektu(plik("a.vyc"), QStringLiteral("101325"), true));
    EXPECT_FALSE(WykresZmieniony);
    EXPECT_EQ(PlikWykresu, plik("a.vyc"));
    EXPECT_EQ(TytulPliku, " - " + plik("a.vyc"));
    const QByteArray pierwszy = czytaj(plik("a.vyc"));
    // 15360 bytes of tables plus 8 of pressure. The airflow link adds nothing to the length, yet
    // it has to come back from this file further down.
    EXPECT_EQ(pierwszy.size(), 15368);

    // Copied after the save, so anything the save itself puts into the record is part of what the
    // open must restore.
    const TRekordWykresu zapisany = Wykres;
    // Emptying the tables first proves that the values checked below come from the file and not
    // from memory.
    NowyWykresProjektu();
    ASSERT_TRUE(OtworzWykresProjektu(plik("a.vyc")));
    EXPECT_EQ(IlePunktow, 3);
    EXPECT_EQ(IlePrzemian, 2);
    EXPECT_EQ(IleWspolczynnikow, 19);
    EXPECT_EQ(AutomatPrzeplywu._nazwa_przemiany, "A-B");
    EXPECT_EQ(AutomatPrzeplywu._nazwa_eps, "eps3");
    EXPECT_TRUE(AutomatPrzeplywu._check);
    EXPECT_EQ(Wykres, zapisany);
    EXPECT_EQ(PlikWykresu, plik("a.vyc"));

    ASSERT_TRUE(ZapiszWykresProjektu(plik("b.vyc"), QStringLiteral("101325"), false));
    // Equal bytes are stricter than equal tables: unused slots and the gaps between fields must be
    // written the same way both times.
    EXPECT_EQ(czytaj(plik("b.vyc")), pierwszy);
}

TEST_F(ChartProject, OlderRecordOpensWithLabelsRightAndNoColourSizeOrOffset)
{
    punkt("A", 10, 0.004);
    punkt("B", 20, 0.006);
    // Point 2 lies on direction line "eps", so the flag and the name it refers to both have to
    // survive the older layout.
    Wykres.Punkty[2].NaWspolczynniku = true;
    Wykres.Punkty[2].Wspolczynnik = "eps";
    przemiana("A", "B", 750);
    Wykres.Wspolczynniki[1].Nazwa = "eps";
    Wykres.Wspolczynniki[1].PunktPrzeciecia = "B";
    Wykres.Cisnienie = 95000;
    // Taken before the leftovers are planted below, so it holds the values that the file was built
    // from.
    const TRekordWykresu oryginal = Wykres;
    const QByteArray nowy = ObrazRekorduWykresu(Wykres);
    // The older record is 50 × 168 + 20 × 56 + 20 × 72 + 8 = 10968 bytes. Only its points are
    // shorter; the other tables keep their layout.
    QByteArray stary(10968, '\0');
    // An older point is the first 164 bytes of a newer one plus 4 zero bytes. For i = 1, bytes 256
    // to 419 go to 168 to 331. The replaced and inserted lengths match, so the array keeps its
    // size.
    for (int i = 0; i < 50; ++i) stary.replace(168 * i, 164, nowy.mid(256 * i, 164));
    // The remaining blocks are copied unchanged and merely move forward: processes from 12800 to
    // 8400, lines from 13920 to 9520, pressure from 15360 to 10960.
    stary.replace(8400, 20 * 56, nowy.mid(12800, 20 * 56));
    stary.replace(9520, 20 * 72, nowy.mid(13920, 20 * 72));
    stary.replace(10960, 8, nowy.mid(15360, 8));
    pisz(plik("old.vyc"), stary);

    // Leftovers in the tables must not survive the open.
    Wykres.Punkty[1].Kolor = 5;
    Wykres.Punkty[1].OpisDX = 7;
    ASSERT_TRUE(OtworzWykresProjektu(plik("old.vyc")));
    ASSERT_EQ(IlePunktow, 2);
    EXPECT_EQ(IleWspolczynnikow, 1);
    for (int i = 1; i <= 2; ++i) {
        const TPunktWykresu& p = Wykres.Punkty[i];
        EXPECT_EQ(p.PolozenieOpisu.str(), "_P");
        EXPECT_EQ(p.Kolor, 0);
        EXPECT_EQ(p.RozmiarCzcionki, 0);
        EXPECT_EQ(p.OpisDX, 0);
        EXPECT_EQ(p.OpisDY, 0);
    }
    EXPECT_TRUE(Wykres.Punkty[2].NaWspolczynniku);  // the older record holds the flag too
    EXPECT_EQ(Wykres.Przemiany, oryginal.Przemiany);
    EXPECT_EQ(Wykres.Wspolczynniki[1], oryginal.Wspolczynniki[1]);
    EXPECT_EQ(CisnienieBarometryczne, 95000);
}

TEST_F(ChartProject, FiftyNamedPointsCountFifty)
{
    // The point table has 50 places, so here no empty name follows the last point. The count has
    // to stop at the end of the table by itself.
    for (int i = 1; i <= 50; ++i) punkt(QStringLiteral("P%1").arg(i), 20, 0.008);
    ASSERT_TRUE(ZapiszWykresProjektu(plik("50.vyc"), QStringLiteral("101325"), true));
    NowyWykresProjektu();
    ASSERT_TRUE(OtworzWykresProjektu(plik("50.vyc")));
    EXPECT_EQ(IlePunktow, 50);
}

TEST_F(ChartProject, FileSavedAt90000PaRecomputesEveryPointThere)
{
    punkt("A", 25, 0.012);
    punkt("B", 5, 0.003);
    ASSERT_TRUE(ZapiszWykresProjektu(plik("p.vyc"), QStringLiteral("90000"), true));
    // Moves the working pressure away from the saved one, so that the 90000 checked after the open
    // can only have come from the file.
    CisnienieBarometryczne = 101325;
    PrzeliczPunktyWykresu();
    const double rhPrzy101325 = Wykres.Punkty[1].RH;

    ASSERT_TRUE(OtworzWykresProjektu(plik("p.vyc")));
    EXPECT_EQ(CisnienieBarometryczne, 90000);
    // The main window shows whole hectopascals: 90000 / 100 = 900.
    EXPECT_EQ(StanOknaGlownego.CisnienieHPa, 900);
    EXPECT_EQ(UstawieniaWykresu.Edit1, "90000");
    for (int i = 1; i <= 2; ++i) {
        TPunktWykresu oczekiwany = Wykres.Punkty[i];
        // Recalculating a point that is already right for 90000 Pa must change nothing. A derived
        // value left over from 101325 Pa would make the two differ.
        PrzeliczWlasnosciPunktu(oczekiwany, 90000);
        EXPECT_EQ(Wykres.Punkty[i], oczekiwany);
    }
    // At fixed moisture the vapour pressure follows the total pressure. For x = 0.012 it is about
    // 1918 Pa at 101325 and about 1704 Pa at 90000, so the relative humidity at 25 °C drops.
    EXPECT_LT(Wykres.Punkty[1].RH, rhPrzy101325);
}

TEST_F(ChartProject, SaveStoresZeroAs101300SaveAsKeepsItAndZeroOpensAt101325)
{
    punkt("A", 20, 0.008);
    ASSERT_TRUE(ZapiszWykresProjektu(plik("save.vyc"), QStringLiteral("0"), false));
    EXPECT_EQ(cisnienieWPliku(czytaj(plik("save.vyc"))), 101300);
    ASSERT_TRUE(ZapiszWykresProjektu(plik("saveas.vyc"), QStringLiteral("0"), true));
    EXPECT_EQ(cisnienieWPliku(czytaj(plik("saveas.vyc"))), 0);
    // The pressure text may use a decimal comma. 98765.5 has an exact binary form, so comparing
    // for equality is sound.
    ASSERT_TRUE(ZapiszWykresProjektu(plik("comma.vyc"), QStringLiteral("98765,5"), true));
    EXPECT_EQ(cisnienieWPliku(czytaj(plik("comma.vyc"))), 98765.5);

    // A stored 0 is no working pressure: the chart, the settings field and the
    // up-down all show the 101325 Pa it opens at, so a later Save stores that.
    ASSERT_TRUE(OtworzWykresProjektu(plik("saveas.vyc")));
    EXPECT_EQ(CisnienieBarometryczne, 101325);
    EXPECT_EQ(UstawieniaWykresu.Edit1, "101325");
    EXPECT_EQ(StanOknaGlownego.CisnienieHPa, 1013);
}

TEST_F(ChartProject, PressureTextThatIsNoNumberWritesNothing)
{
    punkt("A", 20, 0.008);
    WykresZmieniony = true;
    QString blad;
    EXPECT_FALSE(ZapiszWykresProjektu(plik("x.vyc"), QStringLiteral("abc"), true, &blad));
    EXPECT_FALSE(blad.isEmpty());
    // The text has to be checked before the file is created, otherwise an empty or partial file
    // would be left behind.
    EXPECT_FALSE(QFile::exists(plik("x.vyc")));
    EXPECT_TRUE(WykresZmieniony);
    EXPECT_TRUE(PlikWykresu.isEmpty());
}

TEST_F(ChartProject, HundredByteFileFailsLeavingEmptyTablesAndAnUnnamedChart)
{
    punkt("A", 20, 0.008);
    przemiana("A", "A");
    // With the earlier name still in place after a failed open, a plain Save could put the emptied
    // chart over earlier.vyc.
    PlikWykresu = plik("earlier.vyc");
    TytulPliku = " - " + PlikWykresu;
    // 100 bytes match neither the 15368 of the newer record nor the 10968 of the older one.
    pisz(plik("bad.vyc"), QByteArray(100, 'x'));
    QString blad;
    EXPECT_FALSE(OtworzWykresProjektu(plik("bad.vyc"), &blad));
    EXPECT_FALSE(blad.isEmpty());
    EXPECT_EQ(IlePunktow, 0);
    EXPECT_EQ(IlePrzemian, 0);
    EXPECT_TRUE(Wykres.Punkty[1].Nazwa.isEmpty());
    EXPECT_TRUE(PlikWykresu.isEmpty());
    EXPECT_EQ(TytulPliku, " - noname.vyc");

    // A file that does not exist ends the same way as one of the wrong size: false, and the chart
    // stays unnamed.
    EXPECT_FALSE(OtworzWykresProjektu(plik("missing.vyc"), &blad));
    EXPECT_TRUE(PlikWykresu.isEmpty());
}

TEST_F(ChartProject, FailedOpenEmptiesTheTablesButKeepsElementsZonesAndUndo)
{
    pelnyWykres();
    // Puts an entry on the undo list, so the count compared at the end is not trivially zero.
    ZapiszStanCofania(Wykres, IlePunktow, IlePrzemian, IleWspolczynnikow);
    const int cofniecia = IleCofniec;
    ASSERT_GT(cofniecia, 0);
    Elementy[1].Tekst = "note";
    IleElementow = 1;
    Strefy[1].Nazwa = "zone";
    IleStref = 1;
    IleMieszan = 2;
    WynikiPrzemian[1].Qt = "12,5";
    pisz(plik("bad.vyc"), QByteArray(100, 'x'));

    EXPECT_FALSE(OtworzWykresProjektu(plik("bad.vyc")));
    EXPECT_EQ(IlePunktow, 0);
    EXPECT_EQ(IlePrzemian, 0);
    EXPECT_EQ(IleWspolczynnikow, 0);
    EXPECT_EQ(IleMieszan, 0);
    EXPECT_TRUE(Wykres.Wspolczynniki[1].Nazwa.isEmpty());
    EXPECT_TRUE(WynikiPrzemian[1].Qt.isEmpty());
    // Place 50 was never filled here, yet it must also hold the default label position "_P" and
    // not an empty text.
    for (int i : {1, 50}) EXPECT_EQ(Wykres.Punkty[i].PolozenieOpisu.str(), "_P");
    EXPECT_EQ(IleElementow, 1);
    EXPECT_EQ(Elementy[1].Tekst.str(), "note");
    EXPECT_EQ(IleStref, 1);
    EXPECT_EQ(IleCofniec, cofniecia);
}

TEST_F(ChartProject, FailedSaveKeepsTheOldFileAndTheChartChanged)
{
    punkt("A", 20, 0.008);
    QString blad;
    WykresZmieniony = true;
    // The parent folders do not exist and the save must not create them, so the write fails
    // although name and pressure are fine.
    EXPECT_FALSE(ZapiszWykresProjektu(katalog.filePath("no/such/folder/a.vyc"), "101325", true, &blad));
    EXPECT_FALSE(blad.isEmpty());
    EXPECT_TRUE(WykresZmieniony);
    EXPECT_TRUE(PlikWykresu.isEmpty());
}

// Makes a folder read-only for this process: by its permissions, or for the
// superuser (who ignores them) by the immutable attribute. False when neither works.
bool ZablokujFolder(const QString& folder, bool blokuj)
{
    if (geteuid() != 0) {
        // Read and execute rights stay, because without them the files inside could not be
        // reached. Only the write right, which is needed to add, rename or remove entries, comes
        // and goes.
        const auto prawa = QFile::ReadOwner | QFile::ExeOwner | (blokuj ? QFile::Permissions() : QFile::WriteOwner);
        return QFile::setPermissions(folder, prawa);
    }
    // QProcess::execute gives a negative number when the program cannot start or crashes, so a
    // missing chattr also counts as failure.
    return QProcess::execute(QStringLiteral("chattr"), {blokuj ? QStringLiteral("+i") : QStringLiteral("-i"), folder}) == 0;
}

TEST_F(ChartProject, SaveIntoAReadOnlyFolderKeepsTheOldFile)
{
    punkt("A", 20, 0.008);
    WykresZmieniony = true;
    const QString ro = katalog.filePath("ro");
    ASSERT_TRUE(QDir().mkpath(ro));
    pisz(ro + "/old.vyc", "old");
    // The lock covers the folder's entries, while old.vyc itself stays writable. The save is still
    // expected to fail, so it must not work by overwriting the old file in place.
    if (!ZablokujFolder(ro, true)) GTEST_SKIP() << "no way to make a folder read-only here";
    QString blad;
    const bool zapisano = ZapiszWykresProjektu(ro + "/old.vyc", "101325", false, &blad);
    // Unlocked before the checks, because the temporary folder cannot be removed at the end while
    // this one is still locked.
    ZablokujFolder(ro, false);
    EXPECT_FALSE(zapisano);
    EXPECT_FALSE(blad.isEmpty());
    EXPECT_EQ(czytaj(ro + "/old.vyc"), "old");
    EXPECT_TRUE(WykresZmieniony);
    EXPECT_TRUE(PlikWykresu.isEmpty());
}

TEST_F(ChartProject, OpenWidensTheAxesToThePointsWithHalvesToEven)
{
    // t is in °C and x in kg/kg, but xMax is in g/kg, so x = 0.055 is compared as 55.
    struct Wiersz {
        double t, x;
        int tMin, tMax, xMax;
    };
    const Wiersz tabela[] = {
        {45, 0.010, -30, 45, 35},    // R(45) = 40 (4.5 → 4), + 5
        {55, 0.010, -30, 65, 35},    // R(55) = 60
        {-47, 0.0005, -55, 40, 35},  // R(−47) = −50, − 5
        {20, 0.055, -30, 40, 65},    // R(55 g/kg) = 60, + 5
        {20, 0.025, -30, 40, 35},    // inside: no widening
    };
    for (const Wiersz& w : tabela) {
        SCOPED_TRACE(w.t);
        WyczyscTabeleWykresu();
        // Back to the default axes of −30 to 40 °C and 35 g/kg. Otherwise the 65 °C reached by the
        // second row would be the third row's starting limit.
        UstawieniaWykresu = TUstawieniaWykresu{};
        punkt("A", w.t, w.x);
        ASSERT_TRUE(ZapiszWykresProjektu(plik("w.vyc"), "101325", true));
        ASSERT_TRUE(OtworzWykresProjektu(plik("w.vyc")));
        EXPECT_EQ(UstawieniaWykresu.UpDown1.Position, w.tMin);
        EXPECT_EQ(UstawieniaWykresu.UpDown2.Position, w.tMax);
        EXPECT_EQ(UstawieniaWykresu.UpDown3.Position, w.xMax);
        EXPECT_EQ(UstawieniaWykresu.UpDown2.Max, 200);
        EXPECT_EQ(UstawieniaWykresu.UpDown3.Min, 3);
    }

    // A view chosen by hand keeps its range; the open then clears the flag.
    WyczyscTabeleWykresu();
    UstawieniaWykresu = TUstawieniaWykresu{};
    punkt("A", 80, 0.010);
    ASSERT_TRUE(ZapiszWykresProjektu(plik("w.vyc"), "101325", true));
    // Set after the save and right before the open. Without it, the point at 80 °C would need a
    // wider axis than the 40 °C expected below.
    WidokPowiekszony = true;
    ASSERT_TRUE(OtworzWykresProjektu(plik("w.vyc")));
    EXPECT_EQ(UstawieniaWykresu.UpDown2.Position, 40);
    EXPECT_FALSE(WidokPowiekszony);
}

TEST_F(ChartProject, NewChartEmptiesTablesAndForgetsFileLinkAndTools)
{
    pelnyWykres();
    PlikWykresu = "x.vyc";
    TytulPliku = " - x.vyc";
    WykresZmieniony = true;
    WidokPowiekszony = true;
    RodzajNarzedzia = 3;
    PierwszyNaroznik = true;
    WybranyElement = 2;
    StanOknaGlownego.Form27RadioButton8 = false;
    int odswiezenia = 0;
    ChartHooks.odswiezListeStref = [&] { ++odswiezenia; };

    NowyWykresProjektu();
    EXPECT_EQ(IlePunktow, 0);
    EXPECT_EQ(IlePrzemian, 0);
    EXPECT_EQ(IleWspolczynnikow, 0);
    EXPECT_EQ(Wykres.Wspolczynniki[5], TWspolczynnikKierunkowy{});
    EXPECT_TRUE(PlikWykresu.isEmpty());
    EXPECT_EQ(TytulPliku, " - noname.vyc");
    EXPECT_TRUE(AutomatPrzeplywu._nazwa_przemiany.isEmpty());
    EXPECT_FALSE(AutomatPrzeplywu._check);
    EXPECT_FALSE(WykresZmieniony);
    EXPECT_FALSE(WidokPowiekszony);
    EXPECT_EQ(RodzajNarzedzia, 0);
    EXPECT_FALSE(PierwszyNaroznik);
    EXPECT_EQ(WybranyElement, 0);
    EXPECT_TRUE(StanOknaGlownego.Form27RadioButton8);
    // One refresh of the zone list is expected for the whole command, so a repeated call fails as
    // well as a missing one.
    EXPECT_EQ(odswiezenia, 1);
}

TEST_F(ChartProject, CaptionLinesGoOnThePictureAndIntoTheBitmap)
{
    QImage obraz(400, 300, QImage::Format_RGB32);
    obraz.fill(Qt::white);
    // QImage shares its data until one side is changed, so this keeps the blank picture while the
    // caption is drawn on the other.
    const QImage czysty = obraz;
    DopiszPodpisWykresu(obraz, QPoint(200, 100), QStringLiteral("VY GRAF"), 101325);
    int ciemne = 0, pozaMiejscem = 0;
    for (int y = 0; y < obraz.height(); ++y)
        for (int x = 0; x < obraz.width(); ++x)
            if (obraz.pixel(x, y) != czysty.pixel(x, y)) {
                ++ciemne;
                // The caption has to stay right of x = 200 and between y = 100 and y = 160;
                // changed pixels outside that area are counted apart.
                if (x < 200 || y < 100 || y > 160) ++pozaMiejscem;
            }
    EXPECT_GT(ciemne, 50);
    EXPECT_EQ(pozaMiejscem, 0);

    ASSERT_TRUE(ZapiszObrazBMP(obraz, plik("c.bmp")));
    EXPECT_TRUE(czytaj(plik("c.bmp")).startsWith("BM"));
    const QImage wczytany(plik("c.bmp"));
    // The loader may choose another pixel format, so the picture is converted back before the
    // comparison.
    EXPECT_EQ(wczytany.convertToFormat(QImage::Format_RGB32), obraz);

    QString blad;
    EXPECT_FALSE(ZapiszObrazBMP(obraz, katalog.filePath("no/such/c.bmp"), &blad));
    EXPECT_FALSE(blad.isEmpty());
}

TEST_F(ChartProject, PrintFitKeepsProportionsAndScalesByPercentOver110)
{
    struct Wiersz {
        QSize obraz, strona;
        int procent;
        QRect oczekiwany;
    };
    // The margin stays 250 whatever the percentage. At 100 the width is 4960 × 100 / 110 =
    // 4509.09, and half of that, 2254.55, gives 2255. Height and width are rounded separately from
    // the exact values: in the third row, half of the rounded 2255 would give 1128 instead of
    // 1127.
    const Wiersz tabela[] = {
        {{1000, 500}, {4960, 7016}, 100, {250, 250, 4509, 2255}},  // wide: page width
        {{500, 1000}, {4960, 7016}, 100, {250, 250, 3189, 6378}},  // tall: page height
        {{1000, 500}, {4960, 7016}, 50, {250, 250, 2255, 1127}},   // 1127.27
        {{0, 500}, {4960, 7016}, 100, {}},                          // nothing to print
    };
    for (const Wiersz& w : tabela)
        EXPECT_EQ(DopasowanieWydruku(w.obraz, w.strona, w.procent), w.oczekiwany) << w.obraz.width();
}

TEST_F(ChartProject, PointListExportHasOneLinePerNodeAndOneTabPerLevel)
{
    punkt(QStringLiteral("Łąka"), 20, 0.008);
    punkt("B", 30, 0.010);
    WypelnijDrzewoPunktow(IlePunktow);
    ASSERT_TRUE(EksportujDrzewoPunktow(DrzewoPunktow(), plik("l.txt")));
    const QString tekst = QString::fromUtf8(czytaj(plik("l.txt")));
    QStringList linie = tekst.split('\n');
    // The text ends with a newline, so the split leaves one empty piece at the end, which is taken
    // off before counting.
    ASSERT_EQ(linie.takeLast(), "");
    // Two points give 2 lines without a tab and 9 indented lines for each point: 2 + 18 = 20. B
    // therefore stands at index 1 + 9 = 10.
    EXPECT_EQ(linie.size(), 20);
    EXPECT_EQ(linie.filter(QRegularExpression("^\t[^\t]")).size(), 18);
    EXPECT_EQ(linie[0], QStringLiteral("Łąka"));
    EXPECT_EQ(linie[10], "B");
}

}  // namespace
