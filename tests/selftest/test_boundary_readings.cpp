// The boundary readings: the values read off the declared limits, the judge of
// a reading on crafted replies, and the suite on the program's engine with the
// switches and keys it hides given back. Also the no-model guard it stands
// under, which the stress suite shares.
#include "suite_check.h"

#include "assistant/model_keys.h"
#include "assistant/options.h"
#include "assistant/session/session.h"
#include "assistant/task_card/card.h"
#include "chart/chart_document.h"
#include "core/interface_state.h"
#include "selftest/ui/boundary_readings_suite.h"
#include "selftest/ui/key_guard.h"
#include "selftest/ui/suites.h"

#include <gtest/gtest.h>

namespace {

using namespace selftest;
using namespace selftest::granice;

// Flattens the groups into one text per reading, in table order, so a moved limit, a changed step
// or a swapped verdict shows as one differing row. The limits themselves are allowed: 200 C is OK,
// 200.1 C is X. Six quantities with two ends and three values each give 36 rows; the zero and
// negative flow, refused by a condition of their own, make 38.
TEST(OdczytyGraniczne, WartosciIGraniceZDeklaracji)
{
    // Value texts as a second implementation reads them: '.' as the point, the
    // outer value refused.
    const char* const oczekiwane[] = {
        "t dol [C] -60.1 X", "t dol [C] -60 OK", "t dol [C] -59.9 OK",
        "t gora [C] 199.9 OK", "t gora [C] 200 OK", "t gora [C] 200.1 X",
        "RH dol [%] -0.1 X", "RH dol [%] 0 OK", "RH dol [%] 0.1 OK",
        "RH gora [%] 99.9 OK", "RH gora [%] 100 OK", "RH gora [%] 100.1 X",
        "V dol [m3/h] 0.9 X", "V dol [m3/h] 1 OK", "V dol [m3/h] 1.1 OK",
        "V gora [m3/h] 999999.9 OK", "V gora [m3/h] 1000000 OK", "V gora [m3/h] 1000000.1 X",
        "Q dol [kW] -100000.1 X", "Q dol [kW] -100000 OK", "Q dol [kW] -99999.9 OK",
        "Q gora [kW] 99999.9 OK", "Q gora [kW] 100000 OK", "Q gora [kW] 100000.1 X",
        "X dol [g/kg] -0.001 X", "X dol [g/kg] 0 OK", "X dol [g/kg] 0.001 OK",
        "X gora [g/kg] 999.9 OK", "X gora [g/kg] 1000 OK", "X gora [g/kg] 1000.1 X",
        "dp dol [Pa] -0.1 X", "dp dol [Pa] 0 OK", "dp dol [Pa] 0.1 OK",
        "dp gora [Pa] 19999.9 OK", "dp gora [Pa] 20000 OK", "dp gora [Pa] 20000.1 X",
        "V zero [m3/h] 0 X", "V ujemny [m3/h] -5000 X",
    };
    QStringList odczyty, szablony;
    for (const TGrupaOdczytow& g : GrupyOdczytow())
        for (const TOdczytGraniczny& o : g.Odczyty) {
            odczyty << o.Etykieta + u' ' + o.Jednostka + u' ' + o.Wartosc + (o.OczekiwanaOdmowa ? " X" : " OK");
            szablony << o.Szablon;
        }
    // Must stop the test, not just report: the loop below indexes the list up to 37 and the
    // template check reads entry 26, both out of range on a shorter list. A new reading needs this
    // count and the table above changed together.
    ASSERT_EQ(odczyty.size(), 38);
    for (int i = 0; i < 38; ++i) EXPECT_EQ(odczyty[i], QLatin1String(oczekiwane[i]));
    // Each value goes into its own quantity: the X template holds the section's humidity.
    EXPECT_EQ(szablony[26], QStringLiteral("analiza system zima nagrzewnica t=30 nawilzacz para x=@ zyski q=-40 mw=0 "
                                           "pomieszczenie t=20 rh=40"));
    EXPECT_EQ(LinieGranic(), QStringList({"  t  -60..200 C | RH 0..100 % | V 1..1e6 m3/h (v<=0 odmawia osobno)",
                                          "  Q  +/-1e5 kW  | X  0..1000 g/kg | dp 0..20000 Pa"}));
}

// Judging is split in two: OcenProbe turns the reply text and the question flag into an
// assessment, and ZapiszOdczyt sets it against the expected refusal, appends the report lines and
// moves the counters. Agreement and "stopped for another reason" are independent: a missing-data
// question at 200 C counts in both (1, 1), as the range gate let the value pass as declared, while
// the same question at 200.1 C counts only in the second (0, 1).
TEST(OdczytyGraniczne, OcenaOdczytu)
{
    // A range refusal longer than 130 characters, so the case where the engine refuses on the
    // limit also shows that the quoted reply is cut to its first 130.
    const QString pl = QStringLiteral(
        "Ta liczba jest poza zakresem, w ktorym psychrometria ma sens, wiec NIC nie policzylem: temperatura "
        "pomieszczenia = 200 C (dopuszczalny zakres -60 C .. 200 C). Popraw ja i powtorz polecenie.");
    const QString brak = QStringLiteral("Do analizy systemu potrzebuje jeszcze zyski ciepla.");
    const struct {
        const char* nazwa;
        QString odpowiedz;
        bool pytanie;        // the engine's question flag
        const char* wartosc;
        bool oczekiwanaOdmowa;
        // Whole report lines, padding included. A mismatch adds a second line quoting the reply
        // with its line breaks turned into single spaces, so a reply in three lines reads "Brak
        // danych x" and can't split the report.
        QStringList linie;
        int zgodne, inaczej;
    } przypadki[] = {
        {"przepuszczone na granicy", QStringLiteral("Analiza systemu (lato): ..."), false, "200", false,
         {"  t gora     [C]      200           OK"}, 1, 0},
        {"odmowa tuz nad granica", pl, true, "200.1", true, {"  t gora     [C]      200.1         X "}, 1, 0},
        {"silnik odmawia na granicy", pl, true, "200", false,
         {"  t gora     [C]      200           X    <<< NIEZGODNE Z DEKLAROWANA GRANICA",
          "             program odpowiedzial: " + pl.left(130)},
         0, 0},
        {"przepuszczone, zatrzymane po brakujaca dana", brak, true, "200", false,
         {"  t gora     [C]      200           OK   (bramka PRZEPUSCILA; odrzucone z innego powodu)"}, 1, 1},
        {"przepuszczone, a mialo byc odmowione", brak, true, "200.1", true,
         {"  t gora     [C]      200.1         OK   (bramka PRZEPUSCILA; odrzucone z innego powodu)   <<< NIEZGODNE "
          "Z DEKLAROWANA GRANICA",
          "             program odpowiedzial: " + brak},
         0, 1},
        {"angielska odmowa", QStringLiteral("  This value is out of range for psychrometrics, so I computed nothing"),
         true, "200.1", true, {"  t gora     [C]      200.1         X "}, 1, 0},
        {"slowa odmowy nie na poczatku", QStringLiteral("Uwaga: ta liczba jest poza zakresem"), false, "200.1", true,
         {"  t gora     [C]      200.1         OK   <<< NIEZGODNE Z DEKLAROWANA GRANICA",
          "             program odpowiedzial: Uwaga: ta liczba jest poza zakresem"},
         0, 0},
        {"odpowiedz w wielu liniach", QStringLiteral("Brak\r\ndanych\nx"), false, "200.1", true,
         {"  t gora     [C]      200.1         OK   <<< NIEZGODNE Z DEKLAROWANA GRANICA",
          "             program odpowiedzial: Brak danych x"},
         0, 0},
    };
    for (const auto& p : przypadki) {
        TOdczyty d;
        ZapiszOdczyt(d, QStringLiteral("t gora"), QStringLiteral("[C]"), QLatin1String(p.wartosc), p.oczekiwanaOdmowa,
                     OcenProbe(p.odpowiedz, p.pytanie));
        EXPECT_EQ(d.Linie, p.linie) << p.nazwa << "\n" << d.Linie.join(u'\n').toStdString();
        EXPECT_EQ(d.Odczyty, 1) << p.nazwa;
        EXPECT_EQ(d.Zgodne, p.zgodne) << p.nazwa;
        EXPECT_EQ(d.ZatrzymaneInaczej, p.inaczej) << p.nazwa;
    }
}

// The user's switches, keys and language item as a suite finds them.
class BezModelu : public ::testing::Test {
protected:
    // Sets the globals to values that differ from what the guard puts in place during a run:
    // language 2 instead of Polish, both assistant switches on, keys present, a task with one
    // locked field. A setting not given back then shows in ExpectJakPrzed; with values equal to
    // the hidden state it would go unnoticed.
    void SetUp() override
    {
        core::InterfaceState::instance().setLanguageNumber(2);
        assistant::AnalizaCicha = false;
        assistant::AsystentZatwierdzajZalozenia = true;
        assistant::AsystentPamiecPolecen = true;
        assistant::KluczCzatuUstawiony = QStringLiteral("klucz-uzytkownika");
        assistant::PulaKluczy = {QStringLiteral("pula-1")};
        assistant::KluczZapisany1 = QStringLiteral("zapisany-1");
        assistant::KluczZapisany2 = QStringLiteral("zapisany-2");
        assistant::KluczePobierane = false;
        assistant::ZdanieZadania = QStringLiteral("biuro 20 osob");
        assistant::OstatniePytanie = QStringLiteral("biuro 20 osob");
        assistant::KartaZadania = std::make_unique<assistant::TKartaZadania>();
        assistant::KartaZadania->Ustaw(QStringLiteral("czerpnia.t"), -20, assistant::zrUzytkownik, QString(), true);
        // Connected after the language is set, so the counter starts at 0 and holds only changes
        // signalled later. There is no context object and the lambda holds this, so the connection
        // doesn't end with the fixture; TearDown has to cut it.
        sygnaly_ = QObject::connect(&core::InterfaceState::instance(), &core::InterfaceState::languageChanged,
                                    [this](int) { ++zmianyJezyka; });
    }
    void TearDown() override
    {
        // First, because the language reset at the end could signal into the fixture's counter,
        // and a connection left behind would call into a destroyed fixture on the next change.
        QObject::disconnect(sygnaly_);
        assistant::AsystentZatwierdzajZalozenia = false;
        assistant::AsystentPamiecPolecen = false;
        assistant::KluczCzatuUstawiony.clear();
        assistant::PulaKluczy.clear();
        assistant::KluczZapisany1.clear();
        assistant::KluczZapisany2.clear();
        assistant::KluczePobierane = false;
        assistant::ZdanieZadania.clear();
        assistant::OstatniePytanie.clear();
        assistant::KartaZadania.reset();
        core::InterfaceState::instance().setLanguageNumber(1);
    }
    // Compares the globals with the values from SetUp, so callers must first put back what they
    // changed on purpose, as the guard test does with the key pool. The text in gdzie tells which
    // of several calls failed.
    void ExpectJakPrzed(const char* gdzie)
    {
        EXPECT_EQ(core::InterfaceState::instance().languageNumber(), 2) << gdzie;
        EXPECT_FALSE(assistant::AnalizaCicha) << gdzie;
        EXPECT_TRUE(assistant::AsystentZatwierdzajZalozenia) << gdzie;
        EXPECT_TRUE(assistant::AsystentPamiecPolecen) << gdzie;
        EXPECT_EQ(assistant::PobierzKluczCzatu(), QStringLiteral("klucz-uzytkownika")) << gdzie;
        EXPECT_EQ(assistant::PulaKluczy, QStringList{"pula-1"}) << gdzie;
        EXPECT_EQ(assistant::KluczZapisany1, QStringLiteral("zapisany-1")) << gdzie;
        EXPECT_EQ(assistant::KluczZapisany2, QStringLiteral("zapisany-2")) << gdzie;
        EXPECT_FALSE(assistant::KluczePobierane) << gdzie;
        EXPECT_EQ(zmianyJezyka, 0) << gdzie;  // no window relabelled
        EXPECT_EQ(assistant::ZdanieZadania, QStringLiteral("biuro 20 osob")) << gdzie;
        EXPECT_EQ(assistant::OstatniePytanie, QStringLiteral("biuro 20 osob")) << gdzie;
        ASSERT_EQ(assistant::KartaZadania->Ile(), 1) << gdzie;
        EXPECT_TRUE(assistant::KartaZadania->Pole(0).Zamek) << gdzie;
    }
    int zmianyJezyka = 0;
    QMetaObject::Connection sygnaly_;
};

// Leaving the try block by an exception destroys the guard during unwinding, so the checks after
// the catch show that its destructor gives the state back, not a closing call that a throwing
// suite would miss.
TEST_F(BezModelu, StrazUkrywaKluczeIOddajeStanRowniezPoWyjatku)
{
    try {
        TStrazBezModelu straz(true);
        EXPECT_TRUE(core::CzyPolski());
        EXPECT_TRUE(assistant::AnalizaCicha);
        EXPECT_FALSE(assistant::AsystentZatwierdzajZalozenia);
        EXPECT_FALSE(assistant::AsystentPamiecPolecen);
        EXPECT_TRUE(assistant::PobierzKluczCzatu().isEmpty());
        EXPECT_TRUE(assistant::KluczePobierane);  // no key list fetched meanwhile
        // The user's task neither rewrites the suite's numbers nor becomes its task.
        EXPECT_TRUE(assistant::ZdanieZadania.isEmpty());
        EXPECT_EQ(assistant::KartaZadania->Ile(), 0);
        // Stands for what a suite writes while it runs: a sentence, a question and a locked field
        // of its own. After the guard ends, ExpectJakPrzed must find the user's sentence and a
        // single field, so none of this may leak out.
        assistant::ZdanieZadania = QStringLiteral("zdanie zestawu");
        assistant::OstatniePytanie = QStringLiteral("zdanie zestawu");
        assistant::KartaZadania->Ustaw(QStringLiteral("pomieszczenie.t"), 24, assistant::zrUzytkownik, QString(), true);
        // A key list the program fetched earlier lands mid-run: out of sight
        // again, and the newer list is the one given back.
        assistant::PulaKluczy = {QStringLiteral("pula-nowa")};
        straz.Klucze().UkryjPonownie();
        EXPECT_TRUE(assistant::PobierzKluczCzatu().isEmpty());
        throw std::runtime_error("zestaw");
    } catch (const std::runtime_error&) {
    }
    // The list that arrived during the run wins over pula-1, which the guard hid at its start. The
    // pool is then set back by hand, as ExpectJakPrzed expects the value from SetUp.
    EXPECT_EQ(assistant::PulaKluczy, QStringList{"pula-nowa"});
    assistant::PulaKluczy = {QStringLiteral("pula-1")};
    ExpectJakPrzed("po wyjatku");

    // Without the Polish item the language is left alone.
    {
        const TStrazBezModelu straz(false);
        EXPECT_EQ(core::InterfaceState::instance().languageNumber(), 2);
    }
    ExpectJakPrzed("bez polskiego");
}

TEST_F(BezModelu, ZestawNaSilnikuProgramu38Z38)
{
    // Every reading runs without a key, the Polish item ticked.
    QStringList bledneWarunki;
    // The hook is a global the suite sends its commands through. The wrapper only observes and
    // then passes the command to this saved copy; without that call the engine would never see the
    // readings.
    const auto komenda = WykonajKomendeGraniczna;
    WykonajKomendeGraniczna = [&](const QString& k) {
        // Commands that don't start with "analiza" go through unchecked. Offending ones are
        // collected and reported after the run, so one bad reading doesn't hide the next.
        const bool odczyt = k.startsWith(QLatin1String("analiza"));
        if (odczyt && (!assistant::PobierzKluczCzatu().isEmpty() || !core::CzyPolski() || !assistant::AnalizaCicha))
            bledneWarunki << k;
        komenda(k);
    };
    const auto w = testhelpers::UruchomZestawWsadowo(TestOdczytowGranicznych, QStringLiteral("testy_granice_wynik.txt"),
                                                     testhelpers::TRodzajWyniku::Sprawdzenia);
    // Put back before the checks, since the wrapper refers to locals of this test and must not
    // outlive it.
    WykonajKomendeGraniczna = komenda;
    EXPECT_TRUE(w.Werdykt.Zaliczony) << w.Werdykt.Powod.toStdString() << "\n" << w.Tekst.toStdString();
    EXPECT_TRUE(w.OknaZablokowane.isEmpty()) << w.OknaZablokowane.join(u'\n').toStdString();
    EXPECT_TRUE(bledneWarunki.isEmpty()) << bledneWarunki.join(u'\n').toStdString();
    const QString& t = w.Tekst;
    EXPECT_TRUE(t.startsWith(QStringLiteral(
        "=== ODCZYTY GRANICZNE: TUZ POD / DOKLADNIE NA / TUZ NAD ===\r\nMierzone NA PROGRAMIE.  X = odmowa zakresu,  "
        "OK = bramka przepuscila.\r\n")))
        << t.toStdString();
    for (const char* fragment :
         {"\r\n\r\nDeklarowane granice (src/analysis/checks.h, stale ZAKRES_*):\r\n  t  -60..200 C | RH 0..100 % | V "
          "1..1e6 m3/h (v<=0 odmawia osobno)\r\n  Q  +/-1e5 kW  | X  0..1000 g/kg | dp 0..20000 Pa\r\n\r\n  wielkosc   "
          "jedn.    wartosc       wynik\r\n  -----",
          "-\r\n  -- TEMPERATURA POMIESZCZENIA, dol --\r\n  t dol      [C]      -60.1         X \r\n",
          "\r\n  t gora     [C]      200           OK\r\n  t gora     [C]      200.1         X \r\n",
          "\r\n  dp gora    [Pa]     20000.1       X \r\n\r\n  -- OSOBNO: ZERO I LICZBA UJEMNA STRUMIENIA --\r\n  (odmawia "
          "je WLASNY warunek v<=0, z wlasnym komunikatem, a nie ogolna\r\n   granica 1..1e6 - stad osobne wiersze, poza "
          "pula 36)\r\n  V zero     [m3/h]   0             X \r\n  V ujemny   [m3/h]   -5000         X \r\n\r\nOdczytow: "
          "38, zgodnych z deklarowana granica: 38\r\nPrzepuszczonych przez bramke, ale odrzuconych z INNEGO powodu: "})
        EXPECT_TRUE(t.contains(QLatin1String(fragment))) << fragment;
    EXPECT_TRUE(t.endsWith(QStringLiteral("\r\n\r\nWYNIK: 38/38 odczytow zgodnych z deklaracja.\r\n"))) << t.toStdString();
    // With the CRLF pairs removed no lone LF may remain, so a line ended with a bare newline
    // anywhere in the report fails here.
    EXPECT_EQ(QString(t).remove(QStringLiteral("\r\n")).count(u'\n'), 0);
    // The chart is cleared at the end; the switches, keys and language are the user's again.
    EXPECT_EQ(IlePrzemian, 0);
    EXPECT_FALSE(assistant::PytanieProgramu);
    ExpectJakPrzed("po zestawie");
}

}  // namespace
