// The process table: the capacities by the same rule as the process results,
// written whole in the table and cut to ten characters in the stored results.
#include "chart/process_table.h"

#include "chart/chart_document.h"
#include "chart/chart_settings.h"
#include "chart/drawing_layer.h"
#include "chart/point_labels.h"
#include "chart/process_kinds.h"
#include "chart/theme.h"
#include "chart/view.h"
#include "physics/converters.h"
#include "physics/humid_air.h"
#include "platform/numtext.h"
#include "core/interface_state.h"

#include <QFileInfo>
#include <QPainter>

#include <cmath>

namespace {


// Both texts are read as UTF-8 and the language is asked at the moment of the call, so a finished
// table keeps the language it was built in until it is built again.
QString Tekst(const char* polski, const char* angielski)
{
    return QString::fromUtf8(core::CzyPolski() ? polski : angielski);
}

}  // namespace

// Works from the global chart state and also writes to it: the default and final positions go into
// globals and the process results are recomputed on the way, so a call is not a pure read.
// Headings, units, hints and row cells share one order of nine columns; a column that is moved or
// added has to change in all four lists.
TTabelaPrzemian ZbudujTabelePrzemian()
{
    TTabelaPrzemian t;
    const bool mollier = UkladMolliera();
    // In the Mollier layout the table starts 15 px higher for each process: a chart height of 800
    // with 4 processes gives y = 800 - 80 - 60 = 660. In the other layout it starts 80 px below
    // the group box.
    QPoint poz = mollier ? QPoint(370, WysokoscWykresu - 80 - 15 * IlePrzemian)
                         : QPoint(50, StanOknaGlownego.ProstokatGroupBox3.top() +
                                          StanOknaGlownego.ProstokatGroupBox3.height() + 80);
    // Stored before the offset is added, so it holds the place from which the offset is counted.
    PolozenieDomyslneTabeli = poz;
    poz += QPoint(PrzesuniecieTabeliX, PrzesuniecieTabeliY);
    // A pinned table takes its place from the chart anchor alone, which replaces both the default
    // and the offset. An anchor T of -9000 or lower counts as not set.
    if (TabelaPrzypieta && KotwicaTabeliT > -9000) {
        int px, py;
        WykresNaEkran(KotwicaTabeliT, KotwicaTabeliX, px, py);
        poz = QPoint(px, py);
    }
    PolozenieTabeli = poz;
    t.polozenie = poz;

    const bool ip = core::CzyIP();
    const QString przeplyw = ip ? QStringLiteral("cfm") : QString::fromUtf8("m³/h");
    const QString masa = ip ? QStringLiteral("lb/h") : QStringLiteral("kg/h");
    const QString moc = ip ? QStringLiteral("Btu/h") : QStringLiteral("kW");

    const double p = CisnienieBarometryczne;
    // The converter is given hPa, so 101325 Pa goes in as 1013.25. At 1000 Pa or less it is not
    // called and the altitude is shown as 0.
    const double wysokosc = p > 1000 ? WysokoscZCisnienia(p / 100) : 0;
    QString cisnienie, wys, uklad;
    if (ip) {
        cisnienie = numtext::FloatToStr(numtext::RoundHalfEven(PA2INHG(p), 2)) + QStringLiteral(" in.Hg");
        wys = QString::number(RndPx(m2ft(wysokosc))) + QStringLiteral(" ft ASL");
        uklad = QStringLiteral("IP");
    } else {
        cisnienie = numtext::FloatToStr(numtext::RoundHalfEven(p / 100, 2)) + QStringLiteral(" hPa");
        wys = QString::number(RndPx(wysokosc)) + QStringLiteral(" m n.p.m.");
        uklad = QStringLiteral("SI");
    }
    t.tytul = Tekst("WYKRES PSYCHROMETRYCZNY", "PSYCHROMETRIC CHART");
    t.podtytul = QStringLiteral("pb = ") + cisnienie + QStringLiteral("     H = ") + wys +
                 Tekst("     jednostki: ", "     units: ") + uklad;
    if (!PlikKlimatu.isEmpty()) {
        t.linia1 = Tekst("dane klimatyczne: ", "climate data: ") + QFileInfo(PlikKlimatu).completeBaseName();
        t.linia2 = Tekst("źródło danych: ", "data source: ") + NazwaRepozytoriumKlimatu;
    }

    // This one flag picks the heading, unit, hint and value of the fifth column, which have to
    // agree with one another.
    const bool objetosc = StanOknaGlownego.Form27RadioButton8;
    t.naglowki = {Tekst("NR", "NO"), Tekst("PRZEMIANA", "PROCESS"), Tekst("PUNKT 1", "POINT 1"),
                  Tekst("PUNKT 2", "POINT 2"), objetosc ? QStringLiteral("V") : QStringLiteral("m"),
                  QStringLiteral("Qt"), QStringLiteral("Qs"), QStringLiteral("Ql"), QStringLiteral("Wt")};
    const QString bez = QStringLiteral("[-]");
    t.jednostki = {bez, bez, bez, bez, u'[' + (objetosc ? przeplyw : masa) + u']', u'[' + moc + u']',
                   u'[' + moc + u']', u'[' + moc + u']', u'[' + masa + u']'};
    t.podpowiedzi = {
        Tekst("Liczba porządkowa przemiany - można jej używać w komendach asystenta (np. edytuj przemianę 2)",
              "Ordinal number of the process - usable in assistant commands (e.g. edytuj przemiane 2)"),
        Tekst("Nazwa przemiany", "Process name"),
        Tekst("Punkt początkowy przemiany", "Start point of the process"),
        Tekst("Punkt końcowy przemiany", "End point of the process"),
        objetosc ? Tekst("V - strumień objętości powietrza w przemianie", "V - air volume flow rate")
                 : Tekst("m - strumień masy powietrza w przemianie", "m - air mass flow rate"),
        Tekst("Qt - ciepło całkowite (jawne + utajone): Qt = m · Δh",
              "Qt - total heat (sensible + latent): Qt = m · Δh"),
        Tekst("Qs - ciepło jawne (zmiana temperatury przy stałej wilgotności)",
              "Qs - sensible heat (temperature change at constant humidity)"),
        Tekst("Ql - ciepło utajone (zmiana zawartości wilgoci): Ql = Qt - Qs",
              "Ql - latent heat (humidity change): Ql = Qt - Qs"),
        Tekst("Wt - wilgoć całkowita: skropliny (chłodzenie) lub nawilżanie",
              "Wt - total moisture: condensate (cooling) or humidification")};

    // The results by the process rule, kept whole for the rows.
    TWynikiPrzemianCale cale{};
    // Has to run before the rows are built, because the loop reads both the whole values in cale
    // and the stored ones in WynikiPrzemian.
    PrzeliczWynikiPrzemian(&cale);

    // Processes are numbered from 1, and the second limit holds the index down even if the counter
    // is larger.
    for (int i = 1; i <= IlePrzemian && i <= MaksPrzemian; ++i) {
        const TPrzemianaWykresu& pr = Wykres.Przemiany[i];
        const int s = OstatniPunktONazwie(pr.Punkt1), e = OstatniPunktONazwie(pr.Punkt2);
        QString strumien;
        if (objetosc) {
            strumien = QString::number(RndPx(ip ? V2CFM(pr.V) : pr.V));
        } else if (s > 0 && e > 0) {  // without both ends the process has no mass flow
            // The dry density at the start point turns the volume flow into a mass flow, for
            // example 1.2 kg/m³ x 1000 m³/h = 1200 kg/h. The change to lb/h comes before the
            // rounding, so the value is rounded once.
            const double m = gestosc_sucha(Wykres.Punkty[s].X, Wykres.Punkty[s].T, p) * pr.V;
            strumien = QString::number(RndPx(ip ? KGH2LBH(m) : m));
        }
        TWierszTabeli w;
        const bool sa = s > 0 && e > 0;
        // A process with both points found shows its freshly computed, uncut values; otherwise the
        // cells fall back on the strings held in WynikiPrzemian. Both are indexed by the same
        // number, counted from 1.
        w.komorki = {QString::number(i), pr.Nazwa.str(), pr.Punkt1.str(), pr.Punkt2.str(), strumien,
                     sa ? cale[size_t(i)][0] : WynikiPrzemian[i].Qt.str(),
                     sa ? cale[size_t(i)][1] : WynikiPrzemian[i].Qs.str(),
                     sa ? cale[size_t(i)][2] : WynikiPrzemian[i].Ql.str(),
                     sa ? cale[size_t(i)][3] : WynikiPrzemian[i].W.str()};
        t.wiersze.push_back(w);
    }
    return t;
}

