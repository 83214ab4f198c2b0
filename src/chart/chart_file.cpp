// The chart project file: every field written and read at its offset (never a
// struct copied as memory), the trailer written as text lines with '.' numbers,
// and the whole file saved through a temporary file.
#include "chart/chart_file.h"

#include "chart/chart_pictures.h"
#include "chart/chart_settings.h"
#include "chart/undo.h"
#include "chart/view.h"
#include "platform/codepage.h"
#include "platform/numtext.h"
#include "platform/paths.h"
#include "platform/save_file.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Offsets of the record sections. In the current form 12800 / 256 leaves room for 50 points, then
// 1120 / 56 for 20 Przemiany and 1440 / 72 for 20 Wspolczynniki, with the pressure behind them.
// The Stary offsets follow the same sum with 168-byte points: 50 * 168 = 8400. Changing a record
// size moves every section after it and makes saved files unreadable.
constexpr int kPunkt = 256, kPunktStary = 168, kPrzemiana = 56, kLinia = 72;
constexpr int kPrzemianyOd = 12800, kLinieOd = 13920, kCisnienieOd = 15360;
constexpr int kPrzemianyOdStary = 8400, kLinieOdStary = 9520, kCisnienieOdStary = 10960;
constexpr int kNajwiekszyObraz = 16384;
// Exactly 8 bytes, because the footer stores an 8-byte offset right behind it and the reader
// compares 8 bytes.
const QByteArray kZnacznikKonca = "VYCEND!!";

// ---- writing fields ----

template <int N>
void PiszTekst(QByteArray& b, int off, const TShortString<N>& s)
{
    // N comes from the declared type of the field, so changing a TShortString size in the
    // structure also changes what is written at this offset.
    platform::WriteShortString(b, off, N, s.str());
}

// Moves the bit pattern through an integer so that the file is little-endian on any host. Nothing
// checks the bounds here: the buffer must already reach off + 8.
void PiszDouble(QByteArray& b, int off, double v)
{
    quint64 bity = 0;
    std::memcpy(&bity, &v, sizeof bity);
    qToLittleEndian(bity, b.data() + off);
}

void PiszInt(QByteArray& b, int off, qint32 v) { qToLittleEndian(v, b.data() + off); }
void PiszBool(QByteArray& b, int off, bool v) { b[off] = v ? 1 : 0; }

// ---- reading fields ----

template <int N>
void CzytajTekst(QByteArrayView b, int off, TShortString<N>& s)
{
    QString t;
    platform::ReadShortString(b, off, N, t);
    s = t;
}

double CzytajDouble(QByteArrayView b, int off)
{
    const quint64 bity = qFromLittleEndian<quint64>(b.data() + off);
    double v = 0;
    std::memcpy(&v, &bity, sizeof v);
    return v;
}

qint32 CzytajInt(QByteArrayView b, int off) { return qFromLittleEndian<qint32>(b.data() + off); }
// Any non-zero byte reads as true, while PiszBool writes exactly 1.
bool CzytajBool(QByteArrayView b, int off) { return b[off] != 0; }

// The first 164 bytes of a point are the same in both record forms.
void PiszPoczatekPunktu(QByteArray& b, int o, const TPunktWykresu& p)
{
    PiszTekst(b, o + 0, p.Nazwa);
    PiszTekst(b, o + 11, p.Opis);
    // The array order is the file order: nine doubles from offset 48 to 119, which is why the next
    // flag sits at 120. CzytajPoczatekPunktu must list the same fields in the same order.
    const double liczby[9] = {p.X, p.T, p.RH, p.H, p.Ro, p.Pp, p.Pg, p.TM, p.TR};
    for (int i = 0; i < 9; ++i) PiszDouble(b, o + 48 + 8 * i, liczby[i]);
    PiszBool(b, o + 120, p.NaPrzemianie);
    PiszTekst(b, o + 121, p.Przemiana);
    PiszBool(b, o + 142, p.NaWspolczynniku);
    PiszTekst(b, o + 143, p.Wspolczynnik);
}

void CzytajPoczatekPunktu(QByteArrayView b, int o, TPunktWykresu& p)
{
    CzytajTekst(b, o + 0, p.Nazwa);
    CzytajTekst(b, o + 11, p.Opis);
    // Pointers in the order used by PiszPoczatekPunktu; swapping two here would silently exchange
    // two quantities on loading.
    double* liczby[9] = {&p.X, &p.T, &p.RH, &p.H, &p.Ro, &p.Pp, &p.Pg, &p.TM, &p.TR};
    for (int i = 0; i < 9; ++i) *liczby[i] = CzytajDouble(b, o + 48 + 8 * i);
    p.NaPrzemianie = CzytajBool(b, o + 120);
    CzytajTekst(b, o + 121, p.Przemiana);
    p.NaWspolczynniku = CzytajBool(b, o + 142);
    CzytajTekst(b, o + 143, p.Wspolczynnik);
}

