// Draws the pictures of the energy calculator's system scheme (ducts, coils,
// fans, humidifier, heat-recovery exchangers, mixing chamber, air intake and
// exhaust) as plain line drawings and writes them as BMP files into a folder:
//   scheme_pictures <folder>      (the installation's data/calc)
// Supply air runs left to right in the lower row, exhaust right to left above.
#include "../calc_pictures/save_picture.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <cstdio>
#include <functional>

namespace {

const QColor kNawiew(40, 90, 200);
const QColor kWywiew(200, 80, 40);

void Strzalka(QPainter& p, QPointF a, QPointF b)
{
    p.drawLine(a, b);
    const QPointF d = b - a;
    const double l = std::hypot(d.x(), d.y());
    if (l <= 0) return;
    const QPointF u = d / l, n(-u.y(), u.x());
    p.drawLine(b, b - 6 * u + 3.5 * n);
    p.drawLine(b, b - 6 * u - 3.5 * n);
}

// A duct section of the row picture: two walls and the air's arrow.
void Kanal(QPainter& p, int w, int h, bool wPrawo, const QColor& kolor)
{
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(QPointF(0, 6), QPointF(w, 6));
    p.drawLine(QPointF(0, h - 6), QPointF(w, h - 6));
    p.setPen(QPen(kolor, 2));
    if (wPrawo) Strzalka(p, QPointF(4, h / 2.0), QPointF(w - 4, h / 2.0));
    else Strzalka(p, QPointF(w - 4, h / 2.0), QPointF(4, h / 2.0));
}

// A coil: a box with its tube as a zigzag in the medium's colour.
void Wezownica(QPainter& p, int w, int h, const QColor& kolor, const QString& znak)
{
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(QPointF(0, 6), QPointF(w, 6));
    p.drawLine(QPointF(0, h - 6), QPointF(w, h - 6));
    p.setBrush(QColor(245, 245, 245));
    p.drawRect(QRectF(w * 0.25, 6, w * 0.5, h - 12));
    p.setPen(QPen(kolor, 2));
    QPainterPath z;
    z.moveTo(w * 0.3, 9);
    for (int i = 1; i <= 6; ++i) z.lineTo(i % 2 ? w * 0.7 : w * 0.3, 9 + i * (h - 18) / 6.0);
    p.drawPath(z);
    p.setPen(Qt::black);
    QFont f = p.font();
    f.setPixelSize(9);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(0, h - 6, w, 6), Qt::AlignCenter, znak);
}

void Wentylator(QPainter& p, int w, int h, bool wPrawo, const QColor& kolor)
{
    Kanal(p, w, h, wPrawo, kolor);
    const QPointF c(w / 2.0, h / 2.0);
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(Qt::white);
    p.drawEllipse(c, 13, 13);
    for (int i = 0; i < 3; ++i) {
        const double a = i * 2 * M_PI / 3;
        p.drawLine(c, c + QPointF(11 * std::cos(a), 11 * std::sin(a)));
    }
    // The impeller's direction: the triangle points along the air.
    const double k = wPrawo ? 1 : -1;
    const QPointF t[] = {c + QPointF(-6 * k, -6), c + QPointF(-6 * k, 6), c + QPointF(7 * k, 0)};
    p.setBrush(kolor);
    p.drawPolygon(t, 3);
}

void Nawilzacz(QPainter& p, int w, int h)
{
    Kanal(p, w, h, true, kNawiew);
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(QPointF(w / 2.0, 2), QPointF(w / 2.0, 14));
    p.setPen(QPen(QColor(40, 120, 220), 1));
    p.setBrush(QColor(120, 180, 240));
    for (int r = 0; r < 3; ++r)
        for (int c = -1; c <= 1; ++c) p.drawEllipse(QPointF(w / 2.0 + c * 6 + (r % 2) * 3, 18 + r * 6), 1.5, 2);
}

// The tall pictures span both rows: exhaust above (y 0..44), supply below (52..96).
constexpr int kWT = 64, kHT = 96;

void DwaKanaly(QPainter& p, int w)
{
    p.setPen(QPen(Qt::black, 1));
    for (double y : {6.0, 38.0, 58.0, 90.0}) p.drawLine(QPointF(0, y), QPointF(w, y));
}

void Proste(QPainter& p)
{
    DwaKanaly(p, kWT);
    p.setPen(QPen(kWywiew, 2));
    Strzalka(p, QPointF(kWT - 4, 22), QPointF(4, 22));
    p.setPen(QPen(kNawiew, 2));
    Strzalka(p, QPointF(4, 74), QPointF(kWT - 4, 74));
}

void Krzyzowy(QPainter& p)
{
    // Outdoor air enters at the top left and leaves at the bottom right.
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(QColor(235, 235, 235));
    const QPointF c(kWT / 2.0, kHT / 2.0);
    const QPointF romb[] = {c + QPointF(0, -26), c + QPointF(26, 0), c + QPointF(0, 26), c + QPointF(-26, 0)};
    p.drawPolygon(romb, 4);
    for (int i = -2; i <= 2; ++i) p.drawLine(c + QPointF(-13 + i * 6.5, -13 - i * 6.5), c + QPointF(13 + i * 6.5, 13 - i * 6.5));
    p.setPen(QPen(kNawiew, 2));
    Strzalka(p, QPointF(2, 22), QPointF(kWT - 6, kHT - 20));
    p.setPen(QPen(kWywiew, 2));
    Strzalka(p, QPointF(kWT - 2, 22), QPointF(6, kHT - 20));
}

