// The network layer against the local test servers: TLS verification with the
// CA setting, the scheme, host and redirect rules, size caps and total time
// limits against endless and trickling servers, files through a
// temporary name, cancelling a silent server, the asynchronous form with its
// wait helper, and FTP with and without TLS.
#include "platform/net/net.h"
#include "platform/net/net_async.h"

#include "test_servers.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <thread>

using namespace platform::net;

namespace {

void Zapisz(const QString& plik, const QByteArray& dane)
{
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dane);
}

class SiecHttps : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        dir = new QTemporaryDir;
        certs = new testservers::Certyfikaty(testservers::UtworzCertyfikaty(dir->filePath("certs")));
        QDir().mkpath(dir->filePath("www"));
        Zapisz(dir->filePath("www/plik.txt"), "zawartosc pliku");
        QJsonObject r;
        r["/404"] = QJsonObject{{"status", 404}, {"body", "brak"}};
        r["/duzy"] = QJsonObject{{"body_size", 5000}};
        r["/duzy_bez_dlugosci"] = QJsonObject{{"body_size", 5000}, {"no_length", true}};
        r["/cisza"] = QJsonObject{{"stall", true}, {"body_size", 100}};
        r["/bez_konca"] = QJsonObject{{"endless", true}};
        r["/kapanie"] = QJsonObject{{"trickle", 0.2}};
        r["/naglowki_bez_konca"] = QJsonObject{{"header_flood", true}};
        r["/naglowki"] = QJsonObject{{"body", "ok"}, {"headers", QJsonObject{{"X-Test", "abc"}}}};
        r["/do_http"] = QJsonObject{{"redirect", "http://127.0.0.1:9/plik.txt"}};
        r["/post"] = QJsonObject{{"post_replies", QJsonArray{QJsonObject{{"body", "pierwsza"}},
                                                               QJsonObject{{"status", 500}, {"body", "druga"}}}}};
        Zapisz(dir->filePath("routes.json"), QJsonDocument(r).toJson());
        serwer = new testservers::Serwer;
        ASSERT_TRUE(certs->ok);
        ASSERT_TRUE(testservers::UruchomHttp(*serwer, dir->filePath("www"), dir->filePath("routes.json"), certs,
                                             dir->filePath("log.jsonl")));
        // Redirect routes need the port, known only now: a second server serves them.
        QJsonObject r2;
        const QString baza = QStringLiteral("https://127.0.0.1:%1").arg(serwer->Port());
        r2["/raz"] = QJsonObject{{"redirect", baza + "/plik.txt"}};
        for (int i = 0; i < 6; ++i)
            r2[QStringLiteral("/r%1").arg(i)] = QJsonObject{{"redirect", QStringLiteral("/r%1").arg(i + 1)}};
        r2["/r6"] = QJsonObject{{"body", "koniec"}};
        r2["/r2"] = QJsonObject{{"redirect", "/r3"}};
        Zapisz(dir->filePath("routes2.json"), QJsonDocument(r2).toJson());
        serwer2 = new testservers::Serwer;
        ASSERT_TRUE(testservers::UruchomHttp(*serwer2, dir->filePath("www"), dir->filePath("routes2.json"), certs,
                                             dir->filePath("log2.jsonl")));
    }
    static void TearDownTestSuite()
    {
        delete serwer;
        delete serwer2;
        delete certs;
        delete dir;
    }
    void SetUp() override { UstawPlikCA(certs->ca); }
    void TearDown() override { UstawPlikCA(QString()); }

    static QString Adres(const char* sciezka, testservers::Serwer* s = nullptr)
    {
        return QStringLiteral("https://127.0.0.1:%1%2").arg((s ? s : serwer)->Port()).arg(QLatin1String(sciezka));
    }
    static Zadanie Get(const char* sciezka)
    {
        Zadanie z;
        z.adres = Adres(sciezka);
        z.limitOdpowiedziMs = 10000;
        return z;
    }

    static inline QTemporaryDir* dir = nullptr;
    static inline testservers::Certyfikaty* certs = nullptr;
    static inline testservers::Serwer* serwer = nullptr;
    static inline testservers::Serwer* serwer2 = nullptr;
};

