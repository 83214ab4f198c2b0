// Draws the pictures of the AHU selection window (recovery types and humidifier
// types), the air balance window (a room with its dimensions) and the orifice
// sizing window (an orifice plate and a damper in a duct) and the room
// acoustic windows (the placements of a source with their directivity Q, a
// source with the distance R to a listener) as plain line drawings and writes
// them as BMP files into a folder:
//   calc_pictures <folder>      (the installation's data/calc)
#include "save_picture.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <cstdio>
#include <functional>

namespace {

constexpr int kW = 140, kH = 60;

// An arrow along the line from (x1, y) to (x2, y).
void Strzalka(QPainter& p, double x1, double x2, double y)
{
    p.drawLine(QPointF(x1, y), QPointF(x2, y));
    const double k = x2 > x1 ? -1 : 1;
    p.drawLine(QPointF(x2, y), QPointF(x2 + 5 * k, y - 3));
    p.drawLine(QPointF(x2, y), QPointF(x2 + 5 * k, y + 3));
}

// The two ducts of a recovery: exhaust above (right to left), supply below (left to right).
void Kanaly(QPainter& p, const QColor& gora, const QColor& dol)
{
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(4, 6, kW - 8, 20));
    p.drawRect(QRectF(4, 34, kW - 8, 20));
    p.setPen(QPen(gora, 2));
    Strzalka(p, 40, 10, 16);
    p.setPen(QPen(dol, 2));
    Strzalka(p, 10, 40, 44);
}

void Obrotowy(QPainter& p)
{
    Kanaly(p, QColor(200, 80, 40), QColor(40, 90, 200));
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(QColor(230, 230, 230));
    p.drawEllipse(QPointF(kW / 2.0, kH / 2.0), 24, 24);
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4;
        p.drawLine(QPointF(kW / 2.0, kH / 2.0), QPointF(kW / 2.0 + 24 * std::cos(a), kH / 2.0 + 24 * std::sin(a)));
    }
    QPainterPath luk;
    luk.arcMoveTo(QRectF(kW / 2.0 - 28, kH / 2.0 - 28, 56, 56), 30);
    luk.arcTo(QRectF(kW / 2.0 - 28, kH / 2.0 - 28, 56, 56), 30, 60);
    p.setBrush(Qt::NoBrush);
    p.drawPath(luk);
}

void Krzyzowy(QPainter& p)
{
    Kanaly(p, QColor(200, 80, 40), QColor(40, 90, 200));
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(QColor(235, 235, 235));
    const QPointF c(kW / 2.0, kH / 2.0);
    const QPointF romb[] = {c + QPointF(0, -26), c + QPointF(26, 0), c + QPointF(0, 26), c + QPointF(-26, 0)};
    p.drawPolygon(romb, 4);
    for (int i = -2; i <= 2; ++i) {
        p.drawLine(c + QPointF(-13 + i * 6.5, -13 - i * 6.5), c + QPointF(13 + i * 6.5, 13 - i * 6.5));
    }
}

// Two coils joined by a glycol loop with its pump; the colours tell the season.
void Glikolowy(QPainter& p, const QColor& ciecz)
{
    Kanaly(p, QColor(200, 80, 40), QColor(40, 90, 200));
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(220, 220, 220));
    p.drawRect(QRectF(56, 8, 12, 16));
    p.drawRect(QRectF(56, 36, 12, 16));
    p.setPen(QPen(ciecz, 2));
    p.drawLine(QPointF(68, 16), QPointF(96, 16));
    p.drawLine(QPointF(96, 16), QPointF(96, 44));
    p.drawLine(QPointF(96, 44), QPointF(68, 44));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(96, 30), 6, 6);
    p.drawLine(QPointF(93, 33), QPointF(99, 27));
}

void Parowy(QPainter& p)
{
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(QRectF(4, 18, kW - 8, 26));
    p.setPen(QPen(QColor(40, 90, 200), 2));
    Strzalka(p, 10, 36, 31);
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(QPointF(70, 4), QPointF(70, 40));
    p.drawLine(QPointF(62, 40), QPointF(78, 40));
    p.setPen(QPen(QColor(150, 150, 150), 1.5));
    for (int i = 0; i < 3; ++i) {
        QPainterPath obloczek;
        obloczek.moveTo(80 + i * 12, 38);
        obloczek.cubicTo(86 + i * 12, 32, 76 + i * 12, 28, 84 + i * 12, 22);
        p.drawPath(obloczek);
    }
}

void Adiabatyczny(QPainter& p)
{
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(QRectF(4, 18, kW - 8, 26));
    p.setPen(QPen(QColor(40, 90, 200), 2));
    Strzalka(p, 10, 36, 31);
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(QPointF(64, 4), QPointF(64, 24));
    p.setPen(QPen(QColor(40, 120, 220), 1));
    p.setBrush(QColor(120, 180, 240));
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) p.drawEllipse(QPointF(70 + c * 9 + (r % 2) * 4, 26 + r * 6), 1.6, 2.2);
}

