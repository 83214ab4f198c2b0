// The comparison artefacts' tables and the chart load of "wczytaj_vyc": number
// and text cells, the command file's scenarios, the section capacities, the
// files' byte form, and the load's size check, axes and pressure.
#include "chart/chart_document.h"
#include "chart/chart_file.h"
#include "chart/chart_settings.h"
#include "chart/view.h"
#include "physics/humid_air.h"
#include "selftest/comparison_artefacts.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace {

using namespace selftest;

TEST(ArtefaktyTabele, NumberCellsUseAPointAndFifteenDigits)
{
    // Cells are compared as text, so the capital E and the point belong to the format, and 1/3
    // must stop after fifteen threes.
    struct Wiersz {
        double v;
        const char* tekst;
    } const wiersze[] = {
        {std::nan(""), ""},       // NaN: an empty cell
        {24.5, "24.5"},           // '.', never the program's comma
        {-3, "-3"},
        {1.0 / 3, "0.333333333333333"},  // 15 significant digits
        {1e-11, "1E-11"},
        {101325, "101325"},
    };
    for (const Wiersz& w : wiersze) EXPECT_EQ(LiczbaDoCsv(w.v), QString::fromLatin1(w.tekst)) << w.tekst;
    // The rows tested below must split into these same widths, 17 for WierszSekcji and 34 for
    // WierszBezAnalizy, so a column added to a header needs its cell in the rows too.
    EXPECT_EQ(PoliczKolumny(NaglowekSekcji), 17);
    EXPECT_EQ(PoliczKolumny(NaglowekPodsumowania), 34);
}

TEST(ArtefaktyTabele, CommandFileSplitsIntoScenarios)
{
    // The three escapes are separate characters here. toLatin1 below turns them back into the
    // bytes EF BB BF, which fromUtf8 then decodes as a file's byte order mark. The sample must
    // keep to Latin-1 characters for that round trip.
    const QString plik = QStringLiteral("\xEF\xBB\xBF# komentarz\r\n"
                                        "a | punkt A t=20\r\n"
                                        "  \r\n"
                                        "a|punkt B t=30 ; x=5\r\n"
                                        "bez kreski\r\n"
                                        "b| \r\n"
                                        "b|analiza\r\n"
                                        "A|inny przypadek\r\n"
                                        "a|znowu a\r\n"
                                        "c|x|y\r\n");
    const QList<TScenariuszArtefaktow> s = PodzielNaScenariusze(QString::fromUtf8(plik.toLatin1()));
    // The comment, the blank line and the line without a bar yield nothing, and the blank one does
    // not end the run of "a". Blanks around the id are dropped, so "a |" and "a|" share a
    // scenario.
    const QList<TScenariuszArtefaktow> oczekiwane{
        {"a", {"punkt A t=20", "punkt B t=30 ; x=5"}},  // consecutive lines with one id
        {"b", {"analiza"}},                              // an empty command is skipped
        {"A", {"inny przypadek"}},                       // ids compared exactly
        {"a", {"znowu a"}},                              // an id that comes back starts a new scenario
        {"c", {"x|y"}},                                  // the id ends at the first '|'
    };
    EXPECT_EQ(s, oczekiwane);
}

TEST(ArtefaktyTabele, LoadCommandOnItsFirstTwelveCharacters)
{
    // The word has eleven characters and the blank after it is the twelfth. Letter case is ignored
    // within these twelve, and the path is trimmed at both ends.
    struct Wiersz {
        const char *komenda, *sciezka;  // null: not a load
    } const wiersze[] = {
        {"wczytaj_vyc a.vyc", "a.vyc"},
        {"WCZYTAJ_VYC  a.vyc ", "a.vyc"},
        {"Wczytaj_Vyc sub/b.vyc", "sub/b.vyc"},
        {"wczytaj_vyca.vyc", nullptr},  // no blank after the word: the dispatcher's
        {"wczytaj_vyc", nullptr},
        {"wczytaj vyc a.vyc", nullptr},
    };
    for (const Wiersz& w : wiersze) {
        QString sciezka;
        EXPECT_EQ(KomendaWczytaniaWykresu(QString::fromLatin1(w.komenda), sciezka), w.sciezka != nullptr) << w.komenda;
        // For a command that is not a load, the test fixes no value for the path.
        if (w.sciezka) {
            EXPECT_EQ(sciezka, QString::fromLatin1(w.sciezka)) << w.komenda;
        }
    }
}

