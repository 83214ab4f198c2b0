// The training report dialog driven by its controls' names against the local
// FTP server: Send writes the report in the private folder and the server
// receives it byte-identical under its dated name; a refused login, a stopped
// server, a server without TLS and Esc during a stalled upload give the
// failure reply and keep the file; Cancel writes and sends nothing.
#include "assistant/ui/training_report_dialog.h"

#include "assistant/learning/training_report.h"
#include "assistant/session/session.h"
#include "core/interface_state.h"
#include "platform/net/net.h"
#include "shell/ftp_download.h"
#include "test_servers.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace assistant;

namespace {

// Expected last replies in the assistant's list, in the language that SetUp selects with number 2.
const QString kSukces = QStringLiteral("The report was sent to kaventra. Thank you for helping improve the assistant!");
const QString kPorazka = QStringLiteral(
    "Sending the report was unsuccessful (please check your internet connection). Try again later.");

class OknoZgloszeniaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        certs = testservers::UtworzCertyfikaty(dir.filePath("certs"));
        ASSERT_TRUE(certs.ok);
        // The test certificates come from a local authority, which the client has to be told about
        // before it can accept the server's TLS.
        platform::net::UstawPlikCA(certs.ca);
        QDir().mkpath(dir.filePath("ftp"));
        core::InterfaceState::instance().setLanguageNumber(2);
        WyczyscSesje();
        // Notices land in a list, so a test can check both their text and that none was given.
        InformacjaZgloszenia = [this](const QString& t) { informacje << t; };
    }
    void TearDown() override
    {
        platform::net::UstawPlikCA(QString());
        // The FTP client is shared by the whole program, so it is pointed away from this test's
        // server and loses its login.
        shell::KlientFTPOknaGlownego().UstawUstawienia({QStringLiteral("127.0.0.1:1"), {}, {}});
        core::InterfaceState::instance().setLanguageNumber(1);
        WyczyscSesje();
    }
    // Starts the server and points the shared client at it. The server always expects the same
    // password; `haslo` changes only what the client sends, which is how a refused login is
    // produced. The port is read after the start, once the server has one.
    bool Start(const QStringList& opcje, const QString& haslo = QStringLiteral("sekret"))
    {
        // An old log would let a search for FTP commands match an earlier run.
        QFile::remove(dir.filePath("ftp.log"));
        if (!serwer.Uruchom("ftp_server.py",
                            QStringList{"--root", dir.filePath("ftp"), "--cert", certs.cert, "--key", certs.key,
                                        "--user", "jan", "--password", "sekret"} + opcje,
                            dir.filePath("ftp.log")))
            return false;
        shell::KlientFTPOknaGlownego().UstawUstawienia(
            {QStringLiteral("127.0.0.1:%1").arg(serwer.Port()), QStringLiteral("jan"), haslo});
        return true;
    }
    // Opens the dialog as the assistant does and, once it shows, lets `krok`
    // work on it.
    void Pokaz(const QString& tekst, const std::function<void(FormZgloszenie*)>& krok)
    {
        bool widziane = false;
        // Has to be queued before the dialog opens, because the opening call returns only when the
        // dialog closes; the timer then fires inside the dialog's own event loop. That blocking
        // also keeps the captured references valid.
        QTimer::singleShot(0, [&] {
            auto* okno = qobject_cast<FormZgloszenie*>(QApplication::activeModalWidget());
            // A failed assertion leaves only this lambda, so `widziane` stays false and the check
            // after the dialog fails as well.
            ASSERT_NE(okno, nullptr);
            widziane = true;
            krok(okno);
        });
        PokazOknoZgloszenia(tekst);
        EXPECT_TRUE(widziane);
    }
    static void Wyslij(FormZgloszenie* o, const QString& rezultat, const QString& email)
    {
        o->MemoRezultat->setPlainText(rezultat);
        o->EditEmail->setText(email);
        o->BtnWyslij->click();
    }
    QStringList PlikiNaSerwerze() const { return QDir(dir.filePath("ftp")).entryList(QDir::Files); }

    // Members are destroyed in reverse order, so the server object goes before the directory
    // holding its root, certificates and log.
    QTemporaryDir dir;
    testservers::Certyfikaty certs;
    testservers::Serwer serwer;
    QStringList informacje;
};

