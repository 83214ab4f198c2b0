// User comfort zones: each shown zone with at least three vertices is filled
// translucently (alpha 90) with its name above it; names are hit-tested where
// they were last drawn. The .vys and list-file readers accept what the writers
// produce and skip malformed parts without a word, as the zone tools expect; a
// colour beyond RGB is clamped to what a colour dialog gives.
#include "chart/user_zones.h"

#include "chart/chart_grid.h"
#include "chart/drawing_layer.h"
#include "chart/process_lines.h"
#include "chart/theme.h"
#include "chart/view.h"
#include "platform/numtext.h"
#include "platform/save_file.h"
#include "core/interface_state.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QPainter>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>

// Keeps the table of comfort zones, draws them on the chart image and moves them to and from text
// files. Zones sit in slots 1..IleStref of Strefy, and StrefyPredefiniowane runs parallel to it,
// so both must be shifted and reset together. In a zone X holds the temperature t and Y the
// humidity ratio x. Drawing stores the pixel position of each name it writes, and the hit test
// reads those positions, so it is right only after a redraw. The zone tool collects vertices
// between RozpocznijRysowanieStrefy and ZamknijStrefe, which copies them into a new slot.
TTablica<bool, MaksStref> StrefyPredefiniowane;
std::array<QPoint, MaksStref + 1> PolozeniaEtykietStref{};
bool RysowanieStrefy = false;
TTablica<double, MaksWierzcholkowStrefy> NowaStrefaT, NowaStrefaX;
int IleWierzcholkowStrefy = 0;
int KolorNowejStrefy = 0x008000;
int PrzesuwanaStrefa = 0;
double PoczatekPrzesuwaniaStrefyT = 0, PoczatekPrzesuwaniaStrefyX = 0;

namespace {

constexpr int kKolorDomyslny = 0x008000;   // RGB (0, 128, 0)
constexpr int kKolorListy = 0xC0C0C0;      // RGB (192, 192, 192)

// Limited to the drawing's ±32000 px, so that the outline's bounds and the
// name's position stay within int however far a vertex lies.
QPoint Piksel(double t, double x)
{
    int px = 0, py = 0;
    WykresNaEkranOgraniczony(t, x, px, py);
    return {px, py};
}

QFont CzcionkaNazwy() { return CzcionkaWykresu(QStringLiteral("Tahoma"), 13); }

// The point is fixed whatever the system's locale, because in a .vys file the comma separates t
// from x.
QString Liczba(double v, int miejsca) { return numtext::FixedStr(v, miejsca, u'.'); }
// The number parser takes no "NAN", "INF" or values beyond the double range, so
// every vertex read is finite.
double LiczbaZKropka(const QString& s) { return numtext::StrToFloatDef(s.trimmed(), 0, u'.'); }
int Calkowita(const QString& s, int domyslna, bool* ok = nullptr)
{
    bool dobra = false;
    const int v = s.trimmed().toInt(&dobra);
    if (ok) *ok = dobra;
    return dobra ? v : domyslna;
}

// A TAB inside a name would shift the fields on reading: written as a blank.
QString BezTabulatorow(QString s)
{
    s.replace(u'\t', u' ');
    return s;
}

QByteArray ZBom(const QString& tekst) { return QByteArray("\xEF\xBB\xBF") + tekst.toUtf8(); }

// CR LF is folded before the lone CR; the other way round each CR LF would become two line breaks
// and put an empty line between the header and the data.
QStringList LinieTekstu(const QByteArray& bajty)
{
    QByteArray b = bajty;
    if (b.startsWith("\xEF\xBB\xBF")) b.remove(0, 3);
    QString t = QString::fromUtf8(b);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    return t.split(u'\n');
}

QPolygon Wielokat(const TStrefaUzytkownika& s)
{
    QPolygon w;
    for (int k = 1; k <= std::min(s.Ile, MaksWierzcholkowStrefy); ++k) w << Piksel(s.X[k], s.Y[k]);
    return w;
}

}  // namespace

