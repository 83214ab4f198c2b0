// The heating- and cooling-curve windows and the component charts window,
// offscreen, beside the calculator window; boxes and modal windows recorded.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <qcustomplot.h>

#include "core/language_table.h"
#include "energy/balance.h"
#include "energy/shared_values.h"
#include "energy/ui/energy_windows.h"
#include "energy/ui/line_chart.h"

using namespace energy;

namespace {

struct Okna {
    Okna()
    {
        TForm21::Komunikat = [this](QWidget*, const TKomunikat& k) { komunikaty << k.Linie.value(0); };
        TForm21::PokazModalnie = [this](QDialog* d) { pokazane << d->objectName(); };
        w = std::make_unique<TForm21>();
        Form21 = w.get();
        Form41 = &f41;
        Form42 = &f42;
        Form44 = &f44;
    }
    ~Okna()
    {
        Form41 = nullptr;
        Form42 = nullptr;
        Form44 = nullptr;
        Form21 = nullptr;
        w.reset();
        TForm21::Komunikat = nullptr;
        TForm21::PokazModalnie = [](QDialog* d) { d->exec(); };
    }
    QLineEdit* E21(int n) const { return w->PoleEdycji(n); }
    static void Wpisz(QLineEdit* pole, const QString& tekst)
    {
        pole->clear();
        QTest::keyClicks(pole, tekst);
    }
    std::unique_ptr<TForm21> w;
    TForm41 f41;
    TForm42 f42;
    TForm44 f44;
    QList<int> komunikaty;
    QStringList pokazane;
};

}  // namespace

TEST(OknaKrzywych, FieldsTakeTheCommaAndTheDerivedFieldsFollowTheBox)
{
    Okna o;
    o.E21(1)->clear();  // no airflow: the derivation stops before writing
    for (TOknoKrzywej* k : {static_cast<TOknoKrzywej*>(&o.f41), static_cast<TOknoKrzywej*>(&o.f42)}) {
        for (int n : {12, 24, 25, 26, 27, 28}) EXPECT_FALSE(k->Edit[n]->isEnabled()) << n;
        k->CheckBox1->setChecked(true);
        for (int n : {12, 24, 25, 26, 27, 28}) EXPECT_TRUE(k->Edit[n]->isEnabled()) << n;
        for (int n = 1; n <= 28; ++n) {
            o.Wpisz(k->Edit[n], "2.5");
            EXPECT_EQ(k->Edit[n]->text(), "2,5") << k->objectName().toStdString() << " Edit" << n;
        }
        k->CheckBox1->setChecked(false);
        EXPECT_FALSE(k->Edit[27]->isEnabled());
    }
    EXPECT_TRUE(o.komunikaty.contains(1518));

    // With the calculator's airflow and room temperature, ticking derives.
    o.komunikaty.clear();
    TForm41 f41;
    Form41 = &f41;
    o.E21(1)->setText("3600");
    o.E21(31)->setText("20");
    f41.Edit[12]->setText("12,06");
    f41.Edit[24]->setText("-20");
    f41.CheckBox1->setChecked(true);
    EXPECT_TRUE(o.komunikaty.isEmpty());
    EXPECT_EQ(f41.Edit[2]->text(), "-16");
    EXPECT_EQ(f41.Edit[14]->text(), "29");
    EXPECT_EQ(PunktySerii(f41.SeriaKrzywej).size(), 11);
    EXPECT_EQ(PunktySerii(f41.SeriaObciazenia), (QList<QPointF>{{-20, 12.06}, {20, 0}}));
    // A key in a derived field derives again and overwrites it.
    o.Wpisz(f41.Edit[27], "99");
    EXPECT_EQ(f41.Edit[27]->text(), "30");
    // A load that is no number: its box, the typed text kept.
    o.Wpisz(f41.Edit[12], "abc");
    EXPECT_EQ(o.komunikaty.value(0), 1517);
    EXPECT_EQ(f41.Edit[12]->text(), "abc");
    EXPECT_EQ(f41.Edit[2]->text(), "-16");
    Form41 = &o.f41;
}

TEST(OknaKrzywych, OkStoresThePointsAndTheCalculatorFieldGoesBackOnClose)
{
    Okna o;
    const TKrzywa przed = KrzywaGrzewcza;
    KrzywaGrzewcza = {};
    o.E21(22)->setText("20");
    o.f41.show();
    o.f41.BitBtn1->click();
    EXPECT_FALSE(o.f41.isVisible());
    for (int k = 0; k < kPunktowKrzywej; ++k) {
        EXPECT_EQ(KrzywaGrzewcza[k].te, -30 + 5 * k) << k;
        EXPECT_EQ(KrzywaGrzewcza[k].t, 30 - k) << k;
    }
    KrzywaGrzewcza = przed;

    // Edit26 follows the calculator's end of heating on activation and goes back on OK.
    o.f41.Edit[26]->setText("0");
    o.f41.show();
    EXPECT_EQ(o.f41.Edit[26]->text(), "20");
    o.f41.Edit[26]->setText("12");
    o.f41.BitBtn1->click();
    EXPECT_EQ(o.E21(22)->text(), "12");
    KrzywaGrzewcza = przed;

    // Closing by the frame also takes Edit26 back (cooling: the calculator's Edit9).
    o.E21(9)->setText("18");
    o.f42.show();
    EXPECT_EQ(o.f42.Edit[26]->text(), "18");
    o.f42.Edit[26]->setText("21");
    o.f42.close();
    EXPECT_EQ(o.E21(9)->text(), "21");

    // A redraw stops silently at the first field that is no number.
    o.f41.Edit[5]->setText("x");
    o.f41.BitBtn3Click();
    EXPECT_EQ(PunktySerii(o.f41.SeriaKrzywej), (QList<QPointF>{{-30, 30}, {-25, 29}, {-20, 28}, {-15, 27}}));
}

