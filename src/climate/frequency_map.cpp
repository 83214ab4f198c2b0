// The frequency map: the grid counted from the loaded hours under a key of the
// file, ranges, units and cell size; a bitmap of cells filled by the chart's
// cell routine (no antialiasing, magenta as the transparent key), darkened to
// a premultiplied opacity of 160 and blended source-over inside the axis
// margins; the hour counts of cells large enough to hold them; the legend.
#include "climate/frequency_map.h"

#include "chart/chart_grid.h"
#include "chart/chart_settings.h"
#include "chart/drawing_layer.h"
#include "chart/refresh.h"
#include "chart/theme.h"
#include "chart/view.h"
#include "climate/climate_map.h"
#include "climate/epw_hours.h"
#include "climate/epw_services.h"
#include "climate/extreme_points.h"
#include "core/interface_state.h"
#include "core/language_table.h"
#include "physics/converters.h"
#include "physics/humid_air.h"
#include "platform/numtext.h"

#include <QPainter>

#include <climits>
#include <cmath>
#include <stdexcept>

namespace climate {

std::vector<std::vector<int>> SiatkaMapy;
int WierszeMapy = 0, KolumnyMapy = 0;
std::vector<int> SumyWierszyMapy, SumyKolumnMapy;
int MaksKomorkiMapy = 0, MaksWierszaMapy = 0, MaksKolumnyMapy = 0;
QImage BitmapaMapy;
bool BitmapaMapyAktualna = false;
QString KluczBitmapyMapy;
std::function<void(const QString&)> PokazEtykieteMapy;

namespace {

void Info(const QString& tekst)
{
    if (KrokiOdswiezania.komunikat) KrokiOdswiezania.komunikat(QStringLiteral("VY GRAF INFO"), tekst);
}

double CisnienieMapy() { return CisnienieBarometryczne > 0 ? CisnienieBarometryczne : 101325.0; }

// Truncation toward zero as the grid's index; a value the index type cannot
// hold ends the grid.
int Indeks(double v)
{
    if (!std::isfinite(v) || v >= 2147483648.0 || v <= -2147483649.0)
        throw std::runtime_error("map cell index out of range");
    return int(std::trunc(v));
}

double Krok(const QString& tekst, double domyslny)
{
    double v = 0;
    if (numtext::TryStrToFloat(tekst, v) && v >= 0.5) return v;
    return domyslny;
}

// Cell i, j in °C and g/kg.
void GraniceKomorki(int i, int j, double T0, double dt, double dx, bool ip, double& t1, double& t2, double& x1,
                    double& x2)
{
    t1 = T0 + i * dt;
    t2 = T0 + (i + 1) * dt;
    x1 = j * dx;
    x2 = (j + 1) * dx;
    if (ip) {
        t1 = F2T(t1);
        t2 = F2T(t2);
        x1 /= 7;
        x2 /= 7;
    }
}

QString KluczSiatki(double dt, double dx)
{
    const TZakresOsi& z = ZakresOsi;
    return QStringLiteral("EPW|") + PlikKlimatu + u'|' + QString::number(z.TMin * 10) + u'|' +
           QString::number(z.TMax * 10) + u'|' + QString::number(z.XMax * 10) + u'|' + QString::number(z.XMin) +
           QStringLiteral("|J") + QString::number(core::CzyIP() ? 1 : 0) + QStringLiteral("|KT") +
           QString::number(std::lround(dt * 10)) + QStringLiteral("|KX") + QString::number(std::lround(dx * 10));
}

void Tekst(QPainter& g, int x, int y, const QString& t)
{
    g.drawText(QRect(x, y, 2000, 200), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, t);
}

}  // namespace

QColor KolorMapy(double s)
{
    if (!(s >= 0)) s = 0;
    if (s > 1) s = 1;
    int r, g, b;
    if (s < 0.33) {
        r = 0;
        g = RndPx(255 * s / 0.33);
        b = 255;
    } else if (s < 0.66) {
        const double a = (s - 0.33) / 0.33;
        r = RndPx(255 * a);
        g = 255;
        b = RndPx(255 * (1 - a));
    } else {
        r = 255;
        g = RndPx(255 * (1 - (s - 0.66) / 0.34));
        b = 0;
    }
    return QColor(r, g, b);
}

double KrokTMapy() { return Krok(UstawieniaWykresu.Edit14, core::CzyIP() ? 2 : 1); }
double KrokXMapy() { return Krok(UstawieniaWykresu.Edit15, core::CzyIP() ? 2 : 0.5); }
double PrzeliczTMapy(double t) { return core::CzyIP() ? T2F(t) : t; }
double PrzeliczXMapy(double x) { return core::CzyIP() ? x * 7 : x; }

QString TekstRozmiaruKomorkiMapy()
{
    const bool ip = core::CzyIP();
    return numtext::FormatFloat(QStringLiteral("0.##"), KrokTMapy()) + (ip ? QStringLiteral("°F") : QStringLiteral("°C")) +
           QStringLiteral(" × ") + numtext::FormatFloat(QStringLiteral("0.##"), KrokXMapy()) + u' ' +
           (ip ? QStringLiteral("gr/lb") : QStringLiteral("g/kg"));
}

void PokazRozmiarKomorkiMapy()
{
    if (PokazEtykieteMapy) PokazEtykieteMapy(TekstRozmiaruKomorkiMapy());
}

int WartoscKomorkiMapy(int wiersz, int kolumna)
{
    if (RodzajMapyKlimatu == 1) return SiatkaMapy[wiersz][kolumna];
    if (RodzajMapyKlimatu == 2) return SumyWierszyMapy[wiersz];
    return SumyKolumnMapy[kolumna];
}

int MaksimumMapy()
{
    const int m = RodzajMapyKlimatu == 1 ? MaksKomorkiMapy : (RodzajMapyKlimatu == 2 ? MaksWierszaMapy : MaksKolumnyMapy);
    return m == 0 ? 1 : m;
}

void ZbudujSiatkeMapy()
{
    if (RodzajMapyKlimatu == 0) return;
    if (!MapaKlimatuWczytana) {
        Info(core::TekstJezyka(2425, QStringLiteral("Nie wybrano lokalizacji - wybierz region, kraj i lokalizacje.")));
        RodzajMapyKlimatu = 0;
        return;
    }
    const double dt = KrokTMapy(), dx = KrokXMapy();
    const QString klucz = KluczSiatki(dt, dx);
    if (SiatkaMapyAktualna && klucz == KluczSiatkiMapy) return;

    if (PlikKlimatu != PlikEPW || IleGodzinEPW == 0) {
        if (!WczytajEPW(PlikKlimatu)) {
            Info(QStringLiteral("Nie udało się ponownie wczytać pliku EPW:\r\n") + PlikKlimatu +
                 QStringLiteral("\r\n\r\nCzy plik nadal istnieje w tym miejscu?"));
            MapaKlimatuWczytana = false;
            RodzajMapyKlimatu = 0;
            PlikEPW.clear();
            return;
        }
    }
    double sumaT = 0, sumaRH = 0;
    for (int h = 1; h <= IleGodzinEPW; ++h) {
        sumaT += std::fabs(GodzinyEPW[h].T);
        sumaRH += GodzinyEPW[h].RH;
    }
    if (sumaT < 1 && sumaRH < 1) {
        Info(QStringLiteral("Plik EPW wczytał się, ale wszystkie wartości temperatury i wilgotności wyszły zerowe - "
                            "sprawdź, czy plik ma standardową budowę (8 linii nagłówka, potem 8760 wierszy danych).\r\n") +
             PlikKlimatu);
        RodzajMapyKlimatu = 0;
        return;
    }

    const double p = CisnienieMapy();
    const double T0 = PrzeliczTMapy(ZakresOsi.TMin);
    WierszeMapy = Indeks(std::ceil((PrzeliczTMapy(ZakresOsi.TMax) - T0) / dt)) + 1;
    KolumnyMapy = Indeks(std::ceil(PrzeliczXMapy(ZakresOsi.XMax) / dx)) + 1;
    if (WierszeMapy < 0) WierszeMapy = 0;
    if (KolumnyMapy < 0) KolumnyMapy = 0;
    SiatkaMapy.assign(size_t(WierszeMapy), std::vector<int>(size_t(KolumnyMapy), 0));
    SumyWierszyMapy.assign(size_t(WierszeMapy), 0);
    SumyKolumnMapy.assign(size_t(KolumnyMapy), 0);
    MaksKomorkiMapy = MaksWierszaMapy = MaksKolumnyMapy = 0;

    for (int h = 1; h <= IleGodzinEPW; ++h) {
        const TGodzinaEPW& g = GodzinyEPW[h];
        const double ps = cisnienie_nasycenia(g.T);
        const double phi = g.RH / 100;
        double x = 1000 * kMolarMassRatio * phi * ps / (p - phi * ps);
        if (!(x >= 0)) x = 0;
        const int w = Indeks((PrzeliczTMapy(g.T) - T0) / dt);
        const int k = Indeks(PrzeliczXMapy(x) / dx);
        if (w < 0 || w >= WierszeMapy || k < 0 || k >= KolumnyMapy) continue;
        const int c = ++SiatkaMapy[size_t(w)][size_t(k)];
        const int sw = ++SumyWierszyMapy[size_t(w)];
        const int sk = ++SumyKolumnMapy[size_t(k)];
        MaksKomorkiMapy = std::max(MaksKomorkiMapy, c);
        MaksWierszaMapy = std::max(MaksWierszaMapy, sw);
        MaksKolumnyMapy = std::max(MaksKolumnyMapy, sk);
    }

    if (PlikKlimatu != LokalizacjaDymkow) {
        LokalizacjaDymkow = PlikKlimatu;
        DymekLataUsuniety = false;
        DymekZimyUsuniety = false;
    }
    SiatkaMapyAktualna = true;
    KluczSiatkiMapy = klucz;
    if (UstawieniaWykresu.CheckBox33) DodajPunktyEkstremalne();
    else UsunPunktyEkstremalne();
}

void PrzyciemnijMapeCzestosci(QImage& bitmapa)
{
    if (bitmapa.format() != QImage::Format_ARGB32_Premultiplied)
        bitmapa = bitmapa.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < bitmapa.height(); ++y) {
        auto* wiersz = reinterpret_cast<QRgb*>(bitmapa.scanLine(y));
        for (int x = 0; x < bitmapa.width(); ++x) {
            const QRgb c = wiersz[x];
            if ((c & 0x00FFFFFF) == 0x00FF00FF) {
                wiersz[x] = 0;
                continue;
            }
            wiersz[x] = qRgba(qRed(c) * 160 / 255, qGreen(c) * 160 / 255, qBlue(c) * 160 / 255, 160);
        }
    }
}

