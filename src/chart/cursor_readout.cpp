// Cursor read-out and chart drags. The read-out follows the humid-air routines
// at the chart pressure; the drags draw XOR frames on the chart image and the
// previews start from the copy of the finished chart.
#include "chart/cursor_readout.h"
#include "chart/side_panels.h"

#include "chart/chart_document.h"
#include "chart/chart_settings.h"
#include "chart/drawing_layer.h"
#include "chart/point_labels.h"
#include "chart/protractor.h"
#include "chart/redraw.h"
#include "chart/table_box.h"
#include "chart/theme.h"
#include "chart/view.h"
#include "platform/settings_store.h"
#include "chart/refresh.h"
#include "chart/point_commands.h"
#include "physics/converters.h"
#include "physics/humid_air.h"
#include "platform/numtext.h"
#include "core/interface_state.h"

#include <QElapsedTimer>
#include <QPainter>

#include <cmath>

// Turns mouse positions into air-state read-outs and runs the drags, stretches and button presses
// on the chart. For the read-out, KursorNaWykres converts pixels to t and x, ObliczOdczytKursora
// fills StanBiezacy from such a pair, and TekstyOdczytuKursora formats it. Each gesture has a
// start, a move and an end step tied together by a global flag and a remembered frame. An XOR
// frame is removed by drawing the same rectangle again, so every draw needs its matching second
// draw before the frame changes or the gesture ends.
TStanPowietrza StanBiezacy;
QPoint PozycjaKursora;
// Lies far enough in the past for the first request to pass the 15 ms gate even when the clock
// still reads 0.
std::int64_t OstatniOdczytKursora = -1000;
// The clock is a replaceable function returning milliseconds. The default timer starts on its
// first call and counts elapsed time, so changes of the system time do not disturb it.
std::function<std::int64_t()> ZegarOdczytuKursora = [] {
    static QElapsedTimer zegar = [] {
        QElapsedTimer z;
        z.start();
        return z;
    }();
    return std::int64_t(zegar.elapsed());
};
int PunktPodKursorem = 0;
bool PrzesuwaniePunktu = false;
int PrzesuwanyOpis = 0;
QRect RamkaOpisu;
bool OpisZostalPrzesuniety = false;

namespace {

// Last mouse position handled by a label, table or diagram drag. The three share it, so only one
// of them can run at a time; each start sets it and each real move advances it.
QPoint OstatniaMysz;
QRect RamkaTabeli;
bool TabelaPrzesunieta = false;

QString Wartosc(double v, int miejsca) { return numtext::FloatToStr(numtext::RoundHalfEven(v, miejsca)); }

}  // namespace

void KursorNaWykres(int cx, int cy, int wysokosc, double& t, double& x)
{
    const TZakresOsi& z = ZakresOsi;
    if (UkladMolliera()) {
        // Here x runs to the right and t upwards, with a 20 pixel margin. With XMin 0 and 20
        // pixels per g/kg, cx 220 gives 10 g/kg, stored as 0.010 kg/kg. With TMin -30, height 600
        // and 10 pixels per degree, cy 180 gives 400 / 10 - 30 = 10 degrees.
        x = (z.XMin + (cx - 20) / SkalaPozioma) / 1000;
        t = z.TMin + (wysokosc - cy - 20) / SkalaPionowa;
    } else {
        // The axes change places: t runs to the right, and x falls from XMax at pixel row 40
        // downwards, so the height is not needed.
        x = z.XMax / 1000.0 - (cy - 40) / SkalaPionowa / 1000;
        t = z.TMin + (cx - 20) / SkalaPozioma;
    }
    // Written as a negated test so that NaN is replaced too, along with zero and negative values
    // left of or below the axis.
    if (!(x > 0)) x = 0.000001;
}

