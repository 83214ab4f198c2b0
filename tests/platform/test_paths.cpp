// Installation folder, the mapping of the original's fixed installation path,
// safe case-insensitive name look-up and the "beside the program" folder.
#include "platform/paths.h"

#include <gtest/gtest.h>

#include "platform/qstring_print.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <optional>

using namespace platform;

namespace {

// Sets VYGRAF_DATA for one test and restores it afterwards.
class DataFolder {
public:
    explicit DataFolder(const QString& folder) : old_(qEnvironmentVariableIsSet("VYGRAF_DATA")
                                                          ? std::optional<QByteArray>(qgetenv("VYGRAF_DATA"))
                                                          : std::nullopt)
    {
        if (folder.isNull()) qunsetenv("VYGRAF_DATA");
        else qputenv("VYGRAF_DATA", folder.toLocal8Bit());
    }
    ~DataFolder()
    {
        if (old_) qputenv("VYGRAF_DATA", *old_);
        else qunsetenv("VYGRAF_DATA");
    }

private:
    std::optional<QByteArray> old_;
};

void touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

class InstallationPaths : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        root = QDir(dir.path()).canonicalPath();
        touch(root + "/calc/RHE.bmp");
        QDir().mkpath(root + "/KLIMAT/EPW");
        touch(root + "/de.lng");
        data.emplace(root);
    }
    QTemporaryDir dir;
    QString root;
    std::optional<DataFolder> data;
};

TEST_F(InstallationPaths, EnvironmentVariableNamesTheFolder)
{
    EXPECT_EQ(InstallationFolder(), root);
}

TEST(InstallationFolder, SourceTreeDataWithoutVariableOrInstalledShare)
{
    DataFolder unset{QString()};
    EXPECT_EQ(InstallationFolder(), QDir::cleanPath(QStringLiteral(VYGRAF_SOURCE_DATA_DIR)));
}

TEST_F(InstallationPaths, FixedPathMapsNameByNameWithoutRegardToCase)
{
    const struct {
        const char* original;
        QString mapped;
    } cases[] = {
        {"C:\\Program Files\\VY GRAF\\calc\\rhe.bmp", root + "/calc/RHE.bmp"},
        {"c:/program files/vy graf/CALC/Rhe.BMP", root + "/calc/RHE.bmp"},
        {"c:\\program files\\vy graf\\DE.LNG", root + "/de.lng"},
        {"C:\\PROGRAM FILES\\VY GRAF\\KLIMAT\\EPW\\", root + "/KLIMAT/EPW/"},
        {"C:\\PROGRAM FILES\\VY GRAF\\klimat\\Poland", root + "/KLIMAT/Poland"},  // missing: kept as written
        {"C:\\Program Files\\VY GRAF\\", root + "/"},
        {"C:\\Program Files\\VY GRAF", root},
        {"C:\\Program Files\\VY GRAF\\..\\secret", ""},
        {"C:\\Program Files\\VY GRAF\\KLIMAT\\..\\..\\etc\\passwd", ""},
        {"C:\\Program Files\\VY GRAF\\.\\de.lng", ""},
        {"C:\\Program Files\\VY GRAF\\d:\\x", ""},
        {"C:\\Program Files\\VY GRAFX\\de.lng", "C:\\Program Files\\VY GRAFX\\de.lng"},  // not the fixed folder
        {"/home/user/chart.vyc", "/home/user/chart.vyc"},
    };
    for (const auto& c : cases) EXPECT_EQ(MapInstallationPath(QString::fromUtf8(c.original)), c.mapped) << c.original;
    EXPECT_TRUE(IsFixedInstallationPath("c:\\PROGRAM FILES\\vy graf\\x"));
    EXPECT_FALSE(IsFixedInstallationPath("d:\\Program Files\\VY GRAF\\x"));
}