void RysujLegendeMapy()
{
    if (ObrazWykresu.isNull()) return;
    const bool ip = core::CzyIP();
    const QString tytul = core::TekstJezyka(2480, QStringLiteral("Częstość w roku"));
    QString os;
    if (RodzajMapyKlimatu == 1) os = ip ? QStringLiteral("h [Btu/lb]") : QStringLiteral("h [kJ/kg]");
    else if (RodzajMapyKlimatu == 2) os = ip ? QStringLiteral("t [°F]") : QStringLiteral("t [°C]");
    else os = ip ? QStringLiteral("X [gr/lb]") : QStringLiteral("X [g/kg]");
    const QString gora = QString::number(MaksimumMapy()) + QStringLiteral(" h");
    const QString dol = QStringLiteral("0 h");

    // 8 pt and 7 pt at 96 dpi.
    const QFont fTytul = CzcionkaWykresu(QStringLiteral("Tahoma"), 11, true);
    const QFont fOs = CzcionkaWykresu(QStringLiteral("Tahoma"), 11);
    const QFont fZnak = CzcionkaWykresu(QStringLiteral("Tahoma"), 9);
    int w = std::max(SzerokoscTekstuWykresu(fTytul, tytul), SzerokoscTekstuWykresu(fOs, os)) + 4;
    w = std::max(w, std::max(SzerokoscTekstuWykresu(fZnak, gora), SzerokoscTekstuWykresu(fZnak, dol)) + 28);

    const int W = ObrazWykresu.width();
    const int ox = StanOknaGlownego.PrzesuniecieLegendyX, oy = StanOknaGlownego.PrzesuniecieLegendyY;
    const int left = W + ox - w - 24;
    const int top = oy + 48;

    QPainter g(&ObrazWykresu);
    g.setRenderHint(QPainter::Antialiasing, false);
    // A GDI rounded rectangle leaves out its right and bottom pixel.
    const QRect ramka(QPoint(left - 8, top - 38), QPoint(W + ox - 16 - 1, top + 176 - 1));
    g.setPen(KolorQt(KolorRamkiOpisu));
    g.setBrush(KolorQt(KolorTlaOpisu));
    g.drawRoundedRect(QRectF(ramka).adjusted(0, 0, -1, -1), 4, 4);
    StanOknaGlownego.ProstokatLegendy = QRect(QPoint(left - 8, top - 38), QPoint(W + ox - 16, top + 176));

    g.setPen(KolorQt(KolorTekstuWykresu));
    g.setBrush(Qt::NoBrush);
    g.setFont(fTytul);
    Tekst(g, left - 4, top - 36, tytul);
    g.setFont(fOs);
    Tekst(g, left - 4, top - 19, os);
    for (int k = 0; k <= 159; ++k) {
        g.setPen(KolorMapy(k / 160.0));
        g.drawLine(left, top + 160 - k, left + 21, top + 160 - k);  // the end pixel left out
    }
    g.setPen(KolorQt(KolorTekstuWykresu));
    g.drawRect(left, top, 21, 159);
    g.setFont(fZnak);
    Tekst(g, left + 28, top - 6, gora);
    Tekst(g, left + 28, top + 150, dol);
}

