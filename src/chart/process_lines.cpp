// Process lines and curves on the chart, and the fog and ice markers.
#include "chart/process_lines.h"

#include "chart/chart_settings.h"
#include "chart/drawing_layer.h"
#include "chart/point_labels.h"
#include "chart/theme.h"
#include "chart/view.h"
#include "physics/humid_air.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

TTablica<std::array<QPoint, MaksPunktowKrzywej>, MaksPrzemian> KrzywePrzemian;
TTablica<int, MaksPrzemian> IlePunktowKrzywej;

namespace {

int Rnd(double v) { return int(std::nearbyint(v)); }

double DlugoscOdcinka(const QPoint& a, const QPoint& b) { return std::hypot(double(b.x() - a.x()), double(b.y() - a.y())); }

double XNasycenia(double t, double p, double a, double b)
{
    if (!(p > 0)) p = 101325;
    double ps = 611.2 * std::exp(a * t / (b + t));
    if (!(ps <= p - 100)) ps = p - 100;
    return 621.945 * ps / (p - ps);
}

int PierwszyPunkt(const TShortString<10>& nazwa)
{
    for (int i = 1; i <= IlePunktow && i <= MaksPunktow; ++i)
        if (Wykres.Punkty[i].Nazwa == nazwa) return i;
    return 0;
}

}  // namespace

int KolorPrzemiany(int n)
{
    if (n >= 1 && n <= MaksPrzemian && KoloryPrzemian[n] > 0) return KoloryPrzemian[n] - 1;
    return UstawieniaWykresu.ColorBox5;
}

double DlugoscKrzywejPrzemiany(int n)
{
    if (n < 1 || n > MaksPrzemian) return 0;
    const int ile = std::min(IlePunktowKrzywej[n], MaksPunktowKrzywej);
    double l = 0;
    for (int k = 1; k < ile; ++k) l += DlugoscOdcinka(KrzywePrzemian[n][size_t(k - 1)], KrzywePrzemian[n][size_t(k)]);
    return l;
}

void PunktNaKrzywejPrzemiany(int n, int& px, int& py, double s, int& x0, int& y0, int& x1, int& y1)
{
    px = py = x0 = y0 = y1 = 0;
    x1 = 1;
    if (n < 1 || n > MaksPrzemian) return;
    const int ile = std::min(IlePunktowKrzywej[n], MaksPunktowKrzywej);
    if (ile < 2) return;
    if (std::isnan(s)) s = 0;
    s = std::clamp(s, 0.0, 1.0);
    const auto& k = KrzywePrzemian[n];
    const double cel = s * DlugoscKrzywejPrzemiany(n);
    double a = 0;
    int i = 1;
    for (; i < ile; ++i) {
        const double d = DlugoscOdcinka(k[size_t(i - 1)], k[size_t(i)]);
        if (cel <= a + d || i == ile - 1) break;
        a += d;
    }
    const double d = DlugoscOdcinka(k[size_t(i - 1)], k[size_t(i)]);
    const double f = std::clamp(d >= 0.001 ? (cel - a) / d : 0.0, 0.0, 1.0);
    px = Rnd(k[size_t(i - 1)].x() + f * (k[size_t(i)].x() - k[size_t(i - 1)].x()));
    py = Rnd(k[size_t(i - 1)].y() + f * (k[size_t(i)].y() - k[size_t(i - 1)].y()));
    x0 = k[size_t(i - 1)].x();
    y0 = k[size_t(i - 1)].y();
    x1 = k[size_t(i)].x();
    y1 = k[size_t(i)].y();
}

void RysujLiniePrzemian()
{
    if (ObrazWykresu.isNull()) return;
    bool ok = false;
    int grubosc = UstawieniaWykresu.Edit10.trimmed().toInt(&ok);
    if (!ok || grubosc < 1) grubosc = 1;
    for (int n = 1; n <= IlePrzemian && n <= MaksPrzemian; ++n) {
        IlePunktowKrzywej[n] = 0;
        const TPrzemianaWykresu& pr = Wykres.Przemiany[n];
        if (!pr.Rysuj) continue;
        const int a = PierwszyPunkt(pr.Punkt1), b = PierwszyPunkt(pr.Punkt2);
        if (a == 0 || b == 0) continue;
        int ax, ay, bx, by;
        WykresNaEkranOgraniczony(Wykres.Punkty[a].T, 1000 * Wykres.Punkty[a].X, ax, ay);
        WykresNaEkranOgraniczony(Wykres.Punkty[b].T, 1000 * Wykres.Punkty[b].X, bx, by);
        QPainter p(&ObrazWykresu);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(KolorQt(KolorPrzemiany(n)), grubosc, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(ax, ay, bx, by);
        if (UstawieniaWykresu.CheckBox8)
            RysujGrotStrzalki(p, QPointF(ax, ay), QPointF(bx, by), 15, 5, KolorRGB(0, 128, 0));
    }
}

double ObliczXNasyceniaNadWodaGkg(double t, double p) { return XNasycenia(t, p, 17.62, 243.12); }

double ObliczXNasyceniaNadWodaLodemGkg(double t, double p)
{
    return t < 0 ? XNasycenia(t, p, 22.46, 272.62) : XNasycenia(t, p, 17.62, 243.12);
}

void PokazZnacznikiMglyILodu(int x, int y)
{
    TStanOknaGlownego& o = StanOknaGlownego;
    o.Image2Widoczny = o.Image3Widoczny = false;
    const double p = CisnienieBarometryczne > 0 ? CisnienieBarometryczne : 101325;
    if (!(SkalaPozioma > 0 && SkalaPionowa > 0 && x > 20 && x < SzerokoscWykresu && y > 0 &&
          y < WysokoscWykresu - 20))
        return;
    double t = 0, xg = 0;
    EkranNaWykres(x, y, t, xg);
    o.Image2Widoczny = t > 0 && xg > ObliczXNasyceniaNadWodaGkg(t, p);
    o.Image3Widoczny = t <= 0 && xg > ObliczXNasyceniaNadWodaLodemGkg(t, p);
}

void UkryjZnacznikiMglyILodu()
{
    StanOknaGlownego.Image2Widoczny = false;
    StanOknaGlownego.Image3Widoczny = false;
}
