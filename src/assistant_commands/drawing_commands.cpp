// Drawing elements, moves, process colours and comment bubbles as the
// interpreter runs them. A new element takes the drawing defaults (colour,
// width, font) the chart gives every new element; the width and colour a
// command sets without a target become those defaults.
#include "assistant_commands/drawing_commands.h"

#include "assistant/chart_services.h"
#include "assistant/request_text.h"
#include "assistant_commands/command_units.h"
#include "chart/chart_document.h"
#include "chart/drawing_elements.h"
#include "platform/numtext.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace assistant {

namespace {

// Applies parsed drawing requests to the chart's tables of points, processes and elements. Each
// command picks its target from the parsed request, writes the change, calls PoZmianie and answers
// in two languages. Where details are missing, several commands return false without a reply if
// MoznaLLM is set, and otherwise answer with an example of the wording. Processes and elements are
// numbered from 1, and 0 means none found. An element keeps temperature in X1 and X2 and humidity
// in g/kg in Y1 and Y2, whereas a chart point keeps its humidity a thousand times smaller.
QString Cudzyslow(const QString& s) { return u'"' + s + u'"'; }
bool Rowne(QStringView a, QStringView b) { return a.compare(b, Qt::CaseInsensitive) == 0; }
// The clamp keeps loops from 1 to this count inside the table even if the stored count is out of
// range.
int IlePrzemianTabeli() { return std::clamp(IlePrzemian, 0, MaksPrzemian); }
int IleElementowTabeli() { return std::clamp(IleElementow, 0, MaksElementow); }

bool JestWsrod(const QString& s, std::initializer_list<const char*> slowa)
{
    for (const char* w : slowa)
        if (s == QLatin1String(w)) return true;
    return false;
}

void PoZmianie()
{
    // Commands call this after their last write, so that the redraw shows the finished change.
    WykresZmieniony = true;
    PrzerysujWykres();
}

// The words before a bubble's own text.
bool SlowoWstepuChmurki(const QString& s)
{
    return JestWsrod(s, {"w", "napisz", "napisac", "wpisz", "wpisac", "umiesc", "umiesci", "umiescic", "ktorym",
                         "ktorej", "ktory", "przy", "punkcie", "punktu", "dla", "tresc", "tresci", "trescia", "tekst",
                         "tekstem", "opisem", "opisu", "opisie", "komentarza", "komentarzem", "napisem", "brzmi",
                         "write", "saying", "says", "text", "with", "containing", "reading"});
}

bool SlowoChmurki(const QString& s)
{
    return JestWsrod(s, {"chmurka", "chmurke", "chmurce", "opis", "komentarz", "dymek", "dymku", "comment", "bubble"});
}

// One character folded as the request's words are, so that positions in the
// folded copy are positions in the typed line.
QChar ZlozZnak(QChar c)
{
    // One character always gives one character: punctuation becomes a blank and is never dropped.
    // Lower-casing the whole string instead could change its length for some letters and shift the
    // positions TekstChmurki relies on.
    c = ZlozLitere(c.toLower());
    switch (c.unicode()) {
    case u'-': case u'\t': case u'!': case u'(': case u')': case u',': case u':': case u';': case u'=': case u'?':
        return u' ';
    default: return c;
    }
}

QString ZlozZnakPoZnaku(const QString& s)
{
    QString w = s;
    for (QChar& c : w) c = ZlozZnak(c);
    return w;
}

// A text element's words: the unrecognised words with the bubble words among
// them ("opis" is a word of the text here), in the order they came.
QString SlowaTekstu(const RozbiorPolecenia& r)
{
    // Both lists must spell the words alike and keep the same order, because j moves on only when
    // its word turns up. With the words "tekst", "opis", "pompy" and only "pompy" unrecognised,
    // the result is "opis pompy".
    const QStringList nierozpoznane = r.NierozpoznaneSlowa.split(u' ', Qt::SkipEmptyParts);
    QStringList slowa;
    qsizetype j = 0;
    for (const QString& s : r.Slowa) {
        if (j < nierozpoznane.size() && s == nierozpoznane[j]) {
            slowa << s;
            ++j;
        } else if (SlowoChmurki(s)) {
            slowa << s;
        }
    }
    return slowa.join(u' ');
}

// t [°C] and x [g/kg] of a named point.
bool TXPunktu(const QString& nazwa, double& t, double& x)
{
    // On failure t and x stay untouched, so callers set them beforehand.
    const int p = ZnajdzPunktPoNazwie(nazwa);
    if (p < 1 || p > MaksPunktow) return false;
    t = Wykres.Punkty[p].T;
    // Points hold humidity in kg/kg and elements in g/kg: 0.008 becomes 8.
    x = 1000 * Wykres.Punkty[p].X;
    return true;
}

// A request's humidity [g/kg] from g/kg or, in IP, gr/lb.
double WilgocElementu(const RozbiorPolecenia& r, double v) { return r.IP ? v / 7 : v; }

// Used when DodajElementRysunku returns 0. Callers return it before PoZmianie, so a refused
// element neither marks the chart as changed nor redraws it.
bool PelnaTabela()
{
    return OdpowiedzPara(QStringLiteral("Brak wolnych miejsc na elementy rysunkowe."),
                         QStringLiteral("No free drawing element slots."));
}

// The element a kind or bubble word names: the last of its kind, 0 when none.
int ElementZeSlowa(const RozbiorPolecenia& r)
{
    // A named kind wins over the bubble word, which stands for kind 7.
    if (r.RodzajElementu != 0) return OstatniElementRodzaju(r.RodzajElementu);
    if (r.ma(fChmurka)) return OstatniElementRodzaju(7);
    return 0;
}

// The process whose ends the names give in either order.
int PrzemianaMiedzy(const QString& a, const QString& b)
{
    // If several processes join the same two points, the one with the lowest number is returned.
    for (int i = 1; i <= IlePrzemianTabeli(); ++i) {
        const TPrzemianaWykresu& p = Wykres.Przemiany[i];
        if ((Rowne(p.Punkt1.view(), a) && Rowne(p.Punkt2.view(), b))
            || (Rowne(p.Punkt1.view(), b) && Rowne(p.Punkt2.view(), a)))
            return i;
    }
    return 0;
}

// The only process that has the point as an end; 0 when none or several.
int JedynaPrzemianaPunktu(const QString& a)
{
    int znaleziona = 0;
    for (int i = 1; i <= IlePrzemianTabeli(); ++i) {
        const TPrzemianaWykresu& p = Wykres.Przemiany[i];
        if (!Rowne(p.Punkt1.view(), a) && !Rowne(p.Punkt2.view(), a)) continue;
        // A second match makes the point ambiguous. With processes P1-P2 and P2-P3, P1 gives the
        // first process but P2 gives 0.
        if (znaleziona != 0) return 0;
        znaleziona = i;
    }
    return znaleziona;
}

}  // namespace

