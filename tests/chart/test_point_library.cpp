// The point library file: whole 256-byte records in file order, appended,
// deleted and cleared through a safe save, and a stored point inserted into the
// chart unchanged.
#include "chart/chart_document.h"
#include "chart/chart_file.h"
#include "chart/point_library.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "common/file_size_limit.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Exercises a library kept twice, as a file of 256-byte records and as the list in
// BibliotekaPunktow, on a fresh temporary folder for each test. Points made here are turned into
// file bytes by the library's own record writer, so the comparisons check which records are
// present and in what order. Appending and deleting must keep the other records, and a failed save
// must leave the old file as it was. Inserting copies a record into the chart's table, which
// starts at 1, while library rows start at 0.
TPunktWykresu Punkt(const QString& nazwa, double t = 20, double x = 0.008)
{
    TPunktWykresu p;
    p.Nazwa = nazwa;
    p.T = t;
    p.X = x;
    p.RH = 0.55;
    p.Opis = QStringLiteral("opis ") + nazwa;
    p.PolozenieOpisu = "_G";
    return p;
}

// Builds the bytes a library file should have. The buffer starts zeroed, so bytes the record
// writer leaves alone have a known value and whole files can be compared.
QByteArray Obraz(const std::vector<TPunktWykresu>& punkty)
{
    QByteArray b(qsizetype(punkty.size()) * RozmiarRekorduPunktu, '\0');
    for (size_t i = 0; i < punkty.size(); ++i) PiszRekordPunktu(b, int(i) * RozmiarRekorduPunktu, punkty[i]);
    return b;
}

class PointLibrary : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // Only the path is set; no file exists until a test or the library writes one.
        PlikBibliotekiPunktow = folder.filePath("biblioteka.dbx");
        BibliotekaPunktow.clear();
        WyczyscTabeleWykresu();
        WykresZmieniony = false;
    }
    void TearDown() override
    {
        PlikBibliotekiPunktow.clear();
        BibliotekaPunktow.clear();
        WyczyscTabeleWykresu();
    }
    // Opening for writing truncates, so this replaces whatever the library held.
    void zapisz(const QByteArray& b)
    {
        QFile f(PlikBibliotekiPunktow);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
    }
    QByteArray plik() const
    {
        QFile f(PlikBibliotekiPunktow);
        // A missing file and an empty one both come back as no bytes, so a test that has to tell
        // them apart asks for existence as well.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static QStringList nazwy(const std::vector<TPunktWykresu>& punkty)
    {
        QStringList n;
        for (const auto& p : punkty) n << p.Nazwa.str();
        return n;
    }
    QTemporaryDir folder;
};

TEST_F(PointLibrary, AppendKeepsTheOldRecordsAndPutsTheNewOneLast)
{
    // No file: the new point alone.
    ASSERT_TRUE(DopiszDoBibliotekiPunktow(Punkt("A")));
    EXPECT_EQ(plik().size(), 256);
    zapisz(Obraz({Punkt("A"), Punkt("B"), Punkt("C")}));
    ASSERT_TRUE(DopiszDoBibliotekiPunktow(Punkt("N", 31, 0.012)));
    const QByteArray b = plik();
    // Three old records and the new one: 4 × 256.
    ASSERT_EQ(b.size(), 1024);
    EXPECT_EQ(nazwy(PunktyZObrazuBiblioteki(b)), (QStringList{"A", "B", "C", "N"}));
    EXPECT_EQ(PunktyZObrazuBiblioteki(b).back(), Punkt("N", 31, 0.012));
}

TEST_F(PointLibrary, DeleteRewritesTheOtherRecordsInOrderAndClearLeavesAnEmptyFile)
{
    zapisz(Obraz({Punkt("A"), Punkt("B"), Punkt("C")}));
    ASSERT_EQ(WczytajBibliotekePunktow(), TOdczytBiblioteki::Wczytana);
    // Rows count from 0, so row 1 is "B".
    ASSERT_TRUE(UsunZBibliotekiPunktow(1));
    EXPECT_EQ(plik(), Obraz({Punkt("A"), Punkt("C")}));
    // The list in memory follows the file without being read again.
    EXPECT_EQ(nazwy(BibliotekaPunktow), (QStringList{"A", "C"}));
    // Rows outside the list do nothing.
    for (int wiersz : {-1, 2, 100}) EXPECT_TRUE(UsunZBibliotekiPunktow(wiersz));
    // Such rows still report success, and the two records stay: 2 × 256.
    EXPECT_EQ(plik().size(), 512);

    ASSERT_TRUE(WyczyscBibliotekePunktow());
    EXPECT_TRUE(QFile::exists(PlikBibliotekiPunktow));
    EXPECT_EQ(plik().size(), 0);
    // An empty file counts as read; BrakPliku is kept for a file that does not exist.
    EXPECT_EQ(WczytajBibliotekePunktow(), TOdczytBiblioteki::Wczytana);
    EXPECT_TRUE(BibliotekaPunktow.empty());
}

