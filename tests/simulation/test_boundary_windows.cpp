// The profile window, the simulation window's pressure and location fields,
// the exceedance report, and the climate cascade against a local HTTPS
// repository and geocoding service, all driven through their handlers.
#include "run_fixture.h"

#include "simulation/engine/climate_source.h"
#include "simulation/engine/climate_state.h"
#include "simulation/engine/profiles.h"
#include "simulation/engine/results.h"
#include "simulation/ui/exceedance_report.h"
#include "simulation/ui/simulation_windows.h"

#include "climate/climate_package.h"
#include "climate/epw_fixture.h"
#include "climate/epw_services.h"
#include "climate/package_fixture.h"
#include "climate/package_line.h"
#include "core/interface_state.h"
#include "platform/keyring.h"
#include "platform/net/net.h"
#include "platform/settings_store.h"
#include "platform_archive/zip_maker.h"

#include "test_servers.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

using namespace simulation;

namespace {

// Creates the folders on the way, so callers can name deep paths directly. A failed open ends this
// helper alone; the calling test runs on with the failure recorded.
void Zapisz(const QString& plik, const QByteArray& dane)
{
    QDir().mkpath(QFileInfo(plik).absolutePath());
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dane);
}

// Finds a child widget by object name, as a line edit unless another type is given. The check
// prints a missing name before the caller gets to use the pointer.
template <class T = QLineEdit>
T* K(QWidget* okno, const char* nazwa)
{
    auto* w = okno->findChild<T*>(QString::fromLatin1(nazwa));
    EXPECT_NE(w, nullptr) << nazwa;
    return w;
}

// The climate state is global and outlives a test, so flags, paths and hour count are put back
// here. The hour arrays keep their contents; the flags decide whether a year counts as loaded.
void ZerujKlimat()
{
    KlimatWczytany = CisnienieZPliku = KlimatZProjektu = CisnienieZProjektu = false;
    SciezkaEPW48.clear();
    SciezkaEPWProjektu.clear();
    IleGodzinKlimatu = kGodzinRoku;
}

// Holds both windows for the tests, with the message hook replaced by a list of "title|text"
// entries, so that no message box waits for a click.
class OknaSymulacji : public ::testing::Test {
protected:
    QTemporaryDir dane;
    std::unique_ptr<TForm48> okno48;
    std::unique_ptr<TForm52> okno52;
    QStringList komunikaty;

    void SetUp() override
    {
        // The data folder is redirected before any window exists, so whatever the windows read or
        // write there stays in this test's temporary folder.
        qputenv("XDG_DATA_HOME", dane.path().toUtf8());
        core::InterfaceState::instance().setUnitSystem(0);
        ZerujKlimat();
        TForm48::Komunikat48 = [this](QMessageBox::Icon, const QString& tytul, const QString& tekst) {
            komunikaty << tytul + "|" + tekst;
        };
        okno48 = std::make_unique<TForm48>();
        // The global pointer is set before the profile window is made, because the profile grid
        // takes its starting values from the simulation window.
        Form48 = okno48.get();
        okno52 = std::make_unique<TForm52>();
        Form52 = okno52.get();
    }
    void TearDown() override
    {
        // The windows go in reverse order of creation, the dependent one first. The hook is
        // cleared afterwards because its lambda captures this fixture.
        okno52.reset();
        okno48.reset();
        TForm48::Komunikat48 = nullptr;
        ZerujKlimat();
    }
    QString Komorka(int r, int c) const { return okno52->StringGrid1->item(r, c)->text(); }
};

