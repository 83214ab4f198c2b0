// The data sheet's block diagram: a framed strip of boxes in the section
// colours, one per block of the loaded chain, joined by arrows in the air's
// direction, with the intake and supply airflows above it and, for a mixing
// box or a recirculating unit, the dotted return link. Drawn on the writer's
// canvas in device units; its texts are not translated.
#include "reports/data_sheet.h"

#include "chart/process_kinds.h"
#include "reports/pdf_document.h"

#include <QPainter>

#include <algorithm>

namespace reports {

namespace {

// Draws the loaded chain as a row of boxes, with the exhaust branch or the full recirculation loop
// below it when the unit has one. RysujSchematKarty works out the total height first, reserves it,
// and only then reads the write position from which every coordinate is derived. The helpers share
// the canvas and leave their own pen and font on it, so line drawing sets its pen again after each
// text.
const QColor kSzary(128, 128, 128);

void Czcionka(TPdfDoc& d, int pt, bool pogrub, const QColor& kolor)
{
    d.Canvas()->setFont(d.Czcionka(pt, pogrub));
    d.Canvas()->setPen(kolor);
}

// 7-pt text with its top at y; 'L', 'C' or 'R' aligns its left edge, centre or right edge at x.
void TekstSchematu(TPdfDoc& d, int x, int y, const QString& t, char wyrownanie)
{
    // The font has to be set before the metrics are read, because the text width decides the left
    // edge: a text 100 units wide centred at 500 starts at 450.
    Czcionka(d, 7, false, Qt::black);
    const QFontMetrics fm = d.Canvas()->fontMetrics();
    const int w = fm.horizontalAdvance(t);
    const int x0 = wyrownanie == 'C' ? x - w / 2 : wyrownanie == 'R' ? x - w : x;
    // drawText takes the baseline, so the ascent is added to put the top of the text at y.
    d.Canvas()->drawText(QPoint(x0, y + fm.ascent()), t);
}

void RysujStrzalkeSchematu(TPdfDoc& d, int x1, int x2, int y)
{
    QPainter* c = d.Canvas();
    c->setPen(QPen(Qt::black, std::max(1, d.Mm(0.25))));
    c->drawLine(x1, y, x2, y);
    // The barbs lie behind the tip whichever way the arrow points, which lets the exhaust row use
    // the same routine from right to left.
    const int dx = x1 > x2 ? d.Mm(1.2) : -d.Mm(1.2);
    c->drawLine(x2 + dx, y - d.MmY(0.8), x2, y);
    c->drawLine(x2 + dx, y + d.MmY(0.8), x2, y);
}

void RysujBlokSchematu(TPdfDoc& d, int x, int y, int bw, int bh, int rodzaj, bool kreskowany, const QString& tekst)
{
    QPainter* c = d.Canvas();
    const QRect r(x, y, bw, bh);
    if (kreskowany) {
        c->setBrush(Qt::NoBrush);
        c->setPen(QPen(kSzary, std::max(1, d.Mm(0.2)), Qt::DotLine));
    } else {
        const int k = KolorSekcji(rodzaj);
        // The section colour holds red in its lowest byte, then green, then blue: 0x0000FF is pure
        // red here.
        c->setBrush(QColor(k & 0xFF, (k >> 8) & 0xFF, (k >> 16) & 0xFF));
        c->setPen(QPen(Qt::black, std::max(1, d.Mm(0.2))));
    }
    c->drawRect(r);
    c->setBrush(Qt::NoBrush);
    // The label shrinks from 8 pt until it fits with 1 mm to spare, but stops at 5 pt even if it
    // is still too wide.
    int pt = 8;
    while (pt > 5 && d.SzerokoscTekstu(tekst, pt, true) > bw - d.Mm(1)) --pt;
    Czcionka(d, pt, true, kreskowany ? kSzary : Qt::white);
    c->drawText(r, Qt::AlignCenter, tekst);
    Czcionka(d, 8, false, Qt::black);
}

}  // namespace

void RysujSchematKarty(TStanKarty& s)
{
    const int n = s.IleBlokow;
    // Besides having nothing to join, a single block would leave no second box for the exhaust row
    // to fall back on.
    if (n < 2) return;
    TPdfDoc& d = *s.Doc;
    // The diagram's recirculation flag describes the last analysed system only; another chain
    // counts as recirculating when it begins with a mixing box.
    const bool obiegowy = s.OstatnioAnalizowany ? s.We.Obiegowy : s.Rodzaje[0] == 2;
    const int bh = d.MmY(12), g = d.Mm(7);
    // The width left after 4 mm margins and 7 mm gaps is shared equally. With 180 mm and 5 blocks
    // that is (180 - 8 - 28) / 5 = 28.8 mm, within the limits of 8 and 34.
    const int bw = std::clamp((d.SzerokoscUzytkowa() - d.Mm(8) - (n - 1) * g) / n, d.Mm(8), d.Mm(34));
    bool zOdzyskiem = false;
    for (int i = 0; i < n; ++i) zOdzyskiem = zOdzyskiem || s.Rodzaje[size_t(i)] == 1;
    // A chain other than the last analysed one has no computed exhaust of its own, so a heat
    // recovery block in it is taken as the sign that the row applies.
    const bool wierszWywiewu = !obiegowy && s.We.StronaWywiewna &&
                               (s.OstatnioAnalizowany ? s.We.WywiewPoliczony : zOdzyskiem);
    // The plain strip is 6 + 12 + 5 = 23 mm high, 3 + 23 + 12 + 6 = 44 mm with the exhaust row and
    // 29 mm with the recirculation loop. These sums must follow any change to the offsets used
    // below, or the drawing leaves its frame.
    int H = d.MmY(6) + bh + d.MmY(5);
    if (wierszWywiewu) H = d.MmY(3) + H + bh + d.MmY(6);
    if (obiegowy) H += d.MmY(6);
    d.Zarezerwuj(d.MmY(4) + H);
    const int y0 = d.Y(), lewy = d.Lewy();
    const int W = std::min(d.Mm(8) + n * bw + (n - 1) * g, d.SzerokoscUzytkowa());
    QPainter* c = d.Canvas();
    c->save();
    c->setBrush(Qt::NoBrush);
    c->setPen(QPen(kSzary, 1));
    c->drawRect(QRect(lewy, y0, W, H));
    const int yr = y0 + d.MmY(6);
    auto xBloku = [&](int i) { return lewy + d.Mm(4) + i * (bw + g); };
    int mieszanie = -1, odzysk = -1;
    for (int i = 0; i < n; ++i) {
        const int rodzaj = s.Rodzaje[size_t(i)];
        RysujBlokSchematu(d, xBloku(i), yr, bw, bh, rodzaj, rodzaj == 10, s.Nazwy[size_t(i)]);
        // Only the first mixing box and the first recovery are remembered, as the links below
        // attach to one of each.
        if (rodzaj == 2 && mieszanie < 0) mieszanie = i;
        if (rodzaj == 1 && odzysk < 0) odzysk = i;
        if (i + 1 < n) RysujStrzalkeSchematu(d, xBloku(i) + bw, xBloku(i) + bw + g, yr + bh / 2);
    }
    const int ostatni = n - 1;
    if (s.OstatnioAnalizowany && !obiegowy)
        TekstSchematu(d, lewy + d.Mm(4), y0 + d.MmY(1),
                      TekstKarty(s, {"czerpnia V=", "intake V="}) +
                          TekstPrzeplywu(s, s.We.PrzeplywCzerpni > 0 ? s.We.PrzeplywCzerpni : s.Przeplyw),
                      'L');
    TekstSchematu(d, lewy + W - d.Mm(4), y0 + d.MmY(1), TekstKarty(s, {"nawiew V=", "supply V="}) + TekstPrzeplywu(s, s.Przeplyw),
                  'R');
    const QPen kropki(kSzary, std::max(1, d.Mm(0.2)), Qt::DotLine);
    const int srOst = xBloku(ostatni) + bw / 2;
    if (mieszanie >= 0 && !obiegowy) {
        const int srMie = xBloku(mieszanie) + bw / 2, gora = yr - d.MmY(1.5);
        c->setPen(kropki);
        // The link leaves the last box at its top, runs 1.5 mm above the row and comes down on the
        // mixing box.
        c->drawPolyline(QPolygon({QPoint(srOst, yr), QPoint(srOst, gora), QPoint(srMie, gora), QPoint(srMie, yr)}));
        TekstSchematu(d, (srOst + srMie) / 2, y0 + d.MmY(1), TekstKarty(s, {"recyrkulacja", "recirculation"}), 'C');
    }
    if (wierszWywiewu) {
        // The exhaust side below: the room's extract back through the recovery to the discharge.
        const int ye = yr + bh + d.MmY(3), ym = ye + bh / 2;
        // The exhaust half of the recovery sits directly under its supply half; without a recovery
        // block it takes the place under the second box.
        const int xEha = xBloku(0), xHr = odzysk >= 0 ? xBloku(odzysk) : xBloku(1);
        RysujBlokSchematu(d, xEha, ye, bw, bh, 8, false, QStringLiteral("EHA"));
        RysujBlokSchematu(d, xHr, ye, bw, bh, 7, false, QStringLiteral("HR'"));
        c->setPen(QPen(Qt::black, std::max(1, d.Mm(0.25))));
        // The extract drops from the last box to the middle of the lower row, then runs left
        // through HR' to EHA, against the supply direction.
        c->drawLine(srOst, yr + bh, srOst, ym);
        RysujStrzalkeSchematu(d, srOst, xHr + bw, ym);
        RysujStrzalkeSchematu(d, xHr, xEha + bw, ym);
        // Treatment sections and airflows come from the last analysis, so other chains get the
        // boxes and arrows without figures.
        if (s.OstatnioAnalizowany) {
            if (!s.We.SekcjeWywiewu.empty()) {
                QStringList krotkie;
                for (int r : s.We.SekcjeWywiewu)
                    krotkie << (r == 3 ? QStringLiteral("CC") : r == 4 ? QStringLiteral("HC") : r == 5 ? QStringLiteral("HU") : QStringLiteral("?"));
                TekstSchematu(d, (xHr + bw + srOst) / 2, ym - d.MmY(3.2), krotkie.join(QStringLiteral(", ")), 'C');
            }
            TekstSchematu(d, xEha, ye + bh + d.MmY(1),
                          TekstKarty(s, {"wyrzut V=", "discharge V="}) + TekstPrzeplywu(s, s.We.PrzeplywWyrzutu), 'L');
            const double vw = s.We.PrzeplywWywiewu > 0 ? s.We.PrzeplywWywiewu : s.We.WywiewPrzeplyw;
            TekstSchematu(d, lewy + W - d.Mm(4), ye + bh + d.MmY(1),
                          TekstKarty(s, {"wywiew V=", "exhaust V="}) + TekstPrzeplywu(s, vw), 'R');
        }
    } else if (obiegowy) {
        const int srPierw = xBloku(0) + bw / 2, dol = yr + bh + d.MmY(3);
        c->setPen(kropki);
        c->drawPolyline(QPolygon({QPoint(srOst, yr + bh), QPoint(srOst, dol), QPoint(srPierw, dol), QPoint(srPierw, yr + bh)}));
        TekstSchematu(d, (srOst + srPierw) / 2, dol + d.MmY(0.5), TekstKarty(s, {"recyrk. 100%", "recirc. 100%"}), 'C');
    }
    // Gives the canvas back with the pen, brush and font it had before the diagram.
    c->restore();
    // The next text starts 3 mm below the frame, measured from the saved top and not from whatever
    // was drawn last.
    d.SetY(y0 + H + d.MmY(3));
}

}  // namespace reports
