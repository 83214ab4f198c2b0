// The summer and winter extremes of the loaded climate year as chart points
// with their bubbles, recreated with every grid rebuild at the chart pressure.
#include "climate/extreme_points.h"

#include "chart/chart_document.h"
#include "chart/chart_settings.h"
#include "chart/drawing_elements.h"
#include "chart/point_labels.h"
#include "chart/view.h"
#include "climate/climate_map.h"
#include "climate/epw_hours.h"
#include "physics/humid_air.h"
#include "platform/numtext.h"

#include <cmath>

namespace climate {

bool DymekLataUsuniety = false;
bool DymekZimyUsuniety = false;
QString LokalizacjaDymkow;

namespace {

const QString kLato = QStringLiteral("Summer\rExtreme");
const QString kZima = QStringLiteral("Winter\rExtreme");

double CisnienieEkstremow()
{
    double p = CisnienieBarometryczne;
    double v = 0;
    if (numtext::TryStrToFloat(UstawieniaWykresu.Edit1, v)) p = v;
    return p > 0 ? p : 101325.0;
}

void ZapamietajStyl(const TElementRysunku& e)
{
    TStylDymka& s = StylDymkowEkstremow[e.Tekst.str().contains(QLatin1String("Summer")) ? 0 : 1];
    s.Tekst = e.Tekst.str();
    s.Kolor = e.Kolor;
    s.Czcionka = e.Czcionka.str();
    s.RozmiarCzcionki = e.RozmiarCzcionki;
    s.Pogrubienie = e.Pogrubienie;
    s.Kursywa = e.Kursywa;
}

}  // namespace

double wilgoc_x_epw(double t, double RH, double p)
{
    double pv = RH / 100 * cisnienie_nasycenia(t);
    if (!(p - pv >= 1)) pv = p - 1;
    return kMolarMassRatio * pv / (p - pv);
}

QString DodajPunktEkstremalny(const QString& nazwa, const QString& kod, double x, double t)
{
    for (int i = 1; i <= IlePunktow; ++i) {
        const TPunktWykresu& q = Wykres.Punkty[i];
        const QString n = q.Nazwa.str();
        if (n == QLatin1String("SUMMER_EX") || n == QLatin1String("WINTER_EX")) continue;
        if (std::fabs(q.T - t) <= 0.15 && std::fabs(q.X - x) <= 0.0003) return n;
    }
    int slot = PierwszyPunktONazwie(nazwa);
    if (slot == 0) {
        if (IlePunktow >= MaksPunktow) return {};
        slot = ++IlePunktow;
    }
    const double p = CisnienieEkstremow();
    TPunktWykresu& pt = Wykres.Punkty[slot];
    pt = TPunktWykresu{};
    pt.Nazwa = nazwa.left(10);
    pt.X = x;
    pt.T = t;
    pt.H = entalpia(x, t);
    pt.Ro = gestosc(x, t, p);
    const double ps = cisnienie_nasycenia(t);
    pt.RH = std::min(1.0, wilgotnosc(x, ps, p));
    pt.Pp = pt.RH * ps;
    pt.Pg = p - pt.Pp;
    pt.TR = punkt_rosy(x, p);
    pt.TM = temp_mokra(x, t, p);
    if (!kod.isEmpty()) {
        pt.PolozenieOpisu = kod;
        pt.OpisPrzesuniety = true;
    } else {
        pt.PolozenieOpisu = "_G";
        pt.OpisPrzesuniety = false;
        UstawPolozenieOpisuPunktu(slot);
    }
    return nazwa;
}

void UsunDymekEkstremum(const QString& tekst)
{
    for (int i = IleElementow; i >= 1; --i)
        if (Elementy[i].Rodzaj == 7 && Elementy[i].Tekst.str() == tekst) {
            ZapamietajStyl(Elementy[i]);
            UsunElementRysunku(i);
        }
}

void UsunDymkiEkstremow()
{
    for (int i = IleElementow; i >= 1; --i) {
        const QString t = Elementy[i].Tekst.str();
        if (Elementy[i].Rodzaj == 7 && (t == kLato || t == kZima)) {
            ZapamietajStyl(Elementy[i]);
            UsunElementRysunku(i);
        }
    }
}

void UsunPunktPoNazwie(const QString& nazwa)
{
    const int n = PierwszyPunktONazwie(nazwa);
    if (n == 0) return;
    UsunWierszPunktu(n);
}

void UsunPunktyEkstremalne()
{
    UsunDymekEkstremum(kLato);
    UsunDymekEkstremum(kZima);
    UsunPunktPoNazwie(QStringLiteral("SUMMER_EX"));
    UsunPunktPoNazwie(QStringLiteral("WINTER_EX"));
}

void DodajPunktyEkstremalne()
{
    if (IleGodzinEPW == 0) return;
    if (!StanOknaGlownego.CheckBox9) {
        UsunDymkiEkstremow();
        return;
    }
    const double p = CisnienieEkstremow();
    UsunPunktyEkstremalne();
    double hmax = -1e30, tmin = 1e30;
    int lato = 0, zima = 0;
    for (int i = 1; i <= IleGodzinEPW; ++i) {
        const TGodzinaEPW& g = GodzinyEPW[i];
        const double h = entalpia(wilgoc_x_epw(g.T, g.RH, p), g.T);
        if (h > hmax || std::isnan(h)) {
            lato = i;
            hmax = h;
        }
        if (g.T < tmin || std::isnan(g.T)) {
            zima = i;
            tmin = g.T;
        }
    }
    if (lato == 0 || zima == 0) return;
    const bool mollier = UkladMolliera();
    const TGodzinaEPW& gl = GodzinyEPW[lato];
    const TGodzinaEPW& gz = GodzinyEPW[zima];
    const QString pl = DodajPunktEkstremalny(QStringLiteral("SUMMER_EX"), QString(), wilgoc_x_epw(gl.T, gl.RH, p), gl.T);
    const QString pz = DodajPunktEkstremalny(QStringLiteral("WINTER_EX"), mollier ? QStringLiteral("_D") : QStringLiteral("_P"),
                                             wilgoc_x_epw(gz.T, gz.RH, p), gz.T);
    if (!pl.isEmpty() && !DymekLataUsuniety) DodajDymekPunktu(pl, kLato, 1, 1);
    if (!pz.isEmpty() && !DymekZimyUsuniety) {
        if (mollier) DodajDymekPunktu(pz, kZima, 2, 0.5);
        else DodajDymekPunktu(pz, kZima, 1, 1);
    }
}

void OdswiezPunktyEkstremalne()
{
    if (!UstawieniaWykresu.CheckBox33) UsunPunktyEkstremalne();
    else if (RodzajMapyKlimatu != 0 && SiatkaMapyAktualna) DodajPunktyEkstremalne();
    PrzerysujWykres();
}

void OznaczUsunietyDymekEkstremum(int n)
{
    if (n < 1 || n > IleElementow) return;
    const TElementRysunku& e = Elementy[n];
    if (e.Rodzaj != 7 || e.Znacznik != 777) return;
    if (e.Tekst.str().contains(QLatin1String("Summer"))) DymekLataUsuniety = true;
    else if (e.Tekst.str().contains(QLatin1String("Winter"))) DymekZimyUsuniety = true;
}

}  // namespace climate
