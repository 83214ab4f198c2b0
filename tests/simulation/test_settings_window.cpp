// The simulator settings window: series colours chosen on its panels, taken
// over by the charts and kept in the settings store; its general settings in
// the project file; the room window's video help against the local FTP server.
#include "simulation/ui/simulation_windows.h"

#include "simulation/engine/result_axis.h"
#include "simulation/engine/series_settings.h"

#include "../common/tours_shown.h"
#include "core/interface_state.h"
#include "dialogs/ui/dialog_support.h"
#include "platform/paths.h"
#include "platform/settings_store.h"
#include "shell/ftp_download.h"
#include "test_servers.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <qcustomplot.h>

#include <gtest/gtest.h>

#include <memory>

using namespace simulation;

namespace {

// Builds the three windows afresh for each test and points the globals Form56, Form52 and Form48
// at them. Settings go to a temporary folder of the test's own, so one test cannot see what
// another has stored.
class Ustawienia56 : public ::testing::Test {
protected:
    // Declared before the windows, so the folder is deleted after them.
    QTemporaryDir dane;
    std::unique_ptr<TForm56> ustawienia;
    std::unique_ptr<TForm52> profile;
    std::unique_ptr<TForm48> okno;

    void SetUp() override
    {
        // The folders are redirected before a window is built, because a room window reads its
        // stored series colours while it is constructed.
        qputenv("XDG_DATA_HOME", dane.path().toUtf8());
        platform::SetSettingsFolders(dane.filePath("u"), dane.filePath("m"));
        testhelpers::TouryJuzPokazane();
        core::InterfaceState::instance().setUnitSystem(0);
        // Each global is set before the next window is constructed, and the room window, which
        // opens the settings window, comes last.
        ustawienia = std::make_unique<TForm56>();
        Form56 = ustawienia.get();
        profile = std::make_unique<TForm52>();
        Form52 = profile.get();
        okno = std::make_unique<TForm48>();
        Form48 = okno.get();
    }
    void TearDown() override
    {
        // The reverse of the order of creation. The settings folders are put back only afterwards,
        // so a write made by a closing window would still land in the temporary folder.
        okno.reset();
        profile.reset();
        ustawienia.reset();
        platform::SetSettingsFolders(QString(), QString());
    }
    // The lines of the settings window in a saved project.
    QStringList LinieForm56()
    {
        // Saves a whole project through the room window and filters it by prefix. The checks are
        // EXPECT because a function returning a value cannot use ASSERT; after a failed save the
        // list comes back short and the caller's comparison fails too.
        const QString plik = dane.filePath("p.fem");
        EXPECT_TRUE(okno->ZapiszProjekt48(plik));
        QFile f(plik);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        QStringList w;
        for (const QString& l : QString::fromUtf8(f.readAll()).split(u'\n'))
            if (l.startsWith(QLatin1String("Form56:"))) w << l.trimmed();
        return w;
    }
};

// Compares complete lists, so an added, missing or reordered line fails the test. The colours
// therefore must not appear among the Form56 lines of a project.
TEST_F(Ustawienia56, TheProjectKeepsTheGeneralSettingsInTheirEarlierLines)
{
    // The lines a project held before the colour panels were built, for the
    // designed settings and for changed ones.
    const QStringList projektowe = {
        "Form56:CheckBox:CheckBox1=True", "Form56:CheckBox:CheckBox2=True", "Form56:CheckBox:CheckBox3=True",
        "Form56:CheckBox:CheckBox4=True", "Form56:CheckBox:CheckBox5=True", "Form56:CheckBox:CheckBox6=True",
        "Form56:CheckBox:CheckBox7=True", "Form56:CheckBox:CheckBox8=True", "Form56:Edit:Edit1=2",
        "Form56:Edit:Edit2=2",            "Form56:Edit:Edit3=2",            "Form56:Edit:Edit4=2",
        "Form56:Edit:Edit5=2",            "Form56:Edit:Edit6=10"};
    EXPECT_EQ(LinieForm56(), projektowe);
    // The controls are changed directly, without opening the window or pressing OK: saving reads
    // their current state. Eight check boxes come first, so CheckBox7 is at index 6 and Edit6 at 8
    // + 5 = 13.
    ustawienia->findChild<QCheckBox*>("CheckBox7")->setChecked(false);
    ustawienia->findChild<QLineEdit*>("Edit6")->setText("25");
    QStringList zmienione = projektowe;
    zmienione[6] = "Form56:CheckBox:CheckBox7=False";
    zmienione[13] = "Form56:Edit:Edit6=25";
    EXPECT_EQ(LinieForm56(), zmienione);
}

// Opens the settings window from the room window's USTAWIENIA and runs
// `wewnatrz` while it is shown; then OK or Cancel.
class KoloryUstawien : public Ustawienia56 {
protected:
    std::vector<QColor> wybory;  // what the colour dialog answers, in turn (invalid: cancelled)
    // Counts the openings and is also the index of the next answer in `wybory`.
    int otwarciaDialogu = 0;
    QStringList komunikaty;

