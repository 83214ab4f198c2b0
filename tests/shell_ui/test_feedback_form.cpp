// The feedback form driven through its handlers against the local SMTP server:
// the field checks in order, a report mailed to the maker only with the user's
// address as Reply-To and the contact lines once per send, the attachment only
// when chosen, and a server without STARTTLS never given the password.
#include "shell/ui/shell_windows.h"

#include "core/interface_state.h"
#include "core/language_table.h"
#include "platform/net/net.h"
#include "test_servers.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace shell;

namespace {

// One mail as the test server stored it: the envelope sender, the envelope recipients and the raw
// message. The envelope is kept apart from the headers because delivery follows the envelope, not
// the To line.
struct Poczta {
    QString od;
    QStringList do_;
    QByteArray dane;
};

// The subject's encoded words put together again.
QString Temat(const QByteArray& dane)
{
    // Relies on Date coming after Subject in the message. Searching up to it takes in a subject
    // folded over several lines.
    const qsizetype i = dane.indexOf("\r\nSubject: ");
    const qsizetype j = dane.indexOf("\r\nDate: ", i);
    QString t;
    static const QRegularExpression slowo(QStringLiteral("=\\?UTF-8\\?B\\?([^?]*)\\?="));
    auto it = slowo.globalMatch(QString::fromLatin1(dane.mid(i, j - i)));
    // The decoded bytes of all the words are joined before the UTF-8 conversion, so a character
    // divided between two words still comes out whole.
    QByteArray utf8;
    while (it.hasNext()) utf8 += QByteArray::fromBase64(it.next().captured(1).toLatin1());
    return QString::fromUtf8(utf8);
}

// The text part: the first Base64 body after its headers.
QString Tekst(const QByteArray& dane)
{
    const QByteArray znacznik = "Content-Type: text/plain; charset=utf-8\r\nContent-Transfer-Encoding: base64\r\n\r\n";
    const qsizetype i = dane.indexOf(znacznik) + znacznik.size();
    // In a multipart message the text ends at the next boundary. A message without an attachment
    // has none, and the body then runs to the end. The line breaks within the Base64 are skipped
    // by the decoder.
    qsizetype j = dane.indexOf("\r\n--", i);
    if (j < 0) j = dane.size();
    return QString::fromUtf8(QByteArray::fromBase64(dane.mid(i, j - i)));
}

}  // namespace

