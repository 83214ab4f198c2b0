// Points and their labels. Each label takes the first of right, left, above and
// below that scores lowest: 100 per earlier label box it overlaps, 1000 per
// other point inside it, 60 when a drawn process line passes its text area.
#include "chart/point_labels.h"

#include "chart/chart_grid.h"
#include "chart/chart_settings.h"
#include "chart/drawing_layer.h"
#include "chart/refresh.h"
#include "chart/theme.h"
#include "chart/view.h"
#include "physics/converters.h"
#include "platform/numtext.h"
#include "core/interface_state.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStandardItemModel>

#include <algorithm>
#include <cmath>

// Turns points into labelled markers on the chart image and into rows of the point tree.
// RysujPunktyWykresu drives it: RysujOpisyPunktow first settles the label sides and stores them as
// codes in the points, then a code becomes an offset, and RysujPunktZOpisem draws marker and label
// with it. ZajeteOpisy carries the boxes from one point to the next during the layout, and
// ProstokatyOpisow keeps the drawn boxes for click tests. Font and colours travel through the
// global PlotnoWykresu, so they have to be set before text is measured or drawn.
TTablica<TProstokat, MaksPunktow> ProstokatyOpisow;
std::vector<TProstokat> ZajeteOpisy;

namespace {


QString Wartosc(double v, int miejsca) { return numtext::FloatToStr(numtext::RoundHalfEven(v, miejsca)); }

QFont CzcionkaOpisow() { return CzcionkaWykresu(PlotnoWykresu.czcionka, PlotnoWykresu.wysokoscCzcionki); }

// The line height of a label: the box of "Ag", remembered for the last font.
int WysokoscLinii(const QFont& f)
{
    if (f.pixelSize() <= 0) return QFontMetrics(f).boundingRect(QStringLiteral("Ag")).height();
    static QFont ostatnia;
    static int wysokosc = -1;
    // One entry is kept, and a difference in either the font or its resolve mask replaces it.
    if (wysokosc < 0 || !(ostatnia == f) || ostatnia.resolveMask() != f.resolveMask()) {
        wysokosc = QFontMetrics(f).boundingRect(QStringLiteral("Ag")).height();
        ostatnia = f;
    }
    return wysokosc;
}

}  // namespace

QStandardItemModel& DrzewoPunktow()
{
    static QStandardItemModel model;
    return model;
}

QStringList LinieDrzewaPunktu(const TPunktWykresu& p)
{
    // IP density and vapour pressures get four decimals because the numbers are small: 1.2 kg/m³
    // is about 0.0749 lb/ft³, which two decimals would cut to 0.07.
    if (core::CzyIP()) {
        return {QStringLiteral("DBT= ") + Wartosc(T2F(p.T), 2) + QStringLiteral(" F"),
                QStringLiteral("W= ") + Wartosc(1000 * X2W(p.X), 2) + QStringLiteral(" gr/lb"),
                QStringLiteral("RH= ") + Wartosc(100 * p.RH, 2) + QStringLiteral(" %"),
                QStringLiteral("h= ") + Wartosc(I2H(p.H), 2) + QStringLiteral(" Btu/lb"),
                QStringLiteral("d= ") + Wartosc(RO2D(p.Ro), 4) + QStringLiteral(" lb/ft3"),
                QStringLiteral("vp= ") + Wartosc(PA2INHG(p.Pp), 4) + QStringLiteral(" in.Hg"),
                QStringLiteral("vd= ") + Wartosc(PA2INHG(p.Pg), 4) + QStringLiteral(" in.Hg"),
                QStringLiteral("DPT= ") + Wartosc(T2F(p.TR), 2) + QStringLiteral(" F"),
                QStringLiteral("WBT= ") + Wartosc(T2F(p.TM), 2) + QStringLiteral(" F")};
    }
    // X and RH are stored as fractions: 0.0075 is shown as 7.5 g/kg and 0.5 as 50 %.
    return {QStringLiteral("DBT= ") + Wartosc(p.T, 2) + QStringLiteral(" C"),
            QStringLiteral("X= ") + Wartosc(1000 * p.X, 2) + QStringLiteral(" g/kg"),
            QString::fromUtf8("ø= ") + Wartosc(100 * p.RH, 2) + QStringLiteral(" %"),
            QStringLiteral("h= ") + Wartosc(p.H, 2) + QStringLiteral(" kJ/kg"),
            QString::fromUtf8("ρ= ") + Wartosc(p.Ro, 2) + QString::fromUtf8(" kg/m³"),
            QStringLiteral("vp= ") + Wartosc(p.Pp, 2) + QStringLiteral(" Pa"),
            QStringLiteral("vd= ") + Wartosc(p.Pg, 2) + QStringLiteral(" Pa"),
            QStringLiteral("DPT= ") + Wartosc(p.TR, 2) + QStringLiteral(" C"),
            QStringLiteral("WBT= ") + Wartosc(p.TM, 2) + QStringLiteral(" C")};
}