// The label fields of a point brought into what the program writes: own colour
// + 1 in 0..0x1000000 and font size in 0..512 pt (a value that is not a number
// is the default 0), offsets within ±64000 px.
void OgraniczOpisPunktu(TPunktWykresu& p)
{
    // The NaN test has to come first, since std::clamp returns a NaN unchanged. An infinity is cut
    // to the nearer limit.
    const auto ogranicz = [](double v, double gorna) { return std::isnan(v) ? 0.0 : std::clamp(v, 0.0, gorna); };
    // 0 means no own colour, so black (0) is held as 1 and white (0xFFFFFF) as 0x1000000; hence
    // the + 1.0 on the limit.
    p.Kolor = ogranicz(p.Kolor, MaksKolorRGB + 1.0);
    p.RozmiarCzcionki = ogranicz(p.RozmiarCzcionki, MaksRozmiarCzcionki);
    p.OpisDX = std::clamp(p.OpisDX, -MaksPrzesuniecieOpisu, MaksPrzesuniecieOpisu);
    p.OpisDY = std::clamp(p.OpisDY, -MaksPrzesuniecieOpisu, MaksPrzesuniecieOpisu);
}

// The program never stores a point at a t or x that is not a number: a file
// holding one is damaged and is refused as a whole.
bool WspolrzedneSkonczone(const TRekordWykresu& r)
{
    for (int i = 1; i <= MaksPunktow; ++i) {
        const TPunktWykresu& p = r.Punkty[i];
        // Slots without a name are unused, so their numbers do not matter. The loop runs over the
        // whole table, so a named slot behind an empty one is checked too.
        if (!p.Nazwa.isEmpty() && (!std::isfinite(p.T) || !std::isfinite(p.X))) return false;
    }
    return true;
}

void PiszPrzemiane(QByteArray& b, int o, const TPrzemianaWykresu& p)
{
    PiszTekst(b, o + 0, p.Nazwa);
    PiszTekst(b, o + 21, p.Punkt1);
    PiszTekst(b, o + 32, p.Punkt2);
    PiszBool(b, o + 43, p.Rysuj);
    // The flag ends at byte 43 and the double starts at 48; the bytes between keep the zeros of
    // the buffer. The double ends at 56, the record size.
    PiszDouble(b, o + 48, p.V);
}

void CzytajPrzemiane(QByteArrayView b, int o, TPrzemianaWykresu& p)
{
    CzytajTekst(b, o + 0, p.Nazwa);
    CzytajTekst(b, o + 21, p.Punkt1);
    CzytajTekst(b, o + 32, p.Punkt2);
    p.Rysuj = CzytajBool(b, o + 43);
    p.V = CzytajDouble(b, o + 48);
}

// The field offsets here and in CzytajLinie form one pair and must change together. The whole line
// has to fit in kLinia bytes, or it would run into the next one.
void PiszLinie(QByteArray& b, int o, const TWspolczynnikKierunkowy& l)
{
    PiszTekst(b, o + 0, l.Nazwa);
    PiszDouble(b, o + 24, l.Wartosc);
    PiszTekst(b, o + 32, l.PunktPrzeciecia);
    PiszBool(b, o + 43, l.Rysuj);
    PiszTekst(b, o + 44, l.ZyskiCiepla);
    PiszTekst(b, o + 55, l.ZyskiWilgoci);
}

void CzytajLinie(QByteArrayView b, int o, TWspolczynnikKierunkowy& l)
{
    CzytajTekst(b, o + 0, l.Nazwa);
    l.Wartosc = CzytajDouble(b, o + 24);
    CzytajTekst(b, o + 32, l.PunktPrzeciecia);
    l.Rysuj = CzytajBool(b, o + 43);
    CzytajTekst(b, o + 44, l.ZyskiCiepla);
    CzytajTekst(b, o + 55, l.ZyskiWilgoci);
}

// ---- trailer text ----

QString Liczba6(double v) { return numtext::FixedStr(v, 6, u'.'); }

// A TAB inside a name or text would shift the fields on reading: written as a blank.
QString BezTabulatorow(QString s)
{
    s.replace(u'\t', u' ');
    return s;
}

// Text that is not a whole number, or does not fit an int, gives the default: "12.5" counts as
// unreadable and not as 12.
int Calkowita(const QString& s, int domyslna)
{
    bool ok = false;
    const int v = s.trimmed().toInt(&ok);
    return ok ? v : domyslna;
}

