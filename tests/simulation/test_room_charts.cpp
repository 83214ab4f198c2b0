// The result charts of the room simulation window, offscreen: series and
// legends, the run's records charted at every timer tick and cleared by STOP,
// the time units, wheel zoom and pan with the synchronised time windows,
// enlarging, scrolling, and the CSV and bitmap exports.
#include "room_window_fixture.h"
#include "simulation/engine/results.h"

#include "platform/settings_store.h"
#include "common/tours_shown.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <qcustomplot.h>

#include <gtest/gtest.h>

#include <memory>

using namespace simulation;

namespace {

// Drives a real simulation window with its settings kept in the fixture's own folders. The tests
// call the window's handlers directly or send it events, then read the plots and the AutoX48
// flags, where true means that a chart's time axis follows its data.
class WykresyOkna : public simtest::ZOknemSymulacji {
protected:
    void SetUp() override
    {
        // Must come before the base SetUp: a window takes its stored series colours when it is
        // built, so the folders have to be set by then.
        platform::SetSettingsFolders(dane.filePath("u"), dane.filePath("m"));
        testhelpers::TouryJuzPokazane();
        ZOknemSymulacji::SetUp();
        okno->resize(1400, 900);
        okno->show();
        QCoreApplication::processEvents();
        // Showing refreshes the climate source; the runs here need no climate file.
        KlimatWczytany = true;
        // Set after the events above have run, because the refresh caused by showing would
        // otherwise overwrite it.
        IleGodzinKlimatu = kGodzinRoku;
    }
    void TearDown() override
    {
        ZOknemSymulacji::TearDown();
        // The hooks are static and outlive a test, while the lambdas put into them refer to that
        // test's local variables.
        TForm48::OtworzPlik48 = nullptr;
        TForm48::WybierzPlikBMP48 = nullptr;
        platform::SetSettingsFolders(QString(), QString());
    }
    QCustomPlot* W(int i) const { return okno->WykresNr48(i); }
    // A CONST run of Tt seconds at dt = 10 s, to its end.
    void Run(const char* Tt)
    {
        E("Edit21")->setText(Tt);
        E("Edit4")->setText("10");
        okno->BitBtn6Click();
        // The run goes on after the click returns, so its result may be read only once this flag
        // falls.
        ASSERT_TRUE(Czekaj([] { return !SymulacjaTrwa48; }));
        ASSERT_EQ(okno->Run->wynik().wynik, RunResult::Finished);
    }
    // Sends a wheel turn straight to cel, with p in its own coordinates; the handler has finished
    // when this returns. A delta of 120 is one notch.
    void Kolko(QWidget* cel, QPoint p, int delta)
    {
        QWheelEvent e(p, cel->mapToGlobal(p), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(cel, &e);
    }
    bool WszystkieAuto() const
    {
        for (bool a : okno->AutoX48) if (!a) return false;
        return true;
    }
    // True when all seven charts hold the same window mn..mx by hand. An automatic axis fails even
    // if its range happens to match.
    bool WszystkieW(double mn, double mx) const
    {
        for (int i = 0; i < 7; ++i) {
            const QCPRange r = W(i)->xAxis->range();
            if (okno->AutoX48[i] || std::abs(r.lower - mn) > 1e-9 || std::abs(r.upper - mx) > 1e-9) return false;
        }
        return true;
    }
};

TEST_F(WykresyOkna, SeriesNumbersLegendsAndColours)
{
    for (int i = 0; i < 7; ++i) {
        ASSERT_NE(W(i), nullptr);
        EXPECT_EQ(W(i)->objectName(), QStringLiteral("Chart%1").arg(i + 1));
        EXPECT_EQ(W(i)->parentWidget()->objectName(), QStringLiteral("Panel%1").arg(i + 1));
        // The plot library's own dragging and zooming stay off, so that the window's handlers
        // alone move the axes and can keep the charts together.
        EXPECT_EQ(W(i)->interactions(), QCP::Interactions());
    }
    EXPECT_EQ(okno->WykresNr48(7), nullptr);
    // Series numbers run through Chart7 before Chart6: 30 to 36 lie on index 6 and 37 to 44 on
    // index 5.
    EXPECT_EQ(okno->SeriaNr48(30), W(6)->graph(0));
    EXPECT_EQ(okno->SeriaNr48(37), W(5)->graph(0));
    EXPECT_EQ(okno->SeriaNr48(44), W(5)->graph(7));
    EXPECT_EQ(okno->SeriaNr48(45), nullptr);
    EXPECT_EQ(W(3)->graphCount(), 12);
    EXPECT_EQ(W(6)->graph(5)->name(), "Xi=f(t)  [g/kg]");
    EXPECT_EQ(okno->SeriaNr48(3)->pen().color(), QColor(153, 153, 255));
    EXPECT_EQ(okno->SeriaNr48(1)->pen().width(), 2);

    // A click on a legend entry hides only its series; a second shows it again.
    W(0)->replot();
    // The rectangle of a legend entry is known only after the replot above has laid the legend
    // out.
    QCPAbstractLegendItem* pozycja = W(0)->legend->item(1);
    QTest::mouseClick(W(0), Qt::LeftButton, {}, pozycja->rect().center());
    // The fourth graph is left out of the loop since it is hidden before the click as well.
    for (int s = 0; s < 3; ++s) EXPECT_EQ(W(0)->graph(s)->visible(), s != 1) << s;
    EXPECT_FALSE(W(0)->graph(3)->visible());  // tsd: only in the supply modes that set it
    QTest::mouseClick(W(0), Qt::LeftButton, {}, pozycja->rect().center());
    EXPECT_TRUE(W(0)->graph(1)->visible());

    // A legend below its chart wraps after six entries, so no entry's text is cut.
    EXPECT_EQ(W(3)->legend->columnCount(), 6);
    // Twelve series at six to a row make two rows.
    EXPECT_EQ(W(3)->legend->rowCount(), 2);

    // Colours stored under the simulator's key replace only their series' defaults.
    {
        platform::SettingsStore s;
        ASSERT_TRUE(s.OpenKey("Software\\TERVALIS_SIMULATOR", true));
        // Stored as a Windows colour with red in the lowest byte, so 0x0000FF is pure red,
        // QColor(255, 0, 0).
        s.WriteInteger("SeriesColor44", 0x0000FF);
    }
    // The first window took its colours before the value was stored, so a new one is needed to see
    // it.
    TForm48 drugie;
    EXPECT_EQ(drugie.SeriaNr48(44)->pen().color(), QColor(255, 0, 0));
    EXPECT_EQ(drugie.SeriaNr48(43)->pen().color(), QColor(128, 128, 128));
    // drugie is destroyed at the end of this test, so the global pointer must lead to the
    // fixture's window again.
    Form48 = okno.get();
}

TEST_F(WykresyOkna, EveryTickChartsThePublishedRecordsAndStopClears)
{
    E("Edit21")->setText("86400");
    E("Edit4")->setText("10");
    int tykniecia = 0;
    bool zgodne = true;
    okno->BitBtn6Click();
    // Connected after the window's own handler, so it sees the tick's result.
    QObject::connect(okno->FZegarSerii, &QTimer::timeout, [&] {
        // Ticks before the first record have nothing to compare and would make the count below
        // meaningless.
        if (okno->DopisaneRekordy48 == 0) return;
        ++tykniecia;
        for (int nr = 1; nr <= 44; ++nr)
            zgodne = zgodne && okno->SeriaNr48(nr)->dataCount() == okno->DopisaneRekordy48;
        // The run may publish more records while a tick is handled, so the charts may lag behind
        // it but may not get ahead.
        zgodne = zgodne && okno->DopisaneRekordy48 <= okno->Run->gotoweRekordy();
    });
    ASSERT_TRUE(Czekaj([] { return !SymulacjaTrwa48; }));
    EXPECT_GT(tykniecia, 0);
    EXPECT_TRUE(zgodne);
    // 86400 / 10 = 8640 steps and one more, because the run ends one step after Tt.
    for (int nr = 1; nr <= 44; ++nr) EXPECT_EQ(okno->SeriaNr48(nr)->dataCount(), 8641) << nr;
    // The first record is written at the end of the first step, so there is no point at t = 0.
    EXPECT_DOUBLE_EQ(okno->SeriaNr48(1)->data()->at(0)->key, 10);

    // START empties the charts; STOP leaves them empty.
    E("Edit21")->setText("864000");
    // Ten days of simulated time, so that the run is still going when STOP comes.
    okno->BitBtn6Click();
    // Read before any timer tick can be handled, so the click itself must have emptied the chart.
    EXPECT_EQ(okno->SeriaNr48(1)->dataCount(), 0);
    // Without points already drawn, the empty charts after STOP would prove nothing.
    ASSERT_TRUE(Czekaj([&] { return okno->SeriaNr48(1)->dataCount() > 100; }));
    okno->BitBtn7Click();
    ASSERT_TRUE(Czekaj([] { return !SymulacjaTrwa48; }));
    for (int nr = 1; nr <= 44; ++nr) EXPECT_EQ(okno->SeriaNr48(nr)->dataCount(), 0) << nr;
}

TEST_F(WykresyOkna, AnIpRunChartsItsValuesInIpUnits)
{
    core::InterfaceState::instance().setUnitSystem(1);
    Run("600");
    const auto v = WartosciSerii48(okno->Run->rekordy(), 0, true);
    for (int nr = 1; nr <= 44; ++nr) {
        const auto p = PolozenieSerii48(nr);
        // The values are addressed by chart and position, not by the series number: number 30 is
        // position 0 on chart index 6, so its value is at kPierwszaSeria[7] + 0.
        const double oczekiwana = v[std::size_t(kPierwszaSeria[std::size_t(p->first + 1)] + p->second)];
        EXPECT_DOUBLE_EQ(okno->SeriaNr48(nr)->data()->at(0)->value, oczekiwana) << nr;
    }
    // The room temperature in °F, not °C.
    EXPECT_NE(okno->SeriaNr48(1)->data()->at(0)->value, okno->Run->rekordy()(Kol::ti, 0));
}

TEST_F(WykresyOkna, TimeUnitsRelabelAndConvertThePointsOfARun)
{
    // Before any run only the axis changes.
    DataStartuWykresu48 = 0;
    okno->findChild<QRadioButton*>("RadioButton4")->setChecked(true);
    EXPECT_EQ(W(0)->xAxis->label(), "t [h]");
    // The four fields give the first and last date as day and month: 1 July to 2 July, which makes
    // 86400 s.
    E("Edit104")->setText("1");
    E("Edit105")->setText("7");
    E("Edit106")->setText("2");
    E("Edit107")->setText("7");
    E("Edit4")->setText("10");
    okno->BitBtn6Click();
    ASSERT_TRUE(Czekaj([] { return !SymulacjaTrwa48; }));
    // Day 36892 is 1 January 2001, and the 181 days of January to June lead to 1 July.
    EXPECT_DOUBLE_EQ(DataStartuWykresu48, 36892.0 + 181);
    QCPGraph* ti = okno->SeriaNr48(1);
    // The run's last step ends one step after Tt.
    const double koniec = (86400.0 + 10) / 3600;
    EXPECT_DOUBLE_EQ(ti->data()->at(ti->dataCount() - 1)->key, koniec);

    // A zoomed window keeps showing the same hours after the switch.
    W(0)->replot();
    okno->PowiekszWykres48(W(0), W(0)->axisRect()->center().x(), true);
    const QCPRange godziny = W(0)->xAxis->range();
    okno->findChild<QRadioButton*>("RadioButton19")->setChecked(true);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(W(i)->xAxis->label(), "Data");
    // Hours become days by / 24 and are added to the start date, so the window covers the same
    // stretch of the run.
    EXPECT_NEAR(W(0)->xAxis->range().lower, DataStartuWykresu48 + godziny.lower / 24, 1e-9);
    EXPECT_NEAR(W(0)->xAxis->range().upper, DataStartuWykresu48 + godziny.upper / 24, 1e-9);
    // A middle double-click drops the zoom, so the labels checked below belong to the whole range,
    // where 1 July is in view.
    okno->WykresMyszWcisnieta48(W(0), Qt::MiddleButton, 10, true);
    EXPECT_NEAR(ti->data()->at(0)->key, DataStartuWykresu48 + 10.0 / 86400, 1e-9);
    W(0)->replot();
    ASSERT_FALSE(W(0)->xAxis->tickVectorLabels().isEmpty());
    // Tick labels are made during a replot, which is why one comes just before.
    EXPECT_TRUE(W(0)->xAxis->tickVectorLabels().contains("01.07")) << W(0)->xAxis->tickVectorLabels().join(' ').toStdString();

    okno->findChild<QRadioButton*>("RadioButton20")->setChecked(true);
    EXPECT_EQ(W(3)->xAxis->label(), "Miesiac");
    okno->findChild<QRadioButton*>("RadioButton4")->setChecked(true);
    EXPECT_EQ(W(0)->xAxis->label(), "t [h]");
    // The points have been through dates and back. Near day 37073 a double resolves about 7e-12
    // day, so the loss stays well below the tolerance.
    EXPECT_NEAR(ti->data()->at(0)->key, 10.0 / 3600, 1e-9);
    EXPECT_NEAR(ti->data()->at(ti->dataCount() - 1)->key, koniec, 1e-9);
}

TEST_F(WykresyOkna, WheelAndPanMoveAllSevenTimeWindowsTogether)
{
    Run("3600");
    // Wait for this before the first zoom: the checks below depend on the other six charts
    // following this one.
    ASSERT_TRUE(Czekaj([&] { return okno->FSynchronizacjaStart; }));
    QCustomPlot* c4 = W(3);
    c4->replot();
    const QCPRange przed = c4->xAxis->range();
    // A quarter of the way in, not the centre, so that zooming about the middle of the axis would
    // fail the test.
    const QPoint mysz(c4->axisRect()->left() + c4->axisRect()->width() / 4, c4->axisRect()->center().y());
    const double c = c4->xAxis->pixelToCoord(mysz.x());
    Kolko(c4, mysz, 120);
    const QCPRange po = c4->xAxis->range();
    // One notch in keeps 0.8 of the distance on each side of the mouse: 0..100 with the mouse at
    // 25 becomes 5..85.
    EXPECT_NEAR(po.lower, c - (c - przed.lower) * 0.8, 1e-9);
    EXPECT_NEAR(po.upper, c + (przed.upper - c) * 0.8, 1e-9);
    // The other charts follow later, not within the wheel event, so the match is waited for.
    ASSERT_TRUE(Czekaj([&] { return WszystkieW(po.lower, po.upper); }, 2000));

    // Panning far to the right stops at the first point.
    okno->WykresMyszWcisnieta48(c4, Qt::MiddleButton, mysz.x(), false);
    okno->WykresMyszRuch48(c4, Qt::MiddleButton, mysz.x() + 5000);
    okno->WykresMyszPuszczona48(c4, Qt::MiddleButton);
    // Dragging right shows earlier times; the window stops at the first record, t = 10 s, and
    // keeps its width.
    EXPECT_DOUBLE_EQ(c4->xAxis->range().lower, 10);
    EXPECT_NEAR(c4->xAxis->range().size(), po.size(), 1e-9);
    ASSERT_TRUE(Czekaj([&] { return WszystkieW(10, c4->xAxis->range().upper); }, 2000));

    // Wheel back until the window would cover all data: every chart automatic.
    for (int k = 0; k < 20 && !okno->AutoX48[3]; ++k) Kolko(c4, mysz, -120);
    // A notch out widens each side by 1.25 and is cut at the data. For data 0..100, a window 0..80
    // and the mouse at 20, the first notch gives 0..95 and the next covers everything. The limit
    // of 20 keeps the loop from running on.
    EXPECT_TRUE(okno->AutoX48[3]);
    ASSERT_TRUE(Czekaj([&] { return WszystkieAuto(); }, 2000));

    // A middle double-click on any chart resets all of them.
    Kolko(c4, mysz, 120);
    // Wait until the zoom has reached another chart; otherwise all charts could look automatic
    // before the reset has done anything.
    ASSERT_TRUE(Czekaj([&] { return !okno->AutoX48[0]; }, 2000));
    okno->WykresMyszWcisnieta48(W(1), Qt::MiddleButton, 50, true);
    ASSERT_TRUE(Czekaj([&] { return WszystkieAuto(); }, 2000));
}

TEST_F(WykresyOkna, EnlargingAndScrolling)
{
    auto* przewijanie = okno->findChild<QScrollArea*>("ScrollBox1");
    okno->resize(1200, 600);
    QCoreApplication::processEvents();
    przewijanie->verticalScrollBar()->setValue(300);
    // Read back because the bar limits 300 to its own range, which depends on the layout.
    const int wartosc = przewijanie->verticalScrollBar()->value();
    // Leaves room for the 60 pixels scrolled next, so the top of the range cannot cut the move
    // short.
    ASSERT_GT(wartosc, 100);
    // The wheel over no chart scrolls by half its delta.
    Kolko(przewijanie->viewport(), QPoint(5, 5), 120);
    EXPECT_EQ(przewijanie->verticalScrollBar()->value(), wartosc - 60);

    QWidget* panel2 = okno->findChild<QWidget*>("Panel2");
    const QRect przed = panel2->geometry();
    okno->SpeedButton9Click();
    EXPECT_EQ(panel2->pos(), QPoint(0, 0));
    EXPECT_EQ(panel2->width(), przewijanie->width() - 30);
    // While one chart is enlarged the other six buttons are locked; its own stays enabled, being
    // the way back.
    for (const char* n : {"SpeedButton8", "SpeedButton10", "SpeedButton11", "SpeedButton12", "SpeedButton13",
                          "SpeedButton15"})
        EXPECT_FALSE(okno->findChild<QPushButton*>(n)->isEnabled()) << n;
    EXPECT_TRUE(okno->findChild<QPushButton*>("SpeedButton9")->isEnabled());
    okno->SpeedButton9Click();
    QCoreApplication::processEvents();
    EXPECT_EQ(panel2->geometry(), przed);
    // Enlarging moves the panel to the origin, so the second click must bring back the scroll
    // position as well as the geometry.
    EXPECT_EQ(przewijanie->verticalScrollBar()->value(), wartosc - 60);
    EXPECT_TRUE(okno->findChild<QPushButton*>("SpeedButton15")->isEnabled());

    okno->SpeedButton15Click();
    QCoreApplication::processEvents();
    EXPECT_EQ(okno->findChild<QWidget*>("Panel7")->height(), 800);
    okno->SpeedButton15Click();
    QCoreApplication::processEvents();
    EXPECT_LT(okno->findChild<QWidget*>("Panel7")->height(), 800);

    // An enlarged chart lying over Chart1 takes the wheel itself.
    okno->resize(1200, 2600);
    QCoreApplication::processEvents();
    okno->SpeedButton11Click();
    QCoreApplication::processEvents();
    const QPoint nad = W(0)->mapToGlobal(W(0)->rect().center());
    // Makes sure that the enlarged chart really covers the centre of Chart1; without the overlap
    // the wheel check would prove nothing.
    ASSERT_TRUE(W(3)->rect().contains(W(3)->mapFromGlobal(nad)));
    Kolko(W(3), W(3)->mapFromGlobal(nad), 120);
    EXPECT_FALSE(okno->AutoX48[3]);
    // Read before any events are processed, so a change here could only come from the wheel having
    // reached Chart1 too.
    EXPECT_TRUE(okno->AutoX48[0]);
    okno->SpeedButton11Click();
}

TEST_F(WykresyOkna, CsvOfTheHeatBalanceInSecondsAndInDays)
{
    QTemporaryDir tmp;
    // Qt takes its temporary folder from TMPDIR on Unix, so the export lands in a folder that goes
    // away with the test.
    qputenv("TMPDIR", tmp.path().toUtf8());
    QStringList otwarte;
    // Collects the path instead of opening the file in another program.
    TForm48::OtworzPlik48 = [&](const QString& p) { otwarte << p; };
    Run("86400");
    okno->SpeedButton27Click();
    const QString plik = tmp.filePath("Wyniki_Bilans.csv");
    ASSERT_EQ(otwarte, QStringList{plik});
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray b = f.readAll();
    f.close();
    ASSERT_TRUE(b.startsWith("\xEF\xBB\xBF"));
    const QList<QByteArray> linie = b.mid(3).split('\n');
    ASSERT_EQ(linie.size(), 8641 + 2);  // header, steps, and nothing after the last CR LF
    EXPECT_TRUE(linie.last().isEmpty());
    const QList<QByteArray> naglowek = linie[0].split(';');
    // The time column and the twelve series of Chart4.
    EXPECT_EQ(naglowek.size(), 13);
    EXPECT_EQ(naglowek[0], "Czas sekundy [s]");
    // Splitting at LF leaves the CR of each row on its last cell.
    EXPECT_EQ(naglowek[12], "Qh-t, kW\r");
    EXPECT_TRUE(linie[1].startsWith("10,000000;"));
    // Row 0 is the header, so row k holds t = 10 · k and row 8641 the step after Tt.
    EXPECT_TRUE(linie[8641].startsWith("86410,000000;"));
    for (int i = 1; i <= 8641; ++i) ASSERT_TRUE(linie[i].endsWith('\r')) << i;

    // No new run is needed: the switch converts the points already charted, and the second export
    // overwrites the same file.
    okno->findChild<QRadioButton*>("RadioButton19")->setChecked(true);
    okno->SpeedButton27Click();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> dni = f.readAll().mid(3).split('\n');
    EXPECT_TRUE(dni[0].startsWith("Czas days;"));
    // The date takes characters 0 to 9, so the seven after it hold the time. The first point, 10 s
    // after midnight, prints as 00:00 because seconds are not written.
    EXPECT_TRUE(dni[1].startsWith("2001-") && dni[1].mid(10, 7) == " 00:00;") << dni[1].toStdString();
    qunsetenv("TMPDIR");
}

TEST_F(WykresyOkna, BitmapOfAChartOrNothingWhenCancelled)
{
    QTemporaryDir tmp;
    QString filtr;
    QString wybor = tmp.filePath("wykres6.bmp");
    // wybor is captured by reference, so changing it later changes what the next export is given.
    TForm48::WybierzPlikBMP48 = [&](const QString& f) {
        filtr = f;
        return wybor;
    };
    Run("600");
    okno->SpeedButton6Click();
    EXPECT_TRUE(filtr.contains("(*.bmp)"));
    QImage obraz(wybor, "BMP");
    ASSERT_FALSE(obraz.isNull());
    // The picture has the size of the chart as laid out in the window.
    EXPECT_EQ(obraz.size(), W(5)->size());
    wybor.clear();
    okno->SpeedButton14Click();
    // The file from the first export must be the only one there, so the second button wrote
    // nothing.
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files), QStringList{"wykres6.bmp"});
}

}  // namespace
