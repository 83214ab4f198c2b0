// Understanding without the model: the corpus reading rules and the judge as
// tables of crafted outcomes, and the suite on the program's own local parser
// in a program folder of its own, in a batch run and started from the menu.
#include "suite_check.h"

#include "selftest/batch_mode.h"
#include "selftest/language_corpus.h"
#include "selftest/ui/language_suite.h"
#include "selftest/ui/suites.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

using namespace selftest;

// Checks three layers of the language suite: how corpus text becomes cases, how one parsed
// sentence is judged, and the whole run with its files. The table tests pass crafted text, and
// where needed a crafted parser, straight to CzytajKorpusJezyka, LinieZdaniaKorpusu and
// LinieTestuJezyka. The fixture tests call TestRozumieniaBezModelu with VYGRAF_DATA pointing at a
// temporary folder, then read back the corpus and the report. They share that variable,
// KorpusJezykaOdtworzony and TrybWsadowy, so SetUp and TearDown have to put these right around
// each test.
QString L(const char* t) { return QString::fromUtf8(t); }

TEST(KorpusJezyka, BuiltInCorpus)
{
    const QStringList& k = DomyslnyKorpusJezyka();
    ASSERT_EQ(k.size(), 39);
    EXPECT_EQ(LiczbaLiniiKorpusu(k.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")), 39);
    const QList<TZdanieKorpusu> z = CzytajKorpusJezyka(k.join(u'\n'));
    ASSERT_EQ(z.size(), 25);
    // The counts also prove that nothing falls between the classes: 19 + 5 + 1 languages and 15 +
    // 10 expectations both add up to the 25 cases. A new built-in sentence has to change the total
    // and one count on each side.
    int pl = 0, en = 0, de = 0, oddaj = 0, analiza = 0;
    for (const TZdanieKorpusu& c : z) {
        pl += c.Jezyk == QLatin1String("pl");
        en += c.Jezyk == QLatin1String("en");
        de += c.Jezyk == QLatin1String("de");
        oddaj += c.Oczekiwane == QLatin1String("ODDAJ");
        analiza += c.Oczekiwane.startsWith(QLatin1String("analiza system "));
    }
    EXPECT_EQ(pl, 19);
    EXPECT_EQ(en, 5);
    EXPECT_EQ(de, 1);
    EXPECT_EQ(oddaj, 15);
    EXPECT_EQ(analiza, 10);
    EXPECT_EQ(z.back().Zdanie, L("zentrale auslegen fur winter, 28000 m3/h, 50 kW"));
}

TEST(KorpusJezyka, ReadingRules)
{
    const struct {
        const char* linia;
        bool przyjeta;
        const char* jezyk;
        const char* zdanie;
        const char* oczekiwane;
    } przypadki[] = {
        {"  pl | dodaj punkt => ODDAJ  ", true, "pl", "dodaj punkt", "ODDAJ"},
        {"\xEF\xBB\xBF" "en|a => b\r", true, "en", "a", "b"},  // a byte-order mark and CR LF are no part of the case
        {"pl | a | b => c => d", true, "pl", "a | b", "c => d"},  // the first "|" and the first "=>"
        {"pl => ODDAJ | x", false, "", "", ""},                    // "=>" only before the "|"
        {"pl dodaj punkt => ODDAJ", false, "", "", ""},            // no "|"
        {"pl | dodaj punkt ODDAJ", false, "", "", ""},             // no "=>"
        {"# pl | a => b", false, "", "", ""},
        {"   ", false, "", "", ""},
    };
    // Blanks around the line and around each of its parts are dropped, so "  pl | dodaj punkt =>
    // ODDAJ  " gives three clean fields.
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.linia);
        const QList<TZdanieKorpusu> z = CzytajKorpusJezyka(QString::fromUtf8(p.linia));
        // A fatal check, because z[0] below would be read out of an empty list if an accepted line
        // gave no case.
        ASSERT_EQ(z.size(), p.przyjeta ? 1 : 0);
        if (!p.przyjeta) continue;
        EXPECT_EQ(z[0].Jezyk, L(p.jezyk));
        EXPECT_EQ(z[0].Zdanie, L(p.zdanie));
        EXPECT_EQ(z[0].Oczekiwane, L(p.oczekiwane));
    }
}

