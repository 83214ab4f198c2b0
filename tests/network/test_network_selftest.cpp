// The network engine's self-tests as the batch run calls them: each suite's
// result file must exist and read n/n with n > 0; the user's model comes back
// after each suite, also when a case throws; and a fault put into the results
// makes the suites fail where they should.
#include "network/engine/engine_seams.h"
#include "network/editor/design_guides.h"
#include "network/engine/installation.h"
#include "network/engine/installation_kinds.h"
#include "network/engine/model.h"
#include "network/selftest/network_selftest.h"

#include "model_fixture.h"
#include "suite_check.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>
#include <set>
#include <utility>
#include <vector>
#include <stdexcept>

using namespace network;

namespace {

// One suite of the batch. nazwa only labels failure messages, uruchom gets the full path to write
// to, and plik is a bare file name that the fixture places in its own folder. The index in
// kZestawy matters too: the fault table further down refers to suites by it.
struct TZestaw {
    const char* nazwa;
    std::function<void(const QString&)> uruchom;
    const char* plik;
};

// The batch order of the runner.
const TZestaw kZestawy[] = {
    {"editor", TestEdytoraRV, "testy_rurovia_wynik.txt"},
    {"engineer", SymulacjaInzynieraRV, "symulacja_rurovia_wynik.txt"},
    {"systems", SymulacjaSystemowRV, "symulacja_systemow_wynik.txt"},
};

// The file's lines without the byte-order mark and the CR LF endings; fails
// the test when either is missing.
QStringList Linie(const QString& sciezka)
{
    QFile f(sciezka);
    if (!f.open(QIODevice::ReadOnly)) {
        // ADD_FAILURE instead of ASSERT, because an ASSERT cannot return from a function with a
        // result. The caller gets an empty list, so it must check the size before it indexes a
        // line.
        ADD_FAILURE() << "no result file " << sciezka.toStdString();
        return {};
    }
    QByteArray dane = f.readAll();
    EXPECT_TRUE(dane.startsWith("\xEF\xBB\xBF")) << sciezka.toStdString();
    EXPECT_TRUE(dane.endsWith("\r\n")) << sciezka.toStdString();
    // Equal counts mean that each LF belongs to a CR LF pair; one bare LF makes the first count
    // larger.
    EXPECT_EQ(dane.count('\n'), dane.count("\r\n")) << sciezka.toStdString();
    QString tekst = QString::fromUtf8(dane.mid(3));
    QStringList l = tekst.split(QStringLiteral("\r\n"));
    // The closing CR LF leaves one empty element after the split. Dropping it makes the list's
    // size the number of lines in the file.
    if (!l.isEmpty() && l.back().isEmpty()) l.removeLast();
    return l;
}

// CI's verdict on a result file: a summary of n/n and no "[BLAD" line; the
// failing lines go into the message.
::testing::AssertionResult Zaliczony(const QString& sciezka)
{
    // Returned as an AssertionResult so that the same verdict serves EXPECT_TRUE for a healthy run
    // and EXPECT_FALSE for a run with a fault, with the reason in the message.
    const testhelpers::TWerdykt w = testhelpers::SprawdzWynikZestawu(sciezka, testhelpers::TRodzajWyniku::Sprawdzenia);
    if (w.Zaliczony) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << sciezka.toStdString() << ": " << w.Powod.toStdString() << "\n"
                                         << w.Bledy.join(u'\n').toStdString();
}

// Every test seam back to the program's state.
void WyzerujSzwy()
{
    // The seams are globals shared by all tests of the process, so one left set would spoil the
    // tests that follow. A seam added to the engine and used here needs its line in this function.
    PoObliczeniuSamotestuRV = nullptr;
    PoBudowiePoradnikaRV = nullptr;
    szwy::ZetaOdgalezieniaTrojnika = 1.5;
    szwy::BezHydrostatyki = false;
    szwy::DziewiataArmatura = false;
    szwy::KondensatPrzy100C = false;
    szwy::KvsBezGestosci = false;
    szwy::BezOstrzezeniaNPSH = false;
    szwy::BalansBezCisnienOdbiornikow = false;
}

class SamotestSieci : public ModelFixture {
protected:
    // Googletest builds a new fixture for each test, so each test has an empty folder and a result
    // file found in it can only come from that test.
    QTemporaryDir folder;
    void TearDown() override
    {
        // Done here and not at the end of a test body, because TearDown also runs after a failed
        // ASSERT has left the body early.
        WyzerujSzwy();
        ModelFixture::TearDown();
    }
    QString Sciezka(const char* plik) const { return folder.filePath(QString::fromLatin1(plik)); }

