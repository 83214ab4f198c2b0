// The guided tour of the main window: counters and buttons, the walk with and
// without the example chart, the bubble's place, the frames' glide and pulse,
// the forced options and the trace of their set-up, and the example's load.
#include "ahu/ui/ahu_selection_window.h"
#include "chart/chart_document.h"
#include "chart/chart_project.h"
#include "chart/chart_settings.h"
#include "chart/undo.h"
#include "climate/epw_hours.h"
#include "climate/epw_services.h"
#include "core/interface_state.h"
#include "core/language_table.h"
#include "mainwindow/ui/main_window.h"
#include "platform/settings_store.h"
#include "refresh_windows.h"
#include "shell/tour_switch.h"
#include "shell/ui/guided_tour.h"
#include "shell/ui/program_settings.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <map>
#include <memory>
#include <vector>

namespace {

// Each test gets a real, shown main window over an empty chart and a fresh temporary data folder.
// The chart, the language table and the climate map are program-wide, so whatever the set-up and
// tear-down below do not reset, a test has to put back itself. Tests drive the tour by calling its
// handlers and timer tick directly, and two hooks on the window, Pytanie and PokazModalnie, take
// the place of dialogs that would wait for a user.
class MainWindowTour : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The data variable and the settings folders are redirected before the window is built, so
        // nothing it reads while being built or later comes from the user's own set-up.
        staryData = qgetenv("VYGRAF_DATA");
        qputenv("VYGRAF_DATA", dane.path().toUtf8());
        platform::SetSettingsFolders(dane.path() + "/user", dane.path() + "/machine");
        WyczyscTabeleWykresu();
        WyczyscCofanie();
        WykresZmieniony = false;
        core::InterfaceState::instance().setLanguageNumber(1);
        form25 = new TForm25;
        Form25 = form25;
        form25->resize(1400, 900);
        okna = std::make_unique<OknaOdswiezania>(form25);
        // Questions are counted and answered from odpowiedz, so a test must set the answer before
        // the click that asks. The default false means No.
        form25->Pytanie = [this](const QString&, const QString&) {
            ++pytania;
            return odpowiedz;
        };
        form25->show();
        // Delivers the pending show and resize events, so the tests measure a laid-out window.
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // The window goes first, while its helper and the redirected folders are still in place;
        // only then are the tables and paths put back.
        delete form25;
        okna.reset();
        WyczyscTabeleWykresu();
        platform::SetSettingsFolders(QString(), QString());
        qputenv("VYGRAF_DATA", staryData);
    }
    // Qt gives this position relative to the parent widget, so the tests compare it with the
    // central widget's size and not with screen coordinates.
    QPoint dymek() const { return form25->DymekSamouczka->pos(); }
    // Fills the chart in memory, writes it to the data folder and empties it again. After that, a
    // point named ZEW can only have come from loading the file. The tables count from 1. A failed
    // assertion here leaves only this helper, not the calling test.
    void przyklad()
    {
        // A small chart of our own writer in the data folder.
        NowyWykresProjektu();
        Wykres.Punkty[1].Nazwa = QString("ZEW");
        Wykres.Punkty[1].T = 30;
        Wykres.Punkty[1].X = 0.012;
        Wykres.Punkty[2].Nazwa = QString("NAW");
        Wykres.Punkty[2].T = 16;
        Wykres.Punkty[2].X = 0.009;
        IlePunktow = 2;
        Wykres.Przemiany[1].Nazwa = QString("CHL");
        Wykres.Przemiany[1].Punkt1 = QString("ZEW");
        Wykres.Przemiany[1].Punkt2 = QString("NAW");
        Wykres.Przemiany[1].Rysuj = true;
        IlePrzemian = 1;
        ASSERT_TRUE(ZapiszWykresProjektu(dane.filePath("example.vyc"), "101325", true));
        NowyWykresProjektu();
    }
    // One of the installation's own example files in the data folder.
    void zainstaluj(const char* nazwa)
    {
        // QFile::copy refuses to overwrite, so a name can be installed only once per test.
        // VY_SOURCE_DATA has to be a string literal, because it is joined with the slash at
        // compile time.
        ASSERT_TRUE(QFile::copy(QStringLiteral(VY_SOURCE_DATA "/") + nazwa, dane.filePath(nazwa))) << nazwa;
    }

    QTemporaryDir dane;
    QByteArray staryData;
    TForm25* form25 = nullptr;
    std::unique_ptr<OknaOdswiezania> okna;
    int pytania = 0;
    bool odpowiedz = false;
};