TEST(ArtefaktyTabele, SectionCapacitiesFromTheDryAirMassFlow)
{
    const double p = 101325;
    const TStanSekcji zimne{0, 0.003, 0.8, entalpia(0.003, 0)};
    const TStanSekcji cieple{20, 0.003, 0.2, entalpia(0.003, 20)};
    const TStanSekcji wilgotne{20, 0.008, 0.55, entalpia(0.008, 20)};
    // Dry-air mass flow in kg/s, from the density at the first state. The section's 3600 m3/h is 1
    // m3/s, so m equals the density in number.
    const double m = gestosc_sucha(0.003, 0, p) * 3600 / 3600;
    const auto pola = [&](const TStanSekcji& a, const TStanSekcji& b) {
        return WierszSekcji({"s1", 2, "grzanie", "A", "B", a, b, 3600}, p).split(u';');
    };

    const QStringList sucha = pola(zimne, cieple);
    ASSERT_EQ(sucha.size(), 17);
    EXPECT_EQ(sucha.mid(0, 5), (QStringList{"s1", "2", "grzanie", "A", "B"}));
    EXPECT_EQ(sucha[6], QStringLiteral("3"));   // x in g/kg
    EXPECT_EQ(sucha[10], QStringLiteral("20"));  // RH in %
    // Sensible heat uses the moisture of the first state: (1.005 + 1.84 * 0.003) * 20 = 20.2104 kJ
    // per kg of dry air, times m. The humid section below is held to the same figure although its
    // air ends at 0.008.
    const double qs = (1.005 + 1.84 * 0.003) * 20 * m;
    EXPECT_NEAR(sucha[12].toDouble(), qs, 1e-9);
    // Compared as text: the two cells must hold the very same number, not merely agree within a
    // tolerance.
    EXPECT_EQ(sucha[11], sucha[12]) << "no moisture change: Qt = Qs";
    EXPECT_EQ(sucha[13], QStringLiteral("0"));
    EXPECT_EQ(sucha[14], QStringLiteral("0"));
    EXPECT_NEAR(sucha[16].toDouble(), m * 3600, 1e-9);

    const QStringList mokra = pola(zimne, wilgotne);
    // With a real moisture change the total comes from the enthalpy difference, and the latent
    // cell is what remains after the sensible part.
    const double qt = m * (wilgotne.H - zimne.H);
    EXPECT_NEAR(mokra[11].toDouble(), qt, 1e-9);
    EXPECT_NEAR(mokra[13].toDouble(), qt - qs, 1e-9);
    // The gain is 0.008 - 0.003 = 0.005 kg/kg, so the cell holds 18 * m, in kg/h.
    EXPECT_NEAR(mokra[14].toDouble(), m * 0.005 * 3600, 1e-9);

    // Below 5e-6 kg/kg the moisture counts as unchanged.
    const QStringList prawie = pola(zimne, {20, 0.003004, 0.2, entalpia(0.003004, 20)});
    // The difference here is 4e-6 kg/kg, so Qt falls back to Qs even though the enthalpy passed in
    // was computed for 0.003004.
    EXPECT_EQ(prawie[11], prawie[12]);
    EXPECT_EQ(prawie[14], QStringLiteral("0"));
}

