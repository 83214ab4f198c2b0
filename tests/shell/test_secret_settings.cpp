// The FTP and mail passwords: a password still in the settings file moves into
// the keyring on first use, leaves the file, and the maker's server still gets
// it; the machine-wide settings never supply one.
#include "shell/feedback_mail.h"
#include "shell/ftp_download.h"

#include "platform/keyring.h"
#include "platform/net/net.h"
#include "platform/settings_store.h"
#include "test_servers.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

using namespace shell;

namespace {

class HasloWSejfie : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both settings folders point into the temporary directory and the test keyring is
        // switched on before anything is read, so the user's own settings and passwords stay out
        // of the test. TearDown undoes each of these global switches.
        platform::SetSettingsFolders(dir.filePath("user"), dir.filePath("machine"));
        platform::UstawSejfTestowy(true);
    }
    void TearDown() override
    {
        platform::UstawSejfTestowy(false);
        platform::SetSettingsFolders({}, {});
        platform::net::UstawPlikCA(QString());
    }
    // Takes a flat list of name, value, name, value. A last name without a value is ignored. The
    // key is created when absent, and values written earlier stay, so a test can add a password to
    // existing settings.
    static void Ustaw(const QString& klucz, const QStringList& pary)
    {
        platform::SettingsStore s;
        ASSERT_TRUE(s.OpenKey(klucz, true));
        for (int i = 0; i + 1 < pary.size(); i += 2) ASSERT_TRUE(s.WriteString(pary[i], pary[i + 1]));
    }
    // Reads the raw file and not the store, so a password left under any name would be found.
    static QByteArray PlikUstawien()
    {
        QFile f(platform::SettingsFile(platform::SettingsRoot::CurrentUser));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir dir;
};

TEST_F(HasloWSejfie, TheFtpPasswordMovesAndTheServerStillGetsIt)
{
    const testservers::Certyfikaty certs = testservers::UtworzCertyfikaty(dir.filePath("certs"));
    ASSERT_TRUE(certs.ok);
    platform::net::UstawPlikCA(certs.ca);
    QDir().mkpath(dir.filePath("ftp"));
    {
        QFile f(dir.filePath("ftp/wersja.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("2.0");
    }
    testservers::Serwer serwer;
    ASSERT_TRUE(serwer.Uruchom("ftp_server.py",
                               {"--root", dir.filePath("ftp"), "--cert", certs.cert, "--key", certs.key, "--user", "jan",
                                "--password", "ftp-sekret-1", "--tls", "required"},
                               dir.filePath("ftp.log")));
    // Written after the server has started, since Host includes its port.
    Ustaw(QStringLiteral("Software\\VY GRAF\\FTP"), {"Host", QStringLiteral("127.0.0.1:%1").arg(serwer.Port()),
                                                     "Uzytkownik", "jan", "Haslo", "ftp-sekret-1"});

    // Each round uses a new client and a new local name, so neither a password remembered in the
    // object nor the first download can make the second round pass. The server demands the login,
    // so a successful fetch shows that the password reached it.
    for (int proba = 0; proba < 2; ++proba) {  // moved on the first fetch, from the keyring on the second
        const QString lokalny = dir.filePath(QStringLiteral("wersja%1.txt").arg(proba));
        TKlientFTP klient;
        ASSERT_TRUE(klient.Pobierz("wersja.txt", lokalny)) << proba;
        EXPECT_FALSE(PlikUstawien().contains("ftp-sekret-1")) << proba;
        // Also guards the check above: a missing settings file would read as empty and contain no
        // password either.
        EXPECT_TRUE(PlikUstawien().contains("Uzytkownik=jan")) << proba;
    }
    // An absent keyring entry becomes an empty string here and fails the comparison.
    EXPECT_EQ(platform::CzytajSekret(QStringLiteral("FTP\\Haslo")).value_or(QString()), QStringLiteral("ftp-sekret-1"));
}

TEST_F(HasloWSejfie, TheMailPasswordMovesAndMachineWideOnesAreNotRead)
{
    {
        // An administrator's machine-wide file: its host is taken, a password in it is not.
        QDir().mkpath(dir.filePath("machine"));
        // QSettings writes its values out when it is destroyed, so the enclosing block has to end
        // before the settings are read. It separates groups with a slash where the store uses a
        // backslash.
        QSettings ini(platform::SettingsFile(platform::SettingsRoot::LocalMachine), QSettings::IniFormat);
        ini.setValue("Software/VY GRAF/POCZTA/Host", "smtp.machine.test");
        ini.setValue("Software/VY GRAF/POCZTA/Haslo", "machine-plain");
    }
    // The user's key has neither Host nor Haslo. Host is therefore filled from the machine-wide
    // file, while the password must stay empty although that file has one.
    Ustaw(QStringLiteral("Software\\VY GRAF\\POCZTA"), {"Uzytkownik", "ola", "Nadawca", "vy@test"});
    TUstawieniaPoczty u = UstawieniaPocztyZRejestru();
    EXPECT_EQ(u.host, QStringLiteral("smtp.machine.test"));
    EXPECT_TRUE(u.haslo.isEmpty());

    // Now the user's own file holds the password. The next read returns it and takes it out of the
    // file in the same call.
    Ustaw(QStringLiteral("Software\\VY GRAF\\POCZTA"), {"Haslo", "mail-sekret-2"});
    u = UstawieniaPocztyZRejestru();
    EXPECT_EQ(u.haslo, QStringLiteral("mail-sekret-2"));
    EXPECT_EQ(u.uzytkownik, QStringLiteral("ola"));
    EXPECT_FALSE(PlikUstawien().contains("mail-sekret-2"));
    // The file no longer has the password at this point, so this second read has to get it from
    // the keyring.
    EXPECT_EQ(UstawieniaPocztyZRejestru().haslo, QStringLiteral("mail-sekret-2"));
}

}  // namespace