TEST_F(SiecHttps, VerifiesThePeerAgainstTheCaSetting)
{
    Wynik w = Wykonaj(Get("/plik.txt"));
    EXPECT_TRUE(w.Udane()) << w.opis.toStdString();
    EXPECT_EQ(w.cialo, "zawartosc pliku");
    UstawPlikCA(QString());  // the system store alone does not know the test CA
    w = Wykonaj(Get("/plik.txt"));
    EXPECT_EQ(w.blad, RodzajBledu::Tls);
    EXPECT_TRUE(w.cialo.isEmpty());
}

TEST_F(SiecHttps, StatusHeadersAndScriptedPosts)
{
    Wynik w = Wykonaj(Get("/404"));
    EXPECT_EQ(w.blad, RodzajBledu::Brak);
    EXPECT_EQ(w.status, 404);
    EXPECT_FALSE(w.Udane());
    w = Wykonaj(Get("/naglowki"));
    EXPECT_EQ(w.Naglowek("x-test"), "abc");

    Zadanie z = Get("/post?klucz=tajny");
    z.metoda = Metoda::Post;
    z.cialo = "{\"a\":1}";
    z.agent = "VY GRAF";
    z.naglowki = {{"Content-Type", "application/json"}};
    w = Wykonaj(z);
    EXPECT_EQ(w.cialo, "pierwsza");
    EXPECT_FALSE(w.opis.contains("tajny")) << "the query stays out of the text";
    w = Wykonaj(z);
    EXPECT_EQ(w.status, 500);
    EXPECT_EQ(w.cialo, "druga");
    const QByteArray log = serwer->Log();
    EXPECT_TRUE(log.contains("\"body\": \"{\\\"a\\\":1}\""));
    EXPECT_TRUE(log.contains("\"User-Agent\": \"VY GRAF\""));
}

TEST_F(SiecHttps, MultipartFormPartsInOrderAndAnUnreadableFileSendsNothing)
{
    const QString plik = dir->filePath(QStringLiteral("nagranie.wav"));
    Zapisz(plik, "RIFF-bytes");
    Zadanie z = Get("/formularz");
    z.metoda = Metoda::Post;
    z.formularz = {{"file", {}, plik}, {"model", "whisper-1", {}}, {"prompt", "VY-GRAF, P1", {}}};
    const qsizetype przed = serwer->Log().size();
    Wynik w = Wykonaj(z);
    EXPECT_EQ(w.blad, RodzajBledu::Brak) << w.opis.toStdString();
    const QByteArray log = serwer->Log().mid(przed);
    EXPECT_TRUE(log.contains("multipart/form-data; boundary="));
    const qsizetype a = log.indexOf("name=\\\"file\\\"; filename=\\\"nagranie.wav\\\""),
                    b = log.indexOf("RIFF-bytes"), c = log.indexOf("whisper-1"), d = log.indexOf("VY-GRAF, P1");
    EXPECT_TRUE(a >= 0 && a < b && b < c && c < d) << log.toStdString();

    z.formularz[0].plik = dir->filePath(QStringLiteral("brak.wav"));
    w = Wykonaj(z);
    EXPECT_EQ(w.blad, RodzajBledu::Plik);
    EXPECT_EQ(serwer->Log().size(), przed + log.size()) << "nothing was sent";
}

TEST_F(SiecHttps, AddressRules)
{
    const struct {
        const char* adres;
        bool dozwolony;
    } przypadki[] = {
        {"https://example.org/a", true},       {"ftp://example.org/a", true},   {"http://127.0.0.1:8/a", true},
        {"http://localhost/a", true},          {"http://[::1]:8/a", true},       {"http://example.org/a", false},
        {"http://10.0.0.1/a", false},          {"file:///etc/passwd", false},   {"gopher://example.org/", false},
        {"https:///bez-hosta", false},         {"", false},
    };
    for (const auto& p : przypadki) EXPECT_EQ(AdresDozwolony(p.adres), p.dozwolony) << p.adres;
    Zadanie z;
    z.adres = "http://example.org/x";
    EXPECT_EQ(Wykonaj(z).blad, RodzajBledu::AdresOdrzucony);
    EXPECT_EQ(AdresBezTajemnic("ftp://jan:haslo@host:21/a/b.txt?k=1#f"), "ftp://host:21/a/b.txt");

    // Mail goes only to smtp:// addresses, and smtp:// only takes mail.
    EXPECT_FALSE(AdresDozwolony("smtp://127.0.0.1:587"));
    EXPECT_TRUE(AdresPocztyDozwolony("smtp://127.0.0.1:587"));
    EXPECT_FALSE(AdresPocztyDozwolony("https://127.0.0.1/"));
    EXPECT_FALSE(AdresPocztyDozwolony("smtp://jan:haslo@127.0.0.1/"));
    EXPECT_FALSE(AdresPocztyDozwolony("smtp://127.0.0.1/x"));
    z.adres = "smtp://127.0.0.1:1";
    EXPECT_EQ(Wykonaj(z).blad, RodzajBledu::AdresOdrzucony);
    z.adres = "https://127.0.0.1:1/";
    z.metoda = Metoda::Poczta;
    EXPECT_EQ(Wykonaj(z).blad, RodzajBledu::AdresOdrzucony);
}

