// The main window's closing, launchers, point library commands, links and
// screenshots, in the real set of windows, driven through their handlers with
// the questions, modal runs and the desktop's opener answered by the test.
#include "common/news_window_closer.h"
#include "ahu/selection_window_logic.h"
#include "chart/chart_document.h"
#include "chart/chart_pictures.h"
#include "chart/chart_settings.h"
#include "chart/cursor_readout.h"
#include "chart/point_commands.h"
#include "chart/point_library.h"
#include "chart/undo.h"
#include "core/interface_state.h"
#include "core/screenshot_counter.h"
#include "dialogs/ui/dialog_support.h"
#include "dialogs/ui/point_library_window.h"
#include "energy/shared_values.h"
#include "mainwindow/ui/chart_settings_dialog.h"
#include "mainwindow/ui/main_window.h"
#include "mainwindow/ui/startup.h"
#include "physics/converters.h"
#include "platform/paths.h"
#include "platform/settings_store.h"
#include "shell/ftp_download.h"
#include "shell/ui/program_settings.h"
#include "test_servers.h"
#include "simulation/ui/simulation_windows.h"

#include <QAction>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QThread>
#include <QTimer>
#include <QFile>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <atomic>

// Declared by hand at global scope so that TearDown can call it by its unqualified name. It takes
// no arguments and is the last step of every teardown here.
void UstawFolderUstawienTestow();

// Texts readable in the failure messages.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