TEST_F(OknoZgloszeniaTest, SendWritesThePrivateFileAndTheServerReceivesItWhole)
{
    ASSERT_TRUE(Start({"--tls", "required", "--write"}));
    Pokaz(QStringLiteral("User: abc\r\nAssistant: I do not understand\r\n"), [](FormZgloszenie* o) {
        EXPECT_EQ(o->size(), QSize(560, 540));
        EXPECT_EQ(o->windowTitle(), QStringLiteral("Send the query to kaventra - assistant training"));
        // The text control keeps line ends as a single LF, so the CRLF pairs expected in the file
        // below have to be restored when it is written.
        EXPECT_EQ(o->MemoDialog->toPlainText(), QStringLiteral("User: abc\nAssistant: I do not understand\n"));
        EXPECT_TRUE(o->MemoRezultat->toPlainText().isEmpty());
        EXPECT_TRUE(o->BtnWyslij->isDefault());
        // The text already ends with a line break, so the appended paragraph follows an empty
        // line; this is the blank line before "edited" in the expected file.
        o->MemoDialog->appendPlainText(QStringLiteral("edited"));
        // An address of spaces only counts as none, so the report must carry no return e-mail
        // line.
        Wyslij(o, QStringLiteral("a point at 20 C"), QStringLiteral("   "));
    });
    EXPECT_EQ(informacje, QStringList{"Thank you for helping us improve! Your report was sent to kaventra."});
    EXPECT_EQ(OdpowiedziAsystenta().last(), kSukces);

    const QString lokalny = PlikOstatniegoZgloszenia();
    EXPECT_EQ(QFileInfo(lokalny).fileName(), QStringLiteral("vy_ai_trening.txt"));
    // In Qt's permission flags the mask 0x0077 covers group and others, so the folder must grant
    // them nothing.
    EXPECT_EQ(QFileInfo(QFileInfo(lokalny).path()).permissions() & 0x0077, QFileDevice::Permissions());
    QFile f(lokalny);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray tresc = f.readAll();
    EXPECT_TRUE(tresc.startsWith("\xEF\xBB\xBF=== ZGLOSZENIE TRENINGOWE ASYSTENTA AI VY-GRAF ===\r\ndata: "));
    // The blank line directly after the date shows that no optional field was written between
    // them.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("\r\ndata: \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\r\n\r\n"))
                    .match(QString::fromUtf8(tresc))
                    .hasMatch());
    EXPECT_FALSE(tresc.contains("email zwrotny"));
    EXPECT_TRUE(tresc.endsWith("=== QUERY AND DIALOGUE ===\r\nUser: abc\r\nAssistant: I do not understand\r\n\r\n"
                               "edited\r\n\r\n\r\n=== EXPECTED RESULT ===\r\na point at 20 C\r\n"));
    // Equal counts mean that no LF stands without its CR, including in the text taken from the
    // controls.
    EXPECT_EQ(tresc.count("\n"), tresc.count("\r\n"));

    const QStringList pliki = PlikiNaSerwerze();
    ASSERT_EQ(pliki.size(), 1);
    // The local file has a fixed name, while the server's copy gets eight date digits and six time
    // digits.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^ai_trening_\\d{8}_\\d{6}\\.txt$")).match(pliki[0]).hasMatch());
    QFile s(dir.filePath("ftp/" + pliki[0]));
    ASSERT_TRUE(s.open(QIODevice::ReadOnly));
    EXPECT_EQ(s.readAll(), tresc);
}

