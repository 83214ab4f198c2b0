// Start checks, step count, progress and failures of the room simulation run.
#include "run_fixture.h"

using namespace simtest;

namespace {
// Expected message texts are compared whole, so separators must match byte for byte; two of these
// in a row make the blank line between paragraphs.
const QString kCRLF = QStringLiteral("\r\n");
}

// NS is total time over step, 86400 / 10 = 8640, and the run goes from step 0 through step NS,
// which gives one record more than NS. A record carries the time at the end of its step, so record
// 0 is at 10 s and record 8640 at 86410 s.
TEST_F(RunTest, DayAtTenSecondsMakesNsPlusOneSteps)
{
    RunSnapshot m = Baza();
    Ustaw(m, "Edit21", "86400");
    auto p = Uruchom(m);
    EXPECT_EQ(p->wynik().wynik, RunResult::Finished);
    EXPECT_EQ(p->wynik().NS, 8640);
    EXPECT_EQ(p->n(), 8641);
    EXPECT_DOUBLE_EQ(p->ostatni(Kol::t), 86410);
    EXPECT_DOUBLE_EQ((*p)(Kol::t, 0), 10);
    // 8640 steps: M = 8·20 = 160, notified at 0, 160, ... 8640.
    ASSERT_EQ(p->z->starty.size(), 1u);
    EXPECT_EQ(p->z->starty[0], 8640);
    // 8640 / 160 = 54 intervals plus the notification at step 0 gives 55, which is why index 1
    // holds 160.
    EXPECT_EQ(p->z->postep.size(), 55u);
    EXPECT_EQ(p->z->postep[1], 160);
}

TEST_F(RunTest, StepCountRoundsHalvesToEven)
{
    struct Case { const char* Tt; std::int64_t ns; };
    // With the 10 s step the quotients are 2.5, 3.5, 0.4 and 1.6. The two exact halves go to the
    // even neighbour, 2 and 4; the others round to the nearest, 0 and 2. NS = 0 is a valid run
    // that still computes step 0 and leaves one record.
    for (const Case& c : {Case{"25", 2}, Case{"35", 4}, Case{"4", 0}, Case{"16", 2}}) {
        RunSnapshot m = Baza();
        Ustaw(m, "Edit21", c.Tt);
        auto p = Uruchom(m);
        EXPECT_EQ(p->wynik().wynik, RunResult::Finished) << c.Tt;
        EXPECT_EQ(p->wynik().NS, c.ns) << c.Tt;
        EXPECT_EQ(p->n(), c.ns + 1) << c.Tt;
        // Under 1000 steps nothing is sent between steps.
        EXPECT_TRUE(p->z->postep.empty());
    }
}

// The climate is required even when the outdoor conditions come from the CONST fields, and the
// refusal comes before any record is written.
TEST_F(RunTest, NoClimateRefusesAlsoInConst)
{
    RunSnapshot m = Baza();
    m.klimat.reset();
    auto p = Uruchom(m);
    EXPECT_EQ(p->wynik().wynik, RunResult::Refused);
    EXPECT_EQ(p->wynik().odmowa, RefusalCheck::Climate);
    EXPECT_EQ(p->n(), 0);
    auto w = p->wiadomosci();
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(w[0].tytul, "VY GRAF");
    EXPECT_EQ(w[0].ikona, RunMessage::Ikona::Ostrzezenie);
    EXPECT_EQ(w[0].linie, (std::vector<int>{2643, 2644, 2645}));
    EXPECT_EQ(w[0].tekst, "<2643>" + kCRLF + kCRLF + "<2644>" + kCRLF + kCRLF + "<2645>");

    // A climate embedded in the project counts as loaded when its first hour has a month.
    auto k = std::make_shared<ClimateCopy>(*SyntheticClimate());
    // With the ordinary loaded flag off, only the embedded-project route can let this climate
    // pass.
    k->wczytany = false;
    k->zProjektu = true;
    m.klimat = k;
    auto q = Uruchom(m);
    EXPECT_EQ(q->wynik().wynik, RunResult::Finished);
    EXPECT_TRUE(q->wynik().KlimatWczytany);
    // k and m.klimat point to the same object, so this edit reaches the next run without assigning
    // the climate again. Hours are indexed from 1 here, so this clears the month of the first one.
    k->godziny[1].Miesiac = 0;
    EXPECT_EQ(Uruchom(m)->wynik().wynik, RunResult::Refused);
}

