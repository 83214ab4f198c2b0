// The SHR/eps protractor. Rays and ticks take their screen directions from the
// present chart scales, so the dial reads true in both layouts and any zoom.
#include "chart/protractor.h"
#include "chart/user_zones.h"
#include "chart/cursor_readout.h"

#include "chart/chart_document.h"
#include "chart/chart_grid.h"
#include "chart/chart_settings.h"
#include "chart/direction_lines.h"
#include "chart/drawing_elements.h"
#include "chart/drawing_layer.h"
#include "chart/point_commands.h"
#include "chart/process_lines.h"
#include "chart/redraw.h"
#include "chart/theme.h"
#include "chart/view.h"
#include "platform/numtext.h"
#include "core/interface_state.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

// A coordinate below 1 means that no place has been chosen, and PozycjaKatomierza then finds one
// itself. Dragging and unpinning write a real screen centre here.
QPoint KatomierzPolozenie(-1, -1);
// The radius in pixels, to which all the dial's proportions are tied. 95 is the size at which the
// label factor equals 1; stretching keeps it between 45 and 320.
int KatomierzPromien = 95;
// The centre as last drawn or dragged. (0, 0) stands for a dial not drawn yet, and the needle code
// draws nothing in that case.
QPoint KatomierzSrodek(0, 0);
bool KatomierzPrzypiety = false;
// The chart coordinates of a pinned centre. A T of -9000 or lower is taken as no anchor.
double KotwicaKatomierzaT = -9999, KotwicaKatomierzaX = -9999;
bool KatomierzPrzesuwany = false, KatomierzSkalowany = false;
bool KatomierzNajechany = false;
// The index of the corner handle under the cursor, clockwise from the top left as 0 to 3, or -1
// for none.
int UchwytKatomierzaPodKursorem = -1;
// Kept in kJ/kg whichever unit system is on, as the direction functions expect.
double EpsilonWskazowki = 0;
// The box of the dial used for hit tests, the frame and the pin button. It is empty while the dial
// is hidden, which also switches those hit tests off.
QRect ObszarKatomierza;
QRect PrzyciskPinezkiKatomierza;
std::array<QRect, 4> UchwytyKatomierza;
ProtractorHooks KatomierzHooks;
bool PrzesuwanieOpisu = false;
bool PrzesuwanieTabeli = false;
bool PrzesuwanieLegendyMapy = false;