    void SetUp() override
    {
        Ustawienia56::SetUp();
        // Stands in for the colour dialog, which would otherwise wait for a user. Once the answers
        // run out it acts as cancelled, so an unexpected extra opening changes no colour but still
        // shows in the count.
        TForm56::WybierzKolor56 = [this](const QColor&, QWidget*) -> std::optional<QColor> {
            const QColor c = otwarciaDialogu < int(wybory.size()) ? wybory[std::size_t(otwarciaDialogu)] : QColor();
            ++otwarciaDialogu;
            if (!c.isValid()) return std::nullopt;
            return c;
        };
        // Both message hooks keep only the title, enough to check that no message appeared.
        TForm48::Komunikat48 = [this](QMessageBox::Icon, const QString& t, const QString&) { komunikaty << t; };
        dialogs::KomunikatDialogu = [this](const QString& t, const QString&, bool) {
            komunikaty << t;
            return true;
        };
    }
    void TearDown() override
    {
        // The hooks are static and their lambdas hold `this`, so they must be cleared before the
        // fixture goes away.
        TForm56::WybierzKolor56 = nullptr;
        TForm48::Komunikat48 = nullptr;
        dialogs::KomunikatDialogu = nullptr;
        Ustawienia56::TearDown();
    }
    // The click on SpeedButton23 returns only when the modal window closes, so the work inside it
    // is queued first. The zero timer fires in the window's own event loop, runs `wewnatrz` and
    // presses the closing button. Capturing locals by reference works because the lambda runs
    // before the click returns.
    void Ustawienia(const std::function<void()>& wewnatrz, bool ok)
    {
        bool pokazane = false;
        QTimer::singleShot(0, [&] {
            pokazane = ustawienia->isVisible() && ustawienia->isModal();
            wewnatrz();
            ustawienia->findChild<QPushButton*>(ok ? "BitBtn1" : "BitBtn2")->click();
        });
        okno->findChild<QPushButton*>("SpeedButton23")->click();
        // Stays false if the timer did not run while the window was open, so checks inside
        // `wewnatrz` cannot be skipped unnoticed.
        EXPECT_TRUE(pokazane);
        EXPECT_TRUE(ustawienia->isHidden());
    }
    // A line's colour is the text colour of its label.
    QColor Linia(int nr) const { return ustawienia->LabelLinii(nr)->palette().color(QPalette::WindowText); }
    // Series are numbered from 1, so series nr is at index nr - 1.
    std::vector<QColor> KoloryWykresow(const TForm48& w) const
    {
        std::vector<QColor> k;
        for (int nr = 1; nr <= kLiczbaSeriiKolorow; ++nr) k.push_back(w.SeriaNr48(nr)->pen().color());
        return k;
    }
    bool JestWpisKolorow() const
    {
        platform::SettingsStore s;
        return s.KeyExists(KluczSymulatora());
    }
};

// Follows one colour along its whole way: panel and label while the window is open, then after OK
// the chart's pen, the store, and a second room window.
TEST_F(KoloryUstawien, AConfirmedColourColoursItsLineAtOnceAndOkGivesItToTheSeriesAndTheStore)
{
    // The panels show the series' colours when the window opens.
    wybory = {QColor(10, 200, 30)};
    Ustawienia(
        [&] {
            EXPECT_EQ(ustawienia->Panel(3)->Color(), QColor(153, 153, 255));
            EXPECT_EQ(Linia(3), QColor(153, 153, 255));
            QTest::mouseClick(ustawienia->findChild<QWidget*>("Panel44"), Qt::LeftButton);
            EXPECT_EQ(otwarciaDialogu, 1);
            EXPECT_EQ(Linia(44), QColor(10, 200, 30));
            EXPECT_EQ(ustawienia->Panel(44)->Color(), QColor(10, 200, 30));
            // The neighbouring line keeps its colour, so the choice went to number 44 alone.
            EXPECT_EQ(Linia(43), QColor(128, 128, 128));
        },
        true);
    // Series 44 is graph 7 of chart 5. Only its colour changes; the pen keeps its width.
    EXPECT_EQ(okno->WykresNr48(5)->graph(7)->pen().color(), QColor(10, 200, 30));
    EXPECT_EQ(okno->WykresNr48(5)->graph(7)->pen().width(), 1);
    platform::SettingsStore s;
    ASSERT_TRUE(s.OpenKeyReadOnly("\\Software\\TERVALIS_SIMULATOR"));
    // Stored with blue in the high byte: (10, 200, 30) is 0x0A, 0xC8, 0x1E and becomes 0x1EC80A.
    // Series 1, pure blue, is 0xFF0000 for the same reason.
    EXPECT_EQ(s.ReadInteger("SeriesColor44"), 0x1EC80A);
    EXPECT_EQ(s.ReadInteger("SeriesColor1"), 0xFF0000);
    // OK writes one value for each series, not just for the changed one.
    EXPECT_EQ(s.GetValueNames().size(), kLiczbaSeriiKolorow);
    EXPECT_TRUE(komunikaty.isEmpty());
    // A window made afterwards reads the stored colours.
    TForm48 drugie;
    EXPECT_EQ(drugie.SeriaNr48(44)->pen().color(), QColor(10, 200, 30));
    // Leaves the global on the fixture's window and not on `drugie`, which ends with this test.
    Form48 = okno.get();
}

TEST_F(KoloryUstawien, CancelChangesNoSeriesAndWritesNothing)
{
    // Taken before the window opens, to be compared with the charts after Cancel.
    const std::vector<QColor> przed = KoloryWykresow(*okno);
    // Panel7 receives the valid colour, Panel8 the invalid one that stands for a cancelled dialog.
    wybory = {QColor(1, 2, 3), QColor()};
    Ustawienia(
        [&] {
            QTest::mouseClick(ustawienia->findChild<QWidget*>("Panel7"), Qt::LeftButton);
            // A cancelled dialog keeps the panel as it was.
            QTest::mouseClick(ustawienia->findChild<QWidget*>("Panel8"), Qt::LeftButton);
            EXPECT_EQ(ustawienia->Panel(8)->Color(), QColor(255, 0, 0));
            EXPECT_EQ(Linia(8), QColor(255, 0, 0));
        },
        false);
    EXPECT_EQ(otwarciaDialogu, 2);
    EXPECT_EQ(KoloryWykresow(*okno), przed);
    // The store starts empty in each test, so the key's absence shows that Cancel wrote nothing.
    EXPECT_FALSE(JestWpisKolorow());
    // Opened again, the panels show the series once more, not the cancelled choice.
    Ustawienia([&] { EXPECT_EQ(ustawienia->Panel(7)->Color(), QColor(0, 255, 64)); }, false);
}

TEST_F(KoloryUstawien, AnUnwritableStoreKeepsTheChartsColoursWithoutAMessage)
{
    // A plain file now occupies the name `plik`. The folder `plik/u` cannot be created beneath it,
    // which makes writing the user's settings fail without depending on access rights.
    QFile zajety(dane.filePath("plik"));
    ASSERT_TRUE(zajety.open(QIODevice::WriteOnly));
    zajety.close();
    platform::SetSettingsFolders(dane.filePath("plik/u"), dane.filePath("m"));
    wybory = {QColor(200, 0, 0)};
    Ustawienia([&] { QTest::mouseClick(ustawienia->findChild<QWidget*>("Panel1"), Qt::LeftButton); }, true);
    // The chart takes the colour even though storing it failed, and the failure is silent.
    EXPECT_EQ(okno->SeriaNr48(1)->pen().color(), QColor(200, 0, 0));
    EXPECT_TRUE(komunikaty.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(platform::SettingsFile(platform::SettingsRoot::CurrentUser)));
}

TEST_F(KoloryUstawien, DefaultsAndAStoreHoldingOneColour)
{
    // The width is checked with the colour because the series differ in it: 2 for series 1 and 22,
    // 1 for the others listed.
    const struct {
        int nr;
        QColor kolor;
        int szerokosc;
    } domyslne[] = {{1, QColor(0, 0, 255), 2}, {2, QColor(128, 128, 128), 1}, {3, QColor(153, 153, 255), 1},
                    {22, QColor(255, 0, 255), 2}, {43, QColor(128, 128, 128), 1}, {44, QColor(153, 51, 102), 1}};
    for (const auto& d : domyslne) {
        EXPECT_EQ(okno->SeriaNr48(d.nr)->pen().color(), d.kolor) << d.nr;
        EXPECT_EQ(okno->SeriaNr48(d.nr)->pen().width(), d.szerokosc) << d.nr;
    }
    {
        platform::SettingsStore s;
        // The second argument creates the key, which does not exist yet in this test's store.
        ASSERT_TRUE(s.OpenKey("Software\\TERVALIS_SIMULATOR", true));
        s.WriteInteger("SeriesColor3", 0x00FF00);
        s.WriteString("SeriesColor4", "zielony");  // no number: the default stays
        s.WriteInteger("SeriesColor03", 0x0000FF);  // not a series' name
    }
    // `okno` was built before the store was filled, so it still shows the defaults. Only index 2,
    // series 3, should differ in a window built now; entries 4 and 03 must have no effect.
    std::vector<QColor> oczekiwane = KoloryWykresow(*okno);
    oczekiwane[2] = QColor(0, 255, 0);
    TForm48 drugie;
    EXPECT_EQ(KoloryWykresow(drugie), oczekiwane);
    // The store holds colours only, so the width stays at its default.
    EXPECT_EQ(drugie.SeriaNr48(3)->pen().width(), 1);
    Form48 = okno.get();
}

// Two separate conditions: the sender must be a TPanel56 for the dialog to open, and its name must
// carry a line's number for a label to change.
TEST_F(KoloryUstawien, OnlyAPanelChoosesAColourAndOnlyANumberedOneColoursALine)
{
    std::vector<QColor> linie;
    for (int nr = 1; nr <= kLiczbaSeriiKolorow; ++nr) linie.push_back(Linia(nr));
    // A valid panel name on the wrong type. As a local it is destroyed before its parent window
    // and leaves the parent's child list by itself, so it is not deleted twice.
    QLabel obcy(ustawienia.get());
    obcy.setObjectName("Panel5");
    ustawienia->WybierzKolorPanelu56(&obcy);
    ustawienia->WybierzKolorPanelu56(nullptr);
    EXPECT_EQ(otwarciaDialogu, 0);
    for (const char* nazwa : {"Panel0", "PanelX", "Panel", "Panel-3", "Panel45"}) {
        TPanel56 p(ustawienia.get());
        p.setObjectName(nazwa);
        // One answer is added per pass and one is used, so the list stays in step with
        // `otwarciaDialogu`, still 0 at the start.
        wybory.push_back(QColor(9, 9, 9));
        ustawienia->WybierzKolorPanelu56(&p);
        // The panel takes the colour itself even when no line belongs to its name.
        EXPECT_EQ(p.Color(), QColor(9, 9, 9)) << nazwa;
    }
    for (int nr = 1; nr <= kLiczbaSeriiKolorow; ++nr) EXPECT_EQ(Linia(nr), linie[std::size_t(nr - 1)]) << nr;
    // Names without a plain number after the prefix give 0, which no series uses. "Panel+1"
    // matters because a usual Qt conversion to an integer would accept the sign.
    const std::pair<const char*, int> numery[] = {{"Panel44", 44}, {"Panel7", 7}, {"Panel0", 0}, {"PanelX", 0},
                                                  {"Panel", 0},    {"Panel+1", 0}, {"Panel1x", 0}, {"xPanel1", 0}};
    for (const auto& [nazwa, nr] : numery) EXPECT_EQ(NumerPanelu(nazwa), nr) << nazwa;
}

TEST_F(KoloryUstawien, TheWindowShowsEverySeriesInItsGroup)
{
    EXPECT_EQ(ustawienia->windowTitle(), "Ustawienia");
    for (int g = 1; g <= 7; ++g) {
        auto* grupa = ustawienia->findChild<QGroupBox*>(QStringLiteral("GroupBox%1").arg(g));
        // ASSERT, since the pointer is used just below.
        ASSERT_NE(grupa, nullptr);
        const GrupaKolorowSerii& opis = GrupyKolorowSerii()[std::size_t(g - 1)];
        EXPECT_EQ(grupa->title(), QString::fromUtf8(opis.tytul));
        // Both ends of a group's range are included. The parent check catches a panel or label
        // placed in the wrong group box.
        for (int nr = opis.pierwsza; nr <= opis.ostatnia; ++nr) {
            ASSERT_NE(ustawienia->Panel(nr), nullptr) << nr;
            EXPECT_EQ(ustawienia->Panel(nr)->parentWidget(), grupa) << nr;
            EXPECT_EQ(ustawienia->Panel(nr)->text(), QString::fromUtf8("zmień")) << nr;
            EXPECT_EQ(ustawienia->LabelLinii(nr)->parentWidget(), grupa) << nr;
        }
    }
    // The general settings have a box of their own, outside the loop because it is checked without
    // a range of series.
    EXPECT_EQ(ustawienia->findChild<QGroupBox*>("GroupBox8")->title(), QString::fromUtf8("Ustawienia Ogólne"));
    EXPECT_FALSE(ustawienia->findChild<QWidget*>("Edit6")->toolTip().isEmpty());
}

// VIDEO against the local FTP server: the language's link list, its line 20.
class PomocWideo48 : public Ustawienia56 {
protected:
    // Root of the local server, apart from `dane`, so the lists offered for download do not mix
    // with the settings.
    QTemporaryDir ftp;
    testservers::Serwer serwer;
    shell::TKlientFTP klient;
    QStringList zdalne, otwarte, komunikaty;
    bool online = true;
    // The replaced hooks and the language belong to the whole process; they are kept here for
    // TearDown to put back.
    std::function<bool()> sonda0;
    std::function<bool(const QString&, const QString&)> pobierz0;
    std::function<void(const QUrl&)> otworz0;
    int jezyk0 = 0;

