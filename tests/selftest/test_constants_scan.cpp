// The constants scan: its line preparation, its three judges, the language
// file check and the whole suite over a small source folder, the program's own
// sources and an installation without any.
#include "suite_check.h"

#include "selftest/constants_scan.h"
#include "selftest/ui/suites.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

using namespace selftest::stale;

TEST(StaleZrodla, PrzygotowanieLinii)
{
    // The content of a string becomes as many blanks as it had characters, between quotes that
    // stay, so the code after it keeps its column. An unclosed string is blanked to the end of the
    // line.
    const struct {
        const char* linia;
        const char* oczekiwana;
    } przypadki[] = {
        {"a = 0.622; // b = 1", "a = 0.622; "},
        {"s = \"x // y\"; z = 0.622;", "s = \"  "},  // the cut comes before strings are looked at
        {"s = \"0.622\" + t;", "s = \"     \" + t;"},
        {"s = \"a\\\"b\" * 287 * t;", "s = \"    \" * 287 * t;"},  // an escaped quote stays inside
        {"/* 0.622 */ x", "/* 0.622 */ x"},                          // block comments are code
        {"\"open", "\"    "},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(UsunKomentarzINapisy(QString::fromUtf8(p.linia)).toStdString(), p.oczekiwana) << p.linia;
}

TEST(StaleZrodla, LiteralStalej)
{
    // The decimal constants are found as the beginning of a longer number too: 0.6221 through
    // 0.622, 461.524 through 461.5. For the bare integers the character in front decides: x*287*t
    // and p / 462 are hits, while (287*t) and r=287*t, with the multiplication only behind, are
    // not.
    const struct {
        const char* linia;
        bool traf;
    } przypadki[] = {
        {"y = x*0.622;", true},
        {"q = x*287*t;", true},
        {"r = 461.495;", true},
        {"r = 287.058;", true},
        {"k = 0.6221;", true},
        {"rho = p / (T * 461.524);", true},
        {"a = x * 462 * t;", true},
        {"a = p / 462;", true},
        {"a = b * 287 );", true},
        {"y = x*0.622; // WYJATEK-STALEJ: the reason", false},
        {"y = x; // 0.622", false},
        {"s = \"0.622\";", false},
        {"d = p/(287*t);", false},
        {"r=287*t;", false},
        {"v = 1.287 * t;", false},
        {"n = 4620;", false},
    };
    // The WYJATEK-STALEJ mark stands in a comment, so it has to be looked for in the raw line,
    // before comments are cut away; afterwards that row would look just like the first one, which
    // is a hit.
    for (const auto& p : przypadki) EXPECT_EQ(CzyLiteralStalej(QString::fromUtf8(p.linia)), p.traf) << p.linia;
}

TEST(StaleZrodla, PochodnaZPola)
{
    const struct {
        const char* linia;
        bool traf;
    } przypadki[] = {
        {"p.Ro = e->text().toDouble();", true},
        {"p.TM = Liczba(e->text()); p.RH = 1;", true},
        {"p.Ro = gestosc(t, x);", false},                    // no field read
        {"if (p.Ro == e->text().toDouble()) {}", false},      // a comparison
        {"p.T = e->text().toDouble();", false},               // a value the person types
        {"we.H = Edit54->text();", false},                    // the text handed on as text
        {"p.H = Edit54->text().toDouble(); x = 1;", true},
        {"p.ro = e->text().toDouble();", false},              // case-sensitive
        {"p.Ro = x; // e->text()", false},
    };
    for (const auto& p : przypadki) EXPECT_EQ(CzyPochodnaZPola(QString::fromUtf8(p.linia)), p.traf) << p.linia;
}

TEST(StaleZrodla, IndeksyNapisow)
{
    // Indices come back as text, in the order found, with blanks inside the brackets removed. In
    // the row that is too far away, 17 characters stand between the parenthesis and the array
    // name; "a + " has 4 and "core::" 6. Only a plain number counts, and 0 and 14 are left out.
    const struct {
        const char* linia;
        QStringList indeksy;
    } przypadki[] = {
        {"l->setText(core::TekstyJezyka[1225]);", {"1225"}},
        {"setWindowTitle(TekstyJezyka[7] + x); t->setTitle(core::TekstyJezyka[ 8 ]);", {"7", "8"}},
        {"l->setText(core::TekstJezyka(1225, x));", {}},
        {"l->setText(core::TekstyJezyka[14]);", {}},
        {"l->setText(core::TekstyJezyka[0]);", {}},
        {"l->setText(core::TekstyJezyka[n + 1]);", {}},
        {"l->setText(QString(\"abc\") + TekstyJezyka[5]);", {}},  // beyond the 12-character window
        {"l->setText(a + TekstyJezyka[5]);", {"5"}},
        {"// l->setText(core::TekstyJezyka[5]);", {}},
    };
    for (const auto& p : przypadki) EXPECT_EQ(IndeksyNapisow(QString::fromUtf8(p.linia)), p.indeksy) << p.linia;
}

TEST(StaleZrodla, BrakiJezyka)
{
    // An index is the line's number counted from 1, so in the first file index 2 is "A" and 5 is
    // "D". A line of blanks or a tab counts as missing. The line break at the end opens no further
    // line: the second file has four lines, and index 5 is reported as outside it.
    const std::set<QString> indeksy = {"2", "3", "5"};
    const struct {
        QByteArray tresc;
        const char* braki;
    } przypadki[] = {
        {"\xEF\xBB\xBF\nA\nB\nC\nD\n", ""},
        {"\nA\n  \nC\n", " 3@x.lng 5@x.lng(pozaPlikiem)"},
        {"\r\nA\r\n\t\r\nC\r\nD\r\n", " 3@x.lng"},
        {"", " 2@x.lng(pozaPlikiem) 3@x.lng(pozaPlikiem) 5@x.lng(pozaPlikiem)"},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(BrakiJezyka("x.lng", p.tresc, indeksy).toStdString(), p.braki) << p.tresc.toStdString();
}

// A source folder of its own: the converters' unit, a folder with its build
// list, and the language files given.
class FolderZrodel : public ::testing::Test {
protected:
    // Creates the folders on the way and replaces a file that exists, which lets a test overwrite
    // what SetUp wrote. A failed ASSERT leaves only this helper; the calling test goes on.
    void Zapisz(const QString& sciezka, const QByteArray& tresc)
    {
        const QString pelna = QDir(tmp.path()).filePath(sciezka);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(pelna).absolutePath()));
        QFile f(pelna);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tresc);
    }
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        // This list must have content for the build lists to be used; a later test blanks it and
        // the scan then reads files outside the lists as well.
        Zapisz("src/CMakeLists.txt", "vy_add_subfolders()\n");
        // Holds a constant on purpose: this unit is the one place where it may stand, so it must
        // not appear in the report.
        Zapisz("src/physics/converters.cpp", "double x = 0.622 * y;\n");
        Zapisz("src/calc/CMakeLists.txt", "vy_library(calc SOURCES calc.cpp window.cpp)\n");
        Zapisz("src/calc/calc.cpp", "// header\nrho = p / (T * 461.524);\nok = 1;\np.Ro = e->text().toDouble();\n");
        // Index 14 is left out, so this file contributes one index, 3.
        Zapisz("src/calc/window.cpp", "l->setText(core::TekstyJezyka[3]);\nl->setTitle(TekstyJezyka[14]);\n");
        Zapisz("src/calc/calc_kopia_stara.cpp", "y = x*0.622;\n");  // a backup, never built
        Zapisz("src/calc/notes.cpp", "y = x*0.622;\n");             // not in the build list
    }
    QStringList Raport() const { return RaportZrodel(tmp.path()); }
    QTemporaryDir tmp;
};