namespace {

const double kSkalaSHR[] = {0.0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0};
const double kSkalaEpsSI[] = {-8000, -2000, 0, 1000, 2000, 2500, 3000, 4000, 6000, 12000};
const double kSkalaEpsIP[] = {-3400, -860, 0, 430, 860, 1075, 1290, 1720, 2580, 5160};


// Scales fonts and label distances with the dial. A radius of 190 gives 2, while the smallest
// radius of 45 would give 0.47 and is raised to 0.5.
double Wspolczynnik() { return std::clamp(KatomierzPromien / 95.0, 0.5, 4.0); }

bool NarzedzieAktywne() { return RodzajNarzedzia != 0; }

// Left and top inside, right and bottom one past, as the window system counts.
QRect Prostokat(int l, int t, int r, int b) { return QRect(l, t, r - l, b - t); }

// Finds the centre in order of strength: a set anchor of a pinned dial, then a place chosen by the
// user, then a default that avoids panels and enthalpy labels. It changes no state; RysujKatomierz
// stores the result.
QPoint PozycjaKatomierza()
{
    const int R = KatomierzPromien;
    const int W = SzerokoscWykresu, H = WysokoscWykresu;
    const TStanOknaGlownego& o = StanOknaGlownego;
    const bool mollier = UkladMolliera();
    // The default hangs 45 px under the first visible panel, Panel5 before Panel4. The +1 is there
    // because QRect::bottom() gives the last row inside the rectangle, not the one past it.
    QPoint c;
    if (o.Panel5Widoczny && !o.ProstokatPanel5.isEmpty())
        c = QPoint(o.ProstokatPanel5.left() + o.ProstokatPanel5.width() / 2, o.ProstokatPanel5.bottom() + 1 + 45);
    else if (o.Panel4Widoczny && !o.ProstokatPanel4.isEmpty())
        c = QPoint(o.ProstokatPanel4.left() + o.ProstokatPanel4.width() / 2, o.ProstokatPanel4.bottom() + 1 + 45);
    else
        c = mollier ? QPoint(W - R - 70, H - 20 - R - 70) : QPoint(R + 100, R + 60);

    if (KatomierzPolozenie.x() < 1 || KatomierzPolozenie.y() < 1) {
        // Its own place leaves the panels and the enthalpy labels readable.
        // (At the place it is drawn: the default below a panel low in the
        // image comes up inside it.)
        const auto zaslania = [R, W, H](QPoint s) {
            // The same limits as at the end of the function, so the test is made at the place
            // where the dial would really be drawn.
            s = QPoint(std::min(std::max(s.x(), R + 28), W - R - 8), std::min(std::max(s.y(), 40), H - 44 - R));
            if (CzyPaneleZaslaniajaKatomierz(s.x(), s.y())) return true;
            const QRect obszar = ObliczObszarKatomierza(s.x(), s.y());
            return std::any_of(ProstokatyOpisowEntalpii.begin(), ProstokatyOpisowEntalpii.end(),
                               [&obszar](const QRect& r) { return r.intersects(obszar); });
        };
        if (zaslania(c)) {
            // The four corners are tried in this order and the first free one is taken. If all are
            // covered, the default stays.
            const QPoint kandydaci[] = {{W - R - 70, H - 20 - R - 70}, {R + 100, H - 20 - R - 70}, {R + 100, R + 60},
                                        {W - R - 70, R + 60}};
            for (const QPoint& k : kandydaci)
                if (!zaslania(k)) {
                    c = k;
                    break;
                }
        }
    } else {
        c = KatomierzPolozenie;
    }
    // An anchored dial returns before the limits below, so zooming or panning may carry it partly
    // or wholly out of the image.
    if (KatomierzPrzypiety && KotwicaKatomierzaT > -9000) {
        int px, py;
        WykresNaEkran(KotwicaKatomierzaT, KotwicaKatomierzaX, px, py);
        return {px, py};
    }
    // Keeps the dial inside the image: with R = 95 and a width of 800, x stays within 123 to 697.
    // The upper limit is applied last, so it wins when the image is too small for both.
    c.setX(std::max(c.x(), R + 28));
    c.setX(std::min(c.x(), W - R - 8));
    c.setY(std::max(c.y(), 40));
    c.setY(std::min(c.y(), H - 44 - R));
    return c;
}

QColor KolorWskazowki() { return CiemnyMotyw ? QColor(255, 88, 88) : QColor(255, 0, 0); }

// Text centred on (x, y).
void Wysrodkowany(QPainter& p, int x, int y, const QString& tekst)
{
    const QFontMetrics fm(p.font());
    // The width comes from the chart's own text measure. Two spare pixels are added to the
    // rectangle so that the last character is not clipped.
    const int w = SzerokoscTekstuWykresu(p.font(), tekst), h = fm.height();
    p.drawText(QRect(x - w / 2, y - h / 2, w + 2, h), Qt::AlignLeft | Qt::AlignTop, tekst);
}

}  // namespace

// The box reaches from the titles above the centre line to the labels below the rim. With R = 95
// and centre (200, 200) it starts at (99, 162) and is 202 wide and 155 high. It depends on the
// present radius, so it has to be computed again after each change of size.
QRect ObliczObszarKatomierza(int cx, int cy)
{
    const int R = KatomierzPromien;
    const double k = Wspolczynnik();
    return Prostokat(cx - R - 6, cy - RndPx(38 * k), cx + R + 6, cy + R + RndPx(22 * k));
}

// Tests the dial's box at the given centre, not at the present one, so that places can be tried
// before one is taken. Hidden or empty panels are skipped.
bool CzyPaneleZaslaniajaKatomierz(int cx, int cy)
{
    const QRect obszar = ObliczObszarKatomierza(cx, cy);
    const TStanOknaGlownego& o = StanOknaGlownego;
    const std::pair<bool, QRect> panele[] = {{o.GroupBox3Widoczny, o.ProstokatGroupBox3},
                                             {o.Panel4Widoczny, o.ProstokatPanel4},
                                             {o.Panel5Widoczny, o.ProstokatPanel5}};
    for (const auto& [widoczny, r] : panele)
        if (widoczny && !r.isEmpty() && r.intersects(obszar)) return true;
    return false;
}