// The number parser takes no "NAN", "INF" or values beyond the double range, so
// every coordinate of the trailer is finite.
double LiczbaZKropka(const QString& s, double domyslna) { return numtext::StrToFloatDef(s, domyslna, u'.'); }

int IndeksLinii(const QStringList& linie, int od, const QString& znacznik)
{
    for (int i = std::max(od, 0); i < linie.size(); ++i)
        if (linie[i].trimmed() == znacznik) return i;
    return -1;
}

// Reads the zone section from line od, where the drawing loop stopped. Leaving early keeps
// IleStref at the 0 that WczytajDodatkiZBajtow has set.
void WczytajStrefyZDodatkow(const QStringList& linie, int od)
{
    const int z = IndeksLinii(linie, od, QStringLiteral("VYCZONES1"));
    if (z < 0 || z + 1 >= linie.size()) return;
    const int n = Calkowita(linie[z + 1], 0);
    int ile = 0;
    // The declared count is only an upper limit, together with the table size. Blank or short
    // lines are passed over without using up a slot, so the zones stay in slots 1..ile with no
    // gap.
    for (int i = z + 2; i < linie.size() && ile < n && ile < MaksStref; ++i) {
        if (linie[i].trimmed().isEmpty()) continue;
        // Splits the untrimmed line: trimming would drop the leading TAB of a zone with an empty
        // name and shift its fields.
        const QStringList pola = linie[i].split(u'\t');
        if (pola.size() < 4) continue;
        TStrefaUzytkownika& s = Strefy[ile + 1];
        s = TStrefaUzytkownika{};
        // Visibility is not stored in the file, so a loaded zone starts visible.
        s.Widoczna = true;
        s.Nazwa = pola[0];
        s.Kolor = std::clamp(Calkowita(pola[1], 0x8000), 0, MaksKolorRGB);
        int k = 0;
        // Field 2, the written vertex count, is ignored: the count comes from the pairs found
        // here. "20.0,0.008 25.0,0.010" gives k = 2, and a piece without a comma is left out.
        for (const QString& kawalek : pola[3].split(u' ', Qt::SkipEmptyParts)) {
            if (k >= MaksWierzcholkowStrefy) break;
            const QStringList xy = kawalek.split(u',');
            if (xy.size() < 2) continue;
            // Raised before storing because vertices are numbered from 1, as in the loop that
            // writes them.
            ++k;
            s.X[k] = LiczbaZKropka(xy[0], 0);
            s.Y[k] = LiczbaZKropka(xy[1], 0);
        }
        s.Ile = k;
        ++ile;
    }
    IleStref = ile;
}

// Restores the map choice from the line after the first VYCMAP1. When the section is absent, has
// fewer than 4 fields or starts with 0, the current country, station and window state stay as they
// are.
void WczytajMapeZDodatkow(const QStringList& linie)
{
    int m = -1;
    for (int i = 0; i + 1 < linie.size(); ++i)
        if (linie[i].trimmed() == u"VYCMAP1") { m = i; break; }
    if (m < 0) return;
    const QStringList pola = linie[m + 1].split(u'\t');
    if (pola.size() < 4 || Calkowita(pola[0], 0) == 0) return;
    KrajMapyKlimatu = pola[1];
    MiastoMapyKlimatu = pola[2];
    StanOknaGlownego.ComboBox4 = pola[1];
    StanOknaGlownego.ComboBox5 = pola[2];
    const int rodzaj = Calkowita(pola[3], 0);
    // Only 0, 1 and 2 are accepted; another value leaves the present selection.
    if (rodzaj >= 0 && rodzaj < 3) StanOknaGlownego.ComboBox6 = rodzaj;
    UstawieniaWykresu.CheckBox7 = true;
    // The station name becomes part of a file path: only a plain name is used.
    if (ChartHooks.wczytajZapisanyEPW && platform::IsPlainFileName(MiastoMapyKlimatu)) {
        // An exception from the hook is swallowed so that a station file that cannot be read does
        // not stop the chart from loading; the pictures are read after this step.
        try {
            ChartHooks.wczytajZapisanyEPW(MiastoMapyKlimatu);
        } catch (...) {
        }
    }
}

