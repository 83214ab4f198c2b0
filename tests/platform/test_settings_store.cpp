// The registry stand-in: string values under key paths in an INI file of the
// user's config folder, machine-wide values read only, names without regard
// to case, and a reported failure when the file cannot be written.
#include "platform/program_settings.h"
#include "platform/settings_store.h"

#include <gtest/gtest.h>

#include "platform/qstring_print.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <iterator>

#include <sys/stat.h>

using namespace platform;

namespace {

const QString kKey = QStringLiteral("Software\\VY GRAF\\SETTINGS");

class Settings : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        SetSettingsFolders(dir.filePath("user"), dir.filePath("machine"));
    }
    void TearDown() override { SetSettingsFolders({}, {}); }
    QTemporaryDir dir;
};

TEST_F(Settings, LocationIsOverriddenAndDefaultsToTheConfigFolders)
{
    EXPECT_EQ(SettingsFile(SettingsRoot::CurrentUser), dir.filePath("user/settings.ini"));
    EXPECT_EQ(SettingsFile(SettingsRoot::LocalMachine), dir.filePath("machine/settings.ini"));
    SetSettingsFolders({}, {});
    EXPECT_TRUE(SettingsFile(SettingsRoot::CurrentUser).endsWith("/vy-graf/settings.ini"));
    EXPECT_NE(SettingsFile(SettingsRoot::CurrentUser), SettingsFile(SettingsRoot::LocalMachine));
}

TEST_F(Settings, WrittenStringsReadBackInANewStore)
{
    const QString texts[] = {"1", "", "1,5", "a, b; c", "@odd", "line 1\nline 2", QString::fromUtf8("Łódź €"),
                             "  padded  ", "C:\\Program Files\\VY GRAF\\VY.exe", "a=b # c", "\"quoted\"",
                             "[SETTINGS]", "tab\there", "%41%20"};
    const int count = int(std::size(texts));
    {
        SettingsStore store;
        ASSERT_TRUE(store.OpenKey(kKey, true));
        for (int i = 0; i < count; ++i) EXPECT_TRUE(store.WriteString(QString("V%1").arg(i), texts[i]));
        EXPECT_TRUE(store.WriteInteger("pb", 101325));
        EXPECT_TRUE(store.CloseKey()) << store.ErrorString().toStdString();
    }
    EXPECT_TRUE(QFile::exists(dir.filePath("user/settings.ini")));
    SettingsStore store;
    ASSERT_TRUE(store.OpenKeyReadOnly(kKey));
    for (int i = 0; i < count; ++i) EXPECT_EQ(store.ReadString(QString("V%1").arg(i)), texts[i]) << i;
    EXPECT_EQ(store.ReadInteger("pb"), 101325);
    EXPECT_EQ(store.ReadString("pb"), "101325");
}

TEST_F(Settings, KeyPathsAndValueNamesIgnoreCase)
{
    SettingsStore store;
    ASSERT_TRUE(store.OpenKey(kKey, true));
    ASSERT_TRUE(store.WriteString("JEZYK", "2"));
    ASSERT_TRUE(store.CloseKey());

    ASSERT_TRUE(store.OpenKey("\\software\\vy graf\\settings\\", false));
    EXPECT_EQ(store.CurrentPath(), kKey);
    EXPECT_TRUE(store.ValueExists("jezyk"));
    EXPECT_EQ(store.ReadString("Jezyk"), "2");
    ASSERT_TRUE(store.WriteString("jezyk", "3"));  // same value, first spelling kept
    EXPECT_EQ(store.GetValueNames(), QStringList{"JEZYK"});
    EXPECT_EQ(store.ReadString("JEZYK"), "3");
    EXPECT_TRUE(store.KeyExists("SOFTWARE\\VY GRAF"));
}

