// The learned examples: learning into nauka.txt, reuse by number template and
// the examples shown to the model.
#include "assistant/learning/learned_examples.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace assistant;

namespace {

// The fixture gives each test a data folder of its own through XDG_DATA_HOME, so nauka.txt starts
// absent and the learning done in one test can't reach the next.
class Nauka : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The old value must be read before the next line overwrites it, because TearDown puts it
        // back for the tests that run later in the same process.
        staryXdg = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", folder.path().toUtf8());
    }
    void TearDown() override { qputenv("XDG_DATA_HOME", staryXdg); }
    static QStringList linie()
    {
        QFile f(PlikNauki());
        // A file that can't be opened reads as an empty list, so the tests can check
        // linie().isEmpty() when nothing was learned.
        return f.open(QIODevice::ReadOnly) ? LinieNauki(f.readAll()) : QStringList();
    }
    // Replaces the whole file, since WriteOnly truncates. The folder must exist by then, because
    // QFile creates no directories. A failed ASSERT here leaves only this helper, not the calling
    // test.
    static void zapisz(const QStringList& l)
    {
        QFile f(PlikNauki());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write((l.join(u'\n') + u'\n').toUtf8());
    }
    QTemporaryDir folder;
    QByteArray staryXdg;
};

}  // namespace

TEST_F(Nauka, LearningKeepsOneLinePerRequestNewestLastWithinTheBounds)
{
    EXPECT_TRUE(PlikNauki().endsWith(QStringLiteral("/nauka.txt")));
    NaukaZapamietaj(QStringLiteral("abc"), QStringLiteral("lista punktow"));  // 3 characters: too short
    NaukaZapamietaj(QStringLiteral("dlugie zapytanie"), QStringLiteral("  "));  // no command
    EXPECT_TRUE(linie().isEmpty());

    // Tab and line breaks separate fields and lines in the file, so each such character becomes a
    // space: the tab gives one, CR LF gives two, and the ends are trimmed. The line break inside
    // the command is replaced too.
    NaukaZapamietaj(QStringLiteral(" wstaw\tpunkt\r\nP1 "), QStringLiteral("wstaw punkt t=20|lista\npunktow"));
    NaukaZapamietaj(QStringLiteral("Drugie zapytanie"), QStringLiteral("nowy wykres"));
    NaukaZapamietaj(QStringLiteral("WSTAW PUNKT P1"), QStringLiteral("stare"));  // other spacing: another request
    // Requests are compared without regard to case, so this replaces the "Drugie zapytanie" line
    // and moves it to the end.
    NaukaZapamietaj(QStringLiteral("DRUGIE ZAPYTANIE"), QStringLiteral("wyczysc"));
    EXPECT_EQ(linie(), (QStringList{"wstaw punkt  P1\twstaw punkt t=20|lista punktow", "WSTAW PUNKT P1\tstare",
                                    "DRUGIE ZAPYTANIE\twyczysc"}));

    // Overlong input is cut, not refused: 301 characters of request become 300 and 700 of command
    // become 600.
    NaukaZapamietaj(QString(301, u'x'), QString(700, u'k'));
    EXPECT_EQ(linie().last(), QString(300, u'x') + u'\t' + QString(600, u'k'));

    QStringList pelny;
    // Starts one line below the limit, so the next new request fills the file without dropping
    // anything and the one after it pushes out the oldest line.
    for (int i = 0; i < kMaksLiniiNauki - 1; ++i) pelny << QStringLiteral("zapytanie %1\tkomenda %1").arg(i);
    zapisz(pelny);
    NaukaZapamietaj(QStringLiteral("zapytanie 399"), QStringLiteral("komenda 399"));
    const QStringList l = linie();
    ASSERT_EQ(l.size(), kMaksLiniiNauki);
    EXPECT_EQ(l.first(), QStringLiteral("zapytanie 0\tkomenda 0"));
    EXPECT_EQ(l.last(), QStringLiteral("zapytanie 399\tkomenda 399"));
    NaukaZapamietaj(QStringLiteral("zapytanie 400"), QStringLiteral("komenda 400"));
    EXPECT_EQ(linie().first(), QStringLiteral("zapytanie 1\tkomenda 1"));
    EXPECT_EQ(linie().size(), kMaksLiniiNauki);
}

