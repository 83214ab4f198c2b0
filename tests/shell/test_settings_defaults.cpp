// First-run defaults: written only into an absent key, with the exact names
// and texts a new user starts with; an existing key is left as it is.
#include "shell/settings_defaults.h"

#include "platform/settings_store.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each test starts with two empty folders, which is what makes the first call a first run. The
// folder setting is global, so TearDown resets it.
class DomyslneUstawienia : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(user.isValid());
        ASSERT_TRUE(machine.isValid());
        platform::SetSettingsFolders(user.path(), machine.path());
    }
    void TearDown() override { platform::SetSettingsFolders({}, {}); }
    QTemporaryDir user, machine;
};

TEST_F(DomyslneUstawienia, FirstRunWritesEveryDefault)
{
    EXPECT_TRUE(shell::ZapiszDomyslneUstawienia());
    platform::SettingsStore s;
    // Opened read-only so that the check cannot create the key it is looking for.
    ASSERT_TRUE(s.OpenKeyReadOnly(QStringLiteral("Software\\VY GRAF\\SETTINGS")));
    // Names and texts must match exactly, including the space in "POLE KOMFORTU". Of the four
    // radio values just RB2 is on. These are 28 of the 45 values; the boxes between CB1 and CB19
    // are covered by the count below.
    const struct { const char* nazwa; const char* tekst; } oczekiwane[] = {
        {"pb", "101300"}, {"Torgdown", "-30"}, {"Torgup", "40"}, {"Xorg", "20"},
        {"CB1", "1"}, {"CB19", "1"}, {"CB31", "1"}, {"MAPAKLIMATUPANEL", "1"},
        {"RB1", "0"}, {"RB2", "1"}, {"RB3", "0"}, {"RB4", "0"},
        {"CBOX1", "clRed"}, {"CBOX2", "clGreen"}, {"CBOX3", "clBlue"}, {"CBOX4", "clNavy"},
        {"CBOX5", "clRed"}, {"CBOX6", "clFuchsia"}, {"CBOX7", "clMaroon"},
        {"EDIT", "15"}, {"XG", "0"}, {"YG", "0"}, {"UKLAD", "0"}, {"JEDN", "0"},
        {"POLE KOMFORTU", "5"}, {"JEZYK", "2"}, {"BELT", "1"}, {"ANIMUJ", "1"},
    };
    for (const auto& o : oczekiwane)
        EXPECT_EQ(s.ReadString(QString::fromLatin1(o.nazwa)), QString::fromLatin1(o.tekst)) << o.nazwa;
    // 4 ranges, 19 + 1 boxes, map panel, 4 radios, 7 colours, 9 more.
    EXPECT_EQ(s.GetValueNames().size(), 45);
    // CB20 lies just past the run of 19 boxes and would appear if a loop went one step too far.
    EXPECT_FALSE(s.ValueExists(QStringLiteral("CB20")));
    EXPECT_FALSE(s.ValueExists(QStringLiteral("DARKMODE")));
}

TEST_F(DomyslneUstawienia, ExistingKeyIsNeverTouched)
{
    {
        platform::SettingsStore s;
        // The true argument creates the key, so a key with a single value exists before the
        // defaults are asked for.
        ASSERT_TRUE(s.OpenKey(QStringLiteral("Software\\VY GRAF\\SETTINGS"), true));
        ASSERT_TRUE(s.WriteString(QStringLiteral("JEZYK"), QStringLiteral("7")));
        ASSERT_TRUE(s.CloseKey());
    }
    EXPECT_FALSE(shell::ZapiszDomyslneUstawienia());
    platform::SettingsStore s;
    ASSERT_TRUE(s.OpenKeyReadOnly(QStringLiteral("Software\\VY GRAF\\SETTINGS")));
    // The whole list is compared: an existing key must not even gain the defaults it lacks.
    EXPECT_EQ(s.GetValueNames(), QStringList{QStringLiteral("JEZYK")});
    EXPECT_EQ(s.ReadString(QStringLiteral("JEZYK")), QStringLiteral("7"));
}

// A store that cannot be written is a failure with its reason, never taken
// for a key that already existed.
TEST_F(DomyslneUstawienia, AStoreThatCannotBeWrittenIsReported)
{
    // An ordinary file stands where a folder would be needed, so nothing below "plik/" can be
    // created. Unlike removed permissions, this also stops a privileged user.
    QFile plik(user.filePath("plik"));
    ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
    plik.close();
    platform::SetSettingsFolders(user.filePath("plik/user"), user.filePath("plik/machine"));
    QString blad;
    EXPECT_FALSE(shell::ZapiszDomyslneUstawienia(&blad));
    EXPECT_FALSE(blad.isEmpty());

    platform::SetSettingsFolders(user.path(), machine.path());
    // The same string is passed while it still holds the earlier message, so the next line shows
    // that success clears it.
    EXPECT_TRUE(shell::ZapiszDomyslneUstawienia(&blad));
    EXPECT_TRUE(blad.isEmpty());
    // False has two meanings, and the error text tells them apart: empty for a key that was
    // already there, filled for a failed write.
    EXPECT_FALSE(shell::ZapiszDomyslneUstawienia(&blad));  // the key exists: no error
    EXPECT_TRUE(blad.isEmpty());
}

TEST_F(DomyslneUstawienia, SecondCallKeepsUserChanges)
{
    ASSERT_TRUE(shell::ZapiszDomyslneUstawienia());
    {
        platform::SettingsStore s;
        // Opened with false, so this succeeds just because the first call has already created the
        // key.
        ASSERT_TRUE(s.OpenKey(QStringLiteral("Software\\VY GRAF\\SETTINGS"), false));
        ASSERT_TRUE(s.WriteString(QStringLiteral("pb"), QStringLiteral("95000")));
        ASSERT_TRUE(s.CloseKey());
    }
    EXPECT_FALSE(shell::ZapiszDomyslneUstawienia());
    platform::SettingsStore s;
    ASSERT_TRUE(s.OpenKeyReadOnly(QStringLiteral("Software\\VY GRAF\\SETTINGS")));
    // The default is 101300, so reading 95000 proves that the second call wrote nothing over it.
    EXPECT_EQ(s.ReadString(QStringLiteral("pb")), QStringLiteral("95000"));
}

}  // namespace