void RysujStrefyUzytkownika()
{
    if (IleStref <= 0 && !RysowanieStrefy) return;
    if (ObrazWykresu.isNull()) return;
    for (int n = 1; n <= std::min(IleStref, MaksStref); ++n) {
        const TStrefaUzytkownika& s = Strefy[n];
        if (!s.Widoczna || s.Ile <= 2) continue;
        const QPolygon w = Wielokat(s);
        int ymin = w[0].y();
        double suma = 0;
        // The name is centred on the mean of the vertices' x, not on the middle of the outline:
        // 100, 200, 300 and 300 px give 225. Pixel y grows downward, so the smallest y is the top,
        // and the name starts 18 px above it.
        for (const QPoint& q : w) {
            ymin = std::min(ymin, q.y());
            suma += q.x();
        }
        const int xc = RndPx(suma / w.size());
        WypelnijWielokatPrzezroczyscie(w, s.Kolor, 90);
        // Qt allows one active painter per image; this one starts after the fill and ends with the
        // loop pass, before the next zone is filled.
        QPainter p(&ObrazWykresu);
        p.setFont(CzcionkaNazwy());
        const QFontMetrics fm(p.font());
        const QString nazwa = s.Nazwa.str();
        const int lewa = xc - fm.horizontalAdvance(nazwa) / 2, gora = ymin - 18;
        p.setPen(Qt::black);
        p.drawText(QRect(lewa, gora, fm.horizontalAdvance(nazwa) + 4, fm.height() + 2), Qt::AlignLeft | Qt::AlignTop,
                   nazwa);
        PolozeniaEtykietStref[size_t(n)] = {lewa, gora};
    }
    if (RysowanieStrefy && IleWierzcholkowStrefy >= 1) {
        QPainter p(&ObrazWykresu);
        p.setPen(QPen(KolorQt(KolorNowejStrefy), 2));
        p.setBrush(Qt::NoBrush);
        QPoint poprzedni;
        for (int k = 1; k <= IleWierzcholkowStrefy; ++k) {
            const QPoint q = Piksel(NowaStrefaT[k], NowaStrefaX[k]);
            p.drawEllipse(q, 3, 3);
            if (k > 1) p.drawLine(poprzedni, q);
            poprzedni = q;
        }
    }
}

// Goes from the last zone down because later zones are drawn over earlier ones, so the topmost
// name wins. The name's box is widened by 2 px on each side: drawn at (100, 50), 60 px wide and 16
// px high, it is hit for x 98..162 and y 48..68.
int ZnajdzStrefePodKursorem(int x, int y)
{
    const QFontMetrics fm(CzcionkaNazwy());
    const int h = fm.height();
    for (int n = std::min(IleStref, MaksStref); n >= 1; --n) {
        if (!Strefy[n].Widoczna || Strefy[n].Ile <= 2) continue;  // never drawn, so no name to grab
        const int w = fm.horizontalAdvance(Strefy[n].Nazwa.str());
        const QPoint& e = PolozeniaEtykietStref[size_t(n)];
        if (x >= e.x() - 2 && x <= e.x() + w + 2 && y >= e.y() - 2 && y <= e.y() + h + 2) return n;
    }
    return 0;
}

// dt goes to X and dx to Y, since X holds the temperature. The predefined flag is not tested here;
// keeping such a zone fixed is up to the caller.
void PrzesunStrefeUzytkownika(int n, double dt, double dx)
{
    if (n < 1 || n > IleStref || n > MaksStref) return;
    TStrefaUzytkownika& s = Strefy[n];
    for (int k = 1; k <= std::min(s.Ile, MaksWierzcholkowStrefy); ++k) {
        s.X[k] += dt;
        s.Y[k] += dx;
    }
}

// With five zones, removing 2 copies 3, 4 and 5 one slot down and then clears slot 5.
// PolozeniaEtykietStref is not shifted, so the names must be redrawn before the next hit test.
void UsunStrefeUzytkownika(int n)
{
    if (n < 1 || n > IleStref || IleStref > MaksStref) return;
    for (int i = n; i < IleStref; ++i) {
        Strefy[i] = Strefy[i + 1];
        StrefyPredefiniowane[i] = StrefyPredefiniowane[i + 1];
    }
    Strefy[IleStref].Widoczna = false;
    Strefy[IleStref].Ile = 0;
    StrefyPredefiniowane[IleStref] = false;
    --IleStref;
}

void RozpocznijRysowanieStrefy()
{
    RysowanieStrefy = true;
    IleWierzcholkowStrefy = 0;
}

void DodajWierzcholekStrefy(double t, double x)
{
    if (IleWierzcholkowStrefy >= MaksWierzcholkowStrefy) return;
    ++IleWierzcholkowStrefy;
    NowaStrefaT[IleWierzcholkowStrefy] = t;
    NowaStrefaX[IleWierzcholkowStrefy] = x;
}

