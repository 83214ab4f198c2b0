// The assistant's 40 ms tick against a scripted clock, scripted draws and a
// cursor the test moves: the request watchdog and the thinking time, sleep
// and dreams, tips, thinking and questioning poses, docking, auto-hide, the
// bubble's times and places, the computing animation and the quips file.
#include "assistant/chart_services.h"
#include "assistant/task_card.h"
#include "assistant/thinking_animation.h"
#include "mascot_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace assistant;

namespace {

const QString kTytul = QStringLiteral("VY-GRAF AI Assistant");

}  // namespace

// A hung request: the title counts the seconds, the flag holds through 300 s,
// clears after them with a "WATCHDOG" entry, and the title comes back.
TEST_F(MascotTest, WatchdogCountsTheSecondsAndClearsAHungRequest)
{
    ZapytanieWToku = true;
    LicznikZapytan = 1;
    LicznikZakonczonych = 0;
    widok.czatOtwarty = true;
    tyknij();
    const qint64 start = teraz;
    tyknij(25);
    EXPECT_EQ(widok.tytul, QStringLiteral("Thinking... 1 s"));

    teraz = start + 300'999;
    assistant::AsystentTimerTimer();
    EXPECT_TRUE(ZapytanieWToku);
    EXPECT_EQ(liczbaWpisow(QStringLiteral("WATCHDOG")), 0);

    teraz = start + 301'000;
    assistant::AsystentTimerTimer();
    EXPECT_FALSE(ZapytanieWToku);
    ASSERT_EQ(liczbaWpisow(QStringLiteral("WATCHDOG")), 1);
    EXPECT_EQ(LogAsystenta().last().second, QStringLiteral("flaga \"zapytanie w toku\" utknela - wyczyszczona po 301 s"));
    tyknij();
    EXPECT_EQ(widok.tytul, kTytul);
}

// A completion that counted the request clears a flag left set at the next tick.
TEST_F(MascotTest, FinishedCounterClearsTheRunningFlag)
{
    struct Wiersz {
        int zapytan, zakonczonych;
        bool wTokuPo;
    };
    for (const Wiersz& w : {Wiersz{2, 2, false}, Wiersz{2, 3, false}, Wiersz{3, 2, true}}) {
        SCOPED_TRACE(w.zapytan * 10 + w.zakonczonych);
        ZapytanieWToku = true;
        LicznikZapytan = w.zapytan;
        LicznikZakonczonych = w.zakonczonych;
        tyknij();
        EXPECT_EQ(ZapytanieWToku, w.wTokuPo);
    }
}

// 61 s away from the chart: asleep (pose 9); the first dream 3 ticks later, the
// next 1450 + a draw of 0..299 ticks after it; the cursor over the chart wakes
// the mascot with excitement 24 and hides the dream.
TEST_F(MascotTest, AwayFromTheChartTheMascotSleepsDreamsAndWakes)
{
    teraz += 60'000 - 40;
    tyknij();
    EXPECT_FALSE(MaskotkaSpi);
    tyknij();
    ASSERT_TRUE(MaskotkaSpi);
    EXPECT_EQ(StanMaskotki, 9);

    losowania = {3, 120};  // the dream, then the next dream's delay
    tyknij(2);
    EXPECT_FALSE(widok.dymek);
    tyknij();
    ASSERT_TRUE(widok.dymek);
    EXPECT_EQ(widok.tekstDymka, QStringLiteral("Zzz... mixing box... OA blending with RA..."));
    EXPECT_EQ(CzasDymka, 1800);

    const int pokazania = widok.pokazania;
    tyknij(1450 + 120 - 1);
    EXPECT_EQ(widok.pokazania, pokazania);
    tyknij();
    EXPECT_EQ(widok.pokazania, pokazania + 1);

    widok.nadWykresem = true;
    tyknij();
    EXPECT_FALSE(MaskotkaSpi);
    EXPECT_EQ(StanMaskotki, 0);
    EXPECT_EQ(OdliczaniePodniecenia, 24);
    EXPECT_FALSE(widok.dymek);
}

// Draws 24 and 25 give the same last dream; the name dreams carry the user's name.
TEST_F(MascotTest, DreamDrawsAndNames)
{
    EXPECT_EQ(TekstSnu(24), TekstSnu(25));
    EXPECT_EQ(TekstSnu(25), QStringLiteral("Zzz... my user knows psychrometrics like no one else..."));
    EXPECT_EQ(TekstSnu(9), QStringLiteral("Zzz... no one designs HVAC systems like my user..."));
    EXPECT_EQ(TekstSnu(0), QStringLiteral("Zzz... heating coil... so warm..."));
}