TEST_F(PointLibrary, ReadingTakesEveryWholeRecordWithoutACap)
{
    EXPECT_EQ(WczytajBibliotekePunktow(), TOdczytBiblioteki::BrakPliku);
    std::vector<TPunktWykresu> szescdziesiat;
    for (int i = 1; i <= 60; ++i) szescdziesiat.push_back(Punkt(QStringLiteral("P%1").arg(i)));
    zapisz(Obraz(szescdziesiat));
    ASSERT_EQ(WczytajBibliotekePunktow(), TOdczytBiblioteki::Wczytana);
    EXPECT_EQ(BibliotekaPunktow.size(), 60u);
    // Past 50 records, append and delete keep them all.
    ASSERT_TRUE(DopiszDoBibliotekiPunktow(Punkt("X")));
    EXPECT_EQ(plik().size(), 61 * 256);
    ASSERT_TRUE(UsunZBibliotekiPunktow(0));
    EXPECT_EQ(plik().size(), 60 * 256);
    // Deleting row 0 moves the second record to the front.
    EXPECT_EQ(BibliotekaPunktow.front().Nazwa.str(), "P2");
}

TEST_F(PointLibrary, DamagedRecordsAreCutToTheirFieldsOrSkipped)
{
    QByteArray b = Obraz({Punkt("A"), Punkt("B"), Punkt("C")});
    // The length is cut to the field's 10 characters and the record is kept, whereas one with a
    // temperature that is not a number is dropped.
    b[0] = char(255);  // a name length byte beyond the 10 characters of the field
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // 256 skips the first record, and 56 is the place of T within a record.
    std::memcpy(b.data() + 256 + 56, &nan, sizeof nan);  // T of the second record
    b.append(QByteArray(100, 'x'));                    // a part record at the end
    const auto punkty = PunktyZObrazuBiblioteki(b);
    ASSERT_EQ(punkty.size(), 2u);
    EXPECT_EQ(punkty[0].Nazwa.str().size(), 10);
    EXPECT_EQ(punkty[1].Nazwa.str(), "C");
    // Records are found by their offset, so the damaged one before it does not shift this one's
    // fields.
    EXPECT_EQ(punkty[1].Opis.str(), "opis C");
}

TEST_F(PointLibrary, AFailedWriteSaysWhyAndLeavesTheFileWhole)
{
    zapisz(Obraz({Punkt("A")}));
    // A disk that takes no more than the old file: it refuses root as well.
    QString blad;
    bool dopisano = true;
    {
        // The old file of 256 bytes fits under 300, the new one of 512 does not. The limit lives
        // in this block, so the checks after it run without it.
        testhelpers::LimitRozmiaruPliku limit(300);
        ASSERT_TRUE(limit.ok());
        dopisano = DopiszDoBibliotekiPunktow(Punkt("B"), &blad);
    }
    EXPECT_FALSE(dopisano);
    EXPECT_FALSE(blad.isEmpty());
    EXPECT_EQ(plik(), Obraz({Punkt("A")}));

    // A folder the user may not write to: clearing fails the same way.
    if (geteuid() == 0) return;  // root writes into any folder
    // Taking write permission from the folder leaves the old file itself writable, so clearing
    // fails only because the safe save has to create a new file beside it.
    ASSERT_EQ(::chmod(QFile::encodeName(folder.path()).constData(), 0500), 0);
    blad.clear();
    EXPECT_FALSE(WyczyscBibliotekePunktow(&blad));
    EXPECT_FALSE(blad.isEmpty());
    ::chmod(QFile::encodeName(folder.path()).constData(), 0700);
    EXPECT_EQ(plik(), Obraz({Punkt("A")}));
}

TEST_F(PointLibrary, InsertCopiesTheRecordUnlessTheNameIsTakenOrTheTableFull)
{
    Wykres.Punkty[1] = Punkt("A");
    IlePunktow = 1;
    // The state differs from the point on the chart; the name alone decides.
    EXPECT_EQ(WstawPunktZBiblioteki(Punkt("A", 5, 0.002)), TWstawienieZBiblioteki::NazwaNaWykresie);
    EXPECT_EQ(IlePunktow, 1);
    EXPECT_FALSE(WykresZmieniony);
    TPunktWykresu zapisany = Punkt("B", 30, 0.011);
    zapisany.H = 58.3;
    zapisany.Kolor = 256;
    EXPECT_EQ(WstawPunktZBiblioteki(zapisany), TWstawienieZBiblioteki::Wstawiony);
    EXPECT_EQ(IlePunktow, 2);
    // The whole record is compared, including the enthalpy and colour set above, so nothing may be
    // reset on the way in.
    EXPECT_EQ(Wykres.Punkty[2], zapisany);
    EXPECT_TRUE(WykresZmieniony);
    for (int i = 3; i <= MaksPunktow; ++i) Wykres.Punkty[i] = Punkt(QStringLiteral("P%1").arg(i));
    IlePunktow = MaksPunktow;
    // "Z" is not on the chart, which leaves the full table as the reason for the refusal.
    EXPECT_EQ(WstawPunktZBiblioteki(Punkt("Z")), TWstawienieZBiblioteki::BrakMiejsca);
}

}  // namespace