QString TekstChmurki(const QString& linia, const QString& nierozpoznane)
{
    // Quoted text is returned as it stands, without the trimming of closing punctuation done
    // below.
    const QString cytat = TekstWCudzyslowie(linia);
    if (!cytat.isEmpty()) return cytat;
    // Only the leading run of introductory words is dropped; the same words later in the text
    // stay.
    QStringList slowa = nierozpoznane.split(u' ', Qt::SkipEmptyParts);
    while (!slowa.isEmpty() && SlowoWstepuChmurki(slowa.first())) slowa.removeFirst();
    if (slowa.isEmpty()) return {};
    // The word is folded in the same way as the line, so that the two can be compared.
    const QString slowo = ZlozZnakPoZnaku(slowa.first()).trimmed();
    if (slowo.isEmpty()) return {};
    // The copy starts with a blank, so the blank before the word stands where
    // the word starts in the typed line.
    const qsizetype od = (u' ' + ZlozZnakPoZnaku(linia)).indexOf(u' ' + slowo);
    if (od < 0) return {};
    // The text runs from that position to the end of the typed line, which keeps its capitals and
    // the words the parser did recognise. For "chmurka P1 moj opis" with "moj" as the first
    // unrecognised word, od is 11 and the text is "moj opis".
    QString tekst = linia.mid(od).trimmed();
    // Trimming after each removed mark also clears endings with blanks between the marks, such as
    // "opis ! .".
    while (!tekst.isEmpty() && (tekst.endsWith(u'.') || tekst.endsWith(u',') || tekst.endsWith(u'!') || tekst.endsWith(u'?'))) {
        tekst.chop(1);
        tekst = tekst.trimmed();
    }
    return tekst;
}

