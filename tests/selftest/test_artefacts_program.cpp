// The built program's "/artefakty" run, start to end: a fixture command file
// beside the program leaves per scenario its chart file and picture and its
// rows of the two tables; a load outside the command file's folder, a short
// chart file, an id that is no file name and a destructive line are each
// refused without stopping the run. Without a command file nothing is written.
#include "chart/chart_document.h"
#include "chart/chart_file.h"

#include "program_run.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {


QByteArray Bajty(const QString& plik)
{
    QFile f(plik);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A CSV or log file's lines without the byte-order mark; empty when it is not
// UTF-8 with a mark and CR LF lines.
QStringList Linie(const QString& plik)
{
    QByteArray b = Bajty(plik);
    if (!b.startsWith("\xEF\xBB\xBF") || !b.endsWith("\r\n")) return {};
    b.remove(0, 3);
    b.chop(2);
    return QString::fromUtf8(b).split(QStringLiteral("\r\n"));
}

bool Zapisz(const QString& plik, const QByteArray& b)
{
    QFile f(plik);
    return f.open(QIODevice::WriteOnly) && f.write(b) == b.size();
}

// The fixture chart: three points and three processes, the second of which
// starts at a point that is not there.
QByteArray Wykres3()
{
    TRekordWykresu r;
    const struct {
        const char* n;
        double t, x;
    } punkty[] = {{"A", 20, 0.008}, {"B", 35, 0.008}, {"C", 30, 0.012}};
    for (int i = 0; i < 3; ++i) {
        r.Punkty[i + 1].Nazwa = QString::fromLatin1(punkty[i].n);
        r.Punkty[i + 1].T = punkty[i].t;
        r.Punkty[i + 1].X = punkty[i].x;
        r.Punkty[i + 1].H = 1.005 * punkty[i].t + punkty[i].x * (2501 + 1.84 * punkty[i].t);
        r.Punkty[i + 1].PolozenieOpisu = QStringLiteral("_P");  // where the redraw puts a label of its own
    }
    const struct {
        const char *n, *a, *b;
    } przemiany[] = {{"grzanie", "A", "B"}, {"usunieta", "X", "C"}, {"nawilzanie", "B", "C"}};
    for (int i = 0; i < 3; ++i) {
        TPrzemianaWykresu& p = r.Przemiany[i + 1];
        p.Nazwa = QString::fromLatin1(przemiany[i].n);
        p.Punkt1 = QString::fromLatin1(przemiany[i].a);
        p.Punkt2 = QString::fromLatin1(przemiany[i].b);
        p.Rysuj = true;
        p.V = 1000;
    }
    r.Cisnienie = 98500;
    return ObrazRekorduWykresu(r);
}

class ProgramArtefakty : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        dane = QDir(tmp.path()).filePath("data");
        ASSERT_TRUE(testhelpers::KopiujFolder(QStringLiteral(VY_SOURCE_DIR "/data"), dane));
    }
    int Uruchom()
    {
        const QDir dir(tmp.path());
        QProcess program;
        const QProcessEnvironment env = testhelpers::SrodowiskoProgramu(dir, dane);
        program.setProcessEnvironment(env);
        program.setWorkingDirectory(tmp.path());
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(QStringLiteral(VY_PROGRAM), {QStringLiteral("/artefakty")});
        EXPECT_TRUE(program.waitForStarted());
        // No time limit of its own: CTest's bounds a run that hangs.
        EXPECT_TRUE(program.waitForFinished(-1));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        return program.exitCode();
    }
    QTemporaryDir tmp;
    QString dane;
};