TEST_F(Settings, MissingKeysAndValues)
{
    SettingsStore store;
    EXPECT_FALSE(store.OpenKey(kKey, false));
    EXPECT_FALSE(store.KeyExists(kKey));
    EXPECT_FALSE(store.WriteString("x", "1"));  // no key open
    ASSERT_TRUE(store.OpenKey(kKey, true));
    EXPECT_FALSE(store.ValueExists("absent"));
    EXPECT_EQ(store.ReadString("absent"), "");
    EXPECT_EQ(store.ReadInteger("absent"), std::nullopt);
    ASSERT_TRUE(store.WriteString("word", "abc"));
    EXPECT_EQ(store.ReadInteger("word"), std::nullopt);
    ASSERT_TRUE(store.WriteBool("flag", true));
    EXPECT_EQ(store.ReadBool("flag"), true);
    EXPECT_FALSE(store.OpenKey("Software\\\\empty name", true));
    EXPECT_FALSE(store.OpenKey("", true));
    ASSERT_TRUE(store.OpenKey(kKey, true));
    EXPECT_FALSE(store.WriteString("", "1"));
}

TEST_F(Settings, ValueNamesHoldAnyCharacterAsRegistryNamesDo)
{
    // The assistant's memory names values by the user's words.
    const QStringList names = {"m3/h", "C:\\dane", "100%", "%2F", "a/b\\c%5C", QString::fromUtf8("Łódź = 1; #x")};
    {
        SettingsStore store;
        ASSERT_TRUE(store.OpenKey("Software\\VY GRAF\\ASYSTENT_PAMIEC", true));
        for (const QString& n : names) EXPECT_TRUE(store.WriteString(n, "v " + n)) << n.toStdString();
        ASSERT_TRUE(store.CloseKey());
    }
    SettingsStore store;
    ASSERT_TRUE(store.OpenKey("software\\vy graf\\asystent_pamiec", false));
    QStringList listed = store.GetValueNames();
    listed.sort();
    QStringList expected = names;
    expected.sort();
    EXPECT_EQ(listed, expected);
    for (const QString& n : names) EXPECT_EQ(store.ReadString(n), "v " + n) << n.toStdString();
    EXPECT_TRUE(store.ValueExists("M3/H"));
    EXPECT_FALSE(store.ValueExists("m3"));
    EXPECT_EQ(store.GetKeyNames(), QStringList()) << "a '/' in a value name makes no sub-key";
    EXPECT_TRUE(store.DeleteValue("A/B\\C%5c"));
    EXPECT_FALSE(store.ValueExists("a/b\\c%5C"));
    EXPECT_EQ(store.ReadString("%2F"), "v %2F");
}

TEST_F(Settings, DeleteValueAndKey)
{
    SettingsStore store;
    ASSERT_TRUE(store.OpenKey(kKey, true));
    ASSERT_TRUE(store.WriteString("A", "1"));
    ASSERT_TRUE(store.WriteString("B", "2"));
    ASSERT_TRUE(store.OpenKey("Software\\VY GRAF", true));
    ASSERT_TRUE(store.WriteString("SamouczekNiePokazuj", "1"));
    ASSERT_TRUE(store.OpenKey(kKey, false));
    EXPECT_TRUE(store.DeleteValue("a"));
    EXPECT_FALSE(store.DeleteValue("a"));
    EXPECT_FALSE(store.ValueExists("A"));
    EXPECT_TRUE(store.ValueExists("B"));
    ASSERT_TRUE(store.CloseKey());

    EXPECT_TRUE(store.DeleteKey("software\\vy graf\\settings"));
    EXPECT_FALSE(store.KeyExists(kKey));
    EXPECT_TRUE(store.KeyExists("Software\\VY GRAF"));  // the parent keeps its own values
    EXPECT_FALSE(store.DeleteKey(kKey));
    SettingsStore fresh;
    ASSERT_TRUE(fresh.OpenKeyReadOnly("Software\\VY GRAF"));
    EXPECT_EQ(fresh.ReadString("SamouczekNiePokazuj"), "1");
    EXPECT_EQ(fresh.GetKeyNames(), QStringList());
}