void RysujMapeCzestosci()
{
    if (RodzajMapyKlimatu == 0) return;
    if (!StanOknaGlownego.CheckBox9) {
        UsunDymkiEkstremow();
        return;
    }
    try {
        ZbudujSiatkeMapy();
    } catch (...) {
        RodzajMapyKlimatu = 0;
        return;
    }
    if (RodzajMapyKlimatu == 0 || MaksKomorkiMapy == 0 || ObrazWykresu.isNull()) return;

    const bool liczby = UstawieniaWykresu.CheckBox32;
    const int maks = MaksimumMapy();
    const double p = CisnienieMapy();
    const bool ip = core::CzyIP();
    const bool mollier = UkladMolliera();
    const double dt = KrokTMapy(), dx = KrokXMapy();
    const double T0 = PrzeliczTMapy(ZakresOsi.TMin);
    const int W = ObrazWykresu.width(), H = ObrazWykresu.height();
    const TZakresOsi& z = ZakresOsi;

    const QString klucz = QStringList{QString::number(z.TMin), QString::number(z.TMax), QString::number(z.XMax),
                                      QString::number(z.XMin), QString::number(W), QString::number(H),
                                      QString::number(StanOknaGlownego.ComboBox2), QString::number(RodzajMapyKlimatu),
                                      QString::number(MaksKomorkiMapy), QString::number(maks),
                                      QString::number(std::lround(p)), KluczSiatkiMapy}
                              .join(u'|');
    if (!BitmapaMapyAktualna || klucz != KluczBitmapyMapy || BitmapaMapy.size() != ObrazWykresu.size()) {
        BitmapaMapy = QImage(W, H, QImage::Format_ARGB32_Premultiplied);
        BitmapaMapy.fill(QColor(255, 0, 255));
        {
            QPainter g(&BitmapaMapy);
            g.setRenderHint(QPainter::Antialiasing, false);
            for (int i = 0; i < WierszeMapy; ++i)
                for (int j = 0; j < KolumnyMapy; ++j) {
                    if (SiatkaMapy[size_t(i)][size_t(j)] == 0) continue;
                    double t1, t2, x1, x2;
                    GraniceKomorki(i, j, T0, dt, dx, ip, t1, t2, x1, x2);
                    g.setBrush(KolorMapy(double(WartoscKomorkiMapy(i, j)) / maks));
                    RysujKomorkeMapy(g, mollier, t1, t2, x1, x2, p);
                }
        }
        PrzyciemnijMapeCzestosci(BitmapaMapy);
        KluczBitmapyMapy = klucz;
        BitmapaMapyAktualna = true;
    }

    QPainter g(&ObrazWykresu);
    g.setCompositionMode(QPainter::CompositionMode_SourceOver);
    const QRect obszar(20, 0, W - 20, H - 20);
    g.drawImage(obszar, BitmapaMapy, obszar);

    if (liczby) {
        g.setPen(Qt::black);
        g.setFont(CzcionkaWykresu(QStringLiteral("Tahoma"), 9));
        const auto piksel = [&](double t, double x, int& px, int& py) {
            if (mollier) {
                px = RndPx(SkalaPozioma * (x - z.XMin)) + 20;
                py = OdwrocYWykresu(RndPx(SkalaPionowa * (t - z.TMin)) + 20);
            } else {
                px = RndPx(SkalaPozioma * (t - z.TMin)) + 20;
                py = OdwrocYWykresu(RndPx(SkalaPionowa * (x - z.XMin)) + 20);
            }
        };
        bool dosc = true;
        for (int i = 0; i < WierszeMapy && dosc; ++i)
            for (int j = 0; j < KolumnyMapy; ++j) {
                const int n = SiatkaMapy[size_t(i)][size_t(j)];
                if (n == 0) continue;
                double t1, t2, x1, x2;
                GraniceKomorki(i, j, T0, dt, dx, ip, t1, t2, x1, x2);
                if (ObliczXNasyceniaGkg((t1 + t2) / 2, p) < (x1 + x2) / 2) continue;
                int ax, ay, bx, by;
                piksel(t1, x1, ax, ay);
                piksel(t2, x2, bx, by);
                if (std::abs(bx - ax) < 14 || std::abs(by - ay) < 11) {
                    dosc = false;
                    break;
                }
                const int cx = (ax + bx) / 2, cy = (ay + by) / 2;
                if (cx > 19 && cx <= SzerokoscWykresu && cy >= 0 && cy <= H - 20)
                    Tekst(g, cx - 8, cy - 6, QString::number(n));
            }
    }
    g.end();
    RysujLegendeMapy();
}

std::pair<int, QString> OpisMapy(int rodzaj)
{
    if (rodzaj == 1)
        return {2516, QStringLiteral("MAPA ENTALPII\r\nKolor i liczba w kazdej kratce to czestosc wystepowania (w godzinach "
                                     "rocznie) DOKLADNIE TEJ kombinacji temperatury i wilgotnosci bezwzglednej.")};
    if (rodzaj == 2)
        return {2517, QStringLiteral("MAPA TEMPERATURY\r\nKOLOR kazdej kratki to czestosc wystepowania (w godzinach "
                                     "rocznie) TAKIEJ SAMEJ temperatury w ciagu roku - NIEZALEZNIE od wilgotnosci.")};
    return {2518, QStringLiteral("MAPA WILGOTNOSCI BEZWZGLEDNEJ\r\nKOLOR kazdej kratki to czestosc wystepowania (w "
                                 "godzinach rocznie) TAKIEJ SAMEJ wilgotnosci bezwzglednej w ciagu roku - NIEZALEZNIE "
                                 "od temperatury.")};
}

}  // namespace climate