TEST_F(MainWindowTour, CountersButtonsAndTheWalkWithoutTheExample)
{
    form25->UruchomSamouczek();
    ASSERT_NE(form25->DymekSamouczka, nullptr);
    EXPECT_FALSE(form25->DymekSamouczka->isHidden());
    EXPECT_EQ(form25->DymekSamouczka->width(), 560);
    EXPECT_FALSE(form25->BtnWstecz->isEnabled());
    // Calling the handler directly bypasses the disabled button, so this checks that Back itself
    // stops at step 1.
    form25->SamouczekWsteczClick();
    EXPECT_EQ(form25->KrokSamouczka, 1);
    QStringList liczniki;
    // The loop jumps to each step by number, which is why "10 / 17" is seen even though Next would
    // leave that step out.
    for (int n = 1; n <= 17; ++n) {
        EXPECT_EQ(form25->LicznikSamouczka->text(), QString("%1 / 17").arg(n));
        liczniki << form25->LicznikSamouczka->text();
        // Next and Back both skip step 10 while the example file is absent: 9 goes to 11 and back
        // to 9. Shown by number, step 10 has the 120 px button; with the file present the same
        // button is 190 px wide.
        if (n == 9) {
            form25->SamouczekDalejClick();
            EXPECT_EQ(form25->KrokSamouczka, 11);  // no example: step 10 is left out
            form25->SamouczekWsteczClick();
            EXPECT_EQ(form25->KrokSamouczka, 9);
            form25->PokazKrokSamouczka(10);
            EXPECT_EQ(form25->BtnDalej->width(), 120);
        }
        if (n < 17) form25->PokazKrokSamouczka(n + 1);
    }
    EXPECT_EQ(form25->BtnDalej->width(), 190);  // step 17 hands over to the AHU window
    zainstaluj("example.kcw");
    ahu::Form14 = new ahu::TForm14(form25);
    QStringList pokazane;
    // The window shows the example project (3000 m3/h, -18 C / 85 %, mixing
    // on), not its design values (1000 m3/h, -20 C / 90 %).
    QStringList przyklad;
    // Runs in place of the modal window and records its state at the moment it would open. Edit16
    // is read twice, from the calculator's model and from the edit field, so the two must agree;
    // if the field were not found, the list would be one entry short and the comparison would
    // fail.
    form25->PokazModalnie = [&](QDialog* d) {
        pokazane << d->objectName();
        const auto& M = ahu::Form14->Kalkulator.M;
        przyklad << M.Text("Edit16") << M.Text("Edit2") << M.Text("Edit4") << (M.Checked("CheckBox2") ? "on" : "off");
        if (auto* e = qobject_cast<QLineEdit*>(ahu::Form14->Kontrolka("Edit16"))) przyklad << e->text();
    };
    // Next on step 17 opens the AHU window and then moves to step 18, which lies outside the count
    // of 17 and so shows no counter.
    form25->SamouczekDalejClick();
    EXPECT_EQ(pokazane, QStringList{"Form14"});
    EXPECT_EQ(przyklad, (QStringList{"3000", "-18", "85", "on", "3000"}));
    EXPECT_EQ(form25->KrokSamouczka, 18);
    EXPECT_TRUE(form25->LicznikSamouczka->isHidden());
    EXPECT_TRUE(form25->BtnPomin->isHidden());
    EXPECT_TRUE(form25->BtnWstecz->isHidden());
    // With Skip and Back gone, the bubble's height is set by the Next button alone: its top plus
    // 48 px.
    EXPECT_EQ(form25->DymekSamouczka->height(), form25->BtnDalej->y() + 48);
    form25->SamouczekDalejClick();
    EXPECT_EQ(form25->KrokSamouczka, 0);
    EXPECT_TRUE(form25->DymekSamouczka->isHidden());
    EXPECT_TRUE(form25->ObwodkaDymka->isHidden());
}

