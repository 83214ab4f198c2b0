// The keyring: where none runs nothing is stored (and nothing lands in a file);
// the tests' in-memory keyring stores, replaces and removes; a secret setting
// found in the settings file moves into the keyring; known secrets are masked.
#include "platform/keyring.h"
#include "platform/settings_store.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QTimer>
#include <QDirIterator>
#include <QStandardPaths>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

TEST(Keyring, WithoutASessionBusNothingIsStored)
{
    // A bus address that leads nowhere: the keyring answers "no backend".
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/vy-graf-test-bus");
    EXPECT_FALSE(platform::SejfDostepny());
    EXPECT_FALSE(platform::ZapiszSekret(QStringLiteral("ASYSTENT_KLUCZ"), QStringLiteral("sk-never-stored")));
    EXPECT_FALSE(platform::CzytajSekret(QStringLiteral("ASYSTENT_KLUCZ")).has_value());
    const QString konfig = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    for (QDirIterator it(konfig, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        QFile f(it.next());
        if (f.size() < 1 << 20 && f.open(QIODevice::ReadOnly)) {
            EXPECT_FALSE(f.readAll().contains("sk-never-stored")) << f.fileName().toStdString();
        }
    }
}

TEST(Keyring, AReadRunsNoEventOfTheCallersThread)
{
    // Settings are read inside start-up steps; a queued step must not run in the middle.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/vy-graf-test-bus");
    bool uruchomiony = false;
    QTimer::singleShot(0, qApp, [&] { uruchomiony = true; });
    platform::CzytajSekret(QStringLiteral("ASYSTENT_KLUCZ"));
    platform::CzytajSekret(QStringLiteral("ASYSTENT_K1"));
    EXPECT_FALSE(uruchomiony);
    QCoreApplication::processEvents();
    EXPECT_TRUE(uruchomiony);
}

TEST(Keyring, TestKeyringStoresReplacesAndRemoves)
{
    platform::UstawSejfTestowy(true);
    EXPECT_TRUE(platform::SejfDostepny());
    EXPECT_FALSE(platform::CzytajSekret(QStringLiteral("K")).has_value());
    EXPECT_TRUE(platform::ZapiszSekret(QStringLiteral("K"), QStringLiteral("one")));
    EXPECT_TRUE(platform::ZapiszSekret(QStringLiteral("K"), QStringLiteral("two")));
    EXPECT_EQ(platform::CzytajSekret(QStringLiteral("K")).value_or(QString()), QStringLiteral("two"));
    EXPECT_TRUE(platform::ZapiszSekret(QStringLiteral("K"), QString()));
    EXPECT_FALSE(platform::CzytajSekret(QStringLiteral("K")).has_value());
    EXPECT_FALSE(platform::ZapiszSekret(QString(), QStringLiteral("x")));

    platform::UstawSejfDostepny(false);
    EXPECT_FALSE(platform::SejfDostepny());
    EXPECT_FALSE(platform::ZapiszSekret(QStringLiteral("K"), QStringLiteral("three")));
    platform::UstawSejfDostepny(true);
    platform::UstawSejfTestowy(false);
}

// A secret setting read through the shared routine, with the settings file and
// the keyring in the state each case gives.
class SecretSettings : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::SetSettingsFolders(dir.filePath("user"), dir.filePath("machine"));
        platform::UstawSejfTestowy(true);
    }
    void TearDown() override
    {
        platform::UstawSejfDostepny(true);
        platform::UstawSejfTestowy(false);
        platform::SetSettingsFolders({}, {});
    }
    static void Write(platform::SettingsRoot root, const QString& key, const QString& name, const QString& value)
    {
        if (root == platform::SettingsRoot::LocalMachine) {
            // The machine-wide file is read only to the program: written here by hand.
            QDir().mkpath(QFileInfo(platform::SettingsFile(root)).absolutePath());
            QSettings ini(platform::SettingsFile(root), QSettings::IniFormat);
            ini.setValue(QString(key).replace(u'\\', u'/') + u'/' + name, value);
            return;
        }
        platform::SettingsStore s(root);
        ASSERT_TRUE(s.OpenKey(key, true));
        ASSERT_TRUE(s.WriteString(name, value));
    }
    static QByteArray UserFile()
    {
        QFile f(platform::SettingsFile(platform::SettingsRoot::CurrentUser));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir dir;
};

