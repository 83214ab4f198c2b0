// The table box renderer. Column widths come from the widest of header, unit
// and cell texts; when the title needs more room the extra is spread evenly
// over the nine columns with the remainder in the last one.
#include "chart/table_box.h"

#include "chart/chart_grid.h"
#include "chart/chart_settings.h"
#include "chart/drawing_layer.h"
#include "chart/theme.h"
#include "chart/view.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

// Lays out the table box, paints it on the chart image and records where its parts lie. The layout
// is held in ten column edges and five heights, which are settled completely before painting
// starts, so that the drawing and the recorded regions use the same numbers. The regions are
// recorded even when there is no image to paint on. Besides ObszaryTabeli, the frame is also
// written to StanOknaGlownego.
TObszaryTabeli ObszaryTabeli;

namespace {


int Szerokosc(const QFont& f, const QString& tekst) { return SzerokoscTekstuWykresu(f, tekst); }

// Text centred in the rectangle (l, t)–(r, b); dy moves it down.
void Wysrodkuj(QPainter& p, int l, int t, int r, int b, const QString& tekst, int dy = 0)
{
    p.drawText(QRect(l, t + dy, r - l, b - t), Qt::AlignCenter, tekst);
}

}  // namespace

void RysujTabeleNaWykresie(const std::array<QString, 9>& naglowki, const std::array<QString, 9>& jednostki,
                           const std::array<QString, 9>& podpowiedzi, const std::vector<TWierszTabeli>& wiersze,
                           const QString& tytul, const QString& podtytul, const QString& linia1,
                           const QString& linia2, int x, int y, int odstep, int dodatekNaglowka)
{
    const double s = SkalaTabeli;
    // Scaled sizes: T is the title band, L each text line below it, R a data row, U the units row,
    // P the padding added to a column and Q the margin on either side of the title texts.
    const int T = RndPx(26 * s), L = RndPx(18 * s), R = RndPx(22 * s), U = RndPx(15 * s), P = RndPx(16 * s), Q = RndPx(24 * s);
    // Empty extra lines take up no height.
    const int F = int(!linia1.isEmpty()) + int(!linia2.isEmpty());
    const int hf = PlotnoWykresu.wysokoscCzcionki;
    // The font height may be negative or positive; both branches bring it 2 nearer to zero, so -12
    // becomes -10 and 12 becomes 10.
    const int hu = hf < 1 ? hf + 2 : hf - 2;
    const QString& nazwa = PlotnoWykresu.czcionka;
    const QFont zwykla = CzcionkaWykresu(nazwa, hf);
    const QFont gruba = CzcionkaWykresu(nazwa, hf, true);
    const QFont jednostkowa = CzcionkaWykresu(nazwa, hu);
    const QFont tytulowa = CzcionkaWykresu(nazwa, RndPx(1.6 * hf), true);
    QFont pochyla = zwykla;
    pochyla.setItalic(true);

    std::array<int, 9> szer{};
    for (int i = 0; i < 9; ++i) {
        // Each text is measured in the font it is later drawn with, otherwise bold headers could
        // overrun their column.
        int w = std::max(Szerokosc(gruba, naglowki[i]), Szerokosc(jednostkowa, jednostki[i]));
        for (const TWierszTabeli& r : wiersze) w = std::max(w, Szerokosc(zwykla, r.komorki[i]));
        szer[i] = w + P;
    }
    const int potrzebna = std::max({Szerokosc(tytulowa, tytul), Szerokosc(zwykla, podtytul), Szerokosc(zwykla, linia1),
                                    Szerokosc(zwykla, linia2)}) +
                          2 * Q;
    int suma = 0;
    for (int w : szer) suma += w;
    if (suma < potrzebna) {
        // With 50 px missing, each column gets 5 and the last one 5 more, so the total is exactly
        // the width needed. suma must keep its old value until both lines have used it.
        const int dodatek = (potrzebna - suma) / 9;
        for (int& w : szer) w += dodatek;
        szer[8] += (potrzebna - suma) % 9;
    }

    // Column i spans e[i] to e[i + 1]; neighbours share an edge, so no gaps arise.
    std::array<int, 10> e{};
    e[0] = x - 10;
    for (int i = 0; i < 9; ++i) e[size_t(i) + 1] = e[size_t(i)] + szer[size_t(i)];

    int naglowekGora = y - 12;
    int naglowekDol = y + dodatekNaglowka - 2;
    int jednostkiDol = naglowekDol + U;
    int dol = jednostkiDol + int(wiersze.size()) * R;
    // Rows grow downwards from y and the head block upwards. With y = 200, odstep = 4, T = 26, L =
    // 18 and one extra line: 200 - 8 - 12 - 26 - 18 - 18 = 118.
    int gora = y - 2 * odstep - 12 - T - L - F * L;

    if (!TabelaPrzypieta) {
        int przesuniecie = 0;
        if (dol > WysokoscWykresu - 28) przesuniecie = -(dol - (WysokoscWykresu - 28));
        // Checked after the bottom, so the top wins when the box is too tall. In a chart 600 high,
        // a box from 20 to 600 would first move by -28, then by only -16, and ends up at 4 to 584.
        if (gora + przesuniecie < 4) przesuniecie = 4 - gora;
        naglowekGora += przesuniecie;
        naglowekDol += przesuniecie;
        jednostkiDol += przesuniecie;
        dol += przesuniecie;
        gora += przesuniecie;
        // At its own place in Carrier, below the point panel: where the title
        // block reaches up into the panel it goes down clear of it, and where
        // the chart is too low for that it stands right of the panel instead.
        const QRect panel = StanOknaGlownego.ProstokatGroupBox3;
        // A box with an offset of its own is not moved out of the panel's way.
        const bool wlasneMiejsce = PrzesuniecieTabeliX == 0 && PrzesuniecieTabeliY == 0;
        if (!UkladMolliera() && wlasneMiejsce && StanOknaGlownego.GroupBox3Widoczny && !panel.isEmpty() &&
            QRect(QPoint(e[0], gora), QPoint(e[9], dol)).intersects(panel)) {
            const int wdol = panel.bottom() + 6 - gora;
            if (dol + wdol <= WysokoscWykresu - 28) {
                // The five heights must move by the same amount, or the rows would part from their
                // head.
                naglowekGora += wdol;
                naglowekDol += wdol;
                jednostkiDol += wdol;
                dol += wdol;
                gora += wdol;
            } else {
                const int wprawo = panel.right() + 12 - e[0];
                // Shifting all the edges equally keeps the column widths.
                for (int& k : e) k += wprawo;
            }
        }
    }

    if (!ObrazWykresu.isNull()) {
        QPainter p(&ObrazWykresu);
        const QColor tekst = KolorQt(KolorTekstuWykresu);
        // The shadow goes first; the head box and the rows then cover all but a strip along the
        // right and bottom.
        p.setPen(KolorQt(KolorCieniaTabeli));
        p.setBrush(KolorQt(KolorCieniaTabeli));
        p.drawRoundedRect(QRect(e[0] + 5, gora + 5, e[9] - e[0], dol - gora), 5, 5);
        p.setPen(tekst);
        p.setBrush(KolorQt(KolorNaglowkaTabeli));
        p.drawRoundedRect(QRect(e[0], gora, e[9] - e[0], jednostkiDol - gora), 5, 5);
        p.setBrush(Qt::NoBrush);

        p.setFont(tytulowa);
        p.drawText(QRect(e[0], gora + 3, e[9] - e[0], QFontMetrics(tytulowa).height()), Qt::AlignHCenter | Qt::AlignTop,
                   tytul);
        p.setFont(zwykla);
        Wysrodkuj(p, e[0], gora + T, e[9], gora + T + L, podtytul);
        p.setFont(pochyla);
        const QString linie[2] = {linia1, linia2};
        // j counts only the lines drawn, so linia2 moves up into the first place when linia1 is
        // empty, in step with the height reserved through F.
        int j = 0;
        for (const QString& l : linie) {
            if (l.isEmpty()) continue;
            ++j;
            Wysrodkuj(p, e[0], gora + T + j * L, e[9], gora + T + (j + 1) * L, l);
        }
        for (int i = 0; i < 9; ++i) {
            p.setFont(gruba);
            Wysrodkuj(p, e[size_t(i)], naglowekGora, e[size_t(i) + 1], naglowekDol, naglowki[size_t(i)]);
            p.setFont(jednostkowa);
            Wysrodkuj(p, e[size_t(i)], naglowekDol, e[size_t(i) + 1], jednostkiDol, jednostki[size_t(i)], -1);
        }
        p.setFont(zwykla);
        for (size_t k = 0; k < wiersze.size(); ++k) {
            const int wg = jednostkiDol + int(k) * R, wd = wg + R;
            // k starts at 0, so the first row takes the odd-row colour.
            const int tlo = (k % 2 == 0) ? KolorWierszaNieparzystego : KolorWierszaParzystego;
            for (size_t i = 0; i < 9; ++i) {
                p.setPen(tekst);
                p.setBrush(KolorQt(tlo));
                // The one-pixel outline falls on the right and bottom edges as well, so adjacent
                // cells share their border lines.
                p.drawRect(QRect(e[i], wg, e[i + 1] - e[i], wd - wg));
                Wysrodkuj(p, e[i], wg, e[i + 1], wd, wiersze[k].komorki[i]);
            }
        }
        RysujIkonePinezki(p, QRect(e[9] - 21, gora + 2, 14, 14), TabelaPrzypieta, KolorTekstuWykresu);
        RysujIkoneZwijania(p, QRect(e[9] - 38, gora + 2, 14, 14), TabelaAutoUkrywanie, KolorTekstuWykresu);
        p.setPen(QPen(tekst, 1));
        // Three diagonals of growing length form the grip in the corner; the first, with i = 0, is
        // a single point.
        for (int i = 0; i < 3; ++i) p.drawLine(e[9] - 4 * i - 2, dol - 2, e[9] - 2, dol - 4 * i - 2);
    }

    TObszaryTabeli& o = ObszaryTabeli;
    o.ramka = {e[0], gora, e[9], dol};
    for (size_t i = 0; i < 9; ++i) {
        o.kolumny[i] = {e[i], naglowekGora, e[i + 1], dol};
        o.podpowiedzi[i] = podpowiedzi[i];
    }
    o.ileKolumn = 9;
    // These must match the icon rectangles painted above: 14 px wide from e[9] - 21 ends at e[9] -
    // 7. Change both together, or clicks will miss the icons.
    o.pinezka = {e[9] - 21, gora + 2, e[9] - 7, gora + 16};
    o.zwijanie = {e[9] - 38, gora + 2, e[9] - 24, gora + 16};
    o.uchwytZwinietej = {};
    o.uchwytRozmiaru = {e[9] - 12, dol - 12, e[9], dol};
    StanOknaGlownego.ProstokatTabeli = o.ramka.qrect();
}