// Elements are checked in index order and the run is refused at the first undefined one: with 2
// and 4 both missing, only 2 is named and 4 is not mentioned.
TEST_F(RunTest, FirstUndefinedElementIsNamed)
{
    struct Case { std::vector<int> undefined; int first; std::vector<int> lines; QString text; int azimuthButton; };
    const Case cases[] = {
        {{2, 4}, 2, {2230, 2231}, "<2230> E. <2231>", 0},
        {{2}, 2, {2230, 2231}, "<2230> SE. <2231>", 16},
        {{0, 1}, 0, {2230, 2231}, "<2230> N. <2231>", 0},
        {{4, 5}, 4, {2232, 2231}, "<2232> <2231>", 0},
        {{5}, 5, {2233, 2231}, "<2233> <2231>", 0},
    };
    for (const Case& c : cases) {
        RunSnapshot m = Baza();
        for (int k : c.undefined) m.wallDefined[std::size_t(k)] = false;
        // Zero keeps the base selection, under which element 2 is called E. Choosing button 16 of
        // the group changes its name in the message to SE.
        if (c.azimuthButton) Wybierz(m, {15, 14, 16}, c.azimuthButton);
        auto p = Uruchom(m);
        EXPECT_EQ(p->wynik().odmowa, RefusalCheck::Element);
        EXPECT_EQ(p->wynik().przegroda, c.first);
        auto w = p->wiadomosci();
        ASSERT_EQ(w.size(), 1u);
        EXPECT_EQ(w[0].linie, c.lines);
        EXPECT_EQ(w[0].tekst, c.text);
    }
}

// One refusal gives one message, even when several values are bad. The first case breaks time
// step, pressure and volume together and expects only the time step; the order in which the fields
// are set does not matter.
TEST_F(RunTest, NonPositiveValuesAreReportedInOrder)
{
    struct Case { std::vector<std::pair<const char*, const char*>> pola; int line; RefusalCheck check; };
    const Case cases[] = {
        {{{"Edit4", "0"}, {"Edit1", "-5"}, {"Edit91", "0"}}, 2316, RefusalCheck::TimeStep},
        {{{"Edit21", "0"}, {"Edit1", "-5"}}, 2317, RefusalCheck::TotalTime},
        {{{"Edit91", "-1"}}, 2318, RefusalCheck::Volume},
        {{{"Edit1", "-1"}}, 2319, RefusalCheck::Pressure},
    };
    for (const Case& c : cases) {
        RunSnapshot m = Baza();
        for (auto [n, v] : c.pola) Ustaw(m, n, QString::fromLatin1(v));
        auto p = Uruchom(m);
        EXPECT_EQ(p->wynik().wynik, RunResult::Refused);
        EXPECT_EQ(p->wynik().odmowa, c.check);
        auto w = p->wiadomosci();
        ASSERT_EQ(w.size(), 1u);
        EXPECT_EQ(w[0].tytul, "VY GRAF INFO");
        EXPECT_EQ(w[0].linie, std::vector<int>{c.line});
        EXPECT_EQ(w[0].tekst, Linia(c.line));
    }
}

TEST_F(RunTest, TextThatIsNoNumberFailsWithTheExceptionBox)
{
    RunSnapshot m = Baza();
    Ustaw(m, "Edit2", "abc");
    auto p = Uruchom(m);
    EXPECT_EQ(p->wynik().wynik, RunResult::Failed);
    auto w = p->wiadomosci();
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(w[0].tytul, "VY GRAF INFO");
    EXPECT_EQ(w[0].linie, std::vector<int>{1840});
    EXPECT_EQ(w[0].tekst, "<1840>" + kCRLF + kCRLF + "[EConvertError] 'abc' is not a valid floating point value");

    // A field the mode does not read is not parsed; the CONST fields are read every step.
    m = Baza();
    Ustaw(m, "Edit10", "x");  // Qg, only with CheckBox1
    Ustaw(m, "Edit17", "x");  // equipment mass, only with CheckBox3
    EXPECT_EQ(Uruchom(m)->wynik().wynik, RunResult::Finished);
    // Option 1 makes the run read Edit10, so the "x" that was harmless a moment ago now fails it.
    Opcja(m, 1, true);
    EXPECT_EQ(Uruchom(m)->wynik().wynik, RunResult::Failed);
    m = Baza();
    // A decimal comma is accepted in floating point fields, so the failure here comes from the
    // integer parse, not from the separator.
    Ustaw(m, "Edit75", "7,5");  // an integer field
    EXPECT_EQ(Uruchom(m)->wynik().wynik, RunResult::Failed);

    // The CONST fields are first read by step 0, after the start checks.
    m = Baza();
    Ustaw(m, "Edit12", "abc");
    // Both fields are bad now. Getting the time step refusal instead of a conversion failure shows
    // that Edit12 has not been parsed yet.
    Ustaw(m, "Edit4", "0");
    EXPECT_EQ(Uruchom(m)->wynik().odmowa, RefusalCheck::TimeStep);
    Ustaw(m, "Edit4", "10");
    auto q = Uruchom(m);
    EXPECT_EQ(q->wynik().wynik, RunResult::Failed);
    // NS is already set because the failure happens inside step 0, yet no record exists because
    // that step never completed.
    EXPECT_EQ(q->wynik().NS, 60);
    EXPECT_EQ(q->n(), 0);
}

