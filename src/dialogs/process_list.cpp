// Process list values: Qt = ṁ·Δh, Qs = ṁ·Δt, W = ṁ·Δx·3600 with ṁ = V/3600·ρ_start
// (the start point's humid-air density), a process with |Δx| < 5e-6 kg/kg counted
// as dry (Qt = Qs, W "0"); the fixed-width export; the process deletion.
#include "dialogs/process_list.h"

#include "chart/chart_document.h"
#include "chart/point_labels.h"
#include "physics/converters.h"
#include "platform/numtext.h"

#include "chart/view.h"

#include <QPainter>
#include <QStandardItemModel>

#include <cmath>

namespace dialogs {

namespace {

// Rounds halves to the even digit before the text is made, so the list and the export, which
// reuses the row texts, show the same figures.
QString Dwa(double v)
{
    return numtext::FloatToStr(numtext::RoundHalfEven(v, 2));
}

QString Jedno(double v)
{
    return numtext::FloatToStr(numtext::RoundHalfEven(v, 1));
}

QString Odstepy(int n)
{
    return QString(n, QLatin1Char(' '));
}

}  // namespace

// Fills the row in stages and returns as soon as data is missing, so the names and the draw flag
// are shown even for a process whose point no longer exists.
TWierszPrzemiany WierszPrzemiany(int i, bool ip, bool masa)
{
    TWierszPrzemiany r;
    if (i < 1 || i > IlePrzemian || i > MaksPrzemian) return r;
    const TPrzemianaWykresu& pr = Wykres.Przemiany[i];
    r.nazwa = pr.Nazwa.str();
    r.punkt1 = pr.Punkt1.str();
    r.punkt2 = pr.Punkt2.str();
    r.rysuj = pr.Rysuj;
    const int a = OstatniPunktONazwie(pr.Punkt1);
    const int b = OstatniPunktONazwie(pr.Punkt2);
    const double V = pr.V;
    // The volume needs no point and is set before the points are tested; the mass flow needs the
    // start density, so with a missing point that column stays empty.
    if (!masa) r.v = Jedno(ip ? V2CFM(V) : V);
    if (a == 0 || b == 0) return r;
    const TPunktWykresu A = Wykres.Punkty[a];
    const TPunktWykresu B = Wykres.Punkty[b];
    if (masa) r.v = Jedno(ip ? KGH2LBH(V * A.Ro) : V * A.Ro);

    // The list's own rule, kept apart from the chart's process table: the mass
    // flow comes from the start point's humid-air density and the sensible heat
    // is the mass flow times the temperature rise alone, so its figures differ
    // from the table's by the factor 1 + x (and by cp in the sensible heat).
    const double m = V / 3600 * A.Ro;
    const double dt = B.T - A.T;
    // The limit is 0.005 g/kg: humidity ratios of 0.008000 and 0.008004 count as equal. Such a
    // process takes Δt for its total heat as well, so both heat columns agree.
    const bool sucha = std::fabs(B.X - A.X) < 5e-6;
    const double dh = sucha ? dt : B.H - A.H;
    const double dhs = dt;
    // The factor turns kg/s into kg/h. With V = 3000 and ρ = 1.2 the mass flow is 1 kg/s, so a
    // rise of 0.001 kg/kg shows as 3.6. Differences are end minus start, which makes cooling and
    // drying negative.
    const double dx = (B.X - A.X) * 3600;
    if (ip) {
        r.qt = Dwa(m * Q2BTU(dh));
        r.qs = Dwa(m * Q2BTU(dhs));
        r.w = sucha ? QStringLiteral("0") : Dwa(m * KGH2LBH(dx));
    } else {
        r.qt = Dwa(m * dh);
        r.qs = Dwa(m * dhs);
        r.w = sucha ? QStringLiteral("0") : Dwa(m * dx);
    }
    return r;
}

QString UzupelnijSpacjami(const QString& tekst, int szerokosc)
{
    if (tekst.length() >= szerokosc) return tekst;
    // A text of 3 characters in a width of 7 gets 5 blanks and fills 8 characters, so a shorter
    // text always has a blank before the next column.
    return tekst + Odstepy(szerokosc + 1 - int(tekst.length()));
}

QStringList LinieEksportuPrzemian(const QString& tytul, double p, const QList<TWierszPrzemiany>& wiersze,
                                  const QStringList& drzewo)
{
    QStringList l;
    l << QString() << QString() << QStringLiteral("   ") + tytul << QStringLiteral("   WYKRES MOLLIERA")
      << QStringLiteral("   Pb= ") + numtext::FloatToStr(p / 100) + QStringLiteral("hPa") << QString()
      << QStringLiteral("   LISTA PRZEMIAN") << QString();
    // The header's words with the blanks before each, as the columns below line up.
    const struct { int odstep; const char* slowo; } naglowek[] = {
        {5, "NAZWA"}, {1, "PRZEMIANY"}, {7, "PUNKT"}, {1, "1"}, {3, "PUNKT2"}, {5, "V"},
        {5, "CIEPŁO"}, {1, "CAŁKOWITE"}, {5, "CIEPŁO"}, {1, "JAWNE"}, {5, "WILGOĆ"}, {1, "CAŁKOWITA"},
    };
    QString n;
    // The header words hold Polish letters and must be read as UTF-8; the units below are plain
    // ASCII, for which Latin-1 is enough.
    for (const auto& s : naglowek) n += Odstepy(s.odstep) + QString::fromUtf8(s.slowo);
    l << n;
    const struct { int odstep; const char* slowo; } jednostki[] = {
        {11, "[-]"}, {15, "[-]"}, {6, "[-]"}, {5, "[m3/h]"}, {6, "[kW]"}, {18, "[kW]"}, {15, "[kg/h]"},
    };
    QString j;
    for (const auto& s : jednostki) j += Odstepy(s.odstep) + QString::fromLatin1(s.slowo);
    l << j;
    for (const TWierszPrzemiany& w : wiersze)
        l << Odstepy(5) + UzupelnijSpacjami(w.nazwa, 24) + UzupelnijSpacjami(w.punkt1, 7) +
                 UzupelnijSpacjami(w.punkt2, 8) + UzupelnijSpacjami(w.v, 9) + UzupelnijSpacjami(w.qt, 21) +
                 UzupelnijSpacjami(w.qs, 20) + UzupelnijSpacjami(w.w, 10);
    l << QString() << QString() << QStringLiteral("   ZDEFINIOWANE PUNKTY") << QString();
    // Each point is counted as ten texts, its node and nine property lines. The smaller of that
    // and the list's real size is taken, so at(i) stays within the list when the tree holds fewer.
    const int ile = std::min<qsizetype>(qsizetype(10) * std::max(IlePunktow, 0), drzewo.size());
    for (int i = 0; i < ile; ++i) {
        l << Odstepy(5) + drzewo.at(i);
        if ((i + 1) % 10 == 0) l << QString();
    }
    return l;
}

// Reads two levels of the tree, and the export's blocks of ten depend on this order of a point
// followed directly by its properties.
QStringList TekstyDrzewaPunktow()
{
    QStringList l;
    const QStandardItemModel& m = DrzewoPunktow();
    for (int r = 0; r < m.rowCount(); ++r) {
        const QStandardItem* w = m.item(r);
        if (!w) continue;
        l << w->text();
        for (int c = 0; c < w->rowCount(); ++c)
            if (const QStandardItem* d = w->child(c)) l << d->text();
    }
    return l;
}

void ZaznaczPrzemianeNaWykresie(QImage& obraz, int n, QColor kolor)
{
    // An empty image is refused as well, since a painter cannot draw on it.
    if (n < 1 || n > IlePrzemian || n > MaksPrzemian || obraz.isNull()) return;
    const TPrzemianaWykresu& pr = Wykres.Przemiany[n];
    if (!pr.Rysuj) return;
    const int a = OstatniPunktONazwie(pr.Punkt1);
    const int b = OstatniPunktONazwie(pr.Punkt2);
    if (a == 0 || b == 0) return;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // Points keep x in kg/kg, while the view's conversion is given g/kg, hence the factor 1000.
    WykresNaEkranOgraniczony(Wykres.Punkty[a].T, 1000 * Wykres.Punkty[a].X, x1, y1);
    WykresNaEkranOgraniczony(Wykres.Punkty[b].T, 1000 * Wykres.Punkty[b].X, x2, y2);
    QPainter p(&obraz);
    p.setPen(QPen(kolor, 2));
    p.drawLine(x1, y1, x2, y2);
}

void UsunPrzemianeZListy(int k)
{
    if (k < 1 || k > IlePrzemian || k > MaksPrzemian) return;
    // A copy of the name is taken first, because the links below are matched by name and the slot
    // is removed at the end.
    const QString nazwa = Wykres.Przemiany[k].Nazwa.str();
    // The automatic airflow names its process, so the link is switched off and both names emptied;
    // otherwise it would go on pointing at a process that is gone.
    if (nazwa == AutomatPrzeplywu._nazwa_przemiany) {
        AutomatPrzeplywu._check = false;
        AutomatPrzeplywu._nazwa_eps.clear();
        AutomatPrzeplywu._nazwa_przemiany.clear();
    }
    for (int i = 1; i <= IlePunktow && i <= MaksPunktow; ++i) {
        TPunktWykresu& p = Wykres.Punkty[i];
        if (p.Przemiana == nazwa) {
            // The name and the flag are cleared together, so that no point claims to lie on a
            // process without naming one.
            p.Przemiana.clear();
            p.NaPrzemianie = false;
        }
    }
    // The removal takes no argument and works on the selected process, so the selection must be
    // set to k before the call.
    WybranaPrzemiana = k;
    UsunWybranaPrzemiane();
    WykresZmieniony = true;
}

}  // namespace dialogs