// Gives each test a newly made set of program windows, with the main window's questions, messages,
// modal runs, address opening and pauses replaced by lambdas. These write what they were asked to
// the lists below and return the answer fields. The fields are read at the moment of the call, so
// a test sets its answer just before the click, and can change it between two clicks.
class ZamykanieOkna : public ::testing::Test {
protected:
    // The order matters: folders, settings and global flags are put in a known state before
    // UtworzOknaProgramu, and the lambdas go in after it because they are members of the windows
    // it makes.
    void SetUp() override
    {
        testhelpers::ZamykajOknoNowosci();
        ASSERT_TRUE(folder.isValid());
        platform::SetSettingsFolders(folder.path() + "/user", folder.path() + "/machine");
        // The library path points into the new temporary folder, where no such file exists yet, so
        // every test begins without a stored library.
        PlikBibliotekiPunktow = folder.filePath("biblioteka.dbx");
        UstawieniaWykresu = TUstawieniaWykresu{};
        StanOknaGlownego = TStanOknaGlownego{};
        // Stays false while the windows are being made and becomes true only afterwards. TearDown
        // puts it back to false for the next test.
        shell::wczytano_ini = false;
        core::InterfaceState::instance().setLanguageNumber(1);
        WyczyscTabeleWykresu();
        WykresZmieniony = false;
        // Any of these flags left true would bring up the unsaved-work question when a test closes
        // the window, and the counts of questions would no longer hold.
        simulation::PracaNiezapisana48 = energy::NiezapisanyKZE = ahu::NiezapisanyKCW = false;
        UtworzOknaProgramu();
        // The settings count as loaded: the refresh writes none of its own.
        shell::wczytano_ini = true;
        Form25->resize(1200, 800);
        // Messages and questions are kept as "text|caption", so one string comparison checks both
        // parts.
        Form25->Komunikat = [this](const QString& t, const QString& k) { komunikaty << t + "|" + k; };
        Form25->Pytanie = [this](const QString& t, const QString& k) {
            pytania << t + "|" + k;
            return tak;
        };
        // The chart question has three answers, so this one returns a QMessageBox button value
        // from odpowiedz, not the yes or no held in tak.
        Form25->PytanieTakNieAnuluj = [this](const QString& t, const QString& k) {
            pytania << t + "|" + k;
            return odpowiedz;
        };
        // Writes to the same list and returns the same tak as Pytanie. A test therefore sees the
        // wording of a question, but not which of the two hooks asked it.
        Form25->PytanieOKAnuluj = [this](const QString& t, const QString& k) {
            pytania << t + "|" + k;
            return tak;
        };
        // Only counts the request to end the program; really quitting would stop the test run.
        Form25->ZakonczAplikacje = [this] { ++zakonczenia; };
        Form25->WybierzPlik = [this](int, const QString&) { return plikDoZapisu; };
        // No dialog is run here: its object name is noted and the call returns at once, so a
        // launcher's click finishes without anyone having to close a window.
        Form25->PokazModalnie = [this](QDialog* d) {
            pokazane << d->objectName();
            if (dzialanie) dzialanie(d);
        };
        // Returning true tells the caller that the address was opened, while nothing on the
        // desktop starts.
        Form25->OtworzAdres = [this](const QUrl& u) {
            otwarte << u.toString();
            return true;
        };
        Form25->Czekaj = [this](int ms) { czekania << ms; };
        // This hook is a global, not a member of a window. It captures the fixture, so TearDown
        // has to empty it before the fixture is destroyed.
        dialogs::KomunikatDialogu = [this](const QString& t, const QString& k, bool) {
            komunikaty << t + "|" + k;
            return true;
        };
        Form5->Pytanie = [this](const QString& t, const QString& k) {
            pytania << t + "|" + k;
            return tak;
        };
    }
    void TearDown() override
    {
        // The window goes first, taking its lambdas that point at this fixture with it, and while
        // the settings folders are still the temporary ones. The pointer is then nulled because it
        // is a global that outlives the test.
        delete Form25;
        Form25 = nullptr;
        dialogs::KomunikatDialogu = {};
        PlikBibliotekiPunktow.clear();
        simulation::PracaNiezapisana48 = energy::NiezapisanyKZE = ahu::NiezapisanyKCW = false;
        core::InterfaceState::instance().setLanguageNumber(1);
        WyczyscTabeleWykresu();
        WykresZmieniony = false;
        shell::wczytano_ini = false;
        UstawieniaWykresu = TUstawieniaWykresu{};
        StanOknaGlownego = TStanOknaGlownego{};
        // The screenshot number belongs to the whole program, so it is zeroed here; otherwise the
        // file names expected by the screenshot test would depend on which tests ran before it.
        core::ZerujLicznikZrzutow();
        // Comes last because SetUp pointed the settings at a folder that is deleted together with
        // this fixture.
        UstawFolderUstawienTestow();
    }
    QString plikUstawien() const { return platform::SettingsFile(platform::SettingsRoot::CurrentUser); }
    // The raw bytes of the settings file. A missing file gives an empty array, so a comparison of
    // before and after also works when nothing has been written yet.
    QByteArray ustawienia() const
    {
        QFile f(plikUstawien());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Adds a point at the end of the chart's table. The counter is raised before it is used, so
    // the first point gets index 1 and slot 0 stays unused. T and X must be set before
    // PrzeliczPunkt, which receives only the index.
    static void punkt(const QString& nazwa, double t, double x)
    {
        const int n = ++IlePunktow;
        Wykres.Punkty[n].Nazwa = nazwa;
        Wykres.Punkty[n].T = t;
        Wykres.Punkty[n].X = x;
        PrzeliczPunkt(n);
    }
    template <class T = QAction>
    static T* K(const char* nazwa)
    {
        T* k = Form25->findChild<T*>(QString::fromLatin1(nazwa));
        EXPECT_NE(k, nullptr) << nazwa;
        return k;
    }

    QTemporaryDir folder;
    QStringList komunikaty, pytania, pokazane, otwarte;
    QList<int> czekania;
    // The answer to every yes/no and OK/Cancel question, yes unless a test says otherwise.
    bool tak = true;
    int odpowiedz = QMessageBox::No;
    int zakonczenia = 0;
    QString plikDoZapisu;
    std::function<void(QDialog*)> dzialanie;
};

// ---- closing -------------------------------------------------------------------

TEST_F(ZamykanieOkna, UnsavedCalculatorWorkIsNamedAndNoKeepsTheWindowWithoutWriting)
{
    core::InterfaceState::instance().setLanguageNumber(2);
    energy::NiezapisanyKZE = ahu::NiezapisanyKCW = true;
    // Taken before the refused close and compared afterwards: answering No must leave the settings
    // file as it was, or still absent.
    const QByteArray przed = ustawienia();
    tak = false;
    EXPECT_FALSE(Form25->close());
    ASSERT_EQ(pytania.size(), 1);
    EXPECT_EQ(pytania[0], "VY GRAF INFO|Module KZE + KCW has work NOT SAVED to a file. Really quit the program?");
    EXPECT_EQ(ustawienia(), przed);
    EXPECT_EQ(zakonczenia, 0);

    // All three, in Polish, and Yes goes on to close.
    core::InterfaceState::instance().setLanguageNumber(1);
    simulation::PracaNiezapisana48 = true;
    tak = true;
    EXPECT_TRUE(Form25->close());
    // The list was not cleared after the first close, so the second question is at index 1. The
    // module names are joined with " + " in a fixed order: FEM SIMULATOR, KZE, KCW.
    EXPECT_EQ(pytania[1], "VY GRAF INFO|W module FEM SIMULATOR + KZE + KCW jest praca NIEZAPISANA do pliku. "
                          "Czy na pewno zakonczyc program?");
    EXPECT_EQ(zakonczenia, 1);
}

// Calls FormClose directly and reads its result as permission to close. Choosing Yes is not
// enough: if the file choice that follows is cancelled, the window stays, just as with Cancel.
TEST_F(ZamykanieOkna, AChangedChartIsOfferedForSavingAndOnlyASavedOrDroppedChartEndsTheProgram)
{
    punkt("A", 20, 0.008);
    const struct {
        const char* nazwa;
        int odpowiedz;
        QString plik;      // the save dialog's answer ("" = cancelled)
        bool zamyka;
    } przypadki[] = {
        {"Cancel", QMessageBox::Cancel, {}, false},
        {"Yes, save cancelled", QMessageBox::Yes, {}, false},
        {"Yes, saved", QMessageBox::Yes, "zapis.vyc", true},
        {"No", QMessageBox::No, {}, true},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        // Raised again for every case, so that none depends on how the previous one left the flag.
        WykresZmieniony = true;
        pytania.clear();
        // Removed beforehand, so that finding the file after FormClose proves that this very pass
        // wrote it.
        QFile::remove(plikUstawien());
        odpowiedz = p.odpowiedz;
        // An empty name must stay empty to count as a cancelled dialog; filePath would turn it
        // into the path of the folder, which is not empty.
        plikDoZapisu = p.plik.isEmpty() ? QString() : folder.filePath(p.plik);
        EXPECT_EQ(Form25->FormClose(), p.zamyka);
        ASSERT_EQ(pytania.size(), 1);
        EXPECT_TRUE(pytania[0].startsWith("VY GRAF INFO|Wykres został zmieniony")) << pytania[0].toStdString();
        // The settings are written before the chart question, whatever its answer.
        EXPECT_TRUE(QFile::exists(plikUstawien()));
        if (!p.plik.isEmpty()) {
            EXPECT_TRUE(QFile::exists(plikDoZapisu));
        }
    }
}

TEST_F(ZamykanieOkna, TheCloseButtonAsksFirstAndTheLanguageChosenIsTheNextStartsLanguage)
{
    tak = false;
    K<QPushButton>("BitBtn1")->click();
    EXPECT_EQ(pytania, QStringList{"VY GRAF INFO|Czy na pewno zamknąć program?"});
    EXPECT_EQ(zakonczenia, 0);

    // The language changes while the window is already open, so the JEZYK=2 found below must come
    // from the state at closing and not from the state at start.
    core::InterfaceState::instance().setLanguageNumber(2);
    tak = true;
    K<QPushButton>("BitBtn1")->click();
    EXPECT_EQ(zakonczenia, 1);
    EXPECT_TRUE(ustawienia().contains("JEZYK=2")) << ustawienia().toStdString();
}

// ---- launchers -------------------------------------------------------------------

TEST_F(ZamykanieOkna, EveryLauncherShowsItsWindowModally)
{
    // Pairs of a control and the object name of the window it must show. Some windows have several
    // launchers: Form14, for instance, is reached from a menu item and from two buttons.
    const struct {
        const char* kontrolka;
        const char* okno;
    } menu[] = {
        {"Kalkulatorstratcinienia1", "Form15"}, {"Kalkulatorbilansupowietrza1", "Form7"},
        {"Kalkulatorelementwregulacyjnych1", "Form8"}, {"Kalkulatorcentralwentylacyjnych1", "Form14"},
        {"KalkulatorbasenwVDI20892", "Form18"}, {"Kalkulatorakustyczny1", "Form22"},
        {"Kalkulatorzuyciaenergii1", "Form21"}, {"Kalkulatorstratzyskwciepawkanale1", "Form24"},
        {"Zyskiciepaodpowierzchniwody1", "Form11"}, {"Zyskiciepaodludzi1", "Form13"},
        {"Wspkierunkowyprzemiany1", "Form3"}, {"Lis1", "Form2"}, {"DodajPunkt4", "Form29"},
        {"DodajPrzemian1", "Form30"}, {"Wczytajpunktzbiblioteki2", "Form5"},
    }, przyciski[] = {
        {"Button1", "Form32"}, {"Button2", "Form2"}, {"BitBtn2", "Form15"}, {"BitBtn3", "Form7"},
        {"BitBtn4", "Form8"}, {"BitBtn5", "Form14"}, {"BitBtn27", "Form14"}, {"BitBtn6", "Form18"},
        {"BitBtn7", "Form11"}, {"BitBtn8", "Form13"}, {"BitBtn9", "Form21"}, {"BitBtn10", "Form22"},
        {"BitBtn11", "Form24"}, {"BitBtn24", "Form47"}, {"BitBtn25", "Form51"}, {"BitBtn26", "Form58"},
        {"BitBtn23", "Form26"},
    };
    // The direction-line item waits for a first point.
    K("Wspkierunkowyprzemiany1")->setEnabled(true);
    // QAction::trigger does nothing on a disabled action, so the enabled state is checked
    // separately to tell a disabled item from one wired to the wrong window. The list is cleared
    // on each pass, so equality also means that exactly one dialog was shown.
    for (const auto& m : menu) {
        pokazane.clear();
        QAction* a = K(m.kontrolka);
        ASSERT_TRUE(a);
        EXPECT_TRUE(a->isEnabled()) << m.kontrolka;
        a->trigger();
        EXPECT_EQ(pokazane, QStringList{m.okno}) << m.kontrolka;
    }
    for (const auto& p : przyciski) {
        pokazane.clear();
        auto* b = K<QPushButton>(p.kontrolka);
        ASSERT_TRUE(b);
        // A property that was never set reads as false here, so only a button expressly marked
        // with it fails.
        EXPECT_FALSE(b->property("VyNiegotowe").toBool()) << p.kontrolka;
        b->click();
        EXPECT_EQ(pokazane, QStringList{p.okno}) << p.kontrolka;
    }
    // The energy launchers count the calculator's work as unsaved; "K.O.A" hides the overlay.
    EXPECT_TRUE(energy::NiezapisanyKZE);
    EXPECT_TRUE(Form25->Image4->isHidden());
    EXPECT_TRUE(NowyPunkt);
}

// Does not name the expected dialogs; it requires the menu item and the process-bar button to show
// the same ones in the same order. The check for a non-empty list matters, since two commands that
// both did nothing would also compare equal.
TEST_F(ZamykanieOkna, TheCoolingItemsRunTheirProcessBarCommands)
{
    punkt("A", 26, 0.010);
    const struct { const char* pozycja; const char* przycisk; } pary[] = {
        {"Definiujpunktchodzenia2", "SpeedButton4"}, {"Definiujpunktchodzenia4", "SpeedButton3"}};
    for (const auto& p : pary) {
        pokazane.clear();
        K(p.pozycja)->trigger();
        const QStringList zPozycji = pokazane;
        pokazane.clear();
        Form25->findChild<QAbstractButton*>(QString::fromLatin1(p.przycisk))->click();
        EXPECT_FALSE(zPozycji.isEmpty()) << p.pozycja;
        EXPECT_EQ(zPozycji, pokazane) << p.pozycja;
    }
}

TEST_F(ZamykanieOkna, TheLegendFollowsItsSettingsBox)
{
    // isVisible is false for any child of a hidden window, so without this the pass with the box
    // ticked could not succeed.
    Form25->show();
    for (bool widoczna : {false, true}) {
        // The setting is changed both in the dialog's check box and in the stored settings, so the
        // two agree when FormActivate applies it.
        Form26->CheckBox(5)->setChecked(widoczna);
        UstawieniaWykresu.CheckBox5 = widoczna;
        Form25->FormActivate();
        for (const char* n : {"Panel1", "Panel2", "BitBtn1"})
            EXPECT_EQ(K<QWidget>(n)->isVisible(), widoczna) << n;
    }
}

TEST_F(ZamykanieOkna, ClearingThePicturesFreesTheirControlsAndUndoBringsThemBack)
{
    QImage obraz(40, 30, QImage::Format_ARGB32);
    obraz.fill(Qt::red);
    // The bitmap is stored once and the three pictures below refer to it by this index.
    const int indeks = ZapamietajBitmapeObrazu(obraz);
    TStanObrazu stany[3];
    // Pictures 40 px wide at steps of 50, so their left edges are at 10, 60 and 110 with 10 px
    // between them. This array counts from 0, while the chart's own Obrazy is read from 1.
    for (int i = 0; i < 3; ++i) stany[i] = {true, QRect(10 + 50 * i, 10, 40, 30), indeks, 0, 0};
    OdtworzObrazyWykresu(stany, 3);
    Form25->FormActivate();
    ASSERT_EQ(IleObrazow, 3);
    Form25->BitBtn22Click();
    EXPECT_EQ(IleObrazow, 0);
    for (int i = 1; i <= MaksObrazow; ++i) EXPECT_EQ(Obrazy[i].Obraz, nullptr);
    // Clearing removes the pictures but must keep the stored bitmap, because the undo step still
    // refers to it by index.
    EXPECT_FALSE(BitmapaObrazu(indeks).isNull());
    ASSERT_TRUE(WykonajCofnij());
    EXPECT_EQ(IleObrazow, 3);
}

// ---- the point library -----------------------------------------------------------

TEST_F(ZamykanieOkna, AStoredPointComesBackIntoAnotherChartWithItsStoredProperties)
{
    // Stored at 1013 hPa from the point under the pointer.
    CisnienieBarometryczne = 101300;
    punkt("A", 24, 0.009);
    // A copy, not a reference, since the table is cleared before the values are compared.
    const TPunktWykresu zapisany = Wykres.Punkty[1];
    // Stands for the pointer resting on the first point. The item is then enabled by hand, because
    // triggering a disabled action would do nothing.
    PunktPodKursorem = 1;
    K("Zapamitajpunktwbibliotece1")->setEnabled(true);
    K("Zapamitajpunktwbibliotece1")->trigger();
    EXPECT_EQ(komunikaty, QStringList{"VY GRAF|Punkt został zapisany w bibliotece punktów."});
    // One stored point takes 256 bytes, which the next test relies on too: three points make 768
    // and two make 512.
    EXPECT_EQ(QFile(PlikBibliotekiPunktow).size(), 256);

    // Inserted into a chart at 950 hPa: the row chosen, "Wczytaj".
    WyczyscTabeleWykresu();
    CisnienieBarometryczne = 95000;
    Form5->FormActivate();
    ASSERT_EQ(Form5->ListBox1->count(), 1);
    Form5->Button1Click();  // no row chosen: nothing
    EXPECT_EQ(IlePunktow, 0);
    Form5->ListBox1->setCurrentRow(0);
    Form5->Button1Click();
    ASSERT_EQ(IlePunktow, 1);
    EXPECT_EQ(Wykres.Punkty[1].T, zapisany.T);
    EXPECT_EQ(Wykres.Punkty[1].X, zapisany.X);
    // The humidity shows whether the stored value was kept. With the same T and X, relative
    // humidity follows the pressure, so recalculating at 95000 Pa would give about 0.94 of the
    // value at 101300 Pa and the comparison would fail.
    EXPECT_EQ(Wykres.Punkty[1].RH, zapisany.RH);
    EXPECT_TRUE(WykresZmieniony);

    // Again: the name is on the chart now.
    komunikaty.clear();
    Form5->FormActivate();
    Form5->ListBox1->setCurrentRow(0);
    // The double click must take the same route as the button, including the refusal of a name
    // already on the chart: the count stays at 1 and one message appears.
    Form5->ListBox1DblClick();
    EXPECT_EQ(IlePunktow, 1);
    ASSERT_EQ(komunikaty.size(), 1);
    EXPECT_TRUE(komunikaty[0].startsWith("VY GRAF|Na wykresie jest już punkt o tej nazwie"));
}

TEST_F(ZamykanieOkna, TheLibraryWindowTellsAMissingFileAndClearsOnlyWhenAsked)
{
    Form5->FormActivate();
    ASSERT_EQ(komunikaty.size(), 1);
    EXPECT_TRUE(komunikaty[0].startsWith("VY GRAF|Biblioteka punktów jest pusta"));
    EXPECT_EQ(Form5->ListBox1->count(), 0);

    for (const char* n : {"B", "C", "D"}) {
        TPunktWykresu p;
        p.Nazwa = QString::fromLatin1(n);
        p.T = 20;
        p.X = 0.007;
        ASSERT_TRUE(DopiszDoBibliotekiPunktow(p));
    }
    Form5->FormActivate();
    ASSERT_EQ(Form5->ListBox1->count(), 3);
    Form5->Usupunktzbiblioteki1Click();  // no row: nothing
    EXPECT_EQ(QFile(PlikBibliotekiPunktow).size(), 768);
    Form5->ListBox1->setCurrentRow(1);
    Form5->Usupunktzbiblioteki1Click();
    EXPECT_EQ(QFile(PlikBibliotekiPunktow).size(), 512);
    // Rows count from 0, so with C removed from B, C, D, row 1 now holds D.
    EXPECT_EQ(Form5->ListBox1->item(1)->text(), "D");

    tak = false;
    Form5->Wyczybaz1Click();
    EXPECT_EQ(pytania.last(), "VY GRAF INFO|Czy na pewno wyczyścić bibliotekę punktów?");
    EXPECT_EQ(QFile(PlikBibliotekiPunktow).size(), 512);
    tak = true;
    Form5->Wyczybaz1Click();
    // QFile::size gives 0 for a missing file as well, so this holds whether clearing empties the
    // file or deletes it.
    EXPECT_EQ(QFile(PlikBibliotekiPunktow).size(), 0);
    EXPECT_EQ(Form5->ListBox1->count(), 0);
}

// ---- links -------------------------------------------------------------------------

TEST_F(ZamykanieOkna, TheLinkButtonsOpenOnlyAWebAddressFromTheFetchedFile)
{
    QStringList pobrane, pliki;
    QString tresc;
    // Plays the server: it writes the current tresc to the local path it is given and notes both
    // paths. tresc is captured by reference, so each case changes the fetched text by assigning it
    // before the click.
    Form25->PobierzLink = [&](const QString& zdalny, const QString& lokalny, const std::atomic_bool&) {
        pobrane << zdalny;
        pliki << lokalny;
        QFile f(lokalny);
        if (!f.open(QIODevice::WriteOnly)) return false;
        f.write(tresc.toUtf8());
        return true;
    };
    bool internet = true;
    Form25->SondaInternetu = [&internet] { return internet; };
    // The first case has two addresses, of which only the first may open. A file: address and a
    // bare program name must open nothing, in either language.
    const struct {
        const char* tresc;
        int jezyk;
        bool otwiera;
    } przypadki[] = {
        {"https://example.org/wiedza\nhttps://second.example/\n", 1, true},
        {"file:///etc/passwd\n", 1, false},
        {"calc.exe\n", 2, false},
        {"http://example.org/en\n", 2, true},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.tresc);
        core::InterfaceState::instance().setLanguageNumber(p.jezyk);
        tresc = QString::fromLatin1(p.tresc);
        pobrane.clear();
        otwarte.clear();
        Form25->BitBtn12Click();
        EXPECT_EQ(pobrane, QStringList{p.jezyk == 1 ? "/Linki/link_wiedza.txt" : "/Linki/link_wiedzaen.txt"});
        EXPECT_EQ(otwarte.size(), p.otwiera ? 1 : 0);
        if (p.otwiera) {
            // Character 10 is the line feed, so this takes the text before the first line break.
            EXPECT_EQ(otwarte[0], tresc.section(QLatin1Char(10), 0, 0));
        }
        ASSERT_FALSE(pliki.isEmpty());
        EXPECT_FALSE(QFile::exists(pliki.last()));
    }
    core::InterfaceState::instance().setLanguageNumber(1);
    pobrane.clear();
    tresc = "https://youtube.example/vy";
    Form25->BitBtn15Click();
    EXPECT_EQ(pobrane, QStringList{"/Linki/link_YoutubePL.txt"});

