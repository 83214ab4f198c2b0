// The duct heat calculator's pictures: the round and rectangular duct
// sections with wall and insulation, a side view of each kind, the two
// condensation warnings and the calculation scheme.
#include "save_picture.h"

#include <QPainterPath>

namespace {

const QColor kMetal(150, 155, 165), kIzolacja(250, 215, 120), kPowietrze(225, 238, 252), kCieplo(210, 60, 40),
    kZimno(40, 90, 200), kKropla(60, 140, 230);

void Kropla(QPainter& p, const QPointF& c, double r)
{
    QPainterPath k;
    k.moveTo(c + QPointF(0, -2 * r));
    k.cubicTo(c + QPointF(r, -r), c + QPointF(r, r), c + QPointF(0, r));
    k.cubicTo(c + QPointF(-r, r), c + QPointF(-r, -r), c + QPointF(0, -2 * r));
    p.setPen(QPen(kKropla.darker(130), 1));
    p.setBrush(kKropla);
    p.drawPath(k);
}

// Round section: air, metal wall, insulation, with d, δ1 and δ2.
void PrzekrojOkragly(QPainter& p)
{
    const QPointF c(80, 80);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(kIzolacja);
    p.drawEllipse(c, 62, 62);
    p.setBrush(kMetal);
    p.drawEllipse(c, 44, 44);
    p.setBrush(kPowietrze);
    p.drawEllipse(c, 40, 40);
    p.setPen(QPen(kCieplo, 1.5));
    p.drawLine(c + QPointF(-40, 0), c + QPointF(40, 0));
    Napis(p, c + QPointF(-6, -6), QStringLiteral("d"), 14, true);
    Napis(p, QPointF(148, 40), QStringLiteral("δ1"));
    Napis(p, QPointF(148, 24), QStringLiteral("δ2"));
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(QPointF(146, 36), c + QPointF(30, -30));
    p.drawLine(QPointF(146, 20), c + QPointF(42, -42));
}

// Rectangular section: A × B inside, wall and insulation around it.
void PrzekrojProstokatny(QPainter& p)
{
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(kIzolacja);
    p.drawRect(QRectF(18, 18, 124, 124));
    p.setBrush(kMetal);
    p.drawRect(QRectF(36, 36, 88, 88));
    p.setBrush(kPowietrze);
    p.drawRect(QRectF(40, 40, 80, 80));
    Napis(p, QPointF(74, 156), QStringLiteral("A"), 14, true);
    Napis(p, QPointF(146, 86), QStringLiteral("B"), 14, true);
}

// Side view: the air enters at tip and leaves at tik through length L in air at te.
void Widok(QPainter& p, bool okragly)
{
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(kIzolacja);
    p.drawRect(QRectF(20, 30, 200, 70));
    p.setBrush(kPowietrze);
    if (okragly) p.drawRoundedRect(QRectF(20, 44, 200, 42), 20, 20);
    else p.drawRect(QRectF(20, 44, 200, 42));
    p.setPen(QPen(kZimno, 2));
    p.drawLine(QPointF(30, 65), QPointF(200, 65));
    p.drawLine(QPointF(200, 65), QPointF(192, 60));
    p.drawLine(QPointF(200, 65), QPointF(192, 70));
    Napis(p, QPointF(4, 70), QStringLiteral("tip"));
    Napis(p, QPointF(224, 70), QStringLiteral("tik"));
    Napis(p, QPointF(110, 20), QStringLiteral("te, φe"));
    Napis(p, QPointF(115, 118), QStringLiteral("L"), 13, true);
}

// A duct wall with drops on its outer or inner side.
void Wykroplenie(QPainter& p, bool zewnatrz)
{
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(kPowietrze);
    p.drawRect(QRectF(10, 10, 60, 100));
    p.setBrush(kMetal);
    p.drawRect(QRectF(70, 10, 6, 100));
    p.setBrush(kIzolacja);
    p.drawRect(QRectF(76, 10, 30, 100));
    for (int i = 0; i < 4; ++i) Kropla(p, QPointF(zewnatrz ? 114 : 62, 28 + i * 24), 5);
    Napis(p, QPointF(20, 126), zewnatrz ? QStringLiteral("t3 ≤ tre") : QStringLiteral("t1 ≤ tri"), 12, true);
}

// The calculation scheme: the heat path from the duct air through the wall and
// the insulation to the surroundings, with the temperatures and coefficients.
void Schemat(QPainter& p)
{
    Napis(p, QPointF(20, 30), QStringLiteral("tip → tik"), 16, true);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(kPowietrze);
    p.drawRect(QRectF(40, 60, 160, 260));
    p.setBrush(kMetal);
    p.drawRect(QRectF(200, 60, 16, 260));
    p.setBrush(kIzolacja);
    p.drawRect(QRectF(216, 60, 120, 260));
    p.setBrush(QColor(240, 244, 248));
    p.drawRect(QRectF(336, 60, 160, 260));
    // The temperature line across the layers.
    p.setPen(QPen(kCieplo, 2.5));
    const QPointF punkty[] = {{60, 110}, {180, 110}, {200, 130}, {216, 133}, {336, 270}, {356, 290}, {480, 292}};
    p.drawPolyline(punkty, 7);
    Napis(p, QPointF(80, 100), QStringLiteral("t powietrza"));
    Napis(p, QPointF(150, 150), QStringLiteral("t1"), 13, true);
    Napis(p, QPointF(222, 150), QStringLiteral("t2"), 13, true);
    Napis(p, QPointF(300, 300), QStringLiteral("t3"), 13, true);
    Napis(p, QPointF(420, 282), QStringLiteral("te"), 13, true);
    Napis(p, QPointF(90, 350), QStringLiteral("αi"));
    Napis(p, QPointF(196, 350), QStringLiteral("λ1, δ1"));
    Napis(p, QPointF(250, 350), QStringLiteral("λ2, δ2"));
    Napis(p, QPointF(400, 350), QStringLiteral("αe, we"));
    Napis(p, QPointF(40, 385), QStringLiteral("tik = te − (te − tip)·exp(−U·P·L / (m·cp))      Q = m·cp·(tik − tip)"));
}

}  // namespace

bool RysujObrazkiKanaluCieplo(const QString& folder)
{
    return ZapiszObrazek(folder, "ko.bmp", 170, 165, PrzekrojOkragly) &&
           ZapiszObrazek(folder, "kp.bmp", 170, 165, PrzekrojProstokatny) &&
           ZapiszObrazek(folder, "okr1.bmp", 250, 130, [](QPainter& p) { Widok(p, true); }) &&
           ZapiszObrazek(folder, "pro1.bmp", 250, 130, [](QPainter& p) { Widok(p, false); }) &&
           ZapiszObrazek(folder, "kanal_wykroplenie_zew.bmp", 130, 135, [](QPainter& p) { Wykroplenie(p, true); }) &&
           ZapiszObrazek(folder, "kanal_wykroplenie_wew.bmp", 130, 135, [](QPainter& p) { Wykroplenie(p, false); }) &&
           ZapiszObrazek(folder, "kanal_schemat.bmp", 640, 400, Schemat);
}