void Obrotowy(QPainter& p)
{
    Proste(p);
    const QPointF c(kWT / 2.0, kHT / 2.0);
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(QColor(230, 230, 230));
    p.drawEllipse(c, 12, 44);
    p.drawLine(c + QPointF(0, -44), c + QPointF(0, 44));
    for (int i = -3; i <= 3; ++i) p.drawLine(c + QPointF(-10, i * 12), c + QPointF(10, i * 12));
}

void Glikolowy(QPainter& p)
{
    Proste(p);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(220, 220, 220));
    p.drawRect(QRectF(26, 8, 12, 28));
    p.drawRect(QRectF(26, 60, 12, 28));
    p.setPen(QPen(QColor(60, 160, 60), 2));
    p.drawLine(QPointF(38, 22), QPointF(50, 22));
    p.drawLine(QPointF(50, 22), QPointF(50, 74));
    p.drawLine(QPointF(50, 74), QPointF(38, 74));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(50, 48), 5, 5);
}

void Mieszanie(QPainter& p)
{
    Proste(p);
    // The recirculation opening between the two ducts with its damper.
    p.setPen(QPen(Qt::white, 3));
    p.drawLine(QPointF(22, 38), QPointF(42, 38));
    p.drawLine(QPointF(22, 58), QPointF(42, 58));
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(QPointF(22, 38), QPointF(22, 58));
    p.drawLine(QPointF(42, 38), QPointF(42, 58));
    p.setPen(QPen(QColor(120, 60, 160), 2));
    Strzalka(p, QPointF(32, 26), QPointF(32, 68));
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(QPointF(26, 44), QPointF(38, 52));
}

// Outdoor air intake (louvre and the air entering) and exhaust outlet.
void Czerpnia(QPainter& p, int w, int h)
{
    Kanal(p, w, h, true, kNawiew);
    p.setPen(QPen(Qt::black, 1.5));
    for (int i = 0; i < 4; ++i) p.drawLine(QPointF(2, 8 + i * 8), QPointF(8, 14 + i * 8));
}

void Wyrzutnia(QPainter& p, int w, int h)
{
    Kanal(p, w, h, false, kWywiew);
    p.setPen(QPen(Qt::black, 1.5));
    for (int i = 0; i < 4; ++i) p.drawLine(QPointF(2, 14 + i * 8), QPointF(8, 8 + i * 8));
}

bool Zapisz(const QString& folder, const char* nazwa, int w, int h, const std::function<void(QPainter&)>& rysuj)
{
    return ZapiszObrazek(folder, nazwa, w, h, rysuj);
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: scheme_pictures <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    constexpr int s = 44, sw = 260;
    const bool ok =
        Zapisz(folder, "hc1.bmp", s, s, [](QPainter& p) { Wezownica(p, s, s, QColor(210, 40, 40), "+"); }) &&
        Zapisz(folder, "hc2.bmp", s, s, [](QPainter& p) { Wezownica(p, s, s, QColor(240, 140, 20), "+"); }) &&
        Zapisz(folder, "cc1.bmp", s, s, [](QPainter& p) { Wezownica(p, s, s, QColor(30, 90, 220), "-"); }) &&
        Zapisz(folder, "np1.bmp", s, s, [](QPainter& p) { Nawilzacz(p, s, s); }) &&
        Zapisz(folder, "wn.bmp", s, s, [](QPainter& p) { Wentylator(p, s, s, true, kNawiew); }) &&
        Zapisz(folder, "sarrow.bmp", s, s, [](QPainter& p) { Kanal(p, s, s, true, kNawiew); }) &&
        Zapisz(folder, "ww.bmp", sw, s, [](QPainter& p) {
            Kanal(p, sw, s, false, kWywiew);
            p.translate(20, 0);
            Wentylator(p, s, s, false, kWywiew);
        }) &&
        Zapisz(folder, "rarrow.bmp", sw, s, [](QPainter& p) { Kanal(p, sw, s, false, kWywiew); }) &&
        Zapisz(folder, "srarrow.bmp", kWT, kHT, Proste) && Zapisz(folder, "rek1.bmp", kWT, kHT, Krzyzowy) &&
        Zapisz(folder, "rek2.bmp", kWT, kHT, Obrotowy) && Zapisz(folder, "rek3.bmp", kWT, kHT, Glikolowy) &&
        Zapisz(folder, "rec.bmp", kWT, kHT, Mieszanie) &&
        Zapisz(folder, "ai1.bmp", s, s, [](QPainter& p) { Czerpnia(p, s, s); }) &&
        Zapisz(folder, "aex1.bmp", s, s, [](QPainter& p) { Wyrzutnia(p, s, s); });
    return ok ? 0 : 1;
}
