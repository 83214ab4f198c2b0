// Pan limits and the ranges after a pan, the fit to the points, the ends of the
// process, element and rubber-band drags, and the drawing panel's commands on
// the selection.
#include "chart/chart_gestures.h"

#include "chart/chart_document.h"
#include "chart/chart_hit_test.h"
#include "chart/chart_settings.h"
#include "chart/drawing_elements.h"
#include "chart/point_commands.h"
#include "chart/point_labels.h"
#include "chart/theme.h"
#include "chart/user_zones.h"
#include "chart/view.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

// ZastosujKolor writes this together with KolorRysowania, and only when nothing is selected;
// ZastosujCzcionke changes KolorRysowania alone, so the two can differ.
int KopiaKoloruRysowania = 255;
bool LiniaSHR = false;
TStanGestow StanGestow;

namespace {

// Time of the last unpaired middle press in ms; 0 means there is none, so a press stamped 0 cannot
// start a pair.
std::int64_t OstatnieNacisniecieSrodkowe = 0;

int R(double v)
{
    return RndPx(v);
}

}  // namespace

// Each limit is the distance from the present range to the end of the chart, turned into pixels by
// that axis's scale. In the Mollier layout with TMin = -30 and 8 px per °C, dy cannot go below (30
// - 60) * 8 = -240, which is where TMin reaches -60.
QPoint OgraniczPrzesuniecieWidoku(int dx, int dy)
{
    const TZakresOsi& z = ZakresOsi;
    const double sx = SkalaPozioma, sy = SkalaPionowa;
    if (UkladMolliera()) {
        dx = std::min(dx, R(z.XMin * sx));
        dx = std::max(dx, R((z.XMax - 200) * sx));
        dy = std::max(dy, R((-z.TMin - 60) * sy));
        dy = std::min(dy, R((200 - z.TMax) * sy));
    } else {
        dx = std::min(dx, R((z.TMin + 60) * sx));
        dx = std::max(dx, R((z.TMax - 200) * sx));
        dy = std::max(dy, R(-z.XMin * sy));
        dy = std::min(dy, R((200 - z.XMax) * sy));
    }
    return {dx, dy};
}

// Dragging the picture right lowers the values on the horizontal axis, and dragging it down raises
// those on the vertical one, hence the opposite signs of dx and dy. Both scales must be non-zero;
// ZakonczPrzesuwanieWidoku checks that before calling.
TZakresPoPrzesunieciu ZakresPoPrzesunieciu(int dx, int dy)
{
    const TZakresOsi& z = ZakresOsi;
    const double sx = SkalaPozioma, sy = SkalaPionowa;
    TZakresPoPrzesunieciu n;
    if (UkladMolliera()) {
        n.XMin = z.XMin - dx / sx;
        n.XMax = z.XMax - dx / sx;
        n.TMin = z.TMin + dy / sy;
        n.TMax = z.TMax + dy / sy;
    } else {
        n.TMin = z.TMin - dx / sx;
        n.TMax = z.TMax - dx / sx;
        n.XMin = z.XMin + dy / sy;
        n.XMax = z.XMax + dy / sy;
    }
    // The lower limit is handled before the upper one. A range of -70..170 moves to -60..180 with
    // its span of 240 kept; a span above 260 cannot fit, so the step for 200 then cuts it to
    // -60..200.
    if (n.TMin < -60) {
        const double d = -60 - n.TMin;
        n.TMin += d;
        n.TMax += d;
    }
    if (n.TMax > 200) {
        const double d = n.TMax - 200;
        n.TMin -= d;
        n.TMax = 200;
        if (n.TMin < -60) n.TMin = -60;
    }
    if (n.XMin < 0) {
        // XMin is negative here, so subtracting it raises XMax by the same amount: -3..22 becomes
        // 0..25. XMax has to be changed first, while XMin still holds the overshoot.
        n.XMax -= n.XMin;
        n.XMin = 0;
    }
    if (n.XMax > 200) {
        n.XMin -= n.XMax - 200;
        n.XMax = 200;
        if (n.XMin < 0) n.XMin = 0;
    }
    return n;
}