    void SetUp() override
    {
        Ustawienia56::SetUp();
        QDir().mkpath(ftp.filePath("Linki"));
        ASSERT_TRUE(serwer.Uruchom("ftp_server.py", {"--root", ftp.path()}, ftp.filePath("ftp.log")));
        // The port is known only once the server has started, so the client is set up after it.
        klient.UstawUstawienia({QStringLiteral("127.0.0.1:%1").arg(serwer.Port()), {}, {}});
        sonda0 = dialogs::SondaInternetuPomocy;
        pobierz0 = dialogs::PobierzListePomocy;
        otworz0 = dialogs::OtworzLinkPomocy;
        jezyk0 = core::InterfaceState::instance().languageNumber();
        dialogs::SondaInternetuPomocy = [this] { return online; };
        // Records the requested path and then makes a real transfer, so the test covers the
        // download as well as the choice of list.
        dialogs::PobierzListePomocy = [this](const QString& zdalny, const QString& lokalny) {
            zdalne << zdalny;
            return klient.Pobierz(zdalny, lokalny);
        };
        // Collects the address instead of opening a browser.
        dialogs::OtworzLinkPomocy = [this](const QUrl& u) { otwarte << u.toString(); };
        dialogs::KomunikatDialogu = [this](const QString& t, const QString& tekst, bool) {
            komunikaty << t + "|" + tekst;
            return true;
        };
    }
    void TearDown() override
    {
        dialogs::SondaInternetuPomocy = sonda0;
        dialogs::PobierzListePomocy = pobierz0;
        dialogs::OtworzLinkPomocy = otworz0;
        dialogs::KomunikatDialogu = nullptr;
        core::InterfaceState::instance().setLanguageNumber(jezyk0);
        Ustawienia56::TearDown();
    }
    // A list of `ile` lines whose last one is `ostatnia`.
    void Lista(const char* plik, int ile, const QString& ostatnia)
    {
        QFile f(ftp.filePath(QStringLiteral("Linki/") + QString::fromLatin1(plik)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        for (int i = 1; i < ile; ++i) f.write(QStringLiteral("https://example.org/okno%1\r\n").arg(i).toUtf8());
        f.write(ostatnia.toUtf8() + "\r\n");
    }
    void Video()
    {
        // Cleared first, so the checks after a click concern that click alone.
        zdalne.clear();
        otwarte.clear();
        komunikaty.clear();
        okno->findChild<QPushButton*>("SpeedButton16")->click();
    }
    QStringList PlikiList() const
    {
        // Hidden files are included, so a leftover list would be noticed even under a hidden name.
        return QDir(platform::KatalogTemp()).entryList({"link_Youtube*"}, QDir::Files | QDir::Hidden);
    }
};

TEST_F(PomocWideo48, LineTwentyOfTheLanguagesListOpensOnlyAsAWebAddress)
{
    // The temporary folder may already hold such files, so the test compares with this listing and
    // does not expect an empty one.
    const QStringList przed = PlikiList();
    const struct {
        const char* nazwa;
        int jezyk;  // 1 Polish, 2 English
        int linie;
        const char* ostatnia;
        const char* otwarte;  // empty: nothing opens
    } przypadki[] = {
        {"Polish, https on line 20", 1, 20, "https://example.org/symulacja-pl", "https://example.org/symulacja-pl"},
        {"English list when Polish is off", 2, 20, "https://example.org/simulation-en", "https://example.org/simulation-en"},
        {"a list of 19 lines", 1, 19, "https://example.org/za-krotka", ""},
        {"a local file", 1, 20, "file:///etc/passwd", ""},
        {"a script", 1, 20, "javascript:x", ""},
    };
    for (const auto& p : przypadki) {
        core::InterfaceState::instance().setLanguageNumber(p.jezyk);
        const char* plik = p.jezyk == 1 ? "link_YoutubePL.txt" : "link_YoutubeEN.txt";
        Lista(plik, p.linie, QString::fromLatin1(p.ostatnia));
        Video();
        // The list is fetched in the refused cases too; the decision is made on its contents.
        EXPECT_EQ(zdalne, QStringList{QStringLiteral("/Linki/") + plik}) << p.nazwa;
        if (*p.otwarte) {
            EXPECT_EQ(otwarte, QStringList{p.otwarte}) << p.nazwa;
            EXPECT_TRUE(komunikaty.isEmpty()) << p.nazwa;
        } else {
            EXPECT_TRUE(otwarte.isEmpty()) << p.nazwa;
        }
        // The downloaded copy must be gone after each click, whether or not a link was opened.
        EXPECT_EQ(PlikiList(), przed) << p.nazwa;
    }
    // The list travelled through the server, not beside it.
    EXPECT_TRUE(serwer.Log().contains("RETR link_YoutubeEN.txt")) << serwer.Log().toStdString();

    // Offline: the box of line 296, and nothing is fetched.
    online = false;
    // The probe reads the member `online` at each call, so changing it is enough to simulate a
    // lost connection.
    Video();
    EXPECT_TRUE(zdalne.isEmpty());
    EXPECT_TRUE(otwarte.isEmpty());
    // ASSERT, because the next line reads element 0. That element joins title and text with "|".
    ASSERT_EQ(komunikaty.size(), 1);
    EXPECT_TRUE(komunikaty[0].startsWith("VY GRAF INFO|Brak"));
}

}  // namespace