void ObliczOdczytKursora(double t, double x)
{
    // Repeats the floor because this routine can be called with an x that did not come from
    // KursorNaWykres.
    if (!(x > 0)) x = 0.000001;
    const double p = CisnienieBarometryczne;
    // A reference, so the results go straight into the shared StanBiezacy. The order below
    // matters: RH needs Ps, Pp needs the limited RH, and Pg needs Pp.
    TStanPowietrza& s = StanBiezacy;
    s.T = t;
    s.X = x;
    s.H = entalpia_hx(x, t);
    s.Ro = gestosc(x, t, p);
    s.Ps = cisnienie_nasycenia(t);
    s.RH = wilgotnosc(x, s.Ps, p);
    // Beyond saturation, or when the result is NaN, the humidity is held at 1, which makes the
    // vapour pressure equal to the saturation pressure.
    if (!(s.RH < 1)) s.RH = 1;
    s.Pp = s.RH * s.Ps;
    s.Pg = p - s.Pp;
    s.TR = punkt_rosy(x, p);
    // Finds the wet-bulb temperature by cooling at constant enthalpy in steps of 0.01 degree until
    // the air is saturated. Going from 40 down to 15 degrees takes about 2500 steps, so one call
    // is not cheap.
    double tm = t;
    for (;;) {
        tm -= 0.01;
        const double xm = wilgoc_z_entalpii(s.H, tm);
        const double rh = wilgotnosc(xm, cisnienie_nasycenia(tm), p);
        // The negated comparison also ends the search on NaN, and the -100 limit ends it when
        // saturation is never reached.
        if (!(rh < 1) || tm < -100) break;
    }
    // Steps back to the last temperature that was not yet saturated. If the first step already
    // saturates, this is t itself.
    s.TM = tm + 0.01;
}

std::array<QString, 9> TekstyOdczytuKursora(const TStanPowietrza& s)
{
    // Both branches must keep the same nine places: moisture, temperature, enthalpy, density,
    // humidity in percent, vapour pressure, dry-air pressure, dew point and wet bulb. Pressures in
    // inches of mercury are small numbers, hence four decimals instead of one: 1000 Pa is about
    // 0.2953.
    if (core::CzyIP())
        return {Wartosc(X2W(1000 * s.X), 2), Wartosc(T2F(s.T), 2), Wartosc(I2H(s.H), 1), Wartosc(RO2D(s.Ro), 3),
                Wartosc(100 * s.RH, 1),      Wartosc(PA2INHG(s.Pp), 4), Wartosc(PA2INHG(s.Pg), 4),
                Wartosc(T2F(s.TR), 1),       Wartosc(T2F(s.TM), 1)};
    return {Wartosc(1000 * s.X, 2), Wartosc(s.T, 2),  Wartosc(s.H, 1),  Wartosc(s.Ro, 3), Wartosc(100 * s.RH, 1),
            Wartosc(s.Pp, 1),       Wartosc(s.Pg, 1), Wartosc(s.TR, 1), Wartosc(s.TM, 1)};
}

std::array<QString, 9> TekstyOdczytuKursora() { return TekstyOdczytuKursora(StanBiezacy); }

bool CzasNaOdczytKursora(bool trwaPrzeciaganie)
{
    const std::int64_t teraz = ZegarOdczytuKursora();
    // A refused request leaves the stored time alone, so the wait counts from the last accepted
    // one: 14 ms later is refused, 15 ms later passes. A running drag always passes, yet still
    // renews the time.
    if (!trwaPrzeciaganie && teraz - OstatniOdczytKursora < 15) return false;
    OstatniOdczytKursora = teraz;
    return true;
}

int ZnajdzPunktDoOdczytu(double t, double x, bool& naZewnatrz)
{
    naZewnatrz = false;
    // Points count from 1, and the limit keeps the loop inside the array when IlePunktow is
    // larger. The first point within both tolerances wins, even if a later one is nearer.
    for (int i = 1; i <= std::min(IlePunktow, MaksPunktow); ++i) {
        const TPunktWykresu& p = Wykres.Punkty[i];
        // The bounds hold exactly: a rounding of the last bit does not move them.
        if (std::fabs(p.X - x) > 0.00015 + 1e-12) {
            // Records that a point missed on x. A point that passes on x but misses on t leaves
            // the flag as it was, a hit clears it, and with no points it stays false.
            naZewnatrz = true;
            continue;
        }
        if (std::fabs(p.T - t) > 0.3 + 1e-9) continue;
        naZewnatrz = false;
        return i;
    }
    return 0;
}