QImage ObrazPrzesunietegoWidoku(const QImage& tlo, QPoint d)
{
    QImage roboczy(tlo.size(), QImage::Format_RGB32);
    // A new QImage holds undefined pixels, and the shifted picture leaves a strip uncovered at the
    // edges, so the fill has to come before the drawing.
    roboczy.fill(KolorQt(KolorTlaWykresu));
    QPainter p(&roboczy);
    p.drawImage(d, tlo);
    return roboczy;
}

bool ZakonczPrzesuwanieWidoku(int dx, int dy)
{
    // ZakresPoPrzesunieciu divides by both scales, so zero scales end the pan before any range is
    // computed.
    if (SkalaPozioma == 0 || SkalaPionowa == 0) return false;
    if (std::abs(dx) <= 2 && std::abs(dy) <= 2) return false;
    const TZakresPoPrzesunieciu n = ZakresPoPrzesunieciu(dx, dy);
    TUstawieniaWykresu& u = UstawieniaWykresu;
    UstawZakresyOsiDoPunktow(false);  // the up-downs' working ranges
    u.UpDown1.UstawPozycje(R(n.TMin));
    u.UpDown2.UstawPozycje(R(n.TMax));
    u.UpDown3.UstawPozycje(R(n.XMax));
    // The lower x limit is written straight to ZakresOsi, as none of the three up-downs set here
    // carries it; the other three limits go through their up-downs.
    ZakresOsi.XMin = R(n.XMin);
    // The copies are read back from the up-downs after they were set, so they hold the positions
    // really stored there and not the computed values.
    KopiaZakresuT.Dolna = u.UpDown1.Position;
    KopiaZakresuT.Gorna = u.UpDown2.Position;
    WidokPowiekszony = true;
    OdswiezWidok();
    return true;
}

// A recognised pair is consumed, so a third quick press starts a new pair. Presses at 1000, 1400
// and 1700 ms give false, true, false, and 1700 is then the remembered time.
bool DrugieNacisniecieSrodkowe(std::int64_t teraz)
{
    if (OstatnieNacisniecieSrodkowe != 0 && teraz - OstatnieNacisniecieSrodkowe <= 500) {
        OstatnieNacisniecieSrodkowe = 0;
        return true;
    }
    OstatnieNacisniecieSrodkowe = teraz;
    return false;
}

void ZapomnijNacisniecieSrodkowe()
{
    OstatnieNacisniecieSrodkowe = 0;
}

void DopasujZakresDoPunktowWykresu()
{
    int tmax = 50, tmin = -30, xmax = 25;
    for (int i = 1; i <= IlePunktow && i <= MaksPunktow; ++i) {
        const TPunktWykresu& p = Wykres.Punkty[i];
        // Unnamed slots are skipped, and so are values that are not finite, because those could
        // not be rounded to a usable integer limit.
        if (p.Nazwa.isEmpty() || !std::isfinite(p.T) || !std::isfinite(p.X)) continue;
        const int t = R(p.T);
        const int x = R(1000 * p.X);
        // A point at 57.6 °C rounds to 58 and pushes the top to 63; one at X = 0.0234 kg/kg rounds
        // to 23 g/kg and pushes the x limit to 28. Points inside the starting range change
        // nothing.
        if (t + 5 > tmax) tmax = t + 5;
        if (t - 5 < tmin) tmin = t - 5;
        if (x + 5 > xmax) xmax = x + 5;
    }
    // The clamp comes after the loop because the 5-unit margin can itself pass the chart's limits:
    // a point at 198 °C asks for 203 and gets 200.
    tmin = std::max(tmin, -60);
    tmax = std::min(tmax, 200);
    xmax = std::min(xmax, 200);
    ZakresOsi.TMin = tmin;
    ZakresOsi.TMax = tmax;
    ZakresOsi.XMax = xmax;
    ZakresOsi.XMin = 0;
    WidokPowiekszony = false;
    TUstawieniaWykresu& u = UstawieniaWykresu;
    UstawZakresyOsiDoPunktow(false);
    u.UpDown1.UstawPozycje(tmin);
    u.UpDown2.UstawPozycje(tmax);
    u.UpDown3.UstawPozycje(xmax);
    PrzerysujWykres();
}