TEST_F(OknoZgloszeniaTest, FailuresGiveTheFailureReplyAndKeepTheFile)
{
    // `haslo` is the password the client uses, and `zatrzymaj` stops the server after the client
    // has been given its port, so nothing answers there.
    struct Case {
        const char* nazwa;
        QStringList opcje;
        QString haslo;
        bool zatrzymaj;
    } cases[] = {
        {"wrong password", {"--tls", "required", "--write"}, QStringLiteral("zle"), false},
        {"stopped server", {"--tls", "required", "--write"}, QStringLiteral("sekret"), true},
        {"no TLS", {"--tls", "refused", "--write"}, QStringLiteral("sekret"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nazwa);
        ASSERT_TRUE(Start(c.opcje, c.haslo));
        if (c.zatrzymaj) serwer.Zatrzymaj();
        QElapsedTimer zegar;
        zegar.start();
        // The spaces around the address must be gone in the file, as the exact line checked below
        // shows.
        Pokaz(QStringLiteral("tekst"), [](FormZgloszenie* o) { Wyslij(o, QString(), QStringLiteral(" a@b.pl ")); });
        EXPECT_LT(zegar.elapsed(), 20000);
        EXPECT_EQ(OdpowiedziAsystenta().last(), kPorazka);
        // The notice belongs to a successful upload only; a failure is reported through the reply
        // alone.
        EXPECT_TRUE(informacje.isEmpty());
        QFile f(PlikOstatniegoZgloszenia());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(f.readAll().contains("\r\nemail zwrotny: a@b.pl\r\n\r\n"));
        EXPECT_TRUE(PlikiNaSerwerze().isEmpty());
        if (!c.zatrzymaj) {
            // Matters most for the server without TLS: the client knows the right password there
            // and must give up before sending it unencrypted.
            EXPECT_FALSE(serwer.Log().contains("PASS sekret"));
        }
        // Removed so that the next case cannot pass on the file this one left.
        f.remove();
    }
}

TEST_F(OknoZgloszeniaTest, EscEndsAStalledUpload)
{
    ASSERT_TRUE(Start({"--tls", "required", "--write", "--stall-store"}));
    // Esc is sent to this separate window, not to the dialog, so the upload has to notice the key
    // whichever window receives it.
    QWidget okno;
    okno.show();
    QElapsedTimer zegar;
    zegar.start();
    Pokaz(QStringLiteral("tekst"), [&](FormZgloszenie* o) {
        // Esc once the server has the store command it never answers.
        auto* czekaj = new QTimer(&okno);
        QObject::connect(czekaj, &QTimer::timeout, [&, czekaj] {
            if (!serwer.Log().contains("STOR")) return;
            // Stopped first, so that Esc is sent only once.
            czekaj->stop();
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(&okno, &esc);
        });
        // The polling has to start before Send is clicked, because the click does not return until
        // the upload ends; the timer fires during that wait only because the upload keeps handling
        // events.
        czekaj->start(50);
        Wyslij(o, QString(), QString());
    });
    EXPECT_LT(zegar.elapsed(), 7500);  // sooner than the read time-out
    EXPECT_EQ(OdpowiedziAsystenta().last(), kPorazka);
    EXPECT_TRUE(QFile::exists(PlikOstatniegoZgloszenia()));
}

TEST_F(OknoZgloszeniaTest, CancelWritesAndSendsNothing)
{
    ASSERT_TRUE(Start({"--tls", "required", "--write"}));
    // An earlier test may have left a path and a file behind; with the file removed, one found
    // after Cancel could only be newly written.
    QFile::remove(PlikOstatniegoZgloszenia());
    const QString przed = PlikOstatniegoZgloszenia();
    Pokaz(QStringLiteral("tekst"), [](FormZgloszenie* o) {
        o->MemoRezultat->setPlainText(QStringLiteral("x"));
        o->BtnAnuluj->click();
    });
    EXPECT_EQ(PlikOstatniegoZgloszenia(), przed);
    EXPECT_TRUE(przed.isEmpty() || !QFile::exists(przed));
    // SetUp cleared the session, so an empty list means that Cancel gives neither the success nor
    // the failure reply.
    EXPECT_TRUE(OdpowiedziAsystenta().isEmpty());
    // Without a USER command no login was even begun, which says more than the empty server
    // folder.
    EXPECT_FALSE(serwer.Log().contains("USER"));
    EXPECT_TRUE(PlikiNaSerwerze().isEmpty());
}

}  // namespace