// Tips: after the threshold of 2250 + a draw of ticks with the mascot idle, and
// never the tip shown last.
TEST_F(MascotTest, TipsComeAfterTheThresholdAndNeverRepeat)
{
    widok.nadWykresem = true;  // awake
    losowania = {0};           // threshold 2250; later draws answer n − 1
    tyknij(2249);
    EXPECT_FALSE(widok.dymek);
    tyknij();
    ASSERT_TRUE(widok.dymek);
    EXPECT_EQ(widok.tekstDymka, TekstCiekawostki(11));
    EXPECT_EQ(OstatniaCiekawostka, 11);

    losowania = {11, 11, 4};
    PokazCiekawostke();
    EXPECT_EQ(widok.tekstDymka, TekstCiekawostki(4));
    EXPECT_TRUE(widok.tekstDymka.startsWith(QStringLiteral("Did you know VY-GRAF speaks 21 languages")));
}

// The thinking pose of a new request: the draw maps to 16, 18, 19 or 20, and a
// pose equal to the last one moves on to the next; the pose and its bubble go
// when the request ends.
TEST_F(MascotTest, ThinkingPoseNeverRepeatsTheLastOne)
{
    struct Wiersz {
        int ostatnia, losowanie, poza;
    };
    widok.czatOtwarty = true;  // no tips in between
    for (const Wiersz& w : {Wiersz{18, 1, 19}, Wiersz{16, 0, 18}, Wiersz{20, 3, 16}, Wiersz{16, 2, 19}}) {
        SCOPED_TRACE(w.ostatnia * 10 + w.losowanie);
        OstatniaPozaMyslenia = w.ostatnia;
        losowania = {w.losowanie};
        ZapytanieWToku = true;
        LicznikZapytan = 1;
        LicznikZakonczonych = 0;
        tyknij();
        EXPECT_EQ(StanMaskotki, w.poza);
        EXPECT_TRUE(DymekMyslenia);
        EXPECT_EQ(CzasDymka, 900);
        ZapytanieWToku = false;
        tyknij();
        EXPECT_EQ(StanMaskotki, 0);
        EXPECT_FALSE(widok.dymek);
    }
}

// Docking: beside the map legend when a map is shown, else beside the client's
// right edge, never left of x = 4; top 70; a placed mascot stays but is held
// inside the client area.
TEST_F(MascotTest, DockingFollowsTheMapLegend)
{
    struct Wiersz {
        const char* co;
        int rodzajMapy;
        QRect legenda;
        int lewa;
    };
    const Wiersz wiersze[] = {
        {"legend at 900", 1, QRect(900, 40, 200, 300), 900 - 52 - 20},
        {"no map", -1, QRect(900, 40, 200, 300), 1200 - 72},
        {"map kind 0", 0, QRect(900, 40, 200, 300), 1200 - 72},
        {"legend not drawn", 2, QRect(), 1200 - 72},
        {"legend far left", 1, QRect(50, 40, 200, 300), 4},
    };
    for (const Wiersz& w : wiersze) {
        SCOPED_TRACE(w.co);
        climate::RodzajMapyKlimatu = w.rodzajMapy;
        StanOknaGlownego.ProstokatLegendy = w.legenda;
        tyknij();
        EXPECT_EQ(widok.maskotka.topLeft(), QPoint(w.lewa, 70));
    }

    PozycjaWlasna = true;
    widok.maskotka.moveTopLeft({1190, 900});
    tyknij();
    EXPECT_EQ(widok.maskotka.topLeft(), QPoint(1200 - 52 - 4, 800 - 52 - 4));
    widok.maskotka.moveTopLeft({-30, -5});
    tyknij();
    EXPECT_EQ(widok.maskotka.topLeft(), QPoint(4, 4));
}

// Auto-hide: the chat window closes after more than 25 ticks with the cursor
// more than 12 px outside the window and the mascot, except while a request
// runs, when pinned or when a caller keeps it open.
TEST_F(MascotTest, AutoHideClosesTheChatAfterTheCursorLeft)
{
    struct Wiersz {
        const char* co;
        int odstep, tykniec;
        bool wToku, przypiety, naStale;
        bool otwartyPo;
    };
    const Wiersz wiersze[] = {
        {"13 px, 26 ticks", 13, 26, false, false, false, false},
        {"13 px, 25 ticks", 13, 25, false, false, false, true},
        {"12 px, 40 ticks", 12, 40, false, false, false, true},
        {"request running", 13, 40, true, false, false, true},
        {"pinned", 13, 40, false, true, false, true},
        {"kept open", 13, 40, false, false, true, true},
    };
    for (const Wiersz& w : wiersze) {
        SCOPED_TRACE(w.co);
        widok.czatOtwarty = true;
        LicznikOddalenia = 0;
        widok.kursor = {700, widok.czat.bottom() + w.odstep};
        ZapytanieWToku = w.wToku;
        LicznikZapytan = w.wToku ? 1 : 0;
        LicznikZakonczonych = 0;
        CzatPrzypiety = w.przypiety;
        CzatOtwartyNaStale = w.naStale;
        tyknij(w.tykniec);
        EXPECT_EQ(widok.czatOtwarty, w.otwartyPo);
    }
}