bool RozpocznijPrzesuwanieOpisu(int x, int y)
{
    // The first label containing the mouse is taken when several overlap. The right and bottom
    // edges do not belong to it, so two labels that merely touch never both match.
    for (int i = 1; i <= std::min(IlePunktow, MaksPunktow); ++i) {
        const TProstokat& r = ProstokatyOpisow[i];
        if (x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom) {
            PrzesuwanieOpisu = true;
            OpisZostalPrzesuniety = false;
            PrzesuwanyOpis = i;
            OstatniaMysz = {x, y};
            RamkaOpisu = r.qrect();
            // First draw of the frame; from here on, RamkaOpisu must always equal the rectangle
            // now visible on the image.
            RysujProstokatXOR(RamkaOpisu);
            return true;
        }
    }
    return false;
}

bool PrzesunOpisPunktu(int x, int y, bool lewyPrzycisk, bool& nadOpisem)
{
    nadOpisem = false;
    if (PrzesuwanieOpisu && lewyPrzycisk) {
        // A repeated position is ignored, so a press without movement does not count as a move.
        if (QPoint(x, y) != OstatniaMysz) {
            // The old frame has to be drawn over before RamkaOpisu shifts, otherwise it would stay
            // on the image.
            RysujProstokatXOR(RamkaOpisu);
            RamkaOpisu.translate(x - OstatniaMysz.x(), y - OstatniaMysz.y());
            RysujProstokatXOR(RamkaOpisu);
            OstatniaMysz = {x, y};
            OpisZostalPrzesuniety = true;
        }
        return true;
    }
    // With no active drag this is a plain hover test: nadOpisem tells the caller that the mouse is
    // over a label, while a running drag returns true with it false.
    for (int i = 1; i <= std::min(IlePunktow, MaksPunktow); ++i) {
        const TProstokat& r = ProstokatyOpisow[i];
        if (x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom) {
            nadOpisem = true;
            return true;
        }
    }
    return false;
}

void ZakonczPrzesuwanieOpisu()
{
    if (!PrzesuwanieOpisu) return;
    RysujProstokatXOR(RamkaOpisu);
    PrzesuwanieOpisu = false;
    const int n = PrzesuwanyOpis;
    // The index is copied and cleared first, then checked again, since the number of points may
    // have changed since the drag began.
    PrzesuwanyOpis = 0;
    // Even a label let go where it was becomes a placed one at its present spot.
    if (n >= 1 && n <= std::min(IlePunktow, int(MaksPunktow))) {
        TPunktWykresu& p = Wykres.Punkty[n];
        int px, py;
        PunktNaEkran(p, px, py);
        // The label is kept as a pixel offset from its point, so it follows when the point moves.
        // A point at (100, 100) with the frame at (120, 80) gives 20 and -20.
        p.OpisDX = RamkaOpisu.left() - px;
        p.OpisDY = RamkaOpisu.top() - py;
        p.PolozenieOpisu = "";
        p.OpisPrzesuniety = true;
        // Only a real move marks the chart as changed; the redraw below happens either way.
        if (OpisZostalPrzesuniety) WykresZmieniony = true;
    }
    PrzerysujWykres();
}

bool RozpocznijPrzesuwanieTabeli(int x, int y)
{
    const QRect r = ObszaryTabeli.ramka.qrect();
    if (r.isEmpty() || !r.contains(x, y)) return false;
    PrzesuwanieTabeli = true;
    TabelaPrzesunieta = false;
    // Cleared at each press, so that only a move in this drag can set it.
    PoPrzeciaganiuTabeli = false;
    OstatniaMysz = {x, y};
    RamkaTabeli = r;
    RysujProstokatXOR(RamkaTabeli);
    return true;
}

int PrzesuniecieSchematuX = 0, PrzesuniecieSchematuY = 0;
QRect ProstokatSchematu;
bool SchematZwiniety = false;
bool PrzesuwanieSchematu = false, SchematPrzesuniety = false;

namespace {
QRect RamkaSchematu;

bool CzyNadSchematem(int x, int y)
{
    // A collapsed diagram cannot be caught by its body, even if its rectangle is still set.
    return !ProstokatSchematu.isEmpty() && !SchematZwiniety && ProstokatSchematu.contains(x, y);
}
}  // namespace

bool RozpocznijPrzesuwanieSchematu(int x, int y)
{
    if (!CzyNadSchematem(x, y)) return false;
    PrzesuwanieSchematu = true;
    SchematPrzesuniety = false;
    OstatniaMysz = {x, y};
    RamkaSchematu = ProstokatSchematu;
    RysujProstokatXOR(RamkaSchematu);
    return true;
}

