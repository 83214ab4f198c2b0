// The seven result charts of the room simulation window: series with their
// legends (a check box per series), colours and widths; the run's records
// added in batches by a timer; the time axis in seconds, hours, days or
// months; wheel zoom, middle-button pan and reset; the 120 ms synchronisation
// of the charts' time windows; enlarging a chart; CSV and bitmap exports.
#include "simulation/ui/simulation_windows.h"
#include "platform/save_file.h"

#include "simulation/engine/result_csv.h"
#include "simulation/engine/results.h"
#include "simulation/engine/series_settings.h"

#include "core/interface_state.h"
#include "core/language_table.h"
#include "platform/paths.h"

#include <QFontMetrics>
#include <QDesktopServices>
#include <QFileDialog>
#include <QGridLayout>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QUrl>
#include <QWheelEvent>

#include <qcustomplot.h>

#include <cmath>
#include <limits>

namespace simulation {

// When set, the hook takes the place of the save dialog in ZapiszBMP48. It gets the filter already
// in Qt form, and an empty result counts as a cancelled choice, so nothing is written.
std::function<QString(const QString&)> TForm48::WybierzPlikBMP48;

namespace {

// Searches for a minimum and maximum start as the empty pair {kInf, -kInf}. The first value
// replaces both ends, and a pair that met no value still fails the test mn <= mx.
constexpr double kInf = std::numeric_limits<double>::infinity();

// Date labels of the day-number axis; ticks never closer than `krokMin` days.
class ZegarDat48 : public QCPAxisTicker {
public:
    ZegarDat48(QString format, double krokMin) : format_(std::move(format)), krokMin_(krokMin) {}

protected:
    // The library's step is rounded up to a whole multiple of `krokMin_`, so ticks stay on whole
    // units of the date format. With a minimum of 1, a step of 0.2 becomes 1 and 2.5 becomes 3. A
    // minimum of 0 or less leaves the library's step alone.
    double getTickStep(const QCPRange& zakres) override
    {
        const double s = QCPAxisTicker::getTickStep(zakres);
        return krokMin_ > 0 ? std::max(krokMin_, std::ceil(s / krokMin_) * krokMin_) : s;
    }
    int getSubTickCount(double) override { return 0; }
    QString getTickLabel(double tick, const QLocale& locale, QChar, int) override
    {
        return locale.toString(DataZOsi(tick), format_);
    }

private:
    QString format_;
    double krokMin_;
};

// A legend entry with a check box: ticked while its series is shown.
class PozycjaLegendy48 : public QCPPlottableLegendItem {
public:
    // Width in pixels kept free left of the icon: the box starts 3 px in and is 9 px wide, which
    // leaves 2 px before the entry's own content.
    static constexpr int kPole = 14;
    // Only the left margin grows. The base class draws inside the margins, so its icon and text
    // move right without being redrawn here.
    PozycjaLegendy48(QCPLegend* legenda, QCPAbstractPlottable* seria) : QCPPlottableLegendItem(legenda, seria)
    {
        QMargins m = margins();
        m.setLeft(m.left() + kPole);
        setMargins(m);
    }

protected:
    void draw(QCPPainter* p) override
    {
        // Beside the entry's first line, where the base class draws its icon and
        // text (a stretched legend cell is taller than the entry).
        const int wiersz = qMax(QFontMetrics(getFont()).height(), mParentLegend->iconSize().height());
        // The left edge comes from the outer rectangle, that is from inside the added margin,
        // while the top comes from the inner one, so the box lines up with the text drawn by the
        // base class.
        const QRect pole(mOuterRect.left() + 3, mRect.top() + wiersz / 2 - 4, 9, 9);
        p->setPen(QPen(Qt::black));
        p->setBrush(Qt::white);
        p->drawRect(pole);
        // The tick is read from the series at each painting and no state is kept here, so changing
        // the visibility and replotting is enough to update it.
        if (mPlottable->visible()) {
            p->drawLine(QLineF(pole.left() + 2, pole.center().y(), pole.center().x(), pole.bottom() - 2));
            p->drawLine(QLineF(pole.center().x(), pole.bottom() - 2, pole.right() - 1, pole.top() + 2));
        }
        QCPPlottableLegendItem::draw(p);
    }
};

// A series whose line is wider than 1 px is drawn as three 1 px lines a pixel
// apart: stroking a wide pen along a long zigzag (a year of daily swings,
// even after adaptive sampling) costs seconds per replot, the thin lines
// milliseconds.
class Seria48 : public QCPGraph {
public:
    using QCPGraph::QCPGraph;

protected:
    // Lines up to 1 px wide go straight to the library. Any greater width gives the same
    // three-line look, so pen widths of 2 and 5 are drawn alike.
    void drawLinePlot(QCPPainter* p, const QVector<QPointF>& linie) const override
    {
        const QPen pioro = p->pen();
        if (pioro.widthF() <= 1) {
            QCPGraph::drawLinePlot(p, linie);
            return;
        }
        QPen cienkie = pioro;
        cienkie.setWidthF(1);
        p->setPen(cienkie);
        // The offsets are the original place, one pixel right and one pixel down, which thickens
        // both steep and flat stretches. Each shift is undone before the next, so they do not add
        // up.
        for (const QPointF& d : {QPointF(0, 0), QPointF(1, 0), QPointF(0, 1)}) {
            p->translate(d);
            QCPGraph::drawLinePlot(p, linie);
            p->translate(-d);
        }
        p->setPen(pioro);
    }
};

// Point storage a run can size once for all its steps, so the batches append
// without moving what is already charted.
class Punkty48 : public QCPGraphDataContainer {
public:
    // `n` is the total capacity wanted, not an addition to the points already held. The number of
    // points does not change.
    void rezerwuj(qsizetype n) { mData.reserve(n); }
};

// Red is the lowest byte and blue the third, the reverse of the usual RRGGBB reading: 255 gives
// pure red, and 12632256 (0xC0C0C0) gives 192, 192, 192.
QColor KolorZWindows(int c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// Padding of `piksele` pixels at both ends of an axis `dlugosc` pixels long.
QCPRange ZMarginesem(double mn, double mx, int dlugosc, int piksele = 10)
{
    // A single value or a constant series has no width to pad, so it gets one unit on each side:
    // 20..20 becomes 19..21.
    if (!(mn < mx)) return QCPRange(mn - 1, mx + 1);
    // The data must fill the axis less the two paddings, so one pixel is worth (mx - mn) /
    // (dlugosc - 2 * piksele). For 0..100 on 220 px with 10 px padding this gives d = 100 * 10 /
    // 200 = 5 and the range -5..105. An axis too short for both paddings gets none, which also
    // avoids dividing by zero.
    const double d = dlugosc > 2 * piksele ? (mx - mn) * piksele / (dlugosc - 2 * piksele) : 0;
    return QCPRange(mn - d, mx + d);
}

// First series index (WartosciSerii48 order) of chart `indeks`.
int Pierwsza(int indeks) { return kPierwszaSeria[std::size_t(indeks + 1)]; }

// The chart's series as the CSV writer reads them.
class SerieWykresu48 : public SerieWykresuCSV {
public:
    // The titles are copied but the points are only pointed to, so the object must not outlive the
    // chart or the data containers of its series. The CSV export uses it as a local within one
    // call.
    SerieWykresu48(QCustomPlot* w, bool daty) : daty_(daty)
    {
        for (int s = 0; s < w->graphCount(); ++s) {
            dane_.push_back(w->graph(s)->data().data());
            tytuly_ << w->graph(s)->name();
        }
    }
    int liczbaSerii() const override { return int(dane_.size()); }
    std::int64_t liczbaPunktow(int s) const override { return dane_[std::size_t(s)]->size(); }
    // Neither the series nor the point index is checked; the reader has to stay below
    // liczbaSerii() and liczbaPunktow(s).
    double x(int s, std::int64_t i) const override { return (dane_[std::size_t(s)]->constBegin() + i)->key; }
    double y(int s, std::int64_t i) const override { return (dane_[std::size_t(s)]->constBegin() + i)->value; }
    QString tytul(int s) const override { return tytuly_.at(s); }
    bool xDaty() const override { return daty_; }

private:
    std::vector<const QCPGraphDataContainer*> dane_;
    QStringList tytuly_;
    bool daty_;
};

// An initializer_list does not own its elements. The column names stay valid because the lists are
// initialised directly inside the table below, which lives as long as the program.
struct Eksport48 {
    const char* plik;
    std::initializer_list<const char*> kolumny;
};
// The entries are in chart order, as EksportujCSV48 indexes them with the chart number 0..6. The
// columns number 4 + 3 + 3 + 12 + 7 + 8 + 7 = 44, the same as the values of one charted record, so
// a series added to a chart needs its column here too.
const Eksport48 kEksporty[7] = {
    {"Wyniki_T.csv", {"ti, °C", "te, °C", "ts, °C", "tsd, °C"}},
    {"Wyniki_RH.csv", {"RHi, %", "RHe, %", "RHs, %"}},
    {"Wyniki_X.csv", {"Xi, g/kg", "Xe, g/kg", "Xs, g/kg"}},
    {"Wyniki_Bilans.csv",
     {"Qc, kW", "Qh, kW", "Qo, kW", "Qw, kW", "Qa, kW", "Qg, kW", "Qs, kW", "Qinf, kW", "Qg,l, kW", "Qv, kW",
      "Qh-d, kW", "Qh-t, kW"}},
    {"Wyniki_Bilans_przegrody.csv", {"QN, kW", "QS, kW", "QE, kW", "QW, kW", "QR, kW", "QF, kW", "Qo, kW"}},
    {"Wyniki_T_przegrody.csv",
     {"TpN, °C", "TpS, °C", "TpE, °C", "TpW, °C", "TpR, °C", "TpF, °C", "te, °C", "ti, °C"}},
    {"Wyniki_Bilans_wilgoci.csv",
     {"mh-d, kg/h", "mgw, kg/h", "minf, kg/h", "ma, kg/h", "Xe, g/kg", "Xi, g/kg", "Xs, g/kg"}},
};
// Enlarge buttons by chart index. The numbers skip from 13 to 15, so the name cannot be computed
// from the index.
const char* const kPowieksz[7] = {"SpeedButton8", "SpeedButton9", "SpeedButton10", "SpeedButton11",
                                  "SpeedButton12", "SpeedButton13", "SpeedButton15"};
// Picture buttons by chart index. Note the order near the end: chart 4 has SpeedButton7 and chart
// 5 has SpeedButton6.
const char* const kPobierz[7] = {"SpeedButton2", "SpeedButton3", "SpeedButton4", "SpeedButton5",
                                 "SpeedButton7", "SpeedButton6", "SpeedButton14"};

// "bmp file|*.bmp" → "bmp file (*.bmp)".
QString FiltrQt48(const QString& filtr)
{
    // The text is read in pairs of description and pattern, and a last part without a partner is
    // dropped. "a|*.a|b|*.b" becomes "a (*.a);;b (*.b)", while a text with no pair at all is
    // returned unchanged.
    const QStringList c = filtr.split(u'|');
    QStringList w;
    for (int i = 0; i + 1 < c.size(); i += 2) w << c[i] + QStringLiteral(" (") + c[i + 1] + u')';
    return w.isEmpty() ? filtr : w.join(QStringLiteral(";;"));
}

}  // namespace

// The order in which the graphs are made fixes their numbering: graph k of this chart is series
// Pierwsza(indeks) + k in a record and in FZakresY. The chart belongs to `panel`; Wykresy only
// refers to it.
QCustomPlot* TForm48::NowyWykres48(int indeks, QWidget* panel)
{
    const OpisWykresu48& o = OpisWykresu(indeks);
    auto* w = new QCustomPlot(panel);
    w->setObjectName(QStringLiteral("Chart%1").arg(indeks + 1));
    w->setMinimumSize(300, 260);
    // The window's own wheel, pan and reset take the place of the library's.
    w->setInteractions(QCP::Interactions());
    // This has to come before the graphs are made. A new graph registers itself with the chart and
    // would otherwise also get the library's standard legend entry beside the one with the check
    // box.
    w->setAutoAddPlottableToLegend(false);
    w->setNoAntialiasingOnDrag(true);
    // The new first row pushes the axis rectangle from row 0 to row 1 and makes room for the
    // title. The legend positions below, (2, 0) and (1, 1), count on this shift.
    w->plotLayout()->insertRow(0);
    QFont pismo = font();
    pismo.setBold(true);
    w->plotLayout()->addElement(0, 0, new QCPTextElement(w, QString::fromUtf8(o.tytul), pismo));
    w->xAxis->setLabel(QStringLiteral("t [s]"));
    w->yAxis->setLabel(QString::fromUtf8(o.osY));
    for (const QString& nazwa : o.legendy) {
        // The graph registers itself with the chart of its axes, which then owns it, so it is not
        // deleted here.
        QCPGraph* g = new Seria48(w->xAxis, w->yAxis);
        // The library's default container is replaced before any point arrives. RezerwujSerie48
        // casts each container to Punkty48 without a check, so a graph made without this line
        // would break it.
        g->setData(QSharedPointer<QCPGraphDataContainer>(new Punkty48));
        g->setName(nazwa);
        g->setAdaptiveSampling(true);
        g->setLineStyle(QCPGraph::lsLine);
        w->legend->addItem(new PozycjaLegendy48(w->legend, g));
    }
    w->legend->setVisible(true);
    QFont mala = font();
    mala.setPointSize(std::max(6, mala.pointSize() - 1));
    w->legend->setFont(mala);
    // Taking the legend out of the inset layout does not delete it, and it can then be placed in
    // the outer grid, beside or below the plot instead of over it.
    w->axisRect()->insetLayout()->take(w->legend);
    if (o.legendaNaDole) {
        // The wrap takes effect only when the fill order rearranges the entries.
        w->legend->setWrap(6);
        w->legend->setFillOrder(QCPLayoutGrid::foColumnsFirst, true);
        w->plotLayout()->addElement(2, 0, w->legend);
        // A stretch factor has to be above zero. This tiny one leaves the legend about its minimum
        // height and gives the rest to the plot.
        w->plotLayout()->setRowStretchFactor(2, 0.001);
    } else {
        w->plotLayout()->addElement(1, 1, w->legend);
        w->plotLayout()->setColumnStretchFactor(1, 0.001);
    }
    // A click on a legend entry shows or hides only its series.
    connect(w, &QCustomPlot::legendClick, this, [this, indeks, w](QCPLegend*, QCPAbstractLegendItem* p, QMouseEvent*) {
        auto* pozycja = dynamic_cast<QCPPlottableLegendItem*>(p);
        // A click on the legend's own area, away from an entry, comes without an item.
        if (!pozycja) return;
        // The Y axis is fitted again after the switch because SkalujY48 leaves hidden series out,
        // so hiding a large one lets the others fill the chart.
        pozycja->plottable()->setVisible(!pozycja->plottable()->visible());
        SkalujY48(indeks);
        w->replot();
    });
    w->installEventFilter(this);
    Wykresy[std::size_t(indeks)] = w;
    for (int k = 0; k < w->graphCount(); ++k) FZakresY[std::size_t(Pierwsza(indeks) + k)] = {kInf, -kInf};
    return w;
}

// Runs after all the charts and their buttons have been made, since it uses them directly. The
// default pens are set before the stored colours are read, so a stored colour wins and a series
// without one keeps its default.
void TForm48::PodlaczWykresy48()
{
    for (int nr = 1; nr <= 44; ++nr)
        if (QCPGraph* g = SeriaNr48(nr)) g->setPen(QPen(KolorZWindows(DomyslnyKolorSerii48(nr)), GruboscSerii48(nr)));
    WczytajKoloryWykresow48();
    // The coil-leaving temperature is drawn only in the supply modes that set it.
    SeriaNr48(4)->setVisible(SeriaTsdAktywna);
    for (int i = 0; i < kLiczbaWykresow; ++i) {
        connect(K<QPushButton>(kPowieksz[i]), &QPushButton::clicked, this, [this, i] { PowiekszPrzywroc48(i); });
        connect(K<QPushButton>(kPobierz[i]), &QPushButton::clicked, this, [this, i] { ZapiszBMP48(i); });
        // The CSV buttons are numbered in a row, from SpeedButton24 for chart 0 to SpeedButton30
        // for chart 6.
        connect(findChild<QPushButton*>(QStringLiteral("SpeedButton%1").arg(24 + i)), &QPushButton::clicked, this,
                [this, i] { EksportujCSV48(i); });
    }
    // Wheel events over the free area between the charts reach the same eventFilter as those over
    // a chart.
    if (auto* sb = K<QScrollArea>("ScrollBox1")) sb->viewport()->installEventFilter(this);
    UstawOsCzasu();
    // Makes the first timer tick only remember the axes, so the ranges set up here are not taken
    // for a user's change.
    FSynchronizacjaStart = false;
    FZegarOsi = new QTimer(this);
    FZegarOsi->setInterval(120);
    connect(FZegarOsi, &QTimer::timeout, this, [this] { SynchronizujOsie48(); });
    FZegarOsi->start();
    // This timer is only prepared here; unlike the axis timer it is not started.
    FZegarSerii = new QTimer(this);
    FZegarSerii->setInterval(100);
    connect(FZegarSerii, &QTimer::timeout, this, [this] { DopiszRekordy48(); });
}

void TForm48::WczytajKoloryWykresow48()
{
    const auto kolory = WczytajKolorySerii();
    for (int nr = 1; nr <= kLiczbaSeriiKolorow; ++nr) {
        const std::optional<int>& c = kolory[std::size_t(nr - 1)];
        // An entry without a value keeps the pen it has. Below, the pen is copied and only its
        // colour changed, so the line width survives.
        if (!c) continue;
        if (QCPGraph* g = SeriaNr48(nr)) {
            QPen pioro = g->pen();
            pioro.setColor(KolorZWindows(*c));
            g->setPen(pioro);
        }
    }
}

void TForm48::ZapiszKoloryWykresow48()
{
    std::array<int, kLiczbaSeriiKolorow> kolory{};
    for (int nr = 1; nr <= kLiczbaSeriiKolorow; ++nr) {
        // The store keeps plain RGB, so a named or system colour is resolved first.
        const QColor c = SeriaNr48(nr) ? SeriaNr48(nr)->pen().color().toRgb() : KolorZWindows(DomyslnyKolorSerii48(nr));
        // The reverse of KolorZWindows: red 255, green 128 and blue 0 give 255 + 128 * 256 =
        // 33023. A number without a series is stored with its default colour, so each place in the
        // array is filled.
        kolory[std::size_t(nr - 1)] = c.red() | (c.green() << 8) | (c.blue() << 16);
    }
    ZapiszKolorySerii(kolory);
}

QCustomPlot* TForm48::WykresNr48(int indeks) const
{
    return indeks >= 0 && indeks < kLiczbaWykresow ? Wykresy[std::size_t(indeks)] : nullptr;
}

// A number with no place, a chart that is not there and a graph index past the chart's last one
// all give a null pointer. The returned graph still belongs to its chart.
QCPGraph* TForm48::SeriaNr48(int nr) const
{
    const auto p = PolozenieSerii48(nr);
    QCustomPlot* w = p ? WykresNr48(p->first) : nullptr;
    return w && p->second < w->graphCount() ? w->graph(p->second) : nullptr;
}

// The namespace has to be written out: the member of the same name hides the free function inside
// the class.
double TForm48::OsX(double t) const { return simulation::OsX(t, OsDat48, DzielnikCzasu48, DataStartuWykresu48); }

// Sets only the unit, tickers and labels. Points already charted keep their old keys, so a change
// of unit with data present must go through PrzelaczJednostkeCzasu, which converts them.
void TForm48::UstawOsCzasu()
{
    const auto zazn = [this](const char* n) {
        auto* r = K<QRadioButton>(n);
        return r && r->isChecked();
    };
    const bool s = zazn("RadioButton3"), h = zazn("RadioButton4"), d = zazn("RadioButton19"), m = zazn("RadioButton20");
    OsDat48 = d || m;
    // Seconds in one axis unit: 1, 3600 for an hour, or 86400 for a day. Months share the day
    // value, because both date units use day numbers on the axis and differ only in ticks and
    // labels.
    DzielnikCzasu48 = s ? 1 : h ? 3600 : 86400;
    for (QCustomPlot* w : Wykresy) {
        if (!w) continue;
        if (d || m) {
            const OsCzasu48 os = OsDlaJednostki(d ? JednostkaCzasu::Dni : JednostkaCzasu::Miesiace);
            w->xAxis->setTicker(QSharedPointer<QCPAxisTicker>(new ZegarDat48(os.formatDaty, os.krok)));
            w->xAxis->setLabel(os.tytul);
        } else if (h || s) {
            w->xAxis->setTicker(QSharedPointer<QCPAxisTicker>(new QCPAxisTicker));
            w->xAxis->setLabel(OsDlaJednostki(h ? JednostkaCzasu::Godziny : JednostkaCzasu::Sekundy).tytul);
        }
    }
}

void TForm48::PrzelaczJednostkeCzasu()
{
    // The old unit has to be saved first, because UstawOsCzasu overwrites both fields and the
    // charted keys can only be read back with the unit they were written in.
    const bool staryDat = OsDat48;
    const double staryDzielnik = DzielnikCzasu48 > 0 ? DzielnikCzasu48 : 1;
    UstawOsCzasu();
    // Without a start date the keys are not converted; the charts are only redrawn with their new
    // labels.
    if (DataStartuWykresu48 == 0) {
        for (QCustomPlot* w : Wykresy) if (w) w->replot();
        return;
    }
    // Goes through seconds: the old key is turned back into run time and then into the new unit,
    // so no pair of units needs its own formula.
    const auto nowy = [&](double x) { return OsX(SekundyZOsi(x, staryDat, staryDzielnik, DataStartuWykresu48)); };
    for (int i = 0; i < kLiczbaWykresow; ++i) {
        QCustomPlot* w = Wykresy[std::size_t(i)];
        for (int s = 0; s < w->graphCount(); ++s) {
            QCPGraphDataContainer* dane = w->graph(s)->data().data();
            // The keys are changed in place and not sorted again. This holds because the
            // conversion keeps their order, which the container's searches and the first and last
            // point tests depend on.
            for (auto it = dane->begin(); it != dane->end(); ++it) it->key = nowy(it->key);
        }
        // A zoomed window keeps showing the same period in the new unit.
        if (AutoX48[i]) SkalujAutomatycznie48(i);
        else UstawZakresX48(i, nowy(w->xAxis->range().lower), nowy(w->xAxis->range().upper));
        w->replot();
    }
}

// Points are sorted by time, so the first and last of each series are enough. No chart, no points
// or just one moment gives no range, and hidden series count as well.
std::optional<ZakresDanych> TForm48::ZakresDanychX48(QCustomPlot* w) const
{
    if (!w) return std::nullopt;
    double mn = kInf, mx = -kInf;
    bool jest = false;
    for (int s = 0; s < w->graphCount(); ++s) {
        const QCPGraphDataContainer* d = w->graph(s)->data().data();
        if (d->isEmpty()) continue;
        jest = true;
        mn = std::min(mn, d->constBegin()->key);
        mx = std::max(mx, (d->constEnd() - 1)->key);
    }
    if (!jest || !(mn < mx)) return std::nullopt;
    return ZakresDanych{mn, mx};
}

// The chart's replot is left to the caller. If no visible series has a value to show, the axis
// keeps its previous range.
void TForm48::SkalujY48(int i)
{
    QCustomPlot* w = Wykresy[std::size_t(i)];
    double mn = kInf, mx = -kInf;
    for (int s = 0; s < w->graphCount(); ++s) {
        QCPGraph* g = w->graph(s);
        if (!g->visible() || g->dataCount() == 0) continue;
        // With the whole time shown, the extremes gathered while appending are used and no point
        // is scanned. They cover the entire run, so a zoomed chart must search its own time window
        // instead.
        if (AutoX48[i]) {
            const auto& z = FZakresY[std::size_t(Pierwsza(i) + s)];
            mn = std::min(mn, z.first);
            mx = std::max(mx, z.second);
        } else {
            bool jest = false;
            const QCPRange r = g->getValueRange(jest, QCP::sdBoth, w->xAxis->range());
            // The flag stays false when the series has no point in the window; the returned range
            // then means nothing and is left out.
            if (jest) {
                mn = std::min(mn, r.lower);
                mx = std::max(mx, r.upper);
            }
        }
    }
    if (mn <= mx) w->yAxis->setRange(ZMarginesem(mn, mx, w->axisRect()->height()));
}

void TForm48::SkalujAutomatycznie48(int i)
{
    // The flag must be set before SkalujY48 runs, as that method uses it to choose between the
    // stored extremes and a search of the window.
    AutoX48[std::size_t(i)] = true;
    QCustomPlot* w = Wykresy[std::size_t(i)];
    double mn = kInf, mx = -kInf;
    // Hidden series count for the time axis, though not for the Y axis, so ticking a legend entry
    // does not shift the time window.
    for (int s = 0; s < w->graphCount(); ++s) {
        const QCPGraphDataContainer* d = w->graph(s)->data().data();
        if (d->isEmpty()) continue;
        mn = std::min(mn, d->constBegin()->key);
        mx = std::max(mx, (d->constEnd() - 1)->key);
    }
    if (mn <= mx) w->xAxis->setRange(ZMarginesem(mn, mx, w->axisRect()->width()));
    SkalujY48(i);
}

void TForm48::UstawZakresX48(int i, double mn, double mx)
{
    // Clearing the flag keeps later batches from moving the window the user chose, and makes
    // SkalujY48 fit only the part shown.
    AutoX48[std::size_t(i)] = false;
    Wykresy[std::size_t(i)]->xAxis->setRange(mn, mx);
    SkalujY48(i);
}

void TForm48::WyczyscSerie48()
{
    for (int i = 0; i < kLiczbaWykresow; ++i) {
        QCustomPlot* w = Wykresy[std::size_t(i)];
        for (int s = 0; s < w->graphCount(); ++s) {
            w->graph(s)->data()->clear();
            // The extremes only ever widen while points are added, so without this reset the next
            // run would be scaled with the values of the last one.
            FZakresY[std::size_t(Pierwsza(i) + s)] = {kInf, -kInf};
        }
        w->replot(QCustomPlot::rpQueuedReplot);
    }
    // The next batch then starts at record 0. Clearing the points without this would leave the
    // start of a new run out of the charts.
    DopisaneRekordy48 = 0;
}

void TForm48::RezerwujSerie48(std::int64_t ile)
{
    // The size is a record count and applies to each series. A point holds two doubles, 16 bytes,
    // so a million records reserve 16 MB per series and about 704 MB for 44 series. Counts outside
    // 1..INT_MAX are ignored and the containers then grow as needed.
    if (ile <= 0 || ile > std::numeric_limits<int>::max()) return;
    for (QCustomPlot* w : Wykresy)
        for (int s = 0; s < w->graphCount(); ++s)
            static_cast<Punkty48*>(w->graph(s)->data().data())->rezerwuj(qsizetype(ile));  // every series is made with one
}

// Called by the 100 ms timer. It reads how many records are ready once and touches only those
// below that count, so records the run adds meanwhile wait for the next tick.
void TForm48::DopiszRekordy48()
{
    if (!Run || !FStartRunuOdebrany) return;
    const std::int64_t gotowe = Run->gotoweRekordy();
    if (gotowe <= DopisaneRekordy48) return;
    const StepRecords& r = Run->rekordy();
    const bool ip = FIpSerii;
    DopiszWiersze48(DopisaneRekordy48, gotowe, [&r](std::int64_t i) { return r(Kol::t, i); },
                    [&r, ip](std::int64_t i) { return WartosciSerii48(r, i, ip); });
    // The status pictures follow the last record charted, a tick behind the run.
    double wiersz[kKolumn];
    // The check above guarantees that at least one record is ready, so gotowe - 1 is a valid
    // index.
    for (int k = 0; k < kKolumn; ++k) wiersz[k] = r(static_cast<Kol>(k), gotowe - 1);
    UstawObrazkiStanu48(wiersz);
}

// Takes the half-open range od..doWiersza - 1: with 100 and 160 it adds the 60 records 100..159,
// and the next batch starts at 160. Values are gathered per series first, so each graph is
// extended once per batch and not once per record.
void TForm48::DopiszWiersze48(std::int64_t od, std::int64_t doWiersza, const std::function<double(std::int64_t)>& czas,
                              const std::function<std::array<double, 44>(std::int64_t)>& serie)
{
    if (doWiersza <= od) return;
    const qsizetype n = qsizetype(doWiersza - od);
    // Each series has its own time list because missing values are skipped one by one, so the
    // lists can differ in length.
    std::array<QVector<double>, kLiczbaSerii> x, y;
    for (int s = 0; s < kLiczbaSerii; ++s) {
        x[std::size_t(s)].reserve(n);
        y[std::size_t(s)].reserve(n);
    }
    for (std::int64_t i = od; i < doWiersza; ++i) {
        const double t = OsX(czas(i));
        const std::array<double, 44> v = serie(i);
        for (int s = 0; s < kLiczbaSerii; ++s) {
            const double w = v[std::size_t(s)];
            // Skipping also keeps NaN out of the extremes. As no point is stored, the line joins
            // the neighbouring points instead of showing a gap.
            if (std::isnan(w)) continue;  // no point at this step
            x[std::size_t(s)].push_back(t);
            y[std::size_t(s)].push_back(w);
            auto& z = FZakresY[std::size_t(s)];
            z.first = std::min(z.first, w);
            z.second = std::max(z.second, w);
        }
    }
    for (int i = 0; i < kLiczbaWykresow; ++i) {
        QCustomPlot* w = Wykresy[std::size_t(i)];
        for (int k = 0; k < w->graphCount(); ++k) {
            const std::size_t s = std::size_t(Pierwsza(i) + k);
            // The last argument tells the library that the keys are already sorted, so the times
            // of a batch must not run backwards.
            if (!x[s].isEmpty()) w->graph(k)->addData(x[s], y[s], true);
        }
        // An automatic chart widens with the run; a zoomed one keeps its time window and only has
        // its Y axis fitted.
        if (AutoX48[std::size_t(i)]) SkalujAutomatycznie48(i);
        else SkalujY48(i);
        w->replot(QCustomPlot::rpQueuedReplot);
    }
    DopisaneRekordy48 = doWiersza;
}

std::array<OknoOsi, 7> TForm48::StanOsi48() const
{
    std::array<OknoOsi, 7> s{};
    for (int i = 0; i < kLiczbaWykresow; ++i) {
        const QCPRange r = Wykresy[std::size_t(i)]->xAxis->range();
        s[std::size_t(i)] = {AutoX48[i], r.lower, r.upper};
    }
    return s;
}

// Polling replaces a signal from each axis: the current windows are compared with those of the
// last tick, and a changed one is passed on. Nothing is done during a run, when the batches
// themselves move the axes, or while a synchronisation is still going on.
void TForm48::SynchronizujOsie48()
{
    if (SymulacjaTrwa48 || FSynchronizacjaTrwa) return;
    if (!FSynchronizacjaStart) {
        FMigawkaOsi = StanOsi48();
        FSynchronizacjaStart = true;
        return;
    }
    const int i = PierwszaZmienionaOs(FMigawkaOsi, StanOsi48());
    // A negative index means that no window has changed since the last tick.
    if (i < 0) return;
    FSynchronizacjaTrwa = true;
    const QCPRange r = Wykresy[std::size_t(i)]->xAxis->range();
    // An automatic chart spreads the mode, and each chart then fits its own data. A zoomed one
    // spreads its exact limits: after a zoom to 10..20, the other charts also show 10..20.
    if (AutoX48[i]) {
        for (int j = 0; j < kLiczbaWykresow; ++j) {
            SkalujAutomatycznie48(j);
            Wykresy[std::size_t(j)]->replot();
        }
    } else if (r.lower < r.upper) {
        for (int j = 0; j < kLiczbaWykresow; ++j) {
            UstawZakresX48(j, r.lower, r.upper);
            Wykresy[std::size_t(j)]->replot();
        }
    }
    // Remembered after the spreading, so the changes made here are not found as new ones at the
    // next tick.
    FMigawkaOsi = StanOsi48();
    FSynchronizacjaTrwa = false;
}

void TForm48::PowiekszWykres48(QCustomPlot* w, double x, bool przybliz)
{
    const int i = int(std::find(Wykresy.begin(), Wykresy.end(), w) - Wykresy.begin());
    // An unknown chart gives the end position, and so an index equal to the number of charts.
    if (i >= kLiczbaWykresow) return;
    const QCPRange r = w->xAxis->range();
    // The pixel is turned into an axis value first, so the step is worked out around the time
    // under the pointer. No result leaves the window as it is, and a result marked automatic
    // returns the chart to following its data.
    const auto okno = KrokPowiekszenia(r.lower, r.upper, w->xAxis->pixelToCoord(x), przybliz, ZakresDanychX48(w));
    if (!okno) return;
    if (okno->automatyczna) SkalujAutomatycznie48(i);
    else UstawZakresX48(i, okno->min, okno->max);
    w->replot();
}

void TForm48::WykresMyszWcisnieta48(QCustomPlot* w, Qt::MouseButton przycisk, double x, bool podwojnie)
{
    if (przycisk != Qt::MiddleButton) return;
    const int i = int(std::find(Wykresy.begin(), Wykresy.end(), w) - Wykresy.begin());
    if (i >= kLiczbaWykresow) return;
    if (podwojnie) {
        // The first press of a double click has already started a pan, so it has to be ended here
        // before the full range is shown.
        FPrzesuwany = nullptr;
        SkalujAutomatycznie48(i);
        w->replot();
        w->unsetCursor();
        return;
    }
    FPrzesuwany = w;
    FPrzesuwanieX = x;
    FPrzesuwanieMin = w->xAxis->range().lower;
    FPrzesuwanieMax = w->xAxis->range().upper;
    // Axis units per pixel, measured over 100 px and kept for the whole pan: a window of 0..50 on
    // 500 px gives 0.1.
    FWartoscNaPiksel = (w->xAxis->pixelToCoord(x + 100) - w->xAxis->pixelToCoord(x)) / 100;
    w->setCursor(Qt::SizeAllCursor);
}

void TForm48::WykresMyszRuch48(QCustomPlot* w, Qt::MouseButtons przyciski, double x)
{
    if (!FPrzesuwany || FPrzesuwany != w) return;
    // Ends the pan if the button was let go without a release event reaching this chart; otherwise
    // the chart would keep following the pointer.
    if (!(przyciski & Qt::MiddleButton)) {
        FPrzesuwany = nullptr;
        w->unsetCursor();
        return;
    }
    const int i = int(std::find(Wykresy.begin(), Wykresy.end(), w) - Wykresy.begin());
    // The shift is counted from the window and pointer position at the press, not from the last
    // move, so rounding does not build up. At 0.1 units per pixel, 50 px to the right gives a
    // shift of 5.
    const auto okno = OknoPrzesuniecia(FPrzesuwanieMin, FPrzesuwanieMax, (x - FPrzesuwanieX) * FWartoscNaPiksel,
                                       ZakresDanychX48(w));
    if (!okno) return;
    UstawZakresX48(i, okno->min, okno->max);
    w->replot();
}

void TForm48::WykresMyszPuszczona48(QCustomPlot* w, Qt::MouseButton przycisk)
{
    if (przycisk != Qt::MiddleButton) return;
    FPrzesuwany = nullptr;
    w->unsetCursor();
}

void TForm48::ScrollBox1MouseWheel(int delta, const QPoint& pozycja)
{
    const auto pod = [&](int i) {
        QCustomPlot* w = Wykresy[std::size_t(i)];
        // The position is in screen coordinates and has to be mapped into each chart before the
        // test.
        return w && w->isVisible() && w->rect().contains(w->mapFromGlobal(pozycja));
    };
    // An enlarged chart lies over the others and takes the wheel first.
    int cel = -1;
    for (int i = 0; i < kLiczbaWykresow && cel < 0; ++i)
        if (FPowiekszenie[std::size_t(i)].aktywne && pod(i)) cel = i;
    for (int i = 0; i < kLiczbaWykresow && cel < 0; ++i)
        if (pod(i)) cel = i;
    if (cel >= 0) {
        QCustomPlot* w = Wykresy[std::size_t(cel)];
        // Only the sign of the turn matters: each event is one step, in for a positive delta and
        // out otherwise.
        PowiekszWykres48(w, w->mapFromGlobal(pozycja).x(), delta > 0);
        return;
    }
    if (auto* sb = K<QScrollArea>("ScrollBox1"))
        sb->verticalScrollBar()->setValue(sb->verticalScrollBar()->value() - delta / 2);
}

bool TForm48::eventFilter(QObject* obiekt, QEvent* e)
{
    // Null when the event comes from the scroll area's viewport, which is watched only for its
    // wheel events.
    auto* w = qobject_cast<QCustomPlot*>(obiekt);
    switch (e->type()) {
    case QEvent::Wheel: {
        auto* k = static_cast<QWheelEvent*>(e);
        ScrollBox1MouseWheel(k->angleDelta().y(), k->globalPosition().toPoint());
        // Reported as handled, so the scroll area does not scroll as well while a chart is being
        // zoomed.
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto* m = static_cast<QMouseEvent*>(e);
        // Other buttons are passed on, so the library still sees left clicks and can report clicks
        // on the legend.
        if (!w || m->button() != Qt::MiddleButton) break;
        WykresMyszWcisnieta48(w, m->button(), m->position().x(), e->type() == QEvent::MouseButtonDblClick);
        return true;
    }
    case QEvent::MouseMove:
        // Moves are taken only during a pan of this very chart; the rest go on to the library.
        if (w && FPrzesuwany == w) {
            auto* m = static_cast<QMouseEvent*>(e);
            WykresMyszRuch48(w, m->buttons(), m->position().x());
            return true;
        }
        break;
    case QEvent::MouseButtonRelease: {
        auto* m = static_cast<QMouseEvent*>(e);
        if (!w || m->button() != Qt::MiddleButton) break;
        WykresMyszPuszczona48(w, m->button());
        return true;
    }
    default: break;
    }
    return QDialog::eventFilter(obiekt, e);
}

void TForm48::PowiekszPrzywroc48(int i)
{
    if (i < 0 || i >= kLiczbaWykresow) return;
    auto* sb = K<QScrollArea>("ScrollBox1");
    QWidget* panel = findChild<QWidget*>(QStringLiteral("Panel%1").arg(i + 1));
    if (!sb || !panel || !FSiatkaWykresow) return;
    Powiekszenie& p = FPowiekszenie[std::size_t(i)];
    const int szerokosc = std::max(100, sb->width() - 30);
    if (!p.aktywne) {
        // The scroll position is saved before anything moves, because enlarging may scroll the
        // area to the top.
        p.przewijanie = sb->verticalScrollBar()->value();
        p.geometria = panel->geometry();
        // The panel has to leave the grid first, or the layout would put it back to its cell and
        // size.
        FSiatkaWykresow->removeWidget(panel);
        if (i == 6) {
            // The last chart grows where it is.
            panel->setFixedSize(szerokosc, 800);
            FSiatkaWykresow->addWidget(panel, i / 2, 0, 1, 2);
        } else {
            sb->verticalScrollBar()->setValue(0);
            panel->setFixedSize(szerokosc, std::max(100, height() - 60));
            panel->move(0, 0);
            panel->raise();
        }
        for (int j = 0; j < kLiczbaWykresow; ++j)
            if (j != i) K<QPushButton>(kPowieksz[j])->setEnabled(false);
        p.aktywne = true;
    } else {
        panel->setMinimumSize(0, 320);
        // The fixed size set on enlarging pinned both the minimum and the maximum, so both must be
        // released before the grid can size the panel again.
        panel->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        FSiatkaWykresow->removeWidget(panel);
        // Charts fill the grid two to a row: chart 3 returns to row 1, column 1.
        FSiatkaWykresow->addWidget(panel, i / 2, i % 2);
        // The layout is worked out at once, so the scroll bar can get its limits for the restored
        // content before the old position is set; a value beyond the limits would be cut.
        if (QWidget* tresc = sb->widget(); tresc && tresc->layout()) tresc->layout()->activate();
        sb->verticalScrollBar()->setValue(p.przewijanie);
        for (const char* n : kPowieksz) K<QPushButton>(n)->setEnabled(true);
        p.aktywne = false;
    }
    Wykresy[std::size_t(i)]->replot();
}

void TForm48::EksportujCSV48(int i)
{
    QCustomPlot* w = WykresNr48(i);
    if (!w) return;
    QString jednostka;
    // The text of the chosen unit's button becomes part of the time column's title.
    for (const char* n : {"RadioButton3", "RadioButton4", "RadioButton19", "RadioButton20"})
        if (auto* r = K<QRadioButton>(n); r && r->isChecked()) jednostka = r->text();
    QStringList tytuly;
    for (const char* t : kEksporty[i].kolumny) tytuly << QString::fromUtf8(t);
    // Without a temporary folder the name stays empty and the export reports the
    // failure, rather than writing into the current folder.
    const QString temp = platform::KatalogTemp();
    // Folder and name are joined without a separator, so the folder has to end with one. The name
    // is fixed per chart, so each export of a chart goes to the same name.
    const QString plik = temp.isEmpty() ? QString() : temp + QString::fromLatin1(kEksporty[i].plik);
    const SerieWykresu48 serie(w, OsDat48);
    QString blad;
    if (!EksportujWykresCSV48(&serie, plik, QStringLiteral("Czas ") + jednostka, &tytuly, &blad)) {
        Komunikat(QMessageBox::Critical, QStringLiteral("VY GRAF"), blad);
        return;
    }
    // The hook, when set, replaces opening the file in the system's default program. It is reached
    // only after a successful export.
    if (OtworzPlik48) OtworzPlik48(plik);
    else QDesktopServices::openUrl(QUrl::fromLocalFile(plik));
}

void TForm48::ZapiszBMP48(int i)
{
    QCustomPlot* w = WykresNr48(i);
    if (!w) return;
    const QString filtr = FiltrQt48(core::TekstJezyka(2505, QStringLiteral("bmp file|*.bmp")));
    QString plik;
    if (WybierzPlikBMP48) {
        plik = WybierzPlikBMP48(filtr);
    } else {
        QFileDialog d(this);
        d.setOption(QFileDialog::DontUseNativeDialog);
        d.setAcceptMode(QFileDialog::AcceptSave);
        d.setNameFilter(filtr);
        // Added when the user types a name without an extension.
        d.setDefaultSuffix(QStringLiteral("bmp"));
        if (d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty()) plik = d.selectedFiles().first();
    }
    if (plik.isEmpty()) return;
    // Errors while writing the picture are not reported; a failed write leaves no file.
    const QPixmap obraz = w->toPixmap(w->width(), w->height());
    // The picture goes to a temporary file first, and the chosen file is replaced only on commit,
    // so a failed write leaves an existing picture as it was.
    QSaveFile f(plik);
    if (!f.open(QIODevice::WriteOnly)) return;
    if (!obraz.save(&f, "BMP")) {
        f.cancelWriting();
        return;
    }
    platform::CommitSaveFile(f);
}

}  // namespace simulation
