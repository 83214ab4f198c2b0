// The main window's keys and menu commands, driven through the key filter (key
// events sent to the window or its focused control) and the handlers.
#include "assistant/chart_services.h"
#include "assistant/ui/chat_panel.h"
#include "chart/chart_document.h"
#include "chart/chart_gestures.h"
#include "chart/chart_settings.h"
#include "chart/drawing_elements.h"
#include "chart/drawing_layer.h"
#include "chart/flow_labels.h"
#include "chart/point_commands.h"
#include "chart/pointer_constraints.h"
#include "chart/ui/standard_zone_windows.h"
#include "chart/undo.h"
#include "chart/user_zones.h"
#include "climate/extreme_points.h"
#include "core/interface_state.h"
#include "mainwindow/ui/main_window.h"
#include "refresh_windows.h"
#include "shell/ui/language_apply.h"
#include "platform/settings_store.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUrl>

#include <memory>

namespace {

// Sends key events or direct handler calls to a freshly built TForm25 and reads the outcome from
// the chart's global tables, the mode flags and the assistant's list of bubbles. These globals
// outlive a window, so SetUp and TearDown reset them around a test. The helpers fill table slots
// counted from 1 and raise the matching counts, which the deletion, selection and undo tests then
// compare. Opened addresses and the internet probe are replaced by fixture members, so help pages
// can be checked without a browser or a network.
class MainWindowKeys : public ::testing::Test {
protected:
    // Globals are cleared before the window is built, so construction starts from an empty chart.
    // Language 1 is set because the bubble texts expected by default are the Polish ones.
    void SetUp() override
    {
        WyczyscTabeleWykresu();
        WyczyscCofanie();
        TrybOrto = TrybSnap = SkokPoSiatce = false;
        TrybBialejKartki = false;
        OstatnieNarzedzie = 0;
        RodzajNarzedzia = 0;
        PierwszyNaroznik = false;
        climate::DymekLataUsuniety = climate::DymekZimyUsuniety = false;
        core::InterfaceState::instance().setLanguageNumber(1);
        form25 = new TForm25;
        Form25 = form25;
        form25->resize(1200, 800);
        okna = std::make_unique<OknaOdswiezania>(form25);
        // Records the address instead of opening it and reports success.
        form25->OtworzAdres = [this](const QUrl& u) {
            otwarte << u;
            return true;
        };
        // Reads the member at call time, so a test can switch between online and offline after the
        // window exists.
        form25->SondaInternetu = [this] { return internet; };
        // Taken last, so bubbles left by earlier tests or by building the window do not count as
        // this test's.
        dymkiPrzed = assistant::DymkiAsystenta().size();
    }
    // The window is deleted while the refresh object built around it still exists. The globals
    // that single tests replace or toggle are then put back, even when an assertion ended the test
    // early.
    void TearDown() override
    {
        delete form25;
        okna.reset();
        WyczyscTabeleWykresu();
        TrybOrto = TrybSnap = SkokPoSiatce = TrybBialejKartki = false;
        PrzelacznikBuforowania = true;
        // The comfort-zone test installs a function that captures its local list by reference.
        // That function must not outlive the test, so the modal version returns here.
        PokazOknoStrefModalnie = [](QDialog* okno) { okno->exec(); };
        core::InterfaceState::instance().setLanguageNumber(1);
    }
    // Sends a key to the window as the user's key press; true when it was used.
    bool klawisz(int k, Qt::KeyboardModifiers m = Qt::NoModifier, QWidget* cel = nullptr)
    {
        // sendEvent delivers synchronously, so the accepted flag can be read right after it. A key
        // that nobody handles comes back ignored, which gives false.
        QKeyEvent e(QEvent::KeyPress, k, m);
        QApplication::sendEvent(cel ? cel : form25, &e);
        return e.isAccepted();
    }
    QString ostatniDymek() const
    {
        const QStringList& d = assistant::DymkiAsystenta();
        // Gives an empty string when no bubble was added since SetUp, so an old bubble cannot
        // satisfy a comparison.
        return d.size() > dymkiPrzed ? d.last() : QString();
    }
    static void punkt(int n, const char* nazwa, double t, double x)
    {
        Wykres.Punkty[n].Nazwa = QString(nazwa);
        Wykres.Punkty[n].T = t;
        Wykres.Punkty[n].X = x;
        // Runs after T and X are stored, because it recalculates the point from them.
        PrzeliczPunkt(n);
        // The count is the highest slot used: filling slot 3 after slots 1 and 2 raises it from 2
        // to 3, while rewriting slot 1 leaves it alone.
        IlePunktow = std::max(IlePunktow, n);
    }
    // The ends are given by point name, not by slot number, so they must match names passed to
    // punkt.
    static void przemiana(int n, const char* nazwa, const char* p1, const char* p2)
    {
        Wykres.Przemiany[n].Nazwa = QString(nazwa);
        Wykres.Przemiany[n].Punkt1 = QString(p1);
        Wykres.Przemiany[n].Punkt2 = QString(p2);
        Wykres.Przemiany[n].Rysuj = true;
        IlePrzemian = std::max(IlePrzemian, n);
    }
    // Returns the slot the element received. On an empty chart the first one is 1, which the tests
    // use directly as Elementy[1].
    static int element(int rodzaj, const char* tekst = "", int znacznik = 0)
    {
        const int n = DodajElementRysunku(rodzaj, 20, 5, 25, 8);
        Elementy[n].Tekst = QString(tekst);
        Elementy[n].Znacznik = znacznik;
        return n;
    }