TEST_F(OknaSymulacji, ProfileGridStartsFromTheSimulationWindowAndCopiesRows)
{
    EXPECT_EQ(okno52->windowTitle(), QStringLiteral("Definicja zmiennych czasowych"));
    EXPECT_EQ(Komorka(0, 0), QStringLiteral("Hour"));
    EXPECT_EQ(Komorka(0, 24), QStringLiteral("23:00"));
    // Rows 6 to 16 start from the simulation window's fields, while row 0 and column 0 hold
    // headings, so column 1 is the hour 0:00.
    EXPECT_EQ(Komorka(6, 1), QStringLiteral("1000"));
    EXPECT_EQ(Komorka(7, 13), QStringLiteral("14"));
    EXPECT_EQ(Komorka(9, 2), QStringLiteral("45"));
    EXPECT_EQ(Komorka(16, 24), QStringLiteral("20"));
    EXPECT_EQ(K(okno52.get(), "Edit3")->text(), QStringLiteral("1000"));
    EXPECT_EQ(K(okno52.get(), "Edit14")->text(), QStringLiteral("0"));
    for (auto* l : {okno52->CheckListBox1, okno52->CheckListBox2}) {
        ASSERT_EQ(l->count(), 24);
        EXPECT_EQ(l->item(23)->text(), QStringLiteral("23"));
        for (int h = 0; h < 24; ++h) EXPECT_EQ(l->item(h)->checkState(), Qt::Checked);
    }

    K(okno52.get(), "Edit5")->setText("55,5");
    // Button5 spreads the text of Edit5 over row 8, and the copy button then carries that row into
    // row 9, whose own value was 45.
    K<QPushButton>(okno52.get(), "Button5")->click();
    K<QPushButton>(okno52.get(), "SpeedButton1")->click();  // row 8 into row 9
    for (int c = 1; c <= 24; ++c) EXPECT_EQ(Komorka(9, c), QStringLiteral("55,5"));
    K(okno52.get(), "Edit7")->setText("30");
    K<QPushButton>(okno52.get(), "Button7")->click();
    K<QPushButton>(okno52.get(), "SpeedButton3")->click();  // row 10 into row 11
    EXPECT_EQ(Komorka(11, 24), QStringLiteral("30"));
    // Row 12 still has its starting value, so the copy reached just its target row.
    EXPECT_EQ(Komorka(12, 1), QStringLiteral("35"));

    // Item 5 is the hour 5:00. The two lists feed separate hour flags in the snapshot, so
    // unchecking it in one must leave the other set.
    okno52->CheckListBox2->item(5)->setCheckState(Qt::Unchecked);
    RunSnapshot m;
    okno52->DolaczDoMigawki(m);
    EXPECT_FALSE(m.godzinyCentrali[5]);
    EXPECT_TRUE(m.godzinyChlodnicyAdiabatycznej[5]);
    EXPECT_EQ(m.siatkaProfilu[11][3], QStringLiteral("30"));
}

TEST_F(OknaSymulacji, PeopleAndLightingFollowTheirFields)
{
    okno52->ComboBox1->setCurrentIndex(2);
    // The combo box handler is called by hand, while the line edits below react to setText on
    // their own.
    okno52->ComboBox1Change();
    okno52->Edit16->setText("4");
    okno52->Edit19->setText("21,5");
    EXPECT_EQ(K(okno52.get(), "Edit14")->text(), QStringLiteral("0,36"));
    EXPECT_EQ(K(okno52.get(), "Edit15")->text(), QStringLiteral("0,33"));
    EXPECT_EQ(K<QLabel>(okno52.get(), "Label9")->text(), QStringLiteral("355,8"));
    EXPECT_EQ(K<QLabel>(okno52.get(), "Label12")->text(), QStringLiteral("0,3"));
    // A temperature that is no number clears the gain to 0 and does not leave the last good result
    // standing.
    okno52->Edit19->setText("x");
    EXPECT_EQ(K(okno52.get(), "Edit14")->text(), QStringLiteral("0"));

    // The area comes from the other window: 20 m² times 10 W/m² gives 200 W, shown as 0,2 kW.
    K(okno48.get(), "Edit30")->setText("20");
    // Qt signals a text change only when the text differs. Passing through 5 makes sure that the
    // 10 triggers the handler even if the field held 10 already.
    okno52->Edit17->setText("5");
    okno52->Edit17->setText("10");
    EXPECT_EQ(K<QLabel>(okno52.get(), "Label33")->text(), QStringLiteral("200"));
    EXPECT_EQ(K(okno52.get(), "Edit18")->text(), QStringLiteral("0,2"));
    EXPECT_EQ(K<QLabel>(okno52.get(), "Label39")->text(), QStringLiteral("[kW]"));
    core::InterfaceState::instance().setUnitSystem(1);
    // Switching the unit system does not redraw the window here, so the update is called
    // explicitly before the label is read.
    okno52->UpdateLightingGain();
    EXPECT_EQ(K<QLabel>(okno52.get(), "Label6")->text(), QStringLiteral("Btu/(h ft2)"));
    // The unit system lives in a singleton, so it is put back for whatever runs next.
    core::InterfaceState::instance().setUnitSystem(0);
}