TEST_F(SecretSettings, APlainValueMovesIntoTheKeyringAndLeavesTheFile)
{
    const struct {
        const char* key;
        const char* name;
        const char* entry;  // its name in the keyring
    } cases[] = {
        {"Software\\VY GRAF\\FTP", "Haslo", "FTP\\Haslo"},
        {"Software\\VY GRAF\\POCZTA", "Haslo", "POCZTA\\Haslo"},
        {"Software\\VY GRAF\\SETTINGS", "KluczGeokodowania", "SETTINGS\\KluczGeokodowania"},
        {"Software\\VY GRAF\\ASYSTENT_DOSTAWCY", "KLUCZSZYFRU", "ASYSTENT_DOSTAWCY\\KLUCZSZYFRU"},
        {"Software\\VY GRAF", "ASYSTENT_KLUCZ", "ASYSTENT_KLUCZ"},
    };
    for (const auto& c : cases) {
        const QString secret = QStringLiteral("plain-%1-%2").arg(c.name, c.entry).replace(u'\\', u'.');
        Write(platform::SettingsRoot::CurrentUser, c.key, c.name, secret);
        Write(platform::SettingsRoot::CurrentUser, c.key, QStringLiteral("Other"), QStringLiteral("kept"));
        ASSERT_TRUE(UserFile().contains(secret.toUtf8())) << c.entry;

        EXPECT_EQ(platform::NazwaSekretu(c.key, c.name), QString::fromLatin1(c.entry));
        EXPECT_EQ(platform::CzytajSekretUstawienia(c.key, c.name), secret) << c.entry;
        EXPECT_EQ(platform::CzytajSekret(c.entry).value_or(QString()), secret) << c.entry;
        const QByteArray text = UserFile();
        EXPECT_FALSE(text.contains(secret.toUtf8())) << c.entry;
        EXPECT_FALSE(text.contains(QByteArray(c.name) + '=')) << c.entry;
        EXPECT_TRUE(text.contains("Other=kept")) << c.entry;  // the key's other values stay
        // Read again: from the keyring alone.
        EXPECT_EQ(platform::CzytajSekretUstawienia(c.key, c.name), secret) << c.entry;
    }
}

TEST_F(SecretSettings, TheKeyringWinsAndAStalePlainCopyIsDropped)
{
    const QString key = QStringLiteral("Software\\VY GRAF\\FTP");
    ASSERT_TRUE(platform::ZapiszSekret(QStringLiteral("FTP\\Haslo"), QStringLiteral("from-keyring")));
    Write(platform::SettingsRoot::CurrentUser, key, QStringLiteral("Haslo"), QStringLiteral("stale-plain"));
    EXPECT_EQ(platform::CzytajSekretUstawienia(key, QStringLiteral("Haslo")), QStringLiteral("from-keyring"));
    EXPECT_FALSE(UserFile().contains("stale-plain"));
    EXPECT_EQ(platform::CzytajSekret(QStringLiteral("FTP\\Haslo")).value_or(QString()), QStringLiteral("from-keyring"));
}

TEST_F(SecretSettings, WithoutAKeyringThePlainValueWorksAndStays)
{
    // Removing it would lose the user's only copy.
    const QString key = QStringLiteral("Software\\VY GRAF\\POCZTA");
    Write(platform::SettingsRoot::CurrentUser, key, QStringLiteral("Haslo"), QStringLiteral("only-copy"));
    platform::UstawSejfDostepny(false);
    EXPECT_EQ(platform::CzytajSekretUstawienia(key, QStringLiteral("Haslo")), QStringLiteral("only-copy"));
    EXPECT_TRUE(UserFile().contains("only-copy"));
}

TEST_F(SecretSettings, MachineWideSecretsAreNotRead)
{
    const QString key = QStringLiteral("Software\\VY GRAF\\FTP");
    Write(platform::SettingsRoot::LocalMachine, key, QStringLiteral("Haslo"), QStringLiteral("machine-plain"));
    Write(platform::SettingsRoot::LocalMachine, key, QStringLiteral("Host"), QStringLiteral("ftp.test"));
    {
        platform::SettingsStore machine(platform::SettingsRoot::LocalMachine);
        ASSERT_TRUE(machine.OpenKeyReadOnly(key));
        ASSERT_EQ(machine.ReadString(QStringLiteral("Host")), QStringLiteral("ftp.test"));  // the file is there
    }
    EXPECT_EQ(platform::CzytajSekretUstawienia(key, QStringLiteral("Haslo")), QString());
    EXPECT_EQ(platform::CzytajSekretUstawienia(QStringLiteral("Software\\VY GRAF\\NONE"), QStringLiteral("Haslo")),
              QString());
}

TEST_F(SecretSettings, EverySecretSeenIsMaskedInEachOfItsForms)
{
    Write(platform::SettingsRoot::CurrentUser, QStringLiteral("Software\\VY GRAF\\FTP"), QStringLiteral("Haslo"),
          QStringLiteral("p@ss word&1"));
    platform::CzytajSekretUstawienia(QStringLiteral("Software\\VY GRAF\\FTP"), QStringLiteral("Haslo"));
    platform::ZnanySekret(QStringLiteral("geo-key-123"));
    platform::ZnanySekret(QStringLiteral("abc"));  // too short to mask without garbling the text
    const struct {
        QString in;
        QString out;
    } cases[] = {
        {"login p@ss word&1 refused", "login *** refused"},
        {"GET /x?pw=p%40ss%20word%261", "GET /x?pw=***"},
        {"GET /x?pw=p%40ss+word%261", "GET /x?pw=***"},
        {"api_key=geo-key-123&q=abc", "api_key=***&q=abc"},
        {"nothing secret", "nothing secret"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::MaskujSekrety(c.in), c.out) << c.in.toStdString();
        EXPECT_EQ(platform::MaskujSekrety(c.in.toUtf8()), c.out.toUtf8()) << c.in.toStdString();
    }
    // A secret given by the caller, the longer one first.
    EXPECT_EQ(platform::MaskujSekrety(QStringLiteral("k=sk-extra-long geo-key-123"), {QStringLiteral("sk-extra"),
                                                                                     QStringLiteral("sk-extra-long")}),
              QStringLiteral("k=*** ***"));
}