void ZakonczPrzesuwanieSchematu()
{
    if (!PrzesuwanieSchematu) return;
    RysujProstokatXOR(RamkaSchematu);
    PrzesuwanieSchematu = false;
    // Without a move, the second XOR draw has already restored the image, so no redraw is needed.
    if (SchematPrzesuniety) PrzerysujWykres();
}

bool PrzesunTabeleLubDiagram(int x, int y, bool lewyPrzycisk, bool& nadRamka)
{
    nadRamka = false;
    // The diagram is tested before the table. A drag needs both its flag and the held left button;
    // otherwise control falls through to the hover test at the end.
    if (PrzesuwanieSchematu && lewyPrzycisk) {
        if (QPoint(x, y) != OstatniaMysz) {
            RysujProstokatXOR(RamkaSchematu);
            RamkaSchematu.translate(x - OstatniaMysz.x(), y - OstatniaMysz.y());
            RysujProstokatXOR(RamkaSchematu);
            // The shift grows by the same step as the frame, so the next redraw puts the panel
            // where the frame was: from (100, 50) to (104, 47) adds 4 and -3.
            PrzesuniecieSchematuX += x - OstatniaMysz.x();
            PrzesuniecieSchematuY += y - OstatniaMysz.y();
            OstatniaMysz = {x, y};
            SchematPrzesuniety = true;
        }
        return true;
    }
    if (PrzesuwanieTabeli && lewyPrzycisk) {
        if (QPoint(x, y) != OstatniaMysz) {
            RysujProstokatXOR(RamkaTabeli);
            RamkaTabeli.translate(x - OstatniaMysz.x(), y - OstatniaMysz.y());
            RysujProstokatXOR(RamkaTabeli);
            PrzesuniecieTabeliX += x - OstatniaMysz.x();
            PrzesuniecieTabeliY += y - OstatniaMysz.y();
            OstatniaMysz = {x, y};
            TabelaPrzesunieta = true;
            PoPrzeciaganiuTabeli = true;  // the click of the release adds no point
        }
        return true;
    }
    if (ObszaryTabeli.ramka.qrect().contains(x, y) || CzyNadSchematem(x, y)) {
        nadRamka = true;
        return true;
    }
    return false;
}

void ZakonczPrzesuwanieTabeli()
{
    if (!PrzesuwanieTabeli) return;
    RysujProstokatXOR(RamkaTabeli);
    PrzesuwanieTabeli = false;
    // The table's shift was already updated during the moves, so the redraw only has to show it.
    if (TabelaPrzesunieta) PrzerysujWykres();
}

bool SkalowanieTabeli = false;
double SkalaSchematu = 1.0;
bool SchematPrzypiety = false;
double PinezkaSchematuT = -9999, PinezkaSchematuX = -9999;
bool SchematAutoukrywanie = false;
int LicznikSchematu = 0;
int PrzesuniecieAutoSchematuY = 0;
QRect IkonaPinezkiSchematu, IkonaZwijaniaSchematu, UchwytRozmiaruSchematu, UchwytZwinietegoSchematu;
bool SkalowanieSchematu = false;

namespace {

QRect RamkaGestu;        // the frame drawn while a stretch or the legend drag runs
double SkalaPoczatkowa = 1;
double OdlegloscStartu = 5;
QPoint NacisniecieLegendy;

double OdlegloscOdRogu(const QRect& r, int x, int y)
{
    // The floor of 5 pixels keeps the starting distance from being zero when RuchNakladki divides
    // by it, and stops a frame from shrinking to nothing near its corner.
    return std::max(5.0, std::hypot(double(x - r.left()), double(y - r.top())));
}

}  // namespace