TEST(OknaKrzywych, CancelUntticksTheCalculatorsBoxAndTheFrameKeepsIt)
{
    Okna o;
    QCheckBox* box = o.w->CheckBox[21];
    box->setChecked(true);
    EXPECT_EQ(o.pokazane, QStringList{"Form41"});
    EXPECT_EQ(o.komunikaty, QList<int>{1382});
    EXPECT_FALSE(o.E21(2)->isEnabled());
    o.f41.show();
    o.f41.BitBtn2->click();
    EXPECT_FALSE(box->isChecked());
    EXPECT_TRUE(o.E21(2)->isEnabled());
    EXPECT_FALSE(o.f41.isVisible());

    box->setChecked(true);
    o.f41.show();
    o.f41.close();
    EXPECT_TRUE(box->isChecked());
    EXPECT_FALSE(o.E21(2)->isEnabled());

    // The cooling window's Cancel unticks its own box.
    o.w->CheckBox[22]->setChecked(true);
    o.f42.show();
    o.f42.BitBtn2->click();
    EXPECT_FALSE(o.w->CheckBox[22]->isChecked());
    EXPECT_TRUE(box->isChecked());
}

TEST(OknoWykresowSkladnikow, SeriesFollowTheModeAndTheRun)
{
    Okna o;
    const TSeriaStanow t = TGodz, rh = RHGodz, x = XGodz;
    TGodz = SeriaStanowZerowa();
    RHGodz = SeriaStanowZerowa();
    XGodz = SeriaStanowZerowa();
    for (int n : {1603, 1604, 1605, 1618, 1619, 1620, 1648})
        core::TekstyJezyka[n] = QStringLiteral("L%1").arg(n);

    // Before any run: mode 0 fills the coloured series with zeros, the grey ones empty.
    TrybWykresuSkladnika = 0;
    o.f44.FormActivate();
    for (QCPGraph* g : {o.f44.Series1, o.f44.LineSeries1, o.f44.LineSeries2}) {
        const QList<QPointF> p = PunktySerii(g);
        ASSERT_EQ(p.size(), kGodzinRoku);
        EXPECT_TRUE(std::all_of(p.begin(), p.end(), [](QPointF q) { return q.y() == 0; }));
    }
    for (QCPGraph* g : {o.f44.Series2, o.f44.Series4, o.f44.Series3}) EXPECT_TRUE(PunktySerii(g).isEmpty());
    EXPECT_EQ(o.f44.Series1->name(), "L1603");
    EXPECT_EQ(TytulWykresuLiniowego(o.f44.Chart1), "L1648");

    // Mode 5 after a run of 10 hours: all six filled, zeros after the run.
    for (int i = 1; i <= 10; ++i) {
        TGodz[0][i] = -5;
        TGodz[5][i] = 20 + i;
        RHGodz[5][i] = 40;
        XGodz[5][i] = 0.008;
    }
    o.w->BitBtn[11]->click();
    EXPECT_EQ(o.pokazane, QStringList{"Form44"});
    o.f44.FormActivate();
    const QList<QPointF> p = PunktySerii(o.f44.Series1);
    for (int i = 1; i <= kGodzinRoku; ++i) ASSERT_EQ(p[i - 1].y(), TGodz[5][i]) << i;
    EXPECT_EQ(PunktySerii(o.f44.Series2)[0], QPointF(1, -5));
    EXPECT_DOUBLE_EQ(PunktySerii(o.f44.LineSeries2)[0].y(), 8);
    EXPECT_EQ(PunktySerii(o.f44.LineSeries2).back(), QPointF(kGodzinRoku, 0));
    for (QCPGraph* g : {o.f44.Series2, o.f44.Series4, o.f44.Series3}) EXPECT_EQ(PunktySerii(g).size(), kGodzinRoku);
    EXPECT_EQ((QStringList{o.f44.Series1->name(), o.f44.LineSeries1->name(), o.f44.LineSeries2->name(), o.f44.Series2->name()}),
              (QStringList{"L1618", "L1619", "L1620", "L1603"}));

    for (int n : {1603, 1604, 1605, 1618, 1619, 1620, 1648}) core::TekstyJezyka[n].clear();
    TrybWykresuSkladnika = 0;
    TGodz = t;
    RHGodz = rh;
    XGodz = x;
}
