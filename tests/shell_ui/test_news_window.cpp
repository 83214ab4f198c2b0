// The news window driven through its handlers: offline with nothing cached, the
// refresh against the local FTP server (the English plain news as text, the
// update window offered only for a newer version the maker signed), nothing
// fetched by an activation in a batch run, and the page's links.
#include "shell/ui/shell_windows.h"

#include "core/interface_state.h"
#include "core/language_table.h"
#include "platform/crypto/signature.h"
#include "selftest/batch_mode.h"
#include "shell/news/news_text.h"
#include "shell/news_fetch.h"
#include "climate/fixture_files.h"
#include "test_servers.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <atomic>

using namespace shell;

namespace {

using epwtest::Czytaj;
using epwtest::Zapisz;

}  // namespace

// A test sets up the files and the probe, calls Aktywuj to run one activation to its end, then
// checks the page, the cache folder and the three recording lists. Callbacks stand in for message
// boxes, the browser and modal windows, so nothing waits for a user.
class OknoNowosci : public ::testing::Test {
protected:
    // One key pair serves the whole suite; SetUp installs its public half and Serwer signs with
    // the private one.
    static void SetUpTestSuite() { klucze = new testservers::KluczePodpisu; }
    static void TearDownTestSuite() { delete klucze; }
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running without keys.
        ASSERT_TRUE(klucze->ok());
        platform::crypto::UstawKluczProducenta(Czytaj(klucze->Publiczny()));
        qputenv("VYGRAF_DATA", instalacja.path().toUtf8());
        // Placeholder texts such as L733 show which table entry a message used, whatever the
        // translations say.
        for (int n : {296, 733, 1168}) core::TekstyJezyka[n] = QStringLiteral("L%1").arg(n);
        core::InterfaceState::instance().setLanguageNumber(2);
        // This global outlives the window, so a version left by an earlier test would spoil the
        // isEmpty checks.
        WersjaZdalnaTekst.clear();
        okno.FolderNowosci = cache.path();
        okno.Komunikat = [this](const QString& t, const QString& k) { komunikaty << t + "|" + k; };
        okno.OtworzAdres = [this](const QUrl& u) { otwarte << u.toString(); return true; };
        // Recording the name instead of running the dialog keeps the modal loop from blocking the
        // test.
        okno.PokazModalnie = [this](QDialog* d) { pokazane << d->objectName(); };
        Form6 = &aktualizacja;
    }
    void TearDown() override
    {
        // TearDown runs before the fixture's members are destroyed, so the global pointer is
        // cleared while aktualizacja still exists.
        Form6 = nullptr;
        platform::crypto::UstawKluczProducenta(QByteArray());
        for (int n : {296, 733, 1168}) core::TekstyJezyka[n].clear();
        core::InterfaceState::instance().setLanguageNumber(1);
    }
    // Runs one activation and pumps events until the refresh ends, for at most 30 seconds. The
    // assertion returns from this helper alone, so the calling test carries on with the failure
    // recorded.
    void Aktywuj()
    {
        okno.FormActivate();
        QElapsedTimer t;
        t.start();
        while (okno.Trwa() && t.elapsed() < 30000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_FALSE(okno.Trwa());
    }
    // The version file, signed by the maker unless `podpisany` is false.
    bool Serwer(const QString& wersja, bool podpisany = true)
    {
        // English exists as plain text and Polish as HTML; with no English HTML page, the window
        // has to fall back to the text.
        Zapisz(ftp.filePath("news/news_en.txt"), "a < b & c");
        Zapisz(ftp.filePath("news/news_html_pl.txt"), "<p>po polsku</p>");
        const QString plik = ftp.filePath("news/vy_graf_ver.txt");
        // The first line is the version, the second the installer's address.
        Zapisz(plik, wersja.toUtf8() + "\r\nhttps://h/setup.exe\r\n");
        // The old signature goes first, so an unsigned call cannot find one left by an earlier
        // call.
        QFile::remove(plik + ".sig");
        if (podpisany && !testservers::Podpisz(plik, klucze->prywatny, plik + ".sig", "ed25519")) return false;
        if (!serwer.Uruchom("ftp_server.py", {"--root", ftp.path()}, QString())) return false;
        // The port is read after the server has started, then handed to the window's FTP client.
        okno.IdFTP1.UstawUstawienia({QStringLiteral("127.0.0.1:%1").arg(serwer.Port()), {}, {}});
        okno.SprawdzInternet = [] { return true; };
        return true;
    }

    static inline testservers::KluczePodpisu* klucze = nullptr;
    // Members are destroyed in reverse order, so okno goes before the server and the temporary
    // folders.
    QTemporaryDir instalacja, cache, ftp;
    testservers::Serwer serwer;
    TForm6 aktualizacja;
    TForm19 okno;
    QStringList komunikaty, otwarte, pokazane;
};

TEST_F(OknoNowosci, OfflineWithoutAnyFileAnEmptyPage)
{
    okno.SprawdzInternet = [] { return false; };
    Aktywuj();
    EXPECT_EQ(okno.Strona, StronaZTekstu(QString()));
    // The offscreen screen is smaller than 1440 × 900.
    EXPECT_EQ(komunikaty, QStringList({"VY GRAF|L733", "VY GRAF INFO|L296"}));
    EXPECT_TRUE(Czytaj(cache.filePath("vynews.html")).startsWith("\xEF\xBB\xBF<!DOCTYPE html>"));
    EXPECT_TRUE(pokazane.isEmpty());
    EXPECT_EQ(okno.size(), QSize(1000, 680));

    // Offline, the installation's news text is shown.
    Zapisz(instalacja.filePath("news.txt"), "\xEF\xBB\xBFwersja <2>");
    // Closing ends this showing; a further activation within the same showing would not refresh
    // again.
    okno.done(0);
    Aktywuj();
    EXPECT_EQ(okno.Strona, StronaZTekstu("wersja <2>"));
}

