// The main window's side of the AHU selection window's plot: the new chart,
// the pressure recompute, the window's picture on the chart and the climate map.
#include "ahu/ui/ahu_selection_window.h"
#include "chart/chart_document.h"
#include "chart/chart_pictures.h"
#include "chart/chart_project.h"
#include "chart/chart_settings.h"
#include "chart/view.h"
#include "mainwindow/ui/main_window.h"

#include "core/language_table.h"
#include "physics/humid_air.h"
#include "platform/numtext.h"
#include "shell/ui/window_lookup.h"

#include <QLabel>
#include <QSpinBox>

#include <algorithm>

void TForm25::UpDown1Click(bool)
{
    if (!UpDown1)
        return;
    // The selector holds whole hPa: the label, the settings' pressure field,
    // the working pressure and the altitude follow it, every point is
    // recomputed at it.
    const int pozycja = UpDown1->value();
    StanOknaGlownego.CisnienieHPa = pozycja;
    if (auto* l = shell::KontrolkaOkna<QLabel>(this, QStringLiteral("Label18"))) l->setText(QString::number(pozycja));
    UstawieniaWykresu.Edit1 = QString::number(pozycja) + QStringLiteral("00");
    CisnienieBarometryczne = pozycja * 100.0;
    if (Label38)
        Label38->setText(core::TekstJezyka(1232, QString()) + QLatin1Char(' ') +
                         numtext::FloatToStr(numtext::RoundHalfEven(WysokoscZCisnienia(pozycja), 1)) +
                         QStringLiteral(" m"));
    PrzeliczPunktyWykresu();
    FormActivate();
}

void TForm25::WstawZrzutForm14(const QImage& zrzut)
{
    if (zrzut.isNull() || zrzut.width() <= 0 || zrzut.height() <= 0 || IleObrazow >= MaksObrazow)
        return;
    const double skala = std::min({1.0, 420.0 / zrzut.width(), 320.0 / zrzut.height()});
    const int w = std::max(1, int(zrzut.width() * skala));
    const int h = std::max(1, int(zrzut.height() * skala));
    const int indeks = ZapamietajBitmapeObrazu(zrzut);
    if (indeks == 0)
        return;
    const int przesuniecie = 40 + 20 * IleObrazow;
    const int n = ++IleObrazow;
    TObrazNaWykresie& o = Obrazy[n];
    o = TObrazNaWykresie{};
    o.Jest = true;
    o.Bitmapa = PrzeskalujBitmape(zrzut, w, h);
    o.Granice = QRect(przesuniecie, przesuniecie, w, h);
    // The picture's anchor: its chart coordinates (x [kg/kg], t [°C]).
    double t = 0, x = 0;
    EkranNaWykres(przesuniecie, przesuniecie, t, x);
    o.X = x / 1000;
    o.Y = t;
    IndeksBitmapy[n] = indeks;
    WykresZmieniony = true;
    FormActivate();
}

void TForm25::PodlaczKalkulatorKCW()
{
    ahu::THakiOknaGlownegoKCW& h = ahu::HakiOknaGlownegoKCW;
    h.nowyWykres = [this] { Nowy1Click(); };
    h.cisnienie = [this](bool wGore) { UpDown1Click(wGore); };
    h.cisnienieMozeWGore = [this] { return UpDown1 && UpDown1->value() < UpDown1->maximum(); };
    h.wstawZrzut = [this](const QImage& zrzut) { WstawZrzutForm14(zrzut); };
    h.mapaKlimatu = [](const QString& plik, const QString& miasto, const QString& kraj, const QString& region) {
        PokazMapeKlimatuZPliku(plik, miasto, kraj, region);
    };
}