// Appends pictures behind those already counted in IleObrazow and does not reset that counter, so
// a caller that wants only the pictures of the file has to clear the old ones beforehand.
void WczytajObrazyZDodatkow(const QStringList& linie)
{
    int m = -1;
    for (int i = 0; i + 1 < linie.size(); ++i)
        if (linie[i].trimmed() == u"VYCIMG1") { m = i; break; }
    if (m < 0) return;
    const int n = Calkowita(linie[m + 1], 0);
    int dodane = 0;
    for (int i = m + 2; i < linie.size() && dodane < n && IleObrazow < MaksObrazow; ++i) {
        if (linie[i].trimmed().isEmpty()) continue;
        const QStringList pola = linie[i].split(u'\t');
        if (pola.size() < 5) continue;
        const double x = LiczbaZKropka(pola[0], 0), y = LiczbaZKropka(pola[1], 0);
        const int w = Calkowita(pola[2], 0), h = Calkowita(pola[3], 0);
        // Tested before the Base64 text is decoded, so an oversized entry costs no decoding, and
        // before PrzeskalujBitmape could allocate the scaled copy.
        if (w > kNajwiekszyObraz || h > kNajwiekszyObraz) continue;
        const QImage bitmapa = Base64DoBitmapy(pola[4]);
        if (bitmapa.isNull() || w <= 0 || h <= 0) continue;
        // The full-size bitmap is kept under its own index and only the copy in Obrazy is scaled.
        // A 4000 px wide picture shown at 400 px is therefore saved again with all 4000.
        const int indeks = ZapamietajBitmapeObrazu(bitmapa);
        const int k = ++IleObrazow;
        Obrazy[k] = TObrazNaWykresie{};
        Obrazy[k].Jest = true;
        Obrazy[k].Bitmapa = PrzeskalujBitmape(bitmapa, w, h);
        Obrazy[k].Granice = QRect(0, 0, w, h);
        Obrazy[k].X = x;
        Obrazy[k].Y = y;
        IndeksBitmapy[k] = indeks;
        UtworzKontrolkeObrazu(k);
        ++dodane;
    }
}

}  // namespace

// Writes the 256-byte form: the shared 164 bytes, then the label fields up to the integer at 252.
// The buffer must already reach o + 256, and bytes between the fields are left untouched.
void PiszRekordPunktu(QByteArray& b, int o, const TPunktWykresu& p)
{
    PiszPoczatekPunktu(b, o, p);
    PiszTekst(b, o + 164, p.PolozenieOpisu);
    PiszTekst(b, o + 167, p.Zarezerwowane);
    PiszTekst(b, o + 198, p.KodPrzemiany);
    PiszBool(b, o + 229, p.OpisPrzesuniety);
    PiszBool(b, o + 230, p.Ukryty);
    PiszDouble(b, o + 232, p.Kolor);
    PiszDouble(b, o + 240, p.RozmiarCzcionki);
    PiszInt(b, o + 248, p.OpisDX);
    PiszInt(b, o + 252, p.OpisDY);
}

void CzytajRekordPunktu(QByteArrayView b, int o, TPunktWykresu& p)
{
    CzytajPoczatekPunktu(b, o, p);
    CzytajTekst(b, o + 164, p.PolozenieOpisu);
    CzytajTekst(b, o + 167, p.Zarezerwowane);
    CzytajTekst(b, o + 198, p.KodPrzemiany);
    p.OpisPrzesuniety = CzytajBool(b, o + 229);
    p.Ukryty = CzytajBool(b, o + 230);
    p.Kolor = CzytajDouble(b, o + 232);
    p.RozmiarCzcionki = CzytajDouble(b, o + 240);
    p.OpisDX = CzytajInt(b, o + 248);
    p.OpisDY = CzytajInt(b, o + 252);
    // Runs last, when the label fields have been read, so values from a damaged file are brought
    // into range before anyone uses them.
    OgraniczOpisPunktu(p);
}

QByteArray ObrazRekorduWykresu(const TRekordWykresu& r)
{
    // Filled with zeros because the writers skip the gaps between fields; those bytes would
    // otherwise be undefined.
    QByteArray b(RozmiarRekorduWykresu, '\0');
    for (int i = 1; i <= MaksPunktow; ++i) {
        // Tables are numbered from 1 and file records from 0: point 3 starts at 256 * 2 = 512, and
        // the second Przemiany entry at 12800 + 56 = 12856.
        const int o = kPunkt * (i - 1);
        PiszRekordPunktu(b, o, r.Punkty[i]);
    }
    for (int i = 1; i <= MaksPrzemian; ++i) PiszPrzemiane(b, kPrzemianyOd + kPrzemiana * (i - 1), r.Przemiany[i]);
    for (int i = 1; i <= MaksWspolczynnikow; ++i) PiszLinie(b, kLinieOd + kLinia * (i - 1), r.Wspolczynniki[i]);
    PiszDouble(b, kCisnienieOd, r.Cisnienie);
    return b;
}

