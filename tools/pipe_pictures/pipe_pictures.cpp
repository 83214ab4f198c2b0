// Draws the two pictures of the pipe calculator window as plain line drawings
// and writes them as PNG files into a folder:
//   pipe_pictures <folder>      (the installation's data/calc)
// rura_cisnieniowa.png: a full pipe of diameter D and length L between p1 and
// p2 with the flow Q; rura_grawitacyjna.png: a partly filled pipe laid at the
// slope i, with its cross-section showing the filling h of D.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>
#include <functional>

namespace {

constexpr int kW = 480, kH = 260;
const QColor kRura(60, 60, 60);
const QColor kWoda(90, 160, 230);
const QColor kWymiar(200, 40, 40);

void Strzalka(QPainter& p, QPointF a, QPointF b)
{
    p.drawLine(a, b);
    const QLineF l(b, a);
    QLineF g = l;
    g.setLength(12);
    g.setAngle(l.angle() + 25);
    p.drawLine(g);
    g.setAngle(l.angle() - 25);
    p.drawLine(g);
}

void Napis(QPainter& p, QPointF w, const QString& t, int pt = 16, bool srodek = true)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pt);
    p.setFont(f);
    const QRectF r = p.fontMetrics().boundingRect(t);
    p.drawText(QPointF(srodek ? w.x() - r.width() / 2 : w.x(), w.y()), t);
}

void Cisnieniowa(QPainter& p)
{
    // The pipe, full of fluid, with its flow arrow.
    const QRectF rura(60, 90, 360, 70);
    p.setPen(Qt::NoPen);
    p.setBrush(kWoda.lighter(130));
    p.drawRect(rura);
    p.setPen(QPen(kRura, 4));
    p.drawLine(rura.topLeft(), rura.topRight());
    p.drawLine(rura.bottomLeft(), rura.bottomRight());
    p.setPen(QPen(kRura, 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(rura.left() - 14, rura.top(), 28, rura.height()));
    p.drawArc(QRectF(rura.right() - 14, rura.top(), 28, rura.height()), -90 * 16, 180 * 16);
    p.setPen(QPen(QColor(20, 80, 160), 3));
    Strzalka(p, QPointF(150, 125), QPointF(330, 125));
    p.setPen(Qt::black);
    Napis(p, QPointF(240, 117), QStringLiteral("Q"));
    // Inlet and outlet pressure.
    Napis(p, QPointF(60, 60), QStringLiteral("p₁"), 20);
    Napis(p, QPointF(420, 60), QStringLiteral("p₂"), 20);
    p.setPen(QPen(kWymiar, 2));
    Strzalka(p, QPointF(60, 66), QPointF(60, 86));
    Strzalka(p, QPointF(420, 66), QPointF(420, 86));
    // D across, L along.
    Strzalka(p, QPointF(450, 125), QPointF(450, 92));
    Strzalka(p, QPointF(450, 125), QPointF(450, 158));
    p.setPen(Qt::black);
    Napis(p, QPointF(458, 131), QStringLiteral("D"), 16, false);
    p.setPen(QPen(kWymiar, 2));
    Strzalka(p, QPointF(240, 200), QPointF(62, 200));
    Strzalka(p, QPointF(240, 200), QPointF(418, 200));
    p.setPen(Qt::black);
    Napis(p, QPointF(240, 225), QStringLiteral("L"));
    Napis(p, QPointF(240, 250), QStringLiteral("Δp = p₁ − p₂"), 15);
}

void Grawitacyjna(QPainter& p)
{
    // The pipe along the slope, half filled, water running downhill.
    const QPointF a(30, 70), b(300, 150);
    const double d = 56;
    QPainterPath woda;
    woda.moveTo(a.x(), a.y() + d * 0.45);
    woda.lineTo(b.x(), b.y() + d * 0.45);
    woda.lineTo(b.x(), b.y() + d);
    woda.lineTo(a.x(), a.y() + d);
    woda.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(kWoda.lighter(130));
    p.drawPath(woda);
    p.setPen(QPen(kRura, 4));
    p.drawLine(a, b);
    p.drawLine(a + QPointF(0, d), b + QPointF(0, d));
    p.setPen(QPen(QColor(20, 80, 160), 3));
    Strzalka(p, QPointF(110, 94 + d * 0.45), QPointF(230, 130 + d * 0.45));
    // The slope: a run and a fall.
    p.setPen(QPen(kWymiar, 1.5, Qt::DashLine));
    p.drawLine(QPointF(a.x(), a.y() + d + 20), QPointF(b.x(), a.y() + d + 20));
    p.setPen(Qt::black);
    Napis(p, QPointF(170, 246), QStringLiteral("i = Δz / L  [%]"), 15);
    // The cross-section: filling h of the height D.
    const QRectF kolo(350, 60, 100, 100);
    p.setPen(Qt::NoPen);
    p.setBrush(kWoda.lighter(130));
    QPainterPath czesc;
    czesc.addEllipse(kolo);
    QPainterPath dol;
    dol.addRect(QRectF(kolo.left(), kolo.top() + 50, 100, 50));
    p.drawPath(czesc.intersected(dol));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kRura, 4));
    p.drawEllipse(kolo);
    p.setPen(QPen(kWymiar, 2));
    Strzalka(p, QPointF(462, 135), QPointF(462, 112));
    Strzalka(p, QPointF(462, 135), QPointF(462, 158));
    Strzalka(p, QPointF(340, 110), QPointF(340, 62));
    Strzalka(p, QPointF(340, 110), QPointF(340, 158));
    p.setPen(Qt::black);
    Napis(p, QPointF(468, 140), QStringLiteral("h"), 16, false);
    Napis(p, QPointF(320, 116), QStringLiteral("D"), 16);
    Napis(p, QPointF(400, 190), QStringLiteral("h/hmax"), 15);
}

bool Zapisz(const QString& folder, const char* nazwa, const std::function<void(QPainter&)>& rysuj)
{
    QImage obraz(kW, kH, QImage::Format_RGB32);
    obraz.fill(Qt::white);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    rysuj(p);
    p.end();
    const QString plik = QDir(folder).filePath(QString::fromLatin1(nazwa));
    if (!obraz.save(plik, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(plik));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: pipe_pictures <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const bool ok = Zapisz(folder, "rura_cisnieniowa.png", Cisnieniowa) && Zapisz(folder, "rura_grawitacyjna.png", Grawitacyjna);
    return ok ? 0 : 1;
}
