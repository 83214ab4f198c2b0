// The climate installer dialog against a local HTTPS server: progress texts
// with and without a length, Cancel and the close box, every failed download
// (empty, 404, no signature, another key, a changed byte) leaving nothing
// unpacked, and a good package unpacked with the entries that may be taken.
#include "climate/climate_package.h"
#include "climate/ui/climate_download_dialog.h"
#include "platform/crypto/signature.h"
#include "platform/net/net.h"
#include "platform_archive/zip_maker.h"

#include "climate/fixture_files.h"
#include "test_servers.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using epwtest::Czytaj;
using epwtest::Zapisz;

struct Komunikat {
    int rodzaj;
    QString tekst, postep;
    int pasek, maks;
};

class PobieranieKlimatu : public ::testing::Test {
public:
    static void SetUpTestSuite()
    {
        klucze = new testservers::KluczePodpisu;
    }
    static void TearDownTestSuite() { delete klucze; }
    void SetUp() override
    {
        qputenv("XDG_DATA_HOME", dane.path().toUtf8());
        ASSERT_TRUE(klucze->ok());
        platform::net::UstawPlikCA(klucze->certs.ca);
        platform::crypto::UstawKluczProducenta(Czytaj(klucze->Publiczny()));
        TFormPobierzKlimat::Komunikat = [this](QWidget* okno, int rodzaj, const QString&, const QString& tekst) {
            auto* d = static_cast<TFormPobierzKlimat*>(okno);
            komunikaty.push_back({rodzaj, tekst, d->FLabelProc->text(), d->FPasek->value(), d->FPasek->maximum()});
        };
    }
    void TearDown() override
    {
        platform::net::UstawPlikCA(QString());
        platform::crypto::UstawKluczProducenta(QByteArray());
        climate::UstawHostPobierania(QString());
    }
    // The package at the download address with the given routes; a signature by `klucz` unless empty.
    void Serwer(const QByteArray& pakiet, const QString& klucz, const QJsonObject& trasy = {})
    {
        const QString plik = www.filePath("download/VY_GRAF_CLIMATE.zip");
        Zapisz(plik, pakiet);
        if (!klucz.isEmpty()) { ASSERT_TRUE(testservers::Podpisz(plik, klucz, plik + ".sig", "ed25519")); }
        Zapisz(www.filePath("routes.json"), QJsonDocument(trasy).toJson());
        ASSERT_TRUE(testservers::UruchomHttp(serwer, www.path(), www.filePath("routes.json"), &klucze->certs, QString()));
        climate::UstawHostPobierania(QStringLiteral("127.0.0.1:%1").arg(serwer.Port()));
    }
    static QByteArray Pakiet()
    {
        const QString plik = QDir::temp().filePath("vy_test_pakiet.zip");
        testzip::Utworz(plik, {{"POL/Warszawa.txt", "Warszawa"}, {"../x.txt", "x"}, {"a/b/c.txt", "c"},
                               {"POL/link.txt", "/etc/passwd", true}});
        const QByteArray b = Czytaj(plik);
        QFile::remove(plik);
        return b;
    }
    int Uruchom(std::function<void(TFormPobierzKlimat&)> wTrakcie = {})
    {
        TFormPobierzKlimat d;
        // The action comes while the transfer runs: once the download has its file
        // name, then a moment for the request to reach the (silent) server.
        QTimer czekanie;
        bool wykonano = false;
        if (wTrakcie) {
            czekanie.setInterval(20);
            QObject::connect(&czekanie, &QTimer::timeout, &d, [&] {
                if (wykonano || d.FPlikDocelowy.isEmpty()) return;
                wykonano = true;
                QTimer::singleShot(300, &d, [&] { wTrakcie(d); });
            });
            czekanie.start();
        }
        const int wynik = d.exec();
        plikPobrany = d.FPlikDocelowy;
        return wynik;
    }
    bool Rozpakowano() const { return QFileInfo::exists(climate::FolderKlimatuUzytkownika()); }

    static inline testservers::KluczePodpisu* klucze = nullptr;
    QTemporaryDir dane, www;
    testservers::Serwer serwer;
    std::vector<Komunikat> komunikaty;
    QString plikPobrany;
};

TEST_F(PobieranieKlimatu, AGoodPackageUnpacksOnlyCountryFiles)
{
    Serwer(Pakiet(), klucze->prywatny);
    EXPECT_EQ(Uruchom(), QDialog::Accepted);
    ASSERT_EQ(komunikaty.size(), 1u);
    EXPECT_EQ(komunikaty[0].rodzaj, 0);
    EXPECT_EQ(komunikaty[0].pasek, 100);
    const QString k = climate::FolderKlimatuUzytkownika();
    EXPECT_EQ(Czytaj(k + "/POL/Warszawa.txt"), "Warszawa");
    EXPECT_EQ(QDir(k).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList({"POL"}));
    EXPECT_EQ(QDir(k + "/POL").entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList({"Warszawa.txt"}));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(dane.path()).dir().filePath("x.txt")));
    EXPECT_FALSE(QFile::exists(plikPobrany)) << "the download is removed";
    EXPECT_TRUE(climate::JestPakietKlimatu());

    bool zapytano = false;
    TFormPobierzKlimat::Pytanie = [&](const QString&, const QString&) { return zapytano = true; };
    EXPECT_TRUE(SprawdzFolderKlimatu());
    EXPECT_FALSE(zapytano) << "a present package asks nothing";
}

