// The point data dialog, the process definition dialog and the point picker,
// driven offscreen through their handlers, with the chart tables as fixture and
// the message boxes recorded.
#include "chart/chart_document.h"
#include "chart/chart_settings.h"
#include "chart/cursor_readout.h"
#include "chart/undo.h"
#include "chart/view.h"
#include "dialogs/flow_choice.h"
#include "dialogs/point_data.h"
#include "dialogs/point_picker_state.h"
#include "dialogs/process_definition.h"
#include "dialogs/ui/mixing_point_window.h"
#include "dialogs/ui/point_data_dialog.h"
#include "dialogs/ui/slope_line_definition_window.h"
#include "dialogs/ui/process_definition_dialog.h"
#include "dialogs/ui/point_picker.h"
#include "dialogs/ui/coil_calculator_window.h"
#include "dialogs/ui/dialog_support.h"
#include "physics/converters.h"
#include "physics/humid_air.h"
#include "core/interface_state.h"
#include "core/language_table.h"

#include <QCheckBox>
#include <QComboBox>
#include <QApplication>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace dialogs;

namespace {

// One recorded message box. The hook's third argument, a bool, is not kept, so no test can assert
// on it.
struct Komunikat {
    QString tytul, tekst;
};

// The code under test works on program-wide tables, flags and window pointers, so the fixture puts
// them into a known state for each test. Message boxes are replaced by a recorder and redraws by a
// counter, which lets a test assert both what was reported and how often the chart was refreshed.
class DialogsTest : public ::testing::Test {
protected:
    // The globals are set before the windows are built, so a window that reads the unit system,
    // language or chart settings while it is constructed sees the fixture's values. Tests that
    // need IP units switch later, before they prepare the dialog.
    void SetUp() override
    {
        komunikaty.clear();
        odswiezenia = 0;
        ChartHooks = ChartViewHooks{};
        // The hook captures this fixture, so TearDown puts back an empty hook set before the
        // object goes away.
        ChartHooks.przerysuj = [this] { ++odswiezenia; };
        WyczyscTabeleWykresu();
        WyczyscCofanie();
        IleMieszan = 0;
        Mieszania.wyczysc();
        AutomatPrzeplywu = automat{};
        // The pressure is in Pa. Several tests repeat 101325 when they work out the expected
        // humidity, so changing it here breaks them.
        CisnienieBarometryczne = 101325;
        ZakresOsi = TZakresOsi{};
        UstawieniaWykresu = TUstawieniaWykresu{};
        UstawieniaWykresu.CheckBox21 = false;  // no label-placement hint boxes
        StanBiezacy = TStanPowietrza{};
        core::InterfaceState::instance().setUnitSystem(0);
        core::InterfaceState::instance().setLanguageNumber(2);
        // Numbered lines read as "L<n>" so that each message can be told apart.
        for (int n : {998, 999, 1000, 1001, 1005, 1006, 1016, 1017, 1018, 1023, 1024, 1052})
            core::TekstyJezyka[n] = QStringLiteral("L%1").arg(n);
        // Nothing blocks: the replacement notes title and text and answers true at once, as if the
        // box had been confirmed.
        KomunikatDialogu = [this](const QString& t, const QString& s, bool) {
            komunikaty.push_back({t, s});
            return true;
        };
        TrybWyboruPunktu = 0;
        WybieranyPunkt1 = WybieranyPunkt2 = WybieranyPunktLinii = false;
        form29 = std::make_unique<TForm29>();
        form30 = std::make_unique<TForm30>();
        form31 = std::make_unique<TForm31>();
        form10 = std::make_unique<TForm10>();
        form40 = std::make_unique<TForm40>();
        form3 = std::make_unique<TForm3>();
        // The handlers reach other windows through these global pointers, for instance when the
        // picker writes into another form. The unique_ptr members keep the ownership; the globals
        // only borrow.
        Form29 = form29.get();
        Form30 = form30.get();
        Form31 = form31.get();
        Form10 = form10.get();
        Form40 = form40.get();
        Form3 = form3.get();
    }
    void TearDown() override
    {
        form29.reset();
        form30.reset();
        form31.reset();
        form10.reset();
        form40.reset();
        form3.reset();
        ChartHooks = ChartViewHooks{};
        core::InterfaceState::instance().setUnitSystem(0);
        for (QString& s : core::TekstyJezyka) s.clear();
    }

    // Appends a point straight into the chart table, past the dialog and its checks. The tables
    // are used from index 1, so the counter goes up first and its new value is the slot. t is in
    // °C and x in kg/kg; the remaining properties are computed from them at the fixture's
    // pressure. The caller must stay within the 50 slots.
    static int DodajPunktTX(const QString& nazwa, double t, double x)
    {
        ++IlePunktow;
        TPunktWykresu& p = Wykres.Punkty[IlePunktow];
        p = TPunktWykresu{};
        p.Nazwa = nazwa;
        p.T = t;
        p.X = x;
        PrzeliczWlasnosciPunktu(p, CisnienieBarometryczne);
        return IlePunktow;
    }
    // Appends a process that refers to its end points by name only, so the points need not exist
    // yet. Slots start at 1, and the caller must stay within the 20 available.
    static void DodajPrzemiane(const QString& nazwa, const QString& a, const QString& b, double v = 0)
    {
        TPrzemianaWykresu& p = Wykres.Przemiany[++IlePrzemian];
        p.Nazwa = nazwa;
        p.Punkt1 = a;
        p.Punkt2 = b;
        p.Rysuj = true;
        p.V = v;
    }
    // Appends a direction line through the named point with slope e. The heat gains are stored as
    // text; an empty string means that the line has none, which the automatic airflow refuses.
    static void DodajLinie(const QString& nazwa, const QString& punkt, double e, const QString& zyski)
    {
        TWspolczynnikKierunkowy& w = Wykres.Wspolczynniki[++IleWspolczynnikow];
        w.Nazwa = nazwa;
        w.PunktPrzeciecia = punkt;
        w.Wartosc = e;
        w.ZyskiCiepla = zyski;
    }
    // Opens the point data dialog to add a point (without blocking).
    void OtworzDodawanie()
    {
        form29->PrzygotujDodawanie();
        form29->show();
    }
    // A key pressed on a widget, passed on to its parents while ignored, as a
    // real key press travels.
    static void Klawisz(QWidget* w, int klawisz)
    {
        // sendEvent delivers before it returns and does not take ownership, so the events can live
        // on the stack and a test can assert the effect on its next line.
        QKeyEvent wcisniecie(QEvent::KeyPress, klawisz, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &wcisniecie);
        QKeyEvent zwolnienie(QEvent::KeyRelease, klawisz, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &zwolnienie);
    }
    QStringList Teksty() const
    {
        QStringList l;
        for (const auto& k : komunikaty) l << k.tekst;
        return l;
    }

