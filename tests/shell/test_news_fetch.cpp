// The news files against the local FTP server: a cached copy of the server's
// size and date is not fetched again, a changed one is, a server without SIZE
// and MDTM is asked every time, an unreachable one leaves the cache alone; the
// "_first" files follow the server; the version file is read and removed and
// counts as the maker's only under the maker's signature; every file is bounded
// in size and time.
#include "shell/news_fetch.h"

#include "platform/crypto/signature.h"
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
    EXPECT_EQ(PobierzPlikWersji(klient, prywatny.path(), false).linie, QStringList({"1.9.0", "https://h/setup.exe"}));
    EXPECT_EQ(PobierzPlikWersji(klient, prywatny.path(), true).linie, QStringList({"1.9.0", "https://h/setup.exe"}));
    EXPECT_TRUE(QDir(prywatny.path()).isEmpty());

    const QString k = KatalogPrywatny();
    ASSERT_FALSE(k.isEmpty());
    EXPECT_EQ(QFileInfo(k).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther |
                                            QFile::ExeGroup | QFile::ExeOther),
              QFileDevice::Permissions());
    EXPECT_EQ(KatalogPrywatny(), k) << "one folder for the run";
}

// The version file is the maker's only when its detached signature verifies
// under the maker's key: a missing signature, a stranger's, or the maker's
// signature of other bytes leave it unsigned; the signature file goes too.
TEST_F(NowosciFtp, TheVersionFileIsSignedOnlyUnderTheMakersKey)
{
    testservers::KluczePodpisu klucze;
    ASSERT_TRUE(klucze.ok());
    platform::crypto::UstawKluczProducenta(Czytaj(klucze.Publiczny()));
    const QString plik = dir.filePath("ftp/news/vy_graf_ver.txt");
    const QString inny = dir.filePath("inny.txt");
    Zapisz(inny, "9.9.9\r\nhttps://h/other.exe\r\n");
    ASSERT_TRUE(Start());
    const struct {
        const char* przypadek;
        QString klucz;      // empty: no signature file
        bool innychBajtow;  // the signature is of other bytes
        bool podpisany;
    } przypadki[] = {
        {"no signature", {}, false, false},
        {"a stranger's", klucze.obcy, false, false},
        {"of other bytes", klucze.prywatny, true, false},
        {"the maker's", klucze.prywatny, false, true},
    };
    QTemporaryDir prywatny;
    for (const auto& p : przypadki) {
        Zapisz(plik, "1.9.0\r\nhttps://h/setup.exe\r\n");
        QFile::remove(plik + ".sig");
        if (!p.klucz.isEmpty()) {
            ASSERT_TRUE(testservers::Podpisz(p.innychBajtow ? inny : plik, p.klucz, plik + ".sig", "ed25519"));
        }
        const TPlikWersji w = PobierzPlikWersji(klient, prywatny.path(), true);
        EXPECT_EQ(w.linie, QStringList({"1.9.0", "https://h/setup.exe"})) << p.przypadek;
        EXPECT_EQ(w.podpisany, p.podpisany) << p.przypadek;
        EXPECT_TRUE(QDir(prywatny.path()).isEmpty()) << p.przypadek;
    }
    platform::crypto::UstawKluczProducenta(QByteArray());
    EXPECT_FALSE(PobierzPlikWersji(klient, prywatny.path(), true).podpisany) << "no key, nothing verifies";
}

// Every file of the maker's server is bounded: one that never ends, one that
// trickles a byte at a time and one a byte over its cap fail, leaving the
// cached news as it was, no version lines, no link list and no partial file.
TEST_F(NowosciFtp, EndlessTricklingAndOversizedFilesLeaveNothing)
{
    const platform::net::Granice dawne = platform::net::GraniceTekstu;
    platform::net::GraniceTekstu = {4096, 1500};
    const QByteArray dziesiec = "10 bajtow.";
    const struct {
        const char* rodzaj;
        QStringList opcje;
        QByteArray news, wersja, link;  // the files as they lie on the server
    } przypadki[] = {
        // Without SIZE nothing announces a length: only the cap and the time stop these.
        {"endless", {"--endless", "news.txt", "--no-size"}, dziesiec, {}, {}},
        {"trickle", {"--trickle", "news.txt", "--no-size"}, dziesiec, {}, {}},
        {"one byte over", {}, QByteArray(4097, 'n'), {}, QByteArray(4097, 'l')},
        // The update's check asks only for a file of a size above 0: these lie about theirs.
        {"endless version", {"--endless", "vy_graf_ver.txt"}, {}, dziesiec, {}},
        {"trickling version", {"--trickle", "vy_graf_ver.txt"}, {}, dziesiec, {}},
        {"version one byte over", {}, {}, "1.9.0\r\n" + QByteArray(kMaksPlikuWersji + 1 - 7, ' '), {}},
        {"endless link list", {"--endless", "link_YoutubePL.txt", "--no-size"}, {}, {}, dziesiec},
    };
    const QString cache = dir.filePath("cache");
    for (const auto& p : przypadki) {
        QDir(dir.filePath("ftp")).removeRecursively();
        QDir(cache).removeRecursively();
        if (!p.news.isEmpty()) Zapisz(dir.filePath("ftp/news/news.txt"), p.news);
        if (!p.wersja.isEmpty()) Zapisz(dir.filePath("ftp/news/vy_graf_ver.txt"), p.wersja);
        if (!p.link.isEmpty()) Zapisz(dir.filePath("ftp/Linki/link_YoutubePL.txt"), p.link);
        ASSERT_TRUE(Start(p.opcje)) << p.rodzaj;
        if (!p.news.isEmpty()) {
            Zapisz(cache + "/news.txt", "stare");
            EXPECT_TRUE(PobierzPlikFTPGdyZmieniony(klient, "/news/news.txt", cache + "/news.txt")) << p.rodzaj;
            EXPECT_EQ(Czytaj(cache + "/news.txt"), "stare") << p.rodzaj;
        }
        if (!p.wersja.isEmpty()) {
            QTemporaryDir prywatny;
            EXPECT_TRUE(PobierzPlikWersji(klient, prywatny.path(), true).linie.isEmpty()) << p.rodzaj;
            EXPECT_TRUE(QDir(prywatny.path()).isEmpty()) << p.rodzaj;
        }
        if (!p.link.isEmpty()) {
            KlientFTPOknaGlownego().UstawUstawienia({QStringLiteral("127.0.0.1:%1").arg(serwer.Port()), {}, {}});
            EXPECT_FALSE(PobierzPlikFTP("/Linki/link_YoutubePL.txt", cache + "/link.txt")) << p.rodzaj;
        }
        EXPECT_EQ(QDir(cache).entryList(QDir::Files | QDir::Hidden), p.news.isEmpty() ? QStringList() : QStringList{"news.txt"})
            << p.rodzaj;
    }
    platform::net::GraniceTekstu = dawne;
}