TEST_F(OknaSymulacji, HighlightedRowsAreDrawnInTheirColours)
{
    okno52->AddRowHighlight(3, 0x0000FF, 0x0000FF);
    // A second highlight of row 3 replaces the first one: three calls leave two entries, and a
    // single clear removes the row entirely.
    okno52->AddRowHighlight(3, kKolorNieuzywanegoWiersza, kKolorNieuzywanegoWiersza);
    okno52->AddRowHighlight(5, kKolorNieuzywanegoWiersza, kKolorNieuzywanegoWiersza);
    ASSERT_EQ(okno52->Highlights().size(), 2);
    okno52->ClearRowHighlight(3);
    ASSERT_EQ(okno52->Highlights().size(), 1);
    EXPECT_EQ(okno52->Highlights()[0].Row, 5);

    // The grid is enlarged so that rows 3 and 5 lie inside the grabbed viewport; a cell outside
    // the image has no pixel to sample.
    okno52->resize(1400, 900);
    okno52->StringGrid1->resize(1300, 700);
    const QImage obraz = okno52->StringGrid1->viewport()->grab().toImage();
    const auto kolor = [&](int r) {
        const QRect k = okno52->StringGrid1->visualRect(okno52->StringGrid1->model()->index(r, 2));
        // The sample is taken three pixels in from the lower right corner, inside the grid line
        // and away from text that starts at the left.
        return obraz.pixelColor(k.right() - 3, k.bottom() - 3);
    };
    EXPECT_EQ(kolor(5), QColor(192, 192, 192));
    EXPECT_EQ(kolor(3), QColor(Qt::white));
    okno52->ClearAllHighlights();
    EXPECT_TRUE(okno52->Highlights().isEmpty());
}

TEST_F(OknaSymulacji, ProfileFileRoundTripAndAShortFile)
{
    okno52->StringGrid1->item(4, 7)->setText("1,25");
    okno52->StringGrid1->item(18, 24)->setText("300");
    const QVector<QStringList> przed = okno52->Komorki();
    const QString plik = dane.filePath("profil.txt");
    ASSERT_TRUE(okno52->ZapiszProfilDoPliku(plik));
    // The cell is changed after saving, so the comparison can hold only if loading really writes
    // the file's cells back.
    okno52->StringGrid1->item(4, 7)->setText("9");
    ASSERT_TRUE(okno52->WczytajProfilZPliku(plik));
    EXPECT_EQ(okno52->Komorki(), przed);

    Zapisz(dane.filePath("krotki.txt"), "Hour;0:00\r\n;5\r\n;6;7\r\n");
    ASSERT_TRUE(okno52->WczytajProfilZPliku(dane.filePath("krotki.txt")));
    // The grid shrinks to the file's three rows but keeps all 25 columns.
    EXPECT_EQ(okno52->StringGrid1->rowCount(), 3);
    EXPECT_EQ(okno52->StringGrid1->columnCount(), 25);

    // The run reads the rows and hours the file left out as the defaults:
    // outdoor air 20 °C and 50 % from rows 10 and 9.
    RunSnapshot m = simtest::Baza();
    // The window's short grid goes into the snapshot in place of the full profile from Baza, and
    // button 2 of the data group then makes the run use it.
    okno52->DolaczDoMigawki(m);
    simtest::Dane(m, 2);
    // Cut from Baza's 600 to 20 to keep the run short.
    simtest::Ustaw(m, "Edit21", "20");
    auto p = simtest::Uruchom(m);
    ASSERT_EQ(p->wynik().wynik, RunResult::Finished);
    EXPECT_DOUBLE_EQ(p->ostatni(Kol::te), 20);
    EXPECT_DOUBLE_EQ(p->ostatni(Kol::RHe), 50);
}

TEST_F(OknaSymulacji, PressureAndAltitudeAreLinked)
{
    okno48->Edit1->setText("95000");
    // Each field recalculates the other from the standard atmosphere: 95000 Pa gives 540 m, and
    // 1000 m gives 89875 Pa.
    EXPECT_EQ(okno48->Edit55->text(), QStringLiteral("540"));
    okno48->Edit55->setText("1000");
    EXPECT_EQ(okno48->Edit1->text(), QStringLiteral("89875"));
    okno48->Edit55->setText("12000");
    // 12000 m lies outside the accepted range, so the pressure stays at the value for 1000 m. Text
    // that is no number likewise leaves the altitude alone.
    EXPECT_EQ(okno48->Edit1->text(), QStringLiteral("89875"));
    okno48->Edit1->setText("abc");
    EXPECT_EQ(okno48->Edit55->text(), QStringLiteral("12000"));

    // A climate year with pressures locks both fields and shows where it came from.
    ASSERT_TRUE(WczytajEPW48ZDanych(epwtest::Rok(48)));
    okno48->ZastosujDaneEPW48(true);
    EXPECT_EQ(okno48->Edit1->text(), QStringLiteral("101325"));
    // The altitude is the station's own from the file. Worked out from 101325 Pa it would be 0, so
    // the two linked fields must not recalculate each other here.
    EXPECT_EQ(okno48->Edit55->text(), QStringLiteral("106"));
    EXPECT_EQ(okno48->Edit74->text(), QStringLiteral("52,17"));
    EXPECT_EQ(okno48->ComboBox1->currentText(), QStringLiteral("N"));
    EXPECT_FALSE(okno48->Edit1->isEnabled());
    EXPECT_FALSE(okno48->Edit55->isEnabled());
    ASSERT_EQ(komunikaty.size(), 1);
    EXPECT_TRUE(komunikaty[0].startsWith("VY GRAF|"));
    EXPECT_TRUE(komunikaty[0].endsWith(":     Warszawa, POL\r\n:  52,17 st.\r\n:   106 m n.p.m.\r\n"
                                       ":  101325 Pa  \r\n:     48"))
        << komunikaty[0].toStdString();
}