TEST_F(MainWindowTour, ParagraphsAndTheLinesOfAStep)
{
    // The entries are set by hand: 2746 is the title of step 2 and its text starts at 2747. Lines
    // are joined by carriage returns. The closing paragraph is accepted in either language because
    // its own entry is not filled here.
    core::TekstyJezyka[2746] = "Tytul";
    core::TekstyJezyka[2747] = "a";
    core::TekstyJezyka[2748] = "b";
    form25->TrescKrokuSamouczka(2);
    EXPECT_EQ(form25->TytulKroku, "Tytul");
    EXPECT_TRUE(form25->TekstKroku.startsWith("a\rb\r\r\r\rFunction keys") ||
                form25->TekstKroku.startsWith("a\rb\r\r\r\rKlawisze funkcyjne"))
        << form25->TekstKroku.toStdString();
    // The table outlives the window, so these entries would show up in later tests.
    core::TekstyJezyka[2746].clear();
    core::TekstyJezyka[2747].clear();
    core::TekstyJezyka[2748].clear();
    // The step's content can be built without starting the tour; step 9 points at eleven further
    // targets.
    form25->TrescKrokuSamouczka(9);
    EXPECT_EQ(form25->CeleDodatkowe.size(), 11u);
}

TEST_F(MainWindowTour, BubblePlaceFramesGlideAndPulse)
{
    form25->UruchomSamouczek();
    const QSize klient = form25->centralWidget()->size();
    const QSize d = form25->DymekSamouczka->size();
    for (int n : {1, 2, 6, 7, 10, 18}) {
        form25->PokazKrokSamouczka(n);
        // Fourteen ticks complete a glide. They are called by hand, and no events are processed in
        // between, so the real timer adds none.
        for (int i = 0; i < 14; ++i) form25->SamouczekTimerTimer();
        // The bubble's size is read afresh for each step, because its height can change with the
        // text.
        EXPECT_EQ(dymek(), QPoint((klient.width() - form25->DymekSamouczka->width()) / 2,
                                  (klient.height() - form25->DymekSamouczka->height()) / 2))
            << "step " << n;
    }
    (void)d;
    // The toolbox (step 11) near the right edge: the bubble on its left.
    QWidget* przybornik = form25->Panel5;
    form25->PokazKrokSamouczka(11);
    // Leaves 40 px to the right of the toolbox, far too little for the 560 px bubble.
    przybornik->move(klient.width() - przybornik->width() - 40, 200);
    // The step is shown again so that the bubble is placed from the toolbox's new position.
    form25->PokazKrokSamouczka(11);
    for (int i = 0; i < 14; ++i) form25->SamouczekTimerTimer();
    // 578 is the bubble's width of 560 plus a gap of 18. A toolbox at x = 1160 would put the
    // bubble at 582.
    EXPECT_EQ(dymek().x(), przybornik->x() - 578);
    // The bubble lines up with the toolbox's top unless that would bring it closer than 8 px to
    // the bottom edge.
    EXPECT_EQ(dymek().y(), std::min(przybornik->y(), klient.height() - form25->DymekSamouczka->height() - 8));
    // No room on the left either: below it; then the 8 px clamps.
    przybornik->move(300, 100);
    // Leaves 300 px on the left and 500 px on the right, both less than the 578 px a side
    // placement needs.
    form25->resize(300 + przybornik->width() + 500, form25->height());
    // The central widget takes its new size only once the layout has run, and the placement
    // depends on that size.
    QApplication::processEvents();
    form25->PokazKrokSamouczka(11);
    for (int i = 0; i < 14; ++i) form25->SamouczekTimerTimer();
    EXPECT_EQ(dymek().y(), std::min(przybornik->y() + przybornik->height() + 18,
                                    form25->centralWidget()->height() - form25->DymekSamouczka->height() - 8));
    EXPECT_GE(dymek().x(), 8);

    // A moved target: the frame glides there, halfway after 7 ticks.
    form25->resize(1400, 900);
    QApplication::processEvents();
    przybornik->move(100, 100);
    form25->PokazKrokSamouczka(11);
    for (int i = 0; i < 14; ++i) form25->SamouczekTimerTimer();
    // Taken after a finished glide, so it is a resting position to measure from.
    const QRect przed = form25->RamkaCelu[0]->geometry();
    // The step is not shown again here: the tick itself notices that the target has moved. The
    // move is 200 px each way, so 7 of 14 ticks give 100 and the rest give 200.
    przybornik->move(300, 300);
    for (int i = 0; i < 7; ++i) form25->SamouczekTimerTimer();
    EXPECT_EQ(form25->RamkaCelu[0]->geometry().topLeft(), przed.topLeft() + QPoint(100, 100));
    for (int i = 0; i < 7; ++i) form25->SamouczekTimerTimer();
    EXPECT_EQ(form25->RamkaCelu[0]->geometry().topLeft(), przed.topLeft() + QPoint(200, 200));

    // The pulse: red at 30, orange at 60.
    const auto kolor = [&] { return form25->RamkaCelu[0]->palette().color(QPalette::Window); };
    // The tick advances the counter before the colour is read, so it is set one short: 29 becomes
    // 30, and 59 becomes 60.
    form25->Samouczek->UstawPuls(29);
    form25->SamouczekTimerTimer();
    EXPECT_EQ(kolor(), QColor(255, 0, 0));
    form25->Samouczek->UstawPuls(59);
    form25->SamouczekTimerTimer();
    EXPECT_EQ(kolor(), QColor(255, 150, 0));
}