// Draws the whole dial into the chart image and renews the state that the mouse code relies on:
// visibility, centre, box, pin button and handles. The needle is not drawn here, since it changes
// with the cursor and has its own function.
void RysujKatomierz()
{
    KatomierzWidoczny = StanOknaGlownego.CheckBox10;
    if (!KatomierzWidoczny) {
        ObszarKatomierza = QRect();
        KatomierzZaznaczony = false;
        return;
    }
    if (NarzedzieAktywne()) KatomierzZaznaczony = false;
    // Without positive scales the ray directions have no meaning. The return leaves the centre and
    // box from the last drawing as they were.
    if (!(SkalaPozioma > 0 && SkalaPionowa > 0) || ObrazWykresu.isNull()) return;

    const int R = KatomierzPromien, r = RndPx(0.7 * R);
    const double k = Wspolczynnik();
    const QPoint c = PozycjaKatomierza();
    const int cx = c.x(), cy = c.y();
    KatomierzSrodek = c;
    ObszarKatomierza = ObliczObszarKatomierza(cx, cy);
    const QColor tekst = KolorQt(KolorTekstuWykresu);

    {
        QPainter p(&ObrazWykresu);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(Qt::NoPen);
        // Half-discs above the centre line: the shadow (light theme), then the plate.
        if (!CiemnyMotyw) {
            p.setBrush(QColor(221, 221, 221));
            p.drawPie(QRect(cx - R + 1, cy - R + 1, 2 * R + 4, 2 * R + 4), 0, 180 * 16);
        }
        p.setBrush(KolorQt(KolorTlaWykresu));
        p.drawPie(QRect(cx - R - 2, cy - R - 2, 2 * R + 4, 2 * R + 4), 0, 180 * 16);
    }

    // The painter of the plate has ended with its block, and the next one opens only after the
    // layer is closed, so the painters of this function do not overlap on the image.
    RozpocznijWarstweGDIPlus();
    std::array<QPoint, 91> luk, lukWewnetrzny;
    for (int i = 0; i <= 90; ++i) {
        // Steps of 2 degrees from 0 to 180. Screen y grows downwards, so adding the sine puts the
        // arcs below the centre line: at i = 45 the outer point is (cx, cy + R).
        const double a = 2.0 * i * M_PI / 180;
        luk[size_t(i)] = QPoint(cx + RndPx(R * std::cos(a)), cy + RndPx(R * std::sin(a)));
        lukWewnetrzny[size_t(i)] = QPoint(cx + RndPx(r * std::cos(a)), cy + RndPx(r * std::sin(a)));
    }
    RysujLamanaWarstwy(luk.data(), 91, KolorTekstuWykresu, 2);
    RysujLamanaWarstwy(lukWewnetrzny.data(), 91, KolorTekstuWykresu, 1);
    RysujLinieWarstwy(cx - R, cy, cx + R, cy, KolorTekstuWykresu, 2);
    for (double s : kSkalaSHR) {
        double dx, dy;
        KierunekLiniiSHR(s, dx, dy);
        // 0, 0.5 and 1 get a thick ray from the centre, the others a thin mark between the two
        // arcs. 0.5 is compared with a tolerance, the ends exactly, as they come straight from the
        // table.
        const bool glowny = s == 0 || std::fabs(s - 0.5) <= 0.001 || s == 1;
        if (glowny) RysujLinieWarstwy(cx, cy, cx + RndPx(R * dx), cy + RndPx(R * dy), KolorTekstuWykresu, 2);
        else
            RysujLinieWarstwy(cx + RndPx(r * dx), cy + RndPx(r * dy), cx + RndPx(R * dx), cy + RndPx(R * dy),
                              KolorTekstuWykresu, 1);
    }
    const bool ip = core::CzyIP();
    for (int i = 0; i < 10; ++i) {
        const double v = ip ? kSkalaEpsIP[i] : kSkalaEpsSI[i];
        double dx, dy;
        // The direction function takes kJ/kg, so IP values are multiplied by 2.326 for the angle
        // only; the label printed later keeps the Btu/lb number.
        KierunekLiniiEpsilon(ip ? v * 2.326 : v, dx, dy);
        RysujLinieWarstwy(cx + RndPx((r - 10) * dx), cy + RndPx((r - 10) * dy), cx + RndPx(r * dx), cy + RndPx(r * dy),
                          KolorTekstuWykresu, 1);
    }
    ZakonczWarstweGDIPlus();

    QPainter p(&ObrazWykresu);
    p.setPen(tekst);
    p.setBrush(Qt::NoBrush);
    for (double s : kSkalaSHR) {
        double dx, dy;
        KierunekLiniiSHR(s, dx, dy);
        const bool glowny = s == 0 || std::fabs(s - 0.5) <= 0.001 || s == 1;
        // The distance from the rim and the font grow with the dial, but the font stops at 9 px so
        // that a small dial stays readable.
        p.setFont(CzcionkaWykresu(QStringLiteral("Tahoma"), std::max(9, RndPx(12 * k)), glowny));
        Wysrodkowany(p, cx + RndPx((R + 14 * k) * dx), cy + RndPx((R + 14 * k) * dy), numtext::FormatFloat("0.0", s));
    }
    p.setFont(CzcionkaWykresu(QStringLiteral("Tahoma"), std::max(8, RndPx(10 * k))));
    for (int i = 0; i < 10; ++i) {
        const double v = ip ? kSkalaEpsIP[i] : kSkalaEpsSI[i];
        double dx, dy;
        KierunekLiniiEpsilon(ip ? v * 2.326 : v, dx, dy);
        Wysrodkowany(p, cx + RndPx((r - 22 * k) * dx), cy + RndPx((r - 22 * k) * dy), QString::number(RndPx(v)));
    }
    // Centres a line of text on cx with its top edge at gora, unlike Wysrodkowany, which centres
    // it vertically as well.
    const auto tytul = [&](const QString& t, int gora, bool gruby, int wys) {
        p.setFont(CzcionkaWykresu(QStringLiteral("Tahoma"), wys, gruby));
        const QFontMetrics fm(p.font());
        const int w = SzerokoscTekstuWykresu(p.font(), t);
        p.drawText(QRect(cx - w / 2, gora, w + 2, fm.height()), Qt::AlignLeft | Qt::AlignTop, t);
    };
    tytul(QStringLiteral("SHR = Qs / Qt"), cy - RndPx(32 * k), true, std::max(9, RndPx(12 * k)));
    tytul(ip ? QStringLiteral("eps = dh/dx [Btu/lb]") : QStringLiteral("eps = dh/dx [kJ/kg]"), cy - RndPx(17 * k), false,
          std::max(8, RndPx(10 * k)));
    p.setBrush(tekst);
    const int kropka = std::max(3, RndPx(3 * k));
    p.drawEllipse(QPoint(cx, cy), kropka, kropka);

    const QRect& o = ObszarKatomierza;
    const int prawa = o.x() + o.width(), gora = o.y(), dol = o.y() + o.height(), lewa = o.x();
    // A 14 px square in the top right corner of the box, kept so that clicks, hints and the menu
    // test the same place that was drawn.
    PrzyciskPinezkiKatomierza = Prostokat(prawa - 21, gora + 2, prawa - 7, gora + 16);
    RysujIkonePinezki(p, PrzyciskPinezkiKatomierza, KatomierzPrzypiety, KolorTekstuWykresu);
    // Emptied at each drawing and filled only for a selected dial, so handles from an earlier
    // selection cannot be caught.
    UchwytyKatomierza.fill(QRect());
    if (KatomierzZaznaczony) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(128, 128, 128), 1, Qt::DotLine));
        // drawRect with a 1 px pen covers one pixel more than the width and height, hence the -1
        // to stay inside the box.
        p.drawRect(o.adjusted(0, 0, -1, -1));
        // Clockwise from the top left. KursorNadWykresem chooses the diagonal cursors by these
        // indices, so the order has to stay.
        UchwytyKatomierza = {Prostokat(lewa, gora, lewa + 8, gora + 8), Prostokat(prawa - 8, gora, prawa, gora + 8),
                             Prostokat(prawa - 8, dol - 8, prawa, dol), Prostokat(lewa, dol - 8, lewa + 8, dol)};
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::white);
        for (const QRect& u : UchwytyKatomierza) p.drawRect(u.adjusted(0, 0, -1, -1));
    }
}