bool PrzesunPrzemianeOPiksele(int n, QPoint nacisk, QPoint przesuniecie)
{
    if (przesuniecie == QPoint(0, 0) || n < 1 || n > IlePrzemian || n > MaksPrzemian) return false;
    double t1 = 0, x1 = 0, t2 = 0, x2 = 0;
    EkranNaWykres(nacisk.x(), nacisk.y(), t1, x1);
    const QPoint cel = nacisk + przesuniecie;
    EkranNaWykres(cel.x(), cel.y(), t2, x2);
    // Only the difference between the two converted pixels is used, so it does not matter where
    // along the process line it was grabbed.
    const double dt = t2 - t1, dx = x2 - x1;
    const auto przesun = [&](int k) {
        TPunktWykresu& p = Wykres.Punkty[k];
        p.T += dt;
        // Points store X in kg/kg while the screen conversion yields g/kg, hence the division by
        // 1000. An end held at X = 0 stops there while the other end moves on, so the line can
        // change its slope.
        p.X += dx / 1000;
        if (p.X < 0) p.X = 0;
        PrzeliczPunkt(k);
    };
    const int a = OstatniPunktONazwie(Wykres.Przemiany[n].Punkt1);
    const int b = OstatniPunktONazwie(Wykres.Przemiany[n].Punkt2);
    if (a > 0) przesun(a);
    // When both names lead to the same point, a second call would shift it by twice the drag.
    if (b > 0 && b != a) przesun(b);
    WykresZmieniony = true;
    return true;
}

bool ZakonczPrzeciaganieElementu(int n, int czesc, double t0, double x0, int px, int py)
{
    if (n < 1 || n > IleElementow || n > MaksElementow) return false;
    double t = 0, x = 0;
    EkranNaWykres(px, py, t, x);
    TElementRysunku& e = Elementy[n];
    if (czesc == 1) {
        // For elements X1 and X2 hold the temperature and Y1 and Y2 the moisture content in g/kg,
        // whichever layout is on screen.
        e.X1 = t;
        e.Y1 = x;
    } else if (czesc == 2) {
        e.X2 = t;
        e.Y2 = x;
    } else {
        // Every part number other than 1 and 2 lands here. The same difference goes to both ends,
        // so the element keeps its size and slope in chart coordinates.
        e.X1 += t - t0;
        e.X2 += t - t0;
        e.Y1 += x - x0;
        e.Y2 += x - x0;
    }
    WykresZmieniony = true;
    return true;
}

TKoniecRamki ZakonczRamkeZaznaczenia(QPoint a, QPoint b, bool shift)
{
    // One direction is enough: a band of 7 by 0 px selects, while 6 by 6 px still counts as a
    // click.
    if (std::abs(b.x() - a.x()) > 6 || std::abs(b.y() - a.y()) > 6) {
        ZaznaczWProstokacie(a.x(), a.y(), b.x(), b.y(), shift);
        WybranyElement = 0;
        PominKlikniecie = true;
        return TKoniecRamki::Zaznaczono;
    }
    if (IleZaznaczonych > 0 && !shift) {
        WyczyscZaznaczenie();
        PominKlikniecie = true;
        return TKoniecRamki::Wyczyszczono;
    }
    return TKoniecRamki::Nic;
}

bool PrzelaczZaznaczeniePodKursorem(int x, int y)
{
    // The first hit wins, so a point lying on a process line is toggled and the line is left
    // alone. Points and processes have their flag flipped directly and need PoliczZaznaczone
    // afterwards; elements go through PrzelaczZaznaczenieElementu.
    if (const int p = ZnajdzPunktPodKursorem(x, y); p >= 1 && p <= MaksPunktow) {
        ZaznaczonePunkty[p] = !ZaznaczonePunkty[p];
        PoliczZaznaczone();
        return true;
    }
    int czesc = 0;
    if (const int e = ZnajdzElementPodKursorem(x, y, czesc); e > 0) {
        PrzelaczZaznaczenieElementu(e);
        return true;
    }
    if (const int pr = ZnajdzPrzemianePodKursorem(x, y); pr >= 1 && pr <= MaksPrzemian) {
        ZaznaczonePrzemiany[pr] = !ZaznaczonePrzemiany[pr];
        PoliczZaznaczone();
        return true;
    }
    return false;
}