TEST(PlainFileName, RefusesEverythingThatLeavesTheFolder)
{
    const struct {
        const char* name;
        bool plain;
    } cases[] = {
        {"de.lng", true},     {"Mapa 2.epw", true}, {"..x", true},       {"", false},
        {".", false},         {"..", false},        {"../x", false},     {"a/b", false},
        {"a\\b", false},      {"/etc", false},      {"c:x", false},      {"\\\\server", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsPlainFileName(QString::fromUtf8(c.name)), c.plain) << c.name;
    EXPECT_FALSE(IsPlainFileName(QString(QChar(0)) + "x"));
    EXPECT_FALSE(IsPlainFileName("a\nb"));
    EXPECT_FALSE(IsPlainFileName("a\tb"));
    EXPECT_FALSE(IsPlainFileName(QString("a") + QChar(0x7f)));
}

TEST_F(InstallationPaths, ResolveInFolderPrefersTheExactName)
{
    EXPECT_EQ(ResolveRelativeInFolder(root, "Calc\\rhe.BMP"), root + "/calc/RHE.bmp");
    touch(root + "/calc/rhe.bmp");  // both spellings present (the folder is case-sensitive)
    EXPECT_EQ(ResolveInFolder(root + "/calc", "rhe.bmp"), root + "/calc/rhe.bmp");
    EXPECT_EQ(ResolveInFolder(root + "/calc", "RHE.bmp"), root + "/calc/RHE.bmp");
    EXPECT_EQ(ResolveInFolder(root + "/calc", "new.txt"), root + "/calc/new.txt");
    EXPECT_EQ(ResolveInFolder(root + "/calc", "../de.lng"), "");
    EXPECT_EQ(ResolveRelativeInFolder(root, "calc/../../x"), "");
    EXPECT_EQ(InstallationFile("CALC\\rhe.bmp"), root + "/calc/rhe.bmp");
    EXPECT_EQ(InstallationFile("..\\x"), "");
}

TEST_F(InstallationPaths, ProgramFolderIsTheInstallationWhenWritable)
{
    EXPECT_EQ(ProgramFolder(), root);
    EXPECT_TRUE(QDir(root).entryList(QDir::Files | QDir::Hidden).filter("write-test").isEmpty());
}

TEST(ProgramFolder, UserDataFolderWhenTheInstallationCannotBeWritten)
{
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir dir;
    DataFolder missing(dir.path() + "/not-there");
    const QString folder = ProgramFolder();
    EXPECT_EQ(folder, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    QStandardPaths::setTestModeEnabled(false);
}

}  // namespace

TEST(TemporaryFolder, APrivateFolderThereOrNothingWhenTheFolderIsMissing)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QByteArray stary = qgetenv("TMPDIR");
    const bool byl = qEnvironmentVariableIsSet("TMPDIR");

    qputenv("TMPDIR", QFile::encodeName(tmp.path()));
    EXPECT_EQ(KatalogTemp(), QDir(tmp.path()).canonicalPath() + QDir::separator());
    QString sciezka;
    {
        const auto folder = NowyFolderTymczasowy(QStringLiteral("vy-test-"));
        ASSERT_TRUE(folder);
        sciezka = folder->path();
        EXPECT_EQ(QFileInfo(sciezka).dir().canonicalPath(), QDir(tmp.path()).canonicalPath());
        EXPECT_TRUE(QFileInfo(sciezka).fileName().startsWith("vy-test-"));
        EXPECT_EQ(QFileInfo(sciezka).permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                                      QFile::ReadOther | QFile::WriteOther | QFile::ExeOther),
                  QFile::Permissions());
    }
    EXPECT_FALSE(QFileInfo::exists(sciezka)) << "removed with its object";

    // TMPDIR names a folder that does not exist: no folder, and none in the
    // root or the current folder either.
    qputenv("TMPDIR", QFile::encodeName(tmp.filePath("brak")));
    EXPECT_TRUE(KatalogTemp().isEmpty());
    EXPECT_FALSE(NowyFolderTymczasowy(QStringLiteral("vy-test-")));
    EXPECT_TRUE(QDir::current().entryList({"vy-test-*"}, QDir::Dirs).isEmpty());

    if (byl) qputenv("TMPDIR", stary);
    else qunsetenv("TMPDIR");
}