// Appends without clearing, so a caller that wants a fresh tree empties the model first. Items
// pass to their parent and then to the model, which deletes them.
void WypelnijDrzewoPunktow(int n)
{
    QStandardItemModel& model = DrzewoPunktow();
    for (int i = 1; i <= n && i <= MaksPunktow; ++i) {
        auto* wezel = new QStandardItem(Wykres.Punkty[i].Nazwa.str());
        wezel->setEditable(false);
        for (const QString& linia : LinieDrzewaPunktu(Wykres.Punkty[i])) {
            auto* dziecko = new QStandardItem(linia);
            dziecko->setEditable(false);
            wezel->appendRow(dziecko);
        }
        model.appendRow(wezel);
    }
}

QStringList LinieOpisuPunktu(const TPunktWykresu& p)
{
    const TUstawieniaWykresu& u = UstawieniaWykresu;
    const bool ip = core::CzyIP();
    // Six fixed slots with the name first; an unticked value leaves its slot empty, and
    // RysujRamkeOpisu skips empty lines.
    QStringList l{p.Nazwa.str(), {}, {}, {}, {}, {}};
    if (u.CheckBox9) l[1] = ip ? QStringLiteral("DBT=") + Wartosc(T2F(p.T), 2) + QString::fromUtf8("°F")
                               : QStringLiteral("DBT=") + Wartosc(p.T, 2) + QString::fromUtf8("°C");
    if (u.CheckBox10) l[2] = ip ? QStringLiteral("W=") + Wartosc(1000 * X2W(p.X), 2) + QStringLiteral(" gr/lb")
                                : QStringLiteral("X=") + Wartosc(1000 * p.X, 2) + QStringLiteral(" g/kg");
    if (u.CheckBox12) l[3] = ip ? QStringLiteral("h=") + Wartosc(I2H(p.H), 2) + QStringLiteral(" Btu/lb")
                                : QStringLiteral("h=") + Wartosc(p.H, 2) + QStringLiteral(" kJ/kg");
    if (u.CheckBox11) l[4] = ip ? QStringLiteral("RH=") + Wartosc(100 * p.RH, 2) + QStringLiteral(" %")
                                : QString::fromUtf8("ø=") + Wartosc(100 * p.RH, 2) + QStringLiteral(" %");
    if (u.CheckBox13) l[5] = ip ? QStringLiteral("d=") + Wartosc(RO2D(p.Ro), 4) + QString::fromUtf8(" lb/ft³")
                                : QString::fromUtf8("ρ=") + Wartosc(p.Ro, 2) + QString::fromUtf8(" kg/m³");
    return l;
}

// Limited to the drawing's ±32000 px: a point further off is as invisible, and
// its label offset can be added without leaving the int range.
void PunktNaEkran(const TPunktWykresu& p, int& px, int& py) { WykresNaEkranOgraniczony(p.T, 1000 * p.X, px, py); }

int RozmiarCzcionkiOpisow()
{
    bool ok = false;
    int rozmiar = UstawieniaWykresu.Edit2->trimmed().toInt(&ok);
    if (!ok || rozmiar <= 0) rozmiar = 12;
    if (!UstawieniaWykresu.CheckBox30) return rozmiar;
    // Zooming in enlarges the text by 80 over the temperature span, never below the set size nor
    // above four times it. With 12 px, a span of 40 gives 24, a span of 10 gives 96 cut to 48, and
    // a span of 100 stays at 12.
    const int rozpietosc = ZakresOsi.TMax - ZakresOsi.TMin;
    const double f = rozpietosc > 0 ? 80.0 / rozpietosc : 1;
    return std::min(RndPx(rozmiar * std::max(f, 1.0)), 4 * rozmiar);
}

void RysujZnacznikPunktu(int px, int py)
{
    if (ObrazWykresu.isNull()) return;
    QPainter p(&ObrazWykresu);
    p.setRenderHint(QPainter::Antialiasing, !BezGDIPlus);
    p.setPen(QPen(Qt::white, 1));
    // The pen colour serves as the fill and the outline is white, so a point's own colour must be
    // in PlotnoWykresu before this call.
    p.setBrush(KolorQt(PlotnoWykresu.kolorPiora));
    p.drawEllipse(QRectF(px - 6, py - 6, 12, 12));
}