TEST_F(OknaSymulacji, ExceedanceReportWindow)
{
    bool pokazano = false;
    // The hook runs before the modal dialog blocks the test, which makes it the place to inspect
    // the dialog and to arrange its closing.
    PrzedPokazaniemRaportu48 = [&](TRaportPrzekroczen48& o) {
        pokazano = true;
        EXPECT_EQ(o.size(), QSize(760, 500));
        EXPECT_TRUE(o.isModal());
        EXPECT_TRUE(o.Memo->isReadOnly());
        EXPECT_EQ(o.Memo->lineWrapMode(), QPlainTextEdit::NoWrap);
        EXPECT_EQ(o.Memo->font().family(), QStringLiteral("DejaVu Sans Mono"));
        EXPECT_EQ(o.Memo->font().pointSize(), 9);
        const QStringList linie = o.Memo->toPlainText().split('\n');
        // Nine heading lines, the rule of 90 dashes at index 9, then one line for each of the two
        // hours.
        ASSERT_EQ(linie.size(), 12);
        EXPECT_EQ(linie[9], QString(90, '-'));
        EXPECT_EQ(linie[11], QStringLiteral("godz     1 | x"));
        // The zero timer fires once the dialog's event loop runs; without it the modal window
        // would wait for a user.
        QTimer::singleShot(0, &o, &QDialog::accept);
    };
    KoniecRunu k;
    k.wyniki = true;
    // Each pair names a field and the text to put in it, which the check on Edit109 confirms after
    // the dialog has closed.
    k.pola = {{QStringLiteral("Edit109"), QStringLiteral("0")}};
    k.raportPrzekroczen = true;
    k.godziny = 2;
    k.przekroczenia = {QStringLiteral("godz     0 | x"), QStringLiteral("godz     1 | x")};
    okno48->PokazWynikiRunu(k);
    // The hook captures a local of this test by reference, so it must not outlive it.
    PrzedPokazaniemRaportu48 = nullptr;
    EXPECT_TRUE(pokazano);
    EXPECT_EQ(K(okno48.get(), "Edit109")->text(), QStringLiteral("0"));
}

// --- the cascade against local servers ------------------------------------------

