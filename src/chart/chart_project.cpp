// Chart project commands on the document: a new chart empties every table, an
// open reads the .vyc record (or its older form) and widens the axes to the
// points, a save writes record and trailer through a temporary file, and the
// picture, print fit and point-list export work on what the window hands over.
#include "chart/chart_project.h"

#include "chart/chart_document.h"
#include "chart/chart_file.h"
#include "chart/chart_grid.h"
#include "chart/chart_pictures.h"
#include "chart/chart_settings.h"
#include "chart/drawing_layer.h"
#include "chart/point_commands.h"
#include "chart/theme.h"
#include "chart/undo.h"
#include "chart/user_zones.h"
#include "chart/view.h"
#include "platform/number_errors.h"
#include "platform/numtext.h"
#include "platform/save_file.h"
#include "core/language_table.h"

#include <QBuffer>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QStandardItemModel>

#include <cmath>

namespace {

constexpr double kCisnienieZera = 101300;       // [Pa] that Save stores for a pressure field of 0

void ZakonczNarzedzia()
{
    RodzajNarzedzia = 0;
    PierwszyNaroznik = false;
    PrzesuwanieElementu = false;
    RysowanieStrefy = false;
    IleWierzcholkowStrefy = 0;
    NowaStrefaT.wyczysc();
    NowaStrefaX.wyczysc();
    WybranyElement = 0;
    WybranaStrefa = 0;
}

// What an open empties before it reads: the point, process and direction-line
// slots with the process results, every label placed below ("_P"), the mixing
// count, the pictures and the process flow labels. Drawing elements, zones and
// the undo history are left to a successful read, which replaces them.
void WyczyscPrzedOtwarciem()
{
    const double cisnienie = Wykres.Cisnienie;
    Wykres = TRekordWykresu{};
    Wykres.Cisnienie = cisnienie;
    for (int i = 1; i <= MaksPunktow; ++i) Wykres.Punkty[i].PolozenieOpisu = "_P";
    WynikiPrzemian.wyczysc();
    // The direction-line count goes with its emptied slots, so no empty line is drawn or listed.
    IlePunktow = IlePrzemian = IleWspolczynnikow = IleMieszan = 0;
    OdtworzObrazyWykresu(nullptr, 0);
    ZaznaczoneObrazy.wyczysc();
    WybranyObraz = 0;
    for (int n = 1; n <= MaksPrzemian; ++n) UkryjEtykietyPrzemiany(n);
}

void OpiszBezNazwy()
{
    PlikWykresu.clear();
    TytulPliku = QStringLiteral(" - noname.vyc");
}

}  // namespace

void PrzeliczPunktyWykresu()
{
    for (int i = 1; i <= IlePunktow && i <= MaksPunktow; ++i) PrzeliczPunkt(i);
}

void NowyWykresProjektu()
{
    OpiszBezNazwy();
    ZakonczNarzedzia();
    WyczyscTabeleWykresu();
    WyczyscCofanie();
    if (ChartHooks.odswiezListeStref) ChartHooks.odswiezListeStref();
    AutomatPrzeplywu = automat{};
    WykresZmieniony = false;
    WidokPowiekszony = false;
    StanOknaGlownego.Form27RadioButton8 = true;
}

bool OtworzWykresProjektu(const QString& sciezka, QString* blad)
{
    // The tables are emptied first and the file is named only once it is read,
    // so that a failed open leaves nothing a later Save could write over it.
    OpiszBezNazwy();
    WyczyscPrzedOtwarciem();
    if (!WczytajPlikWykresu(sciezka, blad)) return false;
    UstawZakresyOsiDoPunktow(!WidokPowiekszony);
    WidokPowiekszony = false;
    WykresZmieniony = false;
    StanOknaGlownego.Form27RadioButton8 = true;
    PlikWykresu = sciezka;
    TytulPliku = QStringLiteral(" - ") + sciezka;
    return true;
}