void RysujRamkeOpisu(int n, int px, int py, int dx, int dy, const QStringList& linie)
{
    // The sign of dy tells which edge is anchored: from zero up the text runs down from py + dy,
    // below zero it is stacked up from there.
    bool wDol = dy >= 0;
    if (n >= 1 && n <= MaksPunktow) {
        const TPunktWykresu& pt = Wykres.Punkty[n];
        dx += pt.OpisDX;
        dy += pt.OpisDY;
        // A moved label without a side code runs down whatever the sign of its total offset.
        wDol = (pt.PolozenieOpisu.isEmpty() && pt.OpisPrzesuniety) || dy >= 0;
    }
    const QFont f = CzcionkaOpisow();
    const int th = WysokoscLinii(f);
    QStringList niepuste;
    int w = 0;
    for (const QString& l : linie) {
        if (l.isEmpty()) continue;
        niepuste << l;
        w = std::max(w, SzerokoscTekstuWykresu(f, l));
    }
    const int k = int(niepuste.size());
    if (k == 0) return;
    const int lewa = px + dx;
    int gora, dol;
    if (wDol) {
        gora = py + dy;
        dol = gora + k * th;
    } else {
        dol = py + dy;
        gora = dol - k * th;
    }
    // Recorded before the image test, so RozstrzygnijKlikniecie can match clicks against the label
    // even when there is nothing to draw on.
    if (n >= 1 && n <= MaksPunktow) ProstokatyOpisow[n] = {lewa - 4, gora - 2, lewa + w + 4, dol + 2};
    if (ObrazWykresu.isNull()) return;
    QPainter p(&ObrazWykresu);
    p.setFont(f);
    p.setBrush(KolorQt(KolorTlaOpisu));
    p.setPen(QPen(KolorQt(KolorRamkiOpisu), std::max(1, PlotnoWykresu.gruboscPiora)));
    p.drawRoundedRect(QRect(lewa - 4, gora - 2, w + 8, dol - gora + 4), 3, 3);
    p.setBrush(Qt::NoBrush);
    p.setPen(KolorQt(PlotnoWykresu.kolorCzcionki));
    for (int j = 0; j < k; ++j) {
        const int y = wDol ? gora + j * th : dol - (j + 1) * th;
        p.drawText(QRect(lewa, y, w + 2, th), Qt::AlignLeft | Qt::AlignTop, niepuste[j]);
    }
}