TEST(KorpusJezyka, JudgeTable)
{
    // 120 characters are more than the 110 that the two informative forms, [LOKALNIE] and [DO
    // MODELU], keep of a sentence. The [OK] and [BLAD] lines carry it whole, so the table tells a
    // cut from no cut.
    const QString dlugie = QString(120, u'x');
    // The expectation is compared without regard to case. POKAZ passes with a command and without
    // one, ODDAJ passes only with an empty command, and any other text has to equal the command.
    // The reason is printed where the command is empty; otherwise the lines show what came out, if
    // they need to.
    const struct {
        const char* oczekiwane;
        const char* komenda;  // in corpus form already
        bool ok;
        QStringList linie;
    } przypadki[] = {
        {"POKAZ", "analiza system lato", true, {L("[LOKALNIE] ") + dlugie.left(110), L("           -> analiza system lato")}},
        {"pokaz", "", true, {L("[DO MODELU] ") + dlugie.left(110), L("           powod: p")}},
        {"Pokaz", "x", true, {L("[LOKALNIE] ") + dlugie.left(110), L("           -> x")}},
        {"ODDAJ", "", true, {L("[OK]   (oddane modelowi) ") + dlugie, L("       powod: p")}},
        {"oddaj", "analiza system zima",
         false,
         {L("[BLAD] mialo trafic do modelu, a zostalo zrozumiane lokalnie: ") + dlugie, L("       wyszlo: analiza system zima")}},
        {"ANALIZA SYSTEM ZIMA ;; MAPA", "analiza system zima ;; mapa", true, {L("[OK]   ") + dlugie}},
        {"analiza system zima", "analiza system lato",
         false,
         {L("[BLAD] zla komenda: ") + dlugie, L("       wyszlo:    analiza system lato"),
          L("       oczekiwano:analiza system zima")}},
        {"analiza system zima", "", false, {L("[BLAD] nie zrozumiane (a powinno): ") + dlugie, L("       powod: p")}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.oczekiwane) + " / " + p.komenda);
        // Starts as the opposite of the expected verdict, so a judge that left ok untouched would
        // fail the row.
        bool ok = !p.ok;
        const QStringList l = LinieZdaniaKorpusu({L("pl"), dlugie, L(p.oczekiwane)}, L(p.komenda), L("p"), ok);
        EXPECT_EQ(ok, p.ok);
        EXPECT_EQ(l, p.linie);
    }
    // A command of two lines is compared in the corpus form.
    EXPECT_EQ(KomendaKorpusu(L("  mapa Warszawa Polska\r\nanaliza system zima \r\n")),
              L("mapa Warszawa Polska ;; analiza system zima"));
}

TEST(KorpusJezyka, ResultLines)
{
    // A crafted parser: a command for "lokalne", nothing for anything else.
    const TRozbiorZdania rozbior = [](const QString& zdanie, const QString&, QString& powod, QString& komenda) {
        // The two lines reach the judge as "k1 ;; k2" and so meet the expected "K1 ;; K2": the
        // line break is normalised first, and case does not count.
        if (zdanie == QLatin1String("lokalne")) komenda = QStringLiteral("k1\r\nk2");
        else powod = QStringLiteral("bez slowa doboru");
    };
    // The line count of the first row is 2 for the heading and result, 1 for the understood
    // sentence, 2 for the one handed over with its reason and 2 for the one wrongly not
    // understood. The lines without "|" or "=>" are not judged, hence 2/3 and not 2/5. A restored
    // corpus puts 4 warning lines between the result and the cases.
    const struct {
        const char* korpus;
        bool odtworzony;
        const char* wynik;
        int linii;
    } przypadki[] = {
        {"pl | lokalne => K1 ;; K2\npl | inne => ODDAJ\npl | inne => k\nbez kreski => x\npl | bez strzalki\n", false,
         "WYNIK: 2/3 zdan obsluzonych poprawnie", 2 + 1 + 2 + 2},
        // An unreadable corpus is an empty one: nothing judged.
        {"", false, "WYNIK: 0/0 zdan obsluzonych poprawnie", 2},
        {"# a\r\npl | inne => ODDAJ\r\n", true,
         "WYNIK: 1/1 zdan obsluzonych poprawnie   [UWAGA: KORPUS ODTWORZONY Z WERSJI WBUDOWANEJ - to NIE jest Twoj "
         "dorobek]",
         2 + 4 + 2},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.korpus);
        int poprawne = -1, ocenione = -1;
        const QStringList l = LinieTestuJezyka(L(p.korpus), p.odtworzony, L("testy_jezyka.txt"), rozbior, {}, &poprawne,
                                               &ocenione);
        // Fatal, since the fixed positions l[0] to l[3] are read next.
        ASSERT_EQ(l.size(), p.linii) << l.join(u'\n').toStdString();
        EXPECT_EQ(l[0], L("=== TEST ROZUMIENIA BEZ MODELU ==="));
        EXPECT_EQ(l[1], L(p.wynik));
        if (p.odtworzony) {
            EXPECT_EQ(l[2], L("[UWAGA] Pliku testy_jezyka.txt NIE BYLO - korpus"));
            // The warning counts lines of the corpus, not cases: the comment and the one sentence
            // make 2, while the result above says 1/1.
            EXPECT_EQ(l[3], L("        odtworzony z WERSJI WBUDOWANEJ (2 linii). Wynik ponizej"));
        }
    }
    // Stopped from the progress window after the first case: the summary counts what ran.
    const QStringList l = LinieTestuJezyka(L("pl | inne => ODDAJ\npl | inne => ODDAJ\n"), false, L("k"), rozbior,
                                           [](int i, int) { return i < 1; });
    // At the first case the progress call returns 1 < 1, which is false and ends the loop. The
    // result therefore counts one case, and the last line still names both.
    EXPECT_EQ(l[1], L("WYNIK: 1/1 zdan obsluzonych poprawnie"));
    EXPECT_EQ(l.back(), L("[UWAGA] przerwano po 1 z 2"));
}

