// CI's verdict on a suite's result file, and one suite run in-process under a
// batch run's conditions.
#include "suite_check.h"

#include "selftest/batch_mode.h"
#include "selftest/report.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>

namespace {

using testhelpers::TRodzajWyniku;

// Writes small result files and asks for their verdict, then runs a tiny suite through the
// in-process batch runner. In the first test each row overwrites one file in a temporary folder,
// so the verdict rests on the bytes on disk and the kind of result asked for. In the second a
// lambda plays the suite, and the runner's verdict, blocked windows and batch flag are checked
// once it returns.
TEST(WerdyktZestawu, TabelaPlikow)
{
    struct Wiersz {
        const char* nazwa;
        QByteArray tresc;
        TRodzajWyniku rodzaj;
        bool zaliczony;
    };
    // Under Sprawdzenia, 0/0 fails unless a POMINIETY line comes before it, and a good 2/2 does
    // not outweigh a later 1/2. BezBledow needs no WYNIK line.
    const Wiersz tabela[] = {
        {"ok", "\xEF\xBB\xBF=== T ===\r\nWYNIK: 4/4 sprawdzen poprawnych\r\n[OK]   a\r\n", TRodzajWyniku::Sprawdzenia, true},
        {"blad", "=== T ===\r\nWYNIK: 4/4 sprawdzen poprawnych\r\n[BLAD] a\r\n", TRodzajWyniku::Sprawdzenia, false},
        {"3 z 4", "=== T ===\r\nWYNIK: 3/4 sprawdzen poprawnych\r\n", TRodzajWyniku::Sprawdzenia, false},
        {"bez wyniku", "=== T ===\r\n[OK]   a\r\n", TRodzajWyniku::Sprawdzenia, false},
        {"drugi wynik zly", "WYNIK: 2/2\nWYNIK: 1/2\n", TRodzajWyniku::Sprawdzenia, false},
        {"jedna liczba", "WYNIK: 2 sprawdzen\n", TRodzajWyniku::Sprawdzenia, false},
        {"zadnego sprawdzenia", "WYNIK: 0/0 sprawdzen poprawnych\n", TRodzajWyniku::Sprawdzenia, false},
        {"pominiety bez sprawdzen", "POMINIETY: brak zrodel\nWYNIK: 0/0 poprawnych\n", TRodzajWyniku::Sprawdzenia, true},
        {"bez wyniku dozwolone", "=== T ===\r\n[INFO] x\r\n", TRodzajWyniku::BezBledow, true},
        {"blad gdziekolwiek", "=== T ===\r\n[BLADY] x\r\n", TRodzajWyniku::BezBledow, false},
        {"blad wciety to szczegol", "WYNIK: 1/1\n       [BLAD] cytat\n", TRodzajWyniku::Sprawdzenia, true},
    };
    QTemporaryDir folder;
    for (const Wiersz& w : tabela) {
        SCOPED_TRACE(w.nazwa);
        const QString plik = folder.filePath("wynik.txt");
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(w.tresc);
        // Closing flushes the buffered bytes; the verdict reads the file by its path.
        f.close();
        const testhelpers::TWerdykt v = testhelpers::SprawdzWynikZestawu(plik, w.rodzaj);
        EXPECT_EQ(v.Zaliczony, w.zaliczony) << v.Powod.toStdString();
    }
    // A missing file fails even under the kind that asks for no result line.
    EXPECT_FALSE(testhelpers::SprawdzWynikZestawu(folder.filePath("brak.txt"), TRodzajWyniku::BezBledow).Zaliczony);
}

TEST(WerdyktZestawu, ZestawUruchomionyJakWPrzebiegu)
{
    bool wsadowy = false;
    const auto wynik = testhelpers::UruchomZestawWsadowo(
        [&](const QString& sciezka) {
            // Copied while the suite runs, because the flag is false again after the runner
            // returns.
            wsadowy = selftest::TrybWsadowy;
            // This call blocks until the box is closed, and no user is there to do it.
            QMessageBox::information(nullptr, QStringLiteral("Zapytanie"), QStringLiteral("?"));
            selftest::TRaportZestawu r(QStringLiteral("proba"));
            r.Ok(QStringLiteral("a"));
            r.Zapisz(sciezka);
        },
        QStringLiteral("testy_proba_wynik.txt"), TRodzajWyniku::Sprawdzenia);
    EXPECT_TRUE(wsadowy);
    EXPECT_FALSE(selftest::TrybWsadowy);
    EXPECT_TRUE(wynik.Werdykt.Zaliczony) << wynik.Werdykt.Powod.toStdString();
    ASSERT_EQ(wynik.OknaZablokowane.size(), 1);
    EXPECT_TRUE(wynik.OknaZablokowane[0].contains(QStringLiteral("\"Zapytanie\"")));
}

}  // namespace
