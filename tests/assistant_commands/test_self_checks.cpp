// The program's checks after a model reply ran its commands: the heater
// editor of the balance correction, FIX-BALANCE corrected locally or sent to
// the model, the quiet VERIFY, and the AGENT-STEP loop of trial analyses with
// its counter. Messages are read from the replay mode's request list.
#include "assistant_commands/reply_handler.h"
#include "assistant_commands/self_checks.h"
#include "self_check_fixture.h"

using namespace assistant;

namespace {

// A summer command whose heater section carries no t= of its own: the t=20 further on belongs to
// the room section. An editor that took the first t= it met would change the room instead of the
// heater.
const char* const kBilans = "analiza system lato swieze=12500 mieszanie chlodnica rhpom=50 nagrzewnica zyski q=20 mw=1 "
                            "pomieszczenie t=20 rh=50 nawiew v=125000 kubatura=5000";

// The editor writes the temperature with one decimal, so 19.94 becomes t=19.9. An existing t= of
// the heater section is replaced where it stands; with none, t= goes in right after the section
// word, which gives "nagrzewnica t=19.9 dt=5". With two heaters the first keeps its t=12. A
// command that has a chlodnica section but no heater gives the empty result, although it holds a
// t=.
TEST(HeaterOutletEditor, SetsOnlyTheLastHeatersTemperature)
{
    const struct {
        const char* komenda;
        const char* wynik;  // empty: refused
    } przypadki[] = {
        {kBilans,
         "analiza system lato swieze=12500 mieszanie chlodnica rhpom=50 nagrzewnica t=19.9 zyski q=20 mw=1 "
         "pomieszczenie t=20 rh=50 nawiew v=125000 kubatura=5000"},
        {"analiza system zima nagrzewnica dt=5 t=12 pomieszczenie t=20", "analiza system zima nagrzewnica dt=5 t=19.9 pomieszczenie t=20"},
        {"analiza system zima nagrzewnica dt=5 pomieszczenie t=20", "analiza system zima nagrzewnica t=19.9 dt=5 pomieszczenie t=20"},
        {"analiza system zima nagrzewnica t=+12,5 nawilz woda rh=40", ""},
        {"analiza system zima nagrzewnica t=12 nawilz para rh=40", "analiza system zima nagrzewnica t=19.9 nawilz para rh=40"},
        {"analiza system zima Nagrzewnica T=12", "analiza system zima Nagrzewnica T=19.9"},
        {"analiza system zima nagrzewnica t=12 chlodnica nagrzewnica wt=3", "analiza system zima nagrzewnica t=12 chlodnica nagrzewnica t=19.9 wt=3"},
        {"analiza system lato chlodnica t=12 pomieszczenie t=24", ""},
        {"nagrzewnica", "nagrzewnica t=19.9"},
    };
    // Whole strings are compared, so the spelling must survive too: "Nagrzewnica T=12" is matched
    // without regard to case and keeps its capitals.
    for (const auto& p : przypadki)
        EXPECT_EQ(UstawTNagrzewnicyWKomendzie(QString::fromLatin1(p.komenda), 19.94), QString::fromLatin1(p.wynik))
            << p.komenda;
    // A value that is not a number must give the empty refusal, even for a command that is edited
    // in the table above, so that no such text gets into an analysis command.
    EXPECT_TRUE(UstawTNagrzewnicyWKomendzie(QString::fromLatin1(kBilans), std::nan("")).isEmpty());
}

// The tests set the globals that an analysis would leave behind, pass a reply to
// AsystentObsluzOdpowiedz, then read the shown answers and ZapytaniaOdtwarzane, the messages meant
// for the model. A correction made locally leaves that list empty, while one handed over adds a
// message to it.
class SelfChecks : public SelfCheckTest {
protected:
    void SetUp() override
    {
        SelfCheckTest::SetUp();
        // This text comes back word for word as the "Original user request" of the FIX-BALANCE
        // message.
        OstatniePytanie = QStringLiteral("zaprojektuj centrale");
    }
    // Puts the four balance globals into the state of a missed balance. The hint text stays at
    // 25.3 C whatever t is, so the test that passes 17 still finds 25.3 in its message.
    static void BrakBilansu(const QString& komenda, double t)
    {
        analysis::BilansDoPoprawy = true;
        analysis::KomendaBilansu = komenda;
        analysis::WymaganaTNawiewu = t;
        analysis::PodpowiedzBilansu = QStringLiteral("wymagana temperatura nawiewu = 25.3 C (lancuch dal 22 C)");
    }
    // Two commands and no analysis among them: the kind of batch that earns a VERIFY when the
    // option is ticked.
    static QString DwiePunkty()
    {
        return Koperta(QStringLiteral("\"wstaw punkt t=20 rh=50 nazwa=P1\", \"wstaw punkt t=25 rh=40 nazwa=P2\""),
                       QStringLiteral("Gotowe."));
    }
};

TEST_F(SelfChecks, BalanceMissWithAHeaterIsCorrectedHere)
{
    const QString komenda = QStringLiteral("analiza system zima odzysk=70 nagrzewnica t=22 nawiew v=2500 pomieszczenie t=20 rh=40");
    // 25.26 is rounded to one decimal both in the announcement and in the new command, hence the
    // 25.3 in the two expectations below.
    BrakBilansu(komenda, 25.26);
    WykresZmieniony = true;  // the corrected run replaces the chart without a question
    // The reply orders no analysis itself. The miss comes from the globals set above, which the
    // handler acts on although this batch did not cause it.
    AsystentObsluzOdpowiedz(Koperta(QStringLiteral("\"lista punktow\""), QStringLiteral("Gotowe.")));
    EXPECT_TRUE(Odpowiedziano(QStringLiteral(
        "Balance self-check: setting the heater outlet to 25.3 and recomputing. Every other parameter stays UNCHANGED.")));
    // The reply's own "done" is withheld, because the result it speaks of is being replaced.
    EXPECT_FALSE(Odpowiedziano(QStringLiteral("Gotowe.")));
    EXPECT_EQ(pytania, 0);
    EXPECT_TRUE(ZapytaniaOdtwarzane.isEmpty());
    // Comparing the whole command proves the promise of the message: odzysk=70, v=2500 and the
    // room values are untouched, and t=22 alone has become t=25.3.
    EXPECT_EQ(OstatniaKomendaAnalizy,
              QStringLiteral("analiza system zima odzysk=70 nagrzewnica t=25.3 nawiew v=2500 pomieszczenie t=20 rh=40"));
    // Processes on the chart show that the corrected analysis was really run, not just stored as
    // the last command.
    EXPECT_GT(IlePrzemian, 0);
    EXPECT_TRUE(NaprawaBilansuWyslana);

    // Once per request: a second miss is left alone, and the flag is lowered all the same.
    BrakBilansu(komenda, 26);
    // Removes the answers of the first reply, so the "Gotowe." found next can come from the second
    // one alone.
    WyczyscSesje();
    AsystentObsluzOdpowiedz(Koperta(QStringLiteral("\"lista punktow\""), QStringLiteral("Gotowe.")));
    EXPECT_TRUE(Odpowiedziano(QStringLiteral("Gotowe.")));
    EXPECT_FALSE(analysis::BilansDoPoprawy);
}

TEST_F(SelfChecks, BalanceMissWithoutAHeaterGoesToTheModel)
{
    // There is no heater section here, so the local editor has nothing to set and the model has to
    // be asked.
    const QString komenda = QStringLiteral("analiza system lato chlodnica pomieszczenie t=24 rh=50 zyski q=10 mw=0");
    BrakBilansu(komenda, 17);
    AsystentObsluzOdpowiedz(Koperta(QStringLiteral("\"lista punktow\""), QStringLiteral("Gotowe.")));
    // Must be an ASSERT: the next statement indexes element 0, which would not exist if nothing
    // had been sent.
    ASSERT_EQ(ZapytaniaOdtwarzane.size(), 1);
    // The message is compared in full, so a change of its wording has to be made here too. Three
    // parts of it vary: the hint, the user's question and the executed command, which come from
    // PodpowiedzBilansu, OstatniePytanie and KomendaBilansu.
    EXPECT_EQ(ZapytaniaOdtwarzane[0].toStdString(),
              "FIX-BALANCE: the analysis you ordered was drawn, but the program's energy guard says the supply air does "
              "NOT cover the stated heat gains/losses. Program hint: wymagana temperatura nawiewu = 25.3 C (lancuch dal "
              "22 C). Original user request: \"zaprojektuj centrale\". THE COMMAND THAT WAS ACTUALLY EXECUTED, VERBATIM: "
              "\"analiza system lato chlodnica pomieszczenie t=24 rh=50 zyski q=10 mw=0\". Answer with a DIFF, never "
              "with the whole command: \"analiza zmien nagrzewnica.t=<value>\" - and nothing else. The program applies "
              "it to the executed command, so every other parameter stays byte for byte; you CANNOT change the airflow "
              "here even by accident, and you must not try: the airflow is a REQUIREMENT set by the user, not a free "
              "variable for balancing. If an ADIABATIC humidifier comes AFTER the heater, set the heater HIGHER than the "
              "required supply temperature, because adiabatic humidification cools the air along a constant-enthalpy "
              "line. Only if the system has NO heating section at all, and one must be added, send a full \"analiza "
              "system ...\" command instead.");
    EXPECT_FALSE(Odpowiedziano(QStringLiteral("Gotowe.")));
    EXPECT_FALSE(analysis::BilansDoPoprawy);
}

// Which batches get the quiet second look; its confirmation and the verified reply's answer stay unshown.
TEST_F(SelfChecks, VerifyOnlyWhenTickedForABatchWithoutAnalysis)
{
    // Each of the first three rows fails one condition: the option is not ticked, the batch has a
    // single command, or it contains an analysis command. The last row meets the conditions and
    // must stay last, because the checks after the loop read the request it leaves behind.
    const struct {
        bool zaznaczona;
        const char* komendy;
        bool wyslana;
    } przypadki[] = {
        {false, "\"wstaw punkt t=20 rh=50 nazwa=P1\", \"wstaw punkt t=25 rh=40 nazwa=P2\"", false},
        {true, "\"wstaw punkt t=20 rh=50 nazwa=P1\"", false},
        {true, "\"wstaw punkt t=20 rh=50 nazwa=P1\", \"analiza zmien wymiany=25\"", false},
        {true, "\"wstaw punkt t=20 rh=50 nazwa=P1\", \"wstaw punkt t=25 rh=40 nazwa=P2\"", true},
    };
    for (const auto& p : przypadki) {
        Wyczysc();
        OstatniePytanie = QStringLiteral("wstaw dwa punkty");
        AsystentWeryfikacja = p.zaznaczona;
        // The canned answer to a VERIFY. In the rows that send nothing it is never asked for, so
        // it must not turn up among the answers there either.
        OdpowiedziOdtwarzane = {Koperta({}, QStringLiteral("All correct."))};
        AsystentObsluzOdpowiedz(Koperta(QString::fromLatin1(p.komendy), QStringLiteral("Gotowe.")));
        EXPECT_EQ(ZapytaniaOdtwarzane.size(), p.wyslana ? 1 : 0) << p.komendy;
        EXPECT_EQ(Odpowiedziano(QStringLiteral("Gotowe.")), !p.wyslana) << p.komendy;
        EXPECT_FALSE(Odpowiedziano(QStringLiteral("All correct."))) << p.komendy;
    }
    // value(0) yields an empty string when the list is empty, so a failed last row shows up as a
    // failed comparison and not as an access out of range.
    EXPECT_EQ(ZapytaniaOdtwarzane.value(0).toStdString(),
              "VERIFY: the user asked: \"wstaw dwa punkty\". Your commands were executed - the CURRENT chart state above "
              "is the REAL result. Check whether it truly fulfils the request (values, missing steps, physical "
              "problems). If it is correct, reply ONLY with a short confirmation in \"odp\" and NO commands. If "
              "something is wrong or missing, output ONLY the correcting commands.");
    // The confirmation has been handled by now, so the in-progress mark must be down again; left
    // up, it would make a later reply look like the answer to a check.
    EXPECT_FALSE(WeryfikacjaWToku);
    // Once per request.
    WyczyscSesje();
    // A batch that would qualify again, with the option still ticked. WyczyscSesje does not empty
    // the request list, so a size of 1 still counts the first VERIFY and shows that no second one
    // followed.
    AsystentObsluzOdpowiedz(DwiePunkty());
    EXPECT_EQ(ZapytaniaOdtwarzane.size(), 1);
    EXPECT_TRUE(Odpowiedziano(QStringLiteral("Gotowe.")));
}

// The option is ticked, the batch has two plain commands and a balance miss is pending on a
// command with a heater. Both checks would therefore act, and TrybTestuAsystenta is what holds
// them back.
TEST_F(SelfChecks, NoCheckActsInTheGoldenSetTest)
{
    AsystentWeryfikacja = true;
    TrybTestuAsystenta = true;
    BrakBilansu(QString::fromLatin1(kBilans), 19.9);
    AsystentObsluzOdpowiedz(DwiePunkty());
    EXPECT_TRUE(ZapytaniaOdtwarzane.isEmpty());
    // In this mode the reply's own text is not shown either, so the test sees neither a correction
    // nor "Gotowe.".
    EXPECT_TRUE(OdpowiedziAsystenta().isEmpty());
    EXPECT_EQ(IlePrzemian, 0);
}

// Trials answered by further trials: three feedbacks, a fourth past the limit with the note, then the limit reply.
TEST_F(SelfChecks, TrialLoopCountsAgainstThree)
{
    const QString proba = Koperta(
        QStringLiteral("\"analiza system zima nagrzewnica t=22 pomieszczenie t=20 rh=40 kubatura=300 wymiany=12 probny\""),
        QString());
    // Five identical trials are needed: one answers the user's question and four answer the
    // AGENT-STEP messages 1/3 to 4/3. The fifth runs into the limit and sends nothing, which makes
    // five requests in all.
    for (int i = 0; i < 5; ++i) OdpowiedziOdtwarzane << proba;
    // A leftover count that the plain question has to reset. Without the reset the first feedback
    // would read "trial 3/3" instead of "trial 1/3".
    LicznikProb = 2;
    AsystentZapytajLLM(QStringLiteral("dobierz centrale dla sali"));
    ASSERT_EQ(ZapytaniaOdtwarzane.size(), 5);
    // An empty result would make the prefix check below pass without proving that a result was
    // sent.
    ASSERT_FALSE(analysis::WynikProbnyAnalizy.isEmpty());
    const QString nota = QStringLiteral(
        "This was the LAST allowed trial - your NEXT reply MUST be FINAL: the analysis WITHOUT \"probny\" (best "
        "parameters so far) or odp: <text in the user language> with the decision the user must make. ");
    // Element 0 is the user's own question, so the feedback messages start at 1 and n is also the
    // trial number they carry.
    for (int n = 1; n <= 4; ++n) {
        const QString& m = ZapytaniaOdtwarzane[n];
        // The same command was computed each time, so the latest WynikProbnyAnalizy fits all four
        // messages. arg(n) is applied to the first literal before the result is joined on, so a
        // percent sign in the result cannot be taken for a placeholder.
        EXPECT_TRUE(m.startsWith(QStringLiteral("AGENT-STEP (trial %1/3): the trial analysis was computed IN MEMORY "
                                                "(nothing drawn). RESULT: ")
                                     .arg(n)
                                 + analysis::WynikProbnyAnalizy
                                 + QStringLiteral(" | Original user request: \"dobierz centrale dla sali\". Judge the "
                                                  "RESULT: if rh_uzyskane_pct matches rh_cel_pct (within ~1) and "
                                                  "flagi=brak, output the FINAL command(s) now")))
            << m.toStdString();
        // The note comes with the third trial and again with the fourth; the first two messages
        // must end without it.
        EXPECT_TRUE(m.endsWith(QStringLiteral("NEVER quote the raw RESULT line to the user. ") + (n >= 3 ? nota : QString())))
            << m.toStdString();
    }
    EXPECT_EQ(OdpowiedziAsystenta().last(),
              QStringLiteral("Agent trial limit reached - the last trial result is above. Refine the data (e.g. airflow / "
                             "fresh-air share) and I will finish the analysis."));
    EXPECT_FALSE(analysis::CzekaWynikProbny);
    // A trial is computed in memory, so after five of them the chart still has no process.
    EXPECT_EQ(IlePrzemian, 0);

    // A new plain question starts the count afresh, the repairs do not.
    AsystentZapytajLLM(QStringLiteral("REPAIR: again"));
    // The count is 4 because four feedback messages went out; the fifth trial was answered with
    // the limit text. The REPAIR: prefix marks the question as one of the program's own, which
    // leaves the count alone.
    EXPECT_EQ(LicznikProb, 4);
    AsystentZapytajLLM(QStringLiteral("nowe zadanie"));
    EXPECT_EQ(LicznikProb, 0);

    // Without a chat key the trial result is consumed and nothing is sent.
    KluczCzatuUstawiony.clear();
    // Earlier questions have already filled the list, so the check is made against its present
    // size and not against zero.
    const qsizetype przed = ZapytaniaOdtwarzane.size();
    AsystentObsluzOdpowiedz(proba);
    EXPECT_EQ(ZapytaniaOdtwarzane.size(), przed);
    EXPECT_FALSE(analysis::CzekaWynikProbny);
}

// A drawn heating that changes the moisture content goes back once per request, and again after a new user line.
TEST_F(SelfChecks, PhysicsRepairOncePerUserRequest)
{
    // Appends a chart point. The counter is raised before it is used as an index, so the first
    // point goes into slot 1. PrzeliczPunkt is called after T and X have been filled in.
    const auto punkt = [](const char* nazwa, double t, double x, const char* kod) {
        const int n = ++IlePunktow;
        Wykres.Punkty[n].Nazwa = nazwa;
        Wykres.Punkty[n].T = t;
        Wykres.Punkty[n].X = x;
        Wykres.Punkty[n].KodPrzemiany = kod;
        PrzeliczPunkt(n);
    };
    punkt("A", 20, 0.008, "");
    // Heating without a moisture source keeps x constant, but this point, marked GRZANIE, has 9
    // g/kg after the 8 g/kg of A. That difference is the fault the check has to find.
    punkt("B", 30, 0.009, "GRZANIE");
    const int n = ++IlePrzemian;
    Wykres.Przemiany[n].Punkt1 = "A";
    Wykres.Przemiany[n].Punkt2 = "B";
    Wykres.Przemiany[n].Rysuj = true;
    // The command of this reply does not alter the two points, so the fault stays on the chart for
    // all three replies. The count can then change only through the once-flag.
    const QString odpowiedz = Koperta(QStringLiteral("\"lista punktow\""), QStringLiteral("Gotowe."));
    // Counts by the start of the text, so other kinds of message in the list do not disturb the
    // result.
    const auto fizyka = [] {
        int ile = 0;
        for (const QString& z : ZapytaniaOdtwarzane)
            if (z.startsWith(QLatin1String("FIX-PHYSICS: the system you ordered was drawn"))) ++ile;
        return ile;
    };
    AsystentObsluzOdpowiedz(odpowiedz);
    EXPECT_EQ(fizyka(), 1);
    AsystentObsluzOdpowiedz(odpowiedz);
    EXPECT_EQ(fizyka(), 1);
    AsystentWejscie(QStringLiteral("lista punktow"), false);
    // Puts back the question from SetUp, so the third reply is handled under the same question as
    // the first two.
    OstatniePytanie = QStringLiteral("zaprojektuj centrale");
    AsystentObsluzOdpowiedz(odpowiedz);
    EXPECT_EQ(fizyka(), 2);
}

// The once-flags and the counter start afresh with each user line.
TEST_F(SelfChecks, AUserLineResetsTheRequestsChecks)
{
    // The state after a request that has used up both corrections and its three trials. A single
    // user line has to clear all of it.
    NaprawaFizykiWyslana = NaprawaBilansuWyslana = true;
    LicznikProb = 3;
    AsystentWejscie(QStringLiteral("lista punktow"), false);
    EXPECT_FALSE(NaprawaFizykiWyslana);
    EXPECT_FALSE(NaprawaBilansuWyslana);
    EXPECT_EQ(LicznikProb, 0);
}

}  // namespace