void RysujTabelePrzemian()
{
    const TTabelaPrzemian t = ZbudujTabelePrzemian();
    // The canvas settings are shared by other drawing code, so a copy is kept here and put back
    // after the table is drawn.
    const TPlotnoWykresu zapamietane = PlotnoWykresu;
    PlotnoWykresu.czcionka = QStringLiteral("Tahoma");
    // The font does not go below 8 px: at a scale of 0.5 the product is 6 and 8 is used. The 15
    // and 9 px sizes passed below scale without such a floor.
    PlotnoWykresu.wysokoscCzcionki = std::max(8, RndPx(12 * SkalaTabeli));
    PlotnoWykresu.kolorPiora = PlotnoWykresu.kolorCzcionki = KolorTekstuWykresu;
    RysujTabeleNaWykresie(t.naglowki, t.jednostki, t.podpowiedzi, t.wiersze, t.tytul, t.podtytul, t.linia1, t.linia2,
                          t.polozenie.x(), t.polozenie.y(), RndPx(15 * SkalaTabeli), RndPx(9 * SkalaTabeli));
    PlotnoWykresu = zapamietane;
}

void RysujZaznaczeniePrzemiany()
{
    const int n = WybranaPrzemiana;
    // The range tests stand before the array access and guard it by short-circuit, so their order
    // matters.
    if (n < 1 || n > IlePrzemian || n > MaksPrzemian || !Wykres.Przemiany[n].Rysuj || ObrazWykresu.isNull()) return;
    const int s = OstatniPunktONazwie(Wykres.Przemiany[n].Punkt1), e = OstatniPunktONazwie(Wykres.Przemiany[n].Punkt2);
    if (s == 0 || e == 0) return;
    int sx, sy, ex, ey;
    PunktNaEkran(Wykres.Punkty[s], sx, sy);
    PunktNaEkran(Wykres.Punkty[e], ex, ey);
    QPainter p(&ObrazWykresu);
    p.setPen(QPen(QColor(128, 128, 128), 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    // A 1 px pen draws a 12 px rectangle from -6 to +6 inclusive, which keeps the square symmetric
    // about the point.
    p.drawRect(QRect(sx - 6, sy - 6, 12, 12));
    p.drawRect(QRect(ex - 6, ey - 6, 12, 12));
    p.drawLine(sx, sy, ex, ey);
}