int GruboscZTekstu(const QString& tekst, int biezaca)
{
    bool ok = false;
    int g = tekst.trimmed().toInt(&ok);
    if (!ok) g = biezaca;
    // The clamp covers the fallback too: "45" gives 30, "0" gives 1, and "abc" gives `biezaca`
    // brought into 1..30.
    return std::clamp(g, 1, 30);
}

int GruboscZaznaczonychZTekstu(const QString& tekst)
{
    bool ok = false;
    const int g = tekst.trimmed().toInt(&ok);
    // Unlike GruboscZTekstu, this keeps "nothing to apply" apart from a width. The caller must
    // test for 0 before ZastosujGrubosc, which would turn it into a width of 1.
    if (!ok || g < 1) return 0;
    return std::min(g, 30);
}

void ZastosujGrubosc(int grubosc)
{
    GruboscRysowania = std::clamp(grubosc, 1, 30);
    // A multi-selection takes precedence even when it holds no element; WybranyElement then keeps
    // its width.
    if (IleZaznaczonych > 0) {
        for (int i = 1; i <= IleElementow && i <= MaksElementow; ++i)
            if (ZaznaczoneElementy[i]) Elementy[i].Grubosc = GruboscRysowania;
        WykresZmieniony = true;
    } else if (WybranyElement >= 1 && WybranyElement <= IleElementow) {
        Elementy[WybranyElement].Grubosc = GruboscRysowania;
        WykresZmieniony = true;
    }
}

int KolorDlaDialogu()
{
    if (WybranyElement >= 1 && WybranyElement <= IleElementow) return Elementy[WybranyElement].Kolor;
    if (WybranaStrefa >= 1 && WybranaStrefa <= IleStref) return Strefy[WybranaStrefa].Kolor;
    if (WybranyPunkt >= 1 && WybranyPunkt <= IlePunktow) {
        const double k = Wykres.Punkty[WybranyPunkt].Kolor;
        // Points, processes and direction lines store the colour plus 1, with 0 for "no colour of
        // its own", so that black (0) can be told apart as 1. A point's Kolor is a floating-point
        // field, hence the test against 0.5: 256 gives 255, and 0 gives KolorRysowania.
        return k > 0.5 ? int(k) - 1 : KolorRysowania;
    }
    if (WybranaPrzemiana >= 1 && WybranaPrzemiana <= MaksPrzemian)
        return KoloryPrzemian[WybranaPrzemiana] > 0 ? KoloryPrzemian[WybranaPrzemiana] - 1 : KolorRysowania;
    if (WybranyWspolczynnik >= 1 && WybranyWspolczynnik <= MaksWspolczynnikow)
        return KoloryWspolczynnikow[WybranyWspolczynnik] > 0 ? KoloryWspolczynnikow[WybranyWspolczynnik] - 1
                                                             : KolorRysowania;
    return KolorRysowania;
}

void ZastosujKolor(int kolor)
{
    // Elements and zones take the plain colour, the other kinds colour + 1, matching how
    // KolorDlaDialogu reads them back. The single-selection branches must keep the order used
    // there, or the dialog would show one object's colour and change another's.
    if (IleZaznaczonych > 0) {
        for (int i = 1; i <= IleElementow && i <= MaksElementow; ++i)
            if (ZaznaczoneElementy[i]) Elementy[i].Kolor = kolor;
        for (int i = 1; i <= IlePunktow && i <= MaksPunktow; ++i)
            if (ZaznaczonePunkty[i]) Wykres.Punkty[i].Kolor = kolor + 1;
        for (int i = 1; i <= IlePrzemian && i <= MaksPrzemian; ++i)
            if (ZaznaczonePrzemiany[i]) KoloryPrzemian[i] = kolor + 1;
        WykresZmieniony = true;
    } else if (WybranyElement >= 1 && WybranyElement <= IleElementow) {
        Elementy[WybranyElement].Kolor = kolor;
        WykresZmieniony = true;
    } else if (WybranaStrefa >= 1 && WybranaStrefa <= IleStref) {
        Strefy[WybranaStrefa].Kolor = kolor;
        WykresZmieniony = true;
    } else if (WybranyPunkt >= 1 && WybranyPunkt <= IlePunktow) {
        Wykres.Punkty[WybranyPunkt].Kolor = kolor + 1;
        WykresZmieniony = true;
    } else if (WybranaPrzemiana >= 1 && WybranaPrzemiana <= MaksPrzemian) {
        KoloryPrzemian[WybranaPrzemiana] = kolor + 1;
        WykresZmieniony = true;
    } else if (WybranyWspolczynnik >= 1 && WybranyWspolczynnik <= MaksWspolczynnikow) {
        KoloryWspolczynnikow[WybranyWspolczynnik] = kolor + 1;
        WykresZmieniony = true;
    } else {
        KolorRysowania = kolor;
        KopiaKoloruRysowania = kolor;
    }
    PrzerysujWykres();
}

