// Two-season sizing: the request's split, the trial runs, the common airflow and the final runs.
#include "analysis_fixture.h"

#include "analysis/two_season.h"

#include <QStringList>

using namespace analysis;

namespace {

// The request puts the shared odzysk=70 before the summer word, then the summer part and the
// winter part. Every sized command in these tests, including the real-engine one at the end, comes
// from this one text.
const char* const kProsba =
    "analiza dwusezonowa odzysk=70 lato: chlodnica zyski q=20 mw=2 pomieszczenie t=24 rh=50 zima: nagrzewnica zyski "
    "q=-15 mw=1 pomieszczenie t=20 rh=40";

// Replaces the sizing engine with a recorder, so a test sees the exact commands that
// AnalizaDwusezonowa issues and decides what each trial finds. Data goes back the way the real
// command reads it: a trial leaves its airflow in OstatniaAnaliza.V, and a final run raises
// BilansDoPoprawy to show that the command lowers it again.
class TwoSeasonTest : public AnalysisTest {
protected:
    void SetUp() override
    {
        AnalysisTest::SetUp();
        Polski(false);
        // The lambda holds this fixture's pointer and reads lato and zima at call time, so a test
        // can change them after SetUp.
        UstawSilnikDwusezonowy([this](const QString& k) {
            komendy << k;
            // Sampled while the command is still running; after it returns the flag is already
            // down.
            flagi.push_back(DoborDwusezonowyTrwa);
            // A trial leaves a question behind that the command must clear.
            assistant::PytanieOczekujace = QStringLiteral("?");
            // The closing word separates a trial from a final run, and only trials report an
            // airflow.
            if (k.endsWith(QLatin1String(" probny")))
                OstatniaAnaliza.V = k.contains(QLatin1String("system lato")) ? lato : zima;
            else
                BilansDoPoprawy = true;
        });
    }
    void TearDown() override
    {
        // The installed engine points into this fixture, so it has to go before the object is
        // destroyed; otherwise a later test would call into a dead one.
        UstawSilnikDwusezonowy(nullptr);
        AnalysisTest::TearDown();
    }
    // Trial commands carry no vmin=, so this filter leaves just the final runs, in the order they
    // were issued.
    QStringList Koncowe() const { return komendy.filter(QStringLiteral("vmin=")); }

