// The platform utilities: version codes, the per-user file association, the
// FTP fetch against the local test server and the connect-only probe.
#include "shell/ftp_download.h"
#include "shell/platform_utils.h"

#include "platform/net/net.h"
#include "test_servers.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTcpServer>
#include <QTemporaryDir>

using namespace shell;

namespace {

// Returns void because the ASSERT macros need it. A failed open ends this helper but not the
// calling test. The file is closed when f goes out of scope, so a reader that follows sees all the
// bytes.
void Zapisz(const QString& plik, const QByteArray& dane)
{
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dane);
}

// A file that cannot be opened looks the same as an empty one. Callers that depend on the
// difference check for existence or for non-empty content as well.
QByteArray Czytaj(const QString& plik)
{
    QFile f(plik);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

TEST(WersjaWindows, ProductNamesGiveTheirCodes)
{
    // The match is case sensitive, as "windows 10" gives 0. Names outside the known products, the
    // server edition and the Linux name among them, also give 0 and not an error.
    const struct { const char* nazwa; int kod; } przypadki[] = {
        {"Windows 10 Pro", 100}, {"Windows 11 Home", 110}, {"Windows 8.1", 63}, {"Windows Server 2019", 0},
        {"Windows XP Professional", 51}, {"Windows 7 Ultimate", 61}, {"", 0}, {"windows 10", 0},
        {"Debian GNU/Linux 12 (bookworm)", 0},
    };
    for (const auto& p : przypadki) EXPECT_EQ(WersjaWindowsZNazwy(QString::fromLatin1(p.nazwa)), p.kod) << p.nazwa;
}

TEST(Skojarzenie, WithOrWithoutTheDotTheSameFilesNamingTheProgram)
{
    // Each call gets its own folder, so the second one cannot pass on files left by the first.
    QTemporaryDir a, b;
    // The space in the path is deliberate: the Exec entry must quote the program, with %f left
    // outside the quotes.
    const QString program = QStringLiteral("/opt/vy graf/bin/vy-graf");
    ASSERT_TRUE(ZarejestrujRozszerzenie("vyc", "VY_GRAF", program, "vy-graf", a.path()));
    ASSERT_TRUE(ZarejestrujRozszerzenie(".vyc", "VY_GRAF", program, "vy-graf", b.path()));
    for (const char* plik : {"/applications/vy-graf.desktop", "/mime/packages/vy-graf.xml"}) {
        const QByteArray x = Czytaj(a.path() + plik);
        // Checked before the comparison because two missing files would both read as empty and
        // compare equal.
        ASSERT_FALSE(x.isEmpty()) << plik;
        EXPECT_EQ(x, Czytaj(b.path() + plik)) << plik;
    }
    const QByteArray wpis = Czytaj(a.path() + "/applications/vy-graf.desktop");
    EXPECT_TRUE(wpis.contains("Exec=\"/opt/vy graf/bin/vy-graf\" %f\n")) << wpis.toStdString();
    EXPECT_TRUE(wpis.contains("MimeType=application/x-vy-graf;"));
    EXPECT_TRUE(Czytaj(a.path() + "/mime/packages/vy-graf.xml").contains("<glob pattern=\"*.vyc\"/>"));

    // Unchanged text: the file is not written again.
    const QString plik = a.path() + "/applications/vy-graf.desktop";
    const QDateTime przed = QFileInfo(plik).lastModified();
    // With the file read-only, an ordinary user's attempt to open it for writing fails, and a
    // replaced file would show a new modification time. The call must still report success, since
    // the association is already in place.
    QFile::setPermissions(plik, QFile::ReadOwner);
    EXPECT_TRUE(ZarejestrujRozszerzenie("vyc", "VY_GRAF", program, "vy-graf", a.path()));
    EXPECT_EQ(QFileInfo(plik).lastModified(), przed);
    // A name that would leave the folder is refused.
    EXPECT_FALSE(ZarejestrujRozszerzenie("../x", "VY_GRAF", program, "", a.path()));
}

// Gives each test a temporary FTP tree with one binary file, fresh certificates and a client. A
// test calls Start first and then passes Ustawienia to the client, because the port is known only
// from the running server.
class PobieranieFtp : public ::testing::Test {
protected:
    void SetUp() override
    {
        certs = testservers::UtworzCertyfikaty(dir.filePath("certs"));
        ASSERT_TRUE(certs.ok);
        // The CA file is set through a free function and not on the client, so it outlasts the
        // fixture object and TearDown has to clear it.
        platform::net::UstawPlikCA(certs.ca);
        QDir().mkpath(dir.filePath("ftp/Linki"));
        // The i / 251 term keeps the data from repeating every 256 bytes: byte 0 is 0, while byte
        // 256 is (3328 + 1) & 0xff = 1. A lost or doubled block therefore shows up. CR and LF
        // values occur too, for instance byte 1 is 13, so a text-mode transfer would damage the
        // data visibly.
        for (int i = 0; i < 30000; ++i) dane.append(char((i * 13 + i / 251) & 0xff));
        Zapisz(dir.filePath("ftp/Linki/dane.bin"), dane);
    }
    void TearDown() override { platform::net::UstawPlikCA(QString()); }
    // The options of the test are added after the common ones. It can be called again within one
    // test to restart with other options.
    bool Start(const QStringList& opcje)
    {
        QStringList a{"--root", dir.filePath("ftp"), "--cert", certs.cert, "--key", certs.key};
        return serwer.Uruchom("ftp_server.py", a + opcje, dir.filePath("ftp.log"));
    }
    TUstawieniaFTP Ustawienia(const QString& user = {}, const QString& haslo = {}) const
    {
        return {QStringLiteral("127.0.0.1:%1").arg(serwer.Port()), user, haslo};
    }

    // Members are destroyed in reverse order, so the server object goes before the folder that
    // holds its files and log.
    QTemporaryDir dir;
    testservers::Certyfikaty certs;
    testservers::Serwer serwer;
    QByteArray dane;
    TKlientFTP klient;
};

TEST_F(PobieranieFtp, AFileArrivesAndAMissingOneLeavesTheOlderCopy)
{
    ASSERT_TRUE(Start({}));
    klient.UstawUstawienia(Ustawienia());
    const QString lokalny = dir.filePath("lokalny.bin");
    ASSERT_TRUE(klient.Pobierz("/Linki/dane.bin", lokalny));
    EXPECT_EQ(Czytaj(lokalny), dane);

    // The old content differs from the served file, so the last check shows that a failed fetch
    // neither empties nor removes the local copy.
    Zapisz(lokalny, "stara kopia");
    EXPECT_FALSE(klient.Pobierz("/Linki/brak.txt", lokalny));
    EXPECT_EQ(Czytaj(lokalny), QByteArray("stara kopia"));
}

TEST_F(PobieranieFtp, AccountsAndPasswords)
{
    ASSERT_TRUE(Start({"--user", "jan", "--password", "sekret", "--tls", "required"}));
    const QString lokalny = dir.filePath("konto.bin");
    klient.UstawUstawienia(Ustawienia("jan", "sekret"));
    ASSERT_TRUE(klient.Pobierz("Linki/dane.bin", lokalny));
    EXPECT_EQ(Czytaj(lokalny), dane);
    // Removes the copy from the good login, so that the existence check below speaks for the
    // failed login alone.
    QFile::remove(lokalny);
    klient.UstawUstawienia(Ustawienia("jan", "zle"));
    EXPECT_FALSE(klient.Pobierz("Linki/dane.bin", lokalny));
    EXPECT_FALSE(QFile::exists(lokalny));

    // A server that refuses TLS never receives the password.
    ASSERT_TRUE(Start({"--user", "jan", "--password", "sekret", "--tls", "refused"}));
    QFile::remove(dir.filePath("ftp.log"));
    // The settings are built again so that they carry the port of the restarted server. User and
    // password are correct this time, which leaves the refused TLS as the reason for the failure.
    klient.UstawUstawienia(Ustawienia("jan", "sekret"));
    EXPECT_FALSE(klient.Pobierz("Linki/dane.bin", lokalny));
    EXPECT_FALSE(serwer.Log().contains("sekret"));
    EXPECT_FALSE(serwer.Log().contains("PASS"));
}

TEST(PobieranieFtpCisza, ASilentServerGivesFalseWithinTheTimeOuts)
{
    // Accepts the connection and never greets.
    QTcpServer cichy;
    // Listening is enough: the system completes the TCP connection without any accept call here,
    // and nothing in the test ever writes to it. The client has to give up on its own time-out.
    ASSERT_TRUE(cichy.listen(QHostAddress::LocalHost));
    TKlientFTP klient;
    klient.UstawUstawienia({QStringLiteral("127.0.0.1:%1").arg(cichy.serverPort()), {}, {}});
    QTemporaryDir dir;
    QElapsedTimer zegar;
    zegar.start();
    EXPECT_FALSE(klient.Pobierz("/Linki/x.txt", dir.filePath("x.txt")));
    // The limit is in milliseconds and covers the whole call, so several waits in a row must still
    // stay below eight seconds together.
    EXPECT_LT(zegar.elapsed(), 8000);
    EXPECT_FALSE(QFile::exists(dir.filePath("x.txt")));
}

TEST(Sonda, AListenerAnswersAClosedPortDoesNot)
{
    for (const QHostAddress& host : {QHostAddress(QHostAddress::LocalHost), QHostAddress(QHostAddress::LocalHostIPv6)}) {
        QTcpServer s;
        if (!s.listen(host)) continue;  // no IPv6 loopback on this machine
        // An IPv6 address needs brackets in a URL, otherwise its colons cannot be told from the
        // one before the port.
        const QString adres = host.protocol() == QAbstractSocket::IPv6Protocol
                                  ? QStringLiteral("http://[::1]:%1/").arg(s.serverPort())
                                  : QStringLiteral("http://127.0.0.1:%1/").arg(s.serverPort());
        EXPECT_TRUE(CzyJestInternet(adres)) << adres.toStdString();
        // Read before close, because a closed QTcpServer reports port 0. The probe itself reuses
        // the address text built earlier.
        const quint16 port = s.serverPort();
        s.close();
        EXPECT_FALSE(CzyJestInternet(adres)) << "closed port " << port;
    }
}
