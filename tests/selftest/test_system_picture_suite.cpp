// The suite on the picture the model is given: its excerpt rule, its judge of
// the pictures, and the suite on the program's engine, as it stands and with a
// seam that breaks the picture or the engine the way a regression would.
#include "suite_check.h"

#include "assistant/options.h"
#include "assistant/session/session.h"
#include "assistant_commands/prompt/current_system.h"
#include "selftest/ui/suites.h"
#include "selftest/ui/system_picture_suite.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <stdexcept>

namespace {

using namespace selftest::obraz;

// Tests the excerpt function on short strings, the judge on hand-made sets of pictures, and then
// the whole suite on the program's engine. The suite reaches the engine through two replaceable
// functions, WykonajKomendeObrazu to run a command and PodajObrazUkladu to fetch the picture, so a
// test can break either side by wrapping the original. The fixture saves both and puts them back
// after each test. Two of the tests also check that the assistant's global state survives the
// suite, whether it ends normally or by an exception.
TEST(ObrazUkladu, WycinekCzerpni)
{
    const struct {
        const char* obraz;
        const char* wycinek;
    } przypadki[] = {
        {"season=summer || OUTDOOR OA: t=30C rh=45% || ROOM RA: t=24C", "OUTDOOR OA: t=30C rh=45%"},
        {"a || OUTDOOR OA: t=34C wbt=25C  ", "OUTDOOR OA: t=34C wbt=25C"},  // the last part runs to the end
        {"ROOM RA: t=24C || SECTIONS", ""},                                // no outdoor state
        {"OUTDOOR OA:||x", "OUTDOOR OA:"},
    };
    for (const auto& p : przypadki) EXPECT_EQ(WycinekCzerpni(QLatin1String(p.obraz)), QLatin1String(p.wycinek)) << p.obraz;
}

// A picture with every fragment the model needs.
const QString kPelny = QStringLiteral(
    "season=summer; layout=OA>HR>CC>HC || OUTDOOR OA: t=30C || ROOM RA: t=24C || GAINS to be carried away: q=20kW "
    "|| SUPPLY ACHIEVED: t=17C || SUPPLY REQUIRED by the room balance || SECTIONS (inlet -> outlet ...): CC Qt=-50kW "
    "Qs=-40kW Wt=12kg/h");

// Each row after the first is the good set with one or two pictures replaced. A single fault
// should cost a single check, so 14 of 14 becomes 13 of 14 and the neighbouring checks stay
// unaffected.
TEST(ObrazUkladu, OcenaObrazow)
{
    // The inlet temperature stands before the outlet one, so the judge must take the value after
    // "out", 12.1. The row with 12,1C shows that a decimal comma fails this check.
    const QString pc = QStringLiteral("x || SECTIONS (inlet -> outlet): CC in t=33C out t=12.1C");
    // The contradiction is named here, which is enough to pass whatever x is: the row with x=20.0
    // and CONTRADICTORY DATA passes too.
    const QString pd = QStringLiteral("|| SECTIONS: HU x=8.1 || ENGINE NOTES: DANE SPRZECZNE rhpom= i rh=");
    // The two outdoor states must differ for the wbt= check to pass, here x=16 against x=10. The
    // row that gives E2 twice fails it.
    const TObrazy dobre{kPelny, QStringLiteral("OUTDOOR OA: t=34C x=16"), QStringLiteral("OUTDOOR OA: t=34C x=10"), pc, pd};
    const struct {
        const char* nazwa;
        TObrazy obrazy;
        // The total is compared as well because it is not constant: a blank main picture drops its
        // 11 fragment checks and leaves 3 of 3.
        int poprawne, wszystkie;
        const char* linia;  // a line the result must hold
    } przypadki[] = {
        {"wszystko na miejscu", dobre, 14, 14, "[OK]   wylot chlodnicy = 12.1 C - ADP i BF razem wyznaczaja stan za sekcja"},
        {"obraz bez mocy jawnej",
         {QString(kPelny).remove(QStringLiteral("Qs=")), dobre.E1, dobre.E2, pc, pd}, 13, 14,
         "[BLAD] sekcje maja moc jawna (podzial jawna/utajona) - w obrazie NIE MA fragmentu \"Qs=\""},
        {"silnik polyka wbt=", {kPelny, dobre.E2, dobre.E2, pc, pd}, 13, 14,
         "[BLAD] wbt= NIE zmienilo stanu czerpni - wilgotnosc czerpni bierze sie z domyslu"},
        {"W1 nie policzone", {kPelny, {}, {}, pc, pd}, 13, 14, "  z wbt=25 : "},
        {"wylot z przecinkiem", {kPelny, dobre.E1, dobre.E2, QStringLiteral("SECTIONS: CC out t=12,1C"), pd}, 13, 14,
         "       SECTIONS: CC out t=12,1C"},
        {"obraz C bez sekcji", {kPelny, dobre.E1, dobre.E2, QStringLiteral("brak"), pd}, 13, 14, "       obraz: brak"},
        {"sprzecznosc nazwana mimo srodka przedzialu",
         {kPelny, dobre.E1, dobre.E2, pc, QStringLiteral("HU x=20.0 || CONTRADICTORY DATA")}, 14, 14,
         "[OK]   silnik zglasza dane sprzeczne zamiast po cichu zmyslic nastawe"},
        // A set point off the middle of the range is no excuse: the engine must say it.
        {"nawilzacz policzony, sprzecznosc przemilczana",
         {kPelny, dobre.E1, dobre.E2, pc, QStringLiteral("SECTIONS: HU x=7.9")}, 13, 14,
         "[BLAD] silnik NIE zglasza danych sprzecznych - nastawa sekcji jest przypadkowa,"},
        {"nawilzacz na srodku przedzialu",
         {kPelny, dobre.E1, dobre.E2, pc, QStringLiteral("SECTIONS: HU x=20,0 || ENGINE NOTES: brak")}, 13, 14,
         "       uwagi silnika: ENGINE NOTES: brak"},
        {"nastawa nazwana przypadkowa",
         {kPelny, dobre.E1, dobre.E2, pc, QStringLiteral("SECTIONS: HU x=7.9 ACCIDENTAL")}, 13, 14,
         "[BLAD] silnik NIE zglasza danych sprzecznych - nastawa sekcji jest przypadkowa,"},
        // The two lines of an empty picture count in no total; the engine checks still run.
        {"pusty obraz", {QStringLiteral("  "), dobre.E1, dobre.E2, pc, pd}, 3, 3, "WYNIK: 0 z 1 zaliczonych"},
    };
    for (const auto& p : przypadki) {
        const TOcenaObrazow o = OcenObrazy(p.obrazy);
        EXPECT_EQ(o.Poprawne, p.poprawne) << p.nazwa;
        EXPECT_EQ(o.Wszystkie, p.wszystkie) << p.nazwa;
        // Linie is a string list, so this matches a whole line, leading spaces included. Expected
        // texts that seem to break off, such as "  z wbt=25 : ", are complete lines.
        EXPECT_TRUE(o.Linie.contains(QLatin1String(p.linia))) << p.nazwa << "\n" << o.Linie.join(u'\n').toStdString();
    }
    // The details of a failed check are cut: 900 characters of the coil's picture, 500 of the engine notes.
    const TOcenaObrazow dlugie = OcenObrazy(
        {kPelny, dobre.E1, dobre.E2, QStringLiteral("SECTIONS") + QString(2000, u'c'),
         QStringLiteral("HU x=20.0 ENGINE NOTES") + QString(2000, u'n')});
    // SECTIONS has 8 letters, so 892 more make the 900; the indent is not counted.
    EXPECT_TRUE(dlugie.Linie.contains(QStringLiteral("       SECTIONS") + QString(892, u'c')));
    // The excerpt starts at ENGINE NOTES, leaving out the text before it: 12 characters and 488
    // more make 500.
    EXPECT_TRUE(dlugie.Linie.contains(QStringLiteral("       uwagi silnika: ENGINE NOTES") + QString(488, u'n')));
}

// The suite as the batch runner runs it, on the engine as it stands or with a
// seam that breaks the picture or the engine.
class ZestawObrazu : public ::testing::Test {
protected:
    // Runs after a failed assertion too, so a broken seam cannot leak into the next test.
    void TearDown() override
    {
        WykonajKomendeObrazu = komenda_;
        PodajObrazUkladu = obraz_;
    }
    // Returns the report text and fails the test if any window was blocked. The verdict is
    // optional because the tests with broken seams look only at the text.
    QString Uruchom(testhelpers::TWerdykt* werdykt = nullptr)
    {
        const auto w = testhelpers::UruchomZestawWsadowo(selftest::TestObrazuUkladu, QStringLiteral("testy_obraz_wynik.txt"),
                                                         testhelpers::TRodzajWyniku::Sprawdzenia);
        EXPECT_TRUE(w.OknaZablokowane.isEmpty()) << w.OknaZablokowane.join(u'\n').toStdString();
        if (werdykt) *werdykt = w.Werdykt;
        return w.Tekst;
    }
    // Initialised when the fixture is built, before a test body replaces the seams, so these hold
    // the originals. The wrappers call them to reach the real engine.
    const std::function<void(const QString&)> komenda_ = WykonajKomendeObrazu;
    const std::function<QString()> obraz_ = PodajObrazUkladu;
};

TEST_F(ZestawObrazu, NaSilnikuProgramuZaliczaWszystkoIOddajeStan)
{
    // Set before the run so that the checks after it can tell restored values from ones the suite
    // left behind.
    assistant::OstatniePytanie = QStringLiteral("linia uzytkownika");
    assistant::AnalizaCicha = false;
    assistant::AsystentZatwierdzajZalozenia = true;
    testhelpers::TWerdykt w;
    const QString t = Uruchom(&w);
    EXPECT_TRUE(w.Zaliczony) << w.Powod.toStdString() << "\n" << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("\r\n\r\nWYNIK: 14 z 14 zaliczonych\r\n\r\n--- PELNA TRESC OBRAZU, ktora "
                                          "dostaje model ---\r\nCURRENT SYSTEM")))
        << t.toStdString();
    EXPECT_TRUE(t.startsWith(QStringLiteral("=== OBRAZ UKLADU DLA MODELU (pytanie \"dlaczego tak zrobiles\") "
                                            "===\r\nKomenda testowa: analiza system lato zewnetrze t=30 rh=45 ")));
    EXPECT_EQ(assistant::OstatniePytanie, QStringLiteral("linia uzytkownika"));
    EXPECT_FALSE(assistant::AnalizaCicha);
    EXPECT_TRUE(assistant::AsystentZatwierdzajZalozenia);
    EXPECT_FALSE(assistant::PytanieProgramu);
    EXPECT_TRUE(assistant::PytanieOczekujace.isEmpty());
    // TearDown restores only the two seams, so this global flag is cleared by hand.
    assistant::AsystentZatwierdzajZalozenia = false;
}