// A room drawn as a box in oblique view, with its length L, width W and height H.
void Pomieszczenie(QPainter& p)
{
    const QPointF a(20, 50), b(130, 50), c(130, 120), d(20, 120);  // front face
    const QPointF przod[] = {a, b, c, d};
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(QColor(235, 240, 250));
    p.drawPolygon(przod, 4);
    const QPointF gora[] = {a, a + QPointF(25, -25), b + QPointF(25, -25), b};
    p.setBrush(QColor(215, 225, 245));
    p.drawPolygon(gora, 4);
    const QPointF bok[] = {b, b + QPointF(25, -25), c + QPointF(25, -25), c};
    p.setBrush(QColor(200, 212, 238));
    p.drawPolygon(bok, 4);
    p.setPen(QPen(QColor(200, 40, 40), 1));
    QFont f = p.font();
    f.setPixelSize(13);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QPointF(70, 136), QStringLiteral("L"));
    p.drawText(QPointF(159, 84), QStringLiteral("H"));
    p.drawText(QPointF(147, 28), QStringLiteral("W"));
}

// A duct in side view with the air coming from the left.
void Kanal(QPainter& p, int w, int h)
{
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(QPointF(10, 25), QPointF(w - 10, 25));
    p.drawLine(QPointF(10, h - 25), QPointF(w - 10, h - 25));
    p.setPen(QPen(QColor(40, 90, 200), 2));
    Strzalka(p, 16, 56, h / 2.0);
}

constexpr int kWK = 260, kHK = 120;

// A concentric orifice plate: the duct A×B or Φ, the bore A1×B1 or Φ1.
void Kryza(QPainter& p)
{
    Kanal(p, kWK, kHK);
    p.setPen(QPen(Qt::black, 3));
    p.drawLine(QPointF(130, 25), QPointF(130, 45));
    p.drawLine(QPointF(130, kHK - 45), QPointF(130, kHK - 25));
    p.setPen(QPen(QColor(200, 40, 40), 1));
    p.drawLine(QPointF(236, 25), QPointF(236, kHK - 25));
    p.drawLine(QPointF(140, 45), QPointF(140, kHK - 45));
    Napis(p, QPointF(196, 18), QStringLiteral("A×B, Φ"));
    Napis(p, QPointF(145, kHK / 2.0 + 4), QStringLiteral("A1×B1, Φ1"));
}

// A single-blade damper, its blade at α0 from the duct axis.
void Przepustnica(QPainter& p)
{
    Kanal(p, kWK, kHK);
    const QPointF os(130, kHK / 2.0);
    const double kat = 35 * M_PI / 180;
    const QPointF koniec(30 * std::cos(kat), -30 * std::sin(kat));
    p.setPen(QPen(Qt::black, 3));
    p.drawLine(os - koniec, os + koniec);
    p.setBrush(Qt::black);
    p.drawEllipse(os, 3, 3);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(120, 120, 120), 1, Qt::DashLine));
    p.drawLine(QPointF(90, os.y()), QPointF(190, os.y()));
    p.setPen(QPen(QColor(200, 40, 40), 1));
    p.drawArc(QRectF(os.x() - 22, os.y() - 22, 44, 44), 0, int(35 * 16));
    Napis(p, QPointF(158, os.y() - 8), QStringLiteral("α0"));
}

// A sound source placed against 0 to 3 planes (free field, on a plane, at an
// edge, in a corner), drawn in the box `r` with its directivity Q below.
void Polozenie(QPainter& p, const QRectF& r, int plaszczyzny)
{
    static const int kQ[4] = {1, 2, 4, 8};
    const QPointF naroznik(r.left() + 30, r.bottom() - 34);  // where the planes meet
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(QColor(225, 230, 240));
    if (plaszczyzny >= 1) {  // floor, in oblique view
        const QPointF podloga[] = {naroznik, naroznik + QPointF(r.width() - 44, 0),
                                   naroznik + QPointF(r.width() - 64, 18), naroznik + QPointF(-20, 18)};
        p.drawPolygon(podloga, 4);
    }
    if (plaszczyzny >= 2) {  // back wall
        const QPointF sciana[] = {naroznik, naroznik + QPointF(r.width() - 44, 0),
                                  naroznik + QPointF(r.width() - 44, -(r.height() - 60)), naroznik + QPointF(0, -(r.height() - 60))};
        p.setBrush(QColor(210, 218, 235));
        p.drawPolygon(sciana, 4);
    }
    if (plaszczyzny >= 3) {  // side wall
        const QPointF bok[] = {naroznik, naroznik + QPointF(-20, 18), naroznik + QPointF(-20, 18 - (r.height() - 60)),
                               naroznik + QPointF(0, -(r.height() - 60))};
        p.setBrush(QColor(195, 205, 228));
        p.drawPolygon(bok, 4);
    }
    // The source sits where the planes meet, or in the middle of free space.
    QPointF zrodlo = plaszczyzny == 0 ? QPointF(r.center().x(), r.top() + (r.height() - 20) / 2)
                     : plaszczyzny == 1 ? QPointF(r.center().x(), naroznik.y() + 8)
                     : plaszczyzny == 2 ? QPointF(r.center().x(), naroznik.y())
                                        : naroznik;
    p.setPen(QPen(QColor(200, 40, 40), 1.2));
    p.setBrush(QColor(200, 40, 40));
    p.drawEllipse(zrodlo, 4, 4);
    p.setBrush(Qt::NoBrush);
    // Half the sphere per plane: the arcs cover 360°, 180°, 90° or 45°.
    const int rozpietosc = 360 / kQ[plaszczyzny];
    // Free field all round; on the floor the upper half; against the wall the
    // quarter above the floor in front of it; in the corner the eighth between them.
    const int poczatek = plaszczyzny == 3 ? 270 + 22 : 0;
    for (int i = 1; i <= 3; ++i) {
        const double promien = 7.0 * i;
        p.drawArc(QRectF(zrodlo.x() - promien, zrodlo.y() - promien, 2 * promien, 2 * promien), poczatek * 16,
                  rozpietosc * 16);
    }
    QFont f = p.font();
    f.setPixelSize(13);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(QRectF(r.left(), r.bottom() - 14, r.width(), 14), Qt::AlignCenter, QStringLiteral("Q = %1").arg(kQ[plaszczyzny]));
}

