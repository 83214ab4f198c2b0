// Brings the chart's derived state up to date and draws the chart picture. The
// background's grid and isolines come from a kept picture while their inputs hold.
#include "chart/redraw.h"

#include "chart/bound_points.h"
#include "chart/chart_document.h"
#include "chart/chart_grid.h"
#include "chart/chart_settings.h"
#include "chart/drawing_layer.h"
#include "chart/point_labels.h"
#include "chart/process_lines.h"
#include "chart/direction_lines.h"
#include "chart/drawing_elements.h"
#include "chart/process_table.h"
#include "chart/protractor.h"
#include "chart/process_kinds.h"
#include "chart/undo.h"
#include "chart/user_zones.h"
#include "chart/theme.h"
#include "chart/view.h"
#include "core/interface_state.h"
#include "physics/humid_air.h"

#include <QColorSpace>

#include <algorithm>
#include <cstring>
#include <iterator>

QImage KopiaObrazuWykresu;
bool KopiaObrazuWykresuAktualna = false;

void PrzeliczWykresPrzedRysowaniem()
{
    // The view comes first: the undo detector records the ranges it settled.
    AktualizujWidok();
    RejestrujStanDoCofniecia();
    UstawCisnienieZUstawien();
    PrzeliczPunktyMieszania();
    if (ChartHooks.uzupelnijPunktyMgly) ChartHooks.uzupelnijPunktyMgly();
    PrzeliczPunktyZwiazane();
    UstawAutomatycznyStrumienPowietrza();
    WyczyscListePunktowForm31();
    WypelnijListePunktowForm31(IlePunktow);
}

