// Process animation: the slider's timer interval, the phase, the marker places
// (straight between the end points or along the stored curve), the flow-label
// texts and places, and the painting of the markers by small squares restored
// from the refresh's copy of the chart, so a tick repaints only those squares.
#include "chart/process_animation.h"

#include "chart/process_kinds.h"
#include "chart/process_lines.h"
#include "chart/point_labels.h"
#include "chart/view.h"
#include "physics/converters.h"
#include "platform/numtext.h"

#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <cmath>

// Moves one marker along each shown process and repaints only the squares it left and entered.
// UstalKonceAnimacji stores the end pixels, PrzesunFazeAnimacji advances the common phase, and
// RysujKropkiAnimacji turns phase and ends into marker places. All three meet in StanAnimacji,
// which also remembers where each marker was last painted so that the next tick can erase it. The
// ends must be found again whenever points or the view change, since they are stored as pixels.
TStanAnimacji StanAnimacji;

namespace {

// Colours are packed with red in the lowest byte, then green, then blue, so 0x0000FF is pure red.
int Kanal(int kolor, int przesuniecie) { return (kolor >> przesuniecie) & 0xFF; }

QColor KolorQColor(int kolor) { return QColor(Kanal(kolor, 0), Kanal(kolor, 8), Kanal(kolor, 16)); }

QPoint ZaokraglonyPunkt(double x, double y) { return QPoint(RndPx(x), RndPx(y)); }

// Both corners belong to the rectangle, so the side is twice the radius plus one. A marker must
// fit inside this square, because erasing restores nothing beyond it.
QRect Kwadrat(QPoint p)
{
    return QRect(QPoint(p.x() - kPromienZnacznika, p.y() - kPromienZnacznika),
                 QPoint(p.x() + kPromienZnacznika, p.y() + kPromienZnacznika));
}

// A box given by its corners as the drawing routines of the chart take them
// (right and bottom outside).
QRect Ramka(int x1, int y1, int x2, int y2) { return QRect(x1, y1, x2 - x1, y2 - y1); }

// Erased and newly drawn squares share this limit, which leaves room for 21 processes with one of
// each.
constexpr int kMaksProstokatow = 42;

}  // namespace

std::optional<int> InterwalAnimacji(int pozycja)
{
    if (pozycja >= kKoniecSuwakaAnimacji) return std::nullopt;
    // Position 100 gives 20 and position 50 gives 10; lower positions also stay at 10.
    return std::max(pozycja * 20 / 100, 10);
}

double NastepnaFazaAnimacji(double faza)
{
    faza += 0.012;
    // The excess over 1 is dropped: 83 steps from 0 reach 0.996 and the 84th starts again at
    // exactly 0.
    return faza >= 1 ? 0 : faza;
}

int MieszajKolory(int a, int b, double t)
{
    // std::clamp lets NaN through, and converting NaN to int is undefined, so it is replaced
    // first.
    if (std::isnan(t)) t = 0;
    t = std::clamp(t, 0.0, 1.0);
    int wynik = 0;
    for (int przesuniecie : {0, 8, 16}) {
        const int ka = Kanal(a, przesuniecie), kb = Kanal(b, przesuniecie);
        // Going from 200 to 100 with t = 0.65 gives 135; t = 0 keeps a and t = 1 gives b.
        const int k = std::clamp(int(std::nearbyint(ka + (kb - ka) * t)), 0, 255);
        wynik |= k << przesuniecie;
    }
    return wynik;
}

bool PrzytnijProstokat(QRect& r, int szerokosc, int wysokosc)
{
    // The caller's rectangle is changed even when the answer is false.
    r = r.intersected(QRect(0, 0, szerokosc, wysokosc));
    return !r.isEmpty();
}

QString TekstEtykietyPrzeplywu(int j, const TTekstyPrzeplywu& pola, bool ip)
{
    if (j < 1 || j > MaksPrzemian) return {};
    const TPrzemianaWykresu& pr = Wykres.Przemiany[j];
    const TWynikPrzemiany& w = WynikiPrzemian[j];
    QString nazwa = PodajNazwePrzemiany(j);
    if (nazwa.isEmpty()) nazwa = pr.Nazwa.str().trimmed();
    QStringList linie{nazwa};
    // Only V is converted here. The other results are stored texts, so for them the ip flag
    // changes just the unit behind the number.
    const double v = ip ? V2CFM(pr.V) : pr.V;
    const QString cieplo = ip ? QStringLiteral("BTU/h") : QStringLiteral("kW");
    if (pola.V)
        linie << QStringLiteral("V=") + numtext::FloatToStr(numtext::RoundHalfEven(v)) +
                     (ip ? QStringLiteral("cfm") : QStringLiteral("m³/h"));
    if (pola.Qt) linie << QStringLiteral("Qt=") + w.Qt.str() + cieplo;
    if (pola.Qs) linie << QStringLiteral("Qs=") + w.Qs.str() + cieplo;
    if (pola.Ql) linie << QStringLiteral("Ql=") + w.Ql.str() + cieplo;
    if (pola.Wt) linie << QStringLiteral("Wt=") + w.W.str() + (ip ? QStringLiteral("lb/h") : QStringLiteral("kg/h"));
    QString tekst = linie.join(QChar(13));
    while (tekst.endsWith(QChar(13))) tekst.chop(1);
    return tekst;
}