bool ZapiszWykresProjektu(const QString& sciezka, const QString& tekstCisnienia, bool jako, QString* blad)
{
    double cisnienie = 0;
    if (!numtext::TryStrToFloat(tekstCisnienia.trimmed(), cisnienie)) {
        if (blad) *blad = numtext::BladKonwersjiLiczby(tekstCisnienia);
        return false;
    }
    if (!jako && cisnienie == 0) cisnienie = kCisnienieZera;
    if (!ZapiszPlikWykresu(sciezka, cisnienie, blad)) return false;
    PlikWykresu = sciezka;
    TytulPliku = QStringLiteral(" - ") + sciezka;
    WykresZmieniony = false;
    return true;
}

QString TytulPodpisuWykresu()
{
    return core::TekstJezyka(75, QString());
}

void DopiszPodpisWykresu(QImage& obraz, QPoint logo, const QString& tytul, double cisnienie)
{
    if (obraz.isNull()) return;
    // The chart's own font and colour, only taller; the canvas keeps its height.
    QPainter p(&obraz);
    p.setFont(CzcionkaWykresu(PlotnoWykresu.czcionka, 20));
    p.setPen(KolorQt(PlotnoWykresu.kolorCzcionki));
    const int wys = p.fontMetrics().ascent();
    p.drawText(logo.x(), logo.y() + wys, tytul);
    const QString linia = QStringLiteral("pb = ") + numtext::FloatToStr(cisnienie / 100) + QStringLiteral(" hPa");
    p.drawText(logo.x() + 20, logo.y() + 25 + wys, linia);
}

bool ZapiszObrazBMP(const QImage& obraz, const QString& sciezka, QString* blad)
{
    if (obraz.isNull()) {
        if (blad) *blad = QStringLiteral("%1: there is no picture to save").arg(sciezka);
        return false;
    }
    return platform::SaveFileWith(
        sciezka, [&](QIODevice& d) { return obraz.save(&d, "BMP"); }, blad);
}

bool ZapiszObrazPDF(const QImage& obraz, const QPageLayout& strona, int procent, const QString& sciezka, QString* blad)
{
    if (obraz.isNull()) {
        if (blad) *blad = QStringLiteral("%1: there is no picture to save").arg(sciezka);
        return false;
    }
    return platform::SaveFileWith(
        sciezka,
        [&](QIODevice& d) {
            QPdfWriter pdf(&d);
            pdf.setResolution(300);
            pdf.setCreator(QStringLiteral("VY GRAF"));
            if (!pdf.setPageLayout(strona)) return false;
            QPainter p;
            if (!p.begin(&pdf)) return false;
            p.drawImage(DopasowanieWydruku(obraz.size(), QSize(pdf.width(), pdf.height()), procent), obraz);
            return p.end();
        },
        blad);
}

QRect DopasowanieWydruku(QSize obraz, QSize strona, int procent)
{
    if (obraz.width() <= 0 || obraz.height() <= 0 || strona.width() <= 0 || strona.height() <= 0) return {};
    const double w = obraz.width(), h = obraz.height();
    const double pw = strona.width(), ph = strona.height();
    double fw = 0, fh = 0;
    if (w / h > pw / ph) {
        fw = pw;
        fh = h * pw / w;
    } else {
        fh = ph;
        fw = w * ph / h;
    }
    const int sw = int(numtext::RoundHalfEven(procent * fw / 110));
    const int sh = int(numtext::RoundHalfEven(procent * fh / 110));
    return QRect(250, 250, sw, sh);
}

bool EksportujDrzewoPunktow(const QStandardItemModel& drzewo, const QString& sciezka, QString* blad)
{
    QByteArray tekst;
    const std::function<void(const QStandardItem*, int)> dopisz = [&](const QStandardItem* w, int poziom) {
        tekst += QByteArray(poziom, '\t') + w->text().toUtf8() + '\n';
        for (int i = 0; i < w->rowCount(); ++i)
            if (const QStandardItem* d = w->child(i)) dopisz(d, poziom + 1);
    };
    for (int i = 0; i < drzewo.rowCount(); ++i)
        if (const QStandardItem* w = drzewo.item(i)) dopisz(w, 0);
    return platform::SaveFile(sciezka, tekst, blad);
}
