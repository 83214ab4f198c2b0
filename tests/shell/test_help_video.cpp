// Help-video links: the language's list, a window's line taken only when it is a
// web address, and the fetch into a private temporary file that is removed after.
#include "shell/help_video.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Points TMPDIR at `folder` for one test and restores it afterwards.
class Temp {
public:
    // The value alone is not enough: qgetenv gives an empty text both for an empty variable and
    // for one that is not set.
    explicit Temp(const QString& folder) : stary_(qgetenv("TMPDIR")), byl_(qEnvironmentVariableIsSet("TMPDIR"))
    {
        qputenv("TMPDIR", QFile::encodeName(folder));
    }
    // Runs as well when a failed ASSERT leaves the test early, so the next test does not inherit
    // the folder.
    ~Temp()
    {
        if (byl_) qputenv("TMPDIR", stary_);
        else qunsetenv("TMPDIR");
    }

private:
    QByteArray stary_;
    bool byl_;
};

}  // namespace

TEST(HelpVideo, ListOfTheInterfaceLanguage)
{
    EXPECT_EQ(shell::ListaFilmowPomocy(true), "/Linki/link_YoutubePL.txt");
    EXPECT_EQ(shell::ListaFilmowPomocy(false), "/Linki/link_YoutubeEN.txt");
}

TEST(HelpVideo, TheWindowsLineOnlyWhenItIsAWebAddress)
{
    struct Wiersz {
        const char* lista;
        int linia;
        const char* link;
    };
    const Wiersz tabela[] = {
        {"a\nb\nc\nhttps://example.org/kze\ne\n", 4, "https://example.org/kze"},
        {"a\r\nb\r\nc\r\n http://example.org/v?x=1 \r\n", 4, "http://example.org/v?x=1"},
        {"1\n2\n3\n4\n5\n6\n7\nHTTPS://www.youtube.com/watch?v=abc\r\n", 8, "https://www.youtube.com/watch?v=abc"},
        {"a\nhttps://example.org/2\n", 1, ""},   // another window's line
        {"https://example.org/1\nb\nc\n", 4, ""},  // three lines
        {"a\nb\nc\n\n", 4, ""},                     // an empty line
        {"a\nb\nc\nfile:///etc/passwd\n", 4, ""},
        {"a\nb\nc\ncalc.exe\n", 4, ""},
        {"a\nb\nc\njavascript:alert(1)\n", 4, ""},
        {"a\nb\nc\nhttps://\n", 4, ""},
        {"https://example.org/0\n", 0, ""},
        {"", 1, ""},
    };
    for (const Wiersz& w : tabela)
        EXPECT_EQ(shell::LinkFilmuPomocy(QString::fromUtf8(w.lista), w.linia).toString(), w.link)
            << w.lista << " line " << w.linia;
}

TEST(HelpVideo, FetchedIntoAPrivateFileThatIsRemoved)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const Temp temp(tmp.path());
    QString zapytany, lokalny;
    QByteArray lista = "1\n2\n3\nhttps://example.org/kze\n";
    // Stands in for the download: it notes both paths, so the test can look for the local file
    // later, and reports success only when every byte was written.
    const shell::TPobierzPlik pobierz = [&](const QString& zdalny, const QString& plik) {
        zapytany = zdalny;
        lokalny = plik;
        QFile f(plik);
        return f.open(QIODevice::WriteOnly) && f.write(lista) == lista.size();
    };
    EXPECT_EQ(shell::PobierzLinkFilmuPomocy("/Linki/link_YoutubeEN.txt", 4, pobierz), QUrl("https://example.org/kze"));
    EXPECT_EQ(zapytany, "/Linki/link_YoutubeEN.txt");
    // Canonical paths are compared because the temporary folder may be reached through a symbolic
    // link.
    EXPECT_EQ(QFileInfo(lokalny).dir().canonicalPath(), QDir(tmp.path()).canonicalPath());
    EXPECT_TRUE(QFileInfo(lokalny).fileName().startsWith("link_YoutubeEN_")) << lokalny.toStdString();
    EXPECT_FALSE(QFile::exists(lokalny));

    // A fetch that brings nothing opens nothing, and leaves nothing behind.
    const shell::TPobierzPlik nic = [&](const QString&, const QString& plik) {
        lokalny = plik;
        return false;
    };
    EXPECT_TRUE(shell::PobierzLinkFilmuPomocy("/Linki/link_YoutubePL.txt", 4, nic).isEmpty());
    EXPECT_FALSE(QFile::exists(lokalny));
    // Looks at the whole folder, so a leftover under some other name would be found too.
    EXPECT_TRUE(QDir(tmp.path()).isEmpty());
}

TEST(HelpVideo, NoTemporaryFolderNoFetch)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    // "brak" is never created, so no temporary file can be made there and the fetch must not even
    // be called.
    const Temp temp(tmp.filePath("brak"));
    bool pobrano = false;
    // The assignment is also the result: the call is noted and reported as a success, so an empty
    // link cannot come from a failed fetch.
    const shell::TPobierzPlik pobierz = [&](const QString&, const QString&) { return pobrano = true; };
    EXPECT_TRUE(shell::PobierzLinkFilmuPomocy("/Linki/link_YoutubePL.txt", 4, pobierz).isEmpty());
    EXPECT_FALSE(pobrano) << "nothing is written beside the missing folder";
}