TEST_F(SiecHttps, RedirectsOnlyToHttpsAndAtMostFive)
{
    Zadanie z = Get("/raz");
    z.adres = Adres("/raz", serwer2);
    Wynik w = Wykonaj(z);
    EXPECT_TRUE(w.Udane());
    EXPECT_EQ(w.cialo, "zawartosc pliku");

    z.adres = Adres("/r2", serwer2);  // r2 → r3 → r4 → r5 → r6: four hops
    EXPECT_EQ(Wykonaj(z).cialo, "koniec");
    z.adres = Adres("/r0", serwer2);  // six hops
    EXPECT_EQ(Wykonaj(z).blad, RodzajBledu::Przekierowanie);

    z.adres = Adres("/do_http");
    w = Wykonaj(z);
    EXPECT_EQ(w.blad, RodzajBledu::Przekierowanie);
}

TEST_F(SiecHttps, ByteCapWithAndWithoutAnnouncedLength)
{
    for (const char* sciezka : {"/duzy", "/duzy_bez_dlugosci"}) {
        Zadanie z = Get(sciezka);
        z.maksBajtow = 4999;
        EXPECT_EQ(Wykonaj(z).blad, RodzajBledu::ZaDuzo) << sciezka;
        z.maksBajtow = 5000;
        const Wynik w = Wykonaj(z);
        EXPECT_TRUE(w.Udane()) << sciezka;
        EXPECT_EQ(w.cialo.size(), 5000);
    }
}

// Every request is bounded, whatever its caller sets: an endless body, endless
// headers and a body one byte over the cap fail on size, a server trickling a
// byte at a time (never silent long enough for the silence limit) fails on
// total time; the partial body is dropped and no file is left, in memory and on
// disk alike.
TEST_F(SiecHttps, EndlessTricklingAndOversizedRepliesFailAndLeaveNothing)
{
    const Granice dawne = GraniceTekstu;
    GraniceTekstu = {4999, 1500};
    const struct {
        const char* sciezka;
        qint64 maks;  // -1: left to the default
        RodzajBledu blad;
        const char* opis;
    } przypadki[] = {
        {"/bez_konca", 100000, RodzajBledu::ZaDuzo, "larger than 100000 bytes"},
        {"/bez_konca", -1, RodzajBledu::ZaDuzo, "larger than 4999 bytes"},
        {"/duzy", -1, RodzajBledu::ZaDuzo, "larger than 4999 bytes"},
        {"/duzy_bez_dlugosci", 4999, RodzajBledu::ZaDuzo, "larger than 4999 bytes"},
        {"/kapanie", 100000, RodzajBledu::Czas, "no complete reply within 2 s"},
        {"/naglowki_bez_konca", 100000, RodzajBledu::ZaDuzo, "reply headers larger than"},
    };
    QTemporaryDir cel;
    for (const auto& p : przypadki) {
        for (const bool doPliku : {false, true}) {
            Zadanie z = Get(p.sciezka);
            EXPECT_EQ(z.limitCalkowityMs, 1500) << "a request takes the default bounds";
            // A size cap must act on its own whatever the machine's load: only the
            // trickle keeps the short overall limit.
            if (p.blad == RodzajBledu::ZaDuzo) z.limitCalkowityMs = 60000;
            z.maksBajtow = p.maks;
            if (doPliku) z.plikDocelowy = cel.filePath("plik.bin");
            QElapsedTimer zegar;
            zegar.start();
            const Wynik w = Wykonaj(z);
            EXPECT_EQ(w.blad, p.blad) << p.sciezka << " " << w.opis.toStdString();
            EXPECT_TRUE(w.opis.contains(QLatin1String(p.opis))) << w.opis.toStdString();
            EXPECT_TRUE(w.cialo.isEmpty()) << p.sciezka;
            EXPECT_LT(zegar.elapsed(), 8000) << p.sciezka;
            EXPECT_TRUE(QDir(cel.path()).entryList(QDir::Files | QDir::Hidden).isEmpty()) << p.sciezka;
        }
    }
    GraniceTekstu = dawne;
}

