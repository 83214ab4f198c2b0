// The batch test mode: the switches, the result-file writer, the runner's
// start, order, exception guards, unit pinning, deletion of old results and
// endings, and the modal guard, with recording suites and ticks the test drives.
#include "batch_fixture.h"
#include "assistant/confirmation.h"
#include "assistant_commands/dispatcher.h"
#include "assistant_commands/dispatcher_checks.h"
#include "assistant_commands/interpreter.h"
#include "chart/chart_document.h"
#include "selftest/report.h"
#include "selftest/ui/suite_progress.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QVBoxLayout>

#include <stdexcept>

namespace {

using testhelpers::PrzebiegWsadowy;

// Returns the file's lines with the byte-order mark and one closing CR LF taken off, so a
// well-formed file yields no empty last entry. A file that cannot be opened gives the single entry
// "<brak pliku>", which makes a failed comparison readable instead of showing an empty list.
// `surowe`, when given, gets the bytes before anything is stripped, for checks on the mark and
// line ends; it stays untouched when the open fails.
QStringList CzytajWynik(const QString& sciezka, QByteArray* surowe = nullptr)
{
    QFile f(sciezka);
    if (!f.open(QIODevice::ReadOnly)) return {QStringLiteral("<brak pliku>")};
    const QByteArray b = f.readAll();
    if (surowe) *surowe = b;
    QString t = QString::fromUtf8(b.startsWith("\xEF\xBB\xBF") ? b.mid(3) : b);
    if (t.endsWith(QStringLiteral("\r\n"))) t.chop(2);
    return t.split(QStringLiteral("\r\n"));
}

// Runs each argument list through the five switch functions, so a change to one switch that leaks
// into another shows up in the same row.
TEST(PrzelacznikiWsadu, PierwszyArgumentWybieraTryb)
{
    struct Wiersz {
        QStringList argumenty;
        bool testowy, swiatowy, artefakty, symulowane, tanszy;
    };
    // The mode word counts only as argument 1: behind "x" it selects nothing. It is matched whole,
    // without regard to case or outer spaces, so "  /TESTFIZYKI " passes and "/testfizyki1" does
    // not. Each of the three mode words also turns `testowy` on. "sym" and "flash" have an effect
    // only after "/testswiatowe"; "/testfizyki" with "sym" leaves `symulowane` false.
    const Wiersz tabela[] = {
        {{"vygraf", "  /TESTFIZYKI "}, true, false, false, false, false},
        {{"vygraf", "/testfizyki1"}, false, false, false, false, false},
        {{"vygraf", "a.vyc"}, false, false, false, false, false},
        {{"vygraf"}, false, false, false, false, false},
        {{"vygraf", "/testswiatowe", "FLASH"}, true, true, false, false, true},
        {{"vygraf", " /TestSwiatowe", " sym "}, true, true, false, true, false},
        {{"vygraf", "/testswiatowe"}, true, true, false, false, false},
        {{"vygraf", "/testfizyki", "sym"}, true, false, false, false, false},
        {{"vygraf", "/Artefakty"}, true, false, true, false, false},
        {{"vygraf", "x", "/testfizyki"}, false, false, false, false, false},
    };
    for (const Wiersz& w : tabela) {
        SCOPED_TRACE(w.argumenty.join(u'|').toStdString());
        EXPECT_EQ(selftest::CzyTrybTestowy(w.argumenty), w.testowy);
        EXPECT_EQ(selftest::CzyTestSwiatowy(w.argumenty), w.swiatowy);
        EXPECT_EQ(selftest::CzyTrybArtefaktow(w.argumenty), w.artefakty);
        EXPECT_EQ(selftest::CzyOdpowiedziSymulowane(w.argumenty), w.symulowane);
        EXPECT_EQ(selftest::CzyTanszyModel(w.argumenty), w.tanszy);
    }
}

// Pins the layout that readers of result files rely on. Three entries count as checks here (Ok,
// Blad, and Sprawdz with a false condition) and one passed, hence 1/3; Uwaga and Info add lines
// but do not enter the count.
TEST(RaportZestawu, PlikWedlugUmowy)
{
    QTemporaryDir folder;
    selftest::TRaportZestawu r(QStringLiteral("Test bramki"));
    r.Ok(QStringLiteral("pierwszy"));
    r.Grupa(u'B', QStringLiteral("druga grupa"));
    r.Blad(QStringLiteral("drugi"), {QStringLiteral("oczekiwano 1"), QStringLiteral("jest 2")});
    r.Uwaga(QStringLiteral("korpus odtworzony"));
    r.Info(QStringLiteral("x"));
    // Sprawdz hands its condition back, so a caller can branch on it, and records a "[BLAD]" line,
    // here without detail lines because none were passed.
    EXPECT_FALSE(r.Sprawdz(false, QStringLiteral("ukryte szczegoly?")));
    const QString plik = folder.filePath("testy_x_wynik.txt");
    ASSERT_TRUE(r.Zapisz(plik));
    QByteArray surowe;
    // The title comes out in capitals, the group adds a blank line before its heading, and details
    // are indented under their failed check. The summary stands second although its numbers are
    // known only once the last check is in.
    EXPECT_EQ(CzytajWynik(plik, &surowe),
              QStringList({"=== TEST BRAMKI ===", "WYNIK: 1/3 sprawdzen poprawnych", "[OK]   pierwszy", "",
                           "--- B. druga grupa ---", "[BLAD] drugi", "       oczekiwano 1", "       jest 2",
                           "[UWAGA] korpus odtworzony", "[INFO] x", "[BLAD] ukryte szczegoly?"}));
    EXPECT_TRUE(surowe.startsWith("\xEF\xBB\xBF=== "));
    EXPECT_TRUE(surowe.endsWith("?\r\n"));
    EXPECT_EQ(surowe.count("\r\n"), surowe.count("\n"));  // no bare LF

    // The switch takes effect on a report that is already filled: Linie() then puts the summary
    // last, and the first check moves up to index 1.
    r.WynikPodTytulem = false;  // a suite whose summary closes the file
    EXPECT_EQ(r.Linie().last(), QStringLiteral("WYNIK: 1/3 sprawdzen poprawnych"));
    EXPECT_EQ(r.Linie().at(1), QStringLiteral("[OK]   pierwszy"));
    // A folder that does not exist: nothing written, nothing raised.
    EXPECT_FALSE(r.Zapisz(folder.filePath("brak/testy_x_wynik.txt")));
}

// A suite started from the menu: its window shows "i / n" without blocking the
// program, and Cancel ends the suite after the case that runs.
TEST(PostepZestawu, AnulujKonczyZestawPoBiezacymPrzypadku)
{
    QWidget glowne;
    selftest::TOknoPostepuZestawu okno(&glowne, QStringLiteral("Test jezyka"));
    // The suite calls this after a case with the case's number and the total; a false return tells
    // it to stop.
    const selftest::TPostepZestawu postep = okno.Postep();
    EXPECT_TRUE(okno.Okno()->isVisible());
    EXPECT_FALSE(okno.Okno()->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    selftest::TRaportZestawu r(QStringLiteral("Test jezyka"));
    const int n = 5;
    for (int i = 1; i <= n; ++i) {
        r.Ok(QStringLiteral("przypadek"));
        // The click lands after case 2 is recorded but before its progress call, so that call is
        // the one that returns false. Case 2 therefore stays in the report and case 3 never
        // starts.
        if (i == 2) okno.Okno()->findChild<QPushButton*>()->click();
        if (!postep(i, n)) {
            r.Przerwano(i, n);
            break;
        }
    }
    // The label shows 2 even though that progress call returned false: the count is updated on a
    // cancelled step too.
    EXPECT_EQ(okno.Okno()->labelText(), QStringLiteral("2 / 5"));
    // The summary counts the cases that ran, 2/2 and not 2/5, and the interruption is an "[UWAGA]"
    // line, so cancelling does not turn the suite into a failed one.
    EXPECT_EQ(r.Linie(), QStringList({"=== TEST JEZYKA ===", "WYNIK: 2/2 sprawdzen poprawnych", "[OK]   przypadek",
                                      "[OK]   przypadek", "[UWAGA] przerwano po 2 z 5"}));
}

// The runner waits for readiness without leaving a trace, but not for ever: ticks 1 to 59 do
// nothing while the program is not ready, and tick 60 starts the run regardless.
TEST_F(PrzebiegWsadowy, StartujeNaPierwszymTikuPoGotowosciNajpozniejNaSzescdziesiatym)
{
    int uruchomienia = 0;
    ZastapZestawy([&](int, const QString&) { ++uruchomienia; });
    for (int i = 1; i < 60; ++i) Tik(false);
    EXPECT_EQ(uruchomienia, 0);
    EXPECT_TRUE(slad.isEmpty());
    EXPECT_TRUE(timer->isActive());
    Tik(false);
    EXPECT_EQ(slad.value(0), QStringLiteral("BATCH: start testu (tik 60)"));
    EXPECT_FALSE(timer->isActive());  // no later tick
    // One call for each row of the full run; adding or removing a row changes this number and the
    // list in the next test.
    EXPECT_EQ(uruchomienia, 21);
    EXPECT_EQ(zakonczenia, 1);

    // The tick counter is global and outlives a run, so it must be set back before a second start.
    // Tick 1 is not ready and passes, tick 2 is ready and starts at once.
    slad.clear();
    selftest::LicznikTikowWsadu = 0;
    Tik(false);
    Tik(true);
    EXPECT_EQ(slad.value(0), QStringLiteral("BATCH: start testu (tik 2)"));
}

// One full run with failures and unit changes planted at chosen rows. It fixes the row order, the
// file name each row gets, the units each row finds, and the trace, including that an exception
// costs only the row that threw it.
TEST_F(PrzebiegWsadowy, WierszeKolejnoZPrzypieciemWyjatkamiIZakonczeniem)
{
    QStringList przebieg;
    bool trybPodczas = false;
    uklad = 1;  // the program runs in IP
    ZastapZestawy([&](int n, const QString& sciezka) {
        // Records row number, file name and the unit system at the moment the row starts; 1 is IP
        // and 0 is SI.
        przebieg << QStringLiteral("%1 %2 %3").arg(n).arg(QFileInfo(sciezka).fileName()).arg(uklad);
        trybPodczas = trybPodczas || selftest::TrybWsadowy;
        // Three kinds of failure: row 1 throws where the trace line names the suite ("WYJATEK
        // bramka x"), row 3 where it does not ("WYJATEK y"), and row 4 throws an int, which has no
        // message, so its line ends after "obraz ". In each case the row's "gotowy" line still
        // follows and the next row runs.
        if (n == 1) throw std::runtime_error("x");
        if (n == 3) throw std::runtime_error("y");
        if (n == 4) throw 4;
        // Row 14 is followed by a pin before row 15, and row 21 by a pin after the last row, so IP
        // left behind by either one is put right and traced.
        if (n == 14 || n == 21) uklad = 1;  // a suite that leaves IP behind
    });
    Tik(true);

    // Only row 1 sees units 1: the first pin comes after it, before row 2. Row 15 sees 0 again
    // although row 14 had switched to IP.
    EXPECT_EQ(przebieg, QStringList({"1 testy_bramka_wynik.txt 1", "2 testy_jezyka_wynik.txt 0",
                                     "3 testy_fizyka_wynik.txt 0", "4 testy_obraz_wynik.txt 0",
                                     "5 testy_rozmowa_wynik.txt 0", "6 testy_mieszanie_wynik.txt 0",
                                     "7 testy_zrodla_wynik.txt 0", "8 testy_narysowane_wynik.txt 0",
                                     "9 testy_stres_wynik.txt 0", "10 testy_granice_wynik.txt 0",
                                     "11 testy_zaleganie_wynik.txt 0", "12 testy_angielski_wynik.txt 0",
                                     "13 prompt_zrzut.txt 0", "14 testy_karta_wynik.txt 0",
                                     "15 testy_form57_wynik.txt 0", "16 testy_rurovia_wynik.txt 0",
                                     "17 symulacja_rurovia_wynik.txt 0", "18 symulacja_edycji_wynik.txt 0",
                                     "19 symulacja_interfejsu_wynik.txt 0", "20 symulacja_systemow_wynik.txt 0",
                                     "21 testy_jednostki_wynik.txt 0"}));
    EXPECT_TRUE(trybPodczas);
    // The trace must match exactly and in order. Rows 15 to 21 leave no "gotowy" line of their
    // own, so between the row 14 line and the closing line only the two pins appear.
    EXPECT_EQ(slad, QStringList({
                        "BATCH: start testu (tik 1)",
                        "BATCH: WYJATEK bramka x",
                        "BATCH: test bramki gotowy",
                        "BATCH: przed testem jezyka - program byl w jednostkach IP, przypinam SI",
                        "BATCH: test jezyka gotowy",
                        "BATCH: WYJATEK y",
                        "BATCH: test fizyki gotowy",
                        "BATCH: WYJATEK obraz ",
                        "BATCH: test obrazu gotowy",
                        "BATCH: test rozmowy gotowy",
                        "BATCH: test mieszania gotowy",
                        "BATCH: test zrodel gotowy",
                        "BATCH: test stanow narysowanych gotowy",
                        "BATCH: test stresu gotowy",
                        "BATCH: test granic gotowy",
                        "BATCH: test zalegania gotowy",
                        "BATCH: test angielskiego gotowy",
                        "BATCH: zrzut promptu gotowy",
                        "BATCH: test karty gotowy",
                        "BATCH: przed testem Form57 - program byl w jednostkach IP, przypinam SI",
                        "BATCH: po tescie jednostek - program byl w jednostkach IP, przypinam SI",
                        "BATCH: koniec testu (okien modalnych: 0)",
                    }));
    EXPECT_FALSE(selftest::TrybWsadowy);
    EXPECT_TRUE(selftest::WsadZakonczony);
    EXPECT_EQ(zakonczenia, 1);
    // The guard's report is written even when it closed nothing, so a full run leaves this file
    // with an explicit zero.
    EXPECT_EQ(CzytajWynik(Sciezka("testy_modalne_wynik.txt")),
              QStringList({"=== STRAZNIK OKIEN MODALNYCH W TRYBIE WSADOWYM ===",
                           "WYNIK: 0 okien modalnych - zaden test nie probowal zapytac czlowieka"}));
}

TEST_F(PrzebiegWsadowy, PrzypiecieJednostekNigdyNieRzucaWyjatku)
{
    // The window reports IP, and its unit switch throws. The pin first traces what it is about to
    // do, then traces the exception with its reason and returns normally, so a broken selector
    // cannot end the batch run.
    selftest::UstawOknoWsadu({okno.get(), timer, [] { return 1; }, [] { throw std::runtime_error("selektor"); }, {}});
    selftest::PrzypnijJednostkiSI(QStringLiteral("przed testem karty"));
    EXPECT_EQ(slad, QStringList({"BATCH: przed testem karty - program byl w jednostkach IP, przypinam SI",
                                 "BATCH: przypiecie jednostek (przed testem karty) WYJATEK selektor"}));
    slad.clear();
    selftest::UstawOknoWsadu({});  // no main window: nothing to pin
    selftest::PrzypnijJednostkiSI(QStringLiteral("przed testem karty"));
    EXPECT_TRUE(slad.isEmpty());
}

TEST_F(PrzebiegWsadowy, StareWynikiUsuwaneWedlugTrybu)
{
    // The names sit on the edges of the deletion rule: "testy_wynik.txt" has no middle part, the
    // "slad" file is a trace and no result, and "Testy_Karta_Wynik.TXT" differs from the pattern
    // only in case.
    const QStringList pliki = {"testy_fizyka_wynik.txt", "symulacja_edycji_wynik.txt", "testy_swiatowe_wynik.txt",
                               "testy_wynik.txt", "testy_fizyka_slad.txt", "Testy_Karta_Wynik.TXT"};
    struct Wiersz {
        QStringList argumenty;
        QStringList zostaja;
    };
    // A full run deletes the suite and simulation results, the mixed-case one included, but keeps
    // the foreign-market result. The foreign-market run does the reverse and removes only that one
    // file, even with "flash". The artefact run deletes nothing.
    const Wiersz tabela[] = {
        {{"", "/testfizyki"}, {"testy_swiatowe_wynik.txt", "testy_wynik.txt", "testy_fizyka_slad.txt"}},
        {{"", "/testswiatowe", "flash"}, {"testy_fizyka_wynik.txt", "symulacja_edycji_wynik.txt", "testy_wynik.txt",
                                          "testy_fizyka_slad.txt", "Testy_Karta_Wynik.TXT"}},
        {{"", "/artefakty"}, pliki},
    };
    // The suites do nothing, so a file found after the run is one the runner spared, not one a
    // suite wrote anew.
    ZastapZestawy([](int, const QString&) {});
    selftest::ZestawArtefaktow = [](const QString&, const QString&) {};
    selftest::ZestawSwiatowy = [](const QString&, const QString&) {};
    const QDir dir(folder.path());
    for (const Wiersz& w : tabela) {
        SCOPED_TRACE(w.argumenty.join(u' ').toStdString());
        for (const QString& p : pliki) {
            // Opening for writing is enough to create an empty file. The set is made again for
            // each row because the row before may have deleted part of it.
            QFile f(dir.filePath(p));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        ASSERT_TRUE(dir.mkpath("testy_x_wynik.txt"));  // a folder is never deleted
        selftest::LicznikTikowWsadu = 0;
        Tik(true, w.argumenty);
        QStringList zostaly;
        for (const QString& p : pliki)
            if (QFile::exists(dir.filePath(p))) zostaly << p;
        EXPECT_EQ(zostaly, w.zostaja);
        EXPECT_TRUE(QFileInfo(dir.filePath("testy_x_wynik.txt")).isDir());
    }
}

// Checks the two modes that run a single suite instead of the full list: the trace, the paths
// handed over, and the state left behind. The three runs share one process, so anything a run
// fails to set back shows in the next row.
TEST_F(PrzebiegWsadowy, TrybyJednegoZestawu)
{
    struct Wiersz {
        QStringList argumenty;
        QString trybLinia;   // the trace line that names the mode
        QString plikWyniku;  // the foreign-market run's result file; empty for the artefacts
        bool tanszy;
    };
    const Wiersz tabela[] = {
        {{"", "/testswiatowe", "FLASH"}, "BATCH: tryb SWIATOWY - przejazd promptow przez model (POLKA TANSZA: flash)",
         "testy_swiatowe_wynik_flash.txt", true},
        {{"", "/testswiatowe"}, "BATCH: tryb SWIATOWY - przejazd promptow przez model (model rozumujacy)",
         "testy_swiatowe_wynik.txt", false},
        {{"", "/artefakty"}, "BATCH: tryb ARTEFAKTY - wykonanie komend, zapis .vyc + CSV", "", false},
    };
    // Counts calls into the full run's rows; it has to stay 0 in these modes.
    int pelne = 0;
    ZastapZestawy([&](int, const QString&) { ++pelne; });
    QStringList wywolania;
    selftest::ZestawArtefaktow = [&](const QString& a, const QString& b) {
        wywolania << QFileInfo(a).fileName() << QFileInfo(b).fileName();
        // The artefact suite fails on purpose: the trace must hold the exception and, after it,
        // the normal closing line.
        throw std::runtime_error("brak komend");
    };
    selftest::ZestawSwiatowy = [&](const QString& a, const QString& b) {
        wywolania << QFileInfo(a).fileName() << QFileInfo(b).fileName();
        // The flag is up while the foreign-market suite runs, not just before or after it.
        EXPECT_TRUE(selftest::ZrzutPromptu);
    };
    for (const Wiersz& w : tabela) {
        SCOPED_TRACE(w.argumenty.join(u' ').toStdString());
        slad.clear();
        wywolania.clear();
        // Set before each run so that the later check proves the runner itself clears the
        // unsaved-work mark.
        WykresZmieniony = true;
        selftest::LicznikTikowWsadu = 0;
        Tik(true, w.argumenty);
        // Entry 0 is the start line, so the mode line is entry 1 and what the run itself traced
        // begins at entry 2.
        EXPECT_EQ(slad.value(1), w.trybLinia);
        if (w.plikWyniku.isEmpty()) {
            EXPECT_EQ(wywolania, QStringList({"komendy_swiatowe.txt", "artefakty"}));
            EXPECT_EQ(slad.mid(2), QStringList({"BATCH: WYJATEK artefakty brak komend", "BATCH: artefakty gotowe - zamykam"}));
        } else {
            EXPECT_EQ(wywolania, QStringList({"prompty_swiatowe.txt", w.plikWyniku}));
            EXPECT_EQ(slad.mid(2), QStringList({"BATCH: przejazd swiatowy gotowy - zamykam"}));
        }
        // The first row leaves this true and the second expects false, so a run has to set the
        // flag both ways and not merely raise it.
        EXPECT_EQ(selftest::TrybTanszegoModelu, w.tanszy);
        EXPECT_FALSE(WykresZmieniony);
        EXPECT_FALSE(selftest::TrybWsadowy);
        EXPECT_TRUE(selftest::WsadZakonczony);
        EXPECT_FALSE(QFile::exists(Sciezka("testy_modalne_wynik.txt")));
    }
    EXPECT_EQ(pelne, 0);
    EXPECT_EQ(zakonczenia, 3);
}

TEST_F(PrzebiegWsadowy, ZrzutPromptuBezWysylania)
{
    auto& w = selftest::WierszeWsadu();
    // Index 12 is row 13, the one that writes "prompt_zrzut.txt". It keeps its real function while
    // the other rows become empty, so the real prompt dump is what gets checked.
    for (size_t i = 0; i < w.size(); ++i)
        if (i != 12) w[i].Zestaw = [](const QString&) {};
    Tik(true);
    const QStringList zrzut = CzytajWynik(Sciezka("prompt_zrzut.txt"));
    EXPECT_EQ(zrzut.value(0), QStringLiteral("=== PROMPT SYSTEMOWY (czesc \"system\") ==="));
    EXPECT_TRUE(zrzut.contains(QStringLiteral("=== PYTANIE UZYTKOWNIKA (czesc \"user\") ===")));
    EXPECT_EQ(zrzut.last(), QStringLiteral("zmierz rozmiar promptu"));
    // The row has to lower the flag when it is done; left up, it would still be in force for
    // whatever runs next.
    EXPECT_FALSE(selftest::ZrzutPromptu);
    EXPECT_FALSE(slad.join(u'\n').contains(QStringLiteral("WYJATEK")));
}

// In a batch run a suite's own fixed lines pass the guard of destructive
// commands at once; any other model line's destructive command is refused
// without a box, since nobody is there to answer.
TEST_F(PrzebiegWsadowy, WlasneLinieZestawuPrzechodzaObceLinieModeluNie)
{
    int pytania = 0;
    assistant::ZapytajOKAnuluj = [&](const QString&) { return ++pytania > 0; };
    WyczyscTabeleWykresu();
    selftest::TrybWsadowy = true;
    // The two commands differ in heat gain and room temperature only, so the last stored command
    // tells which of them ran.
    const QString pierwsza = QStringLiteral("analiza system lato chlodnica tsc=8 zyski q=10 mw=1 pomieszczenie t=22 rh=50");
    const QString druga = QStringLiteral("analiza system lato chlodnica tsc=8 zyski q=20 mw=1 pomieszczenie t=24 rh=50");
    {
        // The object marks lines as the suite's own for as long as it lives; the inner block ends
        // that before the foreign lines are tried.
        assistant::TLinieWlasneTestu wlasne;
        assistant::AsystentWejscie(pierwsza, true);
    }
    ASSERT_EQ(assistant::OstatniaKomendaAnalizy, pierwsza);
    ASSERT_GT(IlePunktow, 0);
    const int punkty = IlePunktow;

    WykresZmieniony = true;  // the drawn system is unsaved work now
    assistant::AsystentWejscie(druga, true);
    EXPECT_EQ(assistant::OstatniaKomendaAnalizy, pierwsza);
    // The "confirm=yes" inside a model's line does not count as consent: the point count stays as
    // it was.
    assistant::AsystentWejscie(QStringLiteral("cmd=clear_chart confirm=yes"), true);
    EXPECT_EQ(IlePunktow, punkty);
    {
        assistant::TLinieWlasneTestu wlasne;
        assistant::AsystentWejscie(druga, true);
        EXPECT_EQ(assistant::OstatniaKomendaAnalizy, druga);
        assistant::AsystentWejscie(QStringLiteral("cmd=clear_chart confirm=yes"), true);
        EXPECT_EQ(IlePunktow, 0);
    }
    // The mark must be gone once the second block closes, or later model lines would pass as the
    // suite's own.
    EXPECT_FALSE(assistant::LiniaWlasnaTestu);
    EXPECT_EQ(pytania, 0);
    // The handler holds a reference to the local `pytania`, so it must be removed before this
    // function returns.
    assistant::ZapytajOKAnuluj = nullptr;
    WyczyscTabeleWykresu();
}

// A modal window that a suite cannot close: it gives in only to the fourth rejection.
class TUparteOkno : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;
    int Odrzucenia = 0;
    void reject() override
    {
        if (++Odrzucenia >= 4) QDialog::reject();
    }
};

// Opens a real message box inside row 5, where exec() blocks the suite. The run can go on only if
// the guard's timer ticks within the box's own event loop and closes it.
TEST_F(PrzebiegWsadowy, StraznikZamykaMessageBoxBezPrzyciskuEscape)
{
    QElapsedTimer czas;
    int odpowiedz = -1;
    ZastapZestawy([&](int n, const QString&) {
        if (n != 5) return;
        QMessageBox box(QMessageBox::Question, QStringLiteral("  Pytanie testu  "), QStringLiteral("Nadpisac?"),
                        QMessageBox::Yes | QMessageBox::No);
        czas.start();
        odpowiedz = box.exec();
    });
    Tik(true);
    // The guard may end the box in more than one way, but never with the answer that would consent
    // to overwriting.
    EXPECT_NE(odpowiedz, QMessageBox::Yes);
    EXPECT_LT(czas.elapsed(), 20000);  // closed by the guard, not by a timeout of the test
    // The window counts once however many ticks it took to close it; closings are counted
    // separately, and their number depends on timing, so only a lower bound is checked.
    EXPECT_EQ(selftest::OknaZablokowane(), 1);
    EXPECT_GE(selftest::ZamknieciaStraznika(), 1);
    // A message box gets this wording instead of the class and content line used for other
    // dialogs, and its title is trimmed of outer spaces.
    const QString linia = QStringLiteral(
        "[BLAD] systemowe okno dialogowe: \"Pytanie testu\" (Zapisz/Otworz/MessageBox) - czeka na czlowieka, ktorego nie ma");
    EXPECT_TRUE(slad.contains(QStringLiteral("BATCH: ") + linia + QStringLiteral(" - zamykam")));
    EXPECT_TRUE(slad.contains(QStringLiteral("BATCH: koniec testu (okien modalnych: 1)")));
    const QStringList raport = CzytajWynik(Sciezka("testy_modalne_wynik.txt"));
    ASSERT_EQ(raport.size(), 8);
    EXPECT_EQ(raport[1], QStringLiteral("WYNIK: 1 okien modalnych ZABLOKOWALOBY przebieg (zamkniete przez straznika)"));
    EXPECT_EQ(raport[5], QStringLiteral("wsadowym meldowac zamiast pytac."));
    // The number is read from the guard, not fixed, because it can differ from run to run.
    EXPECT_EQ(raport[6], QStringLiteral("Zamkniec wykonanych: ") + QString::number(selftest::ZamknieciaStraznika()) +
                             QStringLiteral(" (jedno okno bywa zamykane przez kilka tikow po 250 ms)."));
    EXPECT_EQ(raport[7], linia);
}

TEST_F(PrzebiegWsadowy, StraznikLiczyOknoRazAZamknieciaNaKazdymTiku)
{
    TUparteOkno dialog;
    dialog.setWindowTitle(QStringLiteral(" Okno "));
    auto* uklad = new QVBoxLayout(&dialog);
    // Label texts are trimmed, empty ones are left out and the rest joined with " / ", so " a ",
    // "" and "b" give "a / b".
    uklad->addWidget(new QLabel(QStringLiteral(" a ")));
    uklad->addWidget(new QLabel(QString()));
    uklad->addWidget(new QLabel(QStringLiteral("b")));
    dialog.setModal(true);
    dialog.show();
    ASSERT_EQ(QApplication::activeModalWidget(), &dialog);

    selftest::TikStraznikaModalnego(okno.get());  // no batch run: the guard waits
    EXPECT_EQ(dialog.Odrzucenia, 0);
    selftest::TrybWsadowy = true;
    // Ticks 1 to 3 raise the dialog's counter to 3 and leave it open; tick 4 makes it 4 and the
    // dialog closes. That gives four closings but one blocked window.
    for (int i = 0; i < 4; ++i) selftest::TikStraznikaModalnego(okno.get());
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(selftest::OknaZablokowane(), 1);
    EXPECT_EQ(selftest::ZamknieciaStraznika(), 4);
    EXPECT_EQ(selftest::LinieStraznika(),
              QStringList({"[BLAD] okno modalne: klasa=TUparteOkno tytul=\"Okno\" tresc=\"a / b\""}));
    // One trace line for four ticks: a window is reported when first seen, not again on each
    // attempt to close it.
    EXPECT_EQ(slad, QStringList({"BATCH: [BLAD] okno modalne: klasa=TUparteOkno tytul=\"Okno\" tresc=\"a / b\" - "
                                 "zamykam, zeby przebieg szedl dalej"}));

    // The same window shown again after the guard lost sight of it counts anew.
    selftest::TikStraznikaModalnego(okno.get());
    // With the counter at 3 the next rejection is the fourth, so this time a single tick closes
    // the dialog.
    dialog.Odrzucenia = 3;
    dialog.show();
    selftest::TikStraznikaModalnego(okno.get());
    EXPECT_EQ(selftest::OknaZablokowane(), 2);
}

}  // namespace

#include "test_batch_mode.moc"