    TForm25* form25 = nullptr;
    std::unique_ptr<OknaOdswiezania> okna;
    QList<QUrl> otwarte;
    bool internet = false;
    qsizetype dymkiPrzed = 0;
};

TEST_F(MainWindowKeys, DrawingAidsToggleWithTheirBubbles)
{
    // The row holds a pointer to the mode flag, so one loop can press the key and check the right
    // global.
    const struct { int klawisz; bool* tryb; const char* wl; const char* wyl; } aidy[] = {
        {Qt::Key_F8, &TrybOrto,
         "ORTO wlaczone (F8): prowadzisz poziomo, pionowo, po stalej entalpii albo po stalej wilgotnosci wzglednej. "
         "Chwilowo: przytrzymaj Shift. F8 wylacza.",
         "ORTO wylaczone (F8) - rysowanie swobodne."},
        {Qt::Key_F3, &TrybSnap,
         "SNAP wlaczony (F3): kursor przyciaga do punktow wykresu oraz koncow i srodkow elementow - cel podswietla "
         "sie na zielono. F3 wylacza.",
         "SNAP wylaczony (F3)."},
        {Qt::Key_F9, &SkokPoSiatce, "SKOK PO SIATCE wlaczony (F9): kursor rysowania skacze co 0,1 stC i 0,05 g/kg. F9 wylacza.",
         "SKOK PO SIATCE wylaczony (F9)."},
    };
    // Two presses per row: the first must switch the mode on and the second off, so the loop
    // leaves all three modes off.
    for (const auto& a : aidy) {
        EXPECT_TRUE(klawisz(a.klawisz));
        EXPECT_TRUE(*a.tryb);
        EXPECT_EQ(ostatniDymek(), QString::fromUtf8(a.wl));
        EXPECT_TRUE(klawisz(a.klawisz));
        EXPECT_FALSE(*a.tryb);
        EXPECT_EQ(ostatniDymek(), QString::fromUtf8(a.wyl));
    }
    // With a modifier the row does not apply.
    EXPECT_FALSE(form25->FormKeyDown(Qt::Key_F8, Qt::ShiftModifier));
    // The loop left this flag off, so it would be true here had Shift+F8 toggled it.
    EXPECT_FALSE(TrybOrto);
    core::InterfaceState::instance().setLanguageNumber(2);
    klawisz(Qt::Key_F8);
    EXPECT_EQ(ostatniDymek(), "ORTHO on (F8): move horizontally, vertically, along constant enthalpy or constant "
                              "relative humidity. Temporarily: hold Shift. F8 turns it off.");
}

// With no tool used yet the key is still consumed, but it only shows a hint and leaves
// OstatnieNarzedzie at 0.
TEST_F(MainWindowKeys, F2RepeatsTheLastToolOrSaysToPickOne)
{
    EXPECT_TRUE(klawisz(Qt::Key_F2));
    EXPECT_EQ(ostatniDymek(), "F2 powtarza ostatnie narzedzie rysowania - najpierw wybierz cos z przybornika.");
    EXPECT_EQ(OstatnieNarzedzie, 0);
    auto* b = form25->Panel5->findChild<QToolButton*>("SpeedButton27");
    ASSERT_NE(b, nullptr);
    int klikniecia = 0;
    // Counts real clicks of the button: one from click() below and one from F2, hence the 2
    // expected later.
    QObject::connect(b, &QToolButton::clicked, [&] { ++klikniecia; });
    b->click();
    EXPECT_EQ(OstatnieNarzedzie, 27);
    const QString dymekNarzedzia = ostatniDymek();
    EXPECT_TRUE(klawisz(Qt::Key_F2));
    EXPECT_EQ(klikniecia, 2);
    // The repeated tool says its own hint again, not the F2 hint.
    EXPECT_EQ(ostatniDymek(), dymekNarzedzia);
}

// One press of Esc does one thing: it cancels the tool first, clears the picked point on the next
// press, and is passed on when neither is left.
TEST_F(MainWindowKeys, EscapeRowsInOrder)
{
    // A tool chosen: cancelled.
    RodzajNarzedzia = 3;
    PierwszyNaroznik = true;
    WybranyPunkt = 1;
    EXPECT_TRUE(klawisz(Qt::Key_Escape));
    EXPECT_EQ(RodzajNarzedzia, 0);
    EXPECT_FALSE(PierwszyNaroznik);
    EXPECT_EQ(WybranyPunkt, 1);  // the tool's row acted, not the picks'
    // Then the picks.
    EXPECT_TRUE(klawisz(Qt::Key_Escape));
    EXPECT_EQ(WybranyPunkt, 0);
    EXPECT_FALSE(klawisz(Qt::Key_Escape));  // nothing left: passed on
    // The chat box holding text keeps Esc.
    WybranyElement = 1;
    // The chat panel is opened below, so the settings folders point to a temporary place for that
    // part.
    QTemporaryDir ustawienia;
    platform::SetSettingsFolders(ustawienia.path(), ustawienia.path());
    form25->show();
    // Keyboard focus works only in the active window, and the chat box must really hold it for
    // this case.
    QApplication::setActiveWindow(form25);
    form25->PodepnijPanelAsystenta();
    assistant::PokazOknoCzatu();
    QPlainTextEdit* czat = assistant::PanelAsystenta()->AsystentEdit;
    czat->setFocus();
    czat->setPlainText("abc");
    // Checks the premise: without it a false from FormKeyDown could have another cause.
    ASSERT_TRUE(assistant::CzyPoleCzatuMaTekst());
    EXPECT_FALSE(form25->FormKeyDown(Qt::Key_Escape));
    platform::SetSettingsFolders({}, {});
    // The picked element must survive, which shows that Esc was left to the chat box and did not
    // fall through to the picks.
    EXPECT_EQ(WybranyElement, 1);
}

TEST_F(MainWindowKeys, EscEndsARubberBandLeavingNoFrameAndNoSelection)
{
    element(2);
    // The gesture state is global and SetUp does not assign it, so a gesture left by another test
    // is dropped here.
    StanGestow = TStanGestow{};
    form25->FormActivate();
    // A deep copy of the drawn chart, since later drawing changes ObrazWykresu itself.
    const QImage czysty = ObrazWykresu.copy();
    form25->Image4MouseDown(Qt::LeftButton, Qt::NoModifier, 5, 5);
    ASSERT_TRUE(StanGestow.ramka);
    form25->Image4MouseMove(Qt::LeftButton, Qt::NoModifier, 1100, 700);
    // Without this check the comparison after Esc would also pass if no frame had ever been drawn.
    EXPECT_NE(ObrazWykresu, czysty);  // the band's frame is drawn
    EXPECT_TRUE(klawisz(Qt::Key_Escape));
    EXPECT_FALSE(StanGestow.ramka);
    EXPECT_EQ(ObrazWykresu, czysty);
    // The button is still down when Esc is pressed, so its release arrives later and must not
    // complete the cancelled selection.
    form25->Image4MouseUp(Qt::LeftButton, Qt::NoModifier, 1100, 700);
    EXPECT_EQ(IleZaznaczonych, 0);
    EXPECT_FALSE(ZaznaczoneElementy[1]);
}

// Deleting from the middle closes the gap: kinds 2, 7, 3 become 2, 3, so the element from slot 3
// is found in slot 2. The removed summer bubble sets its own flag and leaves the winter one
// untouched.
TEST_F(MainWindowKeys, DeleteOneElementAndTheExtremeBubbleMark)
{
    element(2);
    const int dymek = element(7, "Summer extreme 31,2 C", 777);
    element(3);
    WybranyElement = dymek;
    EXPECT_TRUE(klawisz(Qt::Key_Delete));
    EXPECT_EQ(IleElementow, 2);
    EXPECT_EQ(Elementy[1].Rodzaj, 2);
    EXPECT_EQ(Elementy[2].Rodzaj, 3);
    EXPECT_TRUE(climate::DymekLataUsuniety);
    EXPECT_FALSE(climate::DymekZimyUsuniety);
    EXPECT_TRUE(WykresZmieniony);
    // The chart-picture menu's item sends the same key.
    WybranyElement = 1;
    // Slot 1 is picked, so kind 2 goes and kind 3 moves from slot 2 to slot 1.
    form25->UsunElement1Click();
    EXPECT_EQ(IleElementow, 1);
    EXPECT_EQ(Elementy[1].Rodzaj, 3);
}

TEST_F(MainWindowKeys, DeleteTheMultipleSelection)
{
    punkt(1, "A", 20, 0.007);
    punkt(2, "B", 30, 0.008);
    punkt(3, "C", 25, 0.009);
    punkt(4, "D", 22, 0.006);
    przemiana(1, "P1", "C", "D");
    przemiana(2, "P2", "A", "B");
    // Points A and C and process P1 are marked, three items in all. P2 is left unmarked to show
    // what happens to a process that loses an end.
    ZaznaczonePunkty[1] = ZaznaczonePunkty[3] = true;
    ZaznaczonePrzemiany[1] = true;
    // The marks were written straight into the arrays, so the count has to be brought up to date
    // before the key is sent.
    PoliczZaznaczone();
    ASSERT_EQ(IleZaznaczonych, 3);
    EXPECT_TRUE(klawisz(Qt::Key_Delete));
    // Four points less two leaves two, moved up in order: B from slot 2 to 1, D from slot 4 to 2.
    ASSERT_EQ(IlePunktow, 2);
    EXPECT_EQ(Wykres.Punkty[1].Nazwa.str(), "B");
    EXPECT_EQ(Wykres.Punkty[2].Nazwa.str(), "D");
    EXPECT_EQ(IlePrzemian, 0);  // P1 picked, P2 went with its point A
    EXPECT_EQ(IleZaznaczonych, 0);
    EXPECT_TRUE(WykresZmieniony);

    // A selection with nothing deletable goes on to the picked element.
    element(2);
    // No process is left at this point, so the mark refers to nothing that could be deleted.
    ZaznaczonePrzemiany[5] = true;  // a slot beyond the processes
    PoliczZaznaczone();
    WybranyElement = 1;
    EXPECT_TRUE(klawisz(Qt::Key_Delete));
    EXPECT_EQ(IleElementow, 0);
}

TEST_F(MainWindowKeys, SelectAllAndUndo)
{
    // The redraw counter is compared after the key, because an unneeded redraw would not show in
    // the chart tables.
    const int przed = form25->LicznikPrzerysowan;
    EXPECT_FALSE(klawisz(Qt::Key_A, Qt::ControlModifier));  // empty chart: nothing, no redraw
    EXPECT_EQ(form25->LicznikPrzerysowan, przed);
    EXPECT_EQ(IleZaznaczonych, 0);

    punkt(1, "A", 20, 0.007);
    punkt(2, "B", 30, 0.008);
    przemiana(1, "P1", "A", "B");
    element(2);
    WybranyElement = 1;
    EXPECT_TRUE(klawisz(Qt::Key_A, Qt::ControlModifier));
    // Two points, one process and one element make 4.
    EXPECT_EQ(IleZaznaczonych, 4);
    // Select all replaces the single pick, so the element is not held in both ways at once.
    EXPECT_EQ(WybranyElement, 0);
    // Ctrl+Alt is not taken as Ctrl. On Windows AltGr arrives as this pair, and with A it types a
    // letter on the Polish layout.
    EXPECT_FALSE(form25->FormKeyDown(Qt::Key_A, Qt::ControlModifier | Qt::AltModifier));

    // Ctrl+Z undoes a chart change; in a focused edit it undoes the edit.
    form25->FormActivate();
    punkt(3, "C", 25, 0.009);
    WykresZmieniony = true;
    // The activation before point C was added saw two points. This one sees three and the changed
    // flag, and must leave an undo step behind.
    form25->FormActivate();
    ASSERT_GT(IleCofniec, 0);
    EXPECT_EQ(form25->Cofnij1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    form25->show();
    QApplication::setActiveWindow(form25);
    form25->Panel4->show();
    QLineEdit* pole = form25->ComboBox4->lineEdit();
    form25->ComboBox4->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    // Focus may be reported on the combo box or on its inner edit, so both are accepted. The
    // message names the widget that took it instead.
    ASSERT_TRUE(QApplication::focusWidget() == pole || QApplication::focusWidget() == form25->ComboBox4)
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : std::string("none"));
    QWidget* fokus = QApplication::focusWidget();
    QTest::keyClicks(fokus, "Oslo");
    ASSERT_EQ(pole->text(), "Oslo");
    // Taken before Ctrl+Z, so an undo that wrongly reached the chart would show as a smaller
    // count.
    const int cofniec = IleCofniec;
    QTest::keyClick(fokus, Qt::Key_Z, Qt::ControlModifier);
    // QLineEdit joins letters typed in a row into one undo step, so a single Ctrl+Z empties the
    // field.
    EXPECT_EQ(pole->text(), "");
    EXPECT_EQ(IleCofniec, cofniec);
    EXPECT_EQ(IlePunktow, 3);
    QTest::keyClicks(fokus, "Rome");
    // The menu handler follows the same rule as the key: while the edit has focus, its text is
    // undone and the three points stay.
    form25->Cofnij1Click();
    EXPECT_EQ(pole->text(), "");
    EXPECT_EQ(IlePunktow, 3);
    // With no focused control the same handler has no edit to serve and takes one step from the
    // chart's undo.
    fokus->clearFocus();
    ASSERT_EQ(QApplication::focusWidget(), nullptr);
    form25->Cofnij1Click();
    EXPECT_EQ(IleCofniec, cofniec - 1);  // the chart's step
}

TEST_F(MainWindowKeys, DiagnosticLineAndWhiteCanvas)
{
    // Buffering starts on, so the first press turns it off and the second turns it on again. That
    // is why the title checked next shows 1 for it.
    EXPECT_TRUE(klawisz(Qt::Key_F1, Qt::ControlModifier | Qt::ShiftModifier));
    EXPECT_FALSE(PrzelacznikBuforowania);
    EXPECT_TRUE(klawisz(Qt::Key_F1, Qt::ControlModifier | Qt::ShiftModifier));
    EXPECT_TRUE(PrzelacznikBuforowania);
    EXPECT_EQ(form25->windowTitle(), "DIAG MIGOTANIA:  F1 buforowanie=1   F2 GDIplus=1   F3 kompozycjaAA-nowa=1   "
                                     "F4 wlasne-kursory=1   F5 animacja=1   F6 celownik=1");
    klawisz(Qt::Key_F6, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    EXPECT_TRUE(form25->windowTitle().endsWith("celownik=0"));
    // TearDown does not restore this global, so it is put back here for later tests.
    BezCelownika = false;

    form25->show();
    const char* nazwy[] = {"GroupBox3", "Panel4", "TreeView1", "Image5", "CheckListBox1", "GroupBox7"};
    QMap<QString, bool> przed;
    for (const char* n : nazwy) {
        auto* w = form25->findChild<QWidget*>(n);
        ASSERT_NE(w, nullptr) << n;
        // isHidden tells the widget's own state whatever its parents do, so it can be compared
        // across both switches.
        przed[n] = !w->isHidden();
    }
    // Hidden on purpose, so that finding the toolbox shown after F11 proves the mode brought it
    // up.
    form25->Panel5->hide();
    const QPoint toolbox = form25->Panel5->pos();
    EXPECT_TRUE(klawisz(Qt::Key_F11));
    EXPECT_TRUE(TrybBialejKartki);
    for (const char* n : nazwy) EXPECT_TRUE(form25->findChild<QWidget*>(n)->isHidden()) << n;
    EXPECT_FALSE(form25->Panel5->isHidden());
    // The toolbox moves to 10 pixels right of and below the chart image's corner.
    EXPECT_EQ(form25->Panel5->pos(), form25->Image1->pos() + QPoint(10, 10));
    EXPECT_TRUE(ostatniDymek().startsWith("Tryb bialej kartki (F11)"));
    EXPECT_TRUE(klawisz(Qt::Key_F11));
    EXPECT_FALSE(TrybBialejKartki);
    // Leaving the mode restores the earlier state rather than showing everything: a panel hidden
    // before F11 stays hidden.
    for (const char* n : nazwy) EXPECT_EQ(!form25->findChild<QWidget*>(n)->isHidden(), przed[n]) << n;
    // The toolbox is the exception. It was hidden before F11 but stays shown afterwards, at its
    // old position.
    EXPECT_FALSE(form25->Panel5->isHidden());
    EXPECT_EQ(form25->Panel5->pos(), toolbox);
}

TEST_F(MainWindowKeys, HelpPagesAndManuals)
{
    QTemporaryDir dane, roboczy;
    // The environment variable and the working folder belong to the whole process, so both are
    // saved here and put back at the end.
    const QByteArray staryData = qgetenv("VYGRAF_DATA");
    qputenv("VYGRAF_DATA", dane.path().toUtf8());
    const QString staryKatalog = QDir::currentPath();
    QDir::setCurrent(roboczy.path());
    // Creates an empty file, which is enough because only the choice of file is checked, not its
    // content.
    const auto plik = [](const QString& sciezka) {
        QFile f(sciezka);
        f.open(QIODevice::WriteOnly);
    };
    // Decoys in the working folder: a lookup that used relative paths would find them and fail the
    // checks below.
    plik(roboczy.filePath("USER_MANUAL_PL.pdf"));
    plik(roboczy.filePath("POMOC_VY-GRAF_PL.html"));

    internet = true;
    form25->PomocF1();
    ASSERT_EQ(otwarte.size(), 1);
    EXPECT_EQ(otwarte.last(), QUrl("https://www.vy-graf.com/pl/"));

    internet = false;
    plik(dane.filePath("HELP_VY-GRAF_EN.html"));
    EXPECT_TRUE(klawisz(Qt::Key_F1));  // PL page missing: the EN one
    EXPECT_EQ(otwarte.last(), QUrl::fromLocalFile(dane.filePath("HELP_VY-GRAF_EN.html")));

    QFile::remove(dane.filePath("HELP_VY-GRAF_EN.html"));
    form25->PomocF1();  // no page: the manual of the data folder, never the working folder's
    EXPECT_EQ(otwarte.last().toLocalFile(), QDir(dane.path()).filePath("USER_MANUAL_PL.pdf"));
    // A web address has an empty local path, so the first entry passes this check as well.
    for (const QUrl& u : otwarte) EXPECT_FALSE(u.toLocalFile().startsWith(roboczy.path())) << u.toString().toStdString();

    // Help > User manual: the manual of the language ticked, from the data folder.
    plik(dane.filePath("USER_MANUAL_EN.pdf"));
    for (const auto& [jezyk, nazwa] : {std::pair{1, "USER_MANUAL_PL.pdf"}, std::pair{2, "USER_MANUAL_EN.pdf"}}) {
        core::InterfaceState::instance().setLanguageNumber(jezyk);
        // Emptied in each round, so a size of 1 means one address per click and not a leftover.
        otwarte.clear();
        form25->findChild<QAction*>(QStringLiteral("Usermanual1"))->trigger();
        ASSERT_EQ(otwarte.size(), 1) << nazwa;
        EXPECT_EQ(otwarte.last().toLocalFile(), QDir(dane.path()).filePath(QLatin1String(nazwa)));
    }
    core::InterfaceState::instance().setLanguageNumber(1);

    // Done before the temporary folders go out of scope, since a system may refuse to remove the
    // current folder.
    QDir::setCurrent(staryKatalog);
    qputenv("VYGRAF_DATA", staryData);
}

TEST_F(MainWindowKeys, FlowLabelDragAndSelection)
{
    QLabel* l = form25->Etykieta(3);
    l->setGeometry(100, 100, 40, 20);
    l->show();
    const QPoint start = l->pos();
    // Positions inside the label and on the screen are both given, because the label itself moves
    // during the drag.
    QMouseEvent nacisk(QEvent::MouseButtonPress, QPointF(5, 5), l->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                       Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(l, &nacisk);
    QMouseEvent ruch(QEvent::MouseMove, QPointF(15, 8), l->mapToGlobal(QPointF(15, 8)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(l, &ruch);
    // The pointer went from (5, 5) to (15, 8) inside the label, so the label moves by (10, 3), and
    // the same offset is stored for label 3.
    EXPECT_EQ(l->pos(), start + QPoint(10, 3));
    EXPECT_EQ(PrzesuniecieEtykiety[3], (TPrzesuniecieEtykiety{10, 3}));
    // Cleared after the move, so the flag seen below can only come from the release.
    WykresZmieniony = false;
    // The label has followed the pointer, so the spot under it is again (5, 5) in the label's own
    // coordinates.
    QMouseEvent puszczenie(QEvent::MouseButtonRelease, QPointF(5, 5), l->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                           Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(l, &puszczenie);
    EXPECT_TRUE(WykresZmieniony);
    EXPECT_EQ(form25->PrzesuwanaEtykieta, 0);

    punkt(1, "A", 20, 0.007);
    punkt(2, "B", 30, 0.008);
    // Label 3 stands for process 3, so three processes must exist before it can be selected.
    for (int n = 1; n <= 3; ++n) przemiana(n, "P", "A", "B");
    QMouseEvent shiftPrawy(QEvent::MouseButtonPress, QPointF(5, 5), l->mapToGlobal(QPointF(5, 5)), Qt::RightButton,
                           Qt::RightButton, Qt::ShiftModifier);
    QApplication::sendEvent(l, &shiftPrawy);
    EXPECT_TRUE(ZaznaczonePrzemiany[3]);
    EXPECT_EQ(IleZaznaczonych, 1);
    // The drag wrote into a global table, which is emptied for the tests that follow.
    PrzesuniecieEtykiety.wyczysc();
}

TEST_F(MainWindowKeys, ComfortZonePicker)
{
    shell::ZastosujJezyk();
    ASSERT_GE(form25->ComboBox1->count(), 4);
    QStringList otwarteOkna;
    // Notes the window's name and returns at once. The normal function calls exec, which would
    // wait for a user.
    PokazOknoStrefModalnie = [&](QDialog* okno) { otwarteOkna << okno->objectName(); };
    for (int i : {shell::PozycjaASHRAE55, shell::PozycjaEN16798, shell::PozycjaTC99}) {
        form25->ComboBox1->setCurrentIndex(i);
        form25->ComboBox1Change();
        // The list goes back to no choice, so picking the same entry again counts as a new choice.
        EXPECT_EQ(form25->ComboBox1->currentIndex(), -1);
    }
    EXPECT_EQ(otwarteOkna, (QStringList{"OknoKomfort55", "OknoEN16798", "OknoASHRAE"}));

    IleStref = 2;
    Strefy[1].Widoczna = Strefy[2].Widoczna = true;
    Strefy[1].Nazwa = QString("S1");
    Strefy[2].Nazwa = QString("S2");
    // The first entry opens no window: it hides both zones and unticks them in the list.
    form25->ComboBox1->setCurrentIndex(0);
    form25->ComboBox1Change();
    EXPECT_FALSE(Strefy[1].Widoczna || Strefy[2].Widoczna);
    // List rows count from 0 and zones from 1, so row 0 belongs to Strefy[1].
    EXPECT_EQ(form25->CheckListBox1->item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(form25->ComboBox1->currentIndex(), -1);
    // With index -1 the combo box shows its placeholder, here in Polish because the language is 1.
    EXPECT_EQ(form25->ComboBox1->placeholderText(), "WYBIERZ");
}

}  // namespace