void ZastosujCzcionke(const QString& nazwa, int rozmiar, int kolor, bool pogrubienie, bool kursywa)
{
    CzcionkaRysowania = nazwa;
    RozmiarCzcionkiRysowania = rozmiar;
    KolorRysowania = kolor;
    PogrubienieRysowania = pogrubienie;
    KursywaRysowania = kursywa;
    const auto element = [&](int i) {
        TElementRysunku& e = Elementy[i];
        // Kinds 1 and 7 take the whole font, with the name cut to 40 characters. Other kinds take
        // the colour only, except a kind 2 element whose text is "SHR", which also takes the size.
        if (e.Rodzaj == 1 || e.Rodzaj == 7) {
            e.Czcionka = nazwa.left(40);
            e.RozmiarCzcionki = rozmiar;
            e.Kolor = kolor;
            e.Pogrubienie = pogrubienie;
            e.Kursywa = kursywa;
        } else {
            e.Kolor = kolor;
            if (e.Rodzaj == 2 && e.Tekst == "SHR") e.RozmiarCzcionki = rozmiar;
        }
    };
    if (IleZaznaczonych > 0) {
        for (int i = 1; i <= IleElementow && i <= MaksElementow; ++i)
            if (ZaznaczoneElementy[i]) element(i);
        // Points keep only the size and colour of the chosen font. Flagged processes are not
        // touched by this command.
        for (int i = 1; i <= IlePunktow && i <= MaksPunktow; ++i)
            if (ZaznaczonePunkty[i]) {
                Wykres.Punkty[i].RozmiarCzcionki = rozmiar;
                Wykres.Punkty[i].Kolor = kolor + 1;
            }
    } else if (WybranyElement >= 1 && WybranyElement <= IleElementow) {
        element(WybranyElement);
    } else if (WybranyPunkt >= 1 && WybranyPunkt <= IlePunktow) {
        Wykres.Punkty[WybranyPunkt].RozmiarCzcionki = rozmiar;
        Wykres.Punkty[WybranyPunkt].Kolor = kolor + 1;
    } else if (WybranyWspolczynnik >= 1 && WybranyWspolczynnik <= MaksWspolczynnikow) {
        RozmiaryCzcionekWspolczynnikow[WybranyWspolczynnik] = rozmiar;
    }
    WykresZmieniony = true;
    PrzerysujWykres();
}

QString TekstElementuZEdytora(const QString& tekst)
{
    QString t = tekst;
    // Pairs must be replaced before single line feeds, otherwise "\r\n" would turn into two
    // breaks. "a\r\nb\n" becomes "a\rb\r" and, after the trailing break is dropped, "a\rb".
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    t.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    while (t.endsWith(QLatin1Char('\r'))) t.chop(1);
    return t.left(120);
}

void ZapiszTekstElementu(int n, const QString& tekstEdytora)
{
    if (n < 1 || n > IleElementow || n > MaksElementow) return;
    const QString t = TekstElementuZEdytora(tekstEdytora);
    // A text made only of line breaks is empty after the conversion and deletes the element too;
    // one made of spaces is kept. The return after the deletion keeps the code from writing to
    // slot n afterwards.
    if (t.isEmpty()) {
        UsunElementRysunku(n);
        return;
    }
    Elementy[n].Tekst = t;
    WykresZmieniony = true;
}
