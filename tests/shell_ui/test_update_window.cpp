// The update window driven through its handlers against local servers: the
// check on the FTP server that offers only a strictly newer version the maker
// signed, the installer's download over https with its name and progress,
// every failed download (an endless, trickling or oversized one among them)
// keeping nothing, and the install step that starts only a file signed by the
// maker.
#include "shell/ui/shell_windows.h"

#include "chart/chart_document.h"
#include "core/language_table.h"
#include "platform/crypto/signature.h"
#include "platform/net/net.h"
#include "shell/news_fetch.h"
#include "shell/ui/image_cache.h"
#include "climate/fixture_files.h"
#include "test_servers.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>

using namespace shell;

namespace {

using epwtest::Czytaj;
using epwtest::Zapisz;

// One message the window wanted to show, recorded by the fixture in place of a modal box.
struct Komunikat {
    QMessageBox::Icon ikona;
    QString tytul, tekst;
};

}  // namespace

// Runs the update window without showing it. Messages, opened addresses and the request to close
// the program land in members that the tests read.
class Aktualizacja : public ::testing::Test {
public:
    static void SetUpTestSuite()
    {
        // The keys and certificates are made once and shared by all tests of the suite.
        klucze = new testservers::KluczePodpisu;
    }
    static void TearDownTestSuite() { delete klucze; }
    void SetUp() override
    {
        // A failed assertion in SetUp skips the test body, so no test runs without keys.
        ASSERT_TRUE(klucze->ok());
                // Lets https connections to the local server verify against the test certificate
                // authority.
                platform::net::UstawPlikCA(klucze->certs.ca);
        // The test's public key takes the maker's place: files signed with `prywatny` count as the
        // maker's, those signed with `obcy` do not.
        platform::crypto::UstawKluczProducenta(Czytaj(klucze->Publiczny()));
        // Each text becomes its own number, such as "L334", so an assertion tells which message
        // was chosen whatever the language.
        for (int n : {330, 332, 334, 335, 414, 415, 416, 417, 418}) core::TekstyJezyka[n] = QStringLiteral("L%1").arg(n);
        // Emptied first, so that a later check for no files speaks of this test's download alone.
        QDir(KatalogPrywatny()).removeRecursively();
        okno.Komunikat = [this](QMessageBox::Icon i, const QString& t, const QString& k) { komunikaty.push_back({i, t, k}); };
        // Returning true reports the file as opened, without starting anything.
        okno.OtworzAdres = [this](const QUrl& u) { otwarte << u; return true; };
        okno.ZamknijOknoGlowne = [this] { ++zamkniecia; };
        // 30000 repeatable bytes. The i / 13 term keeps the pattern from repeating every 256
        // bytes: byte 0 is 0, byte 256 is (1792 + 19) & 0xff = 19.
        for (int i = 0; i < 30000; ++i) instalator.append(char((i * 7 + i / 13) & 0xff));
    }
    void TearDown() override
    {
        // The authority, the key, the texts and the chart flags are globals, so they are cleared
        // for whichever test comes next.
        platform::net::UstawPlikCA(QString());
        platform::crypto::UstawKluczProducenta(QByteArray());
        for (int n : {330, 332, 334, 335, 414, 415, 416, 417, 418}) core::TekstyJezyka[n].clear();
        WersjaZdalnaTekst.clear();
        WykresZmieniony = false;
    }
    // The installer at /files/setup.exe, signed by `klucz` (none: no .sig), and the routes.
    void Serwer(const QString& klucz, const QJsonObject& trasy = {})
    {
        const QString plik = www.filePath("files/setup.exe");
        Zapisz(plik, instalator);
        // An empty key writes no signature but does not remove one left by an earlier call; a
        // caller that needs it gone deletes it. The braces keep the assertion macro from tangling
        // with the if.
        if (!klucz.isEmpty()) { ASSERT_TRUE(testservers::Podpisz(plik, klucz, plik + ".sig", "ed25519")); }
        // With no routes given this is an empty object, and the installer is requested by its
        // plain path.
        Zapisz(www.filePath("routes.json"), QJsonDocument(trasy).toJson());
        ASSERT_TRUE(testservers::UruchomHttp(serwer, www.path(), www.filePath("routes.json"), &klucze->certs, QString()));
    }
    // Asks the server for its port, so call it after Serwer(), and again after a restart.
    QString Adres(const QString& sciezka, const char* schemat = "https") const
    {
        return QStringLiteral("%1://127.0.0.1:%2%3").arg(QLatin1String(schemat)).arg(serwer.Port()).arg(sciezka);
    }
    // Downloads run on the event loop, so events are pumped in slices of at most 20 ms until the
    // window is idle. After 30 s the wait gives up and the assertion fails.
    void Czekaj()
    {
        QElapsedTimer t;
        t.start();
        while (okno.Trwa() && t.elapsed() < 30000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_FALSE(okno.Trwa());
    }
    // Step 2 as a signed check of a newer version leaves it.
    void Pobierz(const QString& adres)
    {
        // The remote number lies above the installed one, and the step's controls are switched on
        // by hand, so no check on the FTP server is needed first. The installer's digest is left
        // as it is.
        okno.NumerZdalny = 190;
        okno.NumerZainstalowany = 170;
        okno.GroupBox17->setEnabled(true);
        okno.Button2->setEnabled(true);
        okno.AdresAktualizacji = adres;
        okno.Button2Click();
        Czekaj();
    }
    QStringList Pliki() const { return QDir(KatalogPrywatny()).entryList(QDir::Files); }

    static inline testservers::KluczePodpisu* klucze = nullptr;
    QTemporaryDir www;
    testservers::Serwer serwer;
    QByteArray instalator;
    TForm6 okno;
    std::vector<Komunikat> komunikaty;
    QList<QUrl> otwarte;
    int zamkniecia = 0;
};

TEST_F(Aktualizacja, FailedDownloadsKeepNothingAndLeaveTheButtonOn)
{
    Serwer(klucze->prywatny, QJsonObject{{"/missing", QJsonObject{{"status", 404}, {"body", "not here"}}}});
    // A missing page, plain http and an ftp address: each must end in the same error state.
    for (const QString& adres : {Adres("/missing"), Adres("/files/setup.exe", "http"), QStringLiteral("ftp://h/x.exe")}) {
        komunikaty.clear();
        Pobierz(adres);
        // Asserted, not just expected, because the next lines index the first message.
        ASSERT_EQ(komunikaty.size(), 1u) << adres.toStdString();
        EXPECT_EQ(komunikaty[0].ikona, QMessageBox::Critical);
        EXPECT_EQ(komunikaty[0].tytul, "Download error");
        EXPECT_FALSE(komunikaty[0].tekst.isEmpty());
        // Stays on so that the user can try again.
        EXPECT_TRUE(okno.Button2->isEnabled());
        EXPECT_EQ(okno.Label61->text(), "Error");
        // The 404 reply has a body, and that text must not be left behind as an installer.
        EXPECT_TRUE(Pliki().isEmpty()) << Pliki().join(' ').toStdString();
        EXPECT_FALSE(okno.Button5->isEnabled());
    }
}

TEST_F(Aktualizacja, EndlessTricklingAndOversizedInstallersFailAndKeepNothing)
{
    const platform::net::Granice dawne = platform::net::GraniceInstalatora;
    // The size cap equals the installer's 30000 bytes, and the time limit of 1500 ms is reported
    // rounded up, as "2 s". The limits are global, so the old ones are put back at the end.
    platform::net::GraniceInstalatora = {qint64(instalator.size()), 1500};
    // "/over" sends 30001 bytes, one above the cap, and announces them. "/over_no_length" sends as
    // many without a length, so the excess can be noticed only while bytes arrive.
    Serwer(klucze->prywatny, QJsonObject{{"/endless", QJsonObject{{"endless", true}}},
                                         {"/trickle", QJsonObject{{"trickle", 0.2}}},
                                         {"/over", QJsonObject{{"body_size", qint64(instalator.size()) + 1}}},
                                         {"/over_no_length",
                                          QJsonObject{{"body_size", qint64(instalator.size()) + 1}, {"no_length", true}}}});
    const struct {
        const char* sciezka;
        const char* opis;
    } przypadki[] = {
        {"/endless", "larger than 30000 bytes"},
        {"/trickle", "no complete reply within 2 s"},
        {"/over", "larger than 30000 bytes"},
        {"/over_no_length", "larger than 30000 bytes"},
    };
    for (const auto& p : przypadki) {
        komunikaty.clear();
        Pobierz(Adres(p.sciezka));
        ASSERT_EQ(komunikaty.size(), 1u) << p.sciezka;
        EXPECT_EQ(komunikaty[0].tytul, "Download error");
        EXPECT_TRUE(komunikaty[0].tekst.contains(QLatin1String(p.opis))) << komunikaty[0].tekst.toStdString();
        EXPECT_TRUE(Pliki().isEmpty()) << p.sciezka << " " << Pliki().join(' ').toStdString();
        EXPECT_FALSE(okno.Button5->isEnabled());
    }
    // Exactly at the cap it arrives.
    komunikaty.clear();
    // 30000 bytes against a cap of 30000: the limit itself is still allowed.
    Pobierz(Adres("/files/setup.exe"));
    EXPECT_TRUE(komunikaty.empty());
    EXPECT_TRUE(okno.Button5->isEnabled());
    platform::net::GraniceInstalatora = dawne;
}

TEST_F(Aktualizacja, ASignedInstallerUnderItsHeaderNameIsOpenedAndTheProgramCloses)
{
    // The address ends in "named" while the header gives another name, with a space in it. The
    // signature is served at the download address plus ".sig".
    Serwer(klucze->prywatny, QJsonObject{
                          {"/named", QJsonObject{{"body_file", "files/setup.exe"},
                                                 {"headers", QJsonObject{{"Content-Disposition",
                                                                          "attachment; filename=\"setup 2.exe\""}}}}},
                          {"/named.sig", QJsonObject{{"body_file", "files/setup.exe.sig"}}}});
    Pobierz(Adres("/named"));
    // The streamed text is evaluated only on failure, when there is a first message to read.
    ASSERT_TRUE(komunikaty.empty()) << komunikaty[0].tekst.toStdString();
    EXPECT_EQ(okno.PlikAktualizacji, "setup 2.exe");
    EXPECT_EQ(Czytaj(okno.SciezkaInstalatora()), instalator);
    EXPECT_TRUE(okno.Button5->isEnabled() && okno.GroupBox18->isEnabled());
    EXPECT_EQ(okno.Label72->text(), "L415");
    EXPECT_EQ(okno.Label61->text(), "L335");
    EXPECT_TRUE(okno.Label73->text().isEmpty() && okno.Label74->text().isEmpty());
    // isHidden() reports what was hidden explicitly; isVisible() would be false for every picture,
    // since the window itself is not shown.
    EXPECT_TRUE(okno.Image4->isHidden() && !okno.Image5->isHidden());

    // Up to here the file has only been stored; this step checks the signature and then opens it.
    okno.Button5Click();
    ASSERT_EQ(komunikaty.size(), 1u);
    EXPECT_EQ(komunikaty[0].tekst, "L416");
    // Exactly one address, the stored file as a local URL, and one request to close the program.
    EXPECT_EQ(otwarte, QList<QUrl>({QUrl::fromLocalFile(okno.SciezkaInstalatora())}));
    EXPECT_EQ(zamkniecia, 1);
}

TEST_F(Aktualizacja, AChangedByteAnotherKeyOrNoSignatureStartsNothing)
{
    // Each row breaks one thing only: the content, the signer, or the presence of a signature.
    const struct { const char* przypadek; bool obcyKlucz, bezPodpisu, zmienionyBajt; } przypadki[] = {
        {"changed byte", false, false, true}, {"another key", true, false, false}, {"no .sig", false, true, false}};
    for (const auto& p : przypadki) {
        serwer.Zatrzymaj();
        // No key when the signature is to be absent, the stranger's key for the second row,
        // otherwise the maker's.
        Serwer(p.bezPodpisu ? QString() : p.obcyKlucz ? klucze->obcy : klucze->prywatny);
        // The rounds share one folder, so the signature written in the round before is still
        // there.
        if (p.bezPodpisu) QFile::remove(www.filePath("files/setup.exe.sig"));
        if (p.zmienionyBajt) {
            QByteArray zmieniony = instalator;
            // Changed after signing, so the signature still belongs to the original bytes.
            // Flipping the lowest bit always gives a different byte.
            zmieniony[100] = char(zmieniony[100] ^ 1);
            Zapisz(www.filePath("files/setup.exe"), zmieniony);
        }
        komunikaty.clear();
        Pobierz(Adres("/files/setup.exe"));
        // The download succeeds in all three cases; the signature is judged at the install step.
        ASSERT_TRUE(okno.Button5->isEnabled()) << p.przypadek;
        okno.Button5Click();
        EXPECT_TRUE(otwarte.isEmpty()) << p.przypadek;
        EXPECT_EQ(zamkniecia, 0) << p.przypadek;
        ASSERT_EQ(komunikaty.size(), 2u) << p.przypadek;
        EXPECT_EQ(komunikaty[1].ikona, QMessageBox::Warning);
        // Either language's wording is accepted.
        EXPECT_TRUE(komunikaty[1].tekst.contains("signature") || komunikaty[1].tekst.contains("podpisu"))
            << komunikaty[1].tekst.toStdString();
    }
    // Without the maker's key nothing verifies.
    platform::crypto::UstawKluczProducenta(QByteArray());
    serwer.Zatrzymaj();
    Serwer(klucze->prywatny);
    Pobierz(Adres("/files/setup.exe"));
    okno.Button5Click();
    EXPECT_TRUE(otwarte.isEmpty());
}

// A signed version file that names the installer's digest admits that
// installer alone: another one the maker once signed (an older release) starts
// nothing.
TEST_F(Aktualizacja, OnlyTheInstallerTheVersionFileNamesStarts)
{
    Serwer(klucze->prywatny);
    const QByteArray starszy = "an older installer the maker signed";
    // The order matters: otwarte and zamkniecia are not cleared between rounds, so the refused
    // digest comes first and the counts go from 0 to 1.
    for (const QByteArray& nazwany : {starszy, instalator}) {
        komunikaty.clear();
        Pobierz(Adres("/files/setup.exe"));
        ASSERT_TRUE(okno.Button5->isEnabled());
        // Set by hand after the download, as a version file would supply it: SHA-256 in lower-case
        // hex. The served installer and its signature are the same in both rounds, so the digest
        // alone decides.
        okno.SkrotInstalatora = QString::fromLatin1(QCryptographicHash::hash(nazwany, QCryptographicHash::Sha256).toHex());
        okno.Button5Click();
        const bool ten = nazwany == instalator;
        EXPECT_EQ(otwarte.size(), ten ? 1 : 0);
        EXPECT_EQ(zamkniecia, ten ? 1 : 0);
        if (!ten) {
            ASSERT_EQ(komunikaty.size(), 2u);
            EXPECT_EQ(komunikaty[1].ikona, QMessageBox::Warning);
        }
    }
}

TEST_F(Aktualizacja, ProgressWithAndWithoutALength)
{
    // A total of -1 means the length is unknown. 3072 bytes show as 3 kB, and the maximum is one
    // more, 4, so the bar does not look full.
    okno.PokazPostep(3 * 1024, -1);
    EXPECT_EQ(okno.Label74->text(), "/ ? kB");
    EXPECT_EQ(okno.Label73->text(), "3 kB ");
    EXPECT_EQ(okno.ProgressBar1->maximum(), 4);
    // 10245 bytes round down to 10 kB, so the value is 10 and the maximum moves up to 11.
    okno.PokazPostep(10 * 1024 + 5, -1);
    EXPECT_EQ(okno.ProgressBar1->maximum(), 11) << "the maximum follows the amount";
    EXPECT_EQ(okno.ProgressBar1->value(), 10);
    EXPECT_EQ(okno.Label61->text(), "L414");

    // A fresh window, so the maximum left by the calls above has no part in the result.
    TForm6 znana;
    znana.PokazPostep(5 * 1024, 20 * 1024);
    EXPECT_EQ(znana.Label74->text(), "/ 20 kB");
    EXPECT_EQ(znana.ProgressBar1->maximum(), 20);
    EXPECT_EQ(znana.ProgressBar1->value(), 5);
}

TEST_F(Aktualizacja, TheCheckOnTheFtpServerAndClosingReturnsToStepOne)
{
    QTemporaryDir ftp;
    testservers::Serwer serwerFtp;
    TForm19 nowosci;
    // The check uses the news window's FTP connection, reached through this global, so it is set
    // before the button is pressed and cleared once the checks are done.
    Form19 = &nowosci;
    // The news window found a newer version; the server cannot be reached now.
    WersjaZdalnaTekst = "1.9.0";
    // Nothing is expected to listen on port 1, so the connection fails.
    nowosci.IdFTP1.UstawUstawienia({QStringLiteral("127.0.0.1:1"), {}, {}});
    okno.Button1Click();
    Czekaj();
    // The version found earlier is still displayed, though step 2 stays closed because this check
    // failed.
    EXPECT_EQ(okno.Label65->text(), "1.9.0");
    EXPECT_EQ(okno.Label63->text(), "1.8.170");
    EXPECT_FALSE(okno.GroupBox17->isEnabled()) << "no check of its own: nothing newer";
    ASSERT_EQ(komunikaty.size(), 1u);
    EXPECT_EQ(komunikaty[0].tekst, "L334");

    // Only a version file the maker signed, naming a strictly newer version,
    // offers step 2; anything else says there is no newer version, and a
    // download asked for anyway starts nothing.
    const struct {
        const char* przypadek;
        const char* wersja;
        QString klucz;  // empty: no signature file
        bool nowsza;
    } przypadki[] = {
        {"newer, no signature", "1.9.0", {}, false},
        {"newer, a stranger's signature", "1.9.0", klucze->obcy, false},
        {"older, signed", "1.8.169", klucze->prywatny, false},
        {"the same, signed", "1.8.170", klucze->prywatny, false},
        {"newer, signed", "1.9.0", klucze->prywatny, true},
        {"newer, no signature after a signed one", "2.0.0", {}, false},
    };
    for (const auto& p : przypadki) {
        komunikaty.clear();
        const QString plik = ftp.filePath("news/vy_graf_ver.txt");
        // Three lines ending in CR LF: the version, the installer's address, and its digest in
        // capitals.
        Zapisz(plik, QByteArray(p.wersja) + "\r\nhttps://h/setup.exe\r\nSHA256 " + QByteArray(64, 'A') + "\r\n");
        // The signature of the round before must go, or it would lie beside a file it was not made
        // for. The last row depends on this: it follows a signed success and must still be
        // refused.
        QFile::remove(plik + ".sig");
        if (!p.klucz.isEmpty()) {
            ASSERT_TRUE(testservers::Podpisz(plik, p.klucz, plik + ".sig", "ed25519"));
        }
        // Started anew for each row and stopped at its end, so the port is read again on the next
        // line.
        ASSERT_TRUE(serwerFtp.Uruchom("ftp_server.py", {"--root", ftp.path()}, QString()));
        nowosci.IdFTP1.UstawUstawienia({QStringLiteral("127.0.0.1:%1").arg(serwerFtp.Port()), {}, {}});
        okno.Button1Click();
        Czekaj();
        EXPECT_EQ(okno.GroupBox17->isEnabled(), p.nowsza) << p.przypadek;
        EXPECT_EQ(okno.Button2->isEnabled(), p.nowsza) << p.przypadek;
        ASSERT_EQ(komunikaty.size(), 1u) << p.przypadek;
        EXPECT_EQ(komunikaty[0].tekst, p.nowsza ? "L332" : "L334") << p.przypadek;
        if (p.nowsza) {
            EXPECT_EQ(okno.AdresAktualizacji, "https://h/setup.exe");
            // The file had 64 capital A's; the digest is kept in lower case, the form toHex()
            // gives when a file is hashed.
            EXPECT_EQ(okno.SkrotInstalatora, QString(64, u'a'));
            EXPECT_TRUE(okno.Image3->isHidden() && !okno.Image4->isHidden());
        } else {
            EXPECT_EQ(okno.Label61->text(), "L335") << p.przypadek;
            // Calling the handler directly gets past the disabled button, so the handler itself
            // has to refuse.
            okno.Button2Click();
            EXPECT_FALSE(okno.Trwa()) << p.przypadek << ": nothing is downloaded";
        }
        serwerFtp.Zatrzymaj();
    }
    Form19 = nullptr;

    // The chart overlay is hidden while the window is open; closing returns to step 1.
    QWidget glowne;
    // The window is never handed over, so these two object names are what identify the main window
    // and its overlay.
    glowne.setObjectName("Form25");
    auto* nakladka = new QLabel(&glowne);
    nakladka->setObjectName("Image4");
    // Marks the chart as changed, which is what brings up the message checked below.
    WykresZmieniony = true;
    komunikaty.clear();
    okno.FormActivate();
    EXPECT_TRUE(nakladka->isHidden());
    ASSERT_EQ(komunikaty.size(), 1u);
    EXPECT_EQ(komunikaty[0].tekst, "L417");
    // Switches the last step on by hand, so that the reset on closing has something to undo.
    okno.GroupBox18->setEnabled(true);
    okno.Button5->setEnabled(true);
    // Closes through the dialog's own exit path, which must both show the overlay again and reset
    // the steps.
    okno.done(0);
    EXPECT_FALSE(nakladka->isHidden());
    EXPECT_FALSE(okno.GroupBox17->isEnabled() || okno.GroupBox18->isEnabled() || okno.Button2->isEnabled() ||
                 okno.Button5->isEnabled());
    EXPECT_TRUE(okno.Button1->isEnabled());
    EXPECT_EQ(okno.Label63->text(), "xxx");
    EXPECT_EQ(okno.Label65->text(), "xxx");
    EXPECT_EQ(okno.Label61->text(), "L335");
    EXPECT_EQ(okno.Label72->text(), "L418");
    // Only the first step's picture remains.
    EXPECT_TRUE(!okno.Image3->isHidden() && okno.Image4->isHidden() && okno.Image5->isHidden());
}