// The length alone picks the form: enough bytes for the current record, else enough for the old
// one, else failure. Bytes behind the record are ignored, which lets the trailer follow it.
bool RekordWykresuZObrazu(QByteArrayView b, TRekordWykresu& r)
{
    if (b.size() >= RozmiarRekorduWykresu) {
        // Filled separately and copied to r only after the coordinate check, so a refused file
        // leaves the caller's record unchanged.
        TRekordWykresu n;
        for (int i = 1; i <= MaksPunktow; ++i) {
            const int o = kPunkt * (i - 1);
            CzytajRekordPunktu(b, o, n.Punkty[i]);
        }
        for (int i = 1; i <= MaksPrzemian; ++i) CzytajPrzemiane(b, kPrzemianyOd + kPrzemiana * (i - 1), n.Przemiany[i]);
        for (int i = 1; i <= MaksWspolczynnikow; ++i) CzytajLinie(b, kLinieOd + kLinia * (i - 1), n.Wspolczynniki[i]);
        n.Cisnienie = CzytajDouble(b, kCisnienieOd);
        if (!WspolrzedneSkonczone(n)) return false;
        r = n;
        return true;
    }
    if (b.size() >= RozmiarRekorduWykresuStarego) {
        TRekordWykresu n;
        for (int i = 1; i <= MaksPunktow; ++i) {
            TPunktWykresu& p = n.Punkty[i];
            CzytajPoczatekPunktu(b, kPunktStary * (i - 1), p);
            // The old form ends after 164 bytes of fields and has no label position, so one is set
            // here; the other label fields keep the defaults of the structure.
            p.PolozenieOpisu = "_P";
        }
        for (int i = 1; i <= MaksPrzemian; ++i)
            CzytajPrzemiane(b, kPrzemianyOdStary + kPrzemiana * (i - 1), n.Przemiany[i]);
        for (int i = 1; i <= MaksWspolczynnikow; ++i)
            CzytajLinie(b, kLinieOdStary + kLinia * (i - 1), n.Wspolczynniki[i]);
        n.Cisnienie = CzytajDouble(b, kCisnienieOdStary);
        if (!WspolrzedneSkonczone(n)) return false;
        r = n;
        return true;
    }
    return false;
}