TEST_F(MainWindowTour, OptionsAreForcedForTheTourAndComeBack)
{
    QStringList slad;
    // The receiver keeps a reference to the local list and is removed right after the start, so
    // later starts in this test add no lines and the reference is not used after the test.
    shell::UstawOdbiornikDiagnostyki([&](const QString& l) { if (l.startsWith("Wymus")) slad << l; });
    // Off beforehand, so both the forcing and the return to the user's value can be seen.
    form25->CheckBox(1)->setChecked(false);
    form25->UruchomSamouczek();
    shell::UstawOdbiornikDiagnostyki(nullptr);
    EXPECT_EQ(slad, (QStringList{"Wymus: start, wczytano_ini=True", "Wymus: po VY_INI, wczytano_ini=True"}));
    EXPECT_TRUE(form25->CheckBox(1)->isChecked());
    form25->SamouczekPominClick();
    EXPECT_FALSE(form25->CheckBox(1)->isChecked());

    form25->UruchomSamouczek();
    EXPECT_TRUE(form25->CheckBox(1)->isChecked());
    // Closing the window in mid-tour must give the options back just as Skip does.
    form25->close();
    EXPECT_FALSE(form25->CheckBox(1)->isChecked());

    // The switch: written by the check box, read at the next start.
    EXPECT_FALSE(shell::CzyNiePokazywacSamouczka());
    form25->UruchomSamouczek();
    // A real click runs the box's handler; the setting is stored at once, not when the tour ends.
    form25->ChkNiePokazuj->click();
    EXPECT_TRUE(shell::CzyNiePokazywacSamouczka());
    form25->PokazKrokSamouczka(2);
    EXPECT_TRUE(form25->ChkNiePokazuj->isChecked());
    shell::UstawSamouczekNiePokazuj(false);
    EXPECT_FALSE(shell::CzyNiePokazywacSamouczka());
}

TEST_F(MainWindowTour, TheExampleChartAsksForUnsavedWorkAndLoadsUnnamed)
{
    przyklad();
    // The example has no mixing, so this entry shows whether loading clears tables that the file
    // leaves empty.
    Mieszania[1].PunktWynikowy = QString("MIX");
    IleMieszan = 1;
    Wykres.Punkty[1].Nazwa = QString("MOJ");
    IlePunktow = 1;
    // This flag is what makes the tour ask before it replaces the chart.
    WykresZmieniony = true;
    form25->UruchomSamouczek();
    form25->PokazKrokSamouczka(10);
    EXPECT_EQ(form25->BtnDalej->width(), 190);
    // Refusing keeps the chart but does not hold up the tour, which still goes on to step 11.
    form25->SamouczekDalejClick();  // No: the chart stays
    EXPECT_EQ(pytania, 1);
    EXPECT_EQ(Wykres.Punkty[1].Nazwa.str(), "MOJ");
    EXPECT_EQ(form25->KrokSamouczka, 11);

    form25->PokazKrokSamouczka(10);
    odpowiedz = true;
    form25->SamouczekDalejClick();
    EXPECT_EQ(IlePunktow, 2);
    EXPECT_EQ(Wykres.Punkty[1].Nazwa.str(), "ZEW");
    EXPECT_EQ(IlePrzemian, 1);
    EXPECT_EQ(IleMieszan, 0);
    EXPECT_FALSE(WykresZmieniony);
    // The loaded example leaves no current file name behind, so the chart counts as unnamed and
    // unchanged.
    EXPECT_TRUE(PlikWykresu.isEmpty());
    EXPECT_EQ(form25->KrokSamouczka, 11);
    EXPECT_FALSE(climate::MapaKlimatuWczytana);  // no example climate year installed
}

