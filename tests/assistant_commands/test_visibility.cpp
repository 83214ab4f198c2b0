// The visibility service: a process shows only with both ends visible, chains
// and season systems are found through shared end points, and the replies
// count what changed.
#include "chart_command_fixture.h"
#include "platform/qstring_print.h"

#include "analysis/last_analysis.h"
#include "assistant_commands/visibility.h"

#include <QSet>

namespace {

using assistant::UstawWidocznoscPunktowIPrzemian;

// Drives the visibility service directly, without a typed command, and checks both its reply and
// the chart's own tables. The steps inside a test build on each other, so what an earlier call hid
// decides what a later one counts.
class Visibility : public ChartCommands {
protected:
    void SetUp() override
    {
        ChartCommands::SetUp();
        // The season is global state that decides which system counts as summer's, so it is
        // cleared before and after each test.
        analysis::SezonOstatniejAnalizy = analysis::TSezon::Brak;
    }
    void TearDown() override
    {
        analysis::SezonOstatniejAnalizy = analysis::TSezon::Brak;
        ChartCommands::TearDown();
    }
    // A system OA → M → SA of two processes, with the given name suffix.
    void uklad(const QString& s)
    {
        // Order matters, because the tests address entries by number: on an empty chart the first
        // call fills points 1 to 3 and processes 1 and 2, a second call points 4 to 6 and
        // processes 3 and 4.
        punkt("OA" + s, 30, 0.010);
        punkt("M" + s, 26, 0.010);
        punkt("SA" + s, 16, 0.009);
        przemiana("OA" + s, "M" + s);
        przemiana("M" + s, "SA" + s);
    }
    QString wykonajUslugi(bool ukryj, bool lato, bool zima, QStringList nazwy, bool przemiany, bool punkty,
                          bool wszystko, int nr = 0, const QString& nieznana = {})
    {
        QString odp;
        UstawWidocznoscPunktowIPrzemian(ukryj, lato, zima, odp, nr, nieznana, 2, nazwy, int(nazwy.size()), przemiany,
                                        punkty, wszystko);
        return odp;
    }
    static bool rysowana(int k) { return Wykres.Przemiany[k].Rysuj; }
};

TEST_F(Visibility, PointsCarryTheirProcesses)
{
    uklad("");
    // M is an end of both processes, so hiding this one point takes both off the chart.
    EXPECT_EQ(wykonajUslugi(true, false, false, {"M"}, false, true, false), QStringLiteral("Ukryto 1 pkt (wraz z ich przemianami: 2)."));
    EXPECT_FALSE(rysowana(1));
    EXPECT_FALSE(rysowana(2));
    // Showing a process with a hidden end changes nothing.
    EXPECT_EQ(wykonajUslugi(false, false, false, {}, true, false, false, 1), QStringLiteral("Pokazano przemiane nr 1 (OA-M)."));
    EXPECT_FALSE(rysowana(1));
    // SA hidden as well: showing M again brings back only OA-M.
    wykonajUslugi(true, false, false, {"SA"}, false, true, false);
    // M-SA stays off because SA is still hidden, so only one process is counted.
    EXPECT_EQ(wykonajUslugi(false, false, false, {"M"}, false, true, false),
              QStringLiteral("Pokazano 1 pkt (wraz z ich przemianami: 1)."));
    EXPECT_TRUE(rysowana(1));
    EXPECT_FALSE(rysowana(2));

    // SA and M-SA are already hidden here, so hiding everything counts the remaining 2 points and
    // 1 process; showing everything then counts all 3 and 2.
    EXPECT_EQ(wykonajUslugi(true, false, false, {}, false, true, true), QStringLiteral("Ukryto wszystko: 2 pkt, 1 przemian."));
    EXPECT_EQ(wykonajUslugi(false, false, false, {}, false, true, true), QStringLiteral("Pokazano wszystko: 3 pkt, 2 przemian."));
    EXPECT_TRUE(rysowana(1));
    EXPECT_TRUE(rysowana(2));
    for (int i = 1; i <= 3; ++i) EXPECT_FALSE(Wykres.Punkty[i].Ukryty);

    EXPECT_EQ(wykonajUslugi(true, false, false, {}, false, false, false, 0, "XYZ"),
              QStringLiteral("Nie znalazlem punktu o nazwie XYZ."));
    // Both points exist, but they are linked only through M, and a pair of names needs a process
    // directly between them.
    EXPECT_EQ(wykonajUslugi(true, false, false, {"OA", "SA"}, true, false, false),
              QStringLiteral("Nie znalazlem przemiany miedzy OA i SA."));
    // The process was added as OA-M: the pair matches in either order and regardless of letter
    // case, and the reply repeats the names as given.
    EXPECT_EQ(wykonajUslugi(true, false, false, {"M", "oa"}, true, false, false), QStringLiteral("Ukryto przemiane M-oa."));
    EXPECT_FALSE(rysowana(1));
}

TEST_F(Visibility, SeasonSystems)
{
    uklad("");
    const QString nieWiem = QStringLiteral("Nie potrafie jednoznacznie wskazac ukladu lata/zimy - uzyj: ukryj przemiany "
                                           "od <punkt> (np. od OA albo OA_2).");
    uklad("_2");
    // With two systems and no season recorded, neither can be told to be summer's, so the service
    // asks for a point name instead.
    EXPECT_EQ(wykonajUslugi(true, true, false, {}, true, false, false), nieWiem);
    analysis::SezonOstatniejAnalizy = analysis::TSezon::Zima;  // the suffixed system is winter's
    EXPECT_EQ(wykonajUslugi(true, true, false, {}, true, false, false),
              QStringLiteral("Ukryto uklad LATA: 3 pkt, 2 przemian."));
    EXPECT_TRUE(Wykres.Punkty[1].Ukryty);
    EXPECT_FALSE(Wykres.Punkty[4].Ukryty);
    EXPECT_TRUE(rysowana(3));

    // One system, drawn by a summer analysis.
    WyczyscTabeleWykresu();
    uklad("");
    analysis::SezonOstatniejAnalizy = analysis::TSezon::Lato;
    // The only system belongs to summer, so the winter request is declined. The full count of 3
    // and 2 in the next call shows that this one hid nothing.
    EXPECT_EQ(wykonajUslugi(true, false, true, {}, true, false, false),
              QStringLiteral("Na wykresie jest tylko jeden uklad i wyglada na uklad drugiego sezonu - nic do zrobienia."));
    EXPECT_EQ(wykonajUslugi(true, true, false, {}, true, false, false),
              QStringLiteral("Ukryto uklad LATA: 3 pkt, 2 przemian."));
    WyczyscTabeleWykresu();
    EXPECT_EQ(wykonajUslugi(true, true, false, {}, true, false, false),
              QStringLiteral("Na wykresie nie ma przemian polaczonych w uklad."));
}

TEST_F(Visibility, ChainCollectsEachPointOnce)
{
    // 21 points in a row joined by 20 processes, and one loop back.
    for (int i = 0; i <= 20; ++i) punkt(QStringLiteral("C%1").arg(i), 10 + i, 0.008);
    for (int i = 0; i < 20; ++i) przemiana(QStringLiteral("C%1").arg(i), QStringLiteral("C%1").arg(i + 1));
    QList<int> punkty, przemiany;
    // Point 11 is C10, with ten points on either side, so the search has to follow processes in
    // both directions to reach all 21.
    assistant::ZbierzUklad(11, punkty, przemiany);  // from the middle
    EXPECT_EQ(punkty.size(), 21);
    EXPECT_EQ(przemiany.size(), 20);
    // A set drops repeats, so its size equals the list's only if no point was collected twice.
    EXPECT_EQ(QSet<int>(punkty.begin(), punkty.end()).size(), 21);
    // One name with the process flag hides the whole chain reached from that point, whereas two
    // names pick a single process.
    EXPECT_EQ(wykonajUslugi(true, false, false, {"C0"}, true, false, false),
              QStringLiteral("Ukryto lancuch od punktu C0: 21 pkt, 20 przemian."));
}

}  // namespace
