// The news files against the local FTP server: a cached copy of the server's
// size and date is not fetched again, a changed one is, a server without SIZE
// and MDTM is asked every time, an unreachable one leaves the cache alone; the
// "_first" files follow the server; the version file is read and removed.
#include "shell/news_fetch.h"

#include "platform/net/net.h"
#include "climate/fixture_files.h"
#include "test_servers.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTcpServer>
#include <QTemporaryDir>

using namespace shell;

namespace {

using epwtest::Czytaj;
using epwtest::Zapisz;

void UstawCzas(const QString& plik, const QDateTime& czas)
{
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(czas, QFileDevice::FileModificationTime));
}

}  // namespace

class NowosciFtp : public ::testing::Test {
protected:
    void SetUp() override { Zapisz(dir.filePath("ftp/news/news_html_pl.txt"), "<p>nowosci</p>"); }
    bool Start(const QStringList& opcje = {})
    {
        if (!serwer.Uruchom("ftp_server.py", QStringList{"--root", dir.filePath("ftp")} + opcje, dir.filePath("ftp.log")))
            return false;
        klient.UstawUstawienia({QStringLiteral("127.0.0.1:%1").arg(serwer.Port()), {}, {}});
        return true;
    }
    int Pobrania()
    {
        const int n = int(serwer.Log().count("RETR"));
        QFile::remove(dir.filePath("ftp.log"));
        return n;
    }

    QTemporaryDir dir;
    testservers::Serwer serwer;
    TKlientFTP klient;
};

TEST_F(NowosciFtp, SizeAndDateDecideWhetherTheCopyIsFetched)
{
    ASSERT_TRUE(Start());
    const QString lokalny = dir.filePath("cache/news_html_pl.txt");
    const QString zdalny = "/news/news_html_pl.txt";
    const QDateTime serwera = QFileInfo(dir.filePath("ftp/news/news_html_pl.txt")).lastModified();

    // Same size, written 50 s before the server's date: up to date.
    Zapisz(lokalny, "<p>NOWOSCI</p>");
    UstawCzas(lokalny, serwera.addSecs(-50));
    EXPECT_TRUE(PobierzPlikFTPGdyZmieniony(klient, zdalny, lokalny));
    EXPECT_EQ(Pobrania(), 0);
    EXPECT_EQ(Czytaj(lokalny), "<p>NOWOSCI</p>");

    // Two minutes older than the server's copy: fetched.
    UstawCzas(lokalny, serwera.addSecs(-120));
    EXPECT_TRUE(PobierzPlikFTPGdyZmieniony(klient, zdalny, lokalny));
    EXPECT_EQ(Pobrania(), 1);
    EXPECT_EQ(Czytaj(lokalny), "<p>nowosci</p>");

    // One byte more: fetched.
    Zapisz(lokalny, "<p>nowosci</p>!");
    EXPECT_TRUE(PobierzPlikFTPGdyZmieniony(klient, zdalny, lokalny));
    EXPECT_EQ(Pobrania(), 1);
    EXPECT_EQ(Czytaj(lokalny), "<p>nowosci</p>");

    // Not on the server: the cached copy stays and counts.
    Zapisz(dir.filePath("cache/news.txt"), "stare");
    EXPECT_TRUE(PobierzPlikFTPGdyZmieniony(klient, "/news/news.txt", dir.filePath("cache/news.txt")));
    EXPECT_EQ(Czytaj(dir.filePath("cache/news.txt")), "stare");
    EXPECT_FALSE(PobierzPlikFTPGdyZmieniony(klient, "/news/news_en.txt", dir.filePath("cache/news_en.txt")));
}

TEST_F(NowosciFtp, AServerWithoutSizeAndDateIsAskedEveryTime)
{
    ASSERT_TRUE(Start({"--no-size", "--no-mdtm"}));
    const QString lokalny = dir.filePath("cache/news_html_pl.txt");
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(PobierzPlikFTPGdyZmieniony(klient, "/news/news_html_pl.txt", lokalny));
        EXPECT_EQ(Pobrania(), 1) << "start " << i;
    }
}

TEST(NowosciBezSerwera, AnUnreachableServerLeavesTheCache)
{
    QTcpServer zamkniety;
    ASSERT_TRUE(zamkniety.listen(QHostAddress::LocalHost));
    const quint16 port = zamkniety.serverPort();
    zamkniety.close();
    TKlientFTP klient;
    klient.UstawUstawienia({QStringLiteral("127.0.0.1:%1").arg(port), {}, {}});
    QTemporaryDir dir;
    Zapisz(dir.filePath("news.txt"), "stare");
    EXPECT_TRUE(PobierzPlikFTPGdyZmieniony(klient, "/news/news.txt", dir.filePath("news.txt")));
    EXPECT_EQ(Czytaj(dir.filePath("news.txt")), "stare");
    EXPECT_FALSE(PobierzPlikFTPGdyZmieniony(klient, "/news/news_en.txt", dir.filePath("news_en.txt")));
}

TEST_F(NowosciFtp, FirstFilesFollowTheServerAndTheVersionFileIsRemoved)
{
    Zapisz(dir.filePath("ftp/news/news_html_en_first.txt"), "<p>first</p>");
    Zapisz(dir.filePath("ftp/news/vy_graf_ver.txt"), "\xEF\xBB\xBF" "1.9.0\r\nhttps://h/setup.exe\r\n");
    ASSERT_TRUE(Start());
    const QString cache = dir.filePath("cache");
    Zapisz(cache + "/news_html_pl_first.txt", "<p>old first</p>");
    OdswiezPlikiNowosci(klient, cache);
    EXPECT_FALSE(QFile::exists(cache + "/news_html_pl_first.txt")) << "gone from the server, gone here";
    EXPECT_EQ(Czytaj(cache + "/news_html_en_first.txt"), "<p>first</p>");
    EXPECT_EQ(Czytaj(cache + "/news_html_pl.txt"), "<p>nowosci</p>");
    // The English first page wins over the Polish kept one only for English.
    EXPECT_EQ(ZbudujStroneNowosci(cache, false, "x"), "<p>first</p>");
    EXPECT_EQ(ZbudujStroneNowosci(cache, true, "x"), "<p>nowosci</p>");

    QTemporaryDir prywatny;
    EXPECT_EQ(PobierzPlikWersji(klient, prywatny.path(), false), QStringList({"1.9.0", "https://h/setup.exe"}));
    EXPECT_EQ(PobierzPlikWersji(klient, prywatny.path(), true), QStringList({"1.9.0", "https://h/setup.exe"}));
    EXPECT_TRUE(QDir(prywatny.path()).isEmpty());

    const QString k = KatalogPrywatny();
    ASSERT_FALSE(k.isEmpty());
    EXPECT_EQ(QFileInfo(k).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther |
                                            QFile::ExeGroup | QFile::ExeOther),
              QFileDevice::Permissions());
    EXPECT_EQ(KatalogPrywatny(), k) << "one folder for the run";
}