TEST_F(FolderZrodel, TrafieniaIBrakiJezyka)
{
    Zapisz("data/en.lng", "\nA\n");
    Zapisz("data/pl.lng", "\nA\n \n");
    const QStringList r = Raport();
    const QString tekst = r.join(u'\n');
    EXPECT_EQ(r.first(), "=== STALE FIZYCZNE: CZY ISTNIEJE DRUGIE ZRODLO? ===");
    EXPECT_TRUE(r.contains("  src/calc/calc.cpp:2  rho = p / (T * 461.524);")) << tekst.toStdString();
    EXPECT_TRUE(r.contains("  [POCHODNA Z POLA] src/calc/calc.cpp:4  p.Ro = e->text().toDouble();")) << tekst.toStdString();
    EXPECT_FALSE(tekst.contains("notes.cpp")) << tekst.toStdString();
    EXPECT_FALSE(tekst.contains("kopia")) << tekst.toStdString();
    EXPECT_FALSE(tekst.contains("converters.cpp")) << tekst.toStdString();
    EXPECT_FALSE(tekst.contains("UWAGA")) << tekst.toStdString();
    // 21 is the number of languages the scan expects, not of files found. The 19 absent here add
    // nothing to the list of gaps.
    EXPECT_TRUE(r.contains("  Z3: indeksow lang[] podstawianych WPROST do caption: 1, plikow jezykowych: 21"));
    EXPECT_TRUE(r.contains("  BRAKI (indeks@plik): 3@en.lng(pozaPlikiem) 3@pl.lng")) << tekst.toStdString();
    EXPECT_TRUE(r.contains("[BLAD] Z1. stale fizyczne maja JEDNO zrodlo - zero literalow poza UnitJedn"));
    EXPECT_TRUE(r.contains("[BLAD] Z2. wielkosci POCHODNE punktu nie sa czytane z pol wyswietlania"));
    EXPECT_TRUE(r.contains("[BLAD] Z3. napisy podstawiane wprost z lang[] istnieja w KAZDYM jezyku"));
    EXPECT_TRUE(r.contains("albo na stala nazwana (MI_POW_PARA / R_POWIETRZE / R_PARA)."));
    // The closing count covers constant literals only. The field read in calc.cpp fails Z2 without
    // raising it.
    EXPECT_EQ(r.last(), "WYNIK: 0/3 poprawnych, trafien: 1");
}