void UstalKonceAnimacji()
{
    for (int j = 1; j <= std::min(IlePrzemian, int(MaksPrzemian)); ++j) {
        const TPrzemianaWykresu& pr = Wykres.Przemiany[j];
        // Cleared before the tests, so a process that is hidden or has lost a named point cannot
        // be drawn with old ends.
        StanAnimacji.KonceZnalezione[j] = false;
        if (!pr.Rysuj) continue;
        const int a = PierwszyPunktONazwie(pr.Punkt1), b = PierwszyPunktONazwie(pr.Punkt2);
        if (a < 1 || b < 1) continue;
        int x = 0, y = 0;
        PunktNaEkran(Wykres.Punkty[a], x, y);
        StanAnimacji.Poczatek[j] = QPoint(x, y);
        PunktNaEkran(Wykres.Punkty[b], x, y);
        StanAnimacji.Koniec[j] = QPoint(x, y);
        StanAnimacji.KonceZnalezione[j] = true;
    }
}

bool PrzesunFazeAnimacji(std::int64_t teraz, std::optional<std::int64_t> ostatniePowiekszenie)
{
    // Soon after a zoom the phase stands still, and false tells the caller that nothing moved;
    // without a zoom time there is no wait.
    if (ostatniePowiekszenie && teraz - *ostatniePowiekszenie < kSpokojPoPowiekszeniu) return false;
    StanAnimacji.Faza = NastepnaFazaAnimacji(StanAnimacji.Faza);
    // Runs over the whole table, so that hidden and unused slots go back to phase 0 while the
    // shown ones stay in step.
    for (int j = 1; j <= MaksPrzemian; ++j)
        StanAnimacji.FazyPrzemian[j] = j <= IlePrzemian && Wykres.Przemiany[j].Rysuj ? StanAnimacji.Faza : 0;
    return true;
}

TPolozenieZnacznika PolozenieZnacznika(int j, double s)
{
    const QPoint a = StanAnimacji.Poczatek[j], b = StanAnimacji.Koniec[j];
    // Fewer than two curve points cannot form a line, so the straight segment is used: from (100,
    // 200) to (300, 100), s = 0.25 gives (150, 175). The direction is then the whole segment,
    // otherwise the pair of points the curve routine returns.
    if (IlePunktowKrzywej[j] < 2)
        return {ZaokraglonyPunkt(a.x() + (b.x() - a.x()) * s, a.y() + (b.y() - a.y()) * s), a, b};
    TPolozenieZnacznika z;
    int x = 0, y = 0, x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    PunktNaKrzywejPrzemiany(j, x, y, s, x0, y0, x1, y1);
    z.p = QPoint(x, y);
    z.kierunekA = QPoint(x0, y0);
    z.kierunekB = QPoint(x1, y1);
    return z;
}

