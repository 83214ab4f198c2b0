// The analysis commands of the interpreter as the user and the model send
// them: which family a line reaches, the gate of prose requests, the airflow a
// balance repair may not move, the model's own assumptions shown or held, the
// correction of a drawn analysis, and the consent asked before a model's
// command replaces unsaved work.
#include "analysis/analysis_fixture.h"
#include "analysis/block_diagram_state.h"
#include "analysis/run_end.h"
#include "analysis/variants.h"
#include "assistant/confirmation.h"
#include "assistant/model_keys.h"
#include "assistant/options.h"
#include "assistant/run_switches.h"
#include "assistant/session/session.h"
#include "assistant/task_card/card.h"
#include "assistant_commands/dispatcher.h"
#include "assistant_commands/dispatcher_checks.h"
#include "assistant_commands/dispatcher_neighbours.h"
#include "assistant_commands/interpreter.h"
#include "assistant_commands/model_assumptions.h"
#include "reports/pdf_document.h"
#include "selftest/batch_mode.h"

#include <QTemporaryDir>

using namespace assistant;

namespace {

const char* const kZimaWymiany =
    "analiza system zima odzysk=70 nagrzewnica t=22 pomieszczenie t=20 rh=40 kubatura=500 wymiany=4";
const char* const kZimaNawiew = "analiza system zima odzysk=70 nagrzewnica t=22 nawiew v=2500 pomieszczenie t=20 rh=40";

class AnalysisRouting : public AnalysisTest {
protected:
    void SetUp() override
    {
        AnalysisTest::SetUp();
        Polski(false);
        WyczyscSesje();
        WyczyscSasiadowDyspozytora();
        WyczyscStanDyspozytora();
        OstatniaKomendaAnalizy.clear();
        poprzedniOtwieracz = reports::OtworzDokument;
        reports::OtworzDokument = [this](const QString& plik) { otwarte << plik; };
        ZapytajOKAnuluj = [this](const QString&) {
            ++pytania;
            return odpowiedzOK;
        };
    }
    void TearDown() override
    {
        ZapytajOKAnuluj = nullptr;
        reports::OtworzDokument = poprzedniOtwieracz;
        KartaZadania.reset();
        AsystentZatwierdzajZalozenia = false;
        TestBezPropozycji = false;
        NaprawaBilansuWyslana = false;
        LiniaOdUzytkownika = false;
        WyczyscSasiadowDyspozytora();
        WyczyscStanDyspozytora();
        WyczyscSesje();
        AnalysisTest::TearDown();
    }
    // The first reply the line gave (empty when none); the interpreter's result in wynik.
    static QString Odpowiedz(const char* linia, bool uzytkownik = true, bool MoznaLLM = false, bool* wynik = nullptr)
    {
        const qsizetype przed = OdpowiedziAsystenta().size();
        LiniaOdUzytkownika = uzytkownik;
        const bool w = AsystentWykonajLokalnie(QString::fromLatin1(linia), MoznaLLM);
        if (wynik) *wynik = w;
        return OdpowiedziAsystenta().value(przed);
    }
    static bool Odpowiedziano(const QString& poczatek)
    {
        for (const QString& o : OdpowiedziAsystenta())
            if (o.startsWith(poczatek)) return true;
        return false;
    }
    int pytania = 0;
    bool odpowiedzOK = false;
    QStringList otwarte;
    std::function<void(const QString&)> poprzedniOtwieracz;
};

TEST_F(AnalysisRouting, EachLineReachesItsFamily)
{
    const struct {
        const char* linia;
        const char* poczatek;  // of the first reply
    } przypadki[] = {
        {"pokaz warianty", "The variant buffer is empty."},
        {"porownaj warianty", "Two variants are needed. Run a second layout"},
        {"porownaj moc sekcji", "Two variants are needed. Run a second layout"},
        {"tabela", "No processes on the chart"},
        {"usun sugestie", "There are no suggested (HC?/HU?) sections on the diagram."},
        {"pokaz log", "Reasoning log (INPUT / LLM-REQ / LLM-RAW / CMD / ODP): "},
        {"analiza zmien wymiany=25", "I cannot apply this correction: there is no drawn analysis yet to correct"},
        {"analiza zmien", "I cannot apply this correction: there is no drawn analysis yet to correct"},
        // Words of two families: the earlier family takes the line, an analysis line too.
        {"pokaz warianty dwusezonowe", "The variant buffer is empty."},
        {"analiza systemu - porownaj warianty", "Two variants are needed. Run a second layout"},
        {"usun sugestie doboru dwusezonowego", "There are no suggested (HC?/HU?) sections on the diagram."},
        {"dziennik doboru dwusezonowego", "Reasoning log (INPUT / LLM-REQ / LLM-RAW / CMD / ODP): "},
    };
    for (const auto& p : przypadki)
        EXPECT_TRUE(Odpowiedz(p.linia).startsWith(QLatin1String(p.poczatek))) << p.linia;
    EXPECT_FALSE(Odpowiedz("raport tabela").startsWith(QLatin1String("No processes on the chart")));
    // The log (written by the replies themselves) opens, here in a data folder of the test's own.
    QTemporaryDir dane;
    const QByteArray poprzedniXdg = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", dane.path().toLocal8Bit());
    ASSERT_TRUE(PlikLoguAsystenta().startsWith(dane.path()));
    otwarte.clear();
    EXPECT_TRUE(Odpowiedz("dziennik").endsWith(PlikLoguAsystenta()));
    EXPECT_EQ(otwarte, QStringList{PlikLoguAsystenta()});
    if (poprzedniXdg.isEmpty())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", poprzedniXdg);
}

// The suggested heater and humidifier leave the diagram in place, the rest keeps its order.
TEST_F(AnalysisRouting, SuggestedBlocksRemoved)
{
    const struct {
        const char* nazwa;
        int rodzaj;
    } bloki[] = {{"OA", analysis::kBlokCzerpnia}, {"HC?", analysis::kBlokNagrzewnicaPodpowiedz}, {"HR", 1},
                 {"HU?", analysis::kBlokNawilzaczPodpowiedz}, {"SA", analysis::kBlokPomieszczenie}};
    analysis::IleBlokowSchematu = 0;
    for (const auto& b : bloki) {
        ++analysis::IleBlokowSchematu;
        analysis::BlokiSchematu[analysis::IleBlokowSchematu] = QString::fromLatin1(b.nazwa);
        analysis::RodzajeBlokowSchematu[analysis::IleBlokowSchematu] = b.rodzaj;
    }
    WykresZmieniony = false;
    EXPECT_EQ(Odpowiedz("usun sugerowane sekcje"),
              QStringLiteral("Removed the suggested (dashed HC?/HU?) sections from the block diagram."));
    ASSERT_EQ(analysis::IleBlokowSchematu, 3);
    EXPECT_EQ(analysis::BlokiSchematu[2].str(), QStringLiteral("HR"));
    EXPECT_EQ(analysis::RodzajeBlokowSchematu[3], analysis::kBlokPomieszczenie);
    EXPECT_FALSE(WykresZmieniony);
    // Only a suggestion text left: found all the same, and emptied.
    analysis::PodpowiedzNawilzaczaPo = QStringLiteral("HR");
    EXPECT_TRUE(Odpowiedz("remove suggested").startsWith(QLatin1String("Removed the suggested")));
    EXPECT_TRUE(analysis::PodpowiedzNawilzaczaPo.isEmpty());
}

// With a model at hand the user's prose goes to it; the model's own line runs.
TEST_F(AnalysisRouting, ProseRequestsGoToTheModel)
{
    bool wynik = true;
    Odpowiedz("analiza systemu dla biura", true, true, &wynik);
    EXPECT_FALSE(wynik);
    EXPECT_EQ(IlePrzemian, 0);
    Odpowiedz("analiza systemu dla biura", false, false, &wynik);
    EXPECT_TRUE(wynik);
    EXPECT_FALSE(OdpowiedziAsystenta().isEmpty());  // the engine answered (it asks for data)
}

TEST_F(AnalysisRouting, BalanceRepairKeepsTheSupplyAirflow)
{
    NaprawaBilansuWyslana = true;
    analysis::KomendaBilansu = QString::fromLatin1(kZimaNawiew);
    Odpowiedz("analiza system zima odzysk=70 nagrzewnica t=25 nawiew v=3000 pomieszczenie t=20 rh=40", false);
    EXPECT_TRUE(Odpowiedziano(QStringLiteral("NOTE: the balance correction changed the supply airflow from 2500 to "
                                             "3000, which you did NOT ask for - restoring 2500.")));
    EXPECT_TRUE(OstatniaKomendaAnalizy.contains(QStringLiteral("nawiew v=2500 ")));
    EXPECT_TRUE(OstatniaKomendaAnalizy.contains(QStringLiteral("t=25")));

    WyczyscSesje();
    analysis::KomendaBilansu = QString::fromLatin1(kZimaNawiew);
    WykresZmieniony = false;
    Odpowiedz("analiza system nowy zima odzysk=70 nagrzewnica t=24 nawiew v=2520 pomieszczenie t=20 rh=40", false);
    EXPECT_FALSE(Odpowiedziano(QStringLiteral("NOTE: the balance correction")));
    EXPECT_TRUE(OstatniaKomendaAnalizy.contains(QStringLiteral("v=2520")));
}

// The model's own values: listed as information while it computes, or held for approval.
TEST_F(AnalysisRouting, ModelAssumptionsShownOrHeld)
{
    KartaZadania = std::make_unique<TKartaZadania>();
    ZdanieZadania = QStringLiteral("wentylacja sali konferencyjnej, zima, w pomieszczeniu 20 C i 40 %");
    const char* const komenda =
        "analiza system zima nagrzewnica t=22 pomieszczenie t=20 rh=40 kubatura=300 wymiany=12";

    AsystentZatwierdzajZalozenia = true;
    bool wynik = false;
    const QString propozycja = Odpowiedz(komenda, false, false, &wynik);
    EXPECT_TRUE(wynik);
    EXPECT_TRUE(propozycja.startsWith(QLatin1String("BEFORE I COMPUTE"))) << propozycja.toStdString();
    EXPECT_EQ(StanAnalizy, 2);
    EXPECT_EQ(OczekujacaPropozycja, QString::fromLatin1(komenda));
    EXPECT_EQ(ZdaniePropozycji, ZdanieZadania);
    EXPECT_EQ(IlePrzemian, 0);
    OczekujacaPropozycja.clear();  // the proposal answered, the same values come again
    EXPECT_TRUE(Odpowiedz(komenda, false).startsWith(QLatin1String("Still waiting for your go-ahead")));
    EXPECT_EQ(IlePrzemian, 0);

    // A trial is computed, never proposed nor banked.
    OczekujacaPropozycja.clear();
    StanAnalizy = 0;
    Odpowiedz("analiza system zima nagrzewnica t=22 pomieszczenie t=20 rh=40 kubatura=300 wymiany=12 PROBNY", false);
    EXPECT_NE(StanAnalizy, 2);
    EXPECT_TRUE(OczekujacaPropozycja.isEmpty());
    EXPECT_TRUE(OstatniaKomendaAnalizy.isEmpty());
    EXPECT_TRUE(analysis::CzekaWynikProbny);  // computed; the reply handling lowers it
    analysis::CzekaWynikProbny = false;

    AsystentZatwierdzajZalozenia = false;
    OczekujacaPropozycja.clear();
    const QString zdanie = ZdanieZadania;
    WyczyscSesje();
    ZdanieZadania = zdanie;
    const QString informacja = Odpowiedz(komenda, false);
    EXPECT_TRUE(informacja.startsWith(QLatin1String("I ASSUMED FOR YOU (you did not give these):")))
        << informacja.toStdString();
    EXPECT_TRUE(informacja.endsWith(QLatin1String("just say how it should be (e.g. \"recovery 70%\").")));
    EXPECT_TRUE(OstatniTekstZalozen.startsWith(QLatin1String("BEFORE I COMPUTE")));
    EXPECT_GT(IlePrzemian, 0);
    EXPECT_EQ(StanAnalizy, 1);
    EXPECT_EQ(OstatniaKomendaAnalizy, QString::fromLatin1(komenda));

    // The built-in tests' switch: no proposal at all.
    TestBezPropozycji = true;
    AsystentZatwierdzajZalozenia = true;
    OstatniTekstZalozen.clear();
    WyczyscSesje();
    ZdanieZadania = zdanie;
    WykresZmieniony = false;
    Odpowiedz("analiza system nowy zima nagrzewnica t=22 pomieszczenie t=20 rh=40 kubatura=300 wymiany=12", false);
    EXPECT_TRUE(OczekujacaPropozycja.isEmpty());
    EXPECT_TRUE(OstatniTekstZalozen.isEmpty());
}

TEST_F(AnalysisRouting, AssumptionsReport)
{
    Polski(true);
    const QString komenda = QStringLiteral("analiza system zima nagrzewnica t=22 pomieszczenie t=20 kubatura=300 wymiany=12");
    const QString tekst = ZbierzZalozeniaModelu(komenda, QStringLiteral("wentylacja: sala konferencyjna na 40 osob"));
    const QStringList linie = tekst.split(QStringLiteral("\r\n"));
    ASSERT_EQ(linie.size(), 4) << tekst.toStdString();
    EXPECT_EQ(linie[0], QStringLiteral("ZANIM POLICZE - te wartosci ZAPROPONOWALEM ja, a nie podales ich Ty:"));
    EXPECT_EQ(linie[1], QStringLiteral("  1) krotnosc wymian = 12 1/h  [pasmo dla: sala konferencyjna / audytorium = "
                                       "4-10 1/h, typowo 6]  <- POZA PASMEM, sprawdz zanim przyjmiesz!  -> strumien "
                                       "nawiewu wyjdzie 3600 m3/h"));
    EXPECT_TRUE(linie[2].startsWith(QStringLiteral("Rozpoznany typ obiektu: sala konferencyjna / audytorium. Obciazenie")));
    EXPECT_EQ(linie[3], ZamkniecieZalozenModelu());
    // Stated by the user: nothing to report.
    EXPECT_TRUE(ZbierzZalozeniaModelu(komenda, QStringLiteral("sala konferencyjna, 12 wymian")).isEmpty());
    // Accepted before within 1 % + 0.05: not listed again; a band value carries no warning.
    KartaZadania = std::make_unique<TKartaZadania>();
    KartaZadania->Ustaw(QStringLiteral("wymiany"), 12.1, zrUzytkownik, QString(), true);
    EXPECT_TRUE(ZbierzZalozeniaModelu(komenda, QStringLiteral("sala konferencyjna")).isEmpty());
    const QString wPasmie = ZbierzZalozeniaModelu(QStringLiteral("analiza system zima wymiany=6 mieszanie=30"),
                                                  QStringLiteral("sala konferencyjna"));
    EXPECT_FALSE(wPasmie.contains(QStringLiteral("POZA PASMEM")));
    EXPECT_TRUE(wPasmie.contains(QStringLiteral("  2) recyrkulacja (stopien zmieszania) = 30%"))) << wPasmie.toStdString();
}

TEST_F(AnalysisRouting, DrawnAnalysisCorrected)
{
    Polski(true);
    AsystentWejscie(QString::fromLatin1(kZimaWymiany), false);
    ASSERT_EQ(OstatniaKomendaAnalizy, QString::fromLatin1(kZimaWymiany));
    WyczyscSesje();
    AsystentWejscie(QStringLiteral("analiza zmien wymiany=5"), false);
    EXPECT_EQ(OdpowiedziAsystenta().value(0), QStringLiteral("Poprawiam TYLKO to, o co prosiles: wymiany: 4 -> 5. "
                                                              "Reszta parametrow zostaje bez zmian."));
    EXPECT_TRUE(OstatniaKomendaAnalizy.endsWith(QStringLiteral("kubatura=500 wymiany=5")))
        << OstatniaKomendaAnalizy.toStdString();
    EXPECT_EQ(pytania, 0);
}

// A model's correction over unsaved work asks; Cancel leaves the chart, the
// bank and the history; the user's own correction never asks.
TEST_F(AnalysisRouting, ModelCorrectionAsksBeforeReplacingUnsavedWork)
{
    AsystentWejscie(QString::fromLatin1(kZimaWymiany), false);
    ASSERT_FALSE(OstatniaKomendaAnalizy.isEmpty());
    WykresZmieniony = true;
    const TRekordWykresu wykres = Wykres;
    const int przemiany = IlePrzemian;
    const int warianty = analysis::LiczbaWariantow;
    const int cofniecia = IleCofniec;
    WyczyscSesje();
    odpowiedzOK = false;
    AsystentWejscie(QStringLiteral("analiza zmien wymiany=5"), true);
    EXPECT_EQ(pytania, 1) << OdpowiedziAsystenta().join(u'\n').toStdString();
    EXPECT_TRUE(Odpowiedziano(QStringLiteral("Cancelled - the model's command was not run.")));
    EXPECT_TRUE(OstatniaKomendaAnalizy.endsWith(QStringLiteral("wymiany=4")));
    EXPECT_EQ(Wykres, wykres);
    EXPECT_EQ(IlePrzemian, przemiany);
    EXPECT_EQ(analysis::LiczbaWariantow, warianty);
    EXPECT_EQ(IleCofniec, cofniecia);

    odpowiedzOK = true;
    AsystentWejscie(QStringLiteral("analiza zmien wymiany=5"), true);
    EXPECT_EQ(pytania, 2);
    EXPECT_TRUE(OstatniaKomendaAnalizy.endsWith(QStringLiteral("wymiany=5")));

    WykresZmieniony = true;
    AsystentWejscie(QStringLiteral("analiza zmien wymiany=6"), false);
    EXPECT_EQ(pytania, 2);
    EXPECT_TRUE(OstatniaKomendaAnalizy.endsWith(QStringLiteral("wymiany=6")));

    // The local parser's command, the user's answers "ten sam" and "nowa" to
    // the engine's new-or-same question, and a trial never ask.
    odpowiedzOK = false;
    {
        // With a chat key the sentence reaches the local parser; the replay
        // mode keeps any model request from leaving the test.
        KluczCzatuUstawiony = QStringLiteral("sk-test");
        KodJezykaTestu = QStringLiteral("pl");
        TrybOdtwarzania = true;
        ZapytaniaOdtwarzane.clear();
        WykresZmieniony = true;
        WyczyscSesje();
        AsystentWejscie(QStringLiteral("dobierz centrale na zime, straty 10 kW, pomieszczenie 20 c 40%"), false);
        TrybOdtwarzania = false;
        KodJezykaTestu.clear();
        KluczCzatuUstawiony.clear();
        const QString lokalna = QStringLiteral("analiza system zima zyski q=-10 mw=0 pomieszczenie t=20 rh=40");
        EXPECT_EQ(OdpowiedziAsystenta().value(0), QStringLiteral("Computing: ") + lokalna);
        EXPECT_TRUE(ZapytaniaOdtwarzane.isEmpty());
        EXPECT_EQ(pytania, 2);
        EXPECT_FALSE(analysis::AnalizaOdrzucona);
        EXPECT_EQ(OstatniaKomendaAnalizy, lokalna) << OdpowiedziAsystenta().join(u'\n').toStdString();
    }
    for (const char* odpowiedz : {"ten sam", "nowa"}) {
        WykresZmieniony = true;
        AsystentWejscie(QStringLiteral("analiza system zima odzysk=60 nagrzewnica t=21 kubatura=500 wymiany=4"), true);
        ASSERT_FALSE(analysis::AnalizaCzekajacaNaDecyzje.isEmpty()) << odpowiedz;
        WyczyscSesje();
        AsystentWejscie(QString::fromLatin1(odpowiedz), false);
        EXPECT_EQ(pytania, 2) << odpowiedz;
        EXPECT_FALSE(Odpowiedziano(QStringLiteral("Cancelled"))) << OdpowiedziAsystenta().join(u'\n').toStdString();
    }
    WykresZmieniony = true;
    AsystentWejscie(QStringLiteral("analiza system nowy zima nagrzewnica t=23 pomieszczenie t=20 rh=40 nawiew v=2000 "
                                   "probny"),
                    true);
    EXPECT_EQ(pytania, 2);
    EXPECT_TRUE(analysis::CzekaWynikProbny);
}

}  // namespace