// An empty result stands for a null picture or a failed PNG encoding, and
// TekstDodatkowPlikuWykresu then leaves the picture out.
QString BitmapaDoBase64(const QImage& bitmapa)
{
    if (bitmapa.isNull()) return {};
    // One pixel format per kind of picture, so that saving what was loaded
    // writes the same PNG bytes: with alpha as ARGB, without as RGB.
    const QImage obraz = bitmapa.convertToFormat(bitmapa.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    QByteArray png;
    QBuffer bufor(&png);
    bufor.open(QIODevice::WriteOnly);
    if (!obraz.save(&bufor, "PNG")) return {};
    return QString::fromLatin1(png.toBase64());
}

QImage Base64DoBitmapy(const QString& tekst)
{
    if (tekst.isEmpty()) return {};
    // Strict decoding: one wrong character refuses the picture, where the default mode would skip
    // it and pass on shifted data.
    const auto wynik = QByteArray::fromBase64Encoding(tekst.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!wynik || wynik.decoded.isEmpty()) return {};
    QByteArray dane = wynik.decoded;
    QBuffer bufor(&dane);
    bufor.open(QIODevice::ReadOnly);
    QImageReader czytnik(&bufor, "PNG");
    // The size comes from the image header, so a picture with huge dimensions is refused before
    // memory for its pixels is taken.
    const QSize rozmiar = czytnik.size();
    if (!rozmiar.isValid() || rozmiar.width() > kNajwiekszyObraz || rozmiar.height() > kNajwiekszyObraz) return {};
    QImage obraz;
    if (!czytnik.read(&obraz) || obraz.isNull()) return {};
    // The same two formats as in BitmapaDoBase64, which keeps loading and saving repeatable.
    return obraz.convertToFormat(obraz.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

QByteArray TekstDodatkowPlikuWykresu()
{
    // Without drawings, zones or pictures there is no trailer at all, so the map choice is not
    // saved either. Otherwise all four sections are written, even with a count of 0, because the
    // reader expects VYCDRAW1 first.
    if (IleElementow == 0 && IleStref == 0 && IleObrazow == 0) return {};
    QString t;
    t += QStringLiteral("VYCDRAW1\n") + QString::number(IleElementow) + u'\n';
    for (int i = 1; i <= IleElementow && i <= MaksElementow; ++i) {
        const TElementRysunku& e = Elementy[i];
        QString tekst = BezTabulatorow(e.Tekst.str());
        tekst.remove(u'\n');
        // Each element must stay on one line. A text "A", CR, LF, "B" loses the LF and its CR
        // becomes the two characters \n; the reader turns them back into a CR.
        tekst.replace(u'\r', QStringLiteral("\\n"));
        // The field order must match the indexes used in WczytajDodatkiZBajtow. Coordinates are
        // rounded to 6 decimals, and the closing TAB ends the text field, so the line splits into
        // 14 parts with the last one empty.
        t += QString::number(e.Rodzaj) + u'\t' + Liczba6(e.X1) + u'\t' + Liczba6(e.Y1) + u'\t' + Liczba6(e.X2) + u'\t' +
             Liczba6(e.Y2) + u'\t' + QString::number(e.Kolor) + u'\t' + QString::number(e.Grubosc) + u'\t' +
             QString::number(e.RozmiarCzcionki) + u'\t' + QString::number(int(e.Pogrubienie)) + u'\t' +
             QString::number(int(e.Kursywa)) + u'\t' + QString::number(int(e.Podkreslenie)) + u'\t' +
             BezTabulatorow(e.Czcionka.str()) + u'\t' + tekst + QStringLiteral("\t\n");
    }
    t += QStringLiteral("VYCZONES1\n") + QString::number(IleStref) + u'\n';
    for (int i = 1; i <= IleStref && i <= MaksStref; ++i) {
        const TStrefaUzytkownika& s = Strefy[i];
        QStringList wierzcholki;
        // A comma can part x from y only because Liczba6 writes '.' as the decimal sign; blanks
        // part the vertices.
        for (int k = 1; k <= s.Ile && k <= MaksWierzcholkowStrefy; ++k)
            wierzcholki << Liczba6(s.X[k]) + u',' + Liczba6(s.Y[k]);
        t += BezTabulatorow(s.Nazwa.str()) + u'\t' + QString::number(s.Kolor) + u'\t' + QString::number(s.Ile) + u'\t' +
             wierzcholki.join(u' ') + QStringLiteral("\t\n");
    }
    t += QStringLiteral("VYCMAP1\n");
    t += QString::number(UstawieniaWykresu.CheckBox7 ? 1 : 0) + u'\t' + BezTabulatorow(StanOknaGlownego.ComboBox4) +
         u'\t' + BezTabulatorow(StanOknaGlownego.ComboBox5) + u'\t' + QString::number(StanOknaGlownego.ComboBox6) +
         QStringLiteral("\t\n");
    // The count may exceed the lines that follow, since absent or unencodable pictures are skipped
    // below; the reader treats it as an upper limit.
    t += QStringLiteral("VYCIMG1\n") + QString::number(IleObrazow) + u'\n';
    for (int i = 1; i <= IleObrazow && i <= MaksObrazow; ++i) {
        const TObrazNaWykresie& o = Obrazy[i];
        if (!o.Jest) continue;
        // Prefers the kept full-size bitmap; the scaled one is used only when there is none, as
        // saving it would lose detail.
        QImage bitmapa = BitmapaObrazu(IndeksBitmapy[i]);
        if (bitmapa.isNull()) bitmapa = o.Bitmapa;
        const QString b64 = BitmapaDoBase64(bitmapa);
        if (b64.isEmpty()) continue;
        t += Liczba6(o.X) + u'\t' + Liczba6(o.Y) + u'\t' + QString::number(o.Granice.width()) + u'\t' +
             QString::number(o.Granice.height()) + u'\t' + b64 + QStringLiteral("\t\n");
    }
    return t.toUtf8();
}

namespace {

// Builds the 16 bytes that end the file: the marker, then the little-endian position where the
// trailer text begins. The reader starts from here, so nothing may be appended behind it.
QByteArray ZakonczenieDodatkow(qint64 poczatek)
{
    QByteArray b = kZnacznikKonca;
    b.resize(16);
    qToLittleEndian<qint64>(poczatek, b.data() + 8);
    return b;
}

}  // namespace

bool DopiszDodatkiPlikuWykresu(const QString& sciezka, QString* blad)
{
    const QByteArray tekst = TekstDodatkowPlikuWykresu();
    // With nothing to add the file is neither opened nor checked, and the call succeeds even if
    // the path does not exist.
    if (tekst.isEmpty()) return true;
    // The record and its trailer are written together to a temporary file that
    // replaces the chart file, so a failed write never leaves half a trailer.
    QFile plik(sciezka);
    if (!plik.exists() || !plik.open(QIODevice::ReadOnly)) {
        if (blad) *blad = QStringLiteral("%1: %2").arg(sciezka, plik.exists() ? plik.errorString() : QStringLiteral("the file does not exist"));
        return false;
    }
    QByteArray dane = plik.readAll();
    // Closed before saving, because on Windows an open handle can block the replacement of the
    // file.
    plik.close();
    // Taken before the text is appended: it is the position the footer must point to. Bytes
    // already in the file are all kept, and the footer now at the end leads to the new text.
    const qint64 poczatek = dane.size();
    dane += tekst;
    dane += ZakonczenieDodatkow(poczatek);
    return platform::SaveFile(sciezka, dane, blad);
}

// Works backwards from the footer to the text and fills the drawing, zone, map and picture state.
// The counters are cleared first, so a file without a valid trailer leaves no drawings or zones of
// the previous chart.
void WczytajDodatkiZBajtow(const QByteArray& plik)
{
    IleElementow = 0;
    WybranyElement = 0;
    IleStref = 0;
    const qint64 rozmiar = plik.size();
    if (rozmiar < 16) return;
    if (plik.mid(rozmiar - 16, 8) != kZnacznikKonca) return;
    const qint64 poczatek = qFromLittleEndian<qint64>(plik.constData() + rozmiar - 8);
    // The range tests on poczatek come first so that the subtraction cannot overflow. A file of
    // 15884 bytes with start 15368 has 15884 - 16 - 15368 = 500 bytes of text.
    if (poczatek < 0 || poczatek >= rozmiar || rozmiar - 16 - poczatek <= 0) return;
    QString tekst = QString::fromUtf8(plik.mid(poczatek, rozmiar - 16 - poczatek));
    tekst.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QStringList linie = tekst.split(u'\n');
    if (linie.size() < 2 || linie[0].trimmed() != u"VYCDRAW1") return;

    const int n = Calkowita(linie[1], 0);
    int i = 2, ile = 0;
    for (; i < linie.size(); ++i) {
        const QString l = linie[i].trimmed();
        // Stopping here leaves i on the zone marker, which is handed to WczytajStrefyZDodatkow
        // below.
        if (l == u"VYCZONES1") break;
        // Surplus lines are skipped with continue, not break, so that i still moves on to the zone
        // marker.
        if (l.isEmpty() || ile >= n || ile >= MaksElementow) continue;
        const QStringList pola = linie[i].split(u'\t');
        // Twelve fields reach up to the font name; the text is the optional thirteenth.
        if (pola.size() < 12) continue;
        TElementRysunku& e = Elementy[ile + 1];
        e = TElementRysunku{};
        e.Rodzaj = Calkowita(pola[0], 0);
        e.X1 = LiczbaZKropka(pola[1], 0);
        e.Y1 = LiczbaZKropka(pola[2], 0);
        e.X2 = LiczbaZKropka(pola[3], 0);
        e.Y2 = LiczbaZKropka(pola[4], 0);
        e.Kolor = std::clamp(Calkowita(pola[5], 255), 0, MaksKolorRGB);
        e.Grubosc = std::clamp(Calkowita(pola[6], 2), 0, MaksGruboscElementu);
        e.RozmiarCzcionki = std::clamp(Calkowita(pola[7], 14), 0, MaksRozmiarCzcionki);
        e.Pogrubienie = Calkowita(pola[8], 0) != 0;
        e.Kursywa = Calkowita(pola[9], 0) != 0;
        e.Podkreslenie = Calkowita(pola[10], 0) != 0;
        e.Czcionka = pola[11];
        if (pola.size() >= 13) {
            QString tekstElementu = pola[12];
            tekstElementu.replace(QStringLiteral("\\n"), QStringLiteral("\r"));
            e.Tekst = tekstElementu;
        }
        ++ile;
    }
    IleElementow = ile;
    WczytajStrefyZDodatkow(linie, i);
    WczytajMapeZDodatkow(linie);
    WczytajObrazyZDodatkow(linie);
}

// A file that cannot be opened is treated like one without a trailer: the counters are cleared and
// no error is reported.
void WczytajDodatkiPlikuWykresu(const QString& sciezka)
{
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly)) {
        IleElementow = 0;
        WybranyElement = 0;
        IleStref = 0;
        return;
    }
    WczytajDodatkiZBajtow(plik.readAll());
}

// Changes Wykres as well as reading it: the pressure and the last Wspolczynniki slot are
// overwritten before the record is built.
QByteArray BajtyPlikuWykresu(double cisnienie)
{
    Wykres.Cisnienie = cisnienie;
    // The last slot is no ordinary line but carries the AutomatPrzeplywu state through the file;
    // WczytajWykresZBajtow takes it back from the same slot.
    TWspolczynnikKierunkowy& l = Wykres.Wspolczynniki[MaksWspolczynnikow];
    l.Nazwa = AutomatPrzeplywu._nazwa_przemiany;
    l.PunktPrzeciecia = AutomatPrzeplywu._nazwa_eps;
    l.Rysuj = AutomatPrzeplywu._check;
    QByteArray dane = ObrazRekorduWykresu(Wykres);
    const QByteArray dodatki = TekstDodatkowPlikuWykresu();
    if (!dodatki.isEmpty()) {
        const qint64 poczatek = dane.size();
        dane += dodatki;
        dane += ZakonczenieDodatkow(poczatek);
    }
    return dane;
}

bool ZapiszPlikWykresu(const QString& sciezka, double cisnienie, QString* blad)
{
    return platform::SaveFile(sciezka, BajtyPlikuWykresu(cisnienie), blad);
}

bool WczytajPlikWykresu(const QString& sciezka, QString* blad)
{
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly)) {
        if (blad) *blad = QStringLiteral("%1: %2").arg(sciezka, plik.errorString());
        return false;
    }
    QString powod;
    if (WczytajWykresZBajtow(plik.readAll(), &powod)) return true;
    if (blad) *blad = sciezka + QStringLiteral(": ") + powod;
    return false;
}