void ZapiszPinyPaneli()
{
    // The side panels' pins and both overlays' auto-hide switches, in one write;
    // a store error keeps what was stored.
    try {
        platform::SettingsStore s;
        if (!s.OpenKey(QStringLiteral("Software\\VY GRAF"), true)) return;
        const auto jako = [](bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); };
        for (int i = 0; i < kIlePaneliBocznych; ++i)
            s.WriteString(QStringLiteral("PIN_PANEL_%1").arg(i), jako(PaneleBoczne[size_t(i)].Przypiety));
        // Panel 1 is stored under a second name as well, so both values have to be written
        // together.
        s.WriteString(QStringLiteral("PIN_PANEL_1_GB3"), jako(PaneleBoczne[1].Przypiety));
        s.WriteString(QStringLiteral("TAB_AUTOHIDE"), jako(TabelaAutoUkrywanie));
        s.WriteString(QStringLiteral("SCHEMAT_AUTOHIDE"), jako(SchematAutoukrywanie));
        s.CloseKey();
    } catch (...) {
    }
}

// Handles a press on an overlay and returns true once something has taken it. The order is the
// priority: auto-hide buttons and collapsed handles first, then pins and resize grips, and the
// draggable bodies after them, because a body tested earlier would swallow presses on controls
// lying inside it.
bool NacisniecieNakladki(int x, int y)
{
    const QPoint p(x, y);
    const bool tabela = !StanOknaGlownego.ProstokatTabeli.isEmpty();
    // The table's auto-hide button and its collapsed bar.
    if (tabela && ObszaryTabeli.zwijanie.qrect().contains(p)) {
        TabelaAutoUkrywanie = !TabelaAutoUkrywanie;
        ZapiszPinyPaneli();
        PrzerysujWykres();
        PominKlikniecie = true;
        return true;
    }
    // Does not depend on the table rectangle, so the bar still works when that rectangle is empty.
    if (TabelaZwinieta && ObszaryTabeli.uchwytZwinietej.qrect().contains(p)) {
        TabelaZwinieta = false;
        PrzerysujWykres();
        PominKlikniecie = true;
        return true;
    }
    // The diagram's auto-hide button and its collapsed handle.
    if (IkonaZwijaniaSchematu.contains(p)) {
        SchematAutoukrywanie = !SchematAutoukrywanie;
        // The counter restarts whenever the mode changes or the diagram is opened again.
        LicznikSchematu = 0;
        ZapiszPinyPaneli();
        PrzerysujWykres();
        PominKlikniecie = true;
        return true;
    }
    if (SchematZwiniety && UchwytZwinietegoSchematu.contains(p)) {
        SchematZwiniety = false;
        LicznikSchematu = 0;
        PrzerysujWykres();
        PominKlikniecie = true;
        return true;
    }
    if (!ProstokatSchematu.isEmpty()) {
        // Its pin: pinned, the panel keeps its corner as a chart position.
        if (IkonaPinezkiSchematu.contains(p)) {
            SchematPrzypiety = !SchematPrzypiety;
            if (SchematPrzypiety)
                EkranNaWykres(ProstokatSchematu.left(), ProstokatSchematu.top(), PinezkaSchematuT, PinezkaSchematuX);
            PrzerysujWykres();
            PominKlikniecie = true;
            return true;
        }
        if (UchwytRozmiaruSchematu.contains(p)) {
            SkalowanieSchematu = true;
            // A stretch needs three starting values: the scale, the frame and the mouse's distance
            // from the top left corner. RuchNakladki derives every later size from them.
            SkalaPoczatkowa = SkalaSchematu;
            RamkaGestu = ProstokatSchematu;
            OdlegloscStartu = OdlegloscOdRogu(RamkaGestu, x, y);
            RysujProstokatXOR(RamkaGestu);
            return true;
        }
        // The body drags only while the panel is not pinned; a panel never
        // moved first takes the shift its drawing gave it.
        if (!SchematPrzypiety && ProstokatSchematu.contains(p) && !SchematZwiniety) {
            if (PrzesuniecieSchematuX == 0 && PrzesuniecieSchematuY == 0)
                PrzesuniecieSchematuY = PrzesuniecieAutoSchematuY;
            if (RozpocznijPrzesuwanieSchematu(x, y)) return true;
        }
    }
    if (tabela) {
        if (ObszaryTabeli.pinezka.qrect().contains(p)) {
            PrzelaczPrzypiecieTabeli();
            PrzerysujWykres();
            PominKlikniecie = true;
            return true;
        }
        if (ObszaryTabeli.uchwytRozmiaru.qrect().contains(p)) {
            SkalowanieTabeli = true;
            SkalaPoczatkowa = SkalaTabeli;
            RamkaGestu = StanOknaGlownego.ProstokatTabeli;
            OdlegloscStartu = OdlegloscOdRogu(RamkaGestu, x, y);
            RysujProstokatXOR(RamkaGestu);
            return true;
        }
        // A pinned table, or a press outside its frame, falls through to the legend test below.
        if (!TabelaPrzypieta && RozpocznijPrzesuwanieTabeli(x, y)) return true;
    }
    // The climate map's legend.
    const QRect legenda = StanOknaGlownego.ProstokatLegendy;
    if (!legenda.isEmpty() && legenda.contains(p)) {
        PrzesuwanieLegendyMapy = true;
        NacisniecieLegendy = p;
        RamkaGestu = legenda;
        RysujProstokatXOR(RamkaGestu);
        PominKlikniecie = true;
        return true;
    }
    return false;
}