// Ends the tool whatever the outcome: with too few vertices, an empty name or a full table the
// clicked vertices are dropped and the chart is not marked as changed.
bool ZamknijStrefe(const QString& nazwa)
{
    RysowanieStrefy = false;
    bool dodana = false;
    if (IleWierzcholkowStrefy > 2 && !nazwa.isEmpty() && IleStref < MaksStref) {
        const int n = ++IleStref;
        TStrefaUzytkownika& s = Strefy[n];
        // Clears what a deleted zone left in the slot, vertices included.
        s = TStrefaUzytkownika{};
        StrefyPredefiniowane[n] = false;
        s.Widoczna = true;
        s.Nazwa = nazwa.left(60);
        s.Ile = IleWierzcholkowStrefy;
        s.Kolor = KolorNowejStrefy;
        for (int k = 1; k <= IleWierzcholkowStrefy; ++k) {
            s.X[k] = NowaStrefaT[k];
            s.Y[k] = NowaStrefaX[k];
        }
        WykresZmieniony = true;
        dodana = true;
    }
    IleWierzcholkowStrefy = 0;
    return dodana;
}

// The shift is added before the conversion to pixels and the stored vertices stay as they are, so
// repeated calls during a drag do not add up.
void RysujObrysPrzesuwanejStrefy(int n, double dt, double dx)
{
    if (n < 1 || n > IleStref || ObrazWykresu.isNull()) return;
    const TStrefaUzytkownika& s = Strefy[n];
    QPolygon w;
    for (int k = 1; k <= std::min(s.Ile, MaksWierzcholkowStrefy); ++k) w << Piksel(s.X[k] + dt, s.Y[k] + dx);
    if (w.size() < 2) return;
    QPainter p(&ObrazWykresu);
    p.setPen(QPen(KolorQt(s.Kolor), 2));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(w);
}

QString PodpowiedzStrefy(int n)
{
    const bool pl = core::CzyPolski();
    if (n >= 1 && n <= MaksStref && StrefyPredefiniowane[n])
        return pl ? QStringLiteral("Strefa predefiniowana (ASHRAE/EN) - polozenie STALE, nie mozna jej przesuwac; "
                                   "kliknij, aby zaznaczyc; Delete usuwa; przycisk koloru zmienia kolor.")
                  : QStringLiteral("Predefined zone (ASHRAE/EN) - FIXED position, it cannot be moved; click to select; "
                                   "Delete removes it; the colour button changes its colour.");
    return pl ? QStringLiteral("Strefa komfortu - zlap za nazwe i przeciagnij, aby przesunac; kliknij, aby zaznaczyc; "
                               "Delete usuwa; przycisk koloru zmienia kolor.")
              : QStringLiteral("Comfort zone - grab its name and drag to move; click to select; Delete removes it; "
                               "the colour button changes its colour.");
}

// The second line holds name, colour, vertex count and vertices, divided by TABs; the vertices
// look like "20.000000,5.000000 26.000000,5.000000 26.000000,12.000000". WczytajStrefeZTekstu
// ignores the count and counts the vertices it reads.
QByteArray TekstPlikuStrefy(int n)
{
    if (n < 1 || n > IleStref || n > MaksStref) return {};
    const TStrefaUzytkownika& s = Strefy[n];
    QStringList wierzcholki;
    for (int k = 1; k <= std::min(s.Ile, MaksWierzcholkowStrefy); ++k)
        wierzcholki << Liczba(s.X[k], 6) + u',' + Liczba(s.Y[k], 6);
    return ZBom(QStringLiteral("VYSTREFA1\r\n") + BezTabulatorow(s.Nazwa.str()) + u'\t' + QString::number(s.Kolor) +
                u'\t' + QString::number(s.Ile) + u'\t' + wierzcholki.join(u' ') + QStringLiteral("\r\n"));
}

bool ZapiszPlikStrefy(const QString& sciezka, int n, QString* blad)
{
    const QByteArray tekst = TekstPlikuStrefy(n);
    if (tekst.isEmpty()) {
        if (blad) *blad = QStringLiteral("No such zone.");
        return false;
    }
    return platform::SaveFile(sciezka, tekst, blad);
}