TEST_F(ProgramArtefakty, ScenariosLeaveTheirFilesAndRows)
{
    const QByteArray wykres = Wykres3();
    ASSERT_TRUE(Zapisz(QDir(dane).filePath("a.vyc"), wykres));
    ASSERT_TRUE(Zapisz(QDir(dane).filePath("stary.vyc"), wykres.left(RozmiarRekorduWykresuStarego)));
    ASSERT_TRUE(Zapisz(QDir(tmp.path()).filePath("poza.vyc"), wykres));
    ASSERT_TRUE(Zapisz(QDir(dane).filePath("komendy_swiatowe.txt"),
                       "# fixture\n"
                       "s1|WCZYTAJ_VYC a.vyc\n"
                       "s1|cmd=clear_chart confirm=yes\n"
                       "s2|analiza system lato nawiew v=3000 wywiew v=3000 zewnetrze t=32 rh=40 chlodnica tsc=8 "
                       "zyski q=30 mw=5 pomieszczenie t=24 rh=50\n"
                       "s2|analiza system zima nawiew v=2000 wywiew v=2000 zewnetrze t=-20 rh=90 nagrzewnica t=30 "
                       "pomieszczenie t=20 rh=40\n"
                       "s3|wczytaj_vyca.vyc\n"
                       "s3|wczytaj_vyc stary.vyc\n"
                       "s3|wczytaj_vyc ../poza.vyc; i dalej\n"
                       "../x|wczytaj_vyc a.vyc\n"));
    EXPECT_EQ(Uruchom(), 0);
    const QDir art(QDir(dane).filePath("artefakty"));

    const QStringList sekcje = Linie(art.filePath("sekcje.csv"));
    const QString slad = QString::fromUtf8(Bajty(QDir(dane).filePath("testy_fizyka_slad.txt")));

    // Each scenario's chart file reads back as the chart it ended with: s1 as
    // loaded (the clearing line was refused), s2 holding the processes and
    // point states its section rows name, s3 cleared (nothing was loaded).
    const auto rekord = [&art](const char* id) {
        TRekordWykresu r;
        EXPECT_TRUE(RekordWykresuZObrazu(Bajty(art.filePath(QString::fromLatin1(id) + ".vyc")), r)) << id;
        return r;
    };
    TRekordWykresu zrodlo;
    ASSERT_TRUE(RekordWykresuZObrazu(wykres, zrodlo));
    EXPECT_EQ(rekord("s1"), zrodlo);
    const TRekordWykresu s2Plik = rekord("s2");
    const auto punktPliku = [&s2Plik](const QString& nazwa) -> const TPunktWykresu* {
        for (int i = 1; i <= MaksPunktow; ++i)
            if (s2Plik.Punkty[i].Nazwa.str() == nazwa) return &s2Plik.Punkty[i];
        return nullptr;
    };
    const QStringList s2Sekcje = sekcje.filter(QRegularExpression(QStringLiteral("^s2;")));
    EXPECT_FALSE(s2Sekcje.isEmpty());
    for (const QString& w : s2Sekcje) {
        const QStringList k = w.split(u';');
        bool przemiana = false;
        for (int i = 1; i <= MaksPrzemian; ++i) {
            const TPrzemianaWykresu& p = s2Plik.Przemiany[i];
            przemiana = przemiana || (p.Nazwa.str() == k[2] && p.Punkt1.str() == k[3] && p.Punkt2.str() == k[4]);
        }
        EXPECT_TRUE(przemiana) << w.toStdString();
        const TPunktWykresu* wlot = punktPliku(k[3]);
        const TPunktWykresu* wylot = punktPliku(k[4]);
        ASSERT_TRUE(wlot && wylot) << w.toStdString();
        EXPECT_NEAR(wlot->T, k[5].toDouble(), 1e-9) << w.toStdString();
        EXPECT_NEAR(wlot->X * 1000, k[6].toDouble(), 1e-9) << w.toStdString();
        EXPECT_NEAR(wylot->T, k[8].toDouble(), 1e-9) << w.toStdString();
        EXPECT_NEAR(wylot->X * 1000, k[9].toDouble(), 1e-9) << w.toStdString();
    }
    TRekordWykresu pusty;
    const TRekordWykresu s3Plik = rekord("s3");
    pusty.Cisnienie = s3Plik.Cisnienie;
    EXPECT_EQ(s3Plik, pusty);

    // Each picture is the chart picture as the program held it.
    for (const char* id : {"s1", "s2", "s3"}) {
        const QImage obraz(art.filePath(QString::fromLatin1(id) + ".bmp"), "BMP");
        ASSERT_FALSE(obraz.isNull()) << id;
        EXPECT_TRUE(slad.contains(QStringLiteral("BATCH: artefakty %1.bmp - obraz wykresu %2x%3\r\n")
                                      .arg(QString::fromLatin1(id))
                                      .arg(obraz.width())
                                      .arg(obraz.height())))
            << id << slad.toStdString();
    }

    const QStringList podsumowanie = Linie(art.filePath("podsumowanie.csv"));
    ASSERT_EQ(podsumowanie.size(), 5) << podsumowanie.join(u'\n').toStdString();
    for (const QString& w : podsumowanie) EXPECT_EQ(w.count(u';'), 33) << w.toStdString();
    const QStringList s1 = podsumowanie[1].split(u';');
    EXPECT_EQ(s1[0], QStringLiteral("s1"));
    EXPECT_EQ(s1[1], QStringLiteral("(uklad NIE powstal - komenda nie zbudowala analizy)"));
    EXPECT_EQ(s1[30], QStringLiteral("WCZYTAJ_VYC a.vyc | cmd=clear_chart confirm=yes"));
    EXPECT_TRUE(s1[33].startsWith(QStringLiteral("wczytano a.vyc: punktow=3, przemian=3, epsilonow=0, pb=98500 Pa, "
                                                 "punkty: A(20,0C/8,00g) B(35,0C/8,00g) C(30,0C/12,00g) , epsilony: ")))
        << s1[33].toStdString();
    EXPECT_TRUE(s1[33].endsWith(QStringLiteral(", epsilony: Cancelled - the model's command was not run. || ")))
        << "the refusal of the clearing line stands in the replies: " << s1[33].toStdString();

    const QStringList s2 = podsumowanie[2].split(u';');
    EXPECT_EQ(s2[1], QStringLiteral("lato"));
    EXPECT_FALSE(s2[2].isEmpty()) << "the pressure";
    EXPECT_EQ(s2[10], QStringLiteral("30"));
    EXPECT_FALSE(s2[29].isEmpty()) << "the section layout";
    // The second analysis would replace the first over unsaved work: refused, its reply kept.
    EXPECT_TRUE(s2[33].contains(QStringLiteral("Cancelled - the model's command was not run."))) << s2[33].toStdString();

    const QStringList s3 = podsumowanie[3].split(u';');
    EXPECT_EQ(s3[30], QStringLiteral("wczytaj_vyca.vyc | wczytaj_vyc stary.vyc | wczytaj_vyc ../poza.vyc, i dalej"));
    EXPECT_EQ(s3[33].count(QStringLiteral("BLAD WCZYTANIA: ")), 2) << s3[33].toStdString();

    // The id that is no file name: its rows, no files anywhere.
    EXPECT_TRUE(podsumowanie[4].startsWith(QStringLiteral("../x;")));
    EXPECT_FALSE(QFile::exists(QDir(dane).filePath("x.vyc")));
    EXPECT_FALSE(QFile::exists(QDir(dane).filePath("x.bmp")));
    EXPECT_EQ(art.entryList({"*.vyc"}, QDir::Files), (QStringList{"s1.vyc", "s2.vyc", "s3.vyc"}));

    // Sections: the process without its start point is none and takes no number.
    QStringList s1Sekcje;
    for (const QString& w : sekcje) {
        EXPECT_EQ(w.count(u';'), 16) << w.toStdString();
        if (w.startsWith(QLatin1String("s1;"))) s1Sekcje << w.section(u';', 0, 4);
    }
    EXPECT_EQ(s1Sekcje, (QStringList{"s1;1;grzanie;A;B", "s1;2;nawilzanie;B;C"}));
    EXPECT_EQ(sekcje.filter(QStringLiteral("../x;")).size(), 2);

    const QStringList przebieg = Linie(art.filePath("przebieg.txt"));
    ASSERT_FALSE(przebieg.isEmpty());
    EXPECT_EQ(przebieg.first(), QStringLiteral("=== ARTEFAKTY DO PORONWANIA DESKTOP <-> WEB ==="));
    EXPECT_EQ(przebieg.filter(QStringLiteral("    [WYJATEK WCZYTANIA] ")).size(), 2);
    EXPECT_EQ(przebieg.filter(QStringLiteral("    [BLAD ZAPISU] ../x.vyc")).size(), 1);
    EXPECT_EQ(przebieg.filter(QStringLiteral("    [BLAD OBRAZU] ../x")).size(), 1);
    EXPECT_EQ(przebieg.last(), QStringLiteral("Zapisano: 4 polecen, ") + QString::number(sekcje.size() - 1)
                                   + QStringLiteral(" wierszy sekcji."));

    EXPECT_TRUE(slad.contains(QStringLiteral("BATCH: artefakty 4/4"))) << slad.toStdString();
    EXPECT_FALSE(slad.contains(QStringLiteral("BATCH: WYJATEK"))) << slad.toStdString();
    EXPECT_FALSE(QFile::exists(QDir(dane).filePath("testy_modalne_wynik.txt")));
}

TEST_F(ProgramArtefakty, NoCommandFileWritesNothing)
{
    EXPECT_EQ(Uruchom(), 0);
    EXPECT_FALSE(QFileInfo::exists(QDir(dane).filePath("artefakty")));
    EXPECT_FALSE(QFile::exists(QDir(dane).filePath("testy_modalne_wynik.txt")));
}

}  // namespace
