// The component charts window: three line charts with their legends at the
// bottom, rebuilt on every activation from the hourly state series of the last
// run through the engine's series selection; titles from the language table.
#include "energy/ui/component_charts_window.h"

#include <QPushButton>
#include <QVBoxLayout>

#include <qcustomplot.h>

#include "core/language_table.h"
#include "energy/balance.h"
#include "energy/component_series.h"
#include "energy/shared_values.h"
#include "energy/ui/line_chart.h"

namespace energy {

namespace {

const QColor kSzary(0x80, 0x80, 0x80);

// The legend in a row of its own under the chart.
void LegendaNaDole(QCustomPlot* w)
{
    w->legend->setVisible(true);
    // take() releases the legend from the inset layout without deleting it, so that it can join
    // the plot's main layout.
    w->axisRect()->insetLayout()->take(w->legend);
    // Filling by columns puts the entries side by side in one row, which keeps the legend low.
    w->legend->setFillOrder(QCPLayoutGrid::foColumnsFirst, true);
    w->plotLayout()->addElement(2, 0, w->legend);
    // The tiny stretch factor leaves nearly all the spare height to the chart.
    w->plotLayout()->setRowStretchFactor(2, 0.001);
}

}  // namespace

TForm44* Form44 = nullptr;

// Each table row ties a chart to its coloured and its grey series through the addresses of the
// members, so the loop can fill them in. The numbers in the names don't follow the charts: Series4
// belongs to Chart2 and Series3 to Chart3. Titles stay empty until FormActivate sets them.
TForm44::TForm44(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form44"));
    setWindowTitle(QStringLiteral("CHARTS"));
    setModal(true);
    auto* uklad = new QVBoxLayout(this);
    const struct {
        QCustomPlot** wykres;
        const char* nazwa;
        const char* os;
        QCPGraph** kolor;
        QColor barwa;
        QCPGraph** szara;
    } opis[3] = {
        {&Chart1, "Chart1", "t [°C]", &Series1, Qt::red, &Series2},
        {&Chart2, "Chart2", "RH [%]", &LineSeries1, QColor(0x00, 0x80, 0x00), &Series4},
        {&Chart3, "Chart3", "x [g/kg]", &LineSeries2, Qt::blue, &Series3},
    };
    for (const auto& o : opis) {
        *o.wykres = NowyWykresLiniowy(this, QString::fromLatin1(o.nazwa), QString(), QStringLiteral("h"), QString::fromUtf8(o.os));
        *o.kolor = DodajSerie(*o.wykres, o.barwa, false);
        *o.szara = DodajSerie(*o.wykres, kSzary, false);
        LegendaNaDole(*o.wykres);
        uklad->addWidget(*o.wykres, 1);
    }
    BitBtn1 = new QPushButton(QStringLiteral("Cancel"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch(1);
    przyciski->addWidget(BitBtn1);
    uklad->addLayout(przyciski);
    resize(1000, 760);
}

TForm44::~TForm44()
{
    if (Form44 == this) Form44 = nullptr;
}

void TForm44::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    FormActivate();
}

void TForm44::FormActivate()
{
    Tryb = TrybWykresuSkladnika;
    const auto serie = SerieWykresuSkladnika(Tryb, TGodz, RHGodz, XGodz);
    // The order must match that of the selected series: the coloured then the grey graph of each
    // chart, so even indexes are coloured and j / 2 gives the chart.
    QCPGraph* const wykresy[6] = {Series1, Series2, LineSeries1, Series4, LineSeries2, Series3};
    Chart1->setProperty("TytulWykresu", core::TekstJezyka(1648, QString()));
    Chart2->setProperty("TytulWykresu", core::TekstJezyka(1649, QString()));
    Chart3->setProperty("TytulWykresu", core::TekstJezyka(1650, QString()));
    for (int j = 0; j < 6; ++j) {
        QCPGraph* g = wykresy[j];
        // In mode 0 the outdoor air takes the coloured series, drawn in grey.
        if (j % 2 == 0) {
            const QColor barwa = j == 0 ? QColor(Qt::red) : j == 2 ? QColor(0x00, 0x80, 0x00) : QColor(Qt::blue);
            // The pen is set on every activation because an earlier mode may have left it grey. A
            // negative mode, or one from kPunktowStanu up, gives grey just as mode 0 does.
            g->setPen(QPen(Tryb > 0 && Tryb < kPunktowStanu ? barwa : kSzary, 1.5));
        }
        g->setName(serie[j].Punkty.isEmpty() ? QString() : core::TekstJezykaZakresu(1603, 1632, serie[j].TytulOd, QString()));
        // Taking the entry out first keeps empty series off the legend and restores the order. If
        // only the grey entry was listed, the coloured one is added behind it, then the grey one
        // is removed and added again at the end.
        g->removeFromLegend();
        if (!serie[j].Punkty.isEmpty()) g->addToLegend();
        UstawPunkty(g, serie[j].Punkty);
    }
    for (QCustomPlot* w : {Chart1, Chart2, Chart3}) {
        OdswiezTytulWykresu(w);
        // The ranges follow the new points, so this has to come after all six series are filled.
        // The queued replot waits for the event loop.
        w->rescaleAxes();
        w->replot(QCustomPlot::rpQueuedReplot);
    }
}

}  // namespace energy