// An exception must not stop the rest of the drawing. The emptied box then makes the dial take no
// clicks and lets no line be laid from it.
void RysujKatomierzBezpiecznie()
{
    try {
        RysujKatomierz();
    } catch (...) {
        ObszarKatomierza = QRect();
    }
}

// Draws the needle and its label over the finished dial, at the centre stored by RysujKatomierz.
// It does not remove an earlier needle; OdswiezObszarKatomierza does that by restoring the
// background first.
void RysujWskazowkeKatomierza()
{
    const int R = KatomierzPromien;
    if (!KatomierzWidoczny || TrybBialejKartki || !WskazowkaAktywna || KatomierzSrodek == QPoint(0, 0) || R <= 44 ||
        ObrazWykresu.isNull())
        return;
    double dx, dy;
    KierunekLiniiEpsilon(EpsilonWskazowki, dx, dy);
    const int cx = KatomierzSrodek.x(), cy = KatomierzSrodek.y();
    QPainter p(&ObrazWykresu);
    p.setPen(QPen(KolorWskazowki(), 2));
    // The needle runs through the centre to both sides, as a direction on the chart has no single
    // end.
    p.drawLine(cx - RndPx(R * dx), cy - RndPx(R * dy), cx + RndPx(R * dx), cy + RndPx(R * dy));
    QString tekst = QStringLiteral("eps = ") + numtext::FormatFloat("0", EpsilonWskazowki) + QStringLiteral(" kJ/kg");
    bool wazne = false;
    const double shr = ObliczSHRZEpsilon(EpsilonWskazowki, wazne);
    // The SHR is added only when the conversion reports a valid value; otherwise the label shows
    // eps alone.
    if (wazne) tekst += QStringLiteral("   SHR = ") + numtext::FormatFloat("0.00", shr);
    QFont f = CzcionkaWykresu(QStringLiteral("Tahoma"), 12, true);
    p.setFont(f);
    const QFontMetrics fm(f);
    const int w = fm.horizontalAdvance(tekst);
    const QRect ramka(cx - w / 2, cy + 6, w + 2, fm.height());
    p.fillRect(ramka, CiemnyMotyw ? QColor(40, 40, 40) : QColor(Qt::white));
    p.drawText(ramka, Qt::AlignLeft | Qt::AlignTop, tekst);
}