TEST_F(SiecHttps, FileArrivesWholeOrNotAtAll)
{
    QTemporaryDir cel;
    Zadanie z = Get("/plik.txt");
    z.plikDocelowy = cel.filePath("pod/plik.txt");
    ASSERT_TRUE(Wykonaj(z).Udane());
    QFile f(z.plikDocelowy);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "zawartosc pliku");

    Zapisz(cel.filePath("stary.txt"), "stary");
    z = Get("/404");
    z.plikDocelowy = cel.filePath("stary.txt");
    EXPECT_FALSE(Wykonaj(z).Udane());
    z = Get("/duzy");
    z.maksBajtow = 100;
    z.plikDocelowy = cel.filePath("stary.txt");
    EXPECT_EQ(Wykonaj(z).blad, RodzajBledu::ZaDuzo);
    QFile s(cel.filePath("stary.txt"));
    ASSERT_TRUE(s.open(QIODevice::ReadOnly));
    EXPECT_EQ(s.readAll(), "stary") << "a failed fetch leaves the old file whole";
    EXPECT_EQ(QDir(cel.path()).entryList(QDir::Files).size(), 1) << "no temporary file is left";
}

TEST_F(SiecHttps, CancelAndSilenceEndASilentServerPromptly)
{
    std::atomic_bool anuluj{false};
    Zadanie z = Get("/cisza");
    z.anuluj = &anuluj;
    std::thread t([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        anuluj = true;
    });
    QElapsedTimer zegar;
    zegar.start();
    Wynik w = Wykonaj(z);
    t.join();
    EXPECT_EQ(w.blad, RodzajBledu::Anulowano);
    EXPECT_LT(zegar.elapsed(), 2500);

    z = Get("/cisza");
    z.limitOdpowiedziMs = 1000;
    zegar.restart();
    w = Wykonaj(z);
    EXPECT_EQ(w.blad, RodzajBledu::Czas);
    EXPECT_LT(zegar.elapsed(), 5000);
}

TEST_F(SiecHttps, AsyncReportsOnTheOwnersThreadAndEndsWithTheResult)
{
    Pobieranie p(Get("/duzy"));
    qint64 ostatnie = -1, calosc = 0;
    bool wWatkuUI = true;
    QObject::connect(&p, &Pobieranie::Postep, [&](qint64 o, qint64 c) {
        ostatnie = o;
        calosc = c;
        wWatkuUI = wWatkuUI && QThread::currentThread() == qApp->thread();
    });
    const Wynik w = CzekajNaPobieranie(p);
    EXPECT_TRUE(w.Udane());
    EXPECT_TRUE(wWatkuUI);
    EXPECT_EQ(ostatnie, 5000) << "the last report carries the whole body";
    EXPECT_EQ(calosc, 5000);
}

TEST_F(SiecHttps, WaitHelperTakesNoInputButEscWhichCancels)
{
    QWidget okno;
    okno.show();
    int klikniecia = 0;
    struct Licznik : QObject {
        int* n;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::MouseButtonPress) ++*n;
            return false;
        }
    } licznik;
    licznik.n = &klikniecia;
    okno.installEventFilter(&licznik);
    QTimer::singleShot(200, [&] {
        QMouseEvent m(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(&okno, &m);
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(&okno, &esc);
    });
    QElapsedTimer zegar;
    zegar.start();
    const Wynik w = WykonajCzekajac(Get("/cisza"));
    EXPECT_EQ(w.blad, RodzajBledu::Anulowano);
    EXPECT_LT(zegar.elapsed(), 2500);
    EXPECT_EQ(klikniecia, 0);
}