bool PolecenieChmurkaPunktu(RozbiorPolecenia& r, bool MoznaLLM)
{
    // The request must name at least one point, since first() on an empty list is not allowed.
    // Further names are ignored.
    const QString punkt = r.NazwanePunkty.first();
    const QString tekst = TekstChmurki(r.Linia, r.NierozpoznaneSlowa);
    if (tekst.isEmpty()) {
        if (MoznaLLM) return false;
        return OdpowiedzPara(QStringLiteral("Podaj tekst, np.: chmurka P1 ") + Cudzyslow(QStringLiteral("moj opis")) + u'.',
                             QStringLiteral("Give the text, e.g.: bubble P1 ") + Cudzyslow(QStringLiteral("my note")) + u'.');
    }
    DodajDymekPunktu(punkt, tekst, 0, 1);
    PoZmianie();
    return OdpowiedzPara(QStringLiteral("Dodano chmurke z opisem do punktu ") + punkt + QStringLiteral(": ") + Cudzyslow(tekst),
                         QStringLiteral("Comment bubble added to point ") + punkt + QStringLiteral(": ") + Cudzyslow(tekst));
}

bool PolecenieElementyRysunku(RozbiorPolecenia& r, bool MoznaLLM)
{
    const int rodzaj = r.RodzajElementu;
    const QList<double>& l = r.Liczby;
    const QStringList& pkt = r.NazwanePunkty;
    // Two named points serve as the ends only while fewer than four numbers are given; four
    // numbers are taken as coordinates further down.
    if ((rodzaj == 2 || rodzaj == 3 || rodzaj == 5) && pkt.size() >= 2 && l.size() < 4) {
        double tA = 0, xA = 0, tB = 0, xB = 0;
        TXPunktu(pkt[0], tA, xA);
        TXPunktu(pkt[1], tB, xB);
        // The points' values are already in the chart's units, so the IP setting plays no part in
        // this branch.
        if (DodajElementRysunku(rodzaj, tA, xA, tB, xB) == 0) return PelnaTabela();
        PoZmianie();
        return OdpowiedzPara(QStringLiteral("Dodano element graficzny miedzy punktami ") + pkt[0] + QStringLiteral(" - ")
                                 + pkt[1] + u'.',
                             QStringLiteral("Graphic element added between points ") + pkt[0] + QStringLiteral(" - ")
                                 + pkt[1] + u'.');
    }
    // Without the circle word, kind 4 goes on to the general branch, which takes two corners
    // instead of a centre and radius.
    if (rodzaj == 4 && r.ma(fKolo)) {
        if (l.size() < 3) {
            if (MoznaLLM) return false;
            return OdpowiedzPara(QStringLiteral("Podaj srodek i promien, np.: kolo 20 8 2   (t x r)."),
                                 QStringLiteral("Give center and radius, e.g.: kolo 20 8 2   (t x r)."));
        }
        const double t = TemperaturaPolecenia(r, l[0]);
        const double x = WilgocElementu(r, l[1]);
        // The radius is a span, not a reading, so IP only scales it, with no 32-degree offset: 18
        // °F gives 10 °C.
        const double rt = r.IP ? l[2] / 1.8 : l[2];
        const double rx = r.IP ? l[2] / 7 : l[2];
        // The circle is stored by opposite corners. In SI units "kolo 20 8 2" runs from 18, 6 to
        // 22, 10, the radius counting as degrees on one axis and as g/kg on the other.
        if (DodajElementRysunku(4, t - rt, x - rx, t + rt, x + rx) == 0) return PelnaTabela();
        PoZmianie();
        return OdpowiedzPara(QStringLiteral("Dodano kolo."), QStringLiteral("Circle added."));
    }
    // Kind 1, the text, needs one position and the other kinds need two. Numbers beyond those are
    // ignored.
    if ((rodzaj == 1 && l.size() >= 2) || (rodzaj != 1 && l.size() >= 4)) {
        const double t1 = TemperaturaPolecenia(r, l[0]);
        const double x1 = WilgocElementu(r, l[1]);
        if (rodzaj != 1) {
            if (DodajElementRysunku(rodzaj, t1, x1, TemperaturaPolecenia(r, l[2]), WilgocElementu(r, l[3])) == 0)
                return PelnaTabela();
        } else {
            // The text is settled before the element is added, so a request without any leaves no
            // empty element behind.
            QString tekst = TekstWCudzyslowie(r.Linia);
            if (tekst.isEmpty()) tekst = SlowaTekstu(r);
            if (tekst.isEmpty())
                return OdpowiedzPara(QStringLiteral("Podaj tekst w cudzyslowie, np.: tekst 20 5 ") + Cudzyslow(QStringLiteral("opis")) + u'.',
                                     QStringLiteral("Give the text in quotes, e.g.: tekst 20 5 ") + Cudzyslow(QStringLiteral("note")) + u'.');
            // A text has a single position, so both corners are the same.
            const int n = DodajElementRysunku(1, t1, x1, t1, x1);
            if (n == 0) return PelnaTabela();
            // n is the slot just filled. The text is cut to its first 120 characters.
            Elementy[n].Tekst = tekst.left(120);
        }
        PoZmianie();
        return OdpowiedzPara(QStringLiteral("Dodano element rysunkowy."), QStringLiteral("Drawing element added."));
    }
    if (MoznaLLM) return false;
    return OdpowiedzPara(QStringLiteral("Podaj wspolrzedne, np.: linia 20 5 30 8   (t1 x1 t2 x2), tekst 20 5 ")
                             + Cudzyslow(QStringLiteral("opis")) + u'.',
                         QStringLiteral("Give coordinates, e.g.: linia 20 5 30 8   (t1 x1 t2 x2), tekst 20 5 ")
                             + Cudzyslow(QStringLiteral("note")) + u'.');
}