constexpr int kWP = 120, kHP = 110;

// The four placements side by side: the help on the directivity factor.
void Kierunkowosc(QPainter& p)
{
    for (int i = 0; i < 4; ++i) Polozenie(p, QRectF(i * kWP, 0, kWP, kHP), i);
}

// A source of sound power Lw(A), the distance R and the listener with Lp(A).
void Odleglosc(QPainter& p)
{
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(QColor(210, 218, 235));
    p.drawRect(QRectF(20, 45, 30, 40));  // the source
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(200, 40, 40), 1.2));
    for (int i = 1; i <= 3; ++i) p.drawArc(QRectF(50 - 8.0 * i, 65 - 8.0 * i, 16.0 * i, 16.0 * i), -60 * 16, 120 * 16);
    // The listener: head and body.
    p.setPen(QPen(Qt::black, 1.5));
    p.drawEllipse(QPointF(235, 48), 8, 8);
    p.drawLine(QPointF(235, 56), QPointF(235, 88));
    p.drawLine(QPointF(235, 88), QPointF(226, 108));
    p.drawLine(QPointF(235, 88), QPointF(244, 108));
    p.drawLine(QPointF(222, 68), QPointF(248, 68));
    // R between them.
    p.setPen(QPen(QColor(40, 90, 200), 1.2));
    Strzalka(p, 60, 220, 118);
    Strzalka(p, 220, 60, 118);
    Napis(p, QPointF(136, 112), QStringLiteral("R"));
}
}  // namespace

// The duct heat calculator's pictures (duct_heat_pictures.cpp).
bool RysujObrazkiKanaluCieplo(const QString& folder);
// The room simulation's pictures (room_simulation_pictures.cpp).
bool RysujObrazkiSymulacjiPomieszczenia(const QString& folder);

namespace {

bool Zapisz(const QString& folder, const char* nazwa, const std::function<void(QPainter&)>& rysuj)
{
    return ZapiszObrazek(folder, nazwa, kW, kH, rysuj);
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: calc_pictures <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    bool ok = Zapisz(folder, "rhe.bmp", Obrotowy) && Zapisz(folder, "che.bmp", Krzyzowy) &&
              Zapisz(folder, "GHE_W.bmp", [](QPainter& p) { Glikolowy(p, QColor(40, 90, 200)); }) &&
              Zapisz(folder, "GHE_S.bmp", [](QPainter& p) { Glikolowy(p, QColor(220, 120, 30)); }) &&
              Zapisz(folder, "SH.bmp", Parowy) && Zapisz(folder, "AH.bmp", Adiabatyczny) &&
              ZapiszObrazek(folder, "bilans_pomieszczenie.bmp", 170, 145, Pomieszczenie) &&
              ZapiszObrazek(folder, "kryza.bmp", kWK, kHK, Kryza) &&
              ZapiszObrazek(folder, "przepustnica.bmp", kWK, kHK, Przepustnica) &&
              RysujObrazkiKanaluCieplo(folder) && RysujObrazkiSymulacjiPomieszczenia(folder) &&
              ZapiszObrazek(folder, "akustyka_kierunkowosc.bmp", 4 * kWP, kHP, Kierunkowosc) &&
              ZapiszObrazek(folder, "akustyka_odleglosc.bmp", 270, 130, Odleglosc);
    const char* const polozenia[4] = {"akustyka_q1.bmp", "akustyka_q2.bmp", "akustyka_q4.bmp", "akustyka_q8.bmp"};
    for (int i = 0; i < 4 && ok; ++i)
        ok = ZapiszObrazek(folder, polozenia[i], kWP, kHP, [i](QPainter& p) { Polozenie(p, QRectF(0, 0, kWP, kHP), i); });
    return ok ? 0 : 1;
}