bool RuchNakladki(int x, int y)
{
    if (SkalowanieTabeli || SkalowanieSchematu) {
        // The size is always taken from the rectangle of the last drawing and not from the current
        // frame, so successive moves do not multiply each other.
        const QRect start = SkalowanieTabeli ? StanOknaGlownego.ProstokatTabeli : ProstokatSchematu;
        // The factor is the ratio of distances: starting at 100 pixels and now at 150 gives 1.5,
        // so a 200 by 80 frame becomes 300 by 120. The scale is the starting one times this
        // factor, held between 0.6 and 2.5; 2.0 times 1.5 ends at 2.5.
        const double k = OdlegloscOdRogu(start, x, y) / OdlegloscStartu;
        RysujProstokatXOR(RamkaGestu);
        RamkaGestu = QRect(start.topLeft(), QSize(int(std::nearbyint(start.width() * k)),
                                                  int(std::nearbyint(start.height() * k))));
        RysujProstokatXOR(RamkaGestu);
        (SkalowanieTabeli ? SkalaTabeli : SkalaSchematu) = std::clamp(SkalaPoczatkowa * k, 0.6, 2.5);
        return true;
    }
    if (PrzesuwanieLegendyMapy) {
        // The difference is from the previous handled position, because NacisniecieLegendy moves
        // along with the mouse below.
        const QPoint d = QPoint(x, y) - NacisniecieLegendy;
        if (d.isNull()) return true;
        RysujProstokatXOR(RamkaGestu);
        RamkaGestu.translate(d);
        RysujProstokatXOR(RamkaGestu);
        StanOknaGlownego.PrzesuniecieLegendyX += d.x();
        StanOknaGlownego.PrzesuniecieLegendyY += d.y();
        NacisniecieLegendy = {x, y};
        return true;
    }
    return false;
}

bool CzyTrwaGestNakladki()
{
    // Also covers the table and diagram drags, whose moves are handled by PrzesunTabeleLubDiagram
    // and not by RuchNakladki.
    return SkalowanieTabeli || SkalowanieSchematu || PrzesuwanieLegendyMapy || PrzesuwanieTabeli || PrzesuwanieSchematu;
}

bool PuszczenieNakladki()
{
    if (SkalowanieTabeli || SkalowanieSchematu || PrzesuwanieLegendyMapy) {
        // One frame serves both stretches and the legend drag, so a single draw removes it. The
        // flags are cleared before the redraw, so the chart is drawn with no gesture active.
        RysujProstokatXOR(RamkaGestu);
        SkalowanieTabeli = SkalowanieSchematu = PrzesuwanieLegendyMapy = false;
        PominKlikniecie = true;
        PrzerysujWykres();
        return true;
    }
    if (PrzesuwanieTabeli) {
        // PominKlikniecie is not set here; a table drag that really moved has set
        // PoPrzeciaganiuTabeli instead.
        ZakonczPrzesuwanieTabeli();
        return true;
    }
    if (PrzesuwanieSchematu) {
        ZakonczPrzesuwanieSchematu();
        PominKlikniecie = true;
        return true;
    }
    return false;
}