bool PoleceniePrzesun(RozbiorPolecenia& r, bool MoznaLLM)
{
    // A move without a number goes by one unit.
    const double d = r.Liczby.isEmpty() ? 1 : r.Liczby.first();
    // Horizontal movement changes temperature and vertical movement changes humidity. With
    // KierunekPoziomy 1, KierunekPionowy 0 and the number 5, dt is 5 and dx is 0.
    double dt = r.KierunekPoziomy * d;
    double dx = r.KierunekPionowy * d;
    if (r.IP) {
        // Shifts are differences, so they are scaled without an offset: 9 °F is 5 °C and 7 gr/lb
        // is 1 g/kg.
        dt /= 1.8;
        dx /= 7;
    }
    const bool kierunek = r.KierunekPoziomy != 0 || r.KierunekPionowy != 0;
    // With neither an element kind nor a bubble word, the request is about points or a process.
    if (r.RodzajElementu == 0 && !r.ma(fChmurka)) {
        if (!kierunek) {
            if (MoznaLLM) return false;
            return OdpowiedzPara(QStringLiteral("Podaj kierunek: w prawo/lewo/gore/dol o <ile>."),
                                 QStringLiteral("Give the direction: right/left/up/down by <amount>."));
        }
        QStringList nazwy = r.NazwanePunkty;
        // Processes are searched only when no point is named. A process is moved by moving its two
        // end points.
        if (nazwy.isEmpty()) {
            for (int i = 1; i <= IlePrzemianTabeli(); ++i) {
                const QString nazwa = UproscTekst(Wykres.Przemiany[i].Nazwa.str()).trimmed();
                // The empty name has to be skipped because contains() is true for an empty string,
                // which would make the first unnamed process match any request. The first name
                // found in table order wins.
                if (nazwa.isEmpty() || !r.Norm.contains(nazwa)) continue;
                nazwy = {Wykres.Przemiany[i].Punkt1.str(), Wykres.Przemiany[i].Punkt2.str()};
                break;
            }
        }
        if (nazwy.isEmpty()) {
            if (MoznaLLM) return false;
            return OdpowiedzPara(QStringLiteral("Podaj, co przesunac: punkt, przemiane albo element (kolo, linia...)."),
                                 QStringLiteral("Tell me what to move: a point, a process or a drawing element."));
        }
        int ile = 0;
        // At most the first three names are tried, and a name that is not found still uses up one
        // of them.
        for (qsizetype i = 0; i < nazwy.size() && i < 3; ++i) {
            const int p = ZnajdzPunktPoNazwie(nazwy[i]);
            if (p < 1 || p > MaksPunktow) continue;
            TPunktWykresu& pt = Wykres.Punkty[p];
            pt.T += dt;
            // dx is in g/kg and the point in kg/kg, hence the division. Humidity stops at zero:
            // 0.002 with a dx of -5 would give -0.003 and is stored as 0.
            pt.X = std::max(0.0, pt.X + dx / 1000);
            // The recalculation follows both writes, so it works from the point's new temperature
            // and humidity.
            PrzeliczPunkt(p);
            ++ile;
        }
        // If no name led to a point, the chart is neither marked as changed nor redrawn, and the
        // reply gives the count 0.
        if (ile > 0) PoZmianie();
        const QString c = QString::number(ile);
        return OdpowiedzPara(QStringLiteral("Przesunieto punkty: ") + c + QStringLiteral(" (przemiana rysuje sie wg nowych polozen)."),
                             QStringLiteral("Moved points: ") + c + QStringLiteral(" (the process follows the new positions)."));
    }
    const int n = ElementZeSlowa(r);
    if (n == 0)
        return OdpowiedzPara(QStringLiteral("Nie ma na wykresie elementu tego typu."),
                             QStringLiteral("There is no drawing element of that type."));
    TElementRysunku& e = Elementy[n];
    // A given direction takes precedence; a named point is used as the destination only without
    // one.
    if (!kierunek) {
        double tP = 0, xP = 0;
        // The emptiness test must come first, as it guards the call to first().
        if (r.NazwanePunkty.isEmpty() || !TXPunktu(r.NazwanePunkty.first(), tP, xP)) {
            if (MoznaLLM) return false;
            return OdpowiedzPara(
                QStringLiteral("Podaj kierunek i o ile, np.: przesun kolo w prawo o 5 - albo: przesun kolo do punktu P1."),
                QStringLiteral("Give direction and amount, e.g.: przesun kolo w prawo o 5 - or: przesun kolo do punktu P1."));
        }
        // The element's centre is brought to the point. A circle from 18 to 22 sent to a point at
        // 30 gets a dt of 10 and ends up from 28 to 32.
        dt = tP - (e.X1 + e.X2) / 2;
        dx = xP - (e.Y1 + e.Y2) / 2;
    }
    // Both corners get the same shift, so the element keeps its size.
    e.X1 += dt;
    e.X2 += dt;
    e.Y1 += dx;
    e.Y2 += dx;
    PoZmianie();
    return OdpowiedzPara(QStringLiteral("Przesunieto element."), QStringLiteral("Element moved."));
}

