// The simulated conversation: the reply envelope it writes, the scenario
// routines, the history window it relies on, and the suite on the program's
// reply path, also when a request raises in the middle of it.
#include "suite_check.h"

#include "analysis/context.h"
#include "assistant/model_keys.h"
#include "core/interface_state.h"
#include "assistant/model_request.h"
#include "assistant/options.h"
#include "assistant/run_switches.h"
#include "assistant/session/session.h"
#include "assistant_commands/dispatcher.h"
#include "assistant_commands/dispatcher_neighbours.h"
#include "assistant_commands/interpreter.h"
#include "platform/keyring.h"
#include "selftest/ui/conversation_suite.h"
#include "selftest/ui/suites.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <stdexcept>

namespace {

using namespace selftest::rozmowa;

// Each row is checked in two ways. The exact text fixes what a parser would let pass: "odp" before
// "komendy", no spaces and no line end. Reading the text back then shows that the escaping can be
// undone.
TEST(RozmowaSymulowana, OdpowiedzModelu)
{
    // The first row shows that both keys are written even when there is neither text nor a
    // command; the array is then empty, not left out.
    const struct {
        QString odp;
        QStringList komendy;
        const char* json;
    } przypadki[] = {
        {{}, {}, R"({"odp":"","komendy":[]})"},
        {QStringLiteral("Gotowe."), {QStringLiteral("wstaw punkt t=20 rh=50 nazwa=TR1")},
         R"({"odp":"Gotowe.","komendy":["wstaw punkt t=20 rh=50 nazwa=TR1"]})"},
        // Quotes and backslashes are escaped, commands kept in order.
        {QStringLiteral("a \"b\" \\"), {QStringLiteral("x"), QStringLiteral("y")},
         R"({"odp":"a \"b\" \\","komendy":["x","y"]})"},
    };
    for (const auto& p : przypadki) {
        const QString j = OdpowiedzModelu(p.odp, p.komendy);
        EXPECT_EQ(j, QLatin1String(p.json));
        EXPECT_EQ(QJsonDocument::fromJson(j.toUtf8()).object().value(QLatin1String("odp")).toString(), p.odp);
    }
}