TEST_F(SiecHttps, DestroyingARunningDownloadCancelsIt)
{
    QElapsedTimer zegar;
    zegar.start();
    {
        Pobieranie p(Get("/cisza"));
        p.Rozpocznij();
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    EXPECT_LT(zegar.elapsed(), 2500);
}

TEST_F(SiecHttps, SizeAndDateQuery)
{
    Zadanie z = Get("/duzy");
    z.metoda = Metoda::Info;
    const Wynik w = Wykonaj(z);
    EXPECT_TRUE(w.Udane());
    EXPECT_EQ(w.rozmiar, 5000);
}

class SiecFtp : public ::testing::Test {
protected:
    void SetUp() override
    {
        certs = testservers::UtworzCertyfikaty(dir.filePath("certs"));
        ASSERT_TRUE(certs.ok);
        UstawPlikCA(certs.ca);
        QDir().mkpath(dir.filePath("ftp"));
        for (int i = 0; i < 70000; ++i) dane.append(char((i * 7 + i / 256) & 0xff));
        Zapisz(dir.filePath("ftp/dane.bin"), dane);
    }
    void TearDown() override { UstawPlikCA(QString()); }
    bool Start(const QStringList& opcje)
    {
        QStringList a{"--root", dir.filePath("ftp"), "--cert", certs.cert, "--key", certs.key};
        return serwer.Uruchom("ftp_server.py", a + opcje, dir.filePath("ftp.log"));
    }
    QString Adres() const { return QStringLiteral("ftp://127.0.0.1:%1/dane.bin").arg(serwer.Port()); }

    QTemporaryDir dir;
    testservers::Certyfikaty certs;
    testservers::Serwer serwer;
    QByteArray dane;
};

TEST_F(SiecFtp, AnonymousFileArrivesByteIdenticalWithSizeAndDate)
{
    ASSERT_TRUE(Start({}));
    Zadanie z;
    z.adres = Adres();
    z.plikDocelowy = dir.filePath("pobrany.bin");
    Wynik w = Wykonaj(z);
    ASSERT_TRUE(w.Udane()) << w.opis.toStdString();
    QFile f(z.plikDocelowy);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), dane);
    z.plikDocelowy.clear();
    z.metoda = Metoda::Info;
    w = Wykonaj(z);
    EXPECT_EQ(w.rozmiar, dane.size());
    EXPECT_TRUE(w.data.isValid());
}

TEST_F(SiecFtp, SizeAndDateUnknownWhenTheServerLacksThem)
{
    ASSERT_TRUE(Start({"--no-size", "--no-mdtm"}));
    Zadanie z;
    z.adres = Adres();
    z.metoda = Metoda::Info;
    const Wynik w = Wykonaj(z);
    EXPECT_EQ(w.rozmiar, -1);
    EXPECT_FALSE(w.data.isValid());
}

// Without an account TLS is still used whenever the server offers it, and a
// server whose certificate does not verify gets no plain retry; a server that
// refuses TLS is read in plain.
TEST_F(SiecFtp, AnonymousUsesOfferedTlsWithoutFallingBack)
{
    ASSERT_TRUE(Start({"--tls", "offered"}));
    Zadanie z;
    z.adres = Adres();
    Wynik w = Wykonaj(z);
    ASSERT_TRUE(w.Udane()) << w.opis.toStdString();
    EXPECT_EQ(w.cialo, dane);
    EXPECT_TRUE(serwer.Log().contains("PROT P")) << serwer.Log().toStdString();

    UstawPlikCA(QString());
    QFile::remove(dir.filePath("ftp.log"));
    w = Wykonaj(z);
    EXPECT_EQ(w.blad, RodzajBledu::Tls) << w.opis.toStdString();
    EXPECT_FALSE(serwer.Log().contains("RETR"));

    ASSERT_TRUE(Start({"--tls", "refused"}));
    z.adres = Adres();
    QFile::remove(dir.filePath("ftp.log"));
    w = Wykonaj(z);
    EXPECT_TRUE(w.Udane()) << w.opis.toStdString();
    EXPECT_FALSE(serwer.Log().contains("PROT P"));
}

TEST_F(SiecFtp, EndlessTricklingAndOversizedFilesFail)
{
    Zapisz(dir.filePath("ftp/bez_konca.bin"), "10 bajtow.");
    Zapisz(dir.filePath("ftp/kapanie.bin"), "10 bajtow.");
    // No SIZE: nothing announces the length, so the cap is counted as bytes come.
    ASSERT_TRUE(Start({"--endless", "bez_konca.bin", "--trickle", "kapanie.bin", "--no-size"}));
    const struct {
        const char* plik;
        qint64 maks;
        RodzajBledu blad;
    } przypadki[] = {
        {"bez_konca.bin", 100000, RodzajBledu::ZaDuzo},
        {"dane.bin", 69999, RodzajBledu::ZaDuzo},
        {"dane.bin", 70000, RodzajBledu::Brak},
        {"kapanie.bin", 100000, RodzajBledu::Czas},
    };
    for (const auto& p : przypadki) {
        Zadanie z;
        z.adres = QStringLiteral("ftp://127.0.0.1:%1/%2").arg(serwer.Port()).arg(QLatin1String(p.plik));
        z.maksBajtow = p.maks;
        z.limitCalkowityMs = 1500;
        z.plikDocelowy = dir.filePath("pobrane/plik.bin");
        const Wynik w = Wykonaj(z);
        EXPECT_EQ(w.blad, p.blad) << p.plik << " " << w.opis.toStdString();
        EXPECT_EQ(QFile::exists(z.plikDocelowy), p.blad == RodzajBledu::Brak) << p.plik;
        QFile::remove(z.plikDocelowy);
        EXPECT_TRUE(QDir(dir.filePath("pobrane")).entryList(QDir::Files | QDir::Hidden).isEmpty()) << p.plik;
    }
}