TEST_F(Settings, StoresOfOneProcessSeeEachOthersWrites)
{
    SettingsStore writer;
    ASSERT_TRUE(writer.OpenKey(kKey, true));
    ASSERT_TRUE(writer.WriteString("A", "1"));
    SettingsStore reader;
    ASSERT_TRUE(reader.OpenKeyReadOnly(kKey));
    EXPECT_EQ(reader.ReadString("A"), "1");
}

TEST_F(Settings, HandEditedFileReadsWholeTexts)
{
    QDir().mkpath(dir.filePath("user"));
    QFile ini(dir.filePath("user/settings.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Software]\nVY%20GRAF\\SETTINGS\\KOLOR=12, 34\nVY%20GRAF\\SETTINGS\\pb=98000\n");
    ini.close();
    SettingsStore store;
    ASSERT_TRUE(store.OpenKeyReadOnly(kKey));
    EXPECT_EQ(store.ReadString("kolor"), "12,34");
    EXPECT_EQ(store.ReadInteger("PB"), 98000);
}

TEST_F(Settings, ReadOnlyHandlesRefuseWrites)
{
    {
        SettingsStore store;
        ASSERT_TRUE(store.OpenKey(kKey, true));
        ASSERT_TRUE(store.WriteString("A", "1"));
    }
    SettingsStore store;
    ASSERT_TRUE(store.OpenKeyReadOnly(kKey));
    EXPECT_FALSE(store.WriteString("A", "2"));
    EXPECT_FALSE(store.DeleteValue("A"));
    EXPECT_FALSE(store.ErrorString().isEmpty());
    EXPECT_EQ(store.ReadString("A"), "1");
}

TEST_F(Settings, MachineValuesAreReadButNeverWritten)
{
    QDir().mkpath(dir.filePath("machine"));
    {
        QSettings ini(dir.filePath("machine/settings.ini"), QSettings::IniFormat);
        ini.setValue("Software/VY GRAF/Server", "ftp.example");
    }
    SettingsStore machine(SettingsRoot::LocalMachine);
    ASSERT_TRUE(machine.OpenKey("software\\vy graf", false));
    EXPECT_EQ(machine.ReadString("server"), "ftp.example");
    EXPECT_FALSE(machine.WriteString("server", "other"));
    EXPECT_FALSE(machine.OpenKey("Software\\Other", true));
    EXPECT_FALSE(machine.DeleteKey("Software\\VY GRAF"));
    EXPECT_TRUE(machine.KeyExists("Software\\VY GRAF"));

    SettingsStore user;  // the user's store does not see machine values
    EXPECT_FALSE(user.KeyExists("Software\\VY GRAF"));
}

TEST_F(Settings, AProgramSettingComesFromTheFirstRootThatHoldsIt)
{
    QDir().mkpath(dir.filePath("machine"));
    {
        QSettings ini(dir.filePath("machine/settings.ini"), QSettings::IniFormat);
        ini.setValue("Software/VY GRAF/SETTINGS/Oba", " maszyna ");
        ini.setValue("Software/VY GRAF/SETTINGS/TylkoMaszyna", "m");
        ini.setValue("Software/VY GRAF/SETTINGS/PustyMaszyny", "  ");
    }
    const auto pisz = [](const QString& nazwa, const QString& wartosc) {
        SettingsStore user;
        return user.OpenKey(kKey, true) && user.WriteString(nazwa, wartosc);
    };
    ASSERT_TRUE(pisz("Oba", "uzytkownik"));
    ASSERT_TRUE(pisz("PustyMaszyny", "u"));
    const auto uzytkownikNajpierw = {SettingsRoot::CurrentUser, SettingsRoot::LocalMachine};

    EXPECT_EQ(UstawienieProgramu("Oba"), "maszyna");
    EXPECT_EQ(UstawienieProgramu("Oba", uzytkownikNajpierw), "uzytkownik");
    EXPECT_EQ(UstawienieProgramu("TylkoMaszyna", uzytkownikNajpierw), "m");
    EXPECT_EQ(UstawienieProgramu("PustyMaszyny"), "u") << "a blank value counts as none";
    EXPECT_TRUE(UstawienieProgramu("PustyMaszyny", {SettingsRoot::LocalMachine}).isEmpty());
    EXPECT_TRUE(UstawienieProgramu("Brak").isEmpty());

    EXPECT_EQ(AdresWwwProgramu(), "www.vy-graf.com");
    ASSERT_TRUE(pisz("ADRESWWW", "user.example"));
    EXPECT_EQ(AdresWwwProgramu(), "www.vy-graf.com") << "the user's value is not taken";
    {
        QSettings ini(dir.filePath("machine/settings.ini"), QSettings::IniFormat);
        ini.setValue("Software/VY GRAF/SETTINGS/ADRESWWW", "www.example.org");
    }
    EXPECT_EQ(AdresWwwProgramu(), "www.example.org");
}

TEST_F(Settings, AFileThatCannotBeWrittenIsReported)
{
    QFile blocker(dir.filePath("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    SetSettingsFolders(dir.filePath("blocker/user"), dir.filePath("machine"));  // a folder below a file
    SettingsStore store;
    ASSERT_TRUE(store.OpenKey(kKey, true));
    const bool written = store.WriteString("A", "1") && store.CloseKey();
    EXPECT_FALSE(written);
    EXPECT_TRUE(store.ErrorString().contains("settings.ini")) << store.ErrorString().toStdString();
}

// The settings file holds secrets of older versions and the user's own
// values: whatever the umask, it is the user's alone, and so is its folder.
mode_t ModeOf(const QString& path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : mode_t(-1);
}

class SettingsUmask : public Settings, public ::testing::WithParamInterface<mode_t> {
protected:
    void SetUp() override
    {
        Settings::SetUp();
        oldMask = ::umask(GetParam());
    }
    void TearDown() override
    {
        ::umask(oldMask);
        Settings::TearDown();
    }
    mode_t oldMask = 0;
};

TEST_P(SettingsUmask, FileAndFolderArePrivateAfterEverySave)
{
    const QString file = SettingsFile(SettingsRoot::CurrentUser);
    for (const char* value : {"first", "second"}) {  // made afresh, then replaced
        SettingsStore store;
        ASSERT_TRUE(store.OpenKey(kKey, true));
        ASSERT_TRUE(store.WriteString("Value", value));
        ASSERT_TRUE(store.CloseKey()) << store.ErrorString().toStdString();
        EXPECT_EQ(ModeOf(file), mode_t(0600)) << value;
        EXPECT_EQ(ModeOf(dir.filePath("user")), mode_t(0700)) << value;
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(f.readAll().contains(QByteArray("Value=") + value)) << value;
    }
    const QStringList left = QDir(dir.filePath("user")).entryList(QDir::Files | QDir::Hidden);
    EXPECT_EQ(left, QStringList{"settings.ini"});  // no temporary copy readable beside it
}

TEST_P(SettingsUmask, AFileLeftOpenByAnOlderVersionIsNarrowed)
{
    ASSERT_TRUE(QDir().mkpath(dir.filePath("user")));
    const QString file = SettingsFile(SettingsRoot::CurrentUser);
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Software]\nVY%20GRAF\\SETTINGS\\Old=1\n");
    }
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0644), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(dir.filePath("user")).constData(), 0755), 0);
    {
        SettingsStore reader;  // reading alone narrows it
        EXPECT_EQ(ModeOf(file), mode_t(0600));
        EXPECT_EQ(ModeOf(dir.filePath("user")), mode_t(0700));
    }
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0666), 0);
    SettingsStore store;
    ASSERT_TRUE(store.OpenKey(kKey, true));
    ASSERT_TRUE(store.WriteString("New", "2"));
    ASSERT_TRUE(store.CloseKey());
    EXPECT_EQ(ModeOf(file), mode_t(0600));
}

INSTANTIATE_TEST_SUITE_P(Umask, SettingsUmask, ::testing::Values(mode_t(022), mode_t(0)),
                         [](const auto& info) { return info.param == 0 ? "Umask000" : "Umask022"; });

}  // namespace