// Counts the leading slots with a name and stops at the first empty one. With names A, B, empty, D
// the result is 2, and D stays in the table uncounted, so used slots must have no gaps.
void PoliczZajeteSloty()
{
    const auto wiodace = [](auto&& pusty, int ile) {
        int n = 0;
        while (n < ile && !pusty(n + 1)) ++n;
        return n;
    };
    IlePunktow = wiodace([](int i) { return Wykres.Punkty[i].Nazwa.isEmpty(); }, MaksPunktow);
    IlePrzemian = wiodace([](int i) { return Wykres.Przemiany[i].Nazwa.isEmpty(); }, MaksPrzemian);
    // Uses the limit for direction lines and not MaksWspolczynnikow, the slot that holds the
    // AutomatPrzeplywu state.
    IleWspolczynnikow = wiodace([](int i) { return Wykres.Wspolczynniki[i].Nazwa.isEmpty(); }, MaksLiniiKierunkowych);
}

bool WczytajWykresZBajtow(const QByteArray& bajty, QString* blad)
{
    TRekordWykresu rekord;
    // Everything is parsed into a local record first, so a refused file leaves the open chart, its
    // undo steps and its drawings as they were.
    if (!RekordWykresuZObrazu(bajty, rekord)) {
        // RekordWykresuZObrazu fails only for a short file or a coordinate that is not finite, so
        // the length is enough to tell the two messages apart.
        if (blad)
            *blad = bajty.size() < RozmiarRekorduWykresuStarego
                        ? QStringLiteral("the file is too short for a chart")
                        : QStringLiteral("a point of the chart has a temperature or humidity that is not a number");
        return false;
    }
    WyczyscTabeleWykresu();
    Wykres = rekord;
    WyczyscCofanie();
    WczytajDodatkiZBajtow(bajty);
    // Called only once the trailer has been read, when the new zones are in place.
    if (ChartHooks.odswiezListeStref) ChartHooks.odswiezListeStref();

    PoliczZajeteSloty();

    const TWspolczynnikKierunkowy& l = Wykres.Wspolczynniki[MaksWspolczynnikow];
    AutomatPrzeplywu._nazwa_przemiany = l.Nazwa.str();
    AutomatPrzeplywu._nazwa_eps = l.PunktPrzeciecia.str();
    AutomatPrzeplywu._check = l.Rysuj;

    // A pressure that is zero, negative, NaN or infinite is replaced by the standard 101325 Pa;
    // NaN already fails the > 0 test. The settings text and the hPa value below follow from p,
    // here 101325 / 100 = 1013.25.
    const double p = Wykres.Cisnienie > 0 && std::isfinite(Wykres.Cisnienie) ? Wykres.Cisnienie : 101325;
    CisnienieBarometryczne = p;
    UstawieniaWykresu.Edit1 = numtext::FloatToStr(p);
    StanOknaGlownego.CisnienieHPa = RndPx(p / 100);
    // Needs IlePunktow from PoliczZajeteSloty, and comes after the pressure has been set.
    for (int i = 1; i <= IlePunktow; ++i) PrzeliczPunkt(i);
    // Cleared last, so that nothing done while loading leaves the fresh chart marked as changed.
    WykresZmieniony = false;
    return true;
}
