// Safe saving: contents replace the file only when completely written; a
// failure leaves the old file whole and names the file.
#include "platform/save_file.h"

#include <gtest/gtest.h>

#include "platform/qstring_print.h"

#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QSaveFile>

#include "common/file_size_limit.h"
#include <QTemporaryDir>

using namespace platform;

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

class SaveFiles : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString path(const char* name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

TEST_F(SaveFiles, WritesAndReplacesLeavingNoTemporaryFile)
{
    QString error = "stale";
    EXPECT_TRUE(SaveFile(path("a.txt"), "first", &error));
    EXPECT_TRUE(error.isEmpty());
    EXPECT_TRUE(SaveFile(path("a.txt"), "second"));
    EXPECT_EQ(readAll(path("a.txt")), "second");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"a.txt"});
}

TEST_F(SaveFiles, AFailedWriterLeavesTheOldFileWhole)
{
    ASSERT_TRUE(SaveFile(path("a.txt"), "old contents"));
    QString error;
    const bool ok = SaveFileWith(
        path("a.txt"),
        [](QIODevice& out) {
            out.write("half of the new");
            return false;
        },
        &error);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(error.contains("a.txt"));
    EXPECT_EQ(readAll(path("a.txt")), "old contents");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"a.txt"});

    const bool own = SaveFileWith(
        path("a.txt"),
        [](QIODevice&) { return false; }, &error);
    EXPECT_FALSE(own);
}

TEST_F(SaveFiles, WritersMessageIsKept)
{
    QString error;
    EXPECT_FALSE(SaveFileWith(
        path("b.txt"),
        [&](QIODevice&) {
            error = "table too large";
            return false;
        },
        &error));
    EXPECT_EQ(error, "table too large");
    EXPECT_FALSE(QFile::exists(path("b.txt")));
}

TEST_F(SaveFiles, UnwritablePlacesAreReported)
{
    QString error;
    EXPECT_FALSE(SaveFile(path("missing/a.txt"), "x", &error));
    EXPECT_TRUE(error.contains("missing/a.txt")) << error.toStdString();
    ASSERT_TRUE(QDir().mkpath(path("folder")));
    EXPECT_FALSE(SaveFile(path("folder"), "x", &error));
    EXPECT_TRUE(QFileInfo(path("folder")).isDir());
    EXPECT_FALSE(SaveFile(QString(), "x", &error));
    EXPECT_FALSE(error.isEmpty());
}

// A disk that fills up during the save (here a file-size limit, which holds for
// root too): the last buffered bytes fail only when flushed, and the cut-off
// file must not replace the old one.
TEST_F(SaveFiles, ADiskThatFillsUpLeavesTheOldFileWhole)
{
    ASSERT_TRUE(SaveFile(path("a.txt"), "old contents"));
    const QByteArray nowe(4000, 'n');
    QString error;
    bool zapisany = true, otwarty = false, zatwierdzony = true;
    {
        testhelpers::LimitRozmiaruPliku limit(1000);
        ASSERT_TRUE(limit.ok());
        zapisany = SaveFile(path("a.txt"), nowe, &error);
        QSaveFile wlasny(path("a.txt"));
        otwarty = wlasny.open(QIODevice::WriteOnly);
        wlasny.write(nowe);
        zatwierdzony = CommitSaveFile(wlasny);
    }
    EXPECT_FALSE(zapisany);
    EXPECT_TRUE(error.contains("a.txt")) << error.toStdString();
    EXPECT_TRUE(otwarty);
    EXPECT_FALSE(zatwierdzony);
    EXPECT_EQ(readAll(path("a.txt")), "old contents");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"a.txt"});
}

}  // namespace