TEST_F(RunTest, RunawayStateEndsAtTheNumericGuard)
{
    struct Case { int opcja; const char* pole; const char* tekst; };
    // Edit10 is in kW, so 1000000 is 1e9 W. Over a 10 s step that is 1e10 J into roughly 120 kg of
    // air, a rise of about 80000 K. The vapour adds about 2.8e6 kg in the same step, some 23000 kg
    // per kg of air. Both pass their guard in step 0, so no record is kept.
    const Case cases[] = {
        {1, "Edit10", "1000000"},     // 1 GW into 100 m³: ti beyond 10000 °C
        {2, "Edit14", "1000000000"},  // 1e9 kg/h of vapour: xi beyond 1000 before the saturation cut
    };
    for (const Case& c : cases) {
        RunSnapshot m = Baza();
        Opcja(m, c.opcja, true);
        Ustaw(m, c.pole, c.tekst);
        auto p = Uruchom(m);
        EXPECT_EQ(p->wynik().wynik, RunResult::NumericStop) << c.pole;
        EXPECT_EQ(p->n(), 0);
        const auto w = p->zTytulem("VY GRAF INFO");
        ASSERT_EQ(w.size(), 2u);  // the guard, then the end-of-run message of the supply mode
        EXPECT_EQ(w[0].linie, (std::vector<int>{2320, 2321}));
        EXPECT_EQ(w[0].tekst, "<2320>" + kCRLF + "<2321>" + numtext::FormatFloat("0.##", p->wynik().dtMax) +
                                  " s (lang[2322]).");
        EXPECT_EQ(w[1].linie, std::vector<int>{2325});
    }
}

TEST_F(RunTest, UnreadableProfileCellsTakeTheirDefaults)
{
    RunSnapshot m = Baza();
    Dane(m, 2);
    WierszProfilu(m, 10, "?");  // te → 20
    WierszProfilu(m, 9, "");    // RHe → 50
    // Row 6, column 1 is hour 0: the hours start one column in.
    m.siatkaProfilu[6][1] = "xx";  // Vs of hour 0 → 0; the other hours keep 100
    auto p = Uruchom(m);
    ASSERT_EQ(p->wynik().wynik, RunResult::Finished);
    EXPECT_DOUBLE_EQ((*p)(Kol::te, 0), 20);
    EXPECT_DOUBLE_EQ((*p)(Kol::RHe, 0), 50);
    EXPECT_DOUBLE_EQ((*p)(Kol::m_ctrl, 0), 0);
    // One zero hour does not raise the warning while other hours still have a flow.
    EXPECT_TRUE(p->zTytulem("Brak strumienia nawiewu").empty());
}

TEST_F(RunTest, ZeroSupplyProfileOnlyWarns)
{
    RunSnapshot m = Baza();
    Dane(m, 2);
    WierszProfilu(m, 6, "0");
    auto p = Uruchom(m);
    EXPECT_EQ(p->wynik().wynik, RunResult::Finished);
    auto w = p->zTytulem("Brak strumienia nawiewu");
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(w[0].ikona, RunMessage::Ikona::Ostrzezenie);
    EXPECT_EQ(w[0].tekst,
              "PROFIL STRUMIENIA NAWIEWU JEST ZEROWY.\r\n\r\nW wybranym trybie strumien powietrza brany "
              "jest z wiersza \"Vs [m3/h]\"\r\nw oknie profilu godzinowego, a nie z pola \"Vs\" na tym "
              "formularzu\r\n(tamto dziala tylko w trybie CONST).\r\n\r\nPrzy zerowym strumieniu centrala "
              "NIE PRACUJE: temperatura nawiewu ts\r\njest wtedy rowna temperaturze zadanej i wykres "
              "pokazuje plaska linie,\r\nktora WYGLADA jak dotrzymanie parametrow, a nim nie jest.\r\n\r\n"
              "Uzupelnij wiersz \"Vs [m3/h]\" w profilu godzinowym i policz ponownie.");
}