TWynikWczytaniaStrefy WczytajStrefeZTekstu(const QByteArray& bajty)
{
    const QStringList linie = LinieTekstu(bajty);
    if (linie.size() < 2 || linie[0].trimmed() != u"VYSTREFA1") return TWynikWczytaniaStrefy::NieJestPlikiemStrefy;
    const QStringList pola = linie[1].split(u'\t');
    // Tested before IleStref grows, so a rejected text leaves the table untouched.
    if (pola.size() <= 3 || IleStref >= MaksStref) return TWynikWczytaniaStrefy::Pominieta;
    const int n = ++IleStref;
    TStrefaUzytkownika& s = Strefy[n];
    s = TStrefaUzytkownika{};
    StrefyPredefiniowane[n] = false;
    s.Widoczna = true;
    s.Nazwa = pola[0].left(60);
    s.Kolor = std::clamp(Calkowita(pola[1], kKolorDomyslny), 0, MaksKolorRGB);
    int ile = 0;
    // A piece without a comma is skipped and takes no slot, while an unreadable number becomes 0:
    // "20,5 abc 26,9" gives two vertices, and such a zone is added but not drawn.
    for (const QString& kawalek : pola[3].split(u' ', Qt::SkipEmptyParts)) {
        if (ile >= MaksWierzcholkowStrefy) break;
        const QStringList czesci = kawalek.split(u',');
        if (czesci.size() < 2) continue;
        ++ile;
        s.X[ile] = LiczbaZKropka(czesci[0]);
        s.Y[ile] = LiczbaZKropka(czesci[1]);
    }
    s.Ile = ile;
    WykresZmieniony = true;
    return TWynikWczytaniaStrefy::Dodana;
}

QString PlikStrefOstatnich()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(folder);
    return QDir(folder).filePath(QStringLiteral("strefy_ostatnie.vyz"));
}

// Unlike in the .vys line, t and x are separate TAB fields here, with four decimals, and a 0 or 1
// for visibility follows the colour. The predefined flags are not written.
QByteArray TekstStrefOstatnich()
{
    QString t = QStringLiteral("VYSTREFY1\r\n") + QString::number(IleStref) + QStringLiteral("\r\n");
    for (int n = 1; n <= std::min(IleStref, MaksStref); ++n) {
        const TStrefaUzytkownika& s = Strefy[n];
        t += BezTabulatorow(s.Nazwa.str()) + u'\t' + QString::number(s.Kolor) + u'\t' + (s.Widoczna ? u'1' : u'0') +
             u'\t' + QString::number(s.Ile);
        for (int k = 1; k <= std::min(s.Ile, MaksWierzcholkowStrefy); ++k)
            t += u'\t' + Liczba(s.X[k], 4) + u'\t' + Liczba(s.Y[k], 4);
        t += QStringLiteral("\r\n");
    }
    return ZBom(t);
}

void ZapiszStrefyOstatnie() { platform::SaveFile(PlikStrefOstatnich(), TekstStrefOstatnich()); }

void WczytajStrefyOstatnieZTekstu(const QByteArray& bajty)
{
    const QStringList linie = LinieTekstu(bajty);
    if (linie.size() < 2 || linie[0].trimmed() != u"VYSTREFY1") return;
    bool ok = false;
    const int n = Calkowita(QString(linie[1]).remove(u' '), 0, &ok);
    // A count that is unreadable or not positive leaves the present zones in place; past this
    // point they are replaced.
    if (!ok || n <= 0) return;
    IleStref = 0;
    for (int i = 1; i <= MaksStref; ++i) StrefyPredefiniowane[i] = false;
    // A malformed line uses up one of the n lines but no slot: with n = 3 and a bad second line
    // two zones are loaded, in slots 1 and 2.
    for (int i = 1; i <= n && 1 + i < linie.size() && IleStref < MaksStref; ++i) {
        const QStringList pola = linie[1 + i].split(u'\t');
        if (pola.size() <= 3) continue;
        const int z = ++IleStref;
        TStrefaUzytkownika& s = Strefy[z];
        s = TStrefaUzytkownika{};
        s.Nazwa = pola[0].left(60);
        s.Kolor = std::clamp(Calkowita(pola[1], kKolorListy), 0, MaksKolorRGB);
        s.Widoczna = Calkowita(pola[2], 1) != 0;
        s.Ile = std::clamp(Calkowita(pola[3], 0), 0, MaksWierzcholkowStrefy);
        for (int k = 1; k <= s.Ile; ++k) {
            // Field numbers counted from 1: the pair of vertex 1 is fields 5 and 6, thus pola[4]
            // and pola[5], after name, colour, visibility and count.
            const int it = 3 + 2 * k, ix = 4 + 2 * k;
            if (ix > pola.size()) break;  // vertices without a pair keep (0, 0)
            s.X[k] = LiczbaZKropka(pola[it - 1]);
            s.Y[k] = LiczbaZKropka(pola[ix - 1]);
        }
    }
}

// A missing or unreadable list file leaves the zones as they are.
void WczytajStrefyOstatnie()
{
    QFile plik(PlikStrefOstatnich());
    if (!plik.exists() || !plik.open(QIODevice::ReadOnly)) return;
    WczytajStrefyOstatnieZTekstu(plik.readAll());
}