void PrzelaczPrzypiecieTabeli()
{
    TabelaPrzypieta = !TabelaPrzypieta;
    if (TabelaPrzypieta) {
        // Pinning stores the table's present corner as a chart position.
        EkranNaWykres(PolozenieTabeli.x(), PolozenieTabeli.y(), KotwicaTabeliT, KotwicaTabeliX);
    } else {
        // Unpinning rebuilds the pixel shift from where the table now stands, so it does not jump:
        // at (300, 120) with a default of (250, 100) the shift is 50 and 20.
        PrzesuniecieTabeliX = PolozenieTabeli.x() - PolozenieDomyslneTabeli.x();
        PrzesuniecieTabeliY = PolozenieTabeli.y() - PolozenieDomyslneTabeli.y();
    }
}

void RysujPodgladPrzesuwaniaPunktu(int x, int y)
{
    const int k = PunktPodKursorem;
    bool jest = false;
    // The -99999 pair means that there is no old position, and RysujPodgladLiniiPunktu then skips
    // the old marker.
    int dx = 0, dy = 0, sx = -99999, sy = -99999;
    if (k >= 1 && k <= IlePunktow && k <= MaksPunktow) {
        // Processes refer to their end points by name, so the dragged point is matched by its text
        // and not by its index.
        const QString nazwa = Wykres.Punkty[k].Nazwa.str();
        // The first drawn process that ends at k decides, whether or not its other end exists.
        int drugi = 0;
        bool znaleziona = false;
        for (int i = 1; i <= std::min(IlePrzemian, MaksPrzemian) && !znaleziona; ++i) {
            const TPrzemianaWykresu& pr = Wykres.Przemiany[i];
            if (!pr.Rysuj) continue;
            if (pr.Punkt1 == nazwa) {
                drugi = OstatniPunktONazwie(pr.Punkt2);
                znaleziona = true;
            } else if (pr.Punkt2 == nazwa) {
                drugi = OstatniPunktONazwie(pr.Punkt1);
                znaleziona = true;
            }
        }
        // When the other end was not found, no joining line is drawn, but the old and new
        // positions still are.
        if (drugi > 0) {
            PunktNaEkran(Wykres.Punkty[drugi], dx, dy);
            jest = true;
        }
        PunktNaEkran(Wykres.Punkty[k], sx, sy);
    }
    RysujPodgladLiniiPunktu(x, y, jest, dx, dy, sx, sy);
}

void RysujPodgladLiniiPunktu(int x, int y, bool jestDrugi, int drugiX, int drugiY, int staryX, int staryY)
{
    try {
        if (ObrazWykresu.isNull()) return;
        // Starting again from the finished chart wipes the previous preview. The size must match,
        // or an outdated copy would replace a resized image. The deep copy keeps the painting
        // below out of KopiaObrazuWykresu.
        if (KopiaObrazuWykresuAktualna && KopiaObrazuWykresu.size() == ObrazWykresu.size())
            ObrazWykresu = KopiaObrazuWykresu.copy();
        QPainter p(&ObrazWykresu);
        const QColor kolor = CiemnyMotyw ? QColor(Qt::white) : QColor(128, 128, 128);
        p.setBrush(Qt::NoBrush);
        // Only the marker value -99999 fails this test; ordinary negative coordinates outside the
        // image still pass.
        if (staryX >= -99998 && staryY >= -99998) {
            p.setPen(QPen(kolor, 1, Qt::DotLine));
            p.drawLine(staryX, staryY, x, y);
            p.drawEllipse(QPoint(staryX, staryY), 4, 4);
        }
        p.setPen(QPen(kolor, 2, Qt::DashLine));
        if (jestDrugi) p.drawLine(drugiX, drugiY, x, y);
        p.drawEllipse(QPoint(x, y), 7, 7);
    } catch (...) {
    }
}

void RysujRamkePrzeciaganiaEtykiety(int lewa, int gora, int szerokosc, int wysokosc)
{
    try {
        if (ObrazWykresu.isNull()) return;
        // Restoring the finished chart removes the previous frame, so this one is drawn normally
        // and needs no second XOR draw. Without a current copy it is added on top of what is
        // there.
        if (KopiaObrazuWykresuAktualna && KopiaObrazuWykresu.size() == ObrazWykresu.size())
            ObrazWykresu = KopiaObrazuWykresu.copy();
        QPainter p(&ObrazWykresu);
        p.setPen(QPen(CiemnyMotyw ? QColor(Qt::white) : QColor(128, 128, 128), 1, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(lewa, gora, szerokosc, wysokosc));
    } catch (...) {
    }
}