// The greeting shows about 3 s (75 ticks) after start; a closed chat window
// opens when the cursor rests on the mascot.
TEST_F(MascotTest, GreetingAfterSeventyFiveTicksAndHoverOpensTheChat)
{
    PowitanieDymka = false;
    tyknij(74);
    EXPECT_FALSE(widok.dymek);
    tyknij();
    ASSERT_TRUE(widok.dymek);
    EXPECT_TRUE(widok.tekstDymka.startsWith(QStringLiteral("Hi! I am your VY-GRAF AI Assistant.")));
    EXPECT_EQ(widok.polozenieDymka, QPoint(widok.maskotka.x() - 252 - 10, 4));

    widok.kursor = widok.maskotka.center();
    tyknij();
    EXPECT_EQ(widok.otwarcia, 1);
}

// A plain 400-tick bubble gives way to an open chat window; a
// PokazDymekAsystenta bubble (150 ticks) stays, above the window's right edge,
// and wakes a sleeping mascot with excitement 12.
TEST_F(MascotTest, BubbleTimesAndPlaces)
{
    widok.czatOtwarty = true;
    widok.czat = QRect(600, 200, 380, 384);
    PokazTekstDymka(QStringLiteral("plain"));
    EXPECT_EQ(CzasDymka, 400);
    EXPECT_EQ(OdliczaniePodniecenia, 30);
    tyknij();
    EXPECT_FALSE(widok.dymek);

    MaskotkaSpi = true;
    StanMaskotki = 9;
    PokazDymekAsystenta(QStringLiteral("Understood - done :)"));
    EXPECT_FALSE(MaskotkaSpi);
    EXPECT_EQ(StanMaskotki, 0);
    EXPECT_EQ(OdliczaniePodniecenia, 12);
    tyknij();
    ASSERT_TRUE(widok.dymek);
    EXPECT_EQ(CzasDymka, 149);
    EXPECT_EQ(widok.polozenieDymka, QPoint(600 + 380 - 252, 200 - 92 - 8));
    EXPECT_TRUE(StanOknaGlownego.DymekWidoczny);
    EXPECT_EQ(StanOknaGlownego.DymekPozostalyCzas, 149);

    CzasDymka = 0;
    tyknij();
    EXPECT_FALSE(widok.dymek);
    EXPECT_FALSE(StanOknaGlownego.DymekWidoczny);
}

// The questioning pose: shown at once by the engine, held while a question
// waits for the user, and back to neutral when none does.
TEST_F(MascotTest, QuestioningPose)
{
    PokazMaskotePytajaca();
    EXPECT_EQ(StanMaskotki, 21);
    EXPECT_EQ(CzasStanuMaskotki, 60);

    bool decyzja = true;
    DecyzjaOczekujaca = [&decyzja] { return decyzja; };
    tyknij(100);
    EXPECT_EQ(StanMaskotki, 21);
    decyzja = false;
    tyknij();
    EXPECT_EQ(StanMaskotki, 0);
}

// The computing animation: a special pose for 300 ticks, or the bubble of 66
// binary digits; after a search the pose keeps at most 75 ticks and the bubble 40.
TEST_F(MascotTest, ComputingAnimationAndItsCut)
{
    PokazTekstDymka(QStringLiteral("before"));
    losowania = {2};
    AnimujMyslenie(0);
    EXPECT_EQ(StanMaskotki, 19);
    EXPECT_EQ(CzasStanuMaskotki, 300);
    SkrocMyslenie();
    EXPECT_EQ(CzasStanuMaskotki, 75);
    EXPECT_EQ(CzasDymka, 40);

    StanMaskotki = CzasStanuMaskotki = 0;
    losowania = {0};
    AnimujMyslenie(0);
    ASSERT_TRUE(DymekObliczen);
    EXPECT_EQ(CzasDymka, 300);
    const QStringList linie = widok.tekstDymka.split(QStringLiteral("\r\n"));
    ASSERT_EQ(linie.size(), 3);
    EXPECT_EQ(linie[0], QStringLiteral("Computing..."));
    EXPECT_EQ(linie[1].size(), 33);
    EXPECT_EQ(linie[2].size(), 33);
    EXPECT_TRUE(QString(linie[1] + linie[2]).remove(u'0').remove(u'1').isEmpty());

    const QString przed = widok.tekstDymka;
    CzasDymka = 10;
    losowania = {0, 1, 2, 3, 4};
    AnimujMyslenie(1);
    EXPECT_EQ(CzasDymka, 40);
    EXPECT_NE(widok.tekstDymka, przed);
}

