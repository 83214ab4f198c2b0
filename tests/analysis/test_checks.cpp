// Input checks of a run: exact refusal messages in both languages and unit
// systems, their order, unknown keys, and requests for missing data.
#include "analysis/analyzer.h"
#include "analysis/checks.h"

#include "analysis_fixture.h"
#include "assistant/chart_services.h"

using namespace analysis;

namespace {

using ChecksTest = AnalysisTest;

// Feeds analysis commands, or contexts filled by hand, to the input checks and compares the
// replies word for word in Polish and English, with SI and IP units. Uruchom runs a whole command,
// so its tests look at the replies, the log and the flags left in the session. Czytaj and the
// direct calls of SprawdzZakresyAnalizy stop at the context, whose BledyZakresu collects the
// messages. A value out of range and a missing value both reject the run and leave a question
// open, but differ in StanAnalizy. Language and units must be chosen before the check, since they
// shape the text.
TEST_F(ChecksTest, RoomTemperatureRefusedPolishSi)
{
    QString m;
    // One point is put on the chart beforehand, so that the end of the test can show the refusal
    // left it alone: still one point, no change flagged and no undo step.
    ASSERT_TRUE(assistant::WstawPunktNaWykres(QStringLiteral("P1"), m, 20, 0.005));
    // The insertion above may itself flag the chart as changed, so the flag is cleared before the
    // run.
    WykresZmieniony = false;
    assistant::OstatniePytanie = QStringLiteral("policz mi centrale");
    // The command returns true even when refused, because it was recognised and answered. The
    // refusal has to be read from the reply and the flags.
    EXPECT_TRUE(Uruchom("analiza system lato chlodnica zyski q=20 mw=1 pomieszczenie t=250 rh=50 nawiew v=5000"));
    // The size is asserted first, since the next check reads entry 0. It also shows that the
    // refusal is not followed by a second message.
    ASSERT_EQ(assistant::OdpowiedziAsystenta().size(), 1);
    EXPECT_EQ(assistant::OdpowiedziAsystenta()[0],
              QStringLiteral("Ta liczba jest poza zakresem, w ktorym psychrometria ma sens, wiec NIC nie policzylem: "
                             "temperatura pomieszczenia = 250 C (dopuszczalny zakres -60 C .. 200 C). Popraw ja i "
                             "powtorz polecenie."));
    EXPECT_EQ(assistant::StanAnalizy, 3);
    EXPECT_TRUE(AnalizaOdrzucona);
    EXPECT_TRUE(assistant::PytanieProgramu);
    // The user's question is kept as the pending one, so it is not lost while the program waits
    // for a corrected value.
    EXPECT_EQ(assistant::PytanieOczekujace, QStringLiteral("policz mi centrale"));
    // The answer is logged as it is given, then the refusal.
    ASSERT_EQ(assistant::LogAsystenta().size(), 2);
    EXPECT_EQ(assistant::LogAsystenta()[0], qMakePair(QStringLiteral("ODP"), assistant::OdpowiedziAsystenta()[0]));
    EXPECT_EQ(assistant::LogAsystenta()[1].first, QStringLiteral("ANALIZA"));
    EXPECT_EQ(assistant::LogAsystenta()[1].second,
              QStringLiteral("ODRZUCONO - wartosc poza zakresem: temperatura pomieszczenia = 250 C (dopuszczalny "
                             "zakres -60 C .. 200 C)"));
    EXPECT_EQ(IlePunktow, 1);
    EXPECT_FALSE(WykresZmieniony);
    EXPECT_EQ(IleCofniec, 0);
}

TEST_F(ChecksTest, RoomTemperatureRefusedEnglishIp)
{
    Polski(false);
    IP(true);
    // With IP units the 500 is read as degrees F, which is 260 C. The limits are converted for
    // display: -60 x 1.8 + 32 = -76 and 200 x 1.8 + 32 = 392.
    Uruchom("analiza system lato chlodnica zyski q=20 mw=1 pomieszczenie t=500 rh=50 nawiew v=5000");
    ASSERT_EQ(assistant::OdpowiedziAsystenta().size(), 1);
    EXPECT_EQ(assistant::OdpowiedziAsystenta()[0],
              QStringLiteral("This value is out of range for psychrometrics, so I computed nothing: room temperature "
                             "= 500 F (allowed range -76 F .. 392 F). Correct it and repeat the command."));
}

TEST_F(ChecksTest, RangeMessages)
{
    // A flow of 0 has a message of its own, which explains how to let the program size it. A flow
    // of 0.5 is printed as 0 as well, but gets the ordinary range message because it is below 1.
    // Sections are numbered by their place in the command, so in the fifth command the cooler is
    // section 3.
    struct Case { const char* command; const char* errors; } cases[] = {
        {"analiza system chlodnica zyski q=20 mw=1 pomieszczenie t=24 nawiew v=0",
         "strumien nawiewu = 0 m3/h (strumien musi byc WIEKSZY od zera; zeby program dobral go sam, po prostu nie "
         "podawaj tej wartosci)"},
        {"analiza system chlodnica zyski q=20 mw=1 pomieszczenie t=24 nawiew v=0.5",
         "strumien nawiewu = 0 m3/h (dopuszczalny zakres 1 m3/h .. 1000000 m3/h)"},
        {"analiza system chlodnica zyski q=20 mw=1 pomieszczenie t=24 nawiew v=5000 wywiew v=2000000",
         "strumien wywiewu = 2000000 m3/h (dopuszczalny zakres 1 m3/h .. 1000000 m3/h)"},
        {"analiza system chlodnica zyski q=200000 mw=1 pomieszczenie t=24 rh=101.5",
         "wilgotnosc pomieszczenia = 101,5 % (dopuszczalny zakres 0 .. 100 %); zyski ciepla = 200000,00 kW "
         "(dopuszczalny zakres -100000,00 kW .. 100000,00 kW)"},
        // Order: section temperatures before humidities, a section's power before its moisture and pressure;
        // a coil wall below -30 C is raised to -30 C before the checks.
        {"analiza system nawilzacz x=1200 wentylator dp=25000 chlodnica tsc=-70 t=300 q=-200000 zyski q=1 mw=1 "
         "pomieszczenie t=24 rh=-5",
         "temperatura za sekcja 3 = 300 C (dopuszczalny zakres -60 C .. 200 C); wilgotnosc pomieszczenia = -5 % (dopuszczalny zakres 0 .. 100 %);"
         " wilgotnosc za sekcja 1 = 1200 g/kg (dopuszczalny zakres 0 .. 1000 g/kg); sprez sekcji 2 = 25000 Pa "
         "(dopuszczalny zakres 0 .. 20000 Pa); moc sekcji 3 = -200000,00 kW (dopuszczalny zakres -100000,00 kW .. "
         "100000,00 kW)"},
        {"analiza system wyw_nagrzewnica t=250 q=200000 x=-1 wyw_wentylator dp=-3 chlodnica zyski q=1 mw=1 "
         "pomieszczenie t=24",
         "temperatura sekcji wywiewnej 1 = 250 C (dopuszczalny zakres -60 C .. 200 C); moc sekcji wywiewnej 1 = "
         "200000,00 kW (dopuszczalny zakres -100000,00 kW .. 100000,00 kW); wilgotnosc sekcji wywiewnej 1 = -1 g/kg "
         "(dopuszczalny zakres 0 .. 1000 g/kg); sprez wentylatora wywiewnego = -3 Pa (dopuszczalny zakres 0 .. 20000 "
         "Pa)"},
        {"analiza system chlodnica zyski q=1 mw=1 pomieszczenie t=24 wbt=-61",
         "temperatura mokrego termometru (pomieszczenie) = -61 C (dopuszczalny zakres -60 C .. 200 C)"},
    };
    for (const auto& c : cases) {
        // Czytaj hands back the context, so the list of errors is compared bare, without the
        // sentence the reply wraps around it.
        const TKontekstAnalizy k = Czytaj(c.command);
        // The whole text is compared, so the order of the messages and the semicolons between them
        // are checked along with the wording.
        EXPECT_EQ(k.BledyZakresu, QString::fromLatin1(c.errors)) << c.command;
        EXPECT_TRUE(AnalizaOdrzucona) << c.command;
    }
}

// Every check out of range at once: labels, values and ranges in their fixed
// order, numbered sections, in Polish with SI and in English with IP units.
TEST_F(ChecksTest, AllRangeChecksInOrder)
{
    // The context is filled directly, in SI units, because the aim is to reach the checks together
    // and not to test the reading of a command.
    TKontekstAnalizy k;
    k.TPom = 250;
    k.TZew = -70;
    // Without this mark the outdoor temperature would not be judged and its row would be absent
    // from the result. RhZewPodana does the same for the humidity.
    k.TZewPodana = true;
    k.WbtZew = -61;
    k.WbtPom = 201;
    k.IleSekcji = 2;
    // The section errors are split on purpose: temperatures in section 2, power, moisture and
    // pressure in section 1. The section 2 messages still come first, since temperatures are
    // checked before the other values.
    k.Sekcje[2][Par::TChl] = 201;
    k.Sekcje[2][Par::TSc] = -61;
    k.Sekcje[2][Par::TGrunt] = 300;
    k.IleSekcjiWywiewu = 1;
    k.SekcjeWywiewu[1].T = -61;
    k.SekcjeWywiewu[1].TSc = 201;
    k.RhPomieszczenia = -1;
    k.RhZew = 150;
    k.RhZewPodana = true;
    // Zero picks the special airflow message, while the extract flow below is too large and gets
    // the ordinary one. That way both airflow texts are covered.
    k.VNawiew = 0;
    k.VWywiew = 2000000;
    k.QZyski = 200000;
    k.Sekcje[1][Par::Q] = -200000;
    k.Sekcje[1][Par::X] = 1001;
    k.Sekcje[1][Par::Dp] = -1;
    k.SekcjeWywiewu[1].Q = 200000;
    k.SekcjeWywiewu[1].X = -0.5;
    k.DpWentylatoraWywiewu = 30000;

    // The enumerators serve as indexes into zakresyPl and zakresyEn, so their order must match the
    // order of the texts in both arrays. A new range needs an entry at the same place in each.
    enum Zakres { T, RH, V0, V, Q, X, DP };
    // The rows stand in the order in which the messages are expected, so moving one changes the
    // test. Each holds the same value in both unit systems: -61 C is -109.8 + 32 = -77.8 F, and
    // 2000000 m3/h x 0.58858 = 1177160 CFM.
    struct Row { const char* pl; const char* en; const char* si; const char* ip; Zakres zakres; } rows[] = {
        {"temperatura pomieszczenia", "room temperature", "250 C", "482 F", T},
        {"temperatura czerpni", "outdoor temperature", "-70 C", "-94 F", T},
        {"temperatura mokrego termometru (czerpnia)", "outdoor wet-bulb", "-61 C", "-77,8 F", T},
        {"temperatura mokrego termometru (pomieszczenie)", "room wet-bulb", "201 C", "393,8 F", T},
        {"temperatura za sekcja 2", "section outlet temperature 2", "201 C", "393,8 F", T},
        {"temperatura scianki sekcji 2", "section coil surface temperature 2", "-61 C", "-77,8 F", T},
        {"temperatura gruntu sekcji 2", "ground temperature of section 2", "300 C", "572 F", T},
        {"temperatura sekcji wywiewnej 1", "exhaust-side section temperature 1", "-61 C", "-77,8 F", T},
        {"temperatura scianki sekcji wywiewnej 1", "exhaust-side coil surface temperature 1", "201 C", "393,8 F", T},
        {"wilgotnosc pomieszczenia", "room relative humidity", "-1 %", "-1 %", RH},
        {"wilgotnosc czerpni", "outdoor relative humidity", "150 %", "150 %", RH},
        {"strumien nawiewu", "supply airflow", "0 m3/h", "0 CFM", V0},
        {"strumien wywiewu", "extract airflow", "2000000 m3/h", "1177160 CFM", V},
        {"zyski ciepla", "heat gains", "200000,00 kW", "682400000 Btu/h", Q},
        {"moc sekcji 1", "section power 1", "-200000,00 kW", "-682400000 Btu/h", Q},
        {"wilgotnosc za sekcja 1", "section outlet humidity 1", "1001 g/kg", "1001 g/kg", X},
        {"sprez sekcji 1", "section pressure rise 1", "-1 Pa", "-1 Pa", DP},
        {"moc sekcji wywiewnej 1", "exhaust-side section power 1", "200000,00 kW", "682400000 Btu/h", Q},
        {"wilgotnosc sekcji wywiewnej 1", "exhaust-side section humidity 1", "-0,5 g/kg", "-0,5 g/kg", X},
        {"sprez wentylatora wywiewnego", "exhaust fan pressure rise", "30000 Pa", "30000 Pa", DP},
    };
    const char* const zakresyPl[] = {
        " (dopuszczalny zakres -60 C .. 200 C)",
        " (dopuszczalny zakres 0 .. 100 %)",
        " (strumien musi byc WIEKSZY od zera; zeby program dobral go sam, po prostu nie podawaj tej wartosci)",
        " (dopuszczalny zakres 1 m3/h .. 1000000 m3/h)",
        " (dopuszczalny zakres -100000,00 kW .. 100000,00 kW)",
        " (dopuszczalny zakres 0 .. 1000 g/kg)",
        " (dopuszczalny zakres 0 .. 20000 Pa)",
    };
    // The limits are converted like the values: 100000 kW x 3412 = 341200000 Btu/h and 1000000
    // m3/h x 0.58858 = 588580 CFM. The lower flow limit, 0.58858 CFM, is rounded to 1. Relative
    // humidity, g/kg and Pa read the same in both systems.
    const char* const zakresyEn[] = {
        " (allowed range -76 F .. 392 F)",
        " (allowed range 0 .. 100 %)",
        " (airflow must be GREATER than zero; to let the program size it, simply omit this value)",
        " (allowed range 1 CFM .. 588580 CFM)",
        " (allowed range -341200000 Btu/h .. 341200000 Btu/h)",
        " (allowed range 0 .. 1000 g/kg)",
        " (allowed range 0 .. 20000 Pa)",
    };
    QStringList pl, en;
    // Both expected lists are built from the same rows, so a missing or misplaced message shows up
    // in either language.
    for (const Row& r : rows) {
        pl << QString::fromLatin1(r.pl) + " = " + r.si + zakresyPl[r.zakres];
        en << QString::fromLatin1(r.en) + " = " + r.ip + zakresyEn[r.zakres];
    }

    // Each check gets its own copy of the context, because the messages are written into it and k
    // has to stay clean for the next one.
    TKontekstAnalizy a = k;
    SprawdzZakresyAnalizy(a);
    EXPECT_EQ(a.BledyZakresu, pl.join(QStringLiteral("; ")));

    Polski(false);
    IP(true);
    TKontekstAnalizy b = k;
    SprawdzZakresyAnalizy(b);
    EXPECT_EQ(b.BledyZakresu, en.join(QStringLiteral("; ")));

    // Outdoor values the command did not state (defaults, chart points) are not judged.
    k.TZewPodana = false;
    k.RhZewPodana = false;
    TKontekstAnalizy c = k;
    SprawdzZakresyAnalizy(c);
    // English and IP are still in force from the step above, so the names searched for are the
    // English ones.
    EXPECT_FALSE(c.BledyZakresu.contains(QStringLiteral("outdoor temperature")));
    EXPECT_FALSE(c.BledyZakresu.contains(QStringLiteral("outdoor relative humidity")));
    // The wet-bulb has no such mark and is judged in any case. Finding it also proves that the
    // checks ran and that the list is not simply empty.
    EXPECT_TRUE(c.BledyZakresu.contains(QStringLiteral("outdoor wet-bulb")));
}

TEST_F(ChecksTest, RangeLimitsThemselvesPass)
{
    // The calls share one string, and a check that fails adds its message to it. One look at the
    // end covers them together and prints what was added.
    QString b;
    // The limits belong to the allowed range: exactly -60 and exactly 200 pass, as do the limits
    // used in the calls below.
    SprawdzZakresTemperatury(b, QStringLiteral("t"), -60);
    SprawdzZakresTemperatury(b, QStringLiteral("t"), 200);
    // NaN stands for a value that was not given. It has to pass here, since asking for missing
    // data is a separate step.
    SprawdzZakresTemperatury(b, QStringLiteral("t"), std::nan(""));
    SprawdzZakresWilgotnosci(b, QStringLiteral("rh"), 100);
    SprawdzZakresPrzeplywu(b, QStringLiteral("v"), 1);
    // A missing airflow is no error either, unlike a stated zero: it leaves the sizing to the
    // program.
    SprawdzZakresPrzeplywu(b, QStringLiteral("v"), std::nan(""));
    SprawdzZakresZawartosciWilgoci(b, QStringLiteral("x"), 0);
    SprawdzZakresMocy(b, QStringLiteral("q"), -100000);
    SprawdzZakresSpadkuCisnienia(b, QStringLiteral("dp"), 20000);
    EXPECT_TRUE(b.isEmpty()) << b.toStdString();
}

TEST_F(ChecksTest, UnknownKeysListedOnce)
{
    // The key x1= occurs in two sections and is to be listed once. Keys such as woda=, bar= and
    // ach= are known and stay out of the list, and so does the lone =3, which has no name before
    // the sign.
    const TKontekstAnalizy k = Czytaj(
        "analiza system lato woda=7/12 chlodnica x1=3 tsc=8 nagrzewnica x1=4 foo_2=1 wentylatory bar=5 zyski q=20 "
        "mw=1 pomieszczenie t=24 rh=50 nawiew v=5000 mieszanie=30 odzysk=50 ach=2 =3");
    // Keys are listed in the order they first appear, with a blank before each, the first
    // included.
    EXPECT_EQ(k.NieznaneKlucze, QStringLiteral(" x1= foo_2="));
    EXPECT_FALSE(AnalizaOdrzucona);  // unknown keys do not stop the run
    EXPECT_FALSE(assistant::PytanieProgramu);
}

// A null reply marks a command that has enough data and must go on without a question.
struct NeedCase { const char* command; const char* reply; };

TEST_F(ChecksTest, MissingData)
{
    // The cases come in near pairs that differ by one value. SHR alone is refused, but passes once
    // rh=50 is added, whereas rh=50 without SHR still lacks the temperature. Gains alone need a
    // room temperature, yet gains together with an airflow do without it.
    const NeedCase cases[] = {
        {"analiza system lato chlodnica nawiew v=5000 pomieszczenie shr=0.8",
         "Do analizy systemu potrzebuje jeszcze temperature LUB wilgotnosc wzgledna pomieszczenia - samo SHR nie "
         "wystarczy (SHR to LINIA, nie punkt). Podaj np. \"pomieszczenie t=25\" albo \"pomieszczenie rh=50\"."},
        {"analiza system lato chlodnica nawiew v=5000 pomieszczenie shr=0.8 rh=50", nullptr},
        {"analiza system lato chlodnica zyski q=20 mw=1",
         "Do analizy systemu potrzebuje jeszcze temperature w pomieszczeniu (np. pomieszczenie t=24 rh=55)."},
        {"analiza system lato chlodnica pomieszczenie t=24",
         "Do analizy systemu potrzebuje jeszcze zyski ciepla i wilgoci albo strumien nawiewu (np. zyski q=20 mw=1 "
         "lub nawiew v=2000)."},
        {"analiza system lato chlodnica nawiew v=5000 pomieszczenie rh=50",
         "Do analizy systemu potrzebuje jeszcze temperature w pomieszczeniu (np. pomieszczenie t=24 rh=55)."},
        {"analiza system lato chlodnica nawiew v=5000 pomieszczenie t=24", nullptr},
        {"analiza system lato chlodnica zyski q=20 mw=1 nawiew v=5000", nullptr},
    };
    for (const NeedCase& c : cases) {
        // Replies and flags of the previous case would otherwise remain, and the count of one
        // reply below would fail. The question is set after the clear so that it belongs to the
        // new case.
        assistant::WyczyscSesje();
        assistant::OstatniePytanie = QStringLiteral("linia");
        EXPECT_TRUE(Uruchom(c.command)) << c.command;
        if (!c.reply) {
            // The run goes on (a progress message of the solve may follow, no question).
            EXPECT_FALSE(assistant::PytanieProgramu) << c.command;
            EXPECT_FALSE(AnalizaOdrzucona) << c.command;
            // The remaining checks concern a refusal and would fail for a run that goes ahead.
            continue;
        }
        // Exactly one reply: the program asks for one missing thing at a time and does not start
        // solving.
        ASSERT_EQ(assistant::OdpowiedziAsystenta().size(), 1) << c.command;
        EXPECT_EQ(assistant::OdpowiedziAsystenta()[0], QString::fromLatin1(c.reply));
        EXPECT_TRUE(AnalizaOdrzucona);
        // This flag marks the last message as a question to the user, which is what separates this
        // outcome from a run that merely reports progress.
        EXPECT_TRUE(assistant::PytanieProgramu);
        EXPECT_EQ(assistant::PytanieOczekujace, QStringLiteral("linia"));
        EXPECT_EQ(assistant::StanAnalizy, 0);  // only a range refusal reports 3
    }
}

TEST_F(ChecksTest, MissingDataEnglish)
{
    Polski(false);
    // The same command as the first case above. The examples quoted in the reply keep their Polish
    // keywords, because those are the words the command itself uses.
    Uruchom("analiza system lato chlodnica nawiew v=5000 pomieszczenie shr=0.8");
    ASSERT_EQ(assistant::OdpowiedziAsystenta().size(), 1);
    EXPECT_EQ(assistant::OdpowiedziAsystenta()[0],
              QStringLiteral("To analyse the system I still need the room temperature OR relative humidity - SHR "
                             "alone is not enough (SHR is a LINE, not a point). Give e.g. \"pomieszczenie t=25\" or "
                             "\"pomieszczenie rh=50\"."));
}

}  // namespace
