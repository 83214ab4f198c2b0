// Chart project commands on the document: a new chart empties every table, an
// open reads the .vyc record (or its older form) and widens the axes to the
// points, a save writes record and trailer through a temporary file, and the
// picture, print fit and point-list export work on what the window hands over.
#include "chart/chart_project.h"

#include "chart/chart_document.h"
#include "chart/chart_file.h"
#include "chart/chart_settings.h"
#include "chart/point_commands.h"
#include "chart/undo.h"
#include "chart/user_zones.h"
#include "chart/view.h"
#include "platform/numtext.h"
#include "platform/save_file.h"
#include "shell/language_table.h"

#include <QBuffer>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QStandardItemModel>

#include <cmath>

namespace {

constexpr double kCisnienieDomyslne = 101325;   // [Pa] for a file without a usable pressure
constexpr double kCisnienieZera = 101300;       // [Pa] that Save stores for a pressure field of 0
constexpr int kPunktStary = 168;                // bytes of a point in the older record
constexpr int kNaWspolczynnikuStary = 142;      // its direction-line flag

// Nearest multiple of 10 as an integer, halves to even in both steps.
int R10(double v)
{
    return int(numtext::RoundHalfEven(numtext::RoundHalfEven(v / 10) * 10));
}

// The axis up-downs at their working ranges, widened to the points unless the
// view range was chosen by hand. A property that is not finite widens nothing.
void UstawZakresyOsiDoPunktow()
{
    TUstawieniaWykresu& u = UstawieniaWykresu;
    u.UpDown1.UstawZakres(-60, 197);
    u.UpDown2.UstawZakres(-57, 200);
    u.UpDown3.UstawZakres(3, 200);
    if (WidokPowiekszony) return;
    for (int i = 1; i <= IlePunktow; ++i) {
        const TPunktWykresu& p = Wykres.Punkty[i];
        if (std::isfinite(p.T)) {
            if (p.T > u.UpDown2.Position) u.UpDown2.UstawPozycje(R10(p.T) + 5);
            if (p.T < u.UpDown1.Position) u.UpDown1.UstawPozycje(R10(p.T) - 5);
        }
        if (std::isfinite(p.X) && 1000 * p.X > u.UpDown3.Position) u.UpDown3.UstawPozycje(R10(1000 * p.X) + 5);
    }
}

void ZakonczNarzedzia()
{
    RodzajNarzedzia = 0;
    PierwszyNaroznik = false;
    PrzesuwanieElementu = false;
    StanOknaGlownego.RodzajRysowania = 0;
    RysowanieStrefy = false;
    IleWierzcholkowStrefy = 0;
    NowaStrefaT.wyczysc();
    NowaStrefaX.wyczysc();
    WybranyElement = 0;
    WybranaStrefa = 0;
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
    WyczyscTabeleWykresu();
    for (int i = 1; i <= MaksPunktow; ++i) Wykres.Punkty[i].PolozenieOpisu = "_P";

    QByteArray bajty;
    {
        QFile plik(sciezka);
        if (!plik.open(QIODevice::ReadOnly)) {
            if (blad) *blad = QStringLiteral("%1: %2").arg(sciezka, plik.errorString());
            return false;
        }
        bajty = plik.readAll();
    }
    if (!WczytajPlikWykresu(sciezka, blad)) return false;

    // The older record holds each point's direction-line flag as well; keep it.
    if (bajty.size() < RozmiarRekorduWykresu) {
        for (int i = 1; i <= MaksPunktow; ++i)
            Wykres.Punkty[i].NaWspolczynniku = bajty[kPunktStary * (i - 1) + kNaWspolczynnikuStary] != 0;
    }

    UstawZakresyOsiDoPunktow();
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
        if (blad) *blad = QStringLiteral("'%1' is not a valid floating point value").arg(tekstCisnienia);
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
    return shell::TekstJezyka(75, QStringLiteral("VY GRAF"));
}

void DopiszPodpisWykresu(QImage& obraz, QPoint logo, const QString& tytul, double cisnienie)
{
    if (obraz.isNull()) return;
    QPainter p(&obraz);
    QFont f = p.font();
    f.setPixelSize(20);
    p.setFont(f);
    p.setPen(Qt::black);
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