// The example chart brings the installation's example climate year onto the
// map, under the example's name; the tour goes on to step 11.
TEST_F(MainWindowTour, TheExampleChartShowsTheExampleClimateYearOnTheMap)
{
    przyklad();
    zainstaluj("mapa.epw");
    form25->UruchomSamouczek();
    form25->PokazKrokSamouczka(10);
    form25->SamouczekDalejClick();
    EXPECT_EQ(form25->KrokSamouczka, 11);
    EXPECT_EQ(Wykres.Punkty[1].Nazwa.str(), "ZEW");
    EXPECT_TRUE(climate::MapaKlimatuWczytana);
    EXPECT_EQ(PlikKlimatu, dane.filePath("mapa.epw"));
    EXPECT_EQ(climate::PlikEPW, dane.filePath("mapa.epw"));
    // A full year of hours: 365 days times 24.
    EXPECT_EQ(climate::IleGodzinEPW, 8760);
    EXPECT_EQ(MiastoMapyKlimatu, "Przyklad");
    EXPECT_EQ(KrajMapyKlimatu, "Przyklad");
    EXPECT_EQ(form25->ComboBox5->currentText(), "Przyklad");
    // The fixture does not reset the climate state, and the test above expects the map flag to be
    // false.
    climate::MapaKlimatuWczytana = false;
    PlikKlimatu.clear();
    MiastoMapyKlimatu.clear();
    KrajMapyKlimatu.clear();
    climate::WyczyscGodzinyEPW();
}

// The shipped Polish and English files carry the whole tour: every step's title
// and text lines (and its paragraphs) come from the file as it holds them, the
// buttons and the check box too, and the walk over all 18 steps ends cleanly.
TEST_F(MainWindowTour, EighteenStepsInPolishAndInEnglishFromTheLanguageFiles)
{
    przyklad();  // with the example, step 10 is walked too
    ahu::Form14 = new ahu::TForm14(form25);
    // Next on step 17 would open the AHU window in each walk; here that returns at once.
    form25->PokazModalnie = [](QDialog*) {};
    // A step's title line, its text lines up to the next step's title.
    const int tytuly[19] = {2738, 2746, 2751, 2756, 2761, 2765, 2769, 2773, 2777, 2783,
                            2788, 2793, 2797, 2800, 2804, 2810, 2815, 2820, 2823};
    // Extra paragraphs stored away from their step's block; they follow its ordinary lines. Step
    // 11 thus expects 2789 to 2792, then 2965 and 2966.
    const std::map<int, std::vector<int>> akapity{{1, {2963}}, {2, {2964}}, {11, {2965, 2966}}, {13, {2967}}};
    const struct {
        const char* plik;
        int jezyk;
    } jezyki[] = {{"pl.lng", 1}, {"en.lng", 2}};
    QStringList tytulyPL;
    for (const auto& j : jezyki) {
        // The table must be filled before the tour starts, since the steps take their texts from
        // it.
        ASSERT_TRUE(core::WczytajPlikJezyka(QStringLiteral(VY_SOURCE_DATA "/") + j.plik)) << j.plik;
        core::InterfaceState::instance().setLanguageNumber(j.jezyk);
        const auto& T = core::TekstyJezyka;
        form25->UruchomSamouczek();
        for (int n = 1; n <= 18; ++n) {
            ASSERT_EQ(form25->KrokSamouczka, n) << j.plik;
            const QString gdzie = QStringLiteral("%1 step %2").arg(j.plik).arg(n);
            EXPECT_FALSE(T[tytuly[n - 1]].trimmed().isEmpty()) << gdzie.toStdString();
            EXPECT_EQ(form25->TytulSamouczka->text(), T[tytuly[n - 1]]) << gdzie.toStdString();
            QStringList oczekiwane;
            for (int l = tytuly[n - 1] + 1; l < tytuly[n]; ++l) oczekiwane << T[l];
            if (akapity.count(n))
                for (int l : akapity.at(n)) oczekiwane << T[l];
            // Blank lines are dropped in the next comparison, so a missing translation has to be
            // caught here.
            for (const QString& t : oczekiwane) EXPECT_FALSE(t.trimmed().isEmpty()) << gdzie.toStdString();
            // Skipping empty parts ignores the spacing between lines and paragraphs but still
            // checks their order and number.
            EXPECT_EQ(form25->TekstKroku.split('\r', Qt::SkipEmptyParts), oczekiwane) << gdzie.toStdString();
            EXPECT_EQ(form25->TekstSamouczka->text(), QString(form25->TekstKroku).replace('\r', '\n'));
            EXPECT_EQ(form25->ChkNiePokazuj->text(), T[2733]);
            if (n <= 17) {
                EXPECT_EQ(form25->BtnPomin->text(), T[2731]);
                EXPECT_EQ(form25->BtnWstecz->text(), T[2730]);
                // The Next button has its own caption on step 17, where it opens the AHU window,
                // and on step 10, where it loads the example; the last step has a fourth one.
                EXPECT_EQ(form25->BtnDalej->text(), T[n == 17 ? 2735 : n == 10 ? 2736 : 2729]);
            } else {
                EXPECT_EQ(form25->BtnDalej->text(), T[2732]);
            }
            for (const QAbstractButton* b : {static_cast<QAbstractButton*>(form25->BtnDalej),
                                             static_cast<QAbstractButton*>(form25->ChkNiePokazuj)})
                EXPECT_FALSE(b->text().trimmed().isEmpty()) << gdzie.toStdString();
            if (j.jezyk == 1) tytulyPL << form25->TytulSamouczka->text();
            form25->SamouczekDalejClick();
        }
        EXPECT_EQ(form25->KrokSamouczka, 0) << j.plik;
        EXPECT_TRUE(form25->DymekSamouczka->isHidden());
        EXPECT_FALSE(form25->TimerSamouczka->isActive());
    }
    // The two walks did show two languages.
    EXPECT_NE(tytulyPL.first(), core::TekstyJezyka[2738]);
    // Empties the entries in place, so later tests do not see the English texts.
    for (QString& l : core::TekstyJezyka) l.clear();
    core::KodJezyka.clear();
}