TEST(ArtefaktyTabele, NoAnalysisRowKeepsThirtyFourColumns)
{
    // The id, a command and a reply each contain a semicolon. One left unreplaced would add a cell
    // and shift the columns after it, which the count of 34 catches.
    const QString w = WierszBezAnalizy(QStringLiteral("s;1"), {QStringLiteral("analiza; lato"), QStringLiteral("punkt A")},
                                       QStringLiteral("odp 1\r\nodp; 2\r\n"));
    const QStringList pola = w.split(u';');
    ASSERT_EQ(pola.size(), 34);
    EXPECT_EQ(pola[0], QStringLiteral("s,1"));
    EXPECT_EQ(pola[1], QStringLiteral("(uklad NIE powstal - komenda nie zbudowala analizy)"));
    EXPECT_EQ(pola[30], QStringLiteral("analiza, lato | punkt A"));
    // Each CR LF becomes " || ", the closing one included, hence the separator at the end.
    EXPECT_EQ(pola[33], QStringLiteral("odp 1 || odp, 2 || "));
    // The notice is followed by 29 separators before the commands and 3 before the replies.
    const qsizetype po = w.indexOf(u')') + 1;
    EXPECT_EQ(w.mid(po, 29), QString(29, u';'));
    EXPECT_EQ(w.mid(po + 29, 7), QStringLiteral("analiza"));
    EXPECT_TRUE(w.contains(QStringLiteral("punkt A;;;odp 1")));
}

TEST(ArtefaktyTabele, FilesAreUtf8WithAMarkAndCrLf)
{
    // The literal is split after \xBF because the 'a' that follows is a hex digit and would be
    // read as part of the escape. The last line ends in CR LF as well.
    EXPECT_EQ(TekstPlikuArtefaktu({QStringLiteral("a;b"), QStringLiteral("ż")}), QByteArray("\xEF\xBB\xBF" "a;b\r\n\xC5\xBC\r\n"));
    QTemporaryDir dir;
    EXPECT_TRUE(ZapiszPlikArtefaktu(dir.filePath("x.csv"), {QStringLiteral("a")}));
    // The folder "brak" does not exist; the writer reports failure instead of creating it.
    EXPECT_FALSE(ZapiszPlikArtefaktu(dir.filePath("brak/x.csv"), {QStringLiteral("a")}));
}

// The load of a chart file: the fixture chart, the axes before and after.
class WczytanieArtefaktu : public ::testing::Test {
protected:
    void SetUp() override
    {
        WyczyscTabeleWykresu();
        auto& u = UstawieniaWykresu;
        // UpDown1 carries TMin, UpDown2 TMax and UpDown3 XMax. Their positions are set to agree
        // with ZakresOsi, so a load starts from axes and controls that match.
        u.UpDown1.UstawZakres(-60, 197);
        u.UpDown2.UstawZakres(-57, 200);
        u.UpDown3.UstawZakres(3, 200);
        u.UpDown1.UstawPozycje(-20);
        u.UpDown2.UstawPozycje(40);
        u.UpDown3.UstawPozycje(30);
        ZakresOsi = {40, -20, 30, 0};
        CisnienieBarometryczne = 101325;
        // Both flags start as true so that finding them false after a load shows that the load
        // itself reset them.
        WidokPowiekszony = true;
        WykresZmieniony = true;
    }
    void TearDown() override
    {
        WyczyscTabeleWykresu();
        CisnienieBarometryczne = 101325;
        WidokPowiekszony = false;
    }
    // A chart file with points (t, x g/kg) at the pressure p.
    QString Plik(const QList<std::pair<double, double>>& punkty, double p, int rozmiar = 0)
    {
        // Only name, temperature and moisture are filled in; H keeps its default of 0, which a
        // later test relies on. Points are numbered from 1.
        TRekordWykresu r;
        int i = 0;
        for (auto [t, x] : punkty) {
            TPunktWykresu& pt = r.Punkty[++i];
            pt.Nazwa = QStringLiteral("P%1").arg(i);
            pt.T = t;
            pt.X = x / 1000;
        }
        r.Cisnienie = p;
        QByteArray b = ObrazRekorduWykresu(r);
        // A size of 0 keeps the whole record; another value cuts the file short.
        if (rozmiar) b.truncate(rozmiar);
        // The counter gives each call its own file, so one test can hold several at once.
        const QString sciezka = dir.filePath(QStringLiteral("w%1.vyc").arg(++ile));
        QFile f(sciezka);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        // The file is closed when f goes out of scope, so the bytes are written out before the
        // caller opens the path.
        f.write(b);
        return sciezka;
    }
    QTemporaryDir dir;
    int ile = 0;
};