bool PolecenieKolorPrzemiany(RozbiorPolecenia& r, bool)
{
    // The process table stores the colour one higher than elements do: a parsed colour 3 is kept
    // as 4 here, but as 3 in an element's Kolor.
    const int kolor = r.Kolor + 1;
    if (r.ma(fWszystko)) {
        for (int i = 1; i <= IlePrzemianTabeli(); ++i) KoloryPrzemian[i] = kolor;
        PoZmianie();
        return OdpowiedzPara(QStringLiteral("Zmieniono kolor WSZYSTKICH przemian."),
                             QStringLiteral("Colour of ALL processes changed."));
    }
    const QStringList& pkt = r.NazwanePunkty;
    int k = 0;
    // The end points are tried first, then the words as process names, and last a table number.
    // Each later way runs only while k is still 0.
    if (pkt.size() >= 2) k = PrzemianaMiedzy(pkt[0], pkt[1]);
    else if (pkt.size() == 1) k = JedynaPrzemianaPunktu(pkt[0]);
    // The loop stops at the first word that names a process.
    for (qsizetype i = 0; k == 0 && i < r.Slowa.size(); ++i) k = ZnajdzPrzemianePoNazwie(r.Slowa[i]);
    if (k == 0 && !r.Liczby.isEmpty()) {
        const double n = numtext::RoundHalfEven(r.Liczby.first());
        // The range is checked on the double before the cast, so NaN or a number beyond the table
        // leaves k at 0.
        if (n >= 1 && n <= IlePrzemianTabeli()) k = static_cast<int>(n);
    }
    if (k == 0)
        return OdpowiedzPara(QStringLiteral("Nie znalazlem przemiany - podaj jej nazwe, numer z tabeli albo konce, np. kolor "
                                            "przemiany P1 P2 niebieski."),
                             QStringLiteral("Process not found - give its name, table number or end points, e.g. kolor "
                                            "przemiany P1 P2 niebieski."));
    KoloryPrzemian[k] = kolor;
    PoZmianie();
    const QString nazwa = Cudzyslow(Wykres.Przemiany[k].Nazwa.str());
    return OdpowiedzPara(QStringLiteral("Zmieniono kolor przemiany ") + nazwa + u'.',
                         QStringLiteral("Colour of process ") + nazwa + QStringLiteral(" changed."));
}