class KaskadaSieciowa : public OknaSymulacji {
protected:
    // Certificates, repository tree and server are made once and shared by the tests of the suite,
    // which only read the tree. The tree follows region, country and archive, each level linked
    // from an HTML page.
    static void SetUpTestSuite()
    {
        dir = new QTemporaryDir;
        certs = new testservers::Certyfikaty(testservers::UtworzCertyfikaty(dir->filePath("certs")));
        ASSERT_TRUE(certs->ok);
        const QString www = dir->filePath("www");
        const QString kraj = www + "/WMO_Region_6_Europe/POL_Poland/";
        Zapisz(www + "/WMO_Region_6_Europe/default.html", "<a href=\"POL_Poland/index.html\">Poland</a>");
        // Three links for three outcomes: a good archive, a path with backslashes that climbs out
        // of the folder, and an archive without an EPW file.
        Zapisz(kraj + "index.html", "<a href=\"POL_WA_Warszawa.123750_TMY3.zip\"><a href=\"a\\..\\x.zip\">"
                                    "<a href=\"POL_Pusty.zip\">");
        ASSERT_TRUE(testzip::Utworz(kraj + "POL_WA_Warszawa.123750_TMY3.zip",
                                    {{"POL_WA_Warszawa.123750_TMY3.epw", epwtest::Rok(8760)}}));
        QByteArray szum;
        quint32 s = 7;
        // Pseudo-random bytes hardly compress, so this archive keeps a size near 3000 bytes
        // although it holds a single text. The fixed seed makes it the same in each run.
        for (int i = 0; i < 3000; ++i) szum.append(char((s = s * 1103515245u + 12345u) >> 24));
        ASSERT_TRUE(testzip::Utworz(kraj + "POL_Pusty.zip", {{"opis.txt", szum}}));
        QJsonObject trasy;
        // The latitude is negative so that a test can see it split into hemisphere S and a
        // positive number.
        trasy["/search"] = QJsonObject{{"body", R"([{"lat":"-50.0647","lon":"19.94"}])"}};
        // A service that refuses the key and echoes it, as sent and as coded.
        trasy["/odmowa/search"] = QJsonObject{
            {"status", 403}, {"body", "{\"error\":\"invalid api_key tajny klucz&1 (api_key=tajny+klucz%261)\"}"}};
        // The routes are written before the server starts, because it is given this file at its
        // start.
        Zapisz(dir->filePath("routes.json"), QJsonDocument(trasy).toJson());
        serwer = new testservers::Serwer;
        ASSERT_TRUE(testservers::UruchomHttp(*serwer, www, dir->filePath("routes.json"), certs, dir->filePath("log")));
    }
    static void TearDownTestSuite()
    {
        // The server goes first, since it was started with the certificates and the folder deleted
        // after it.
        delete serwer;
        delete certs;
        delete dir;
    }
    void SetUp() override
    {
        // The base comes first, as it resets the state and makes the windows; the network settings
        // then point both services at this server's port.
        OknaSymulacji::SetUp();
        platform::net::UstawPlikCA(certs->ca);
        climate::UstawAdresRepozytoriumEPW(QStringLiteral("https://127.0.0.1:%1/").arg(serwer->Port()));
        UstawGeokodowanie(QStringLiteral("127.0.0.1:%1").arg(serwer->Port()), QStringLiteral("tajny-klucz"));
    }
    void TearDown() override
    {
        platform::net::UstawPlikCA(QString());
        // Back to an address without a server, so a later test cannot reach a repository by
        // accident.
        climate::UstawAdresRepozytoriumEPW(testservers::kAdresBezSerwera);
        UstawGeokodowanie(QString(), QString());
        OknaSymulacji::TearDown();
    }
    void WybierzKraj()
    {
        // The cascade keeps an index of its own beside the widget's, so the helper sets that index
        // and then calls the handler a user's choice would trigger. Index 5 is the region Europe
        // (Region 6), the one this tree has.
        okno48->Kaskada.ComboBox4.wybierz(5);
        okno48->ComboBox4Change();
        ASSERT_EQ(okno48->ComboBox3->count(), 1);
        EXPECT_EQ(okno48->ComboBox3->itemText(0), QStringLiteral("POL Poland"));
        okno48->Kaskada.ComboBox3.wybierz(0);
        okno48->ComboBox3Change();
    }
    void WybierzMiasto(const QString& nazwa)
    {
        // The station is looked up by its text, so the tests do not depend on the order of the
        // list.
        const int i = okno48->ComboBox2->findText(nazwa);
        ASSERT_GE(i, 0) << nazwa.toStdString();
        okno48->Kaskada.ComboBox2.wybierz(i);
        okno48->ComboBox2Change();
    }
    static inline QTemporaryDir* dir = nullptr;
    static inline testservers::Certyfikaty* certs = nullptr;
    static inline testservers::Serwer* serwer = nullptr;
};