// The quips file: a section header in any letter case, quips served in turn
// and wrapping to the first, a line without "|" in both languages, "#" lines
// skipped, a half-empty quip said in its one language; a missing, blank or unreadable file gives the defaults, bad bytes
// give no quip and no crash.
TEST_F(MascotTest, QuipsFileSectionsAndDefaults)
{
    WczytajKomentarzeZBajtow("# comments\n[Analiza_OK]\nPierwszy | First\n# skipped\n\nBoth languages\n[inna]\nX | Y\n");
    EXPECT_EQ(PodajKomentarz(QStringLiteral("analiza_ok")), QStringLiteral("First"));
    EXPECT_EQ(PodajKomentarz(QStringLiteral("analiza_ok")), QStringLiteral("Both languages"));
    EXPECT_EQ(PodajKomentarz(QStringLiteral("analiza_ok")), QStringLiteral("First"));
    jezyk(1, QString());
    EXPECT_EQ(PodajKomentarz(QStringLiteral("analiza_ok")), QStringLiteral("Both languages"));
    EXPECT_EQ(PodajKomentarz(QStringLiteral("analiza_ok")), QStringLiteral("Pierwszy"));
    EXPECT_TRUE(PodajKomentarz(QStringLiteral("porownanie")).isEmpty());
    jezyk(2, QString());

    // A quip with one language missing is said in the other; a bare "|" is no quip.
    WczytajKomentarzeZBajtow("[myslenie]\n |  \nTylko polski |\n| Only English\n");
    EXPECT_EQ(PodajKomentarz(QStringLiteral("myslenie")), QStringLiteral("Tylko polski"));
    EXPECT_EQ(PodajKomentarz(QStringLiteral("myslenie")), QStringLiteral("Only English"));
    EXPECT_EQ(PodajKomentarz(QStringLiteral("myslenie")), QStringLiteral("Tylko polski"));

    QTemporaryDir folder;
    const QString brak = QDir(folder.path()).filePath(QStringLiteral("coments.txt"));
    const QString pusty = QDir(folder.path()).filePath(QStringLiteral("blank.txt"));
    QFile f(pusty);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(" \r\n\t\n");
    f.close();
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("katalog")));
    for (const QString& sciezka : {brak, pusty, QDir(folder.path()).filePath(QStringLiteral("katalog"))}) {
        SCOPED_TRACE(sciezka.toStdString());
        WczytajKomentarzeZPliku(sciezka);
        EXPECT_EQ(PodajKomentarz(QStringLiteral("analiza_ok")), QStringLiteral("Analysis done - every balance checks out!"));
        EXPECT_EQ(PodajKomentarz(QStringLiteral("EKSPORT_PDF")), QStringLiteral("Data sheet ready - looking professional!"));
    }

    WczytajKomentarzeZBajtow(QByteArray("\xff\xfe\x00[\x80\xc3(]\n\xed\xa0\x80", 12));
    EXPECT_TRUE(PodajKomentarz(QStringLiteral("analiza_ok")).isEmpty());
    PokazDymekMyslenia();  // no quip: a built-in thinking text
    EXPECT_EQ(widok.tekstDymka, QStringLiteral("Hold on to your chair - tricky, but I have got it!"));
}

// An event quip is said in the bubble for 150 ticks; a section without quips says nothing.
TEST_F(MascotTest, EventQuipsGoToTheBubble)
{
    PokazKomentarzZdarzenia(QStringLiteral("optymalizacja"));
    ASSERT_TRUE(widok.dymek);
    EXPECT_EQ(widok.tekstDymka, QStringLiteral("Optimising the system - trying variant after variant..."));
    EXPECT_EQ(CzasDymka, 150);
    const int pokazania = widok.pokazania;
    PokazKomentarzZdarzenia(QStringLiteral("brak"));
    EXPECT_EQ(widok.pokazania, pokazania);
    WyczyscKomentarzeZdarzen();
}
