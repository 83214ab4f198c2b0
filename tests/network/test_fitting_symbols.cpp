// Fitting symbols read back as mapped primitives: the turn with the segment,
// the side of v, scaled circles and pens, the kinds that differ from their
// neighbours, the fallback box, and every kind leaving the canvas as it says.
#include "network/editor/fitting_symbols.h"

#include "network/engine/model.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace network;

namespace {

using P = TPlotnoZapis::TPrymityw;

QVector<P> Symbol(int rodzaj, double dx, double dy, double s = 1, QColor kolor = Qt::black)
{
    TPlotnoZapis z;
    RysujSymbolArm(z, 100, 100, dx, dy, rodzaj, kolor, s);
    return z.Zapis;
}

TEST(FittingSymbols, PumpTrianglePointsAlongThePipe)
{
    for (double dx : {1.0, -1.0}) {
        const QVector<P> p = Symbol(arPompa, dx, 0);
        ASSERT_EQ(p.size(), 2);
        EXPECT_EQ(p[0].Rodzaj, TPlotnoZapis::Elipsa_);
        EXPECT_EQ(p[0].Punkty[0], QPoint(92, 92));
        ASSERT_EQ(p[1].Rodzaj, TPlotnoZapis::Wielokat_);
        EXPECT_TRUE(p[1].Pedzel.isValid());   // filled
        EXPECT_EQ(p[1].Punkty[1], QPoint(100 + int(6 * dx), 100)) << "tip towards W2, dx " << dx;
    }
}

TEST(FittingSymbols, NegativeVIsTheRightHandSideOfTheDirection)
{
    // A vent on a pipe drawn upwards: its stem (0, −8) points to the right.
    const QVector<P> p = Symbol(arOdpowietrznik, 0, -1);
    ASSERT_EQ(p[0].Rodzaj, TPlotnoZapis::Linia_);
    EXPECT_EQ(p[0].Punkty[0], QPoint(108, 100));
    EXPECT_EQ(p[0].Punkty[1], QPoint(100, 100));
    // Upright symbols: u right, v up, so the actuator box sits below.
    const QVector<P> r = Symbol(arZawRegulacyjny, 1, 0);
    ASSERT_EQ(r.size(), 4);
    EXPECT_EQ(r[3].Punkty[2], QPoint(104, 113));
}

TEST(FittingSymbols, ScaleRoundsRadiiAndPenHalvesToEven)
{
    const QVector<P> p = Symbol(arTryskaczWiszacy, 1, 0, 0.8);
    ASSERT_EQ(p.size(), 3);
    EXPECT_EQ(p[1].Rodzaj, TPlotnoZapis::Elipsa_);
    EXPECT_EQ(p[1].Punkty[1].x() - p[1].Punkty[0].x(), 4);   // r 2.5 · 0.8 = 2 px
    EXPECT_TRUE(p[1].Pedzel.isValid());
    EXPECT_EQ(p[1].Szerokosc, 2);
    EXPECT_EQ(Symbol(arPompa, 1, 0, 0.2)[0].Szerokosc, 1);    // round(0.4) = 0, at least 1
    EXPECT_EQ(Symbol(arPompa, 1, 0, 1.25)[0].Szerokosc, 2);   // 2.5 halves to 2
}

TEST(FittingSymbols, KindsTheirNeighboursDoNotShare)
{
    // The safety valve has only its left triangle.
    for (const P& p : Symbol(arZawBezpieczenstwa, 1, 0))
        for (const QPoint& q : p.Punkty) EXPECT_LE(q.x(), 103) << "nothing right of the stem bars";
    // The zigzag starts downwards from u = −h: first tooth at v = −a.
    const QVector<P> k = Symbol(arKompensator, 1, 0);
    ASSERT_GE(k.size(), 3);
    EXPECT_EQ(k[1].Punkty[0], QPoint(95, 100));
    EXPECT_EQ(k[1].Punkty[1], QPoint(96, 106));
    EXPECT_EQ(k[3].Punkty[1], QPoint(99, 94));
    // Outside the table: the box u ±7, v ±6.
    for (int kind : {200, -1}) {
        const QVector<P> b = Symbol(kind, 1, 0);
        ASSERT_EQ(b.size(), 1);
        EXPECT_EQ(b[0].Punkty, (QVector<QPoint>{{93, 106}, {107, 106}, {107, 94}, {93, 94}}));
    }
}

TEST(FittingSymbols, EveryKindDrawsAndLeavesAThinPenAndClearBrush)
{
    QImage obraz(24 * 12, 24 * 10, QImage::Format_RGB32);
    obraz.fill(Qt::white);
    QPainter pt(&obraz);
    TPlotnoQt qt(pt);
    for (int k = 0; k < LiczbaRodzajowArm; ++k) {
        TPlotnoZapis z(&qt);
        RysujSymbolArm(z, 12 + 24 * (k % 12), 12 + 24 * (k / 12), 1, 0, k, Qt::black, 0.6);
        EXPECT_GE(z.Zapis.size(), 1) << k;
        z.Linia(0, 0, 0, 0);
        EXPECT_EQ(z.Zapis.last().Szerokosc, 1) << k;
        EXPECT_FALSE(z.Zapis.last().Pedzel.isValid()) << k;
    }
    pt.end();
    if (qEnvironmentVariableIsSet("VY_EDITOR_PNG")) obraz.save(qEnvironmentVariable("VY_EDITOR_PNG") + "/symbols.png");
    int ciemne = 0;
    for (int y = 0; y < obraz.height(); ++y)
        for (int x = 0; x < obraz.width(); ++x) ciemne += qGray(obraz.pixel(x, y)) < 128;
    EXPECT_GT(ciemne, 119 * 20);
}

}  // namespace