// Moves the needle without redrawing the chart: the area round the dial is copied back from the
// clean image, which wipes the old needle, and then the new one is drawn. It does nothing while
// that copy is out of date.
void OdswiezObszarKatomierza()
{
    if (!KopiaObrazuWykresuAktualna || KopiaObrazuWykresu.isNull() || KatomierzSrodek == QPoint(0, 0) ||
        ObrazWykresu.isNull())
        return;
    const int R = KatomierzPromien, cx = KatomierzSrodek.x(), cy = KatomierzSrodek.y();
    // Covers the full circle, not just the lower half, because the needle crosses the centre. The
    // cut to the image bounds matters near the edges.
    const QRect obszar = Prostokat(cx - R - 3, cy - R - 3, cx + R + 3, cy + R + 26).intersected(ObrazWykresu.rect());
    if (obszar.isEmpty()) return;
    {
        QPainter p(&ObrazWykresu);
        // Source mode replaces the pixels, alpha included, instead of blending them over the old
        // needle. The painter closes with its block before the needle opens its own on the same
        // image.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(obszar.topLeft(), KopiaObrazuWykresu, obszar);
    }
    RysujWskazowkeKatomierza();
    if (KatomierzHooks.odswiezObszar) KatomierzHooks.odswiezObszar(obszar);
}

int ZnajdzUchwytKatomierza(int x, int y)
{
    if (!KatomierzWidoczny || !KatomierzZaznaczony) return -1;
    // Each 8 px handle is widened by 4 px on every side, so it can be caught within a 16 px
    // square. Where two would overlap, the lower index wins.
    for (int i = 0; i < 4; ++i)
        if (!UchwytyKatomierza[size_t(i)].isEmpty() && UchwytyKatomierza[size_t(i)].adjusted(-4, -4, 4, 4).contains(x, y))
            return i;
    return -1;
}

bool CzyKursorNaKatomierzu(int x, int y)
{
    return KatomierzWidoczny && !TrybBialejKartki && ObszarKatomierza.contains(x, y);
}

void WyczyscPrzyciskPinezkiKatomierza() { PrzyciskPinezkiKatomierza = QRect(); }

// Gathers the drag flags of the dial, the table, the labels and the other movable items into one
// answer.
bool CzyTrwaPrzeciaganie()
{
    return KatomierzPrzesuwany || KatomierzSkalowany || PrzesuwanieOpisu || PrzesuwanieTabeli || PrzesuwanieSchematu ||
           PrzesuwanieLegendyMapy;
}

namespace {

// The cursor's distance from the centre at the press. Subtracting it during the drag keeps the
// dial from jumping its centre to the cursor.
QPoint PrzesuniecieChwytu;
double PromienPoczatkowy = 95, OdlegloscPoczatkowa = 5;

}  // namespace