    // A user's installation with notes and settings of their own.
    static void ModelUzytkownika()
    {
        const int a = Wezel(0, 0, rwZrodlo);
        const int b = Wezel(7, 0, rwWezel);
        const int c = Wezel(7, 5, rwOdplyw, 2.5);
        Rura(a, b, 40);
        Rura(b, c);
        Wezly[c].Nazwa = QStringLiteral("R1");
        Odcinki[1].IleArm = 1;
        Odcinki[1].Arm[0].Rodzaj = arZawKulowy;
        DodajNotatke(QStringLiteral("pion|klatka B"), 3, 2);
        TemperaturaCzynnika = 60;
        GruboscScianki = 3;
        TrybSzeregu = 1;
        GestoscPlynu = 1000;
        UkladOtwarty = false;
        ZadaneCisnienieZasilania = true;
        CisnienieZasilaniaTryskaczy = 250000;
        // Solved last, so that the suites start from a model that already holds results. The tests
        // below then expect everything back except the paths and the solved flag.
        ASSERT_TRUE(ObliczInstalacje());
    }
};

TEST_F(SamotestSieci, EverySuiteInBatchOrderPassesAllItsChecks)
{
    for (const TZestaw& z : kZestawy) {
        SCOPED_TRACE(z.nazwa);
        z.uruchom(Sciezka(z.plik));
        EXPECT_TRUE(Zaliczony(Sciezka(z.plik)));
        const QStringList l = Linie(Sciezka(z.plik));
        // More than two lines means something follows the title and the summary, and it guards
        // l[1]. The "0/" prefix rules out 0/0, which is formally n/n although nothing was checked.
        EXPECT_TRUE(l.size() > 2 && l[1].startsWith(QStringLiteral("WYNIK: ")) && !l[1].startsWith(QStringLiteral("WYNIK: 0/")))
            << "line 2 is no summary of checks made";
    }
    const QStringList inzynier = Linie(Sciezka("symulacja_rurovia_wynik.txt"));
    ASSERT_GE(inzynier.size(), 2);
    EXPECT_EQ(inzynier[0], QStringLiteral("=== SYMULACJA: WYMAGAJACY INZYNIER SPRAWDZA RUROVIA ==="));
    // The verdict above accepts any n/n, so a check that silently disappeared would pass it. The
    // exact total catches that, and it has to be updated whenever checks are added or removed.
    EXPECT_EQ(inzynier[1], QStringLiteral("WYNIK: 445/445 sprawdzen poprawnych"));
    // Each text must occur in exactly one line, with the numbers as printed, decimal comma
    // included. They can be recomputed: 998.2 * 9.80665 * 10 = 97890 Pa for the 10 m riser, and 1
    // / 0.1357 = 7.37 ties the last text to the one before it.
    for (const char* linia : {"S2: pion 10 m dodal dokladnie rho*g*h (97890 Pa, oczekiwane 97890 Pa)",
                              "S3: rozplyw w trybie \"znam zrodla\" (", "S5: Dh = 2AB/(A+B) = 266,7 mm",
                              "S12: dlugosc skosu 3-4-5 = 5,000 m (5,000000)", "katalog 155969 Pa)",
                              "S21: przy Dz + scianka d = Dz - 2e = 51,40 mm", "S21: przy SDR d = Dz*(1-2/SDR) = 51,55 mm",
                              "S27: p = (Q/K)^2 = 0,5625 bar", "S25: wyplyw Q = K*sqrt(p) = 56,57 l/min",
                              "S29: opor cieplny zgodny z rachunkiem (3,5800 m*K/W)",
                              "S29: dobrano grubosc izolacji na strate 20 W/m (30 mm)",
                              "S29: dobrana grubosc jest NAJMNIEJSZA z szeregu",
                              "S41: mnoznik Nm3/h -> m3/h = 0,1357 (p_n/p_abs * T/T_n)", "daja v 7,37 razy wieksza"})
        EXPECT_EQ(inzynier.filter(QString::fromUtf8(linia)).size(), 1) << linia;
    // Pins the order of the cases: the S27 checks close the file, although cases with higher
    // numbers exist.
    EXPECT_TRUE(inzynier.back().startsWith(QStringLiteral("[OK]   S27: ")));
    // The guide page and the manual beside the result file, each named by an
    // uncounted "[INFO] " line.
    for (const char* strona : {"poradnik_sprezone_pl.html", "podrecznik_rurovia_pl.html"}) {
        // The suite is given only the result file's path, so the pages must land in that file's
        // folder.
        EXPECT_TRUE(QFile::exists(Sciezka(strona))) << strona;
        EXPECT_EQ(inzynier.filter(QRegularExpression(QStringLiteral("^\\[INFO\\] .*") + QString::fromLatin1(strona) + u'$')).size(), 1)
            << strona;
    }

    const QStringList edytor = Linie(Sciezka("testy_rurovia_wynik.txt"));
    ASSERT_GE(edytor.size(), 2);
    EXPECT_EQ(edytor[0], QStringLiteral("=== TEST EDYTORA RUROVIA (siec, hydraulika, dlawienie) ==="));
    EXPECT_EQ(edytor[1], QStringLiteral("WYNIK: 26/26 sprawdzen poprawnych"));
    // Title, summary and one line for each of the 26 checks: 2 + 26 = 28.
    EXPECT_EQ(edytor.size(), 28);

    const QStringList systemy = Linie(Sciezka("symulacja_systemow_wynik.txt"));
    ASSERT_GE(systemy.size(), 4);
    EXPECT_EQ(systemy[0], QStringLiteral("=== SYMULACJA SYSTEMOW I TOPOLOGII ==="));
    EXPECT_EQ(systemy[1], QStringLiteral("WYNIK: 249/249 sprawdzen poprawnych"));
    EXPECT_EQ(systemy[2], QStringLiteral("Sprawdzane sa PRAWA ZACHOWANIA, nie z gory znane liczby."));
    EXPECT_EQ(systemy[3], QString());
    EXPECT_EQ(systemy.filter(QStringLiteral("T10 konfiguracje: ")).size(), 32);
    // The number of checks depends on the configuration, 8 here and 7 for the next one. The colon
    // after the number keeps 3 from also matching 30 and above.
    EXPECT_EQ(systemy.filter(QStringLiteral("T11 plyny/cisnienia/topologie: konfiguracja 3: ")).size(), 8);
    EXPECT_EQ(systemy.filter(QStringLiteral("T11 plyny/cisnienia/topologie: konfiguracja 4: ")).size(), 7);
    EXPECT_EQ(systemy.filter(QStringLiteral("T11 plyny/cisnienia/topologie: ")).size(), 90);
    // 58734.0 Pa equals the weight of a 6 m water column: 998.2 * 9.80665 * 6.
    EXPECT_EQ(systemy.filter(QRegularExpression(QStringLiteral("UKLAD OTWARTY.*vs 58734,0 Pa\\)$"))).size(), 1);
    EXPECT_EQ(systemy.filter(QRegularExpression(QStringLiteral("^\\[OK\\]   T13 dwa wentylatory rownolegle: T13: "))).size(), 11);
}

TEST_F(SamotestSieci, UsersModelComesBackAfterEachSuite)
{
    ModelUzytkownika();
    TModelRV oczekiwany = Model;
    // A suite does not bring back the results of the earlier solve: the paths come back empty and
    // the model counts as not calculated.
    oczekiwany.Sciezki.clear();
    oczekiwany.InstalacjaPoliczona = false;
    const int maszyn = LiczbaMaszynDoDoboru;
    const bool deficyt = DeficytPoliczony;
    for (const TZestaw& z : kZestawy) {
        SCOPED_TRACE(z.nazwa);
        // The model is not rebuilt between suites, so each one starts from what the previous one
        // put back and a loss would carry on into the next turn.
        z.uruchom(Sciezka(z.plik));
        EXPECT_TRUE(Model == oczekiwany);
        // Repeats parts of the whole-model comparison so that a failure shows which part differs.
        EXPECT_EQ(Wezly, oczekiwany.Wezly);
        EXPECT_EQ(Notatki, oczekiwany.Notatki);
        EXPECT_TRUE(Model.Ustawienia == oczekiwany.Ustawienia);
        EXPECT_TRUE(ZadaneCisnienieZasilania);
        EXPECT_EQ(LiczbaMaszynDoDoboru, maszyn);
        EXPECT_EQ(DeficytPoliczony, deficyt);
    }
}

TEST_F(SamotestSieci, ExceptionInsideACaseRestoresTheModelAndWritesNoFile)
{
    ModelUzytkownika();
    TModelRV oczekiwany = Model;
    oczekiwany.Sciezki.clear();
    oczekiwany.InstalacjaPoliczona = false;
    for (const TZestaw& z : kZestawy) {
        SCOPED_TRACE(z.nazwa);
        int obliczen = 0;
        PoObliczeniuSamotestuRV = [&](bool) {
            // Throws at the second call, when the suite has already put its own network in place
            // of the user's. The counter starts again for each suite.
            if (++obliczen == 2) throw std::runtime_error("seam");
        };
        EXPECT_THROW(z.uruchom(Sciezka(z.plik)), std::runtime_error);
        // The hook refers to obliczen, which ends with this turn of the loop, so it must not
        // outlive it.
        PoObliczeniuSamotestuRV = nullptr;
        EXPECT_TRUE(Model == oczekiwany);
        EXPECT_TRUE(ZadaneCisnienieZasilania);
        EXPECT_FALSE(QFile::exists(Sciezka(z.plik)));
    }
    // Thrown in the middle of the engineer's pump case (hot water, S40).
    PoObliczeniuSamotestuRV = [](bool) {
        // Recognises the case by its state and not by a count of solves, so cases added before it
        // do not move the throw. The user's model has 60 degrees and cannot set it off.
        if (TemperaturaRecznie && TemperaturaCzynnika == 95) throw std::runtime_error("S40 seam");
    };
    EXPECT_THROW(SymulacjaInzynieraRV(Sciezka("symulacja_rurovia_wynik.txt")), std::runtime_error);
    PoObliczeniuSamotestuRV = nullptr;
    EXPECT_TRUE(Model == oczekiwany);
    EXPECT_TRUE(ZadaneCisnienieZasilania);
    EXPECT_FALSE(QFile::exists(Sciezka("symulacja_rurovia_wynik.txt")));
}

// Faults put into the engine or its results, one at a time: each must turn
// the named checks to "[BLAD] " and its suites' summaries below n/n.
struct TUsterka {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* nazwa;
    std::function<void()> wlacz;
    // A suite may appear more than once, with a different line each time. The lines named are the
    // least that must fail; others may fail as well.
    std::vector<std::pair<int, const char*>> bledy;   // suite (batch order) and the failing line's start
};

const std::vector<TUsterka>& Usterki()
{
    // Built on first use, so the table is ready whenever the test registration below asks for its
    // size and names.
    static const std::vector<TUsterka> u = {
        {"TeeBranchCoefficient", [] { szwy::ZetaOdgalezieniaTrojnika = 1.2; },
         {{0, "pion rozpoznany jako ODGALEZIENIE trojnika"}}},
        {"HydrostaticTermDropped", [] { szwy::BezHydrostatyki = true; },
         {{1, "S2: pion 10 m dodal dokladnie rho*g*h"}, {2, "T5 zamkniety/otwarty: UKLAD OTWARTY"}}},
        {"JunctionFlowsMovedAfterTheSolve",
         [] {
             // Leaves the solver alone and spoils only its results: a plain node that balanced at
             // 0 now shows 0.001 m³/h, which the continuity checks of all three suites must
             // notice. Sources and receivers keep their flows.
             PoObliczeniuSamotestuRV = [](bool) {
                 for (TWezelRV& w : Wezly)
                     if (w.Rodzaj == rwWezel) w.QWyn += 1e-3;
             };
         },
         {{0, "ciaglosc w wezlach posrednich pierscienia"},
          {1, "S3: ciaglosc w wezle rozgalezienia"},
          {2, "T1 promienista: ciaglosc w kazdym wezle posrednim"},
          {2, "T10 konfiguracje: konfiguracja 0: ciaglosc zachowana"}}},
        {"NinthFittingAccepted", [] { szwy::DziewiataArmatura = true; },
         {{1, "S19: kolejny element ODRZUCONY, nic nie nadpisane"}}},
        {"CondensateFromTheLatentHeatAt100C", [] { szwy::KondensatPrzy100C = true; },
         {{1, "S29: kondensat = strata ciepla / cieplo parowania"}}},
        {"KvsLossNotScaledByDensity", [] { szwy::KvsBezGestosci = true; },
         {{1, "S50a: ten sam kvs na gazie dlawi proporcjonalnie do gestosci"}}},
        {"NpshWarningDropped", [] { szwy::BezOstrzezeniaNPSH = true; },
         {{1, "S40: ostrzezenie o kawitacji w komunikacie"}}},
        {"BalancingNarrowsTheHydrantBranch", [] { szwy::BalansBezCisnienOdbiornikow = true; },
         {{1, "S43: podejscie hydrantu NIE zostalo zwezone"}}},
    };
    return u;
}

// The parameter is an index into Usterki(). WithParamInterface is added because the base fixture
// has no parameter of its own.
class UsterkaSieci : public SamotestSieci, public ::testing::WithParamInterface<int> {};

TEST_P(UsterkaSieci, FailsItsNamedChecks)
{
    const TUsterka& u = Usterki()[GetParam()];
    u.wlacz();
    // A set runs each suite once however many of its lines are named: the junction fault lists
    // suites 0, 1, 2, 2 and runs three.
    std::set<int> zestawy;
    for (const auto& b : u.bledy) zestawy.insert(b.first);
    // Indexed by suite number like kZestawy, so its size must follow that table. Suites that were
    // not run stay empty.
    QStringList linie[3];
    for (int z : zestawy) {
        kZestawy[z].uruchom(Sciezka(kZestawy[z].plik));
        linie[z] = Linie(Sciezka(kZestawy[z].plik));
        EXPECT_FALSE(Zaliczony(Sciezka(kZestawy[z].plik))) << kZestawy[z].nazwa;
    }
    // The texts are escaped because they hold characters with a meaning in a pattern: unescaped,
    // the stars in "rho*g*h" would stand for repeated letters.
    for (const auto& [z, poczatek] : u.bledy)
        EXPECT_FALSE(linie[z].filter(QRegularExpression(QStringLiteral("^\\[BLAD\\] ") +
                                                          QRegularExpression::escape(QString::fromUtf8(poczatek))))
                         .isEmpty())
            << poczatek;
}

// Range leaves out its upper end, so the indices run from 0 to the last fault and a new row in the
// table becomes a test by itself.
INSTANTIATE_TEST_SUITE_P(Usterki, UsterkaSieci, ::testing::Range(0, int(Usterki().size())),
                         [](const ::testing::TestParamInfo<int>& i) { return std::string(Usterki()[i.param].nazwa); });

// A guide page without its criteria fails the pages' line, which names the
// kind and the page's length.
TEST_F(SamotestSieci, IncompleteGuidePageIsNamed)
{
    // Works on a copy, since replace changes the string in place. Each occurrence makes the page 7
    // characters shorter, so the length in the message shows that the cut page was the one judged.
    auto bezKryteriow = [](const QString& strona) { return QString(strona).replace(QStringLiteral("Kryteria"), QStringLiteral("K")); };
    PoBudowiePoradnikaRV = [&](int rodzaj, const QString& strona) { return rodzaj == 3 ? bezKryteriow(strona) : strona; };
    SymulacjaInzynieraRV(Sciezka("symulacja_rurovia_wynik.txt"));
    EXPECT_FALSE(Zaliczony(Sciezka("symulacja_rurovia_wynik.txt")));
    QString nazwa;
    NazwaRodzajuInstalacji(3, true, nazwa);
    const QStringList strony = Linie(Sciezka("symulacja_rurovia_wynik.txt")).filter(QStringLiteral("S28: kazda strona poradnika"));
    // Must stop the test on a mismatch, as the next check indexes the first line.
    ASSERT_EQ(strony.size(), 1);
    // The expected length comes from building the page again and cutting it. Cutting a page that
    // is already cut changes nothing, so the number holds whether or not the builder itself goes
    // through the hook.
    EXPECT_EQ(strony[0], QStringLiteral("[BLAD] S28: kazda strona poradnika jest kompletna (HTML + SVG + sekcje) - brakuje: ") +
                             nazwa + QStringLiteral(" [") + QString::number(bezKryteriow(BudujPoradnikHTML(3, true)).size()) +
                             u']');
}

}  // namespace