namespace {

// A chart holding two systems (the second with its "_2" names) is split into
// two variants and compared at once, whatever the bank held; a chart equal to
// the newest variant is not banked again.
TEST_F(AnalysisRouting, TwoSystemChartComparedAtOnce)
{
    AsystentWejscie(QStringLiteral("analiza system lato chlodnica tsc=8 zyski q=30 mw=5 pomieszczenie t=24 rh=50 "
                                   "nawiew v=5000"),
                    false);
    EXPECT_TRUE(Odpowiedz("zapisz wariant").startsWith(QLatin1String("Saved as \"")));
    EXPECT_TRUE(Odpowiedz("porownaj warianty").startsWith(QLatin1String("Two variants are needed.")));
    EXPECT_EQ(analysis::LiczbaWariantow, 1);  // the same chart is not banked twice
    AsystentWejscie(QStringLiteral("analiza system ten sam lato chlodnica tsc=11 zyski q=30 mw=5 pomieszczenie t=24 "
                                   "rh=50 nawiew v=5000"),
                    false);
    const QString porownanie = Odpowiedz("porownaj warianty");
    EXPECT_TRUE(porownanie.startsWith(QLatin1String("Qt LOAD COMPARISON [kW]:"))) << porownanie.toStdString();
    EXPECT_EQ(analysis::LiczbaWariantow, 3);
}

}  // namespace