// Renews the hover state on each move in a fixed order: handle first, since hovering excludes it,
// then the needle, then the partial refresh if the needle has changed.
void KatomierzRuchMyszy(int x, int y)
{
    PokazZnacznikiMglyILodu(x, y);
    UchwytKatomierzaPodKursorem = ZnajdzUchwytKatomierza(x, y);
    KatomierzNajechany = UchwytKatomierzaPodKursorem < 0 && CzyKursorNaKatomierzu(x, y) && !NarzedzieAktywne();
    const bool bylaAktywna = WskazowkaAktywna;
    const double bylEps = EpsilonWskazowki;
    const double d = std::hypot(double(x - KatomierzSrodek.x()), double(y - KatomierzSrodek.y()));
    // The needle works in a ring from 6 px off the centre, where a direction is still clear, to 16
    // px beyond the rim, over the labels. With R = 95 that means distances from 6 to 111.
    WskazowkaAktywna = KatomierzWidoczny && !NarzedzieAktywne() && !TrybBialejKartki && !KatomierzPrzesuwany &&
                       !KatomierzSkalowany && d >= 6 && d <= KatomierzPromien + 16;
    if (WskazowkaAktywna) EpsilonWskazowki = EpsilonZKierunku(x - KatomierzSrodek.x(), y - KatomierzSrodek.y());
    // Refreshes when the needle appears or vanishes, or when eps differs from the previous move by
    // more than 0.5 kJ/kg, which spares the copying for tiny movements.
    if (WskazowkaAktywna != bylaAktywna || (WskazowkaAktywna && std::fabs(EpsilonWskazowki - bylEps) > 0.5)) {
        try {
            OdswiezObszarKatomierza();
        } catch (...) {
        }
    }
}

// Returns true when the press is used up here, and false to let it go on to the rest of the chart.
// The order of the tests is pin, handle, new line, then selecting and dragging.
bool KatomierzKlikniecie(int x, int y)
{
    const int R = KatomierzPromien, cx = KatomierzSrodek.x(), cy = KatomierzSrodek.y();
    // The pin button and the corner handles lie within the needle's reach: they
    // are served first, so that a hover before the click does not turn them
    // into a line.
    // The box takes no press while a tool, the zone polygon or a first corner is on.
    const bool wolny = !NarzedzieAktywne() && !RysowanieStrefy && !PierwszyNaroznik;
    if (KatomierzWidoczny && wolny) {
        if (PrzyciskPinezkiKatomierza.contains(x, y)) {
            PrzelaczPrzypiecieKatomierza();
            PominKlikniecie = true;
            return true;
        }
        const int uchwyt = ZnajdzUchwytKatomierza(x, y);
        if (uchwyt >= 0) {
            KatomierzSkalowany = true;
            PromienPoczatkowy = R;
            // The later radius is divided by this distance, so it is held at 5 px or more.
            OdlegloscPoczatkowa = std::max(5.0, std::hypot(double(x - cx), double(y - cy)));
            // The XOR frame is erased by drawing it again at the same place, so each drawing needs
            // its pair before the box changes.
            RysujProstokatXOR(ObszarKatomierza);
            PominKlikniecie = true;
            return true;
        }
    }
    // Before the first redraw the dial has no place and the chart no scale: no line.
    const bool wykresGotowy = SkalaPozioma != 0 && SkalaPionowa != 0 && !ObszarKatomierza.isEmpty();
    if (WskazowkaAktywna && !NarzedzieAktywne() && wykresGotowy) {
        double dx, dy;
        KierunekLiniiEpsilon(EpsilonWskazowki, dx, dy);
        double t1, x1, t2, x2;
        // The line is laid 8 radii to each side of the centre, 760 px for R = 95, so that it
        // reaches well past the dial. It is stored in chart coordinates and so follows the zoom.
        EkranNaWykres(cx - RndPx(8 * R * dx), cy - RndPx(8 * R * dy), t1, x1);
        EkranNaWykres(cx + RndPx(8 * R * dx), cy + RndPx(8 * R * dy), t2, x2);
        if (!std::isfinite(t1) || !std::isfinite(x1) || !std::isfinite(t2) || !std::isfinite(x2)) return false;
        const int n = DodajElementRysunku(2, t1, x1, t2, x2);
        // Zero means the list is full. The press still counts as used, but the chart is not marked
        // as changed and the needle stays on.
        if (n == 0) {
            if (KatomierzHooks.asystentOdpowiedz)
                KatomierzHooks.asystentOdpowiedz(QString::fromUtf8(
                    core::CzyPolski() ? "Nie moge dolozyc kolejnej linii - lista elementow rysunkowych jest pelna."
                                       : "Cannot add another line - the drawing element list is full."));
            return true;
        }
        Elementy[n].Tekst = "SHR";
        WykresZmieniony = true;
        if (KatomierzHooks.zapiszLogAsystenta)
            KatomierzHooks.zapiszLogAsystenta(QStringLiteral("KATOMIERZ"),
                                              QStringLiteral("linia z przybornika, eps=") +
                                                  numtext::FormatFloat("0.0", EpsilonWskazowki) +
                                                  QStringLiteral(" kJ/kg (klik na tarczy)"));
        // Switched off before the redraw, so that the fresh image does not come with a needle over
        // the new line.
        WskazowkaAktywna = false;
        PominKlikniecie = true;
        try {
            PrzerysujWykres();
        } catch (...) {
        }
        return true;
    }
    if (!KatomierzWidoczny || !wolny) return false;
    // After a hover the needle's ring has already been served by the branch above, so what is left
    // for selecting is mainly the spot near the centre and the corners of the box beyond the ring.
    if (CzyKursorNaKatomierzu(x, y)) {
        KatomierzZaznaczony = true;
        PominKlikniecie = true;
        // Pinned it only gets selected; loose, its drag starts with its frame.
        PrzerysujWykres();
        if (!KatomierzPrzypiety) {
            KatomierzPrzesuwany = true;
            PrzesuniecieChwytu = QPoint(x, y) - KatomierzSrodek;
            RysujProstokatXOR(ObszarKatomierza);
        }
        return true;
    }
    // A press outside clears the selection but returns false, so the same press can still serve
    // something else.
    if (KatomierzZaznaczony) {
        KatomierzZaznaczony = false;
        PrzerysujWykres();
    }
    return false;
}