// The geocoding reply is bounded: an endless one, one that trickles and one a
// byte over its 1 MiB cap raise the geocoding error, and nothing of them is kept.
TEST(Geokodowanie48, EndlessTricklingAndOversizedRepliesFail)
{
    QTemporaryDir dir;
    // This test has no fixture, so it saves the environment, limits and addresses it changes and
    // restores them at the end.
    const QByteArray daneDawne = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", dir.filePath("dane").toUtf8());
    const testservers::Certyfikaty certs = testservers::UtworzCertyfikaty(dir.filePath("certs"));
    ASSERT_TRUE(certs.ok);
    platform::net::UstawPlikCA(certs.ca);
    const platform::net::Granice dawne = platform::net::GraniceTekstu;
    // The total time limit stops the endless and the trickling reply after 1.5 s, while the third
    // one fails by its size, one byte over the cap.
    platform::net::GraniceTekstu.calkowityMs = 1500;
    for (const QJsonObject& trasa : {QJsonObject{{"endless", true}}, QJsonObject{{"trickle", 0.2}},
                                     QJsonObject{{"body_size", 1024 * 1024 + 1}}}) {
        Zapisz(dir.filePath("routes.json"), QJsonDocument(QJsonObject{{"/search", trasa}}).toJson());
        // A new server for each reply may listen on another port, so the geocoding address is set
        // again in each pass.
        testservers::Serwer serwer;
        ASSERT_TRUE(testservers::UruchomHttp(serwer, dir.path(), dir.filePath("routes.json"), &certs, QString()));
        UstawGeokodowanie(QStringLiteral("127.0.0.1:%1").arg(serwer.Port()), QStringLiteral("tajny-klucz"));
        EXPECT_THROW(PobierzSzerokoscGeo48(QStringLiteral("tajny-klucz"), QStringLiteral("POL"), QStringLiteral("Krakow"),
                                           QStringLiteral("blad")),
                     BladGeokodowania);
        // The error file may exist, but it must then be empty: a reply that broke a limit is not
        // stored even in part.
        const QFileInfo bledu(PlikOdpowiedziBledu48());
        EXPECT_TRUE(!bledu.exists() || bledu.size() == 0) << "no part of the reply is kept";
    }
    UstawGeokodowanie(QString(), QString());
    platform::net::GraniceTekstu = dawne;
    platform::net::UstawPlikCA(QString());
    // An empty value means the variable was not set before, and unsetting it differs from leaving
    // it empty.
    if (daneDawne.isEmpty()) qunsetenv("XDG_DATA_HOME");
    else qputenv("XDG_DATA_HOME", daneDawne);
}

TEST_F(KaskadaSieciowa, RegionCountryAndStationApplyTheYear)
{
    WybierzKraj();
    // All three links are listed, the odd one included; it is turned down when chosen.
    EXPECT_EQ(okno48->ComboBox2->count(), 3);
    WybierzMiasto(QStringLiteral("POL_WA_Warszawa.123750_TMY3"));
    EXPECT_TRUE(KlimatWczytany);
    EXPECT_EQ(IleGodzinKlimatu, 8760);
    // The EPW file is unpacked next to its archive in the cache folder, under the same base name.
    EXPECT_EQ(SciezkaEPW48, climate::FolderEPW() + "POL_WA_Warszawa.123750_TMY3.epw");
    EXPECT_TRUE(QFile::exists(climate::FolderEPW() + "POL_WA_Warszawa.123750_TMY3.zip")) << "the archive stays cached";
    EXPECT_EQ(okno48->Edit74->text(), QStringLiteral("52,17"));
    ASSERT_EQ(komunikaty.size(), 1);
    EXPECT_TRUE(komunikaty[0].contains("Warszawa, POL"));
}

TEST_F(KaskadaSieciowa, EachFailureShowsItsLine)
{
    WybierzKraj();
    // The backslash path ends in the message for a failed download, though no request is sent. The
    // second archive does download and fails one step later, at unpacking.
    WybierzMiasto(QStringLiteral("a\\..\\x"));
    WybierzMiasto(QStringLiteral("POL_Pusty"));
    ASSERT_EQ(komunikaty.size(), 2);
    EXPECT_EQ(komunikaty[0], QStringLiteral("VY GRAF|Nie udalo sie pobrac pliku klimatycznego."));
    EXPECT_EQ(komunikaty[1], QStringLiteral("VY GRAF|Nie udalo sie rozpakowac pliku EPW z archiwum."));
    EXPECT_FALSE(QDir(climate::FolderEPW()).entryList(QDir::Files).join(' ').contains("x.zip"));
    EXPECT_FALSE(serwer->Log().contains("x.zip")) << "the odd link was never requested";

    // Index -1 stands for no choice; the download must then refuse with a message and not look up
    // a list entry.
    okno48->Kaskada.ComboBox2.indeks = -1;
    EXPECT_FALSE(okno48->Kaskada.PobierzEPWDlaLokalizacji48());
    EXPECT_EQ(komunikaty.last(), QStringLiteral("VY GRAF|Nie wybrano lokalizacji."));

    climate::UstawAdresRepozytoriumEPW(testservers::kAdresBezSerwera);
    okno48->ComboBox4Change();
    EXPECT_TRUE(komunikaty.last().startsWith("VY GRAF|Nie udalo sie pobrac listy krajow"));
    // A failed download empties the country list, so no country of the earlier choice can still be
    // picked.
    EXPECT_EQ(okno48->ComboBox3->count(), 0);
}