    QStringList komendy;
    std::vector<bool> flagi;
    // The airflow each trial reports. With these defaults winter needs more, 2600 against 2400.
    double lato = 2400, zima = 2600;
};

TEST_F(TwoSeasonTest, WinterSetsTheCommonAirflow)
{
    EXPECT_TRUE(AnalizaDwusezonowa(QString::fromUtf8(kProsba)));
    ASSERT_EQ(komendy.size(), 4);
    // Each command is rebuilt as system word, shared part, season part. The colon after the season
    // word is gone, and the trials run summer first.
    EXPECT_EQ(komendy[0], QStringLiteral("analiza system lato odzysk=70 chlodnica zyski q=20 mw=2 pomieszczenie t=24 "
                                         "rh=50 probny"));
    EXPECT_EQ(komendy[1], QStringLiteral("analiza system zima odzysk=70 nagrzewnica zyski q=-15 mw=1 pomieszczenie "
                                         "t=20 rh=40 probny"));
    // The season with the larger airflow is drawn first with vmin=2600. The other follows with the
    // same minimum and "ten sam", so summer is raised from 2400 to 2600.
    EXPECT_EQ(komendy[2], QStringLiteral("analiza system zima odzysk=70 nagrzewnica zyski q=-15 mw=1 pomieszczenie "
                                         "t=20 rh=40 vmin=2600"));
    EXPECT_EQ(komendy[3], QStringLiteral("analiza system lato odzysk=70 chlodnica zyski q=20 mw=2 pomieszczenie t=24 "
                                         "rh=50 vmin=2600 ten sam"));
    // The flag must be up during both trials and both final runs, then down once the command
    // returns.
    EXPECT_EQ(flagi, std::vector<bool>(4, true));
    EXPECT_FALSE(DoborDwusezonowyTrwa);
    // The fake final runs set this to true, so false here proves that the command resets it.
    EXPECT_FALSE(BilansDoPoprawy);
    EXPECT_TRUE(assistant::PytanieOczekujace == QStringLiteral("?"));  // left by the last final run, not a trial
    const QStringList& o = assistant::OdpowiedziAsystenta();
    // One announcement and one summary; the fake engine adds no replies of its own.
    ASSERT_EQ(o.size(), 2);
    EXPECT_TRUE(o[0].startsWith(QStringLiteral("Two-season sizing: computing summer and winter separately")));
    EXPECT_TRUE(o[1].startsWith(QStringLiteral("Two-season design done: summer 2400 m3/h, winter 2600 m3/h -> common "
                                               "airflow 2600 m3/h (set by winter). Both systems drawn side by side")));
    // Each matching log entry adds one, because the bool converts to 0 or 1. Entries with another
    // tag are skipped, and the text must hold both the airflow found and the command that found
    // it.
    int logi = 0;
    for (const auto& [znacznik, tekst] : assistant::LogAsystenta())
        if (znacznik == QLatin1String("DWUSEZON-PROBNY"))
            logi += tekst.startsWith(QStringLiteral("lato Vn=2400  [analiza system lato odzysk=70"))
                    || tekst.startsWith(QStringLiteral("zima Vn=2600  [analiza system zima"));
    EXPECT_EQ(logi, 2);
}

TEST_F(TwoSeasonTest, OutcomesOfTheTrials)
{
    // One pair of trial airflows and what the command should make of it; -1 stands for a trial
    // that found no airflow.
    struct Case {
        const char* name;
        double lato, zima;
        const char* pierwsza;  // start of the first final run, empty: none
        const char* koniec;    // start of the last reply
    };
    // On a tie summer leads, so winter must be strictly larger to go first. A failed season
    // borrows the other's airflow: 1800 and -1 are reported as 1800 and 1800. When both fail there
    // is no final run at all.
    const Case cases[] = {
        {"tie: summer first", 2000, 2000, "analiza system lato", "Two-season design done: summer 2000 m3/h, winter "
                                                                 "2000 m3/h -> common airflow 2000 m3/h (set by summer)"},
        {"winter fails", 1800, -1, "analiza system lato", "Two-season design done: summer 1800 m3/h, winter 1800 m3/h"},
        {"both fail", -1, -1, "", "Could not size either season - check the data"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one fixture, so without this Koncowe would also count the final runs of
        // the case before.
        komendy.clear();
        assistant::WyczyscSesje();
        lato = c.lato;
        zima = c.zima;
        AnalizaDwusezonowa(QString::fromUtf8(kProsba));
        const QStringList k = Koncowe();
        // Tests the first character: an empty text means that no final run is expected.
        if (*c.pierwsza) {
            ASSERT_EQ(k.size(), 2);
            EXPECT_TRUE(k[0].startsWith(QString::fromUtf8(c.pierwsza)));
            // The larger value also covers a failed season, since max(1800, -1) gives vmin=1800.
            EXPECT_TRUE(k[1].endsWith(QStringLiteral("vmin=%1 ten sam").arg(std::max(c.lato, c.zima))));
        } else {
            EXPECT_TRUE(k.isEmpty());
        }
        EXPECT_TRUE(assistant::OdpowiedziAsystenta().last().startsWith(QString::fromUtf8(c.koniec)));
        EXPECT_FALSE(DoborDwusezonowyTrwa);
    }
}

TEST_F(TwoSeasonTest, RefusedFirstFinalRunEndsTheCommand)
{
    // Takes the place of the engine from SetUp; TearDown removes this one too.
    UstawSilnikDwusezonowy([this](const QString& k) {
        komendy << k;
        // Both trials give 2000, so sizing succeeds and the refusal can only come from a final
        // run.
        if (k.endsWith(QLatin1String(" probny")))
            OstatniaAnaliza.V = 2000;
        else
            AnalizaOdrzucona = true;
    });
    AnalizaDwusezonowa(QString::fromUtf8(kProsba));
    // After the refusal the second system is not attempted, and the summary that a full run adds
    // as its second reply is missing.
    EXPECT_EQ(Koncowe().size(), 1);
    EXPECT_EQ(assistant::OdpowiedziAsystenta().size(), 1);
    // The early exit must lower the flag as well, or later analyses would still look like part of
    // a two-season run.
    EXPECT_FALSE(DoborDwusezonowyTrwa);
}

TEST_F(TwoSeasonTest, RequestSplit)
{
    // Winter first: the shared part ends before the winter word.
    TCzesciSezonow c = RozdzielSezony(QStringLiteral("Analiza DWUSEZONOWA centrala mieszanie=30 ZIMA - nagrzewnica "
                                                     "q=-5 LATO: chłodnica q=10"));
    // The parts are read only after the split reports success.
    ASSERT_TRUE(c.Jest);
    // Records the order in the text, not the order of the runs.
    EXPECT_FALSE(c.LatoPierwsze);
    // The command words and "centrala" are dropped from the shared part. Season words match in any
    // letter case, and the dash or colon after them is removed, while the minus in q=-5 stays.
    EXPECT_EQ(c.Wspolna, QStringLiteral("mieszanie=30"));
    EXPECT_EQ(c.Zima, QStringLiteral("nagrzewnica q=-5"));
    EXPECT_EQ(c.Lato, QStringLiteral("chłodnica q=10"));
    // "lato" inside a longer word still counts; the part starts after the whole word.
    c = RozdzielSezony(QStringLiteral("dwusezon latowy: a zima: b"));
    EXPECT_EQ(c.Lato, QStringLiteral("a"));
    // One season alone is not a split, even with the two-season word present.
    EXPECT_FALSE(RozdzielSezony(QStringLiteral("analiza dwusezonowa lato chlodnica")).Jest);
    // Leading blanks, dashes and colons go in any mixture, and so does the trailing blank.
    EXPECT_EQ(OczyscCzescSezonu(QStringLiteral("  -: - x ")), QStringLiteral("x"));
    // The result is the index just past the last letter: a digit ends the word, so "ab1" gives 2.
    EXPECT_EQ(KoniecSlowa(QStringLiteral("ab1"), 0), 2);

    // An incomplete request is answered before the engine is called, so not even a trial is
    // recorded.
    AnalizaDwusezonowa(QStringLiteral("analiza dwusezonowa lato chlodnica"));
    EXPECT_TRUE(komendy.isEmpty());
    EXPECT_TRUE(assistant::OdpowiedziAsystenta().last().startsWith(QStringLiteral("Two-season sizing needs BOTH")));
}

}  // namespace

// The real engine: both systems drawn, the second with "_2" names.
TEST_F(AnalysisTest, TwoSeasonDrawsBothSystems)
{
    // The plain fixture installs no fake engine and does not switch to English, hence the Polish
    // reply below.
    AnalizaDwusezonowa(QString::fromUtf8(kProsba));
    EXPECT_FALSE(DoborDwusezonowyTrwa);
    EXPECT_GT(OstatniPunktONazwie(QStringLiteral("RA")), 0);
    EXPECT_GT(OstatniPunktONazwie(QStringLiteral("RA_2")), 0);
    // Unlike the fake engine above, the real final runs leave no question open.
    EXPECT_TRUE(assistant::PytanieOczekujace.isEmpty());
    EXPECT_TRUE(assistant::OdpowiedziAsystenta().last().startsWith(QStringLiteral("Dobor dwusezonowy gotowy: lato ")))
        << assistant::OdpowiedziAsystenta().join(u'\n').toStdString();
}