TEST_F(PobieranieKlimatu, ProgressOfAKnownAndAnUnknownLength)
{
    EXPECT_EQ(climate::TekstPostepuPakietu(2097152, 2097152), " 2,0 z 2,0 MB  (100%)");
    EXPECT_EQ(climate::TekstPostepuPakietu(1048576 + 524288, -1), " 1,5 MB");
    EXPECT_EQ(climate::PozycjaPostepuPakietu(5, 200), 2) << "2.5 % rounds to even";
    EXPECT_EQ(climate::PozycjaPostepuPakietu(7, 200), 4);

    Serwer(QByteArray(2097152, 'p'), QString());  // no signature: the check fails after the transfer
    EXPECT_EQ(Uruchom(), QDialog::Rejected);
    ASSERT_EQ(komunikaty.size(), 1u);
    EXPECT_EQ(komunikaty[0].postep, " 2,0 z 2,0 MB  (100%)");
    EXPECT_EQ(komunikaty[0].pasek, 100);
    serwer.Zatrzymaj();
    komunikaty.clear();

    QJsonObject bezDlugosci;
    bezDlugosci["/download/VY_GRAF_CLIMATE.zip"] = QJsonObject{{"body_size", 2097152}, {"no_length", true}};
    Serwer(QByteArray(), QString(), bezDlugosci);
    Uruchom();
    ASSERT_EQ(komunikaty.size(), 1u);
    EXPECT_EQ(komunikaty[0].postep, " 2,0 MB");
    EXPECT_EQ(komunikaty[0].maks, 0) << "a running bar";
}

TEST_F(PobieranieKlimatu, CancelAndTheCloseBoxEndSilently)
{
    QJsonObject cisza;
    cisza["/download/VY_GRAF_CLIMATE.zip"] = QJsonObject{{"stall", true}, {"body_size", 5000}};
    Serwer(QByteArray(), QString(), cisza);
    EXPECT_EQ(Uruchom([](TFormPobierzKlimat& d) { d.FBtnAnuluj->click(); }), QDialog::Rejected);
    EXPECT_TRUE(komunikaty.empty());
    EXPECT_FALSE(plikPobrany.isEmpty());
    EXPECT_FALSE(QFile::exists(plikPobrany));
    EXPECT_EQ(Uruchom([](TFormPobierzKlimat& d) { d.close(); }), QDialog::Rejected);
    EXPECT_TRUE(komunikaty.empty());
    EXPECT_FALSE(QFile::exists(plikPobrany));
    EXPECT_FALSE(Rozpakowano());
}

TEST_F(PobieranieKlimatu, EveryFailedDownloadWarnsAndUnpacksNothing)
{
    const QByteArray dobry = Pakiet();
    // The archive's bounds, shrunk so that the good package just fits.
    const platform::net::Granice dawne = platform::net::GraniceArchiwum;
    platform::net::GraniceArchiwum = {qint64(dobry.size()), 1500};
    const auto trasa = [&](PobieranieKlimatu& t, const QJsonObject& r) {
        t.Serwer(dobry, klucze->prywatny, QJsonObject{{"/download/VY_GRAF_CLIMATE.zip", r}});
    };
    const struct {
        const char* nazwa;
        std::function<void(PobieranieKlimatu&)> przygotuj;
    } przypadki[] = {
        {"empty body", [&](PobieranieKlimatu& t) { t.Serwer(QByteArray(), QString()); }},
        {"404", [&](PobieranieKlimatu& t) {
             QJsonObject r;
             r["/download/VY_GRAF_CLIMATE.zip"] = QJsonObject{{"status", 404}, {"body", "brak"}};
             t.Serwer(dobry, klucze->prywatny, r);
         }},
        {"no signature", [&](PobieranieKlimatu& t) {
             QFile::remove(t.www.filePath("download/VY_GRAF_CLIMATE.zip.sig"));
             t.Serwer(dobry, QString());
         }},
        {"another key", [&](PobieranieKlimatu& t) { t.Serwer(dobry, klucze->obcy); }},
        {"one changed byte", [&](PobieranieKlimatu& t) {
             t.Serwer(dobry, klucze->prywatny);
             QByteArray zmieniony = dobry;
             zmieniony[10] = char(zmieniony[10] ^ 1);
             Zapisz(t.www.filePath("download/VY_GRAF_CLIMATE.zip"), zmieniony);
         }},
        {"endless", [&](PobieranieKlimatu& t) { trasa(t, QJsonObject{{"endless", true}}); }},
        {"trickle", [&](PobieranieKlimatu& t) { trasa(t, QJsonObject{{"trickle", 0.2}}); }},
        {"one byte over", [&](PobieranieKlimatu& t) {
             trasa(t, QJsonObject{{"body_size", qint64(dobry.size()) + 1}, {"no_length", true}});
         }},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        komunikaty.clear();
        p.przygotuj(*this);
        EXPECT_EQ(Uruchom(), QDialog::Rejected);
        ASSERT_EQ(komunikaty.size(), 1u);
        EXPECT_EQ(komunikaty[0].rodzaj, 1);
        EXPECT_FALSE(Rozpakowano());
        EXPECT_FALSE(QFile::exists(plikPobrany));
        serwer.Zatrzymaj();
    }
    platform::net::GraniceArchiwum = dawne;
}

}  // namespace
