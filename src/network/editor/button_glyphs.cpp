// Tool-button glyphs: lines, rectangles, polygons, ellipses and arcs with a
// 2 px pen (3 px for the close cross and the tick) and a brush in the glyph
// colour; the bottom-left pixel is set to magenta, the transparent colour.
#include "network/editor/button_glyphs.h"

#include <QPainter>
#include <QPolygon>

namespace network {

QImage RysujIkonePrzycisku(int nr, const QColor& kolor)
{
    QImage o(24, 24, QImage::Format_RGB32);
    o.fill(KolorPrzezroczysty);
    QPainter p(&o);
    p.setRenderHint(QPainter::Antialiasing, false);
    const QPen pioro(kolor, 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    const QPen gruby(kolor, 3, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    p.setPen(pioro);
    p.setBrush(Qt::NoBrush);
    const auto wypelniony = [&](const QPolygon& w) {
        p.setBrush(kolor);
        p.drawPolygon(w);
        p.setBrush(Qt::NoBrush);
    };
    switch (nr) {
    case 0:   // pencil with its tip line in magenta
        wypelniony(QPolygon({{4, 20}, {6, 14}, {16, 4}, {20, 8}, {10, 18}}));
        p.setPen(QPen(KolorPrzezroczysty, 1));
        p.drawLine(6, 15, 9, 18);
        break;
    case 1:   // arrow pointer
        wypelniony(QPolygon({{6, 3}, {6, 19}, {10, 15}, {13, 21}, {16, 20}, {13, 14}, {18, 14}}));
        break;
    case 2:   // arc with a left-pointing head
        p.drawArc(QRect(6, 6, 14, 12), 0, 180 * 16);
        wypelniony(QPolygon({{2, 12}, {10, 8}, {10, 16}}));
        break;
    case 3:   // waste bin
        p.drawRect(6, 8, 12, 13);
        p.drawLine(4, 6, 20, 6);
        p.drawRect(10, 3, 4, 3);
        p.drawLine(10, 11, 10, 18);
        p.drawLine(14, 11, 14, 18);
        break;
    case 4:   // square with a cross
        p.drawRect(4, 4, 16, 16);
        p.drawLine(7, 7, 17, 17);
        p.drawLine(17, 7, 7, 17);
        break;
    case 5:   // four corner brackets around a small square
        p.drawPolyline(QPolygon({{3, 8}, {3, 3}, {8, 3}}));
        p.drawPolyline(QPolygon({{16, 3}, {21, 3}, {21, 8}}));
        p.drawPolyline(QPolygon({{3, 16}, {3, 21}, {8, 21}}));
        p.drawPolyline(QPolygon({{21, 16}, {21, 21}, {16, 21}}));
        p.fillRect(9, 9, 6, 6, kolor);
        break;
    case 6:   // sheet with lines and a right-pointing triangle
        p.drawRect(3, 3, 12, 18);
        p.drawLine(6, 8, 12, 8);
        p.drawLine(6, 12, 12, 12);
        p.drawLine(6, 16, 12, 16);
        wypelniony(QPolygon({{16, 8}, {22, 12}, {16, 16}}));
        break;
    case 7:   // diskette
        p.drawRect(3, 3, 18, 18);
        p.fillRect(7, 3, 10, 6, kolor);
        p.drawRect(6, 13, 12, 7);
        break;
    case 8:   // folder
        p.drawPolygon(QPolygon({{2, 6}, {9, 6}, {11, 8}, {21, 8}, {21, 19}, {2, 19}}));
        break;
    case 9:   // thick cross
        p.setPen(gruby);
        p.drawLine(5, 5, 19, 19);
        p.drawLine(19, 5, 5, 19);
        break;
    case 10:  // balance
        p.drawLine(12, 4, 12, 19);
        p.drawLine(4, 7, 20, 7);
        p.drawLine(7, 20, 17, 20);
        p.drawArc(QRect(1, 8, 8, 6), 180 * 16, 180 * 16);
        p.drawArc(QRect(15, 8, 8, 6), 180 * 16, 180 * 16);
        break;
    case 11:  // tick
        p.setPen(gruby);
        p.drawPolyline(QPolygon({{4, 12}, {10, 18}, {20, 5}}));
        break;
    case 12:  // sheet with a zig-zag and a title line
        p.drawRect(4, 2, 16, 20);
        p.drawLine(7, 6, 17, 6);
        p.drawPolyline(QPolygon({{7, 17}, {10, 12}, {13, 15}, {17, 9}}));
        break;
    case 14:  // axes with a rising line
        p.drawLine(4, 3, 4, 20);
        p.drawLine(4, 20, 21, 20);
        p.drawPolyline(QPolygon({{6, 17}, {10, 12}, {14, 14}, {20, 5}}));
        break;
    case 15:  // thermometer
        p.drawLine(12, 3, 12, 14);
        p.setBrush(kolor);
        p.drawEllipse(QRect(8, 14, 8, 8));
        p.setBrush(Qt::NoBrush);
        p.drawLine(14, 6, 17, 6);
        p.drawLine(14, 10, 17, 10);
        break;
    case 16:  // open book
        p.drawPolygon(QPolygon({{2, 5}, {11, 7}, {11, 20}, {2, 18}}));
        p.drawPolygon(QPolygon({{13, 7}, {22, 5}, {22, 18}, {13, 20}}));
        break;
    case 17:  // speed gauge
        p.drawArc(QRect(3, 5, 18, 18), 0, 180 * 16);
        p.drawLine(12, 14, 17, 8);
        p.fillRect(10, 12, 4, 4, kolor);
        p.drawLine(3, 18, 21, 18);
        break;
    case 18:  // dial
        p.drawEllipse(QRect(3, 3, 18, 18));
        p.drawLine(12, 4, 12, 6);
        p.drawLine(20, 12, 18, 12);
        p.drawLine(12, 20, 12, 18);
        p.drawLine(4, 12, 6, 12);
        p.drawLine(12, 12, 17, 7);
        p.setBrush(kolor);
        p.drawEllipse(QRect(10, 10, 4, 4));
        p.setBrush(Qt::NoBrush);
        break;
    case 19:  // valve with actuator
        p.drawRect(4, 12, 16, 8);
        p.drawLine(4, 20, 20, 12);
        p.fillRect(10, 14, 4, 4, kolor);
        p.drawLine(12, 12, 12, 5);
        p.drawLine(7, 5, 17, 5);
        break;
    default: break;
    }
    p.end();
    o.setPixelColor(0, 23, KolorPrzezroczysty);
    return o;
}

}  // namespace network