namespace {

// Everything the grid, the isolines with their labels and the margins read. A
// change of any member draws them afresh; an input left out of here would show
// a stale chart. Members:
//   the chart image: width, height, pixel format, device pixel ratio, resolution;
//   the view: SzerokoscWykresu, WysokoscWykresu, ZakresOsi, SkalaPozioma, SkalaPionowa;
//   the layout: StanOknaGlownego.ComboBox2;
//   the unit system: core::CzyIP();
//   the pressure: CisnienieBarometryczne as UstawCisnienieZUstawien leaves it;
//   the theme: CiemnyMotyw, KolorTlaWykresu, KolorTekstuWykresu, KolorSiatki,
//     each colour as its code and as the colour it resolves to;
//   the chart settings: the isoline switches CheckBox1, CheckBox2, CheckBox3,
//     CheckBox26, their colours ColorBox1, ColorBox2, ColorBox3, ColorBox7
//     (code and resolved colour) and widths Edit6, Edit7, Edit8, Edit13.
// Doubles compare bit for bit, so a NaN pressure or scale still matches itself.
struct TKluczTla {
    int szerokoscObrazu = 0, wysokoscObrazu = 0, formatObrazu = 0;
    double dprObrazu = 0;
    int dpmX = 0, dpmY = 0;
    int szerokosc = 0, wysokosc = 0;
    TZakresOsi zakres;
    double skalaPozioma = 0, skalaPionowa = 0;
    int uklad = 0;
    bool ip = false;
    double cisnienie = 0;
    bool ciemny = false;
    // Code and resolved ARGB of: background, text, grid, ColorBox1, 2, 3, 7.
    int kolory[7] = {};
    unsigned int rgba[7] = {};
    bool wilgotnosc = false, gestosc = false, entalpia = false, mokry = false;
    QString grubosc6, grubosc7, grubosc8, grubosc13;
};

bool Bitowo(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool operator==(const TKluczTla& a, const TKluczTla& b)
{
    return a.szerokoscObrazu == b.szerokoscObrazu && a.wysokoscObrazu == b.wysokoscObrazu &&
           a.formatObrazu == b.formatObrazu && Bitowo(a.dprObrazu, b.dprObrazu) && a.dpmX == b.dpmX &&
           a.dpmY == b.dpmY && a.szerokosc == b.szerokosc && a.wysokosc == b.wysokosc && a.zakres == b.zakres &&
           Bitowo(a.skalaPozioma, b.skalaPozioma) && Bitowo(a.skalaPionowa, b.skalaPionowa) && a.uklad == b.uklad &&
           a.ip == b.ip && Bitowo(a.cisnienie, b.cisnienie) && a.ciemny == b.ciemny &&
           std::equal(std::begin(a.kolory), std::end(a.kolory), std::begin(b.kolory)) &&
           std::equal(std::begin(a.rgba), std::end(a.rgba), std::begin(b.rgba)) && a.wilgotnosc == b.wilgotnosc &&
           a.gestosc == b.gestosc && a.entalpia == b.entalpia && a.mokry == b.mokry && a.grubosc6 == b.grubosc6 &&
           a.grubosc7 == b.grubosc7 && a.grubosc8 == b.grubosc8 && a.grubosc13 == b.grubosc13;
}

TKluczTla BiezacyKluczTla()
{
    const TUstawieniaWykresu& u = UstawieniaWykresu;
    TKluczTla k;
    k.szerokoscObrazu = ObrazWykresu.width();
    k.wysokoscObrazu = ObrazWykresu.height();
    k.formatObrazu = int(ObrazWykresu.format());
    k.dprObrazu = ObrazWykresu.devicePixelRatio();
    k.dpmX = ObrazWykresu.dotsPerMeterX();
    k.dpmY = ObrazWykresu.dotsPerMeterY();
    k.szerokosc = SzerokoscWykresu;
    k.wysokosc = WysokoscWykresu;
    k.zakres = ZakresOsi;
    k.skalaPozioma = SkalaPozioma;
    k.skalaPionowa = SkalaPionowa;
    k.uklad = StanOknaGlownego.ComboBox2;
    k.ip = core::CzyIP();
    k.cisnienie = CisnienieBarometryczne;
    k.ciemny = CiemnyMotyw;
    const int kolory[7] = {KolorTlaWykresu, KolorTekstuWykresu, KolorSiatki, u.ColorBox1,
                           u.ColorBox2,     u.ColorBox3,        u.ColorBox7};
    for (int i = 0; i < 7; ++i) {
        k.kolory[i] = kolory[i];
        k.rgba[i] = KolorQt(kolory[i]).rgba();
    }
    k.wilgotnosc = u.CheckBox1;
    k.gestosc = u.CheckBox2;
    k.entalpia = u.CheckBox3;
    k.mokry = u.CheckBox26;
    k.grubosc6 = u.Edit6;
    k.grubosc7 = u.Edit7;
    k.grubosc8 = u.Edit8;
    k.grubosc13 = u.Edit13;
    return k;
}

// The kept grid, isolines and margins, with the canvas state the drawing left.
struct TZapamietaneTlo {
    bool wazne = false;
    TKluczTla klucz;
    QImage obraz;
    int wysokoscCzcionki = 0, kolorPiora = 0, gruboscPiora = 0, kolorCzcionki = 0;
};

TZapamietaneTlo& ZapamietaneTlo()
{
    static TZapamietaneTlo tlo;
    return tlo;
}

void RysujSiatkeIIzolinie()
{
    ++LiczbaRysowanTlaWykresu;
    RysujSiatkeWykresu();
    RozpocznijWarstweGDIPlus();
    RysujIzolinie();
    ZakonczWarstweGDIPlus();
    WypelnijMarginesyWykresu();
}

// Grid, isolines and margins, from the kept picture when its key matches.
void RysujStalaCzescTla()
{
    TZapamietaneTlo& z = ZapamietaneTlo();
    if (TloWykresuBezPamieci) {
        z = TZapamietaneTlo{};
        RysujSiatkeIIzolinie();
        return;
    }
    // With no image, or inside an open pass of the drawing layer (the isolines
    // then join that pass), the drawing is not the kept picture's.
    if (ObrazWykresu.isNull() || GrafikaWarstwy) {
        RysujSiatkeIIzolinie();
        return;
    }
    // The isolines read the pressure from the settings: the key takes it as they will.
    UstawCisnienieZUstawien();
    TKluczTla klucz = BiezacyKluczTla();
    if (z.wazne && z.klucz == klucz) {
        ObliczPodzialkiOsi();
        KopiujObrazWykresu(ObrazWykresu, z.obraz);
        // The isolines' pass leaves the overlay clear for the next pass, as an
        // empty pass does: what it cleared lies inside the area last blended.
        RozpocznijWarstweGDIPlus();
        ZakonczWarstweGDIPlus();
        PlotnoWykresu.wysokoscCzcionki = z.wysokoscCzcionki;
        PlotnoWykresu.kolorPiora = z.kolorPiora;
        PlotnoWykresu.gruboscPiora = z.gruboscPiora;
        PlotnoWykresu.kolorCzcionki = z.kolorCzcionki;
        return;
    }
    z.wazne = false;
    RysujSiatkeIIzolinie();
    if (ObrazWykresu.isNull()) return;
    KopiujObrazWykresu(z.obraz, ObrazWykresu);
    z.klucz = std::move(klucz);
    z.wysokoscCzcionki = PlotnoWykresu.wysokoscCzcionki;
    z.kolorPiora = PlotnoWykresu.kolorPiora;
    z.gruboscPiora = PlotnoWykresu.gruboscPiora;
    z.kolorCzcionki = PlotnoWykresu.kolorCzcionki;
    z.wazne = true;
}

}  // namespace

bool TloWykresuBezPamieci = false;
long long LiczbaRysowanTlaWykresu = 0;

void ZapomnijTloWykresu() { ZapamietaneTlo() = TZapamietaneTlo{}; }

void KopiujObrazWykresu(QImage& cel, const QImage& zrodlo)
{
    const bool wRaz = !zrodlo.isNull() && !cel.isNull() && cel.isDetached() && cel.size() == zrodlo.size() &&
                      cel.format() == zrodlo.format() && cel.bytesPerLine() == zrodlo.bytesPerLine() &&
                      cel.devicePixelRatio() == zrodlo.devicePixelRatio() &&
                      cel.dotsPerMeterX() == zrodlo.dotsPerMeterX() && cel.dotsPerMeterY() == zrodlo.dotsPerMeterY() &&
                      cel.offset() == zrodlo.offset() && cel.colorSpace() == zrodlo.colorSpace() &&
                      cel.colorTable() == zrodlo.colorTable() && cel.textKeys().isEmpty() && zrodlo.textKeys().isEmpty();
    if (!wRaz) {
        cel = zrodlo.copy();
        return;
    }
    std::memcpy(cel.bits(), zrodlo.constBits(), size_t(zrodlo.sizeInBytes()));
}

void RysujTloWykresu()
{
    RysujStalaCzescTla();
    RysujKatomierzBezpiecznie();
    RysujOpisyOsi();
}

void RysujWykres()
{
    if (TrybBialejKartki) {
        // The white page shows only what the user drew.
        if (!ObrazWykresu.isNull()) ObrazWykresu.fill(Qt::white);
        RysujElementyRysunku();
        KopiujObrazWykresu(KopiaObrazuWykresu, ObrazWykresu);
        KopiaObrazuWykresuAktualna = !KopiaObrazuWykresu.isNull();
        return;
    }
    RysujTloWykresu();
    RysujPunktyWykresu();
    RysujLinieKierunkowe();
    RysujLiniePrzemian();
    RysujStrefyUzytkownika();
    RysujElementyRysunku();
    RysujOpisyLiniiSHR();
    RysujZaznaczeniePrzemiany();
    // The results are rebuilt after the mark of the picked process, right
    // before the table that shows them.
    PrzeliczWynikiPrzemian();
    RysujTabelePrzemian();
    KopiujObrazWykresu(KopiaObrazuWykresu, ObrazWykresu);
    KopiaObrazuWykresuAktualna = !KopiaObrazuWykresu.isNull();
}