TEST_F(RunTest, RecordStorageThatCannotBeReservedFailsCleanly)
{
    RunSnapshot m = Baza();
    // The limit has to be in place before run(), so the run is built here by hand instead of
    // through Uruchom.
    auto p = std::make_unique<Przebieg>(m);
    p->run->ustawLimitRekordow(1000);
    p->run->run();
    EXPECT_EQ(p->wynik().wynik, RunResult::Failed);
    auto w = p->wiadomosci();
    ASSERT_EQ(w.size(), 1u);
    EXPECT_TRUE(w[0].tekst.endsWith("[EOutOfMemory] Out of memory"));

    // An absurd step count is refused the same way, before any allocation.
    Ustaw(m, "Edit21", "1e300");
    Ustaw(m, "Edit4", "1e-300");
    EXPECT_EQ(Uruchom(m)->wynik().wynik, RunResult::Failed);
}

TEST_F(RunTest, EndMessageForTheFixedSupplyModes)
{
    // Modes 17, 32 and 34 end with message 2325; 18, 33 and 35 finish without a message under this
    // title.
    for (int nawiew : {17, 32, 34, 18, 33, 35}) {
        RunSnapshot m = Baza();
        TrybNawiewu(m, nawiew);
        auto p = Uruchom(m);
        EXPECT_EQ(p->wynik().wynik, RunResult::Finished);
        const auto w = p->zTytulem("VY GRAF INFO");
        const bool oczekiwany = nawiew == 17 || nawiew == 32 || nawiew == 34;
        ASSERT_EQ(w.size(), oczekiwany ? 1u : 0u) << nawiew;
        if (oczekiwany) {
            EXPECT_EQ(w[0].linie, std::vector<int>{2325});
        }
    }
}

TEST_F(RunTest, ChartOriginIsTheStartDateOf2001AndAnImpossibleDateFails)
{
    struct Case { int day, month; double origin; };  // origin 0: no such day in 2001
    // Origins are day numbers in which 1 January 2001 is 36892. 1 July adds the 181 days of
    // January to June, and 31 December adds 364. 29 February fails because 2001 is not a leap
    // year. Zeros mean "no date" only as a pair: 0.5 and 1.0 both fail.
    const Case cases[] = {
        {1, 1, 36892.0}, {1, 7, 36892.0 + 181}, {31, 12, 36892.0 + 364},
        {0, 0, 36892.0},  // no date given: 1 January, the first climate hour's day
        {29, 2, 0}, {31, 4, 0}, {0, 5, 0}, {1, 0, 0}, {1, 13, 0},
    };
    for (const Case& c : cases) {
        RunSnapshot m = Baza();
        m.DzienStartu48 = c.day;
        m.MiesiacStartu48 = c.month;
        auto p = Uruchom(m);
        if (c.origin > 0) {
            EXPECT_EQ(p->wynik().wynik, RunResult::Finished) << c.day << "." << c.month;
            EXPECT_DOUBLE_EQ(p->wynik().DataStartuWykresu48, c.origin) << c.day << "." << c.month;
            // Known to the window before the first step.
            EXPECT_EQ(p->z->dataStartu, std::vector<double>{c.origin});
            continue;
        }
        EXPECT_EQ(p->wynik().wynik, RunResult::Failed) << c.day << "." << c.month;
        EXPECT_EQ(p->n(), 0);
        // The date is encoded before the start notification, so a bad one fails the run without
        // the window ever hearing of a start.
        EXPECT_TRUE(p->z->starty.empty());
        const auto w = p->wiadomosci();
        ASSERT_EQ(w.size(), 1u);
        EXPECT_EQ(w[0].tekst, "<1840>" + kCRLF + kCRLF + "[EConvertError] Invalid argument to date encode");
    }
}