// Drives the real form with its message box, connection check and mail settings replaced by hooks.
// Start launches the server and fills the settings, Wyslij presses the button and waits, and
// Odebrane reads back what the server stored.
class Zgloszenie : public ::testing::Test {
public:
    // The certificates are made once and shared by all tests of the suite. The folder has to be
    // created first, since they are written into it.
    static void SetUpTestSuite()
    {
        folder = new QTemporaryDir;
        certs = new testservers::Certyfikaty(testservers::UtworzCertyfikaty(folder->filePath("certs")));
    }
    static void TearDownTestSuite()
    {
        delete certs;
        delete folder;
    }
    void SetUp() override
    {
        ASSERT_TRUE(certs->ok);
        platform::net::UstawPlikCA(certs->ca);
        // Each text is set to its own number, such as "L297", so an expected message tells which
        // entry was used. TearDown clears the same list, and the two must stay in step.
        for (int n : {296, 297, 301, 1419, 1420, 1421, 1422}) core::TekstyJezyka[n] = QStringLiteral("L%1").arg(n);
        // With this language number the contact lines come out in English, which the mail test
        // relies on.
        core::InterfaceState::instance().setLanguageNumber(2);
        // Messages are collected as first argument, bar, second argument. An empty first argument
        // therefore leaves a leading bar, as in "|L1420".
        okno.Komunikat = [this](const QString& t, const QString& k) { komunikaty << t + "|" + k; };
        okno.Polaczenie = [] { return true; };
        // The hook reads the member when it is called, so settings that Start fills in later still
        // reach the form.
        okno.UstawieniaPoczty = [this] { return ustawienia; };
        // The form starts complete, so a test breaks just the one thing it is about.
        okno.Edit1->setText("Jan Kowalski");
        okno.Edit2->setText("+48 123");
        okno.Edit3->setText("jan@example.com");
        okno.Edit4->setText(QString::fromUtf8("Błąd wykresu ✓"));
        okno.Memo1->setPlainText(QString::fromUtf8("Zażółć gęślą jaźń\ndruga linia"));
    }
    void TearDown() override
    {
        platform::net::UstawPlikCA(QString());
        for (int n : {296, 297, 301, 1419, 1420, 1421, 1422}) core::TekstyJezyka[n].clear();
        core::InterfaceState::instance().setLanguageNumber(1);
    }
    bool Start(bool starttls)
    {
        QStringList a{"--user", "vy", "--password", "sekret", "--out", wyjscie.path()};
        // Without a certificate the server has no TLS to offer, which is how the refusal case is
        // set up.
        if (starttls) a << "--cert" << certs->cert << "--key" << certs->key;
        if (!serwer.Uruchom("smtp_server.py", a, wyjscie.filePath("smtp.log"))) return false;
        ustawienia = {QStringLiteral("127.0.0.1"), serwer.Port(), "vy", "sekret", "program@vy-graf.test",
                      "maker@vy-graf.test"};
        return true;
    }
    // Sends once and returns when the form is idle again. The button must be disabled during the
    // send, so a second click cannot start another one, and enabled afterwards. Events have to be
    // processed while waiting, because the form finishes through the event loop. A send still
    // running after 30 seconds fails.
    void Wyslij()
    {
        okno.Button1Click();
        EXPECT_FALSE(okno.Button1->isEnabled());
        QElapsedTimer t;
        t.start();
        while (okno.Trwa() && t.elapsed() < 30000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_FALSE(okno.Trwa());
        EXPECT_TRUE(okno.Button1->isEnabled());
    }
    // The server numbers its files from 1, and the first number that cannot be opened ends the
    // list. No mail at all gives an empty vector.
    std::vector<Poczta> Odebrane() const
    {
        std::vector<Poczta> r;
        for (int n = 1;; ++n) {
            QFile f(wyjscie.filePath(QStringLiteral("mail-%1.json").arg(n)));
            if (!f.open(QIODevice::ReadOnly)) return r;
            const QJsonObject o = QJsonDocument::fromJson(f.readAll()).object();
            r.push_back({o["from"].toString(), o["rcpt"].toVariant().toStringList(), o["data"].toString().toUtf8()});
        }
    }
    // Counts the matching entries in the system's temporary folder, which other programs share. A
    // test should therefore compare a count before with a count after and not expect zero.
    static int PlikiTresci()
    {
        return int(QDir::temp().entryList({"vy-graf-mail-*"}, QDir::AllEntries | QDir::Hidden).size());
    }

    static inline QTemporaryDir* folder = nullptr;
    static inline testservers::Certyfikaty* certs = nullptr;
    QTemporaryDir wyjscie;
    testservers::Serwer serwer;
    TUstawieniaPoczty ustawienia;
    TForm46 okno;
    QStringList komunikaty;
};

TEST_F(Zgloszenie, TheFirstMissingFieldStopsTheSend)
{
    // Each row empties one field of a complete form and names the single message that must follow.
    // Edit4 reports with an empty first text, unlike the other three.
    const struct { QLineEdit* TForm46::*pole; const char* komunikat; } przypadki[] = {
        {&TForm46::Edit1, "VY GRAF INFO|L297"}, {&TForm46::Edit2, "VY GRAF INFO|L1419"},
        {&TForm46::Edit3, "VY GRAF INFO|L301"}, {&TForm46::Edit4, "|L1422"}};
    for (const auto& p : przypadki) {
        // The old text is put back at the end of the round, so the next row fails for its own
        // field and not for this one.
        const QString dawny = (okno.*p.pole)->text();
        (okno.*p.pole)->clear();
        komunikaty.clear();
        okno.Button1Click();
        EXPECT_EQ(komunikaty, QStringList({QString::fromLatin1(p.komunikat)}));
        EXPECT_FALSE(okno.Trwa()) << "nothing sent";
        (okno.*p.pole)->setText(dawny);
    }
    // All fields are filled again here, so the missing connection is what stops the send.
    okno.Polaczenie = [] { return false; };
    komunikaty.clear();
    okno.Button1Click();
    EXPECT_EQ(komunikaty, QStringList({"VY GRAF INFO|L296"}));
    EXPECT_FALSE(okno.Trwa());
}

TEST_F(Zgloszenie, TheMakerAloneReceivesItWithTheContactLinesOncePerSend)
{
    ASSERT_TRUE(Start(true));
    const int przed = PlikiTresci();
    // The first send has no attachment; the second, from the same form, has one. Sending twice
    // shows whether anything from the first run is carried over.
    Wyslij();
    QTemporaryDir zal;
    const QString plik = zal.filePath(QString::fromUtf8("zrzut ekranu.png"));
    {
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("\x89PNG\r\n\x1a\n-picture-");
    }
    // The form takes the path of the attachment from this label, so setting its text stands in for
    // choosing a file.
    okno.Label5->setText(plik);
    // The line break tries to smuggle in a Bcc header. Its CR and LF must be dropped, leaving one
    // long Reply-To value, and the envelope must still name the maker alone.
    okno.Edit3->setText("jan@example.com\r\nBcc: inny@example.com");
    Wyslij();
    EXPECT_EQ(komunikaty, QStringList({"|L1420", "|L1420"}));
    EXPECT_EQ(PlikiTresci(), przed) << "no text file stays";

    const std::vector<Poczta> poczta = Odebrane();
    ASSERT_EQ(poczta.size(), 2u);
    for (const Poczta& p : poczta) {
        EXPECT_EQ(p.od, "program@vy-graf.test");
        EXPECT_EQ(p.do_, QStringList({"maker@vy-graf.test"}));
        EXPECT_TRUE(p.dane.contains("\r\nTo: maker@vy-graf.test\r\n"));
        EXPECT_EQ(Temat(p.dane), QString::fromUtf8("Błąd wykresu ✓"));
        const QString tekst = Tekst(p.dane);
        EXPECT_TRUE(tekst.startsWith(QString::fromUtf8("Zażółć gęślą jaźń\r\ndruga linia\r\n\r\nNAME AND SURNAME: Jan Kowalski\r\n")))
            << tekst.toStdString();
        // A count of 1 in the second mail shows that the contact lines are added to a copy and do
        // not pile up in the form's text.
        EXPECT_EQ(tekst.count("EMAIL ADRESS: "), 1);
        EXPECT_FALSE(p.dane.contains("\nBcc:"));
    }
    EXPECT_TRUE(poczta[0].dane.contains("\r\nReply-To: jan@example.com\r\n"));
    EXPECT_FALSE(poczta[0].dane.contains("multipart")) << "no attachment when none was chosen";
    EXPECT_TRUE(poczta[1].dane.contains("\r\nReply-To: jan@example.comBcc: inny@example.com\r\n"));
    // The space in the file name has to be percent-encoded as %20 in this form of the parameter.
    EXPECT_TRUE(poczta[1].dane.contains("filename*=UTF-8''zrzut%20ekranu.png"));
    // The content is 17 bytes, which makes 24 Base64 characters. That fits on one line of the
    // mail, so it can be searched for as a whole.
    EXPECT_TRUE(poczta[1].dane.contains(QByteArray("\x89PNG\r\n\x1a\n-picture-").toBase64()));
    EXPECT_EQ(okno.Memo1->toPlainText(), QString::fromUtf8("Zażółć gęślą jaźń\ndruga linia")) << "the form keeps its text";
    const QByteArray log = serwer.Log();
    // The login must come after the switch to TLS. Either login method will do, as the next check
    // shows.
    EXPECT_LT(log.indexOf("STARTTLS"), log.indexOf("AUTH")) << log.toStdString();
    EXPECT_TRUE(log.contains("AUTH PLAIN accepted") || log.contains("AUTH LOGIN accepted")) << log.toStdString();
}

TEST_F(Zgloszenie, AServerWithoutStartTlsNeverGetsThePassword)
{
    ASSERT_TRUE(Start(false));
    Wyslij();
    ASSERT_EQ(komunikaty.size(), 1);
    EXPECT_TRUE(komunikaty[0].startsWith("|L1421")) << komunikaty[0].toStdString();
    // The message must be longer than the fixed text, so the user also gets the reason, but the
    // password must not appear in it.
    EXPECT_GT(komunikaty[0].size(), QString("|L1421").size()) << "the error follows the line";
    EXPECT_FALSE(komunikaty[0].contains("sekret"));
    EXPECT_TRUE(Odebrane().empty());
    EXPECT_FALSE(serwer.Log().contains("AUTH"));
    // This is the user and password as a plain login would send them: zero, "vy", zero, "sekret",
    // 10 bytes in all. The length is given because the leading zero would otherwise end the string
    // at once.
    EXPECT_FALSE(serwer.Log().contains(QByteArray("\0vy\0sekret", 10).toBase64()));
}