void KatomierzPrzeciaganie(int x, int y)
{
    if (KatomierzPrzesuwany) {
        const QPoint c(x - PrzesuniecieChwytu.x(), y - PrzesuniecieChwytu.y());
        // Without movement the frame stays as it is; redrawing it would only flicker.
        if (c == KatomierzSrodek) return;
        RysujProstokatXOR(ObszarKatomierza);
        ObszarKatomierza.translate(c - KatomierzSrodek);
        RysujProstokatXOR(ObszarKatomierza);
        KatomierzSrodek = c;
        // Makes the dragged place the chosen one. The next drawing still brings it inside the
        // image limits.
        KatomierzPolozenie = c;
    } else if (KatomierzSkalowany) {
        const double d = std::hypot(double(x - KatomierzSrodek.x()), double(y - KatomierzSrodek.y()));
        // The radius grows in proportion to the distance from the centre: starting at 95 with the
        // cursor 100 px away, a pull to 200 px gives 190. The clamp keeps it within 45 to 320.
        const int r = std::clamp(RndPx(PromienPoczatkowy * d / OdlegloscPoczatkowa), 45, 320);
        if (r == KatomierzPromien) return;
        KatomierzPromien = r;
        // The stored box still has the old size here, so this call erases the old frame. Only then
        // is the box computed from the new radius and drawn.
        RysujProstokatXOR(ObszarKatomierza);
        ObszarKatomierza = ObliczObszarKatomierza(KatomierzSrodek.x(), KatomierzSrodek.y());
        RysujProstokatXOR(ObszarKatomierza);
    }
}

void KatomierzPuszczenie()
{
    if (!KatomierzPrzesuwany && !KatomierzSkalowany) return;
    // Takes off the last frame before the flags are cleared and the dial is drawn at its new place
    // or size.
    RysujProstokatXOR(ObszarKatomierza);
    KatomierzPrzesuwany = KatomierzSkalowany = false;
    PrzerysujWykres();
}

void KatomierzOpuszczenieWykresu()
{
    UkryjZnacznikiMglyILodu();
    if (!WskazowkaAktywna) return;
    // Cleared before the refresh, so the area is restored from the copy and no needle is drawn
    // back on it.
    WskazowkaAktywna = false;
    try {
        OdswiezObszarKatomierza();
    } catch (...) {
    }
}

void PrzelaczPrzypiecieKatomierza()
{
    if (!KatomierzPrzypiety) {
        // Pinning turns the present screen centre into chart coordinates, so the dial stays where
        // it is and moves only with later zooming or panning.
        EkranNaWykres(KatomierzSrodek.x(), KatomierzSrodek.y(), KotwicaKatomierzaT, KotwicaKatomierzaX);
        KatomierzPrzypiety = true;
    } else {
        KatomierzPrzypiety = false;
        // The anchored place becomes the chosen screen place; otherwise the dial would jump back
        // to where it stood before it was pinned.
        KatomierzPolozenie = KatomierzSrodek;
    }
    PrzerysujWykres();
}

// Brings back the automatic place and the basic size. The pin and its anchor are left alone, so a
// pinned dial goes on following its anchor. Nothing is redrawn here; that is up to the caller.
void ResetKatomierzaPoZmianieUkladu()
{
    KatomierzPolozenie = QPoint(-1, -1);
    KatomierzPromien = 95;
    KatomierzZaznaczony = false;
}

