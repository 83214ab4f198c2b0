// The new-or-same chart decision at the start of a run: the question, banking
// the drawn system with one undo step, and the words that skip both.
#include "analysis/analyzer.h"

#include "analysis_fixture.h"
#include "assistant/chart_services.h"

using namespace analysis;

namespace {

class NewOrSameTest : public AnalysisTest {
protected:
    void SetUp() override
    {
        AnalysisTest::SetUp();
        QString m;
        ASSERT_TRUE(assistant::WstawPunktNaWykres(QStringLiteral("RA"), m, 24, 0.009));
        ASSERT_TRUE(assistant::WstawPunktNaWykres(QStringLiteral("CC"), m, 14, 0.009));
        ASSERT_TRUE(assistant::DodajPrzemiane(QStringLiteral("CC"), QStringLiteral("RA"), m, 5000));
        WykresZmieniony = false;
        przed = Wykres;
    }

    void ExpectChartUntouched()
    {
        EXPECT_EQ(IlePunktow, 2);
        EXPECT_EQ(IlePrzemian, 1);
        EXPECT_TRUE(Wykres == przed);
        EXPECT_EQ(IleCofniec, 0);
        EXPECT_EQ(LiczbaWariantow, 0);
    }

    TRekordWykresu przed;
};

const char* const kPytanie =
    "Na wykresie jest juz dobrany uklad, a z tego polecenia nie umiem jednoznacznie wywnioskowac, czy to CALKIEM "
    "NOWE zadanie, czy ciag dalszy poprzedniego doboru. Napisz \"nowa\" (czysty wykres, dobor od zera) albo \"ten "
    "sam\" (dorysuj do istniejacego ukladu). \"anuluj\" przerywa polecenie.";

TEST_F(NewOrSameTest, UnclearCommandAsksTheQuestion)
{
    EXPECT_FALSE(Uruchom("Analiza system  lato chlodnica tsc=8 woda=7/12 "));
    ASSERT_EQ(assistant::OdpowiedziAsystenta().size(), 1);
    EXPECT_EQ(assistant::OdpowiedziAsystenta()[0], QString::fromLatin1(kPytanie));
    // The pending command is the working text after "system", normalised and with "woda=" consumed.
    EXPECT_EQ(AnalizaCzekajacaNaDecyzje, QStringLiteral("analiza system lato chlodnica tsc=8"));
    EXPECT_FALSE(AnalizaOdrzucona);
    ExpectChartUntouched();
}

TEST_F(NewOrSameTest, QuestionInEnglish)
{
    Polski(false);
    EXPECT_FALSE(Uruchom("analiza system"));
    ASSERT_EQ(assistant::OdpowiedziAsystenta().size(), 1);
    EXPECT_EQ(assistant::OdpowiedziAsystenta()[0],
              QStringLiteral("The chart already holds a selected system and I cannot tell from this request whether "
                             "it is a COMPLETELY NEW task or a continuation of the previous selection. Reply \"new\" "
                             "(clear chart, select from scratch) or \"same\" (add to the existing system). "
                             "\"cancel\" aborts the request."));
    EXPECT_EQ(AnalizaCzekajacaNaDecyzje, QStringLiteral("analiza system"));
}

TEST_F(NewOrSameTest, ClearCommandsAskNothing)
{
    // A room temperature, a supply airflow, gains or losses make the command a task of its own.
    for (const char* c : {"analiza system chlodnica pomieszczenie t=24 nawiew v=5000",
                          "analiza system chlodnica nawiew v=5000 pomieszczenie rh=50",
                          "analiza system chlodnica zyski q=20 mw=1 pomieszczenie t=24",
                          "analiza system nagrzewnica straty"}) {
        WyczyscTabeleWykresu();
        QString m;
        assistant::WstawPunktNaWykres(QStringLiteral("RA"), m, 24, 0.009);
        LiczbaWariantow = 0;
        EXPECT_TRUE(Uruchom(c)) << c;
        EXPECT_TRUE(AnalizaCzekajacaNaDecyzje.isEmpty()) << c;
        // The chart holds a point and no process: there is nothing to bank.
        EXPECT_EQ(LiczbaWariantow, 0) << c;
    }
}

TEST_F(NewOrSameTest, NewBanksClearsAndKeepsOneUndoStep)
{
    WykresZmieniony = true;
    EXPECT_TRUE(Uruchom("analiza system nowy lato chlodnica tsc=8"));
    EXPECT_EQ(LiczbaWariantow, 1);
    EXPECT_EQ(IlePunktow, 0);
    EXPECT_EQ(IlePrzemian, 0);
    EXPECT_FALSE(WykresZmieniony);
    ASSERT_EQ(IleCofniec, 1);
    EXPECT_EQ(Cofniecia[1].IlePunktow, 2);
    EXPECT_EQ(Cofniecia[1].IlePrzemian, 1);
    EXPECT_EQ(Cofniecia[1].Wykres.Punkty[1].Nazwa.str(), QStringLiteral("RA"));
    EXPECT_EQ(Cofniecia[1].Wykres.Punkty[2].Nazwa.str(), QStringLiteral("CC"));
    EXPECT_TRUE(AnalizaCzekajacaNaDecyzje.isEmpty());
}

TEST_F(NewOrSameTest, NewChartCommandCanBeReplaced)
{
    int wywolania = 0;
    bool zmienionyPrzyWywolaniu = true;
    UstawNowyWykresAnalizy([&] {
        ++wywolania;
        zmienionyPrzyWywolaniu = WykresZmieniony;
        WyczyscTabeleWykresu();
    });
    WykresZmieniony = true;
    EXPECT_TRUE(Uruchom("analiza system od nowa chlodnica"));
    EXPECT_EQ(wywolania, 1);
    EXPECT_FALSE(zmienionyPrzyWywolaniu);  // cleared first, so the command asks nothing
    EXPECT_EQ(IleCofniec, 1);
}

TEST_F(NewOrSameTest, SameAndTrialLeaveTheChart)
{
    for (const char* c : {"analiza system ten sam chlodnica tsc=8", "analiza system chlodnica dorysuj",
                          "analiza system probny chlodnica tsc=8", "analiza system same chlodnica"}) {
        assistant::WyczyscSesje();
        TKontekstAnalizy k;
        EXPECT_TRUE(Uruchom(c, &k)) << c;
        EXPECT_TRUE(k.UkladNaWykresie) << c;
        EXPECT_TRUE(AnalizaCzekajacaNaDecyzje.isEmpty()) << c;
        ExpectChartUntouched();
    }
}

TEST_F(NewOrSameTest, SystemPointsAndPreviousOutdoorAir)
{
    WyczyscTabeleWykresu();
    QString m;
    assistant::WstawPunktNaWykres(QStringLiteral("OA"), m, 30, 0.010);
    assistant::WstawPunktNaWykres(QStringLiteral(" ra "), m, 24, 0.009);
    assistant::WstawPunktNaWykres(QStringLiteral("OA_2"), m, 28, 0.010);
    TKontekstAnalizy k;
    Uruchom("analiza system ten sam chlodnica pomieszczenie t=24", &k);
    EXPECT_TRUE(k.UkladNaWykresie);  // trimmed, upper-cased names count
    EXPECT_TRUE(k.PoprzedniaCzerpnia);
    EXPECT_DOUBLE_EQ(k.TPoprzedniejCzerpni, 28);  // the last outdoor point in table order
    EXPECT_NEAR(k.RhPoprzedniejCzerpni, 100 * Wykres.Punkty[3].RH, 1e-12);

    WyczyscTabeleWykresu();
    assistant::WstawPunktNaWykres(QStringLiteral("OA2"), m, 30, 0.010);
    assistant::WstawPunktNaWykres(QStringLiteral("RAX"), m, 24, 0.009);
    TKontekstAnalizy k2;
    EXPECT_TRUE(Uruchom("analiza system chlodnica", &k2));
    EXPECT_FALSE(k2.UkladNaWykresie);
    EXPECT_FALSE(k2.PoprzedniaCzerpnia);
    EXPECT_TRUE(AnalizaCzekajacaNaDecyzje.isEmpty());
}

}  // namespace