bool PolecenieGruboscIKolorElementu(RozbiorPolecenia& r, bool)
{
    // Width and colour are independent: a width needs its word and a number, a colour needs its
    // word and a recognised colour name.
    const bool gruboscDana = r.ma(fGrubosc) && !r.Liczby.isEmpty();
    const bool kolorDany = r.ma(fKolor) && r.ma(fKolorNazwany);
    const double liczba = r.Liczby.isEmpty() ? 2 : numtext::RoundHalfEven(r.Liczby.first());
    // NaN would pass through clamp unchanged and its cast would be undefined, so a number that is
    // not finite gives 2. Others are held to 1 to 10: 0 becomes 1 and 50 becomes 10.
    const int grubosc = std::isfinite(liczba) ? static_cast<int>(std::clamp(liczba, 1.0, 10.0)) : 2;
    // Only the attributes given are written; the element's other one stays as it was.
    const auto zmien = [&](TElementRysunku& e) {
        if (gruboscDana) e.Grubosc = grubosc;
        if (kolorDany) e.Kolor = r.Kolor;
    };
    // The target is chosen in a fixed order: a named kind, then all elements, then the selection,
    // then the defaults. A named kind with no element on the chart falls through to the next
    // choice.
    if (const int n = ElementZeSlowa(r); n > 0) {
        zmien(Elementy[n]);
        PoZmianie();
        return OdpowiedzPara(QStringLiteral("Zmieniono ostatni element tego typu."),
                             QStringLiteral("Last element of that type changed."));
    }
    if (r.ma(fWszystko)) {
        int ile = 0;
        for (int i = 1; i <= IleElementowTabeli(); ++i) {
            // Slots with a kind below 1 are passed over and not counted in the reply.
            if (Elementy[i].Rodzaj < 1) continue;
            zmien(Elementy[i]);
            ++ile;
        }
        PoZmianie();
        const QString c = QString::number(ile);
        return OdpowiedzPara(QStringLiteral("Zmieniono ") + c + QStringLiteral(" elementow rysunkowych."),
                             QStringLiteral("Changed ") + c + QStringLiteral(" drawing elements."));
    }
    // A selection outside the table counts as none. Only the defaults change then, so the chart is
    // not marked as changed or redrawn.
    if (WybranyElement < 1 || WybranyElement > IleElementowTabeli()) {
        if (gruboscDana) GruboscRysowania = grubosc;
        if (kolorDany) KolorRysowania = r.Kolor;
        return OdpowiedzPara(QStringLiteral("Ustawiono dla NOWYCH elementow (zaznacz element albo dopisz ")
                                 + Cudzyslow(QStringLiteral("wszystkie")) + QStringLiteral(", aby zmienic istniejace)."),
                             QStringLiteral("Set for NEW elements (select an element or add ")
                                 + Cudzyslow(QStringLiteral("wszystkie")) + QStringLiteral(" to change existing ones)."));
    }
    zmien(Elementy[WybranyElement]);
    PoZmianie();
    return OdpowiedzPara(QStringLiteral("Zmieniono zaznaczony element."), QStringLiteral("Selected element changed."));
}

}  // namespace assistant