TEST_F(ZestawObrazu, SzwyPsujaceObrazLubSilnik)
{
    const struct {
        const char* nazwa;
        std::function<void(const QString&)> komenda;
        std::function<QString()> obraz;
        const char* linia;
    } przypadki[] = {
        {"obraz bez mocy jawnej", komenda_,
         [this] { return obraz_().remove(QStringLiteral("Qs=")); },
         "[BLAD] sekcje maja moc jawna (podzial jawna/utajona) - w obrazie NIE MA fragmentu \"Qs=\""},
        {"silnik ignoruje wbt=", [this](const QString& k) { komenda_(QString(k).remove(QStringLiteral(" wbt=25"))); },
         obraz_, "[BLAD] wbt= NIE zmienilo stanu czerpni - wilgotnosc czerpni bierze sie z domyslu"},
        {"W1 odrzucone przez silnik",
         [this](const QString& k) {
             // Only commands with wbt= throw, so the main scenario still runs. The suite must
             // absorb this exception and report it as one failed check, the same line as when wbt=
             // is ignored.
             if (k.contains(QLatin1String("wbt="))) throw std::runtime_error("odrzucone");
             komenda_(k);
         },
         obraz_, "[BLAD] wbt= NIE zmienilo stanu czerpni - wilgotnosc czerpni bierze sie z domyslu"},
        {"silnik przemilcza sprzecznosc", komenda_,
         [this] {
             // Both wordings have to go, since the judge accepts either as naming the
             // contradiction.
             return obraz_().remove(QStringLiteral("DANE SPRZECZNE")).remove(QStringLiteral("CONTRADICTORY DATA"));
         },
         "[BLAD] silnik NIE zglasza danych sprzecznych - nastawa sekcji jest przypadkowa,"},
    };
    for (const auto& p : przypadki) {
        // Both seams are set for every row, so the previous row's fault does not carry over.
        WykonajKomendeObrazu = p.komenda;
        PodajObrazUkladu = p.obraz;
        const QString t = Uruchom();
        EXPECT_TRUE(t.contains(QLatin1String(p.linia))) << p.nazwa << "\n" << t.toStdString();
        EXPECT_TRUE(t.contains(QStringLiteral("WYNIK: 13 z 14 zaliczonych"))) << p.nazwa;
    }
}