TEST_F(Nauka, AnUnusableDataFolderChangesNothingAndRaisesNothing)
{
    // The data folder's place is taken by a file: no folder, no file, no error.
    const QString zajete = folder.filePath(QStringLiteral("plik"));
    QFile f(zajete);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // A directory can't be created beneath a regular file, so both writing and reading of
    // nauka.txt must fail from here on.
    qputenv("XDG_DATA_HOME", zajete.toUtf8());
    EXPECT_NO_THROW(NaukaZapamietaj(QStringLiteral("wstaw punkt 20"), QStringLiteral("wstaw punkt t=20")));
    // The outputs start non-empty to show that a lookup without a match clears them.
    QString komenda = QStringLiteral("x"), wzorzec = QStringLiteral("y");
    NaukaDopasujWzorzec(QStringLiteral("wstaw punkt 20"), komenda, wzorzec);
    EXPECT_TRUE(komenda.isEmpty() && wzorzec.isEmpty());
    EXPECT_TRUE(NaukaPrzyklady(QStringLiteral("wstaw punkt"), 2).isEmpty());
    QFile plik(zajete);
    EXPECT_EQ(plik.size(), 0);
}

TEST_F(Nauka, NumberTemplate)
{
    struct Case {
        const char* tekst;
        const char* wzorzec;
        QStringList liczby;
    } cases[] = {
        // The 3 of m3 is a number too: a digit anywhere starts one.
        {"dobierz centrale 5000 m3/h, t=-5", "dobierz centrale # m#/h, t=#", {"5000", "3", "-5"}},
        {"co-2", "co-#", {"2"}},
        {"-2,5 i 3.75. oraz 1,", "# i #. oraz #,", {"-2,5", "3.75", "1"}},
        {"  Punkt   A  t= 20  ", "punkt a t= #", {"20"}},
        {"a -x 1-2", "a -x #-#", {"1", "2"}},
        {"", "", {}},
    };
    // A minus is a sign at the start or after "=", but not after a letter or digit, so "1-2" gives
    // 1 and 2. A comma or dot belongs to the number only when a digit follows it. Text is
    // lower-cased and runs of spaces shrink to one.
    for (const Case& c : cases) {
        const TWzorzecLiczb w = WzorzecLiczb(QString::fromUtf8(c.tekst));
        EXPECT_EQ(w.wzorzec, QString::fromUtf8(c.wzorzec)) << c.tekst;
        EXPECT_EQ(w.liczby, c.liczby) << c.tekst;
    }
}