TEST_F(SiecFtp, PasswordOnlyOverVerifiedTls)
{
    ASSERT_TRUE(Start({"--user", "jan", "--password", "sekret", "--tls", "required"}));
    Zadanie z;
    z.adres = Adres();
    z.uzytkownik = "jan";
    z.haslo = "sekret";
    Wynik w = Wykonaj(z);
    ASSERT_TRUE(w.Udane()) << w.opis.toStdString();
    EXPECT_EQ(w.cialo, dane);
    EXPECT_FALSE(w.opis.contains("sekret"));

    UstawPlikCA(QString());  // an unverified server gets no password either
    QFile::remove(dir.filePath("ftp.log"));
    EXPECT_EQ(Wykonaj(z).blad, RodzajBledu::Tls);
    EXPECT_FALSE(serwer.Log().contains("sekret"));

    UstawPlikCA(certs.ca);
    ASSERT_TRUE(Start({"--user", "jan", "--password", "sekret", "--tls", "refused"}));
    z.adres = Adres();
    QFile::remove(dir.filePath("ftp.log"));
    w = Wykonaj(z);
    EXPECT_EQ(w.blad, RodzajBledu::Tls) << w.opis.toStdString();
    EXPECT_TRUE(serwer.Log().contains("AUTH TLS")) << serwer.Log().toStdString();
    EXPECT_FALSE(serwer.Log().contains("sekret"));
    EXPECT_FALSE(serwer.Log().contains("PASS"));
}

// A store sends the bytes as they are, only to an FTP address, only with the
// right to write, and its password only over verified TLS.
TEST_F(SiecFtp, StoreArrivesByteIdenticalOnlyWhereAllowed)
{
    ASSERT_TRUE(Start({"--user", "jan", "--password", "sekret", "--tls", "required", "--write"}));
    Zadanie z;
    z.metoda = Metoda::Wyslij;
    z.adres = QStringLiteral("ftp://127.0.0.1:%1/nowy.bin").arg(serwer.Port());
    z.uzytkownik = "jan";
    z.haslo = "sekret";
    z.cialo = dane;
    Wynik w = Wykonaj(z);
    ASSERT_TRUE(w.Udane()) << w.opis.toStdString();
    QFile f(dir.filePath("ftp/nowy.bin"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), dane);

    Zadanie http = z;
    http.adres = QStringLiteral("http://127.0.0.1:%1/nowy.bin").arg(serwer.Port());
    EXPECT_EQ(Wykonaj(http).blad, RodzajBledu::AdresOdrzucony);

    ASSERT_TRUE(Start({"--user", "jan", "--password", "sekret", "--tls", "required"}));  // read-only
    z.adres = QStringLiteral("ftp://127.0.0.1:%1/inny.bin").arg(serwer.Port());
    EXPECT_FALSE(Wykonaj(z).Udane());
    EXPECT_FALSE(QFile::exists(dir.filePath("ftp/inny.bin")));

    ASSERT_TRUE(Start({"--user", "jan", "--password", "sekret", "--tls", "refused", "--write"}));
    z.adres = QStringLiteral("ftp://127.0.0.1:%1/inny.bin").arg(serwer.Port());
    QFile::remove(dir.filePath("ftp.log"));
    EXPECT_EQ(Wykonaj(z).blad, RodzajBledu::Tls);
    EXPECT_FALSE(serwer.Log().contains("PASS"));
    EXPECT_FALSE(serwer.Log().contains("STOR"));
    EXPECT_FALSE(QFile::exists(dir.filePath("ftp/inny.bin")));
}

}  // namespace