TEST_F(OknoNowosci, OnlineTheEnglishTextAndANewerVersionOpensTheUpdate)
{
    ASSERT_TRUE(Serwer("1.9.0"));
    Aktywuj();
    EXPECT_EQ(okno.Strona, StronaZTekstu("a < b & c")) << "no English page: the English text, '<' literal";
    EXPECT_TRUE(okno.Strona.contains("a &lt; b &amp; c"));
    EXPECT_EQ(Czytaj(cache.filePath("news_html_pl.txt")), "<p>po polsku</p>");
    EXPECT_EQ(WersjaZdalnaTekst, "1.9.0");
    EXPECT_EQ(pokazane, QStringList({"Form6"}));
    EXPECT_FALSE(komunikaty.contains("VY GRAF INFO|L296"));
    EXPECT_TRUE(QDir(KatalogPrywatny()).entryList(QDir::Files).isEmpty()) << "the version file is removed";

    // A second activation in the same showing (after the update window) repeats nothing.
    okno.FormActivate();
    // No events are pumped here, so a refresh started by the second call would still be seen
    // running.
    EXPECT_FALSE(okno.Trwa());
    EXPECT_EQ(pokazane.size(), 1);
}

TEST_F(OknoNowosci, ABatchRunActivationFetchesNothing)
{
    // The server is ready and offers a newer version, so the missing fetch can be put down to the
    // batch flag alone.
    ASSERT_TRUE(Serwer("1.9.0"));
    // The probe counts its calls and reports online, as the count is above 0 after the increment;
    // atomic keeps it right even from another thread.
    std::atomic<int> sondy = 0;
    okno.SprawdzInternet = [&sondy] { return ++sondy > 0; };
    selftest::TrybWsadowy = true;
    okno.FormActivate();
    selftest::TrybWsadowy = false;
    EXPECT_FALSE(okno.Trwa());
    EXPECT_EQ(sondy, 0);
    EXPECT_FALSE(QFile::exists(cache.filePath("news_html_pl.txt")));
    EXPECT_TRUE(WersjaZdalnaTekst.isEmpty()) << "no version check";
    EXPECT_TRUE(komunikaty.isEmpty() && pokazane.isEmpty());

    // The same window outside the run fetches as it always did.
    Aktywuj();
    EXPECT_EQ(sondy, 1);
    EXPECT_EQ(WersjaZdalnaTekst, "1.9.0");
}

TEST_F(OknoNowosci, TheSameOrNoVersionOrAnUnsignedOneOffersNothing)
{
    ASSERT_TRUE(Serwer("1.9.0", false));
    Aktywuj();
    EXPECT_TRUE(pokazane.isEmpty()) << "a version file the maker did not sign";
    EXPECT_TRUE(WersjaZdalnaTekst.isEmpty());
    serwer.Zatrzymaj();
    // These files are signed, so their text is stored, but an equal version, a non-numeric part
    // and an empty line must not open the update window.
    for (const char* wersja : {"1.8.170", "1.8.x", ""}) {
        ASSERT_TRUE(Serwer(wersja));
        pokazane.clear();
        komunikaty.clear();
        okno.done(0);
        Aktywuj();
        EXPECT_TRUE(pokazane.isEmpty()) << wersja;
        EXPECT_EQ(komunikaty, QStringList({"VY GRAF|L733"})) << wersja;
        EXPECT_EQ(WersjaZdalnaTekst, QString::fromLatin1(wersja));
    }
}

TEST_F(OknoNowosci, OnlyWebLinksLeaveAndNothingElseIsLoaded)
{
    okno.SprawdzInternet = [] { return false; };
    Zapisz(cache.filePath("news_html_en.txt"),
           "<p><a href=\"https://www.vy-graf.com/x\">w</a> <a href=\"file:///etc/passwd\">f</a> <img src=\"file:///x.png\"></p>");
    Aktywuj();
    const QString strona = okno.WB->toHtml();
    for (const char* adres : {"https://www.vy-graf.com/x", "HTTP://example.com/", "file:///etc/passwd",
                              "javascript:alert(1)", "other.html", "#top"})
        emit okno.WB->anchorClicked(QUrl(QString::fromLatin1(adres)));
    EXPECT_EQ(otwarte, QStringList({"https://www.vy-graf.com/x", "http://example.com/"}));
    EXPECT_EQ(okno.WB->toHtml(), strona) << "the page stays";
    EXPECT_TRUE(okno.WB->source().isEmpty());
    EXPECT_FALSE(okno.WB->loadResource(QTextDocument::ImageResource, QUrl("file:///x.png")).isValid());

    // The close button: 130 × 32, 8 px from the bar's top, centred.
    okno.resize(900, 600);
    okno.show();
    // Pending layout work has to run before the button's geometry is read.
    QCoreApplication::processEvents();
    const QRect r = okno.PrzyciskZamknij->geometry();
    EXPECT_EQ(r.size(), QSize(130, 32));
    EXPECT_EQ(r.top(), 8);
    // Integer halves: a bar 900 px wide would put the button at (900 - 130) / 2 = 385.
    EXPECT_EQ(r.left(), (okno.PasekDolny->width() - 130) / 2);
    okno.PrzyciskZamknij->click();
    EXPECT_FALSE(okno.isVisible());
}