void RysujPunktZOpisem(int n, int px, int py, int dx, int dy, const QStringList& linie)
{
    // Own colour and size apply to this point alone; the copy is put back at the end, so the next
    // point starts from the common settings.
    const TPlotnoWykresu zapamietane = PlotnoWykresu;
    if (n >= 1 && n <= MaksPunktow) {
        const TPunktWykresu& pt = Wykres.Punkty[n];
        // The colour is stored plus one, which leaves 0 to mean no own colour: 1 is black, 256 is
        // colour value 255, pure red.
        if (pt.Kolor > 0.5) PlotnoWykresu.kolorPiora = PlotnoWykresu.kolorCzcionki = RndPx(pt.Kolor) - 1;
        // An own size in points, as a height in pixels at 96 dpi.
        if (pt.RozmiarCzcionki > 0.5) PlotnoWykresu.wysokoscCzcionki = RndPx(RndPx(pt.RozmiarCzcionki) * 96.0 / 72.0);
    }
    RysujZnacznikPunktu(px, py);
    RysujRamkeOpisu(n, px, py, dx, dy, linie);
    if (n == WybranyPunkt && !ObrazWykresu.isNull()) {
        QPainter p(&ObrazWykresu);
        p.setPen(QPen(QColor(128, 128, 128), 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPoint(px, py), 10, 10);
    }
    PlotnoWykresu = zapamietane;
}

// On the left the text width is taken off as well, so the text ends 10 px before the point: 80 px
// wide gives -90. The negative dy of "_G" makes RysujRamkeOpisu stack upwards, and an unknown or
// empty code gives no offset.
QPoint PrzesuniecieOpisu(const QString& kod, int w)
{
    if (kod == u"_P") return {12, 0};
    if (kod == u"_L") return {-10 - w, 0};
    if (kod == u"_G") return {-30, -10};
    if (kod == u"_D") return {-30, 10};
    return {0, 0};
}

// The box includes the padding RysujRamkeOpisu draws, 4 px at the sides and 2 px above and below.
// For a point at (100, 200) with 80 × 30 px of text on the right it is 108, 198, 196, 232. An
// empty code counts as right.
TProstokat ProstokatOpisu(int px, int py, int w, int h, const QString& kod)
{
    if (kod.isEmpty() || kod == u"_P") return {px + 12 - 4, py - 2, px + 12 + w + 4, py + h + 2};
    if (kod == u"_L") return {px - w - 10 - 4, py - 2, px - 10 + 4, py + h + 2};
    if (kod == u"_G") return {px - 30 - 4, py - h - 10 - 2, px - 30 + w + 4, py - 10 + 2};
    return {px - 30 - 4, py + 10 - 2, px - 30 + w + 4, py + 10 + h + 2};
}

double OdlegloscOdOdcinka(double px, double py, double x1, double y1, double x2, double y2)
{
    const double dx = x2 - x1, dy = y2 - y1;
    // A segment shorter than a thousandth of a pixel both ways is its start point.
    if (std::fabs(dx) < 0.001 && std::fabs(dy) < 0.001) return std::hypot(px - x1, py - y1);
    const double d2 = dx * dx + dy * dy;
    // Here u is the foot of the perpendicular along the segment, held between its ends. For (0, 0)
    // to (10, 0), the point (5, 3) gives 0.5 and distance 3; (13, 4) gives 1.3, held at 1, and
    // distance 5.
    const double u = std::clamp(((px - x1) * dx + (py - y1) * dy) / d2, 0.0, 1.0);
    return std::hypot(px - (x1 + u * dx), py - (y1 + u * dy));
}

bool OpisKolidujeZPrzemiana(int x1, int y1, int x2, int y2)
{
    const double mx = (x1 + x2) / 2.0, my = (y1 + y2) / 2.0;
    // The label is treated as a circle through its corners: an 80 × 60 px area has radius 50, so a
    // line within 53 px of the centre counts even if it misses the rectangle.
    const double r = std::hypot(double(x2 - x1), double(y2 - y1)) / 2;
    for (int i = 1; i <= IlePrzemian && i <= MaksPrzemian; ++i) {
        const TPrzemianaWykresu& pr = Wykres.Przemiany[i];
        if (!pr.Rysuj) continue;
        const int a = PierwszyPunktONazwie(pr.Punkt1), b = PierwszyPunktONazwie(pr.Punkt2);
        if (a == 0 || b == 0) continue;
        int ax, ay, bx, by;
        PunktNaEkran(Wykres.Punkty[a], ax, ay);
        PunktNaEkran(Wykres.Punkty[b], bx, by);
        if (OdlegloscOdOdcinka(mx, my, ax, ay, bx, by) < r + 3) return true;
    }
    return false;
}

void WybierzPolozenieOpisu(int n, int px, int py, int w, int h, TProstokat& ramka, QString& kod)
{
    kod = QStringLiteral("_P");
    ramka = ProstokatOpisu(px, py, w, h, kod);
    int najlepszy = -1;
    // Listed by preference: a later side must score strictly less to win, so a tie keeps the
    // earlier one. With right at 100 and left and above at 60, left is taken.
    for (const char* kandydat : {"_P", "_L", "_G", "_D"}) {
        const QString k = QString::fromLatin1(kandydat);
        const TProstokat b = ProstokatOpisu(px, py, w, h, k);
        int wynik = 0;
        for (const TProstokat& r : ZajeteOpisy)
            if (r.Right > b.Left && r.Left < b.Right && r.Bottom > b.Top && r.Top < b.Bottom) wynik += 100;
        for (int i = 1; i <= IlePunktow && i <= MaksPunktow; ++i) {
            if (i == n) continue;
            int x, y;
            PunktNaEkran(Wykres.Punkty[i], x, y);
            if (x >= b.Left && x < b.Right && y >= b.Top && y < b.Bottom) wynik += 1000;
        }
        if (OpisKolidujeZPrzemiana(b.Left + 4, b.Top + 2, b.Right - 4, b.Bottom - 2)) wynik += 60;
        if (najlepszy < 0 || wynik < najlepszy) {
            najlepszy = wynik;
            kod = k;
            ramka = b;
        }
        // Zero cannot be beaten, so the remaining sides are skipped.
        if (wynik == 0) break;
    }
}

namespace {

// Label width and height the layout uses for point i.
void RozmiarOpisu(int i, const QFont& f, int th, int& w, int& h)
{
    const TUstawieniaWykresu& u = UstawieniaWykresu;
    const int linie = 1 + int(u.CheckBox9) + int(u.CheckBox10) + int(u.CheckBox11) + int(u.CheckBox12) + int(u.CheckBox13);
    h = linie * th;
    // An estimate from the name and a sample reading, not the real lines; at least 80 px.
    w = std::max(80, SzerokoscTekstuWykresu(f, Wykres.Punkty[i].Nazwa.str() + QStringLiteral("  DBT=00.00 C")));
}

}  // namespace

// Draws nothing: it picks sides and collects boxes. Labels are handled in point order, so an
// earlier one pushes a later one aside and not the reverse.
void RysujOpisyPunktow()
{
    ZajeteOpisy.clear();
    PlotnoWykresu.czcionka = QStringLiteral("Tahoma");
    PlotnoWykresu.wysokoscCzcionki = RozmiarCzcionkiOpisow();
    const QFont f = CzcionkaOpisow();
    const int th = WysokoscLinii(f);
    for (int i = 1; i <= IlePunktow && i <= MaksPunktow; ++i) {
        TPunktWykresu& pt = Wykres.Punkty[i];
        int px, py, w, h;
        PunktNaEkran(pt, px, py);
        RozmiarOpisu(i, f, th, w, h);
        TProstokat ramka;
        if (pt.OpisPrzesuniety) {
            ramka = ProstokatOpisu(px, py, w, h, pt.PolozenieOpisu.str());
        } else {
            QString kod;
            WybierzPolozenieOpisu(i, px, py, w, h, ramka, kod);
            pt.PolozenieOpisu = kod;
        }
        if (ZajeteOpisy.size() < size_t(MaksPunktow)) ZajeteOpisy.push_back(ramka);
    }
}

// Places one label against the boxes of the latest layout without adding its own; point n must
// already be counted and written.
void UstawPolozenieOpisuPunktu(int n)
{
    if (n < 1 || n > IlePunktow || n > MaksPunktow) return;
    PlotnoWykresu.czcionka = QStringLiteral("Tahoma");
    PlotnoWykresu.wysokoscCzcionki = RozmiarCzcionkiOpisow();
    const QFont f = CzcionkaOpisow();
    int px, py, w, h;
    PunktNaEkran(Wykres.Punkty[n], px, py);
    RozmiarOpisu(n, f, WysokoscLinii(f), w, h);
    TProstokat ramka;
    QString kod;
    WybierzPolozenieOpisu(n, px, py, w, h, ramka, kod);
    Wykres.Punkty[n].PolozenieOpisu = kod;
}

int ZnajdzPunktPodKursorem(int x, int y)
{
    if (TrybBialejKartki) return 0;
    for (int i = 1; i <= IlePunktow && i <= MaksPunktow; ++i) {
        if (Wykres.Punkty[i].Ukryty) continue;
        int px, py;
        PunktNaEkran(Wykres.Punkty[i], px, py);
        // Accepts a 17 × 17 px square around the point; where squares overlap, the lowest index
        // wins.
        if (std::abs(px - x) <= 8 && std::abs(py - y) <= 8) return i;
    }
    return 0;
}

void RysujPunktyWykresu()
{
    // Must run first, since it fixes the side codes that the loop below turns into offsets.
    RysujOpisyPunktow();
    PlotnoWykresu.czcionka = QStringLiteral("Tahoma");
    PlotnoWykresu.wysokoscCzcionki = RozmiarCzcionkiOpisow();
    PlotnoWykresu.kolorPiora = UstawieniaWykresu.ColorBox4;
    PlotnoWykresu.kolorCzcionki = KolorTekstuWykresu;
    static int ostatnia = 3;  // the designed width
    PlotnoWykresu.gruboscPiora = GruboscPioraUstawien(UstawieniaWykresu.Edit9, ostatnia);
    const QFont czcionka = CzcionkaOpisow();
    for (int i = 1; i <= IlePunktow && i <= MaksPunktow; ++i) {
        const TPunktWykresu& pt = Wykres.Punkty[i];
        if (pt.Ukryty) continue;
        const QStringList linie = LinieOpisuPunktu(pt);
        int w = 0;
        for (const QString& l : linie) w = std::max(w, SzerokoscTekstuWykresu(czcionka, l));
        const QPoint d = PrzesuniecieOpisu(pt.PolozenieOpisu.str(), w);
        // The offset of the point drawn last stays for the point commands.
        PrzesuniecieOpisuX = d.x();
        PrzesuniecieOpisuY = d.y();
        int px, py;
        PunktNaEkran(pt, px, py);
        RysujPunktZOpisem(i, px, py, d.x(), d.y(), linie);
    }
    // The tree is rebuilt with hidden points included, so row i - 1 belongs to point i.
    DrzewoPunktow().clear();
    WypelnijDrzewoPunktow(IlePunktow);
}