TEST_F(ZestawObrazu, PustyObrazPoScenariuszuGlownym)
{
    // Only the main scenario's picture is empty: the engine checks still run on theirs.
    bool glowna = false;
    WykonajKomendeObrazu = [&](const QString& k) {
        // Updated on every command, so a picture fetched afterwards is judged by the scenario that
        // ran last. This relies on the suite running the command before it asks for the picture.
        glowna = k.contains(QLatin1String("odzysk=75"));
        komenda_(k);
    };
    PodajObrazUkladu = [&] { return glowna ? QString() : obraz_(); };
    const QString t = Uruchom();
    // Matching across line ends proves the order: the empty picture's own total comes first, and
    // the engine checks follow it.
    EXPECT_TRUE(t.contains(QStringLiteral("\r\n[BLAD] analiza wykonana, a obraz PUSTY - model nie dostanie czym "
                                          "uzasadnic doboru\r\nWYNIK: 0 z 1 zaliczonych\r\n\r\n--- MOKRY")))
        << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("WYNIK: 3 z 3 zaliczonych"))) << t.toStdString();
}

TEST_F(ZestawObrazu, WyjatekScenariuszaGlownegoKonczyZestawZOddanymStanem)
{
    assistant::OstatniePytanie = QStringLiteral("linia uzytkownika");
    assistant::AnalizaCicha = false;
    // Dirties the pending question before throwing, so the checks below show that the suite clears
    // it on the exception path as well.
    WykonajKomendeObrazu = [](const QString&) {
        assistant::PytanieProgramu = true;
        assistant::PytanieOczekujace = QStringLiteral("czeka");
        throw std::runtime_error("silnik");
    };
    QTemporaryDir d;
    // Called directly instead of through the batch runner, so that the test itself sees the
    // exception leave the suite.
    EXPECT_THROW(selftest::TestObrazuUkladu(d.filePath("wynik.txt")), std::runtime_error);
    EXPECT_EQ(assistant::OstatniePytanie, QStringLiteral("linia uzytkownika"));
    EXPECT_FALSE(assistant::AnalizaCicha);
    EXPECT_FALSE(assistant::PytanieProgramu);
    EXPECT_TRUE(assistant::PytanieOczekujace.isEmpty());
}

}  // namespace