QString PodpowiedzPinezkiKatomierza()
{
    return QString::fromUtf8(
        core::CzyPolski()
            ? "Pinezka - odpieta: katomierz stoi w miejscu EKRANU (jak dotad); zapieta: katomierz PRZYPIETY DO WYKRESU - "
              "jedzie z zoomem i przewijaniem."
            : "Pin - released: the protractor stays at its SCREEN position; pinned: it is ATTACHED TO THE CHART and "
              "moves with zoom and panning.");
}

// The caller's list of typical values is appended unchanged as the last part of the hint, so it
// has to bring its own line breaks.
QString PodpowiedzKatomierza(const QString& typoweSHR)
{
    const QString nl = QStringLiteral("\r\n");
    if (core::CzyPolski())
        return QStringLiteral("KATOMIERZ SHR / EPSILON") + nl +
               QStringLiteral("Przeciagnij, aby przesunac. Kliknij, aby zaznaczyc, potem rozciagnij") + nl +
               QStringLiteral("za narozniki - opisy skaluja sie razem z tarcza.") + nl +
               QStringLiteral("Pinezka blokuje polozenie. Ukryjesz komenda \"ukryj katomierz\".") + nl +
               QStringLiteral("Kliknij na tarczy, aby zalozyc linie SHR o wskazanym nachyleniu.") + nl + nl +
               QStringLiteral("TYPOWE WARTOSCI SHR") + nl + typoweSHR;
    return QStringLiteral("SHR / EPSILON PROTRACTOR") + nl +
           QStringLiteral("Drag to move. Click to select, then stretch by the corner handles") + nl +
           QStringLiteral("- the labels scale with the dial.") + nl +
           QStringLiteral("The pin locks its position. Hide it with the \"ukryj katomierz\" command.") + nl +
           QStringLiteral("Click on the dial to lay down an SHR line at the indicated slope.") + nl + nl +
           QStringLiteral("TYPICAL SHR VALUES") + nl + typoweSHR;
}

// The text names what the click will do, which is the opposite of the present state.
QString PozycjaMenuPrzypieciaKatomierza()
{
    if (KatomierzPrzypiety)
        return core::CzyPolski() ? QStringLiteral("Odepnij katomierz od wykresu (pinezka)")
                                  : QStringLiteral("Unpin the protractor from the chart");
    return core::CzyPolski() ? QStringLiteral("Przypnij katomierz do wykresu (pinezka)")
                              : QStringLiteral("Pin the protractor to the chart");
}

QString PozycjaMenuUkryciaKatomierza()
{
    return core::CzyPolski() ? QStringLiteral("Ukryj katomierz") : QStringLiteral("Hide the protractor");
}

void UkryjKatomierz()
{
    // The check box is the source of visibility: RysujKatomierz reads it and then clears the box
    // and the selection. Setting KatomierzWidoczny alone would be undone by the next drawing.
    StanOknaGlownego.CheckBox10 = false;
    if (ChartHooks.zastosujStanOkna) ChartHooks.zastosujStanOkna();
    PrzerysujWykres();
}

bool CzyMenuKatomierzaPodKursorem(int x, int y)
{
    return CzyKursorNaKatomierzu(x, y) || (KatomierzWidoczny && PrzyciskPinezkiKatomierza.contains(x, y));
}

// The first match decides, from the needle through a direction line and the handles to the dial
// itself. It relies on the state left by KatomierzRuchMyszy, so that has to run first for the same
// position.
Qt::CursorShape KursorNadWykresem(int x, int y)
{
    if (WskazowkaAktywna) return Qt::CrossCursor;
    if (ZnajdzLinieKierunkowaPodKursorem(x, y) > 0) return Qt::PointingHandCursor;
    if (UchwytKatomierzaPodKursorem == 0 || UchwytKatomierzaPodKursorem == 2) return Qt::SizeFDiagCursor;
    if (UchwytKatomierzaPodKursorem == 1 || UchwytKatomierzaPodKursorem == 3) return Qt::SizeBDiagCursor;
    if (KatomierzNajechany) return Qt::SizeAllCursor;
    return Qt::ArrowCursor;
}

QString PodpowiedzNadKatomierzem(int x, int y, const QString& typoweSHR)
{
    if (NarzedzieAktywne() || !KatomierzWidoczny || TrybBialejKartki) return {};
    // The pin button lies inside the dial's box, so it has to be tested first or its own hint
    // would never show.
    if (PrzyciskPinezkiKatomierza.contains(x, y)) return PodpowiedzPinezkiKatomierza();
    if (CzyKursorNaKatomierzu(x, y)) return PodpowiedzKatomierza(typoweSHR);
    return {};
}
