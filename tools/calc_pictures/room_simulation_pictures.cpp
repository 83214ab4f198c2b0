// The room simulation's pictures: the room in section X-X and in plan for the
// schematic, a layered wall in section for the wall window, and the unit's
// four status pictures (heating, cooling, dehumidification, humidification).
#include "save_picture.h"

#include <QPainterPath>

#include <cmath>

namespace {

const QColor kMur(190, 170, 150), kIzolacja(250, 215, 120), kTynk(225, 225, 225), kPowietrze(225, 238, 252),
    kCieplo(210, 60, 40), kZimno(40, 90, 200), kKropla(60, 140, 230), kSzklo(170, 210, 240);

void Strzalka(QPainter& p, const QPointF& a, const QPointF& b, const QColor& kolor)
{
    p.setPen(QPen(kolor, 2));
    p.drawLine(a, b);
    const double kat = std::atan2(b.y() - a.y(), b.x() - a.x());
    for (const double d : {2.6, -2.6})
        p.drawLine(b, b + QPointF(7 * std::cos(kat + d), 7 * std::sin(kat + d)));
}

// Section X-X: floor, walls, roof, a window in each wall, supply and extract.
void Przekroj(QPainter& p)
{
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(kPowietrze);
    p.drawRect(QRectF(30, 30, 180, 90));
    p.setBrush(kMur);
    p.drawRect(QRectF(20, 30, 10, 90));
    p.drawRect(QRectF(210, 30, 10, 90));
    p.drawRect(QRectF(14, 20, 212, 10));   // roof
    p.setBrush(QColor(160, 160, 160));
    p.drawRect(QRectF(10, 120, 220, 10));  // floor slab
    p.setBrush(kSzklo);
    p.drawRect(QRectF(20, 55, 10, 30));
    p.drawRect(QRectF(210, 55, 10, 30));
    Strzalka(p, QPointF(70, 40), QPointF(70, 62), kZimno);   // supply from above
    Strzalka(p, QPointF(170, 62), QPointF(170, 40), kCieplo);  // extract
    Napis(p, QPointF(104, 90), QStringLiteral("ti, RHi"), 11, true);
    Napis(p, QPointF(2, 14), QStringLiteral("X-X"), 10);
}

// Plan: four walls with their letters, a window in each, the room inside.
void Rzut(QPainter& p)
{
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(kMur);
    p.drawRect(QRectF(30, 20, 180, 110));
    p.setBrush(kPowietrze);
    p.drawRect(QRectF(40, 30, 160, 90));
    p.setBrush(kSzklo);
    p.drawRect(QRectF(100, 20, 40, 10));
    p.drawRect(QRectF(100, 120, 40, 10));
    p.drawRect(QRectF(30, 60, 10, 30));
    p.drawRect(QRectF(200, 60, 10, 30));
    Napis(p, QPointF(116, 14), QStringLiteral("N"), 11, true);
    Napis(p, QPointF(116, 146), QStringLiteral("S"), 11, true);
    Napis(p, QPointF(216, 80), QStringLiteral("E"), 11, true);
    Napis(p, QPointF(14, 80), QStringLiteral("W"), 11, true);
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    p.drawLine(QPointF(40, 75), QPointF(200, 75));
    Napis(p, QPointF(44, 72), QStringLiteral("X"), 10);
    Napis(p, QPointF(188, 72), QStringLiteral("X"), 10);
}

// A wall in section: outside (te) on the left, plaster, masonry, insulation,
// plaster, inside (ti) on the right, with the heat flowing through.
void Przegroda(QPainter& p)
{
    p.setPen(QPen(Qt::black, 1));
    const struct {
        double x, w;
        QColor kolor;
        Qt::BrushStyle styl;
    } warstwy[4] = {{40, 8, kTynk, Qt::SolidPattern},
                    {48, 40, kIzolacja, Qt::SolidPattern},
                    {88, 44, kMur, Qt::SolidPattern},
                    {132, 8, kTynk, Qt::SolidPattern}};
    for (const auto& w : warstwy) {
        p.setBrush(QBrush(w.kolor, w.styl));
        p.drawRect(QRectF(w.x, 20, w.w, 150));
    }
    p.setBrush(QBrush(QColor(120, 100, 80), Qt::BDiagPattern));
    p.drawRect(QRectF(88, 20, 44, 150));
    p.setBrush(QBrush(QColor(200, 160, 60), Qt::Dense6Pattern));
    p.drawRect(QRectF(48, 20, 40, 150));
    Napis(p, QPointF(6, 16), QStringLiteral("te"), 12, true);
    Napis(p, QPointF(150, 16), QStringLiteral("ti"), 12, true);
    for (int i = 1; i <= 4; ++i) Napis(p, QPointF(i == 1 ? 40 : i == 2 ? 64 : i == 3 ? 106 : 132, 186), QString::number(i), 11);
    Strzalka(p, QPointF(176, 95), QPointF(150, 95), kCieplo);
    Strzalka(p, QPointF(30, 95), QPointF(6, 95), kCieplo);
}

void Plomien(QPainter& p)
{
    QPainterPath f;
    f.moveTo(16, 3);
    f.cubicTo(26, 12, 27, 20, 24, 26);
    f.cubicTo(21, 30, 11, 30, 8, 26);
    f.cubicTo(5, 20, 8, 14, 12, 10);
    f.cubicTo(12, 15, 14, 17, 16, 17);
    f.cubicTo(15, 12, 15, 7, 16, 3);
    p.setPen(QPen(kCieplo.darker(130), 1));
    p.setBrush(kCieplo);
    p.drawPath(f);
    p.setBrush(QColor(250, 200, 60));
    p.drawEllipse(QPointF(16, 23), 4, 5);
}

void Platek(QPainter& p)
{
    p.setPen(QPen(kZimno, 2.2, Qt::SolidLine, Qt::RoundCap));
    const QPointF c(16, 16);
    for (int i = 0; i < 6; ++i) {
        const double a = i * M_PI / 3;
        const QPointF k(std::cos(a), std::sin(a));
        const QPointF n(-k.y(), k.x());
        p.drawLine(c, c + 12 * k);
        p.drawLine(c + 8 * k, c + 8 * k + 3.5 * (k + n));
        p.drawLine(c + 8 * k, c + 8 * k + 3.5 * (k - n));
    }
}

void Kropla(QPainter& p, bool plus)
{
    QPainterPath k;
    k.moveTo(13, 3);
    k.cubicTo(20, 12, 23, 17, 23, 21);
    k.cubicTo(23, 27, 18, 30, 13, 30);
    k.cubicTo(8, 30, 3, 27, 3, 21);
    k.cubicTo(3, 17, 6, 12, 13, 3);
    p.setPen(QPen(kKropla.darker(130), 1));
    p.setBrush(kKropla);
    p.drawPath(k);
    p.setPen(QPen(plus ? QColor(30, 140, 50) : kCieplo, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(21, 8), QPointF(30, 8));
    if (plus) p.drawLine(QPointF(25.5, 3.5), QPointF(25.5, 12.5));
}

}  // namespace

bool RysujObrazkiSymulacjiPomieszczenia(const QString& folder)
{
    return ZapiszObrazek(folder, "pomieszczenie_przekroj.bmp", 240, 140, Przekroj) &&
           ZapiszObrazek(folder, "pomieszczenie_rzut.bmp", 240, 150, Rzut) &&
           ZapiszObrazek(folder, "przegroda_warstwy.bmp", 180, 192, Przegroda) &&
           ZapiszObrazek(folder, "stan_grzanie.bmp", 32, 32, Plomien) &&
           ZapiszObrazek(folder, "stan_chlodzenie.bmp", 32, 32, Platek) &&
           ZapiszObrazek(folder, "stan_osuszanie.bmp", 32, 32, [](QPainter& p) { Kropla(p, false); }) &&
           ZapiszObrazek(folder, "stan_nawilzanie.bmp", 32, 32, [](QPainter& p) { Kropla(p, true); });
}