// The globals that one scenario could leave to the next are filled with old values first. Had they
// been at their defaults already, a reset missing from PrzygotujScenariuszRozmowy would pass
// unnoticed. A new global that carries state between questions belongs both in the block that sets
// and in the block that checks.
TEST(RozmowaSymulowana, ScenariuszZaczynaSieOdCzystegoStanu)
{
    assistant::PytanieOczekujace = QStringLiteral("stare zadanie");
    assistant::PoprzedniePytanieModelu = QStringLiteral("stare pytanie");
    assistant::LicznikPowtorzenPytania = 2;
    assistant::LicznikNapraw = 1;
    assistant::PytanieProgramu = true;
    analysis::AnalizaCzekajacaNaDecyzje = QStringLiteral("analiza system");
    assistant::OczekujacaPropozycja = QStringLiteral("propozycja");
    assistant::CzekaNaPotwierdzenieCzyszczenia = true;
    assistant::PonownyOdczytWykonany = true;
    assistant::OstatniaOdpowiedz = QStringLiteral("stara odpowiedz");
    assistant::HistoriaRozmowy = {QStringLiteral("u|x")};
    // Both queues of the replay start with an entry from an earlier scenario. The replies must be
    // replaced by the new ones, not added to, and the recorded requests must end up empty.
    assistant::OdpowiedziOdtwarzane = {QStringLiteral("z poprzedniego")};
    assistant::ZapytaniaOdtwarzane = {QStringLiteral("FOLLOW-UP: z poprzedniego")};

    TDziennikRozmowy d;
    PrzygotujScenariuszRozmowy(d, QStringLiteral("1. Tytul"), {QStringLiteral("a"), QStringLiteral("b")});
    // The log was empty before the call, so an empty line and the heading are its whole content.
    // These two lines are skipped with mid(2) further down.
    EXPECT_EQ(d.Linie, QStringList({QString(), QStringLiteral("--- 1. Tytul")}));
    EXPECT_EQ(assistant::OdpowiedziOdtwarzane, QStringList({QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_TRUE(assistant::ZapytaniaOdtwarzane.isEmpty());
    EXPECT_TRUE(assistant::PytanieOczekujace.isEmpty());
    EXPECT_TRUE(assistant::PoprzedniePytanieModelu.isEmpty());
    EXPECT_EQ(assistant::LicznikPowtorzenPytania, 0);
    EXPECT_EQ(assistant::LicznikNapraw, 0);
    EXPECT_FALSE(assistant::PytanieProgramu);
    EXPECT_TRUE(analysis::AnalizaCzekajacaNaDecyzje.isEmpty());
    EXPECT_TRUE(assistant::OczekujacaPropozycja.isEmpty());
    EXPECT_FALSE(assistant::CzekaNaPotwierdzenieCzyszczenia);
    EXPECT_FALSE(assistant::PonownyOdczytWykonany);
    EXPECT_TRUE(assistant::OstatniaOdpowiedz.isEmpty());
    EXPECT_TRUE(assistant::HistoriaRozmowy.isEmpty());

    // The log as the scenario shows it: prefixes counted at the start only,
    // each request cut at 110 characters, the unused replies counted.
    assistant::ZapytaniaOdtwarzane = {QStringLiteral("FOLLOW-UP: a"), QStringLiteral("x FOLLOW-UP:"),
                                      QStringLiteral("FOLLOW-UP: ") + QString(200, u'z')};
    // Of the three requests two start with the prefix; the second has it after "x " and does not
    // count.
    EXPECT_EQ(PoliczZapytaniaZPrefiksem(QStringLiteral("FOLLOW-UP:")), 2);
    EXPECT_EQ(PoliczZapytaniaZPrefiksem(QStringLiteral("RETRY:")), 0);
    WypiszZapytaniaScenariusza(d);
    // The prefix "FOLLOW-UP: " takes 11 characters, so of the 200 letters 99 are left within the
    // 110. The arrow and its indent are not part of that count. The last line says 2 because the
    // replies "a" and "b" from the preparation were never taken from the queue.
    EXPECT_EQ(d.Linie.mid(2), QStringList({QStringLiteral("       -> FOLLOW-UP: a"), QStringLiteral("       -> x FOLLOW-UP:"),
                                           QStringLiteral("       -> FOLLOW-UP: ") + QString(99, u'z'),
                                           QStringLiteral("       (kolejka NIEWYKORZYSTANA: 2)")}));
    // Both queues are globals and outlive this test, so they are emptied by hand.
    assistant::OdpowiedziOdtwarzane.clear();
    assistant::ZapytaniaOdtwarzane.clear();
}

// The window is given as the index of the first line still used, not as a count of lines, and the
// budget is measured in characters.
TEST(RozmowaSymulowana, OknoHistoriiToBudzetZnakow)
{
    const QStringList historia{QStringLiteral("u|") + QString(100, u'a'), QStringLiteral("a|") + QString(100, u'b'),
                               QStringLiteral("u|tak"), QStringLiteral("a|") + QString(100, u'c'),
                               QStringLiteral("u|popraw")};
    // The lines are 102, 102, 5, 102 and 8 characters long. Added up from the end they give 8,
    // 110, 115 and 217, so with a budget of 150 the expected start is 1, the line with which the
    // sum passes the budget. With a budget of 1 that is already the last line, index 4: the newest
    // line stays however small the budget. 10000 takes in the whole history, and an empty history
    // gives 0.
    const struct {
        QStringList linie;
        int budzet, poczatek;
    } przypadki[] = {{historia, 10000, 0}, {historia, 150, 1}, {historia, 1, 4}, {{}, 10000, 0}};
    for (const auto& p : przypadki)
        EXPECT_EQ(assistant::ZnajdzPoczatekHistorii(p.linie, p.budzet), p.poczatek) << p.budzet;
}

// The suite as the batch runner runs it, with an in-memory keyring and the
// user's keys in place, so that what it hides and restores can be seen.
class ZestawRozmowy : public ::testing::Test {
protected:
    // Each value differs from the others and from the placeholder key, so a key put back in the
    // wrong place is noticed. ExpectOddanyStan compares against these same values: change them in
    // both places.
    void SetUp() override
    {
        platform::UstawSejfTestowy(true);
        assistant::KluczCzatuUstawiony = QStringLiteral("klucz-uzytkownika");
        assistant::PulaKluczy = {QStringLiteral("pula-1"), QStringLiteral("pula-2")};
        assistant::KluczZapisany1 = QStringLiteral("zapisany-1");
        assistant::AnalizaCicha = false;
        assistant::AsystentZatwierdzajZalozenia = true;
        assistant::AsystentPamiecPolecen = true;
        assistant::OstatniePytanie = QStringLiteral("linia uzytkownika");
    }
    void TearDown() override
    {
        // A test may have left a lambda here that refers to its own local variables or to this
        // fixture. It must not stay in the global hook once they are gone.
        ZapytajModelRozmowy = zapytaj_;
        assistant::KluczCzatuUstawiony.clear();
        assistant::PulaKluczy.clear();
        assistant::KluczZapisany1.clear();
        assistant::AsystentZatwierdzajZalozenia = false;
        assistant::AsystentPamiecPolecen = false;
        platform::UstawSejfTestowy(false);
    }
    // Runs the suite once and hands back the result text, with the verdict in the parameter. It
    // does not judge the verdict, since one test expects a failure, but a window that the suite
    // tried to open counts as an error in each run.
    QString Uruchom(testhelpers::TWerdykt& werdykt)
    {
        const auto w = testhelpers::UruchomZestawWsadowo(selftest::TestRozmowySymulowanej,
                                                         QStringLiteral("testy_rozmowa_wynik.txt"),
                                                         testhelpers::TRodzajWyniku::Sprawdzenia);
        EXPECT_TRUE(w.OknaZablokowane.isEmpty()) << w.OknaZablokowane.join(u'\n').toStdString();
        werdykt = w.Werdykt;
        return w.Tekst;
    }
    // What the program must look like after the suite, whether it ended normally or by an
    // exception. The first four checks cover the replay itself, the next ones the keys and options
    // from SetUp, the last ones the traces of the conversation.
    void ExpectOddanyStan()
    {
        EXPECT_FALSE(assistant::TrybOdtwarzania);
        EXPECT_EQ(assistant::GlebokoscOdtwarzania, 0);
        EXPECT_TRUE(assistant::OdpowiedziOdtwarzane.isEmpty());
        EXPECT_TRUE(assistant::ZapytaniaOdtwarzane.isEmpty());
        EXPECT_EQ(assistant::KluczCzatuUstawiony, QStringLiteral("klucz-uzytkownika"));
        EXPECT_EQ(assistant::PulaKluczy, QStringList({QStringLiteral("pula-1"), QStringLiteral("pula-2")}));
        EXPECT_EQ(assistant::KluczZapisany1, QStringLiteral("zapisany-1"));
        // SetUp puts no secret under this name into the in-memory keyring, so one found here would
        // have been left by the run.
        EXPECT_FALSE(platform::CzytajSekret(QStringLiteral("ASYSTENT_KLUCZ")).has_value());
        EXPECT_FALSE(assistant::AnalizaCicha);
        EXPECT_TRUE(assistant::AsystentZatwierdzajZalozenia);
        EXPECT_TRUE(assistant::AsystentPamiecPolecen);
        EXPECT_FALSE(assistant::TrybTestuAsystenta);
        EXPECT_EQ(assistant::OstatniePytanie, QStringLiteral("linia uzytkownika"));
        EXPECT_TRUE(assistant::PytanieOczekujace.isEmpty());
        EXPECT_TRUE(assistant::HistoriaRozmowy.isEmpty());
    }
    // Taken when the fixture is built, which is before the test body can replace the hook. It
    // therefore holds the program's own path; the lambdas pass their calls on to it and TearDown
    // puts it back.
    const std::function<void(const QString&)> zapytaj_ = ZapytajModelRozmowy;
};

TEST_F(ZestawRozmowy, NaSciezceProgramuZaliczaWszystkoBezZapytan)
{
    // The program's plain messages pass in both of its own languages.
    core::InterfaceState::instance().setLanguageNumber(1);
    // The Polish run goes straight through the program's path. The recording hook is set only
    // afterwards, so the requests counted below come from the second run alone.
    testhelpers::TWerdykt pl;
    const QString tpl = Uruchom(pl);
    core::InterfaceState::instance().setLanguageNumber(0);
    EXPECT_TRUE(pl.Zaliczony) << pl.Powod.toStdString() << "\n" << tpl.toStdString();

    QStringList wyslane;
    // Notes the key and the pool size at the moment of the call, when the suite should have hidden
    // the user's keys, and then lets the call go on as usual.
    ZapytajModelRozmowy = [&](const QString& p) {
        // The model is asked under the placeholder alone.
        wyslane << assistant::KluczCzatuUstawiony + u'|' + QString::number(assistant::PulaKluczy.size());
        zapytaj_(p);
    };
    testhelpers::TWerdykt w;
    const QString t = Uruchom(w);
    EXPECT_TRUE(w.Zaliczony) << w.Powod.toStdString() << "\n" << t.toStdString();
    EXPECT_TRUE(t.startsWith(QStringLiteral("=== ROZMOWA Z MODELEM - PRZEBIEG SYMULOWANY (zero zapytan do API) ===\r\n"
                                            "Odpowiedzi modelu sa podstawione; cala obsluga po ich stronie jest "
                                            "produkcyjna.\r\n\r\n--- 1. ")))
        << t.toStdString();
    // The number of checks is part of the expected text: a check that drops out of the suite fails
    // here just as one that does not pass. Adding a check means changing both numbers.
    EXPECT_TRUE(t.endsWith(QStringLiteral("\r\n\r\nWYNIK: 35/35 poprawnych.\r\nZapytan do API w tym przebiegu: 0.\r\n")))
        << t.toStdString();
    // The shares are compared as printed, with a decimal comma and three places. In both languages
    // the pair sets a question on something else against the same question (0,135 and 0,932; 0,089
    // and 0,512), so a change in how coverage is worked out shows up here.
    for (const char* udzial : {"       pokrycie PL (co innego): 0,135\r\n", "       pokrycie PL (to samo): 0,932\r\n",
                               "       pokrycie DE (to samo): 0,512\r\n", "       pokrycie DE (co innego): 0,089\r\n"})
        EXPECT_TRUE(t.contains(QLatin1String(udzial))) << udzial;
    // The size must be checked before the next line, which shortens the list. Nine equal entries
    // lose 8 duplicates and leave one: the placeholder key with a pool of 0 keys. One call made
    // with a user key would leave a second entry.
    EXPECT_EQ(wyslane.size(), 9);
    EXPECT_EQ(wyslane.removeDuplicates(), 8);
    EXPECT_EQ(wyslane, QStringList({QStringLiteral("sk-test-placeholdr|0")}));
    ExpectOddanyStan();
}

// The honest message must come in the language the program speaks: an answer
// given in English while the interface is Polish fails its check.
TEST_F(ZestawRozmowy, KomunikatWInnymJezykuNizProgramNieZalicza)
{
    // Puts the language back in its destructor, so this happens also when the run below ends with
    // an exception. Language is global and TearDown does not reset it.
    struct Jezyk0 {
        ~Jezyk0() { core::InterfaceState::instance().setLanguageNumber(0); }
    } jezyk0;
    core::InterfaceState::instance().setLanguageNumber(1);
    // Only this one sentence is handled in language 2; the switch back to 1 follows at once, so
    // the checks after it run in Polish again. The suite itself still takes Polish as the
    // program's language.
    ZapytajModelRozmowy = [this](const QString& p) {
        if (p != QLatin1String("zrob cos madrego z tym ukladem")) return zapytaj_(p);
        core::InterfaceState::instance().setLanguageNumber(2);
        zapytaj_(p);
        core::InterfaceState::instance().setLanguageNumber(1);
    };
    testhelpers::TWerdykt w;
    const QString t = Uruchom(w);
    EXPECT_FALSE(w.Zaliczony);
    EXPECT_TRUE(t.contains(QStringLiteral("[BLAD] 9b. po drugiej pustej - uczciwy komunikat, nie milczenie i nie surowy "
                                          "JSON\r\n")))
        << t.toStdString();
    // Exactly one check may be lost. A lower number would mean that the switch had spread to other
    // scenarios.
    EXPECT_TRUE(t.contains(QStringLiteral("WYNIK: 34/35 poprawnych."))) << t.toStdString();
}

TEST_F(ZestawRozmowy, WyjatekWScenariuszu5ZostawiaProgramCzystyDlaDalszychWierszy)
{
    // The exception rises from inside the reply path, with the replay on, the keys hidden and
    // replies still queued. That is the hardest moment for putting the state back.
    ZapytajModelRozmowy = [this](const QString& p) {
        if (p == QLatin1String("dobierz uklad grzewczy dla hali")) throw std::runtime_error("dyspozytor");
        zapytaj_(p);
    };
    QTemporaryDir d;
    // Called directly and not through Uruchom, so that the exception reaches this check and the
    // state can be looked at right after it.
    EXPECT_THROW(selftest::TestRozmowySymulowanej(d.filePath("testy_rozmowa_wynik.txt")), std::runtime_error);
    ExpectOddanyStan();

    // The next run of the batch finds a program as before.
    ZapytajModelRozmowy = zapytaj_;
    // A full pass of the second run shows more than the compared globals can: nothing else left by
    // the broken run disturbs the scenarios.
    testhelpers::TWerdykt w;
    const QString t = Uruchom(w);
    EXPECT_TRUE(w.Zaliczony) << w.Powod.toStdString() << "\n" << t.toStdString();
    ExpectOddanyStan();
}

}  // namespace
