// The local interpreter's frame: the word analysis, the family choice, the
// special lines (pending clear, protocol, analysis) and the error reply.
#include "assistant_commands/command_analysis.h"
#include "assistant_commands/command_families.h"
#include "assistant_commands/dispatcher_checks.h"
#include "assistant_commands/interpreter.h"
#include "assistant_commands/protocol.h"
#include "assistant/session/session.h"
#include "chart/chart_fixture.h"
#include "core/interface_state.h"

#include <optional>
#include <stdexcept>

namespace {

using namespace assistant;

// Tests replace the handlers in the shared family table with recorders. They can then check which
// family a line reached, and with what analysis, without running the real command.
class Interpreter : public ChartTest {
protected:
    void SetUp() override
    {
        ChartTest::SetUp();
        core::InterfaceState::instance().setLanguageNumber(2);
        core::InterfaceState::instance().setUnitSystem(0);
        PrzywrocRodzinyPolecen();
        WyczyscSesje();
        CzekaNaPotwierdzenieCzyszczenia = false;
        // Lines count as typed by the user unless a test says otherwise; unit detection and the
        // answer to a pending clear depend on it.
        LiniaOdUzytkownika = true;
    }
    void TearDown() override
    {
        // The recorders capture this fixture, so the real handlers have to be back before it is
        // destroyed.
        PrzywrocRodzinyPolecen();
        WyczyscSesje();
        CzekaNaPotwierdzenieCzyszczenia = false;
        LiniaOdUzytkownika = false;
        core::InterfaceState::instance().setUnitSystem(0);
        core::InterfaceState::instance().setLanguageNumber(1);
        ChartTest::TearDown();
    }
    // Family nr records the analysed command it was given and answers `wynik`.
    void nagraj(int nr, bool wynik = true)
    {
        // The table is indexed directly by the family number, so number 60 is entry 60.
        RodzinyPolecen()[static_cast<size_t>(nr)].Wykonaj = [this, nr, wynik](RozbiorPolecenia& r, bool) {
            uruchomiona = nr;
            // Copied, because the analysis is only passed by reference and the test looks at it
            // after the call has returned.
            rozbior = r;
            return wynik;
        };
    }
    void nagrajWszystkie()
    {
        // The last family answers false, so a line that falls through to it counts as not handled,
        // while all the others report success.
        for (int nr = 1; nr <= IleRodzinPolecen; ++nr) nagraj(nr, nr != IleRodzinPolecen);
    }
    // A chart with three points and an undo history.
    void wykresZHistoria()
    {
        punkt("P1", 20, 0.008);
        punkt("P2", 30, 0.008);
        // A name with a space, which the word analysis has to put together from two words.
        punkt("PUNKT A", 25, 0.010);
        // Makes one undo entry; the clearing tests expect IleCofniec to be 1 when the chart is
        // kept and 0 when it is gone.
        ZapiszStanCofania(Wykres, IlePunktow, IlePrzemian, IleWspolczynnikow);
        WykresZmieniony = true;
    }
    // Stays 0 as long as no recorder has run.
    int uruchomiona = 0;
    std::optional<RozbiorPolecenia> rozbior;
};

TEST_F(Interpreter, WordAnalysis)
{
    punkt("P1", 20, 0.008);
    punkt("P2", 22, 0.008);
    punkt("P3", 24, 0.008);
    punkt("P4", 26, 0.008);
    // Points named "1" and "2" make a typed digit ambiguous: it may be a value, a point's name or
    // a position in the table.
    punkt("1", 28, 0.008);
    punkt("2", 30, 0.008);
    punkt("PUNKT A", 25, 0.010);

    struct Case {
        const char* linia;
        bool ip;
        // Each row checks only the fields that matter for its line.
        std::function<void(const RozbiorPolecenia&)> sprawdz;
    } cases[] = {
        {"wstaw punkt t=20,5 rh=50", false, [](const RozbiorPolecenia& r) {
             EXPECT_TRUE(r.T.podany);
             // The decimal comma is read like a point, so 20,5 gives 20.5.
             EXPECT_DOUBLE_EQ(r.T.wartosc, 20.5);
             EXPECT_DOUBLE_EQ(r.RH.wartosc, 50);
             EXPECT_TRUE(r.ma(fWstaw) && r.ma(fPunkt));
             EXPECT_TRUE(r.NierozpoznaneSlowa.isEmpty());
         }},
        {"shr=0.7", false, [](const RozbiorPolecenia& r) {
             EXPECT_TRUE(r.SHR.podany);
             EXPECT_DOUBLE_EQ(r.SHR.wartosc, 0.7);
             // With a value attached, shr is a parameter; the word flag is for lines such as "shr
             // P1 0.7", where a point name comes in between.
             EXPECT_FALSE(r.ma(fShr));
         }},
        {"shr 0.7", false, [](const RozbiorPolecenia& r) {
             EXPECT_TRUE(r.SHR.podany);
             EXPECT_DOUBLE_EQ(r.SHR.wartosc, 0.7);
         }},
        {"shr P1 0.7", false, [](const RozbiorPolecenia& r) {
             EXPECT_FALSE(r.SHR.podany);
             EXPECT_TRUE(r.ma(fShr));
             EXPECT_EQ(r.NazwanePunkty, QStringList{"P1"});
             EXPECT_EQ(r.Liczby, QList<double>{0.7});
         }},
        {"shr 1 0.7", false, [](const RozbiorPolecenia& r) {
             EXPECT_FALSE(r.SHR.podany);
             // Point "1" exists and another number follows, so the 1 is taken as the point and 0.7
             // as the number. Compare the next row, where nothing follows.
             EXPECT_EQ(r.NazwanePunkty, QStringList{"1"});
             EXPECT_EQ(r.Liczby, QList<double>{0.7});
         }},
        {"eps 1", false, [](const RozbiorPolecenia& r) {
             EXPECT_TRUE(r.Eps.podany);  // no number after the point name: a parameter
             EXPECT_DOUBLE_EQ(r.Eps.wartosc, 1);
         }},
        {"pokaz 5 6 7 8 9", false, [](const RozbiorPolecenia& r) {
             // Only the first four loose numbers are kept; the 9 is dropped.
             EXPECT_EQ(r.Liczby, (QList<double>{5, 6, 7, 8}));
         }},
        {"polacz p4 p3 p2 p1", false, [](const RozbiorPolecenia& r) {
             // At most three points are kept, in typed order. The fourth is dropped but still
             // counts as recognised.
             EXPECT_EQ(r.NazwanePunkty, (QStringList{"P4", "P3", "P2"}));
             EXPECT_TRUE(r.NierozpoznaneSlowa.isEmpty());
         }},
        {"usun punkt 2", false, [](const RozbiorPolecenia& r) {
             // After "punkt" the digit matches an existing name, so it is not left among the
             // numbers.
             EXPECT_EQ(r.NazwanePunkty, QStringList{"2"});
             EXPECT_TRUE(r.Liczby.isEmpty());
         }},
        {"usun punkt nr 2", false, [](const RozbiorPolecenia& r) {
             // The word "nr" turns the same digit into a table number, although a point named "2"
             // exists.
             EXPECT_TRUE(r.NazwanePunkty.isEmpty());
             EXPECT_EQ(r.Liczby, QList<double>{2});
         }},
        {"usun punkt Xyz", false, [](const RozbiorPolecenia& r) {
             // No such point exists, so the word becomes the name, in lower case, and is not
             // reported as unrecognised.
             EXPECT_EQ(r.Nazwa, QStringLiteral("xyz"));
             EXPECT_TRUE(r.NierozpoznaneSlowa.isEmpty());
         }},
        {"pokaz punkt a", false, [](const RozbiorPolecenia& r) {
             EXPECT_EQ(r.NazwanePunkty, QStringList{"PUNKT A"});
         }},
        {"przeplyw 2000", true, [](const RozbiorPolecenia& r) {
             // In IP the flow is given in cfm and stored in m³/h: 2000 times about 1.699 is 3398.
             // A negative flow, as in the next row, or none at all leaves the default of 1000.
             EXPECT_NEAR(r.PrzeplywNowychPrzemian, 3398.0088, 1e-4);
         }},
        {"przeplyw -5", true, [](const RozbiorPolecenia& r) { EXPECT_EQ(r.PrzeplywNowychPrzemian, 1000); }},
        {"v=2500", false, [](const RozbiorPolecenia& r) { EXPECT_EQ(r.PrzeplywNowychPrzemian, 2500); }},
        {"ogrzej", false, [](const RozbiorPolecenia& r) { EXPECT_EQ(r.PrzeplywNowychPrzemian, 1000); }},
        {"t=20 t=25 rh=50", false, [](const RozbiorPolecenia& r) {
             // The later value wins, but the repetition is noted so that the interpreter can pass
             // the line on.
             EXPECT_TRUE(r.StanPodanyDwukrotnie);
             EXPECT_DOUBLE_EQ(r.T.wartosc, 25);
         }},
        {"ogrzej P1 do Warszawa (Polska)", false, [](const RozbiorPolecenia& r) {
             // Brackets are stripped and the unknown words are joined by a space; the heating verb
             // is still understood.
             EXPECT_EQ(r.NierozpoznaneSlowa, QStringLiteral("warszawa polska"));
             EXPECT_TRUE(r.ma(fGrzej));
         }},
        {"nazwa \"Nowy\" kolo czerwony lewo gora woda", false, [](const RozbiorPolecenia& r) {
             // The quotation marks stay part of the name, while the letters are lowered.
             EXPECT_EQ(r.Nazwa, QStringLiteral("\"nowy\""));
             EXPECT_EQ(r.RodzajElementu, 4);
             EXPECT_TRUE(r.ma(fKolo) && r.ma(fKolorNazwany));
             EXPECT_EQ(r.Kolor, 255);
             // Left and down are negative, right and up positive.
             EXPECT_EQ(r.KierunekPoziomy, -1);
             EXPECT_EQ(r.KierunekPionowy, 1);
             EXPECT_TRUE(r.Woda);
         }},
        {"t", false, [](const RozbiorPolecenia& r) {
             EXPECT_FALSE(r.T.podany);  // a key without a value is an unrecognised word
             EXPECT_EQ(r.NierozpoznaneSlowa, QStringLiteral("t"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.linia);
        // Has to be set before the analysis, which notes the unit system and converts the flow by
        // it.
        core::InterfaceState::instance().setUnitSystem(c.ip ? 1 : 0);
        const RozbiorPolecenia r = RozbierzPolecenie(QString::fromUtf8(c.linia));
        EXPECT_EQ(r.IP, c.ip);
        c.sprawdz(r);
    }
}

TEST_F(Interpreter, FamilyChoice)
{
    // The points must exist, since names such as P1 are recognised only from the chart's table.
    punkt("P1", 20, 0.008);
    punkt("P2", 30, 0.008);
    struct Case {
        const char* linia;
        int rodzina;
    } cases[] = {
        {"jezyk angielski", 1},      {"zle", 7},               {"blad P1", 7},
        {"zle zle zle", 61},         {"cofnij", 8},            {"jednostki ip", 11},
        {"wyczysc", 14},             {"wstaw nowy punkt", 60}, {"eksport txt", 18},
        {"cisnienie 98000", 19},     {"cisnienie straty", 6},  {"ukryj izolinie", 25},
        {"usun shr", 28},            {"chmurka P1", 32},       {"strefa", 33},
        {"shr P1", 37},              {"punkt P1 P2 przemiana t=25", 46},
        {"shr=0.7 t=20 P1", 47},     {"kolor czerwony przemiana", 49},
        {"ogrzej P1 do 30", 53},     {"osusz P1", 54},         {"polacz P1 P2", 56},
        {"przemiany", 57},           {"lista", 58},            {"usun P1", 59},
        {"t=20 rh=50", 60},          {"tak", 61},
    };
    // Several rows share a word and differ in the rest: "cisnienie" with a number goes to 19 but
    // with "straty" to 6, and shr with a point goes to 37 but shr=0.7 with a state goes to 47. A
    // new family must not take over such lines.
    for (const Case& c : cases)
        EXPECT_EQ(WybierzRodzine(RozbierzPolecenie(QString::fromUtf8(c.linia))), c.rodzina) << c.linia;
}

TEST_F(Interpreter, RepeatedStateParameterGoesToTheModelOnlyWhenItMay)
{
    nagraj(60);
    // The second argument says that the line may still go to the model. The contradictory
    // temperatures then make the interpreter decline before any family runs.
    EXPECT_FALSE(AsystentWykonajLokalnie(QStringLiteral("t=20 t=25 rh=50"), true));
    EXPECT_EQ(uruchomiona, 0);

    // When the line may not be passed on, it is carried out with the last value, whoever sent it.
    for (bool uzytkownik : {true, false}) {
        LiniaOdUzytkownika = uzytkownik;
        uruchomiona = 0;
        EXPECT_TRUE(AsystentWykonajLokalnie(QStringLiteral("t=20 t=25 rh=50"), false));
        // Stops the test if nothing was recorded, because the next line reads the optional without
        // a check.
        ASSERT_EQ(uruchomiona, 60);
        EXPECT_DOUBLE_EQ(rozbior->T.wartosc, 25);
    }
}

TEST_F(Interpreter, UnrecognisedWordGoesToTheModelUnlessBubbleOrZone)
{
    // P1 has to exist for the bubble line below to refer to a point.
    punkt("P1", 20, 0.008);
    nagrajWszystkie();
    // "warszawa" is not in the vocabulary, so with the flag on the map family is not even tried.
    EXPECT_FALSE(AsystentWykonajLokalnie(QStringLiteral("mapa Warszawa"), true));
    EXPECT_EQ(uruchomiona, 0);
    EXPECT_TRUE(AsystentWykonajLokalnie(QStringLiteral("mapa Warszawa"), false));
    EXPECT_EQ(uruchomiona, 13);
    // Zone and bubble lines carry free text, so unknown words are expected there and do not send
    // the line away.
    EXPECT_TRUE(AsystentWykonajLokalnie(QStringLiteral("strefa biurowa"), true));
    EXPECT_EQ(uruchomiona, 33);
    EXPECT_TRUE(AsystentWykonajLokalnie(QStringLiteral("chmurka P1 cieplo"), true));
    EXPECT_EQ(uruchomiona, 32);
}

TEST_F(Interpreter, NothingMatchedAnswersNotHandledWithoutAMessage)
{
    EXPECT_FALSE(AsystentWykonajLokalnie(QStringLiteral("cos zupelnie innego"), false));
    // The real families are in place here; declining must stay silent so that the caller can
    // decide what to do with the line.
    EXPECT_TRUE(OdpowiedziAsystenta().isEmpty());
}

TEST_F(Interpreter, ExhaustSideRequestIsAnsweredLocally)
{
    // No analysis with recovery yet: the reply says what to run first.
    nagrajWszystkie();
    EXPECT_TRUE(AsystentWykonajLokalnie(QStringLiteral("Narysuj strone wywiewna"), false));
    // The request is answered before the family choice, so none of the recorders has run.
    EXPECT_EQ(uruchomiona, 0);
    ASSERT_EQ(OdpowiedziAsystenta().size(), 1);
    EXPECT_TRUE(OdpowiedziAsystenta()[0].startsWith("Run a system analysis with heat recovery first"));
}

TEST_F(Interpreter, EnglishWordsAreTranslatedBeforeTheAnalysis)
{
    punkt("P1", 20, 0.008);
    nagraj(59);
    // The flag is on, so an English word left untranslated would count as unrecognised and the
    // line would be declined.
    EXPECT_TRUE(AsystentWykonajLokalnie(QStringLiteral("Delete point P1"), true));
    ASSERT_EQ(uruchomiona, 59);
    EXPECT_EQ(rozbior->NazwanePunkty, QStringList{"P1"});
}

TEST_F(Interpreter, UnitsAreDetectedOnlyOnTheUsersLine)
{
    LiniaOdUzytkownika = false;
    AsystentWykonajLokalnie(QStringLiteral("heat to 77F"), false);
    // The same text sent by the model must not change the user's units.
    EXPECT_FALSE(core::CzyIP());
    LiniaOdUzytkownika = true;
    AsystentWykonajLokalnie(QStringLiteral("heat to 77F"), false);
    EXPECT_TRUE(core::CzyIP());
    // Once, for the user's line; the heating family asks for the start point on both.
    EXPECT_EQ(OdpowiedziAsystenta().count(QStringLiteral("IP units detected - switching the chart to imperial.")), 1);
}

TEST_F(Interpreter, ProtocolEmptyAndFailingLines)
{
    // The prefix is recognised in either case and after spaces or a tab. The command name is
    // reported in lower case, and even an unknown one counts as handled, so it does not go back to
    // the model.
    for (const char* linia : {"cmd=Zoom x=1", "   CMD=zoom", "\tCmd=ZOOM"}) {
        WyczyscSesje();
        EXPECT_TRUE(AsystentWykonajLokalnie(QString::fromUtf8(linia), true)) << linia;
        EXPECT_EQ(OdpowiedziAsystenta(), QStringList{"Unknown protocol command: zoom"}) << linia;
    }
    WyczyscSesje();
    // Lines without words end the call; with a model reachable the gate sends them on.
    for (const char* linia : {"", "   ", " , ! ?"}) {
        EXPECT_TRUE(AsystentWykonajLokalnie(QString::fromUtf8(linia), false));
        EXPECT_FALSE(AsystentWykonajLokalnie(QString::fromUtf8(linia), true));
    }
    EXPECT_TRUE(OdpowiedziAsystenta().isEmpty());

    // The handler changes the chart before it throws, which shows what remains after a failure.
    RodzinyPolecen()[60].Wykonaj = [this](RozbiorPolecenia&, bool) -> bool {
        punkt("NOWY", 20, 0.008);
        throw std::runtime_error("boom");
    };
    // The exception does not leave the interpreter: it becomes a reply and the line counts as
    // handled.
    EXPECT_TRUE(AsystentWykonajLokalnie(QStringLiteral("wstaw punkt t=20 rh=50"), false));
    EXPECT_EQ(OdpowiedziAsystenta(), QStringList{"Oops - something went wrong: boom"});
    EXPECT_EQ(IlePunktow, 1);  // changes made before the error stay
    core::InterfaceState::instance().setLanguageNumber(1);
    WyczyscSesje();
    AsystentWykonajLokalnie(QStringLiteral("wstaw punkt t=20 rh=50"), false);
    // The fixed part of the message follows the interface language; the exception's own text is
    // passed through.
    EXPECT_EQ(OdpowiedziAsystenta(), QStringList{"Ups - cos poszlo nie tak: boom"});
}

TEST_F(Interpreter, ParameterValueReader)
{
    // The line holds several traps. T=21.5 matches the key t in spite of its case and comes before
    // t=7, the quoted "t=9" is not a parameter, and a"b"c loses its inner quotes.
    const QString linia = QStringLiteral("cmd=add_point p1=\"SUMMER EX\" T=21.5 \"t=9\" t=7 nazwa=a\"b\"c");
    struct Case {
        const char* klucz;
        // An absent key gives an empty value, and so does p, which must not match the beginning of
        // p1.
        const char* wartosc;
    } cases[] = {{"cmd", "add_point"}, {"p1", "SUMMER EX"}, {"t", "21.5"}, {"nazwa", "abc"}, {"x", ""}, {"p", ""}};
    for (const Case& c : cases)
        EXPECT_EQ(WartoscParametru(linia, QLatin1String(c.klucz)), QLatin1String(c.wartosc)) << c.klucz;
}

// Only the user's line settles a pending clear: yes clears, no cancels, and any other command,
// here "pomoc", drops the question and is then carried out. The model's "tak" is an ordinary line
// and leaves the question open.
TEST_F(Interpreter, PendingClearIsAnsweredOnlyByTheUser)
{
    core::InterfaceState::instance().setLanguageNumber(1);
    int przerysowania = 0;
    ChartHooks.przerysuj = [&] { ++przerysowania; };
    nagrajWszystkie();

    struct Case {
        const char* linia;
        bool uzytkownik;
        bool wyczyszczony;   // the chart and its history are gone
        bool pytanieCzeka;   // the question is still pending afterwards
        const char* odpowiedz;
        int rodzina;         // the family that ran, 0 none
    } cases[] = {
        {"Tak", true, true, false, "Wykres wyczyszczony.", 0},
        {" potwierdzam ", true, true, false, "Wykres wyczyszczony.", 0},
        {"nie", true, false, false, "Anulowano - wykres zostaje bez zmian.", 0},
        {"pomoc", true, false, false, nullptr, 9},
        {"tak", false, false, true, nullptr, 61},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.linia);
        // Each row starts again from three points and one undo entry, because the rows before it
        // may have cleared both.
        WyczyscTabeleWykresu();
        WyczyscCofanie();
        wykresZHistoria();
        WyczyscSesje();
        uruchomiona = 0;
        CzekaNaPotwierdzenieCzyszczenia = true;
        LiniaOdUzytkownika = c.uzytkownik;
        // The flag is on for the user's rows only, so "tak" from the model is not declined by the
        // gate and reaches a family.
        AsystentWykonajLokalnie(QString::fromUtf8(c.linia), c.uzytkownik);
        EXPECT_EQ(IlePunktow, c.wyczyszczony ? 0 : 3);
        EXPECT_EQ(IleCofniec, c.wyczyszczony ? 0 : 1);
        // Clearing also resets the changed mark that wykresZHistoria set.
        EXPECT_EQ(WykresZmieniony, !c.wyczyszczony);
        EXPECT_EQ(CzekaNaPotwierdzenieCzyszczenia, c.pytanieCzeka);
        EXPECT_EQ(OdpowiedziAsystenta(), c.odpowiedz ? QStringList{QString::fromUtf8(c.odpowiedz)} : QStringList{});
        EXPECT_EQ(uruchomiona, c.rodzina);
    }
    // Two rows clear the chart, and each must redraw it at least once.
    EXPECT_GE(przerysowania, 2);
}

// A clear with confirm=yes, in either case, runs at once for the user but has to pass the guard
// when the model sends it. Without that value the command only asks its question, whoever sent it.
TEST_F(Interpreter, ProtocolClearGoesThroughTheGuard)
{
    struct Case {
        const char* linia;
        bool uzytkownik;
        bool wyczyszczony;
        bool pytanie;
        const char* odpowiedz;
    } cases[] = {
        {"cmd=clear_chart confirm=yes", false, false, false, "Cancelled - the model's command was not run."},
        {"cmd=clear_chart confirm=YES", true, true, false, "Chart cleared."},
        {"cmd=clear_chart", true, false, true, "Clear the WHOLE chart? Type: tak (yes) / nie (no)."},
        {"cmd=clear_chart confirm=no", false, false, true, "Clear the WHOLE chart? Type: tak (yes) / nie (no)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.linia);
        WyczyscTabeleWykresu();
        WyczyscCofanie();
        wykresZHistoria();
        WyczyscSesje();
        // The rows that ask leave the question pending, which would change how the next row's line
        // is treated.
        CzekaNaPotwierdzenieCzyszczenia = false;
        LiniaOdUzytkownika = c.uzytkownik;
        // A refusal and a question are complete answers too, so every row counts as handled.
        EXPECT_TRUE(AsystentWykonajLokalnie(QString::fromUtf8(c.linia), c.uzytkownik));
        EXPECT_EQ(IlePunktow, c.wyczyszczony ? 0 : 3);
        EXPECT_EQ(IleCofniec, c.wyczyszczony ? 0 : 1);
        EXPECT_EQ(CzekaNaPotwierdzenieCzyszczenia, c.pytanie);
        EXPECT_EQ(OdpowiedziAsystenta(), QStringList{QString::fromUtf8(c.odpowiedz)});
    }
}

TEST_F(Interpreter, SystemAnalysisCommandsGoToTheAnalysisEngine)
{
    nagrajWszystkie();
    // The third line has no analysis verb and must still be taken as a system analysis.
    for (const char* linia : {"analiza system lato", "Analyze system winter", "system wentylacyjny dla pomieszczenia"}) {
        WyczyscSesje();
        uruchomiona = 0;
        EXPECT_TRUE(AsystentWykonajLokalnie(QString::fromUtf8(linia), false)) << linia;
        // The analysis is recognised before the family choice, so no recorder may have run; the
        // reply checked below has to come from the engine itself.
        EXPECT_EQ(uruchomiona, 0) << linia;
        EXPECT_FALSE(OdpowiedziAsystenta().isEmpty()) << linia;
    }
}

}  // namespace
