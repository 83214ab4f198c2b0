// The annual energy chart on a QCustomPlot: margins that give the plot area, the
// temperature band as a channel fill between the columns' minima and maxima, its
// middle line, the series on the right axis, and the rest as items placed in
// pixels. The library's own drag and zoom stay off: the window handles them.
#include "energy/ui/annual_chart_view.h"

#include <qcustomplot.h>

#include <QFontMetrics>

#include <algorithm>

#include "platform/gui/font_table.h"

namespace energy {

namespace {

// Both Napis and SzerokoscTekstuWykresu take their font from here, so a width measured at 7 pt
// belongs to the same font the chart texts are drawn in. A size or family changed in only one of
// the two would shift texts placed by that width.
QFont Czcionka(int punkty)
{
    QFont f(platform::RodzinaCzcionki(QStringLiteral("Segoe UI")));
    f.setPointSize(punkty);
    return f;
}

// The mask drops the top byte, so the colour is opaque whatever stands there; KolorA keeps that
// byte as the alpha, e.g. 0x5A5A5A5A is grey 0x5A at alpha 90 of 255.
QColor Kolor(std::uint32_t rgb) { return QColor::fromRgb(rgb & 0xFFFFFF); }
QColor KolorA(std::uint32_t argb) { return QColor::fromRgba(argb); }

// The point (x, y) is in widget pixels and marks the side the alignment names: with AlignRight, x
// is the text's right edge. The plot owns the item and clearItems() deletes it, so the pointer
// must not be kept past the next redraw. Clipping is off because legend and scale texts may lie
// outside the plot area.
QCPItemText* Napis(QCustomPlot* w, const QString& tekst, int x, int y, Qt::Alignment wyr, const QColor& kolor,
                   int punkty)
{
    auto* t = new QCPItemText(w);
    t->position->setType(QCPItemPosition::ptAbsolute);
    t->position->setCoords(x, y);
    t->setPositionAlignment(wyr);
    t->setText(tekst);
    t->setFont(Czcionka(punkty));
    t->setColor(kolor);
    t->setPadding(QMargins());
    t->setClipToAxisRect(false);
    return t;
}

QCPItemRect* Prostokat(QCustomPlot* w, const QRect& r, const QPen& pen, const QBrush& pedzel)
{
    auto* p = new QCPItemRect(w);
    p->topLeft->setType(QCPItemPosition::ptAbsolute);
    p->bottomRight->setType(QCPItemPosition::ptAbsolute);
    p->topLeft->setCoords(r.left(), r.top());
    // The corner is left + width, not QRect::right(), which is one less: a 10 px wide rectangle at
    // 0 ends at 10 here and at 9 there.
    p->bottomRight->setCoords(r.left() + r.width(), r.top() + r.height());
    p->setPen(pen);
    p->setBrush(pedzel);
    p->setClipToAxisRect(false);
    return p;
}

void Linia(QCustomPlot* w, int x0, int y0, int x1, int y1, const QColor& kolor)
{
    auto* l = new QCPItemLine(w);
    l->start->setType(QCPItemPosition::ptAbsolute);
    l->end->setType(QCPItemPosition::ptAbsolute);
    l->start->setCoords(x0, y0);
    l->end->setCoords(x1, y1);
    l->setPen(QPen(kolor, 1));
    l->setClipToAxisRect(false);
}

}  // namespace

void WyczyscWykresRoczny(QCustomPlot* w)
{
    if (!w) return;
    w->clearPlottables();
    w->clearItems();
    w->setBackground(Qt::white);
    w->axisRect()->setBackground(Qt::white);
    for (QCPAxis* a : {w->xAxis, w->yAxis, w->xAxis2, w->yAxis2}) a->setVisible(false);
    // One pixel is taken off each side so that the right and bottom edges stay inside the widget:
    // at width 400 the frame runs from 0 to 399. The lower limit of 1 covers a widget that has no
    // size yet.
    Prostokat(w, QRect(0, 0, std::max(1, w->width() - 1), std::max(1, w->height() - 1)), QPen(Qt::gray, 1), Qt::NoBrush)
        ->setObjectName(QStringLiteral("RamkaPustegoWykresu"));
    w->replot(QCustomPlot::rpQueuedReplot);
}

int SzerokoscTekstuWykresu(const QString& tekst) { return QFontMetrics(Czcionka(7)).horizontalAdvance(tekst); }

void RysujWykresRoczny(QCustomPlot* w, const TTrescWykresu& c)
{
    if (!w || !c.Rysuj || c.ZaMaly) return;
    // A hidden window's plot has not had its resize event yet: lay out at its size now.
    w->setViewport(w->rect());
    // Graphs and items are all created anew below, so the previous ones must go first or they
    // would pile up. New ones join the plot's current layer, where later ones paint over earlier
    // ones: the order of creation below is the stacking order.
    w->clearGraphs();
    w->clearItems();
    w->setInteractions(QCP::Interactions());
    w->setBackground(Qt::white);
    w->setAntialiasedElements(QCP::aeAll);
    QCPAxisRect* os = w->axisRect();
    // With automatic margins the axis rect would work out its own and override the setMargins()
    // call that fixes the plot area.
    os->setAutoMargins(QCP::msNone);
    for (QCPAxis* a : {w->xAxis, w->yAxis, w->xAxis2, w->yAxis2}) {
        // A hidden axis still converts values to pixels, so the graphs can use all the ranges set
        // below while the visible scale is made of items.
        a->setVisible(false);
        a->grid()->setVisible(false);
    }
    if (c.BrakWynikow) {
        os->setBackground(Qt::white);
        Napis(w, c.Komunikat, 20, 20, Qt::AlignLeft | Qt::AlignTop, QColor(0x6D6D6D), 9);
        w->replot();
        return;
    }
    const QRect& o = c.Obszar;
    // The right and bottom margins are what the plot area leaves over: in a 600 px wide widget, an
    // area at 50 with width 500 gives a right margin of 50.
    os->setMargins(QMargins(o.left(), o.top(), w->width() - o.left() - o.width(), w->height() - o.top() - o.height()));
    os->setBackground(Kolor(0xF8FAFC));
    // The keys are column indexes, one per pixel of the plot area's width, so 500 columns give the
    // range 0 to 499. The limit of 1 keeps the range from being empty.
    w->xAxis->setRange(0, std::max(1, o.width() - 1));
    w->yAxis->setRange(c.Lo, c.Hi);
    w->yAxis2->setRange(0, c.Pmax);

    // Month bands, grid, power ticks and the zero line under the graphs.
    for (const QRect& p : c.Pasma) Prostokat(w, p, Qt::NoPen, Kolor(0xEDF1F5));
    for (int y : c.SiatkaT) Linia(w, o.left(), y, o.left() + o.width(), y, Kolor(0xD8DCE0));
    for (int y : c.ZnacznikiP) Linia(w, o.left() + o.width(), y, o.left() + o.width() + 4, y, Kolor(0x404040));
    // A negative LiniaZera means that there is no zero line to draw.
    if (c.LiniaZera >= 0) Linia(w, o.left(), c.LiniaZera, o.left() + o.width(), c.LiniaZera, Kolor(0xB0B0B0));

    // The temperature band and its middle line.
    const int n = int(c.KolumnaMin.size());
    // KolumnaMin sets the number of columns and KolumnaMax is read at the same indexes, so it must
    // be at least as long. A column from -4 to 10 puts the middle line at 3.
    QVector<double> x(n), lo(n), hi(n), sr(n);
    for (int j = 0; j < n; ++j) {
        x[j] = j;
        lo[j] = c.KolumnaMin[j];
        hi[j] = c.KolumnaMax[j];
        sr[j] = (lo[j] + hi[j]) / 2;
    }
    const QColor pasmo = KolorA(0x5A5A5A5A);
    QCPGraph* dolna = w->addGraph(w->xAxis, w->yAxis);
    dolna->setName(QStringLiteral("tmin"));
    // The last argument promises keys in rising order, which x keeps because it counts the
    // columns; the plot then skips sorting.
    dolna->setData(x, lo, true);
    dolna->setPen(QPen(pasmo, 1));
    QCPGraph* gorna = w->addGraph(w->xAxis, w->yAxis);
    gorna->setName(QStringLiteral("tmax"));
    gorna->setData(x, hi, true);
    gorna->setPen(QPen(pasmo, 1));
    gorna->setBrush(pasmo);
    // Without the channel graph the brush would fill from the maxima to the zero value instead of
    // down to the minima.
    gorna->setChannelFillGraph(dolna);
    QCPGraph* srodek = w->addGraph(w->xAxis, w->yAxis);
    srodek->setName(QStringLiteral("tsr"));
    srodek->setData(x, sr, true);
    srodek->setPen(QPen(KolorA(0xEB404040), 1.4));

    // The series on the right axis, in table order.
    for (int k = 0; k < kSeriiWykresu; ++k) {
        if (!c.Serie[k].akt) continue;
        const std::vector<double>& v = c.KolumnySerii[k];
        QCPGraph* g = w->addGraph(w->xAxis, w->yAxis2);
        g->setName(c.Serie[k].nazwa);
        // The keys are cut to the length of the series, so one with 300 values over 500 columns
        // ends at column 299.
        g->setData(x.mid(0, int(v.size())), QVector<double>(v.begin(), v.end()), true);
        g->setPen(QPen(KolorA(KolorArgb(c.Serie[k].kolor, 255)), 1.4));
    }

    // Frame, texts and legend.
    Prostokat(w, o, QPen(Kolor(0xA0A0A0), 1), Qt::NoBrush);
    for (const TNapisWykresu& t : c.Napisy) {
        // DoPrawej wins over Srodek when both are set; with neither, x is the left edge.
        const Qt::Alignment wyr =
            Qt::AlignTop | (t.DoPrawej ? Qt::AlignRight : t.Srodek ? Qt::AlignHCenter : Qt::AlignLeft);
        Napis(w, t.Tekst, t.x, t.y, wyr, Kolor(t.Kolor), t.Punkty);
    }
    // The legend hangs from the widget's bottom edge, not from the plot area: at height 400 the
    // swatch covers 384 to 392 and its text starts at 382, 4 px to the right of the swatch.
    const int H = w->height();
    for (const TWpisLegendy& l : c.Legenda) {
        Prostokat(w, QRect(l.x, H - 16, 10, 8), Qt::NoPen, Kolor(l.Kolor));
        Napis(w, l.Tekst, l.x + 14, H - 18, Qt::AlignLeft | Qt::AlignTop, Qt::black, 7);
    }
    w->replot();
}

}  // namespace energy