TEST_F(KaskadaSieciowa, ARestoreThatFindsNothingSaysWhatItTried)
{
    // The project names a file that does not exist, so the restore has to go on to the cache and
    // the download before it gives up.
    SciezkaEPWProjektu = dane.filePath("gone.epw");
    okno48->OdtworzKaskadeKlimatu(QStringLiteral("Europe (Region 6)"), QStringLiteral("Atlantis"),
                                  QStringLiteral("Nowhere"));
    // The flag that marks a running restore has to be cleared on failure too.
    EXPECT_FALSE(OdtwarzanieKaskady);
    ASSERT_EQ(komunikaty.size(), 1);
    EXPECT_EQ(komunikaty[0],
              "VY GRAF|Nie udalo sie odtworzyc danych klimatycznych zapisanych w projekcie.\r\n\r\n"
              "Zapisana lokalizacja:\r\n   region: Europe (Region 6)\r\n   kraj:   Atlantis\r\n"
              "   miasto: Nowhere\r\n   plik:   " + SciezkaEPWProjektu + "\r\n\r\n"
              "Sprawdzono: sciezke z projektu, pamiec podreczna i pobranie z internetu.\r\n"
              "Ten projekt nie zawiera WBUDOWANYCH danych klimatycznych (sekcja Klimat:Dane) -\r\n"
              "zostal zapisany starsza wersja programu. Wybierz lokalizacje i ZAPISZ projekt\r\n"
              "ponownie: od tej pory caly rok godzinowy bedzie przechowywany w samym pliku.");
    // The region was found and stays selected although the country was not.
    EXPECT_EQ(okno48->Kaskada.ComboBox4.indeks, 5);

    // A cached station restores without the network.
    komunikaty.clear();
    // The station's file lies in the cache under its own name, and that is enough: the region is
    // left empty and the project's path still leads nowhere.
    Zapisz(climate::FolderEPW() + "Krakow.epw", epwtest::Rok(24));
    okno48->OdtworzKaskadeKlimatu(QString(), QStringLiteral("Poland"), QStringLiteral("Krakow"));
    EXPECT_TRUE(KlimatWczytany);
    EXPECT_EQ(IleGodzinKlimatu, 24);
    EXPECT_TRUE(komunikaty.isEmpty());
}

TEST_F(KaskadaSieciowa, LocalPackageCityAndItsLatitude)
{
    const QString folder = climate::FolderKlimatuUzytkownika();
    QStringList rok = pakiettest::Rok();
    rok[1] = QStringLiteral("2 7 15 2 22.5 60");
    // The folder name is the country, and the same word is the key that decodes the lines, so the
    // two have to match.
    Zapisz(folder + "/Poland/Krakow-Balice.txt", pakiettest::Plik(rok, "Poland"));
    okno48->RadioButton22->setChecked(true);
    okno48->OdswiezZrodloKlimatu();  // the package folder exists: no download is offered
    // Packages are stored by country and city alone, so the region list is hidden.
    EXPECT_TRUE(okno48->ComboBox4->isHidden());
    ASSERT_EQ(okno48->ComboBox3->count(), 1);
    okno48->Kaskada.ComboBox3.wybierz(0);
    okno48->ComboBox3Change();
    ASSERT_EQ(okno48->ComboBox2->count(), 1);
    okno48->Kaskada.ComboBox2.wybierz(0);
    okno48->ComboBox2Change();
    EXPECT_TRUE(KlimatWczytany);
    EXPECT_EQ(IleGodzinKlimatu, 8760);
    EXPECT_DOUBLE_EQ(KlimatSymulacji[2].T, 22.5);
    // The service answers -50.0647: the sign goes to the hemisphere box and the field shows the
    // number without it.
    EXPECT_EQ(okno48->ComboBox1->currentText(), QStringLiteral("S"));
    EXPECT_EQ(okno48->Edit74->text(), QStringLiteral("50,0647"));
    // The city is cut at its hyphen for the query, although the package file has the full name.
    EXPECT_TRUE(serwer->Log().contains("/search?q=Krakow%2CPoland&api_key=tajny-klucz"));
    EXPECT_TRUE(komunikaty.isEmpty()) << komunikaty.join('\n').toStdString();

    // A failed lookup: the reply is kept, the error shown, the latitude kept.
    UstawGeokodowanie(QStringLiteral("127.0.0.1:1"), QStringLiteral("tajny-klucz"));
    // Choosing the city again repeats the lookup against a port where this test runs no service.
    // The single message is the lookup's, and the field keeps the latitude found before.
    okno48->ComboBox2Change();
    ASSERT_EQ(komunikaty.size(), 1);
    EXPECT_EQ(okno48->Edit74->text(), QStringLiteral("50,0647"));
    EXPECT_TRUE(QFile::exists(PlikOdpowiedziBledu48()));
}