TEST_F(WczytanieArtefaktu, AxesWidenInStepsOfFiveOnlyWhenAPointReachesThem)
{
    // An axis moves by 5 until the point lies strictly inside it. For x = 36 the maximum goes from
    // 30 to 35, which is still too small, then to 40; for t = -32 the minimum goes -25, -30, -35.
    // XMin stays 0 throughout.
    struct Wiersz {
        const char* nazwa;
        QList<std::pair<double, double>> punkty;
        TZakresOsi zakres;  // TMax, TMin, XMax, XMin
    } const wiersze[] = {
        {"inside", {{20, 10}, {-19, 29.9}}, {40, -20, 30, 0}},
        {"x at its maximum", {{20, 30}}, {40, -20, 35, 0}},
        {"x past it by more than a step", {{20, 36}}, {40, -20, 40, 0}},
        {"t at both ends", {{40, 5}, {-20, 5}}, {45, -25, 30, 0}},
        {"t far below", {{-32, 1}}, {40, -35, 30, 0}},
        {"no points", {}, {40, -20, 30, 0}},
    };
    for (const Wiersz& w : wiersze) {
        // Restores the starting axes for each row; otherwise one row would begin with the axes
        // widened by the row before.
        SetUp();
        WczytajWykresArtefaktu(Plik(w.punkty, 98000));
        EXPECT_EQ(ZakresOsi, w.zakres) << w.nazwa;
        EXPECT_EQ(UstawieniaWykresu.UpDown2.Position, w.zakres.TMax) << w.nazwa;
        EXPECT_EQ(UstawieniaWykresu.UpDown1.Position, w.zakres.TMin) << w.nazwa;
        EXPECT_EQ(UstawieniaWykresu.UpDown3.Position, w.zakres.XMax) << w.nazwa;
        EXPECT_EQ(IlePunktow, w.punkty.size()) << w.nazwa;
        // SetUp leaves 101325, so 98000 can only have come from the file.
        EXPECT_EQ(CisnienieBarometryczne, 98000) << w.nazwa;
        EXPECT_EQ(UstawieniaWykresu.Edit1(), QStringLiteral("98000")) << w.nazwa;
        EXPECT_FALSE(WykresZmieniony) << w.nazwa;
        EXPECT_FALSE(WidokPowiekszony) << w.nazwa;
    }
}

TEST_F(WczytanieArtefaktu, PointsAreNotRecomputedAndHostileValuesStayBounded)
{
    // Huge coordinates must not drive the axes without end: widening stops at the controls' upper
    // limits, both 200 after SetUp.
    WczytajWykresArtefaktu(Plik({{25, 10}, {1e300, 1e300}}, -5));
    // A recomputed enthalpy for 25 C and 10 g/kg would be about 50 kJ/kg, so 0 shows that the
    // stored field was left alone.
    EXPECT_EQ(Wykres.Punkty[1].H, 0) << "the stored properties are used as they are";
    // The -5 from the file is ignored and the pressure from SetUp stays in force.
    EXPECT_EQ(CisnienieBarometryczne, 101325) << "a pressure that is not positive";
    EXPECT_EQ(ZakresOsi.TMax, UstawieniaWykresu.UpDown2.Max);
    EXPECT_EQ(ZakresOsi.XMax, UstawieniaWykresu.UpDown3.Max);
}

TEST_F(WczytanieArtefaktu, ShortOrMissingFilesAreRefusedAndTheChartStays)
{
    // A valid chart is loaded first, so the refusals below have something to damage.
    WczytajWykresArtefaktu(Plik({{20, 5}}, 100000));
    // The cut file differs from the loaded chart in its number of points and its pressure, so even
    // a partial load would show in the checks.
    for (const QString& plik : {Plik({{30, 8}, {31, 9}}, 90000, RozmiarRekorduWykresuStarego),
                                dir.filePath(QStringLiteral("brak.vyc"))}) {
        EXPECT_THROW(WczytajWykresArtefaktu(plik), std::runtime_error) << plik.toStdString();
        EXPECT_EQ(IlePunktow, 1);
        EXPECT_EQ(CisnienieBarometryczne, 100000);
    }
}

}  // namespace