    // When the probe finds no connection, the fetch must not even be tried: nothing is requested,
    // nothing opens, and the user gets a message.
    internet = false;
    pobrane.clear();
    otwarte.clear();
    Form25->BitBtn12Click();
    EXPECT_TRUE(pobrane.isEmpty());
    EXPECT_TRUE(otwarte.isEmpty());
    EXPECT_EQ(komunikaty.last(), "VY GRAF INFO|Brak połączenia z Internetem. Sprawdź połączenie i spróbuj ponownie.")
        << komunikaty.last().toStdString();
}

// The real fetch, through the main window's file-server client, from a server on
// this machine: the first line opens when it is a web address, nothing else does,
// and no copy of the list stays behind.
TEST_F(ZamykanieOkna, TheLinkListComesFromTheFileServer)
{
    QTemporaryDir serwerDir;
    ASSERT_TRUE(serwerDir.isValid());
    ASSERT_TRUE(QDir().mkpath(serwerDir.filePath("ftp/Linki")));
    const auto zapisz = [&](const QString& nazwa, const QByteArray& tresc) {
        QFile f(serwerDir.filePath("ftp/Linki/" + nazwa));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tresc);
    };
    // The lines end in CR LF, so the exact comparison below also proves that the carriage return
    // is stripped from the address.
    zapisz("link_wiedza.txt", "https://example.org/wiedza\r\nhttps://second.example/\r\n");
    zapisz("link_wiedzaen.txt", "file:///etc/passwd\n");
    zapisz("link_YoutubePL.txt", "calc.exe\n");
    testservers::Serwer serwer;
    ASSERT_TRUE(serwer.Uruchom("ftp_server.py", QStringList{"--root", serwerDir.filePath("ftp")},
                               serwerDir.filePath("ftp.log")));
    // Set after the server has started, because the port is asked from the running server.
    shell::KlientFTPOknaGlownego().UstawUstawienia({QStringLiteral("127.0.0.1:%1").arg(serwer.Port()), {}, {}});
    Form25->SondaInternetu = [] { return true; };
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    // Temporary files are sent to a new, empty folder, so that any copy of the list left behind
    // shows up when the folder is checked at the end.
    const QByteArray staryTmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", tmp.path().toLocal8Bit());

    Form25->BitBtn12Click();
    EXPECT_EQ(otwarte, QStringList{"https://example.org/wiedza"});
    EXPECT_TRUE(serwer.Log().contains("RETR link_wiedza.txt")) << serwer.Log().toStdString();

    otwarte.clear();
    core::InterfaceState::instance().setLanguageNumber(2);
    Form25->BitBtn12Click();  // the English list names a local file
    core::InterfaceState::instance().setLanguageNumber(1);
    Form25->BitBtn15Click();  // the video list names a program
    EXPECT_TRUE(otwarte.isEmpty()) << otwarte.join(' ').toStdString();
    EXPECT_TRUE(QDir(tmp.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        << QDir(tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(' ').toStdString();

    qputenv("TMPDIR", staryTmp);
    // The client keeps its settings after this test but the server does not, so it is pointed away
    // from the port used here.
    shell::KlientFTPOknaGlownego().UstawUstawienia({QStringLiteral("127.0.0.1:1"), {}, {}});
}

TEST_F(ZamykanieOkna, EscCancelsTheLinkFetchAndNothingOpens)
{
    Form25->SondaInternetu = [] { return true; };
    QString lokalnyPlik;
    // Writes a perfectly good web address before it is cancelled, so the test would catch a window
    // that opened the file's content in spite of the failed fetch. The queued Esc is delivered
    // only if the window's event loop keeps running while this function waits.
    Form25->PobierzLink = [&lokalnyPlik](const QString&, const QString& lokalny, const std::atomic_bool& anuluj) {
        lokalnyPlik = lokalny;
        QFile f(lokalny);
        if (f.open(QIODevice::WriteOnly)) f.write("https://example.org/\n");
        f.close();
        // A slow server: the fetch runs until it is told to stop; the user presses Esc meanwhile.
        QMetaObject::invokeMethod(Form25, [] {
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(Form25, &esc);
        }, Qt::QueuedConnection);
        // Keeps a failure from hanging the run: if the cancel flag is never set, the wait ends
        // after 20 s, and the 15 s limit checked below then reports it.
        QDeadlineTimer limit(20000);
        while (!anuluj && !limit.hasExpired()) QThread::msleep(5);
        return false;
    };
    QElapsedTimer zegar;
    zegar.start();
    Form25->BitBtn12Click();
    EXPECT_LT(zegar.elapsed(), 15000);
    EXPECT_TRUE(otwarte.isEmpty());
    // No file of the fetch is left behind.
    EXPECT_FALSE(lokalnyPlik.isEmpty());
    EXPECT_FALSE(QFile::exists(lokalnyPlik));
}

TEST_F(ZamykanieOkna, TheSiteItemOpensThePolishOrEnglishPage)
{
    Form25->Stronawwwprogramu1Click();
    core::InterfaceState::instance().setLanguageNumber(2);
    Form25->Stronawwwprogramu1Click();
    ASSERT_EQ(otwarte.size(), 2);
    // The first click was made in Polish and the second in English, so the English address must be
    // the Polish one with "/en" added.
    EXPECT_EQ(otwarte[1], otwarte[0] + "/en");
    // The logo opens the same page.
    QMouseEvent puszczenie(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::NoButton,
                           Qt::NoModifier);
    // Only the release is sent, without a press before it. The language is still English, so the
    // address must equal the second one.
    QCoreApplication::sendEvent(Form25->Image5, &puszczenie);
    ASSERT_EQ(otwarte.size(), 3);
    EXPECT_EQ(otwarte[2], otwarte[1]);
}

// ---- screenshots ---------------------------------------------------------------------

TEST_F(ZamykanieOkna, ScreenshotsAreNumberedForTheWholeProgramAndNeverWrittenThroughALink)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QByteArray staryTmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", tmp.path().toUtf8());
    Form25->show();
    // One taken in the AHU window, one here: the third is vy3.jpg. A link
    // planted at that name is replaced, its target untouched.
    core::NastepnyNumerZrzutu();
    // The number taken just above was 1, so this screenshot is number 2.
    Form25->OTWRZIEDYTUJWPAINT1Click();
    EXPECT_TRUE(QFile::exists(tmp.filePath("vy2.jpg")));
    QFile cel(tmp.filePath("cel.txt"));
    ASSERT_TRUE(cel.open(QIODevice::WriteOnly));
    cel.write("cel");
    cel.close();
    ASSERT_TRUE(QFile::link(cel.fileName(), tmp.filePath("vy3.jpg")));
    // Clears what the first screenshot left, so the exact counts below speak of the second one
    // only.
    pytania.clear();
    otwarte.clear();
    Form25->OTWRZIEDYTUJWPAINT1Click();
    const QString plik = tmp.filePath("vy3.jpg");
    EXPECT_FALSE(QFileInfo(plik).isSymLink());
    QFile c(cel.fileName());
    ASSERT_TRUE(c.open(QIODevice::ReadOnly));
    EXPECT_EQ(c.readAll(), "cel");
    QImageReader czytnik(plik);
    EXPECT_EQ(czytnik.format(), "jpeg");
    EXPECT_EQ(czytnik.size(), Form25->size());
    QFile jpeg(plik);
    ASSERT_TRUE(jpeg.open(QIODevice::ReadOnly));
    // Baseline: a start-of-frame 0 marker, never the progressive one.
    const QByteArray b = jpeg.readAll();
    // Searching the whole file works because inside compressed scan data a byte FF is followed by
    // 00 or a restart marker, so this pair cannot arise there.
    EXPECT_TRUE(b.contains(QByteArray("\xFF\xC0", 2)));
    EXPECT_FALSE(b.contains(QByteArray("\xFF\xC2", 2)));
    ASSERT_EQ(pytania.size(), 1);
    EXPECT_EQ(pytania[0], "VY GRAF INFO|Obraz wykresu zapisano w pliku " + QDir(tmp.path()).filePath("vy3.jpg")
                              + ". Otworzyć go w edytorze obrazów?")
        << pytania[0].toStdString();
    EXPECT_EQ(otwarte, QStringList{QUrl::fromLocalFile(plik).toString()});
    EXPECT_FALSE(Form25->Image4->isHidden());
    // The clipboard copy pauses twice.
    Form25->KOPIUJDOSCHOWKA1Click();
    // The list was never cleared in this test, so the exact match also shows that the two
    // screenshots to a file made no pause. The waits are only noted, not slept through.
    EXPECT_EQ(czekania, (QList<int>{500, 500}));
    // A null value means that the variable did not exist before, so it is removed again and not
    // set to an empty string.
    if (staryTmp.isNull()) qunsetenv("TMPDIR");
    else qputenv("TMPDIR", staryTmp);
}

}  // namespace