TEST_F(Nauka, ReuseByTemplatePutsTheNewNumbersInTheirPlaces)
{
    const QString lato = QStringLiteral("dobierz centrale na lato 5000 m3/h, pomieszczenie 24 c");
    // A request with numbers 5000, 3, 24 and command V=5000 t=24, asked again with 8000, 3, 22,
    // gives V=8000 t=22. Each command number is found among the old request's numbers and replaced
    // by the new one at the same position.
    const QStringList plik = {
        lato + QStringLiteral("\tanaliza system centrala V=5000 t=24|Lista Punktow"),
        QStringLiteral("ustaw wilgotnosc 40\tustaw punkt rh=50 t=40"),  // rh=50 not in the request
        QStringLiteral("\tbez zapytania 1"),
        QStringLiteral("pusta komenda 7\t  "),
        QStringLiteral("Wstaw  Punkt 20\twstaw punkt t=20"),
        QStringLiteral("wstaw punkt 20\tWSTAW punkt T=20|lista"),  // the newer of two equal templates
    };
    struct Case {
        QString zdanie;
        // Empty when nothing can be reused: another word, an extra number, or a command number
        // that the stored request lacks.
        QString komenda;
        // The stored request as written in the file, not its "#" form.
        QString wzorzec;
    } cases[] = {
        {QStringLiteral("Dobierz centrale na lato 8000 m3/h, pomieszczenie 22 c"),
         QStringLiteral("analiza system centrala V=8000 t=22\r\nLista Punktow"), lato},
        {QStringLiteral("dobierz centrale na lato 8000 m3/h, pomieszczenie 22 c 3"), {}, {}},
        {QStringLiteral("dobierz centrale na zime 8000 m3/h, pomieszczenie 22 c"), {}, {}},
        {QStringLiteral("ustaw wilgotnosc 45"), {}, {}},
        {QStringLiteral("bez zapytania 2"), {}, {}},
        {QStringLiteral("pusta komenda 8"), {}, {}},
        {QStringLiteral("wstaw  punkt -3,5"), QStringLiteral("WSTAW punkt T=-3,5\r\nlista"),
         QStringLiteral("wstaw punkt 20")},
        {QStringLiteral("  "), {}, {}},
    };
    for (const Case& c : cases) {
        QString komenda, wzorzec;
        NaukaDopasujWzorzecWLiniach(plik, c.zdanie, komenda, wzorzec);
        EXPECT_EQ(komenda, c.komenda) << qPrintable(c.zdanie);
        EXPECT_EQ(wzorzec, c.wzorzec) << qPrintable(c.zdanie);
    }
    // The file form reads the same lines.
    zapisz(plik);
    QString komenda, wzorzec;
    NaukaDopasujWzorzec(QStringLiteral("wstaw punkt 7"), komenda, wzorzec);
    EXPECT_EQ(komenda, QStringLiteral("WSTAW punkt T=7\r\nlista"));
}

TEST_F(Nauka, ExamplesAreTheBestScoresInFileOrderOnTies)
{
    EXPECT_TRUE(NaukaPrzyklady(QStringLiteral("dobierz centrale"), 2).isEmpty());  // no file
    const QStringList plik = {
        QStringLiteral("wstaw punkt zima\twstaw punkt t=-20"),         // 1: "punkt"
        QStringLiteral("dobierz centrale lato\tanaliza a|lista"),      // 2
        QStringLiteral("Dobierz centrale zima\tanaliza b"),            // 2 (upper case read lower)
        QStringLiteral("dobierz centrale dla hali lato\tanaliza c"),   // 3
        QStringLiteral("brak tabulatora dobierz centrale lato"),
    };
    zapisz(plik);
    // A count of 0 means 2 here: three lines share words with the query, scoring 3, 2 and 3, and
    // only the two best appear. The line without a tab is skipped although it holds all three
    // words.
    EXPECT_EQ(NaukaPrzyklady(QStringLiteral("Dobierz centrale, lato!"), 0),
              QStringLiteral("input: dobierz centrale lato   ->   analiza a ; lista\n"
                             "input: dobierz centrale dla hali lato   ->   analiza c\n"));
    EXPECT_EQ(NaukaPrzykladyZLinii(plik, QStringLiteral("hali centrale dobierz"), 1),
              QStringLiteral("input: dobierz centrale dla hali lato   ->   analiza c\n"));
    // Three lines tie at 2, so the first two in the file win.
    EXPECT_EQ(NaukaPrzykladyZLinii(plik, QStringLiteral("dobierz centrale"), 2),
              QStringLiteral("input: dobierz centrale lato   ->   analiza a ; lista\n"
                             "input: Dobierz centrale zima   ->   analiza b\n"));
    // A query word counts once per repeat: "punkt punkt" scores 2 on one "punkt".
    EXPECT_EQ(NaukaPrzykladyZLinii(plik, QStringLiteral("punkt punkt"), 1),
              QStringLiteral("input: wstaw punkt zima   ->   wstaw punkt t=-20\n"));
    // One matching word is not enough; a line needs a score of 2 to be shown.
    EXPECT_TRUE(NaukaPrzykladyZLinii(plik, QStringLiteral("punkt"), 2).isEmpty());
    // These letters all occur inside "dobierz centrale", yet single-letter query words bring in no
    // line.
    EXPECT_TRUE(NaukaPrzykladyZLinii(plik, QStringLiteral("a b c"), 2).isEmpty());
}