// The installed example chart is our own writer's file of this small summer
// air-handling unit; VY_WRITE_EXAMPLE=<file> writes it afresh.
TEST(ExampleChart, TheInstalledExampleIsThisSummerUnit)
{
    // There is no fixture here, so the test clears the shared tables itself, before and after.
    WyczyscTabeleWykresu();
    NowyWykresProjektu();
    const struct { const char* nazwa; double t, x; } punkty[] = {
        {"ZEW", 32, 0.0125}, {"CHL", 13, 0.0088}, {"NAW", 17, 0.0088}, {"POM", 24, 0.0093}};
    for (int i = 0; i < 4; ++i) {
        Wykres.Punkty[i + 1].Nazwa = QString(punkty[i].nazwa);
        Wykres.Punkty[i + 1].T = punkty[i].t;
        Wykres.Punkty[i + 1].X = punkty[i].x;
        // Called once T and X are set, so the point is worked out from its new values before it is
        // written.
        PrzeliczPunkt(i + 1);
    }
    IlePunktow = 4;
    const struct { const char* nazwa; const char* p1; const char* p2; double v; } przemiany[] = {
        {"Chlodzenie", "ZEW", "CHL", 5000}, {"Grzanie", "CHL", "NAW", 5000}, {"Pomieszczenie", "NAW", "POM", 5000}};
    for (int i = 0; i < 3; ++i) {
        Wykres.Przemiany[i + 1].Nazwa = QString(przemiany[i].nazwa);
        Wykres.Przemiany[i + 1].Punkt1 = QString(przemiany[i].p1);
        Wykres.Przemiany[i + 1].Punkt2 = QString(przemiany[i].p2);
        Wykres.Przemiany[i + 1].V = przemiany[i].v;
        Wykres.Przemiany[i + 1].Rysuj = true;
    }
    IlePrzemian = 3;
    QTemporaryDir dir;
    // Without the variable the file goes to a temporary folder and vanishes with it; with it, the
    // file stays at the given path.
    const QString plik = qEnvironmentVariableIsSet("VY_WRITE_EXAMPLE") ? qEnvironmentVariable("VY_WRITE_EXAMPLE")
                                                                         : dir.filePath("example.vyc");
    ASSERT_TRUE(ZapiszWykresProjektu(plik, "101325", true));
    QFile nowy(plik), zainstalowany(QStringLiteral(VY_SOURCE_DATA) + "/example.vyc");
    ASSERT_TRUE(nowy.open(QIODevice::ReadOnly));
    ASSERT_TRUE(zainstalowany.open(QIODevice::ReadOnly));
    // The comparison is byte for byte, so a change to the writer's format or to the values above
    // also calls for a freshly written example.
    EXPECT_EQ(nowy.readAll(), zainstalowany.readAll());
    WyczyscTabeleWykresu();
}

}  // namespace