// The suite in a program folder of its own.
class TestJezyka : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no suite writes outside
        // the temporary folder.
        ASSERT_TRUE(folder.isValid());
        // The old value has to be taken before the next line overwrites it; TearDown puts it back.
        staryFolder = qgetenv("VYGRAF_DATA");
        qputenv("VYGRAF_DATA", folder.path().toUtf8());
        KorpusJezykaOdtworzony = false;
    }
    // Runs after a failed ASSERT too. That is why TrybWsadowy is cleared here and not at the end
    // of the one test that sets it.
    void TearDown() override
    {
        qputenv("VYGRAF_DATA", staryFolder);
        KorpusJezykaOdtworzony = false;
        TrybWsadowy = false;
    }
    QString Plik(const char* nazwa) const { return QDir(folder.path()).filePath(QLatin1String(nazwa)); }
    // GoogleTest builds a new fixture for each test, so each starts with an empty folder, which is
    // deleted with its files when the fixture goes.
    QTemporaryDir folder;
    QByteArray staryFolder;
};

TEST_F(TestJezyka, WithoutCorpusWritesItAndUnderstandsAll25)
{
    TrybWsadowy = true;
    TestRozumieniaBezModelu();
    const QString korpus = testhelpers::TekstWyniku(Plik("testy_jezyka.txt"));
    // The restored corpus must be the built-in list with CR LF after every line, the last
    // included.
    EXPECT_EQ(korpus, DomyslnyKorpusJezyka().join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    const testhelpers::TWerdykt w =
        testhelpers::SprawdzWynikZestawu(Plik("testy_jezyka_wynik.txt"), testhelpers::TRodzajWyniku::Sprawdzenia);
    EXPECT_TRUE(w.Zaliczony) << w.Powod.toStdString() << "\n" << w.Bledy.join(u'\n').toStdString();
    const QString t = testhelpers::TekstWyniku(Plik("testy_jezyka_wynik.txt"));
    EXPECT_TRUE(t.startsWith(L("=== TEST ROZUMIENIA BEZ MODELU ===\r\n"
                               "WYNIK: 25/25 zdan obsluzonych poprawnie   [UWAGA: KORPUS ODTWORZONY Z WERSJI WBUDOWANEJ - to "
                               "NIE jest Twoj dorobek]\r\n"
                               "[UWAGA] Pliku testy_jezyka.txt NIE BYLO - korpus\r\n"
                               "        odtworzony z WERSJI WBUDOWANEJ (39 linii). Wynik ponizej\r\n"
                               "        dotyczy TYLKO zdan domyslnych - wczesniejszy korpus promptow ZGINAL.\r\n"
                               "        Odtworz plik z kopii, zanim uznasz zielony raport za potwierdzenie.\r\n")))
        << t.toStdString();
    // A point command is no selection request: handed over, with the parser's reason.
    EXPECT_TRUE(t.contains(QRegularExpression(L("\r\n\\[OK\\]   \\(oddane modelowi\\) dodaj punkt t=20 rh=50\r\n"
                                                "       powod: \\S"))))
        << t.toStdString();
    // No word list for German: no command.
    EXPECT_TRUE(t.contains(L("\r\n[OK]   (oddane modelowi) zentrale auslegen fur winter, 28000 m3/h, 50 kW\r\n")));

    // The corpus is kept as the person left it, and the flag stays for the run.
    ASSERT_TRUE(QFile::remove(Plik("testy_jezyka.txt")));
    {
        // The inner block matters: f is flushed and closed when it ends, before the suite opens
        // the same file.
        QFile f(Plik("testy_jezyka.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // One line with a bare LF differs from the built-in corpus in length and in line ending,
        // so any rewriting by the next run would show.
        f.write("pl | dodaj punkt t=20 rh=50 => ODDAJ\n");
    }
    // This run finds a corpus, yet its report still carries the restored note, because the flag
    // set by the first run is not cleared in between.
    TestRozumieniaBezModelu();
    EXPECT_EQ(testhelpers::TekstWyniku(Plik("testy_jezyka.txt")), L("pl | dodaj punkt t=20 rh=50 => ODDAJ\n"));
    EXPECT_TRUE(testhelpers::TekstWyniku(Plik("testy_jezyka_wynik.txt"))
                    .contains(L("WYNIK: 1/1 zdan obsluzonych poprawnie   [UWAGA: KORPUS ODTWORZONY")));
}

TEST_F(TestJezyka, MenuRunReportsInPanelAndBox)
{
    {
        QFile f(Plik("testy_jezyka.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The byte-order mark and the CR LF must not spoil the first language code or the last
        // expectation. The second sentence expects "pokaz", which passes whatever the parser makes
        // of it, so 2/2 rests on the first being handed over.
        f.write("\xEF\xBB\xBFpl | czy w tym ukladzie oplaca sie odzysk ciepla? => ODDAJ\r\nen | list points => pokaz\r\n");
    }
    QStringList komunikaty, postep;
    int pokazany = 0;
    TOknoTestuJezyka okno;
    okno.Komunikat = [&](const QString& tytul, const QString& tekst) { komunikaty << tytul + u'|' + tekst; };
    okno.PokazAsystenta = [&] { ++pokazany; };
    okno.Postep = [&](int i, int n) {
        postep << QStringLiteral("%1/%2").arg(i).arg(n);
        // True lets the run go on to the next sentence; false would stop it.
        return true;
    };
    TestRozumieniaBezModelu(okno);
    EXPECT_FALSE(KorpusJezykaOdtworzony);
    EXPECT_EQ(postep, (QStringList{L("1/2"), L("2/2")}));
    EXPECT_EQ(pokazany, 1);
    ASSERT_EQ(komunikaty.size(), 1);
    EXPECT_TRUE(komunikaty[0].startsWith(L("VY GRAF - test rozumienia|=== TEST ROZUMIENIA BEZ MODELU ===\r\n"
                                           "WYNIK: 2/2 zdan obsluzonych poprawnie\r\n")))
        << komunikaty[0].toStdString();
    // The box shows the report as written to the file, except for the closing CR LF, which
    // chopped(2) takes off. The text before the first "|" is the title added by the recorder
    // above.
    EXPECT_EQ(komunikaty[0].mid(komunikaty[0].indexOf(u'|') + 1),
              testhelpers::TekstWyniku(Plik("testy_jezyka_wynik.txt")).chopped(2));
}

TEST_F(TestJezyka, UnreadableCorpusGivesZeroAndNamesTheFile)
{
    // A folder of the corpus's name: it exists, so nothing is written, and it cannot be read.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("testy_jezyka.txt")));
    QStringList komunikaty;
    TOknoTestuJezyka okno;
    okno.Komunikat = [&](const QString& tytul, const QString& tekst) { komunikaty << tytul + u'|' + tekst; };
    okno.Postep = [](int, int) { return true; };
    TestRozumieniaBezModelu(okno);
    EXPECT_FALSE(KorpusJezykaOdtworzony);
    // Two boxes: the first ends with the full path of the corpus that could not be read. The run
    // does not stop there and still writes a report of 0/0.
    ASSERT_EQ(komunikaty.size(), 2);
    EXPECT_TRUE(komunikaty[0].endsWith(Plik("testy_jezyka.txt"))) << komunikaty[0].toStdString();
    EXPECT_EQ(testhelpers::TekstWyniku(Plik("testy_jezyka_wynik.txt")),
              L("=== TEST ROZUMIENIA BEZ MODELU ===\r\nWYNIK: 0/0 zdan obsluzonych poprawnie\r\n"));
}

}  // namespace
