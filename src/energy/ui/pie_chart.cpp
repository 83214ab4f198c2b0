// Pie charts drawn with QPainter: slices in proportion to the points' values,
// counter-clockwise from twelve o'clock, and a legend of coloured squares.
#include "energy/ui/pie_chart.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace energy {

// Draws a pie chart with any painter, so the widget and the image for reports share one routine.
// The area is used up in order: a margin, the title row, the width the legend needs, then the
// largest disc that fits the rest. The widget only stores the series and its title property, and
// both are read afresh at each painting.
void RysujWykresKolowy(QPainter& p, const QRect& obszar, const QString& tytul, const TSeriaKolowa& seria)
{
    // Paired with the restore at the end, so the caller's pen, brush and hints come back
    // unchanged.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics fm(p.font());
    const int wiersz = fm.height();
    QRect reszta = obszar.adjusted(4, 4, -4, -4);
    if (!tytul.isEmpty()) {
        p.setPen(Qt::black);
        p.drawText(QRect(reszta.left(), reszta.top(), reszta.width(), wiersz), Qt::AlignHCenter | Qt::AlignVCenter,
                   fm.elidedText(tytul, Qt::ElideRight, reszta.width()));
        reszta.setTop(reszta.top() + wiersz + 4);
    }

    // The legend takes what the disc leaves on the right.
    int szerokoscLegendy = 0;
    for (const TPunktKolowy& pt : seria) szerokoscLegendy = std::max(szerokoscLegendy, fm.horizontalAdvance(pt.Etykieta));
    // The square and gaps are added to the widest text, but the legend gets at most half the width
    // so that long texts cannot squeeze out the disc. With a 300 x 190 area, 16-pixel rows, a
    // title and a widest text of 60, the legend takes 84 and the disc is min(162, 292 - 84 - 8) =
    // 162.
    szerokoscLegendy = std::min(szerokoscLegendy + wiersz + 8, reszta.width() / 2);
    const int srednica = std::max(0, std::min(reszta.height(), reszta.width() - szerokoscLegendy - 8));
    const QRectF kolo(reszta.left(), reszta.top() + (reszta.height() - srednica) / 2.0, srednica, srednica);

    double suma = 0;
    for (const TPunktKolowy& pt : seria)
        if (pt.Wartosc > 0) suma += pt.Wartosc;
    p.setPen(QPen(Qt::darkGray, 1));
    // An infinite value makes the sum infinite and leaves the disc empty; NaN fails the test above
    // and is never added.
    if (suma <= 0 || !std::isfinite(suma)) {
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(kolo);
    } else {
        // Qt counts angles in 1/16 degree, counter-clockwise from three o'clock.
        double kat = 90.0;
        for (const TPunktKolowy& pt : seria) {
            // The same test as in the sum, so the drawn shares add up to 360 degrees.
            if (!(pt.Wartosc > 0)) continue;
            const double rozpietosc = 360.0 * pt.Wartosc / suma;
            p.setBrush(QColor::fromRgb(pt.Kolor));
            // Values 3 and 1 give 270 and 90 degrees: the first slice starts at 1440 and spans
            // 4320, the second starts at 5760. Rounding happens only here, so its error does not
            // build up in the running angle.
            p.drawPie(kolo, int(std::lround(kat * 16)), int(std::lround(rozpietosc * 16)));
            kat += rozpietosc;
        }
    }

    // Legend: a square of the point's colour and its text.
    int y = reszta.top() + std::max(0, (reszta.height() - int(seria.size()) * (wiersz + 2)) / 2);
    const int x = int(kolo.right()) + 8;
    for (const TPunktKolowy& pt : seria) {
        p.setPen(Qt::black);
        p.setBrush(QColor::fromRgb(pt.Kolor));
        p.drawRect(QRect(x, y + 2, wiersz - 4, wiersz - 4));
        p.drawText(QRect(x + wiersz, y, reszta.right() - x - wiersz, wiersz), Qt::AlignLeft | Qt::AlignVCenter,
                   fm.elidedText(pt.Etykieta, Qt::ElideRight, reszta.right() - x - wiersz));
        y += wiersz + 2;
    }
    p.restore();
}

QImage ObrazWykresuKolowego(const QString& tytul, const TSeriaKolowa& seria, QSize rozmiar)
{
    // At least one pixel each way, since a painter cannot work on an empty image.
    QImage obraz(rozmiar.expandedTo(QSize(1, 1)), QImage::Format_ARGB32);
    obraz.fill(Qt::white);
    QPainter p(&obraz);
    RysujWykresKolowy(p, obraz.rect(), tytul, seria);
    return obraz;
}

TWykresKolowy::TWykresKolowy(const QString& nazwa, QWidget* parent) : QWidget(parent)
{
    setObjectName(nazwa);
    setMinimumSize(220, 150);
    // The drawing routine paints no background, so the white comes from the palette.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
}

void TWykresKolowy::UstawSerie(const TSeriaKolowa& seria)
{
    seria_ = seria;
    update();
}

QString TWykresKolowy::Tytul() const { return property("TytulWykresu").toString(); }

QImage TWykresKolowy::Obraz() const { return ObrazWykresuKolowego(Tytul(), seria_, size()); }

void TWykresKolowy::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    RysujWykresKolowy(p, rect(), Tytul(), seria_);
}

}  // namespace energy