void RysujStrzalkeAnimacji(QPainter& p, int cx, int cy, int x1, int y1, int x2, int y2, int kolor)
{
    const double dx = x2 - x1, dy = y2 - y1;
    const double l = std::hypot(dx, dy);
    // Equal points have no direction, and the division by l below would fail.
    if (l < 0.5) return;
    const double ux = dx / l, uy = dy / l, nx = -uy, ny = ux;
    // Pointing right from (100, 100), the tip is at (117, 100), the tail at (83, 100), the base of
    // the head at (103, 100) and its wings at y = 109 and y = 91.
    const QPoint grot = ZaokraglonyPunkt(cx + 17 * ux, cy + 17 * uy);
    const QPoint ogon = ZaokraglonyPunkt(cx - 17 * ux, cy - 17 * uy);
    const QPoint podstawa = ZaokraglonyPunkt(grot.x() - 14 * ux, grot.y() - 14 * uy);
    const QPoint skrzydlo1 = ZaokraglonyPunkt(podstawa.x() + 9 * nx, podstawa.y() + 9 * ny);
    const QPoint skrzydlo2 = ZaokraglonyPunkt(podstawa.x() - 9 * nx, podstawa.y() - 9 * ny);
    const QColor c = KolorQColor(kolor);
    // The flat cap ends the thick shaft at the base and tail without adding half the pen width.
    p.setPen(QPen(c, 4, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(ogon, podstawa);
    p.setPen(QPen(c, 1));
    p.setBrush(c);
    p.drawPolygon(QPolygon({grot, skrzydlo1, skrzydlo2}));
    p.setPen(QPen(Qt::white, 1));
    p.drawLine(ogon, QPoint((ogon.x() + podstawa.x()) / 2, (ogon.y() + podstawa.y()) / 2));
    p.setPen(QPen(c, 1));
    p.setBrush(Qt::NoBrush);
}

std::vector<QRect> RysujKropkiAnimacji(QImage& obraz, const QImage& kopia, bool strzalka, int kolor, int tlo)
{
    std::vector<QRect> zmiany;
    const int w = obraz.width(), h = obraz.height();
    const auto dodaj = [&zmiany](const QRect& r) {
        if (int(zmiany.size()) < kMaksProstokatow) zmiany.push_back(r);
    };
    QPainter p(&obraz);
    // Source mode replaces the pixels, alpha included, instead of blending the copy over the old
    // marker. The copy must match the image pixel for pixel, as the same rectangle serves both.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    // Erase: the squares under the previous markers come back from the copy.
    for (int j = 1; j <= MaksPrzemian; ++j) {
        if (!StanAnimacji.Narysowana[j]) continue;
        QRect r = Kwadrat(StanAnimacji.OstatniaKropka[j]);
        if (!PrzytnijProstokat(r, w, h)) continue;
        p.drawImage(r, kopia, r);
        dodaj(r);
    }
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    const QColor c = KolorQColor(kolor);
    // Drawing starts only after every old square is restored; in a single loop, restoring one
    // square could wipe out a marker just drawn next to it.
    for (int j = 1; j <= MaksPrzemian; ++j) {
        // Cleared before the tests, so a marker skipped now is not erased again on the next tick.
        StanAnimacji.Narysowana[j] = false;
        if (j > IlePrzemian || !Wykres.Przemiany[j].Rysuj || !StanAnimacji.KonceZnalezione[j]) continue;
        const TPolozenieZnacznika z = PolozenieZnacznika(j, StanAnimacji.FazyPrzemian[j]);
        const int x = z.p.x(), y = z.p.y();
        if (x < kPromienZnacznika || x > w - kPromienZnacznika || y < kPromienZnacznika ||
            y > h - kPromienZnacznika)
            continue;
        if (strzalka) {
            RysujStrzalkeAnimacji(p, x, y, z.kierunekA.x(), z.kierunekA.y(), z.kierunekB.x(), z.kierunekB.y(), kolor);
        } else {
            p.setBrush(Qt::NoBrush);
            // Painted from the largest circle inwards, each covering the middle of the one before;
            // the outer ring lies nearer the background colour (0.65) than the inner one (0.4).
            p.setPen(QPen(KolorQColor(MieszajKolory(kolor, tlo, 0.65)), 1));
            p.drawEllipse(Ramka(x - 13, y - 13, x + 13, y + 13));
            p.setPen(QPen(KolorQColor(MieszajKolory(kolor, tlo, 0.4)), 1));
            p.drawEllipse(Ramka(x - 10, y - 10, x + 10, y + 10));
            p.setPen(QPen(c, 1));
            p.setBrush(c);
            p.drawEllipse(Ramka(x - 6, y - 6, x + 6, y + 6));
            p.setPen(QPen(Qt::white, 1));
            p.setBrush(Qt::white);
            p.drawEllipse(Ramka(x - 2, y - 2, x + 3, y + 3));
        }
        // This place and flag are what the next call erases by.
        StanAnimacji.OstatniaKropka[j] = z.p;
        StanAnimacji.Narysowana[j] = true;
        QRect r = Kwadrat(z.p);
        if (PrzytnijProstokat(r, w, h)) dodaj(r);
    }
    p.setBrush(Qt::NoBrush);
    return zmiany;
}

QPoint PolozenieEtykietyPrzeplywu(const QRect& obraz, const QSize& klient, int x, int y, int gx, int gy, int dx,
                                  int dy, const QSize& etykieta)
{
    const int iL = obraz.left(), iT = obraz.top();
    const int w = etykieta.width(), h = etykieta.height();
    // The image rectangle is in client coordinates, so the nearer of the two right edges counts,
    // less a margin of 2 px.
    const int prawa = std::min(iL + obraz.width() - 2, klient.width() - 2);
    const int dol = std::min(iT + obraz.height() - 2, klient.height() - 2);
    int lewa = iL + x + dx + gx;
    // The label goes right of the point if it fits, otherwise left. With a limit of 398, x = 350,
    // a gap of 10 and a width of 80, 360 + 80 is too far, so it starts at 260.
    if (lewa + w > prawa) lewa = iL + x + dx - gx - w;
    int gora = iT + y + dy + gy;
    if (gora + h > dol) gora = iT + y + dy - gy - h;
    if (lewa + w > prawa) lewa = prawa - w;
    if (gora + h > dol) gora = dol - h;
    // The left and top limits come last and so win when the label is larger than the visible area:
    // its beginning stays in view and its end runs over.
    lewa = std::max({lewa, iL + 2, 0});
    gora = std::max({gora, iT + 2, 0});
    return QPoint(lewa, gora);
}