// A package file short of a whole year loads no climate, so a PROFIL+ KLIMAT
// run refuses it as it refuses a missing one.
TEST_F(KaskadaSieciowa, AShortPackageYearIsRefusedByAProfileAndClimateRun)
{
    Zapisz(climate::FolderKlimatuUzytkownika() + "/Poland/Krakow-Balice.txt",
           pakiettest::Plik(pakiettest::Rok(QStringLiteral("5.5"), QStringLiteral("70"), 8000), "Poland"));
    // Button 31 selects the data source that combines profile and climate, so the run cannot do
    // without a loaded year.
    okno48->findChild<QRadioButton*>(QStringLiteral("RadioButton31"))->setChecked(true);
    okno48->RadioButton22->setChecked(true);
    okno48->OdswiezZrodloKlimatu();
    okno48->Kaskada.ComboBox3.wybierz(0);
    okno48->ComboBox3Change();
    okno48->Kaskada.ComboBox2.wybierz(0);
    okno48->ComboBox2Change();
    // START reads the lists as the user sees them.
    okno48->ComboBox3->setCurrentIndex(0);
    okno48->ComboBox2->setCurrentIndex(0);
    EXPECT_FALSE(KlimatWczytany);
    EXPECT_DOUBLE_EQ(KlimatSymulacji[1].T, 0);

    // Messages from the choices above are dropped, so the text printed if no run was made comes
    // from the start alone.
    komunikaty.clear();
    okno48->BitBtn6Click();
    // The run works apart from the click handler, so its outcome is read after this wait.
    okno48->CzekajNaKoniecRunu();
    ASSERT_TRUE(okno48->Run) << komunikaty.join('\n').toStdString();
    // The run object exists but ends as refused, and the reason is the climate check rather than
    // some other input.
    EXPECT_EQ(okno48->Run->wynik().wynik, RunResult::Refused);
    EXPECT_EQ(okno48->Run->wynik().odmowa, RefusalCheck::Climate);
}

TEST_F(KaskadaSieciowa, AFailedLookupKeepsTheReplyWithoutTheKey)
{
    // The key set as a plain value in the settings file: it moves to the keyring at its first read.
    struct Ustawienia {
        // Settings folders and test keyring are switched in the constructor and restored in
        // reverse order by the destructor, which also runs when an ASSERT leaves the test early.
        explicit Ustawienia(const QString& folder)
        {
            platform::SetSettingsFolders(folder + "/user", folder + "/machine");
            platform::UstawSejfTestowy(true);
        }
        ~Ustawienia()
        {
            platform::UstawSejfTestowy(false);
            platform::SetSettingsFolders({}, {});
        }
    } ustawienia(dane.path());
    {
        // The store lives in its own block, so it is closed before the key is read below.
        platform::SettingsStore s;
        ASSERT_TRUE(s.OpenKey(QStringLiteral("Software\\VY GRAF\\SETTINGS"), true));
        s.WriteString(QStringLiteral("HostGeokodowania"), QStringLiteral("127.0.0.1:%1/odmowa").arg(serwer->Port()));
        s.WriteString(QStringLiteral("KluczGeokodowania"), QStringLiteral("tajny klucz&1"));
    }
    // Empty overrides make the host and key come from the settings written above.
    UstawGeokodowanie(QString(), QString());
    // An earlier reply file would satisfy the checks below without this lookup having stored
    // anything.
    QFile::remove(PlikOdpowiedziBledu48());
    EXPECT_THROW(PobierzSzerokoscGeo48(KluczGeokodowania(), QStringLiteral("Poland"), QStringLiteral("Krakow"),
                                       QStringLiteral("2089")),
                 BladGeokodowania);
    EXPECT_TRUE(serwer->Log().contains("api_key=tajny+klucz%261"));  // the service did get it
    QFile f(PlikOdpowiedziBledu48());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray kept = f.readAll();
    // The service echoes the key both plain and in its query coding, so each form must be masked.
    // Replacing just the plain one would leave the coded one readable, since its blank and & are
    // written differently.
    EXPECT_TRUE(kept.contains("invalid api_key *** (api_key=***)")) << kept.toStdString();
    EXPECT_FALSE(kept.contains("tajny")) << kept.toStdString();
    QFile ini(platform::SettingsFile(platform::SettingsRoot::CurrentUser));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    // Reading the key has moved it out of the settings file, and the last check shows that the
    // value is still available.
    EXPECT_FALSE(ini.readAll().contains("tajny"));
    EXPECT_EQ(KluczGeokodowania(), QStringLiteral("tajny klucz&1"));  // now from the keyring
}

}  // namespace