    std::unique_ptr<TForm29> form29;
    std::unique_ptr<TForm30> form30;
    std::unique_ptr<TForm31> form31;
    std::unique_ptr<TForm10> form10;
    std::unique_ptr<TForm40> form40;
    std::unique_ptr<TForm3> form3;
    std::vector<Komunikat> komunikaty;
    int odswiezenia = 0;
};

// ---- point data dialog ------------------------------------------------------------

TEST_F(DialogsTest, PointFromTemperatureAndRhShowsAndStoresTheRoundedHumidityRatio)
{
    OtworzDodawanie();
    form29->RadioButton4->setChecked(true);
    form29->Edit1->setText("A");
    form29->Edit3->setText("20");
    form29->Edit6->setText("50");
    // The field shows g/kg with two decimals and a decimal comma. What OK stores is this rounded
    // figure, 7.24 / 1000 = 0.00724, and not the full-precision result computed from the relative
    // humidity.
    EXPECT_EQ(form29->Edit2->text(), "7,24");
    EXPECT_EQ(form29->Edit6->text(), "50");
    EXPECT_FALSE(form29->Edit4->text().isEmpty());
    form29->Button1Click();
    ASSERT_EQ(IlePunktow, 1);
    EXPECT_EQ(Wykres.Punkty[1].Nazwa, "A");
    EXPECT_DOUBLE_EQ(Wykres.Punkty[1].X, 0.00724);
    EXPECT_EQ(Wykres.Punkty[1].T, 20);
    EXPECT_TRUE(WykresZmieniony);
    // The counter must be exactly one: an accepted OK redraws the chart once, however many fields
    // were filled before.
    EXPECT_EQ(odswiezenia, 1);
    EXPECT_FALSE(form29->isVisible());
    EXPECT_TRUE(komunikaty.empty());
}

TEST_F(DialogsTest, PointInIpShowsGrainsPerPound)
{
    core::InterfaceState::instance().setUnitSystem(1);
    OtworzDodawanie();
    form29->RadioButton4->setChecked(true);
    // 68 °F is 20 °C, so this is the state of the previous test. 0.00724 lb/lb times 7000 grains
    // per pound is 50.68, shown with one decimal as 50,7.
    form29->Edit3->setText("68");
    form29->Edit6->setText("50");
    EXPECT_EQ(form29->Edit2->text(), "50,7");
}

TEST_F(DialogsTest, WetBulbModeIsTheSaturatedState)
{
    OtworzDodawanie();
    form29->RadioButton10->setChecked(true);
    form29->Edit10->setText("20");
    EXPECT_EQ(form29->Edit3->text(), "20");
    EXPECT_EQ(form29->Edit6->text(), "100");
    // The expected text comes from the same physics functions the program uses, with a relative
    // humidity of 1. The test therefore checks that the mode feeds them correctly, not the physics
    // itself.
    EXPECT_EQ(form29->Edit2->text(), Liczba(wilgoc_x(1, cisnienie_nasycenia(20), 101325) * 1000, 2));
}

TEST_F(DialogsTest, WetBulbModeKeepsTheTypedDecimals)
{
    OtworzDodawanie();
    form29->RadioButton10->setChecked(true);
    // Each insert fires the change handlers, so they run on "1", "18", "18," and "18,5". If the
    // handler wrote a reformatted number back into the field being typed in, the comma of "18,"
    // would be lost and the result would be 185.
    for (const char* znak : {"1", "8", ",", "5"}) form29->Edit10->insert(znak);  // typed key by key
    EXPECT_EQ(form29->Edit10->text(), "18,5");
    EXPECT_EQ(form29->Edit3->text(), "18,5");
    EXPECT_EQ(form29->Edit2->text(), Liczba(wilgoc_x(1, cisnienie_nasycenia(18.5), 101325) * 1000, 2));
}

// In the enthalpy mode the humidity ratio follows from h and t; f mode takes an
// RH of 0 as 0.001 %.
TEST_F(DialogsTest, EnthalpyModeAndZeroRhInRhMode)
{
    OtworzDodawanie();
    form29->RadioButton7->setChecked(true);
    EXPECT_TRUE(form29->Edit4->isEnabled());
    EXPECT_FALSE(form29->Edit2->isEnabled());
    form29->Edit3->setText("20");
    form29->Edit4->setText("40");
    // This is h = 1.005 t + x (1.84 t + 2501) solved for x, with h in kJ/kg. For h = 40 and t = 20
    // it is 19.9 / 2537.8, about 0.00784, so the field shows 7,84 g/kg.
    const double x = (40 - 1.005 * 20) / (1.84 * 20 + 2501);
    EXPECT_EQ(form29->Edit4->text(), "40");
    EXPECT_EQ(form29->Edit2->text(), Liczba(x * 1000, 2));
    EXPECT_EQ(form29->Edit6->text(), Liczba(wilgotnosc(x, cisnienie_nasycenia(20), 101325) * 100, 2));

    form29->RadioButton4->setChecked(true);
    form29->Edit6->setText("0");
    // The state holds the relative humidity as a fraction, so 0.001 % is 0.00001. Only the
    // calculation uses the substitute; the field goes on showing the 0 that was typed.
    EXPECT_DOUBLE_EQ(StanBiezacy.RH, 0.00001);
    EXPECT_DOUBLE_EQ(StanBiezacy.X, wilgoc_x(0.00001, cisnienie_nasycenia(20), 101325));
    EXPECT_EQ(form29->Edit6->text(), "0");
}

TEST_F(DialogsTest, HumidityRatioModeAboveSaturationShowsRh100)
{
    OtworzDodawanie();
    // No mode button is pressed, so this relies on the dialog opening in the humidity-ratio mode.
    // Air at 20 °C and this pressure saturates near 14.7 g/kg, which puts 30 g/kg well above it,
    // and the displayed humidity stops at 100.
    form29->Edit2->setText("30");
    form29->Edit3->setText("20");
    EXPECT_EQ(form29->Edit6->text(), "100");
}

TEST_F(DialogsTest, AxesWidenForANewPointAndLimitsComeFirst)
{
    struct Row {
        const char* t;
        int tmax;
        int punkty;
        const char* komunikat;
    } rows[] = {
        {"40", 45, 1, nullptr},    // on the limit: one step
        {"52", 55, 1, nullptr},    // 12 K above: three steps
        {"201", 40, 0, "L999"},    // refused before anything widens
        {"-61", 40, 0, "L999"},
    };
    // The temperature axis starts at 40 and grows in steps of 5 until it lies above the point. A
    // point exactly at 40 therefore gives 45, and 52 passes 45 and 50 to end at 55.
    for (const Row& r : rows) {
        // Each row needs fresh globals and windows, so the loop runs SetUp and TearDown itself.
        // GoogleTest has already called SetUp once, and the first pass simply replaces that state.
        SetUp();
        OtworzDodawanie();
        form29->Edit1->setText("P");
        form29->Edit2->setText("5");
        form29->Edit3->setText(r.t);
        form29->Button1Click();
        EXPECT_EQ(ZakresOsi.TMax, r.tmax) << r.t;
        EXPECT_EQ(IlePunktow, r.punkty) << r.t;
        if (r.komunikat) {
            ASSERT_EQ(komunikaty.size(), 1u) << r.t << " " << Teksty().join("/").toStdString();
            EXPECT_EQ(komunikaty[0].tekst, r.komunikat);
            EXPECT_EQ(komunikaty[0].tytul, "VY GRAF");
            EXPECT_TRUE(form29->isVisible());
        } else {
            // The chart settings carry a copy of the axis limit, and it has to move together with
            // the axis itself.
            EXPECT_EQ(UstawieniaWykresu.UpDown2.Position, r.tmax);
        }
        TearDown();
    }
    // The last pass ended in TearDown, and GoogleTest will call TearDown once more. Building the
    // state again gives that call live objects to take down.
    SetUp();
}

TEST_F(DialogsTest, UpDownsHoldTheFieldTimes100)
{
    OtworzDodawanie();
    form29->Edit3->setText("20,5");
    EXPECT_EQ(form29->UpDown2->value(), 2050);
    form29->Edit3->setText("0,125");  // 12.5 hundredths: halves go to even
    // 0.125 and 0.375 are exact in binary, so times 100 they are true ties. 12.5 goes to 12 and
    // -37.5 goes to -38, the even neighbour in both cases.
    EXPECT_EQ(form29->UpDown2->value(), 12);
    form29->Edit3->setText("-0,375");
    EXPECT_EQ(form29->UpDown2->value(), -38);
    form29->Edit2->setText("7");
    form29->UpDown1->stepUp();  // one arrow click: +0.01
    EXPECT_EQ(form29->Edit2->text(), "7,01");
    // The arrow changes the spin box from 700 to 701, the field follows with 7,01 g/kg, and the
    // calculated state follows the field with 0.00701 kg/kg.
    EXPECT_DOUBLE_EQ(StanBiezacy.X, 0.00701);
}

TEST_F(DialogsTest, LabelPlaceFromTheChartSettingsWithoutTheHint)
{
    UstawieniaWykresu.CheckBox21 = true;  // the hint would show on a user's click
    UstawieniaWykresu.RadioButton1 = false;
    UstawieniaWykresu.RadioButton3 = true;  // above
    // A hint box would be modal and would stop the test for good. The timer also ticks inside such
    // a box's own event loop, where it counts the box and closes it; the point dialog itself is
    // left alone. The final count of 0 shows that none appeared.
    int podpowiedzi = 0;
    QTimer straz;
    QObject::connect(&straz, &QTimer::timeout, [&] {
        if (QWidget* w = QApplication::activeModalWidget(); w && w != form29.get()) {
            ++podpowiedzi;
            w->close();
        }
    });
    straz.start(20);
    OtworzDodawanie();
    EXPECT_TRUE(form29->RadioButton5->isChecked());
    EXPECT_FALSE(WypelnianieDanychPunktu);
    form29->Edit1->setText("A");
    form29->Edit3->setText("20");
    form29->Edit2->setText("5");
    form29->Button1Click();
    ASSERT_EQ(IlePunktow, 1);
    EXPECT_EQ(Wykres.Punkty[1].PolozenieOpisu, "_G");
    EXPECT_EQ(podpowiedzi, 0);
}

TEST_F(DialogsTest, HumidityRatioAbove200IsRefused)
{
    OtworzDodawanie();
    form29->Edit1->setText("P");
    form29->Edit3->setText("20");
    form29->Edit2->setText("201");
    form29->Button1Click();
    EXPECT_EQ(Teksty(), QStringList{"L998"});
    EXPECT_EQ(IlePunktow, 0);
    // The horizontal axis keeps its initial 35, which shows that the refusal comes before any
    // widening.
    EXPECT_EQ(ZakresOsi.XMax, 35);
}

TEST_F(DialogsTest, RelativeHumidityOutside0To100IsRefusedNamingTheField)
{
    // The three values cover far above, just above and below the range. 100,01 makes sure that the
    // upper limit is tested on the typed number and not on a rounded one.
    for (const char* rh : {"150", "100,01", "-5"}) {
        OtworzDodawanie();
        komunikaty.clear();
        form29->RadioButton4->setChecked(true);
        form29->Edit1->setText("P");
        form29->Edit3->setText("20");
        form29->Edit6->setText(rh);
        form29->Button1Click();
        ASSERT_EQ(komunikaty.size(), 1u) << rh;
        EXPECT_TRUE(komunikaty[0].tekst.contains("0") && komunikaty[0].tekst.contains("100")) << rh;
        // The message has to name the field, and either the Polish or the English wording is
        // accepted, so the test does not depend on which one the dialog uses.
        EXPECT_TRUE(komunikaty[0].tekst.contains(QStringLiteral("WILGOTNOŚĆ WZGLĘDNA")) ||
                    komunikaty[0].tekst.contains("RELATIVE HUMIDITY"))
            << komunikaty[0].tekst.toStdString();
        EXPECT_EQ(IlePunktow, 0) << rh;
    }
    // 100 % itself is the saturated state and is stored.
    komunikaty.clear();
    // The dialog is still open from the last refused pass, with the name, the 20 °C and the
    // relative-humidity mode in place, so only this field has to change.
    form29->Edit6->setText("100");
    form29->Button1Click();
    EXPECT_TRUE(komunikaty.empty());
    EXPECT_EQ(IlePunktow, 1);
}

TEST_F(DialogsTest, NamesMustBeUniqueAndNotEmpty)
{
    DodajPunktTX("A", 20, 0.007);
    OtworzDodawanie();
    form29->Edit3->setText("20");
    form29->Edit2->setText("5");
    form29->Button1Click();  // no name
    form29->Edit1->setText("A");
    form29->Edit3->setText("40");
    form29->Button1Click();  // name taken; the axes widen before the name is tested
    EXPECT_EQ(Teksty(), (QStringList{"NIEPRAWIDŁOWE DANE WEJŚCIOWE", "L1000"}));
    EXPECT_EQ(IlePunktow, 1);
    EXPECT_EQ(ZakresOsi.TMax, 45);
}

TEST_F(DialogsTest, TableLimitsAreCheckedBeforeWriting)
{
    for (int i = 1; i <= 50; ++i) DodajPunktTX(QStringLiteral("P%1").arg(i), 20, 0.007);
    OtworzDodawanie();
    form29->Edit1->setText("NEW");
    form29->Edit3->setText("40");  // would widen the axes
    form29->Edit2->setText("5");
    form29->Button1Click();
    EXPECT_EQ(Teksty(), QStringList{"Maximum number of points (50) reached."});
    EXPECT_EQ(IlePunktow, 50);
    EXPECT_EQ(ZakresOsi, TZakresOsi{});

    // Editing point 1 with a process to create while the 20 process slots are used.
    for (int i = 1; i <= 20; ++i) DodajPrzemiane(QStringLiteral("PR%1").arg(i), "P1", "P2");
    komunikaty.clear();
    // Ends the adding session first, so that the same window can be prepared again for editing.
    form29->reject();
    form29->PrzygotujEdycje(1);
    form29->show();
    form29->Edit3->setText("40");
    form29->CheckBox3->setChecked(true);
    form29->Edit12->setText("P2");
    form29->Button1Click();
    EXPECT_EQ(Teksty(), QStringList{"Maximum number of processes (20) reached."});
    EXPECT_EQ(IlePrzemian, 20);
    // The typed 40 must not reach the table. Although the edit itself needs no new slot, the
    // missing room for the process refuses the whole OK, and point and axes keep their old values.
    EXPECT_EQ(Wykres.Punkty[1].T, 20);
    EXPECT_EQ(ZakresOsi, TZakresOsi{});
}

// Editing restores the point whatever second-property mode the last session
// ended in: the fields are written in the humidity-ratio mode.
TEST_F(DialogsTest, EditAfterAWetBulbOrRhSessionStoresTheSameState)
{
    DodajPunktTX("A", 30, 0.008);
    // Here the displayed relative humidity is capped at 100 %, so deriving the state back from it
    // would lose part of the 0.030. The edit only preserves the point if it works from the
    // humidity ratio.
    DodajPunktTX("W", 30, 0.030);  // above saturation
    // Both earlier modes are tried on both points. Each pass opens an adding session, leaves the
    // mode and some stray values behind, and cancels, so the following edit starts from a used
    // dialog.
    for (QRadioButton* tryb : {form29->RadioButton10, form29->RadioButton4}) {
        for (int n : {1, 2}) {
            OtworzDodawanie();
            tryb->setChecked(true);
            form29->Edit10->setText("12");
            form29->Edit6->setText("40");
            form29->reject();

            // A copy is needed, because the OK below writes into this very slot and a reference
            // would compare the point with itself.
            const TPunktWykresu przed = Wykres.Punkty[n];
            form29->PrzygotujEdycje(n);
            form29->show();
            // The edit opening shows the stored point: density 4 decimals, pressures 2.
            EXPECT_EQ(form29->Edit7->text(), Liczba(przed.Pp, 2));
            EXPECT_EQ(form29->Edit5->text(), Liczba(przed.Ro, 4));
            form29->Button1Click();
            EXPECT_DOUBLE_EQ(Wykres.Punkty[n].T, przed.T) << tryb->text().toStdString() << n;
            EXPECT_DOUBLE_EQ(Wykres.Punkty[n].X, przed.X) << tryb->text().toStdString() << n;
        }
    }
    EXPECT_TRUE(komunikaty.empty()) << Teksty().join("/").toStdString();
}

TEST_F(DialogsTest, PointDialogKeys)
{
    OtworzDodawanie();
    form29->Edit3->setText("20");
    form29->Edit2->setText("5");
    for (QLineEdit* e : {form29->Edit1, form29->Edit2, form29->Edit3, form29->Edit11})
        Klawisz(e, Qt::Key_Return);  // no name yet: each Enter runs OK once
    form29->RadioButton4->setChecked(true);  // the RH field takes keys in f mode
    Klawisz(form29->Edit6, Qt::Key_Return);
    // Four fields plus the RH field give five messages. A key handled by the field and again by
    // the dialog on its way up would make the number larger.
    EXPECT_EQ(komunikaty.size(), 5u);
    form29->RadioButton3->setChecked(true);
    form29->Edit1->setText("A");
    Klawisz(form29->Edit1, Qt::Key_Return);
    EXPECT_EQ(IlePunktow, 1);
    EXPECT_EQ(odswiezenia, 1);
    EXPECT_FALSE(form29->isVisible());

    OtworzDodawanie();
    form29->Edit1->setText("B");
    Klawisz(form29->Edit1, Qt::Key_Escape);
    EXPECT_FALSE(form29->isVisible());
    // Escape must end the adding state as well as close the window, otherwise the flag would
    // survive into the next session.
    EXPECT_FALSE(NowyPunkt);
    EXPECT_EQ(IlePunktow, 1);
}

TEST_F(DialogsTest, CreatedProcessAirflowFromTheField)
{
    DodajPunktTX("B", 30, 0.009);
    struct Row {
        int uklad;
        const char* v;
        // The stored airflow is always in m³/h: the IP row is typed in cfm and compared after
        // conversion. Text that is no number counts as 0 and does not stop the process from being
        // created.
        double oczekiwane;
    } rows[] = {{0, "abc", 0}, {0, "1500,5", 1500.5}, {1, "1000", CFM2V(1000)}};
    for (const Row& r : rows) {
        // Cutting the counters back leaves B in slot 1 as the partner point, so that every row
        // adds point A and process 1 afresh.
        IlePunktow = 1;
        IlePrzemian = 0;
        core::InterfaceState::instance().setUnitSystem(r.uklad);
        OtworzDodawanie();
        form29->Edit1->setText("A");
        form29->Edit3->setText(r.uklad ? "68" : "20");
        // The same text means 35 g/kg in the SI rows, and 35 grains per pound, which is 5 g/kg, in
        // the IP row.
        form29->Edit2->setText("35");
        form29->CheckBox3->setChecked(true);
        form29->Edit12->setText("B");
        form29->Edit13->setText(r.v);
        form29->Button1Click();
        ASSERT_EQ(IlePrzemian, 1) << r.v;
        EXPECT_DOUBLE_EQ(Wykres.Przemiany[1].V, r.oczekiwane) << r.v;
    }
}

// Processes, direction lines and mixings refer to a point by its name, so a rename has to be
// carried into all three tables or they would point at nothing. The fixture puts A into both
// process ends and into the mixing result, while B must stay as it is.
TEST_F(DialogsTest, EditRenamesEveryReferenceAndRefusesATakenName)
{
    DodajPunktTX("A", 20, 0.007);
    DodajPunktTX("B", 30, 0.009);
    DodajPrzemiane("A-B", "A", "B");
    DodajPrzemiane("B-A", "B", "A");
    DodajLinie("E1", "A", 5000, "");
    IleMieszan = 1;
    Mieszania[1].PunktWynikowy = "A";
    Mieszania[1].Punkt1 = "A";
    Mieszania[1].Punkt2 = "B";

    form29->PrzygotujEdycje(1);
    form29->show();
    EXPECT_EQ(form29->Edit2->text(), "7");
    form29->Edit1->setText("B");
    form29->Button1Click();
    // B belongs to point 2. The refused attempt leaves the dialog usable, and the next OK succeeds
    // in the same session.
    EXPECT_EQ(Teksty(), QStringList{"L1000"});
    EXPECT_EQ(Wykres.Punkty[1].Nazwa, "A");

    form29->Edit1->setText("C");
    form29->Button1Click();
    EXPECT_EQ(IlePunktow, 2);
    EXPECT_EQ(Wykres.Punkty[1].Nazwa, "C");
    EXPECT_EQ(Wykres.Przemiany[1].Punkt1, "C");
    EXPECT_EQ(Wykres.Przemiany[2].Punkt2, "C");
    EXPECT_EQ(Wykres.Wspolczynniki[1].PunktPrzeciecia, "C");
    EXPECT_EQ(Mieszania[1].PunktWynikowy, "C");
    EXPECT_EQ(Mieszania[1].Punkt1, "C");
    EXPECT_EQ(Mieszania[1].Punkt2, "B");
}

TEST_F(DialogsTest, CreateProcessInEitherDirection)
{
    DodajPunktTX("B", 30, 0.009);
    for (bool odPunktu : {true, false}) {
        IlePunktow = 1;
        IlePrzemian = 0;
        komunikaty.clear();
        OtworzDodawanie();
        form29->Edit1->setText("A");
        form29->Edit3->setText("20");
        form29->Edit2->setText("5");
        form29->CheckBox3->setChecked(true);
        EXPECT_TRUE(form29->GroupBox3->isVisibleTo(form29.get()));
        form29->Button1Click();
        EXPECT_EQ(Teksty(), QStringList{"WYBIERZ DRUGI PUNKT PRZEMIANY"});
        // The point itself is valid, yet it is not stored while the requested process lacks its
        // second point. Storing it here would make the second OK fail on its own name.
        EXPECT_EQ(IlePunktow, 1);
        EXPECT_EQ(IlePrzemian, 0);

        form29->Edit12->setText("B");
        form29->Edit13->setText("1500");
        (odPunktu ? form29->RadioButton8 : form29->RadioButton9)->setChecked(true);
        form29->Button1Click();
        ASSERT_EQ(IlePrzemian, 1);
        const TPrzemianaWykresu& p = Wykres.Przemiany[1];
        // The process name is built from the two point names in the direction of travel, so the
        // choice of direction changes the name as well as the ends.
        EXPECT_EQ(p.Nazwa, odPunktu ? "A-B" : "B-A");
        EXPECT_EQ(p.Punkt1, odPunktu ? "A" : "B");
        EXPECT_EQ(p.Punkt2, odPunktu ? "B" : "A");
        EXPECT_TRUE(p.Rysuj);
        EXPECT_EQ(p.V, 1500);
    }
}

TEST_F(DialogsTest, PointAttachedToAProcessFollowsTheLineWithinItsSpan)
{
    DodajPunktTX("S", 20, 0.005);
    DodajPunktTX("K", 30, 0.010);
    DodajPrzemiane("P", "S", "K");
    OtworzDodawanie();
    form29->Edit3->setText("24");
    form29->CheckBox1->setChecked(true);
    form29->ComboBox1->setEditText("P");
    form29->ComboBox1Change();
    EXPECT_FALSE(form29->Edit2->isEnabled());
    // At 24 °C the point lies 4/10 of the way from S to K, which gives 5 + 0.4 × (10 - 5) = 7
    // g/kg.
    EXPECT_EQ(form29->Edit2->text(), "7");
    const QString rh = form29->Edit6->text();
    form29->Edit3->setText("35");
    // 35 °C lies outside the 20 to 30 span. The line is not extended, which would give 12,5; the
    // dependent fields keep their last values instead.
    EXPECT_EQ(form29->Edit2->text(), "7");
    EXPECT_EQ(form29->Edit6->text(), rh);
}

TEST_F(DialogsTest, AttachedPointInWetBulbModeKeepsItsDryBulb)
{
    DodajPunktTX("S", 20, 0.005);
    DodajPunktTX("K", 30, 0.010);
    DodajPrzemiane("P", "S", "K");
    OtworzDodawanie();
    form29->Edit3->setText("24");
    form29->CheckBox1->setChecked(true);
    form29->ComboBox1->setEditText("P");
    form29->RadioButton10->setChecked(true);
    form29->ComboBox1Change();
    // The wet-bulb mode normally writes a saturated state into these fields. With the point
    // attached to a process, the typed 24 °C and the line's 7 g/kg must win.
    EXPECT_EQ(form29->Edit3->text(), "24");
    EXPECT_EQ(form29->Edit2->text(), "7");
}

TEST_F(DialogsTest, AttachingWithoutLinesShowsItsMessageAndUnticks)
{
    OtworzDodawanie();
    form29->CheckBox1->setChecked(true);
    form29->CheckBox2->setChecked(true);
    // Each box reports its own missing table, processes first and direction lines second. The
    // boxes then untick themselves, and that must not raise a further message.
    EXPECT_EQ(Teksty(), (QStringList{"L1001", "L1052"}));
    EXPECT_FALSE(form29->CheckBox1->isChecked());
    EXPECT_FALSE(form29->CheckBox2->isChecked());
}

TEST_F(DialogsTest, PointAttachedToADirectionLine)
{
    DodajPunktTX("A", 20, 0.008);
    DodajLinie("E", "A", 10000, "");
    OtworzDodawanie();
    form29->Edit3->setText("25");
    form29->CheckBox2->setChecked(true);
    form29->ComboBox2->setEditText("E");
    form29->ComboBox2Change();
    const double x = XNaWspolczynniku(0.008, 20, 10000, 25);
    EXPECT_EQ(form29->Edit2->text(), Liczba(x * 1000, 2));
    // The point lies on h − h1 = ε (x − x1).
    EXPECT_NEAR(entalpia(x, 25) - entalpia(0.008, 20), 10000 * (x - 0.008), 1e-9);
}

// ---- point picker -------------------------------------------------------------------

TEST_F(DialogsTest, PickerWritesOnlyTheFieldsAskedFor)
{
    form31->ListBox1->addItems({"A", "B"});
    form31->ListBox1->setCurrentRow(1);

    // Two globals steer a pick: the mode number selects the receiving window, and the raised flag
    // selects the field in it. The cases here show mode 2 writing to Form10, 6 to Form40 and 1 to
    // Form30, while the line flag belongs to a field of Form3.
    TrybWyboruPunktu = 2;
    WybieranyPunkt2 = true;
    form31->BitBtn1Click();
    EXPECT_EQ(form10->Edit3->text(), "B");
    EXPECT_TRUE(form10->Edit2->text().isEmpty());
    // A completed pick lowers its flag, so the next one does not write into this field again.
    EXPECT_FALSE(WybieranyPunkt2);

    TrybWyboruPunktu = 6;
    WybieranyPunkt1 = true;
    form31->BitBtn1Click();
    EXPECT_EQ(form40->Edit1->text(), "B");

    // A cancelled pick drops its flag: the next pick writes only its own field.
    TrybWyboruPunktu = 1;
    WybieranyPunktLinii = true;
    form31->BitBtn2Click();
    WybieranyPunkt1 = true;
    form31->ListBox1->setCurrentRow(0);
    form31->BitBtn1Click();
    EXPECT_EQ(form30->Edit2->text(), "A");
    EXPECT_TRUE(form3->Edit3->text().isEmpty());

    // No row selected: nothing written, the flags stay for the pick to come.
    form31->ListBox1->clearSelection();
    // Clearing the selection leaves the list's current row where it was, so the row has to be set
    // to -1 as well to get a list with nothing chosen.
    form31->ListBox1->setCurrentRow(-1);
    TrybWyboruPunktu = 1;
    WybieranyPunkt2 = true;
    form31->BitBtn1Click();
    EXPECT_TRUE(form30->Edit3->text().isEmpty());
    EXPECT_TRUE(WybieranyPunkt2);
}

TEST_F(DialogsTest, DoubleClickInThePickerPicks)
{
    form31->ListBox1->addItems({"A", "B"});
    form31->show();
    TrybWyboruPunktu = 6;
    WybieranyPunkt1 = true;
    QListWidgetItem* b = form31->ListBox1->item(1);
    form31->ListBox1->setCurrentItem(b);
    // Emitting the signal does not move the current row as a real double click does, which is why
    // the row is set just before.
    emit form31->ListBox1->itemDoubleClicked(b);
    EXPECT_EQ(form40->Edit1->text(), "B");
    EXPECT_FALSE(WybieranyPunkt1);
    EXPECT_FALSE(form31->isVisible());
}

TEST_F(DialogsTest, PickIntoThePointDialogSurvivesThePickerClosing)
{
    form31->ListBox1->addItems({"A", "B"});
    OtworzDodawanie();
    form29->Edit1->setText("N");
    form29->Edit13->setText("0");
    // Button2Click blocks in the picker's event loop, so the pick has to be queued beforehand. The
    // zero timer fires once that loop runs; without it the test would never return.
    QTimer::singleShot(0, form31.get(), [this] {
        form31->ListBox1->setCurrentRow(1);
        form31->BitBtn1Click();
    });
    form29->Button2Click();  // runs the picker modally until the pick closes it
    EXPECT_EQ(TrybWyboruPunktu, 4);
    EXPECT_EQ(form29->Edit12->text(), "B");
    EXPECT_EQ(form29->RadioButton8->text(), "PROCESS N--->B");
    EXPECT_EQ(form29->RadioButton9->text(), "PROCESS B--->N");
    // Runs whatever the closing picker left in the event queue. The picked name and the typed name
    // have to survive that too.
    QCoreApplication::processEvents();
    EXPECT_EQ(form29->Edit12->text(), "B");
    EXPECT_EQ(form29->Edit1->text(), "N");
}

TEST_F(DialogsTest, ChartOverlayHiddenWhileADialogIsOpenEvenAfterAPickOverIt)
{
    QWidget okno;
    // A bare window plays the chart window here, and the two object names are what identify it and
    // its overlay. The overlay is a child of a stack object and is destroyed with it.
    okno.setObjectName("Form25");
    auto* nakladka = new QWidget(&okno);
    nakladka->setObjectName("Image4");
    okno.show();
    ASSERT_TRUE(nakladka->isVisible());
    form31->ListBox1->addItems({"A"});
    OtworzDodawanie();
    EXPECT_FALSE(nakladka->isVisible());
    QTimer::singleShot(0, form31.get(), [this] { form31->BitBtn2Click(); });
    form29->Button2Click();
    // Closing the picker must not bring the overlay back while the point dialog is still open. It
    // returns only when that last dialog closes.
    EXPECT_FALSE(nakladka->isVisible());
    EXPECT_FALSE(WybieranyPunkt1);  // the cancelled pick dropped its flag
    form29->reject();               // Escape
    EXPECT_TRUE(nakladka->isVisible());
    EXPECT_FALSE(NowyPunkt);
    EXPECT_EQ(IlePunktow, 0);
}

// ---- process definition dialog -----------------------------------------------------

TEST_F(DialogsTest, AirflowInFourUnitsFromTheStartPointDensity)
{
    const int s = DodajPunktTX("S", 20, 0.007);
    // A round value replaces the computed one to give checkable numbers: 1000 m³/h × 1.2 = 1200
    // kg/h, 1000 / 1.699 = 588.6 cfm, and 1200 × 2.20462 = 2645.5 lb/h.
    Wykres.Punkty[s].Ro = 1.2;
    form30->PrzygotujDodawanie();
    form30->show();
    form30->RadioButton1->setChecked(true);
    form30->Edit2->setText("S");
    form30->Edit4->setText("1000");
    EXPECT_EQ(form30->Edit5->text(), "1200");
    EXPECT_EQ(form30->Edit6->text(), "588,6");
    EXPECT_EQ(form30->Edit7->text(), "2645,5");

    // Mass given: the volume follows; without the start point nothing changes.
    form30->RadioButton2->setChecked(true);
    EXPECT_TRUE(form30->Edit5->isEnabled());
    EXPECT_FALSE(form30->Edit4->isEnabled());
    form30->Edit5->setText("600");
    // 600 / 1.2 = 500. Below, the start name X matches no point, so there is no density to convert
    // with and the 500 stays.
    EXPECT_EQ(form30->Edit4->text(), "500");
    form30->Edit2->setText("X");
    form30->Edit5->setText("1800");
    EXPECT_EQ(form30->Edit4->text(), "500");
}

TEST_F(DialogsTest, AirflowTypedInIpUnits)
{
    core::InterfaceState::instance().setUnitSystem(1);
    const int s = DodajPunktTX("S", 20, 0.007);
    Wykres.Punkty[s].Ro = 1.2;
    form30->RadioButton1->setChecked(true);
    form30->PrzygotujDodawanie();
    form30->show();
    EXPECT_EQ(form30->Label8->text(), "BTU/lb");
    EXPECT_TRUE(form30->Edit6->isEnabled());
    EXPECT_FALSE(form30->Edit4->isEnabled());
    form30->Edit2->setText("S");
    form30->Edit6->setText("588,6");
    // 588.6 cfm is about 1000.04 m³/h, which the one-decimal display shows as 1000.
    EXPECT_EQ(form30->Edit4->text(), "1000");
    EXPECT_EQ(form30->Edit5->text(), "1200");
    form30->Edit4->setText("1");  // the SI field is not this unit system's: nothing follows
    EXPECT_EQ(form30->Edit5->text(), "1200");
}

TEST_F(DialogsTest, DirectionLineWithoutHeatGainsEndsTheAutomaticAirflow)
{
    DodajLinie("EPS", "S", 5000, "");
    form30->PrzygotujDodawanie();
    form30->show();
    form30->CheckBox2->setChecked(true);  // no points given yet
    EXPECT_EQ(Teksty(), QStringList{"L1023"});
    EXPECT_FALSE(form30->CheckBox2->isChecked());
    komunikaty.clear();
    // The line exists but carries no heat gains, so there is nothing to size an airflow from. The
    // dialog reports it and empties the choice.
    form30->ComboBox1->setEditText("EPS");
    form30->ComboBox1Change();
    EXPECT_EQ(Teksty(), QStringList{"L1024"});
    EXPECT_TRUE(form30->ComboBox1->currentText().isEmpty());
}

TEST_F(DialogsTest, VolumeOrMassIsOneProgramWideChoice)
{
    // The volume or mass choice is held in one shared object, and both this dialog and the main
    // window's state follow it. The test goes both ways, from the dialog to the shared choice and
    // back. In the main window's state, true stands for volume.
    form30->RadioButton2->setChecked(true);
    EXPECT_TRUE(WyborPrzeplywu::instancja().Masa());
    EXPECT_FALSE(StanOknaGlownego.Form27RadioButton8);
    WyborPrzeplywu::instancja().UstawObjetosc(true);
    EXPECT_TRUE(form30->RadioButton1->isChecked());
    EXPECT_TRUE(StanOknaGlownego.Form27RadioButton8);
}

// Adds a complete case for the automatic airflow: start S in slot 1, end E in slot 2, and a
// direction line with heat gains of 5 kW. The dialog is filled in and open, but the automatic box
// is still unticked, so each test decides when the calculation starts.
class AutomatycznyPrzeplyw : public DialogsTest {
protected:
    void SetUp() override
    {
        DialogsTest::SetUp();
        DodajPunktTX("S", 26, 0.0105);
        DodajPunktTX("E", 16, 0.0095);
        DodajLinie("EPS", "E", 5000, "5");
        form30->PrzygotujDodawanie();
        form30->show();
        form30->Edit1->setText("S-E");
        form30->Edit2->setText("S");
        form30->Edit3->setText("E");
        form30->ComboBox1->setEditText("EPS");
    }
};

TEST_F(AutomatycznyPrzeplyw, SizesTheAirflowFromTheHeatGains)
{
    form30->CheckBox2->setChecked(true);
    // The enthalpies are about 52.89 and 40.12 kJ/kg, so 5 kW × 3600 / 12.77 is about 1409 kg/h.
    // Divided by the start point's density of roughly 1.173 kg/m³ this is 1202 m³/h.
    EXPECT_EQ(form30->Edit4->text(), "1202");
    EXPECT_TRUE(form30->ComboBox1->isVisibleTo(form30.get()));
    // The same point twice needs no air.
    form30->Edit3->setText("S");
    // Start and end are now the same point, which gives 0 without a message. That differs from two
    // separate points with equal enthalpy, which the next test expects to be reported.
    EXPECT_EQ(form30->Edit4->text(), "0");
    EXPECT_TRUE(komunikaty.empty());
}

// Reported as the program's default error handler reports the division.
TEST_F(AutomatycznyPrzeplyw, EqualEnthalpiesAreReportedAndLeaveTheField)
{
    Wykres.Punkty[2].H = Wykres.Punkty[1].H;
    // A marker value: it can only still be there afterwards if the failed calculation wrote
    // nothing.
    form30->Edit4->setText("777");
    form30->CheckBox2->setChecked(true);
    EXPECT_EQ(form30->Edit4->text(), "777");
    ASSERT_EQ(komunikaty.size(), 1u);
    EXPECT_EQ(komunikaty[0].tytul, "VY GRAF");
    EXPECT_EQ(komunikaty[0].tekst, "Floating point division by zero");

    // No gains either: 0/0.
    Wykres.Wspolczynniki[1].ZyskiCiepla = "0";
    komunikaty.clear();
    // setChecked signals only a change, so the box is unticked first to make the calculation run
    // again.
    form30->CheckBox2->setChecked(false);
    form30->CheckBox2->setChecked(true);
    EXPECT_EQ(Teksty(), QStringList{"Invalid floating point operation"});
    EXPECT_EQ(form30->Edit4->text(), "777");
}

// A name longer than a process slot holds: the link keeps the name the slot
// keeps, so the refresh and the next opening still find the process.
TEST_F(AutomatycznyPrzeplyw, LongNameLinksTheStoredName)
{
    form30->Edit1->setText("A_VERY_LONG_PROCESS_NAME_25");
    form30->CheckBox2->setChecked(true);
    form30->ComboBox1Change();
    form30->Button1Click();
    ASSERT_EQ(IlePrzemian, 1);
    // The slot keeps 20 of the 27 characters. The link is looked up by name, so storing the full
    // typed name would never match the process again.
    EXPECT_EQ(Wykres.Przemiany[1].Nazwa.str(), "A_VERY_LONG_PROCESS_");
    EXPECT_EQ(AutomatPrzeplywu._nazwa_przemiany, Wykres.Przemiany[1].Nazwa.str());
    form30->PrzygotujEdycje(1);
    form30->show();
    EXPECT_TRUE(form30->CheckBox2->isChecked());
    EXPECT_TRUE(form30->ComboBox1->isVisibleTo(form30.get()));
    EXPECT_EQ(form30->ComboBox1->currentText(), "EPS");
}

// The edit opening of the linked process with its direction line present runs
// the automatic airflow at once.
TEST_F(DialogsTest, OpeningTheLinkedProcessSizesItsAirflow)
{
    DodajPunktTX("S", 26, 0.0105);
    DodajPunktTX("E", 16, 0.0095);
    DodajLinie("EPS", "E", 5000, "5");
    DodajPrzemiane("S-E", "S", "E", 500);
    // The link holds the process name, the direction line's name and whether it is active.
    AutomatPrzeplywu = automat{"S-E", "EPS", true};
    form30->PrzygotujEdycje(1);
    form30->show();
    EXPECT_TRUE(form30->CheckBox2->isChecked());
    EXPECT_EQ(form30->ComboBox1->currentText(), "EPS");
    // The stored airflow was 500, so 1202 shows that the calculation ran during the opening,
    // without a click on the box.
    EXPECT_EQ(form30->Edit4->text(), "1202");
    EXPECT_TRUE(komunikaty.empty()) << Teksty().join("/").toStdString();
}

TEST_F(AutomatycznyPrzeplyw, OkWithTheLinkWritesTheAirflowIntoEveryProcess)
{
    // Takes slot 1 with a different airflow, so the new process lands in slot 2 and the change to
    // the older one can be seen.
    DodajPrzemiane("OTHER", "E", "S", 100);
    form30->CheckBox2->setChecked(true);
    form30->ComboBox1Change();
    // The names are linked as soon as the direction line is chosen, before OK.
    EXPECT_EQ(AutomatPrzeplywu._nazwa_przemiany, "S-E");
    EXPECT_EQ(AutomatPrzeplywu._nazwa_eps, "EPS");
    form30->Button1Click();
    ASSERT_EQ(IlePrzemian, 2);
    EXPECT_TRUE(AutomatPrzeplywu._check);
    EXPECT_EQ(Wykres.Przemiany[1].V, 1202);
    EXPECT_EQ(Wykres.Przemiany[2].V, 1202);
    EXPECT_EQ(Wykres.Przemiany[2].Nazwa, "S-E");
    EXPECT_EQ(odswiezenia, 1);

}

TEST_F(DialogsTest, EditingTheLinkedProcessWithoutTheBoxEndsTheLink)
{
    DodajPunktTX("S", 26, 0.0105);
    DodajPunktTX("E", 16, 0.0095);
    DodajPrzemiane("S-E", "S", "E", 1000);
    // The link names a line that is not in the table, so opening finds nothing to size with and
    // the field keeps the stored 1000.
    AutomatPrzeplywu = automat{"S-E", "EPS", true};
    form30->PrzygotujEdycje(1);
    EXPECT_TRUE(EdycjaPrzemiany);
    form30->show();
    EXPECT_EQ(form30->Edit4->text(), "1000");
    form30->CheckBox2->setChecked(false);
    form30->Button1Click();
    EXPECT_FALSE(AutomatPrzeplywu._check);
    EXPECT_TRUE(AutomatPrzeplywu._nazwa_przemiany.isEmpty());
    EXPECT_EQ(IlePrzemian, 1);
    EXPECT_FALSE(EdycjaPrzemiany);
}

// Opening a process in IP writes the cfm field from the stored airflow; that
// write must not bring the rounded cfm back into the m³/h field.
TEST_F(DialogsTest, IpEditOpeningKeepsTheAirflow)
{
    core::InterfaceState::instance().setUnitSystem(1);
    form30->RadioButton1->setChecked(true);
    DodajPunktTX("S", 20, 0.007);
    DodajPunktTX("E", 30, 0.009);
    // These values do not survive a round trip through one-decimal cfm: 777.7 m³/h shows as 457,7
    // cfm, which converts back to about 777.6. An OK without any typing has to store exactly what
    // was there.
    for (double v : {777.7, 55.5, 2468.2}) {
        IlePrzemian = 0;
        DodajPrzemiane("S-E", "S", "E", v);
        form30->PrzygotujEdycje(1);
        form30->show();
        EXPECT_EQ(form30->Edit4->text(), Liczba(v, 1));
        form30->Button1Click();
        EXPECT_DOUBLE_EQ(Wykres.Przemiany[1].V, v);
    }
}

TEST_F(DialogsTest, ProcessDialogKeysAndFullTable)
{
    form30->PrzygotujDodawanie();
    form30->show();
    // Enter in the name, in the airflow and on OK runs OK once each (line 1016:
    // no name yet).
    Klawisz(form30->Edit1, Qt::Key_Return);
    Klawisz(form30->Edit4, Qt::Key_Enter);
    form30->Button1->setFocus();
    Klawisz(form30->Button1, Qt::Key_Return);
    EXPECT_EQ(Teksty(), (QStringList{"L1016", "L1016", "L1016"}));
    EXPECT_TRUE(form30->isVisible());

    // With 20 processes an added one is refused before anything is written.
    for (int i = 1; i <= 20; ++i) DodajPrzemiane(QStringLiteral("PR%1").arg(i), "A", "B", 100);
    komunikaty.clear();
    form30->Edit1->setText("NEW");
    form30->Edit2->setText("A");
    form30->Edit3->setText("B");
    form30->Edit4->setText("300");
    Klawisz(form30->Edit5, Qt::Key_Return);
    EXPECT_EQ(Teksty(), QStringList{"Maximum number of processes (20) reached."});
    EXPECT_EQ(IlePrzemian, 20);
    // The last slot still holds its old process, so the refused one has not overwritten it.
    EXPECT_EQ(Wykres.Przemiany[20].Nazwa, "PR20");

    // Raised by hand, since this session was opened for adding; Escape has to lower the edit flag
    // as well as close the window.
    EdycjaPrzemiany = true;
    Klawisz(form30->Edit4, Qt::Key_Escape);
    EXPECT_FALSE(form30->isVisible());
    EXPECT_FALSE(EdycjaPrzemiany);
    EXPECT_EQ(odswiezenia, 0);
}

TEST_F(DialogsTest, ProcessOkChecksItsFieldsInOrder)
{
    form30->PrzygotujDodawanie();
    form30->show();
    // Each step fills one more field and presses OK again, so every message names the first field
    // still wrong: name, start point, end point, then airflow. The airflow is reported twice, once
    // empty and once as text that is no number.
    const struct {
        QLineEdit* pole;
        const char* tekst;
    } kroki[] = {{form30->Edit1, "P"}, {form30->Edit2, "A"}, {form30->Edit3, "B"}, {form30->Edit4, "abc"}};
    form30->Button1Click();
    for (const auto& k : kroki) {
        k.pole->setText(k.tekst);
        form30->Button1Click();
    }
    EXPECT_EQ(Teksty(), (QStringList{"L1016", "L1005", "L1006", "L1017", "L1017"}));
    EXPECT_EQ(IlePrzemian, 0);
    EXPECT_TRUE(form30->isVisible());
}

}  // namespace