TEST_F(FolderZrodel, BezListyBudowyIBezPlikowJezykowych)
{
    // Blanks alone count as no list. The scan then warns and goes on with the files it finds in
    // the folders, so notes.cpp is now reported.
    Zapisz("src/CMakeLists.txt", "  \n");
    const QStringList r = Raport();
    const QString tekst = r.join(u'\n');
    EXPECT_TRUE(tekst.contains("\nUWAGA: nie wczytalem ")) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains("  src/calc/notes.cpp:1  y = x*0.622;")) << tekst.toStdString();
    EXPECT_TRUE(r.contains("  Z3: indeksow lang[] podstawianych WPROST do caption: 1, plikow jezykowych: 21"));
    // With no language file present there is nothing to compare the index with, and the check
    // passes.
    EXPECT_TRUE(r.contains("[OK]   Z3. napisy podstawiane wprost z lang[] istnieja w KAZDYM jezyku"));
    // The two hits are calc.cpp and notes.cpp. The backup holds the same literal and is still not
    // counted, so it is kept out without the help of the build list.
    EXPECT_EQ(r.last(), "WYNIK: 1/3 poprawnych, trafien: 2");
}

TEST_F(FolderZrodel, ListaBrakowUcietaDo600Znakow)
{
    QByteArray okno;
    for (int i = 1; i <= 200; ++i) okno += "l->setText(core::TekstyJezyka[" + QByteArray::number(100 + i) + "]);\n";
    Zapisz("src/calc/window.cpp", okno);
    Zapisz("data/pl.lng", "\n");
    const QStringList r = Raport();
    // indexOf accepts only a match of the whole string, so the pattern needs its closing ".*".
    const qsizetype i = r.indexOf(QRegularExpression("^  BRAKI \\(indeks@plik\\):.*"));
    ASSERT_GE(i, 0);
    // The limit applies to the list alone, with the label on top of it: 600 characters hold
    // exactly 25 entries here.
    EXPECT_EQ(r[i].size(), QString("  BRAKI (indeks@plik):").size() + 600);
    EXPECT_EQ(r[i + 1], "  Kazdy z nich CZYSCI napis w tym jezyku. Dopisz tlumaczenie albo owin w LT().");
}

TEST(StaleZrodla, BezZrodelPominiety)
{
    // Without a source folder the scan reports 0/0, neither passed checks nor failed ones. The
    // whole list is compared, so a change to the wording or to a blank line has to be repeated
    // here.
    EXPECT_EQ(RaportZrodel(QString()),
              QStringList({"=== STALE FIZYCZNE: CZY ISTNIEJE DRUGIE ZRODLO? ===",
                           "Szukamy literalow 0.622 / 461.5 / 461.495 / 287.058 oraz golego 287",
                           "otoczonego mnozeniem, w KODZIE ZYWYM (bez komentarzy), poza UnitJedn.", "",
                           "POMINIETY: nie znalazlem zrodel (UnitJedn) - to nie jest blad,",
                           "tylko przebieg u uzytkownika, gdzie zrodel nie ma.", "",
                           "WYNIK: 0/0 poprawnych, trafien: 0"}));
    // An installation: the suite writes its file and CI passes it.
    const auto wynik = testhelpers::UruchomZestawWsadowo(selftest::TestDrugiegoZrodlaStalych, "testy_zrodla_wynik.txt",
                                                         testhelpers::TRodzajWyniku::Sprawdzenia);
    EXPECT_TRUE(wynik.Werdykt.Zaliczony) << wynik.Werdykt.Powod.toStdString();
    EXPECT_TRUE(wynik.OknaZablokowane.isEmpty());
}

TEST(StaleZrodla, ZrodlaProgramuSaCzyste)
{
    // VY_SOURCE_DIR is a string fixed when the test is built. A new literal, a derived value read
    // from a field or an untranslated caption in the scanned sources fails this test, and the
    // joined report names the place. A literal meant to stay needs the WYJATEK-STALEJ mark on its
    // own line.
    const QStringList r = RaportZrodel(QStringLiteral(VY_SOURCE_DIR));
    EXPECT_EQ(r.last(), "WYNIK: 3/3 poprawnych, trafien: 0") << r.join(u'\n').toStdString();
}

}  // namespace
