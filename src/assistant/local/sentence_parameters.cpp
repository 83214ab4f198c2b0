// Parameter extraction for the local request parser: an ordered series of
// regular-expression rules over one working text, each blanking what it takes,
// and the number finders (after, before and beside a word) that read the rest.
#include "assistant/local/sentence_parameters.h"

#include "physics/converters.h"

#include <QRegularExpression>

#include <cmath>
#include <cstdlib>
#include <mutex>

namespace assistant {

namespace {

// Accepts ASCII digits only. LiczbaWOknie narrows each digit to a char for strtod, so digits of
// other scripts must not pass here.
bool Cyfra(QChar c) { return c >= u'0' && c <= u'9'; }

QRegularExpression Rx(const QString& wzor)
{
    return QRegularExpression(wzor, QRegularExpression::CaseInsensitiveOption);
}

// Overwrites the half-open range [od, doKonca) with blanks instead of removing it. The length of
// the text stays the same, so positions and matches taken before the call still point at the right
// characters. Both ends are clamped to the text.
void Wymaz(QString& tekst, qsizetype od, qsizetype doKonca)
{
    od = std::max<qsizetype>(od, 0);
    doKonca = std::min<qsizetype>(doKonca, tekst.size());
    for (qsizetype i = od; i < doKonca; ++i) tekst[i] = u' ';
}

// A number of a group: trimmed, "," read as ".", no locale; NaN when unreadable.
double LiczbaGrupy(QString s)
{
    s = s.trimmed();
    s.replace(u',', u'.');
    bool ok = false;
    const double v = s.toDouble(&ok);
    // A group that took no part in the match comes in as an empty string and leaves as NaN, which
    // callers treat as "not given".
    return ok ? v : TParametryZdania::NaN;
}

// Words of a list as a regular-expression alternation (empty for an empty list).
QString Alternacja(const QString& lista)
{
    QStringList slowa;
    for (const QString& a : lista.split(u'|')) {
        const QString t = a.trimmed();
        // Blank entries are dropped because an empty alternative would match at every position.
        // Escaping makes list entries literal words, so they cannot carry regular-expression
        // syntax of their own.
        if (!t.isEmpty()) slowa.append(QRegularExpression::escape(t));
    }
    return slowa.join(u'|');
}

// Appends a language's own words to a built-in alternation. With no words to add the pattern is
// returned unchanged, since a trailing "|" would add an alternative that matches nothing and so
// succeeds everywhere.
QString Rozszerz(const QString& wbudowany, const QString& lista)
{
    const QString a = Alternacja(lista);
    return a.isEmpty() ? wbudowany : wbudowany + u'|' + a;
}

// Season words are a bare alternation without brackets, so each user has to wrap them in a group
// or join them with "|". They count as outdoor words, both in front of a temperature and in
// StronaKontekstu.
const QString kPory = QStringLiteral("summer|winter|sommer|hiver|ete|vinter|sommar|verao|inverno|dvut|lato|zima|estate");

// The patterns that carry a language's words, compiled once per set of lists.
struct WzorceJezyka {
    // The joined word lists the patterns were built from; Wzorce compares it to decide whether to
    // recompile.
    QString klucz;
    // False when the language has no recovery words. r12 and r14 then hold an empty group and
    // would match almost any percentage or word, so they may be used only after this flag has been
    // checked.
    bool jestE = false;
    QRegularExpression r12, r14, r24, r28, r29, r30, r31, r32, slowoR, slowoO;
};

// Keeps the patterns of the latest word lists only. A call with the same lists returns them as
// they are, and other lists are compiled in their place.
const WzorceJezyka& Wzorce(const TSlownik& s)
{
    static std::mutex blokada;
    static WzorceJezyka w;
    // Extract and exhaust words stand among the room words, so a state given for the extract air
    // is read as the room state.
    const QString R = Rozszerz(
        QStringLiteral(R"(room|return|space|indoor|inside|hall|theatre|theater|ward|gallery|raum|halle|rum|rummet|)"
                       R"(ambiance|salle|local|sala|retorno|reprise|ruckluft|franluft|hot aisle|pomieszcz|lokal|\bra\b|)"
                       R"(exhaust|extract|abluft|fortluft|repris|wywiew)"),
        s.Pomieszczenie);
    const QString O = Rozszerz(
        QStringLiteral(R"(\bambient\b|\bdesign\b|outdoor|outdoors|outside|external|externa|exterior|exterieur|uteluft|)"
                       R"(aussen|air neuf|intake|czerpni|zewn|\boa\b|fresh air|fresh-air|\bfresh\b|frischluft|)"
                       R"(ar externo|ar exterior|ar novo|externo|dimensionerande|\baul\b|monsoon|monsun)"),
        s.Zewnetrze);
    const QString C = Rozszerz(
        QStringLiteral("off coil|off-coil|offcoil|after the coil|behind the coil|leaving air|coil to|cooled to|coil off|"
                       "coil outlet|coil at|kuehler auf|kuhler auf|kylbatteri till|batterie froide sortie|sortie batterie|"
                       "saida da serpentina|serpentina a|za chlodnic"),
        s.ZaChlodnica);
    // The accented letters sit in ordinary literals between the raw ones, because a raw string
    // would keep the escape as plain characters and the pattern would not contain the letter.
    const QString H = Rozszerz(
        QStringLiteral(R"(reheat\w*|heated to|heating coil to|heater to|gas heat|main heater|nacherhitz\w*|)"
                       R"(efterv)"
                       "\u00e4"
                       R"(rm\w*|eftervarm\w*|r)"
                       "\u00e9"
                       R"(chauff\w*|rechauff\w*|reaquec\w*|batterie chaude|heizregister|heizer|varmebatteri|heater)"),
        s.Reheat);
    const QString S = Rozszerz(QStringLiteral(R"(supply|discharge|zuluft\w*|tilluft\w*|soufflage|insuflamento|nawiew\w*)"),
                               s.NawiewT);
    const QString E = Alternacja(s.Odzysk);
    // The key covers all six lists, separated by line breaks. A new list that feeds a pattern must
    // be added here too, or a change in it would go on using the old patterns.
    const QString klucz = R + u'\n' + O + u'\n' + C + u'\n' + H + u'\n' + S + u'\n' + E;

    const std::lock_guard<std::mutex> zamek(blokada);
    if (w.klucz == klucz && !klucz.isEmpty()) return w;
    w.klucz = klucz;
    w.jestE = !E.isEmpty();
    // A recovery word, up to three more words, then a percentage. If "rotor" is in the list,
    // "rotor efficiency of 78 %" gives t = 78.
    w.r12 = Rx(QStringLiteral(R"(\b()") + E + QStringLiteral(R"()\b(?:\s+[a-z\-]+){0,3}?\s*(?:at|of|=|:)?\s*(?<t>\d+(?:\.\d+)?)\s*%)"));
    w.r14 = Rx(QStringLiteral(R"(\b()") + E + QStringLiteral(R"()\w*)"));
    // The unit is mandatory here and in the other temperature patterns below, so a bare number
    // after a heater word is left in the text.
    w.r24 = Rx(QStringLiteral(R"(\b()") + H
               + QStringLiteral(R"()\b(?:\s+(?:to|auf|till|a|ate|para|to hit|to hold|of|at|for|coil|the))*\s*(?<t>-?\d+(?:\.\d+)?)\s*(?<u>stc|stf))"));
    w.r28 = Rx(QStringLiteral(R"(\b()") + C
               + QStringLiteral(R"()\b(?:\s+(?:of|at|to|auf|till|a|=|:|control|temperature|temp|air))*\s*:?\s*(?<t>-?\d+(?:\.\d+)?)\s*(?<u>stc|stf))"));
    w.r29 = Rx(QStringLiteral(R"(\b()") + S
               + QStringLiteral(R"()\b(?:\s+(?:temperature|temp|air|of|at|to|to space|to the space|set to|dbt|db))*\s*:?\s*(?<t>-?\d+(?:\.\d+)?)\s*(?<u>stc|stf)\b)"));
    // Season or outdoor word plus filler words, shared by r30 and r31 so that both recognise the
    // same phrases.
    const QString poraLubO = QStringLiteral(R"(\b()") + kPory + u'|' + O
                             + QStringLiteral(R"()\b(?:\s+(?:design|air|conditions|temperature|temp|luft|of))*\s*:?\s*)");
    // The lookahead refuses a temperature that is followed by a humidity, as in "summer 32 stc /
    // 45 %", so the temperature is never taken alone with its percentage left behind.
    w.r30 = Rx(poraLubO + QStringLiteral(R"((?<t>-?\d+(?:\.\d+)?)\s*(?<u>stc|stf)\b(?!\s*(/|,)?\s*\d+(?:\.\d+)?\s*%))"));
    // Has no humidity lookahead, because it only tests whether another outdoor temperature is
    // present, with or without a percentage.
    w.r31 = Rx(poraLubO + QStringLiteral(R"(-?\d+(?:\.\d+)?\s*(stc|stf)\b)"));
    w.r32 = Rx(QStringLiteral(R"(\b()") + R
               + QStringLiteral(R"()\b(?:\s+(?:is|at|temp|temperature|of|to|air|state))*\s*:?\s*(?<t>-?\d+(?:\.\d+)?)\s*(?<u>stc|stf)\b)"));
    w.slowoR = Rx(R);
    w.slowoO = Rx(O + u'|' + kPory);
    return w;
}

// Match operations: the first match blanked whole, or from its group t on.
bool DopasujIWymaz(QString& tekst, const QRegularExpression& re, QRegularExpressionMatch& m)
{
    // The match keeps its own copy of the subject, so callers can still read its groups after the
    // text has been blanked. On failure m is overwritten as well and holds no match.
    m = re.match(tekst);
    if (!m.hasMatch()) return false;
    Wymaz(tekst, m.capturedStart(0), m.capturedEnd(0));
    return true;
}

// Leaves the words before group t in the text and blanks only the number and what follows it in
// the match, so later searches can still find the named section. Without a captured t the whole
// match goes.
bool DopasujIWymazOdT(QString& tekst, const QRegularExpression& re, QRegularExpressionMatch& m)
{
    m = re.match(tekst);
    if (!m.hasMatch()) return false;
    const qsizetype od = m.capturedStart(QStringLiteral("t")) >= 0 ? m.capturedStart(QStringLiteral("t")) : m.capturedStart(0);
    Wymaz(tekst, od, m.capturedEnd(0));
    return true;
}

void WymazWszystkie(QString& tekst, const QRegularExpression& re)
{
    QRegularExpressionMatch m;
    // Each pass blanks one match, which exposes the next. An empty match ends the loop, as
    // blanking it changes nothing and the same match would come back; the pass limit bounds the
    // loop in any case.
    for (int i = 0; i < 61; ++i)
        if (!DopasujIWymaz(tekst, re, m) || m.capturedLength(0) == 0) return;
}

// Temperature of a match [°C]: Fahrenheit when the unit says so, or when no
// unit is written, the request is in inch-pound units and the value exceeds 45.
double T(const QString& liczba, const QString& jednostka, bool ip)
{
    const double x = LiczbaGrupy(liczba);
    // The test is "contains", so callers may join the units of two numbers and let one written
    // unit serve both. Without a unit in an inch-pound request 95 becomes 35 °C, while 40 stays 40
    // °C.
    if (jednostka.contains(QLatin1String("stf"))) return ::F2T(x);
    if (jednostka.trimmed().isEmpty() && ip && x > 45) return ::F2T(x);
    return x;
}

enum Strona { stBrak, stZewnatrz, stPomieszczenie };

// The side of a position (0-based): by the last room word against the last
// outdoor or season word among the 34 characters before it.
Strona StronaKontekstu(const QString& tekst, qsizetype poz, const WzorceJezyka& w)
{
    // Only text before the position counts. In "summer 32 stc 45% room 24 stc 50%" the 32 sees
    // just "summer" and goes outdoors; the 24 sees "summer" at 0 and "room" at 18, so the nearer
    // word makes it a room value.
    const qsizetype od = std::max<qsizetype>(0, poz - 34);
    const QString kontekst = tekst.mid(od, poz - od);
    auto ostatni = [&](const QRegularExpression& re) {
        qsizetype p = -1;
        auto it = re.globalMatch(kontekst);
        while (it.hasNext()) p = it.next().capturedStart(0);
        return p;
    };
    const qsizetype r = ostatni(w.slowoR), o = ostatni(w.slowoO);
    if (r < 0 && o < 0) return stBrak;
    // A missing word has position -1 and so loses to any found one. If both kinds start at the
    // same place, the room wins.
    return r < o ? stZewnatrz : stPomieszczenie;
}

double G(const QRegularExpressionMatch& m, int n) { return LiczbaGrupy(m.captured(n)); }
double G(const QRegularExpressionMatch& m, const char* n) { return LiczbaGrupy(m.captured(QLatin1String(n))); }

// Counted from 1, which leaves 0 free to mean "not found" in the position fields of the result.
int Pozycja(const QRegularExpressionMatch& m) { return static_cast<int>(m.capturedStart(0)) + 1; }

// The numbers starting from `od` to `do_` (1-based), in order.
struct Liczba {
    double wartosc = 0;
    // The start is counted from 1 and sits on the minus sign if there is one; the length runs from
    // there to the last digit, including blanks inside the number.
    int poczatek = 0, dlugosc = 0;
};
// Walks the window number by number and keeps the last one, which is the nearest to a word
// standing right after the window. Leaves l untouched and returns false when the window holds no
// number.
bool OstatniaLiczba(const QString& tekst, int od, int do_, Liczba& l)
{
    bool jest = false;
    int poz = std::max(od, 1);
    while (poz <= do_) {
        Liczba n;
        if (!LiczbaWOknie(tekst, poz, do_ - poz, n.wartosc, n.poczatek, n.dlugosc)) break;
        if (n.poczatek > do_) break;
        l = n;
        jest = true;
        // Continues right after the number just read, so its remaining digits are not read as a
        // second number.
        poz = n.poczatek + n.dlugosc;
    }
    return jest;
}

}  // namespace

// Finds the first number whose first digit lies in the window that begins at start (counted from
// 1) and reaches okno characters further. Only that digit has to be inside: the rest of the number
// is read past the end of the window. The outputs are not written when it returns false.
bool LiczbaWOknie(const QString& tekst, int start, int okno, double& wartosc, int& poczatek, int& dlugosc)
{
    const qsizetype n = tekst.size();
    qsizetype i = std::max(start, 1) - 1;
    const qsizetype koniec = std::min<qsizetype>(static_cast<qsizetype>(start) - 1 + std::max(okno, 0), n - 1);
    while (i <= koniec && !Cyfra(tekst[i])) ++i;
    if (i > koniec || i >= n) return false;
    qsizetype p = i;
    bool ujemna = false;
    // Looks back over blanks for a minus, so "- 20" reads as -20. The sign may stand before start,
    // in which case the reported beginning does too.
    qsizetype j = i - 1;
    while (j >= 0 && tekst[j] == u' ') --j;
    if (j >= 0 && tekst[j] == u'-') {
        ujemna = true;
        p = j;
    }
    QByteArray cyfry;
    qsizetype k = i;
    while (k < n && Cyfra(tekst[k])) cyfry.append(char(tekst[k++].unicode()));
    // A thousands group: a blank and exactly three digits.
    while (k + 3 < n && tekst[k] == u' ' && Cyfra(tekst[k + 1]) && Cyfra(tekst[k + 2]) && Cyfra(tekst[k + 3])
           && !(k + 4 < n && Cyfra(tekst[k + 4]))) {
        // "28 000" is read as 28000 and "1 200 000" as 1200000, whereas "24 5000" stays 24 because
        // four digits follow the blank.
        for (int d = 1; d <= 3; ++d) cyfry.append(char(tekst[k + d].unicode()));
        k += 4;
    }
    // A comma or full stop belongs to the number only when a digit follows directly. In "24, 50%"
    // the comma ends the number, while "24,5" gives 24.5.
    if (k + 1 < n && (tekst[k] == u',' || tekst[k] == u'.') && Cyfra(tekst[k + 1])) {
        cyfry.append('.');
        ++k;
        while (k < n && Cyfra(tekst[k])) cyfry.append(char(tekst[k++].unicode()));
    }
    wartosc = std::strtod(cyfry.constData(), nullptr);
    if (ujemna) wartosc = -wartosc;
    poczatek = static_cast<int>(p) + 1;
    dlugosc = static_cast<int>(k - p);
    return true;
}

// Tries the words in list order, each at its first occurrence only, and takes the first one that
// has a suitable number behind it. A word without one is skipped, not treated as a failure. The
// word, number and unit are blanked together; the value is returned as written, without unit
// conversion.
bool LiczbaPoSlowie(QString& tekst, const QString& lista, const QString& jednostka, double& wartosc)
{
    for (const QString& a : AlternatywyListy(lista)) {
        const qsizetype idx = tekst.indexOf(a);
        if (idx < 0) continue;
        // A leading blank in a list entry acts as a word boundary. It is part of the search but
        // not of the word, so it is left out of the blanked range.
        const qsizetype p = idx + (a.front() == u' ' ? 1 : 0);
        const qsizetype poSlowie = p + a.trimmed().size();  // 0-based, first character after the word
        Liczba l;
        if (!LiczbaWOknie(tekst, static_cast<int>(poSlowie) + 1, 26, l.wartosc, l.poczatek, l.dlugosc)) continue;
        const qsizetype koniecLiczby = l.poczatek - 1 + l.dlugosc;
        qsizetype koniec = koniecLiczby;
        qsizetype k = koniecLiczby;
        if (!jednostka.isEmpty()) {
            while (k < tekst.size() && tekst[k] == u' ' && k < koniecLiczby + 10) ++k;
            // With a required unit, at most nine blanks may separate it from the number; anything
            // else there rejects this word and moves on to the next one.
            if (k >= koniecLiczby + 10 || QStringView(tekst).mid(k).startsWith(jednostka) == false) continue;
            koniec = k + jednostka.size();
        } else {
            while (k < tekst.size() && tekst[k] == u' ' && k < koniecLiczby + 4) ++k;
            // Without a required unit, a percent sign or temperature unit after the number is
            // blanked too, so it does not stay behind as a stray unit. The caller learns nothing
            // about which one it was.
            if (k < tekst.size() && k < koniecLiczby + 4 && tekst[k] == u'%') {
                koniec = k + 1;
            } else {
                k = koniecLiczby;
                while (k < tekst.size() && tekst[k] == u' ') ++k;
                const QStringView reszta = QStringView(tekst).mid(k);
                if (reszta.startsWith(u"stc") || reszta.startsWith(u"stf")) koniec = k + 3;
            }
        }
        Wymaz(tekst, p, koniec);
        wartosc = l.wartosc;
        return true;
    }
    return false;
}

bool LiczbaPrzedSlowem(QString& tekst, const QString& lista, double& wartosc)
{
    for (const QString& a : AlternatywyListy(lista)) {
        const qsizetype idx = tekst.indexOf(a);
        if (idx < 0) continue;
        const int p = static_cast<int>(idx) + 1;
        Liczba l;
        // Searches from 22 characters before the word up to the word itself and takes the last
        // number there, then blanks everything from that number through the word.
        if (!OstatniaLiczba(tekst, std::max(p - 22, 1), p - 1, l)) continue;
        Wymaz(tekst, l.poczatek - 1, idx + a.size());
        wartosc = l.wartosc;
        return true;
    }
    return false;
}

// Takes the closer of the nearest numbers on either side of a word. In "24 stc room 50%" the 50
// lies 2 characters from "room" and the 24 lies 6, so 50 is chosen; with temperatura set the
// percentage is ruled out and 24 is chosen.
bool LiczbaObokSlowa(QString& tekst, const QString& lista, bool temperatura, double& wartosc)
{
    auto procentZaraz = [&](const Liczba& l) {
        const qsizetype k = l.poczatek - 1 + l.dlugosc;
        return k < tekst.size() && tekst[k] == u'%';
    };
    for (const QString& a : AlternatywyListy(lista)) {
        const qsizetype idx = tekst.indexOf(a);
        if (idx < 0) continue;
        const qsizetype p0 = idx + (a.front() == u' ' ? 1 : 0);
        qsizetype d0 = p0 + a.trimmed().size() - 1;  // last character of the word
        // Extends the word over its inflected ending, including non-ASCII letters. Distances are
        // then measured from the true end of the word, and no ending is left in the text after
        // blanking.
        while (d0 + 1 < tekst.size() && ((tekst[d0 + 1] >= u'a' && tekst[d0 + 1] <= u'z') || tekst[d0 + 1].unicode() > 127))
            ++d0;
        const int p = static_cast<int>(p0) + 1, d = static_cast<int>(d0) + 1;

        Liczba po, przed;
        bool jestPo = LiczbaWOknie(tekst, d + 1, 26, po.wartosc, po.poczatek, po.dlugosc);
        // The window is shorter in front of the word (14) than behind it (26), as a number further
        // ahead more likely belongs to another phrase.
        bool jestPrzed = OstatniaLiczba(tekst, std::max(p - 14, 1), p - 1, przed);
        if (temperatura) {
            if (jestPo && procentZaraz(po)) jestPo = false;
            if (jestPrzed && procentZaraz(przed)) jestPrzed = false;
        }
        if (!jestPo && !jestPrzed) continue;
        const int odlPo = jestPo ? po.poczatek - d : 0;
        const int odlPrzed = jestPrzed ? p - (przed.poczatek + przed.dlugosc - 1) : 0;
        // At equal distance the number before the word wins, since the one after must be strictly
        // closer.
        if (jestPo && (!jestPrzed || odlPo < odlPrzed)) {
            qsizetype koniec = po.poczatek - 1 + po.dlugosc;
            if (koniec < tekst.size() && tekst[koniec] == u'%') {
                ++koniec;
            } else {
                qsizetype k = koniec;
                while (k < tekst.size() && tekst[k] == u' ') ++k;
                const QStringView reszta = QStringView(tekst).mid(k);
                // Units directly behind the number are blanked with it but do not change the
                // value.
                for (const char16_t* j : {u"qmh", u"kgh", u"stc", u"kw"})
                    if (reszta.startsWith(QStringView(j))) {
                        koniec = k + QStringView(j).size();
                        break;
                    }
            }
            Wymaz(tekst, p0, koniec);
            wartosc = po.wartosc;
        } else {
            // Blanks from the number to the end of the word, which also removes a unit standing
            // between them.
            Wymaz(tekst, przed.poczatek - 1, d0 + 1);
            wartosc = przed.wartosc;
        }
        return true;
    }
    return false;
}

// A plain substring test: an entry also matches inside a longer word unless the list gives it
// blanks as boundaries.
bool ZawieraSlowo(const QString& tekst, const QString& lista)
{
    for (const QString& a : AlternatywyListy(lista))
        if (tekst.contains(a)) return true;
    return false;
}

int PierwszaPozycjaSlowa(const QString& tekst, const QString& lista)
{
    qsizetype najmniejsza = -1;
    for (const QString& a : AlternatywyListy(lista)) {
        const qsizetype i = tekst.indexOf(a);
        if (i >= 0 && (najmniejsza < 0 || i < najmniejsza)) najmniejsza = i;
    }
    // Counted from 1; the -1 of "nothing found" becomes 0, the same convention as Pozycja.
    return static_cast<int>(najmniejsza + 1);
}

// The order of the rules is part of their meaning, because each sees only what earlier ones left.
// On return tekst holds blanks where values were taken and the remaining words and numbers
// elsewhere. After step 3 the text is only blanked, never shortened, so the positions stored in
// the result stay valid for it.
TParametryZdania WyciagnijParametry(QString& tekst, const TSlownik& s)
{
    TParametryZdania P;
    QRegularExpressionMatch m;
    // Values not given are NaN, which compares unequal even to itself, so isnan is the test to
    // use. Most later rules rely on it to avoid overwriting an earlier find.
    const auto ustawione = [](double v) { return !std::isnan(v); };

    // 1-2. Units of the request and the language's patterns.
    for (const char* z : {" stf", "cfm", "lbh", "btuh", "tonchl"})
        if (tekst.contains(QLatin1String(z))) P.JednostkiIP = true;
    // One inch-pound unit anywhere switches the whole request. Within this function that matters
    // for temperatures written without a unit, see T.
    const bool ip = P.JednostkiIP;
    const WzorceJezyka& w = Wzorce(s);

    // 3. A range of percentages keeps its first value.
    static const QRegularExpression zakres = Rx(QStringLiteral(R"((\d+(?:\.\d+)?)\s*-\s*\d+(?:\.\d+)?\s*%)"));
    // "40-60 %" becomes "40 %". This is the one step that changes the length of the text, so it
    // has to come before any position is stored.
    tekst.replace(zakres, QStringLiteral("\\1 %"));

    // 4. Tolerances, standards, classes, seat and person counts: never parameters.
    static const QRegularExpression szum[] = {
        Rx(QStringLiteral(R"(\+-\s*\d+(?:\.\d+)?\s*(stc|stf|%|k\b)?)")),
        Rx(QStringLiteral(R"(\+/-\s*\d+(?:\.\d+)?\s*(stc|stf|%|k\b)?)")),
        Rx(QStringLiteral(R"(\b(din en|din|htm|ashrae|nbr|abnt|vdi|iso|gb|sp|ms)\s+\d[\d.\-/]*(?!\s*(%|stc|stf|kw|k\b|qmh|cfm|lps|qms|kgh)))")),
        Rx(QStringLiteral(R"(\b(en|as)\s+\d{4,}[\d.\-/]*(?!\s*(%|stc|stf|kw|k\b|qmh|cfm|lps|qms|kgh)))")),
        Rx(QStringLiteral(R"(\bclass\s+\d[\d,]*)")),
        Rx(QStringLiteral(R"(\bk-12\b)")),
        Rx(QStringLiteral(R"(\d+\s*-\s*(storey|story|seat|bed|zone)\w*)")),
        Rx(QStringLiteral(R"(\d[\d ]*\s*(seats|places|platze|platser|lugares|persons|people|units)\b)")),
        Rx(QStringLiteral(R"(\d+(?:\.\d+)?\s*(cfm|lps|qmh|qms)\s*(/|per)\s*(person|osob)\w*)")),
        Rx(QStringLiteral(R"(\d+(?:\.\d+)?\s*%\s*design)")),
    };
    // Has to precede the value rules: in "30 qmh per person" or "24 stc +-1 k" the 30 and the 1
    // would otherwise be open to the flow and temperature searches.
    for (const QRegularExpression& re : szum) WymazWszystkie(tekst, re);

    // 5. Chilled water supply/return.
    static const QRegularExpression woda = Rx(QStringLiteral(
        R"(\b(chw|kaltwasser|chilled water|kylvatten|eau glacee|agua gelada|cw|kylbatteri|coil|batterie froide|serpentina)\s*(\d+(?:\.\d+)?)\s*/\s*(\d+(?:\.\d+)?)\s*(stc|stf)?(?!\s*(%|wb|bu)))"));
    if (DopasujIWymaz(tekst, woda, m)) {
        P.WodaZasilanie = G(m, 2);
        P.WodaPowrot = G(m, 3);
        // A unit written once applies to both numbers. Without a unit a supply of 30 or more is
        // taken as Fahrenheit, so "chw 44/54" becomes about 6.7/12.2 °C while "chw 7/12" stays as
        // it is.
        if (m.captured(4) == QLatin1String("stf") || (m.captured(4).isEmpty() && P.WodaZasilanie >= 30)) {
            P.WodaZasilanie = ::F2T(P.WodaZasilanie);
            P.WodaPowrot = ::F2T(P.WodaPowrot);
        }
        // The return must be warmer than the supply and the supply must lie between -15 and 20 °C.
        // An implausible pair is dropped as a whole, but its text stays blanked so that step 22
        // does not read it as an air state.
        if (!(P.WodaPowrot > P.WodaZasilanie && P.WodaZasilanie >= -15 && P.WodaZasilanie <= 20))
            P.WodaZasilanie = P.WodaPowrot = TParametryZdania::NaN;
        WymazWszystkie(tekst, woda);
    }

    // 6. Pool water, barometric pressure, densities.
    static const QRegularExpression inne[] = {
        Rx(QStringLiteral(R"(\b(pool|becken|bassang|bassin|piscina|water|agua|vatten)\s*(temp\w*\s*)?\d+(?:\.\d+)?\s*(stc|stf))")),
        Rx(QStringLiteral(R"(\b(pb|barometric)\s*=?\s*\d+\s*(hpa|kpa|mbar)?)")),
        Rx(QStringLiteral(R"(\d+(?:[.,]\d+)?\s*kg/m3\b)")),
    };
    for (const QRegularExpression& re : inne) WymazWszystkie(tekst, re);

    // 7-10. Latent and sensible loads and recovery efficiencies.
    static const QRegularExpression utajone = Rx(QStringLiteral(R"((\d+(?:\.\d+)?)\s*kw\s*(latent|utajon\w*))"));
    // The load in kW is turned into a moisture gain: 10 kw latent gives 10 * 3600 / 2501, about
    // 14.4.
    if (DopasujIWymaz(tekst, utajone, m)) P.ZyskWilgoci = G(m, 1) * 3600 / 2501;
    static const QRegularExpression jawne = Rx(QStringLiteral(R"((\d+(?:\.\d+)?)\s*kw\s*(sensible|sensibel|jawn\w*))"));
    if (DopasujIWymaz(tekst, jawne, m)) P.QJawne = G(m, 1);
    static const QRegularExpression sprUtajona =
        Rx(QStringLiteral(R"((\d+(?:\.\d+)?)\s*%\s*(latent|moisture|humidity|fukt\w*|feucht\w*))"));
    static const QRegularExpression sprUtajona2 = Rx(QStringLiteral(R"((fukt)") + QStringLiteral("\u00e5")
                                                     + QStringLiteral(R"(tervinn\w*|fuktatervinn\w*|moisture recovery|humidity recovery|feuchter)")
                                                     + QStringLiteral("\u00fc")
                                                     + QStringLiteral(R"(ckgewinn\w*|feuchteruckgewinn\w*)\D{0,15}?(\d+(?:\.\d+)?)\s*%)"));
    if (DopasujIWymaz(tekst, sprUtajona, m))
        P.SprawnoscUtajona = G(m, 1);
    else if (DopasujIWymaz(tekst, sprUtajona2, m))
        P.SprawnoscUtajona = G(m, 2);
    static const QRegularExpression sprJawna = Rx(QStringLiteral(R"((\d+(?:\.\d+)?)\s*%\s*sensible)"));
    if (DopasujIWymaz(tekst, sprJawna, m)) P.SprawnoscJawna = G(m, 1);

    // 11-14. Enthalpy recovery and the recovery efficiency by its words.
    static const QRegularExpression entalpia = Rx(QStringLiteral(
        R"(enthalpy|energy recovery|\berv\b|\berw\b|\bhrw\b|total heat|hygroscop|entalp|sorptionsrotor|energiatervinn)"));
    // Only tests for the words and leaves them in place. It has to run before step 14, which may
    // blank recovery words.
    P.OdzyskEntalpii = entalpia.match(tekst).hasMatch();
    // An efficiency explicitly called sensible was set just above and takes precedence; the
    // recovery words are tried next, and the general efficiency words last.
    if (!ustawione(P.SprawnoscJawna) && w.jestE && DopasujIWymaz(tekst, w.r12, m)) P.SprawnoscJawna = G(m, "t");
    static const QRegularExpression sprawnosc = Rx(QStringLiteral(
        R"((?<t>\d+(?:\.\d+)?)\s*%\s*(effective\w*|efficien\w*|wirkungsgrad|verkningsgrad|rendement|eficien\w*|recovery|heat recovery|odzysk\w*))"));
    if (!ustawione(P.SprawnoscJawna) && DopasujIWymaz(tekst, sprawnosc, m)) P.SprawnoscJawna = G(m, "t");
    // Once the efficiency is known, the remaining recovery words have served their purpose and are
    // cleared.
    if (ustawione(P.SprawnoscJawna) && w.jestE) WymazWszystkie(tekst, w.r14);

    // 15-19. Outdoor air, shares and flows by kind.
    static const QRegularExpression pelne = Rx(QStringLiteral(
        R"((100\s*%\s*(oa|fa|fresh air|fresh-air|outside air|outdoor air|aul|aussenluft|uteluft|air neuf|ar externo|ar exterior|frischluft|fresh|exhaust|extract)\b|full fresh air|tout air neuf|all outside air|once-through|once through))"));
    // Runs before the share rules and blanks the phrase, so "100 % fresh air" sets the flag and is
    // not read again as a share.
    if (DopasujIWymaz(tekst, pelne, m)) P.PelneSwieze = true;
    static const QRegularExpression udzialSwiezego = Rx(QStringLiteral(
        R"((\d+(?:\.\d+)?)\s*%\s*(oa|fa|fresh air|fresh-air|outside air|outdoor air|aul|aussenluft|uteluft|air neuf|ar externo|ar exterior|frischluft|fresh)\b)"));
    static const QRegularExpression udzialSwiezego2 = Rx(QStringLiteral(
        R"(\b(fresh air|fresh-air|outside air|outdoor air|uteluft|air neuf|ar externo|ar exterior|aussenluft|frischluft)\D{0,12}?(\d+(?:\.\d+)?)\s*%)"));
    // The result stores recirculation, so a fresh-air share is turned round: "30 % fresh air"
    // gives 70.
    if (DopasujIWymaz(tekst, udzialSwiezego, m))
        P.Recyrkulacja = 100 - G(m, 1);
    else if (DopasujIWymaz(tekst, udzialSwiezego2, m))
        P.Recyrkulacja = 100 - G(m, 2);
    static const QRegularExpression udzialRecyrk = Rx(QStringLiteral(
        R"((\d+(?:\.\d+)?)\s*%\s*(recirc\w*|aterluft|umluft\w*|recyclage|recirculacao|return air|recirkul\w*))"));
    static const QRegularExpression udzialRecyrk2 = Rx(QStringLiteral(
        R"(\b(recirc\w*|umluftanteil|umluft|aterluft|recyclage|recirculacao|recirkulation\w*)\D{0,12}?(\d+(?:\.\d+)?)\s*%)"));
    // A recirculation share stated directly replaces the one derived from the fresh-air share.
    if (DopasujIWymaz(tekst, udzialRecyrk, m))
        P.Recyrkulacja = G(m, 1);
    else if (DopasujIWymaz(tekst, udzialRecyrk2, m))
        P.Recyrkulacja = G(m, 2);

    static const QRegularExpression strumienSwiezy = Rx(QStringLiteral(
        R"((\d+(?:\.\d+)?)\s*(cfm|qmh|lps|qms)\s*(?:of\s+)?(oa|fresh|fresh air|outdoor|outdoor air|outside|outside air|aul|aussenluft|air neuf|externo|exterior|uteluft|frischluft|new air)\b)"));
    static const QRegularExpression strumienPowrotny = Rx(QStringLiteral(
        R"((\d+(?:\.\d+)?)\s*(cfm|qmh|lps|qms)\s*(?:of\s+)?(ra|return|return air|recirc\w*|umluft|air repris|repris|retorno|aterluft)\b)"));
    const auto strumien = [&](const QRegularExpressionMatch& mm) {
        // Converts a flow to m3/h, for instance 2000 lps to 7200. Lower case is needed because the
        // pattern ignores case but these comparisons do not.
        const QString j = mm.captured(2).toLower();
        const double mnoznik = j == QLatin1String("cfm")   ? 1.699011
                               : j == QLatin1String("lps") ? 3.6
                               : j == QLatin1String("qms") ? 3600
                                                           : 1;
        // Blanks the number and unit only, so the kind word stays readable for later context
        // tests. G can still read the value afterwards because the match holds its own text.
        Wymaz(tekst, mm.capturedStart(1), mm.capturedEnd(2));
        return G(mm, 1) * mnoznik;
    };
    m = strumienSwiezy.match(tekst);
    if (m.hasMatch()) {
        const double zewn = strumien(m);
        m = strumienPowrotny.match(tekst);
        // With both flows given, the total and the share follow: 3000 qmh fresh and 7000 qmh
        // return give 10000 and 70 % recirculation. A return flow without a fresh one is not
        // looked for and stays in the text.
        if (m.hasMatch()) {
            const double powrot = strumien(m);
            // Guards the division below against a total of zero.
            if (zewn + powrot > 1) {
                P.StrumienCalk = zewn + powrot;
                P.Recyrkulacja = powrot * 100 / P.StrumienCalk;
            }
        } else {
            P.StrumienSwiezy = zewn;
        }
    }
    static const QRegularExpression zmieszane =
        Rx(QStringLiteral(R"(\b(mixed|mix|mischung|melange|mistura|zmieszan\w*)\s*(\d+)\s*/\s*(\d+)(?!\s*%))"));
    // Read as fresh/recirculated: "mix 30/70" gives 70. The two must add up to 100, otherwise the
    // pair is blanked without setting anything.
    if (DopasujIWymaz(tekst, zmieszane, m) && std::fabs(G(m, 2) + G(m, 3) - 100) <= 0.5) P.Recyrkulacja = G(m, 3);

    // 20. Outdoor dry and wet bulb.
    static const QRegularExpression mokry = Rx(QStringLiteral(
        R"((-?\d+(?:\.\d+)?)\s*(stc|stf)?\s*(?:db)?\s*/\s*(-?\d+(?:\.\d+)?)\s*(stc|stf)?\s*(wb|bu|wbt)\b)"));
    if (DopasujIWymaz(tekst, mokry, m)) {
        // Both units are passed for each number, so "95/78 stf wb" converts both values although
        // only the second has a unit.
        P.TZew = T(m.captured(1), m.captured(2) + m.captured(4), ip);
        P.TMokryZew = T(m.captured(3), m.captured(4) + m.captured(2), ip);
    }

    // 21. Temperature and humidity pairs, each given to the side its words name.
    static const QRegularExpression para = Rx(QStringLiteral(
        R"((-?\d+(?:\.\d+)?)\s*(stc|stf)?\s*(?:/|,|and|und|och|et|en|\s)\s*(\d+(?:\.\d+)?)\s*%(?!\s*(sensible|latent|oa|fa|fresh|recirc|effective|efficien)))"));
    {
        QList<QRegularExpressionMatch> pary;
        // All pairs are collected before the text is modified. Their positions stay correct during
        // the loop because blanking keeps the length.
        for (auto it = para.globalMatch(tekst); it.hasNext();) pary.append(it.next());
        for (const QRegularExpressionMatch& mm : pary) {
            // The first pair of each side wins. With "summer 32 stc 45%, winter -20 stc 90%" the
            // summer pair is taken and the winter pair stays in the text, where step 31 reports it
            // as a second outdoor state. A pair with no side word before it is left alone.
            const Strona st = StronaKontekstu(tekst, mm.capturedStart(0), w);
            if (st == stPomieszczenie && !ustawione(P.TPom)) {
                P.TPom = T(mm.captured(1), mm.captured(2), ip);
                P.RHPom = G(mm, 3);
                Wymaz(tekst, mm.capturedStart(0), mm.capturedEnd(0));
            } else if (st == stZewnatrz && !ustawione(P.TZew)) {
                P.TZew = T(mm.captured(1), mm.captured(2), ip);
                P.RHZew = G(mm, 3);
                Wymaz(tekst, mm.capturedStart(0), mm.capturedEnd(0));
            }
        }
    }

    // 22. Slash pairs: temperature/humidity, or dry/wet bulb outdoors.
    static const QRegularExpression ukosnik = Rx(QStringLiteral(
        R"((?<![\d.,/=])(-?\d+(?:\.\d+)?)\s*/\s*(-?\d+(?:\.\d+)?)(?![\d/]|[.,]\d|\s*(%|stc|stf|wb|bu|k\b)))"));
    static const QRegularExpression zewnPo = Rx(QStringLiteral("design|ambient|db|outdoor|outside|external"));
    {
        QList<QRegularExpressionMatch> pary;
        for (auto it = ukosnik.globalMatch(tekst); it.hasNext();) pary.append(it.next());
        for (const QRegularExpressionMatch& mm : pary) {
            Strona st = StronaKontekstu(tekst, mm.capturedStart(0), w);
            // When no side word precedes the pair, the 16 characters after it are searched as
            // well, so "35/24 ambient" is still recognised as outdoor.
            if (st == stBrak && zewnPo.match(tekst.mid(mm.capturedEnd(0), 16)).hasMatch()) st = stZewnatrz;
            const double y = G(mm, 2);
            if (st == stPomieszczenie && !ustawione(P.TPom)) {
                P.TPom = T(mm.captured(1), QString(), ip);
                P.RHPom = y;
                Wymaz(tekst, mm.capturedStart(0), mm.capturedEnd(0));
            } else if (st == stZewnatrz && !ustawione(P.TZew)) {
                P.TZew = T(mm.captured(1), QString(), ip);
                // Decides what the second outdoor number is by comparing the values as written.
                // "32/24" is dry and wet bulb, as a wet bulb cannot exceed the dry bulb; "32/60"
                // is temperature and humidity. For the room the second number is taken as humidity
                // without this test.
                if (G(mm, 1) >= y)
                    P.TMokryZew = T(mm.captured(2), QString(), ip);
                else
                    P.RHZew = y;
                Wymaz(tekst, mm.capturedStart(0), mm.capturedEnd(0));
            }
        }
    }

    // 23-29. Coil, reheat and supply temperatures.
    const auto Tm = [&](const QRegularExpressionMatch& mm) {
        return T(mm.captured(QStringLiteral("t")), mm.captured(QStringLiteral("u")), ip);
    };
    static const QRegularExpression podgrzew = Rx(QStringLiteral(
        R"(\b(preheat\w*|frost coil|vorerhitzer|forvarm\w*|prechauff\w*|preaquec\w*)\b(?:\s+(?:coil|to|auf|till|a))*\s*(?<t>-?\d+(?:\.\d+)?)\s*(?<u>stc|stf))"));
    // Comes before the coil rules: "coil to" is also one of the r28 words, so "frost coil to 5
    // stc" would otherwise be read as the temperature after the cooling coil.
    if (DopasujIWymazOdT(tekst, podgrzew, m)) P.TPodgrzew = Tm(m);
    if (DopasujIWymazOdT(tekst, w.r24, m)) {
        P.TReheat = Tm(m);
        // The place of the phrase is kept with its value, so the order in which heater and coil
        // are mentioned can be compared.
        P.PozycjaNagrzewnicy = Pozycja(m);
    }
    static const QRegularExpression zimnyKorytarz = Rx(QStringLiteral(
        R"(\b(cold aisle|kaltgang|kallgang|allee froide|corredor frio)\D{0,8}?(?<t>-?\d+(?:\.\d+)?)\s*(?<u>stc|stf))"));
    // A cold-aisle temperature stands for the temperature after the cooling coil, and once set it
    // keeps r28 from being tried.
    if (DopasujIWymazOdT(tekst, zimnyKorytarz, m)) {
        P.TZaChlodnica = Tm(m);
        P.PozycjaChlodnicy = Pozycja(m);
    }
    static const QRegularExpression zaWezownica = Rx(QStringLiteral(
        R"((?<t>-?\d+(?:\.\d+)?)\s*(?<u>stc|stf)\s*(?<co>lat|taupunkt|dew point|saturated|off-coil|off coil|adp)\b)"));
    if (DopasujIWymaz(tekst, zaWezownica, m)) {
        static const QRegularExpression punktRosy = Rx(QStringLiteral("adp|taupunkt|dew point"));
        const QString co = m.captured(QStringLiteral("co"));
        // The word behind the number selects the field: "12 stc dew point" fills TAdp, while "13
        // stc saturated" fills TZaChlodnica and marks the air as saturated. The latter also
        // replaces a cold-aisle value.
        if (punktRosy.match(co).hasMatch()) {
            P.TAdp = Tm(m);
        } else {
            P.TZaChlodnica = Tm(m);
            if (co.compare(QLatin1String("saturated"), Qt::CaseInsensitive) == 0) P.Nasycone = true;
        }
        // The position comes from the first rule that finds one, not from the phrase that stands
        // earliest in the text; the rules below do the same.
        if (P.PozycjaChlodnicy == 0) P.PozycjaChlodnicy = Pozycja(m);
    }
    static const QRegularExpression adp = Rx(QStringLiteral(
        R"(\b(adp|dew point control|dew point|taupunkt|point de rosee|ponto de orvalho|apparatus dew point)\b(?:\s+(?:of|at|to|=|:|control))*\s*(?<t>-?\d+(?:\.\d+)?)\s*(?<u>stc|stf))"));
    if (!ustawione(P.TAdp) && DopasujIWymazOdT(tekst, adp, m)) {
        P.TAdp = Tm(m);
        if (P.PozycjaChlodnicy == 0) P.PozycjaChlodnicy = Pozycja(m);
    }
    if (!ustawione(P.TZaChlodnica) && DopasujIWymazOdT(tekst, w.r28, m)) {
        P.TZaChlodnica = Tm(m);
        if (P.PozycjaChlodnicy == 0) P.PozycjaChlodnicy = Pozycja(m);
    }
    // Runs before the room rule, because "space" is a room word: "supply to space 16 stc" must
    // give a supply temperature of 16, not a room temperature.
    if (DopasujIWymazOdT(tekst, w.r29, m)) {
        P.TNawiew = Tm(m);
        // Without a reheat phrase the supply temperature stands in for the heater's place in the
        // sentence.
        if (P.PozycjaNagrzewnicy == 0) P.PozycjaNagrzewnicy = Pozycja(m);
    }

    // 30-32. Outdoor temperature by season or outdoor words, a second one, the room.
    if (!ustawione(P.TZew) && DopasujIWymazOdT(tekst, w.r30, m)) P.TZew = Tm(m);
    // The outdoor value already taken has been blanked, so a match here means another one is still
    // present. It is only flagged; its value is neither read nor removed.
    if (ustawione(P.TZew)) P.DrugaZewnetrzna = w.r31.match(tekst).hasMatch();
    if (!ustawione(P.TPom) && DopasujIWymazOdT(tekst, w.r32, m)) P.TPom = Tm(m);

    // 33. Supply temperature difference.
    static const QRegularExpression roznica = Rx(QStringLiteral(
        R"((?:delta\s*t|\bdt\b|temperaturdifferenz|zulufttemperaturdifferenz|undertemperatur|overtemperatur|ubertemperatur|ecart|diferenca|temperature difference|max\.?|maximum|hochstens)\D{0,12}?(?<v>\d+(?:\.\d+)?)\s*(?<u>k\b|stf|f\b))"));
    static const QRegularExpression roznica2 = Rx(QStringLiteral(
        R"((?<v>\d+(?:\.\d+)?)\s*k\s*(undertemperatur|overtemperatur|ubertemperatur|under|over|unter|uber|temperaturdifferenz|zulufttemperaturdifferenz))"));
    // Comes last because words such as "max" followed by stf could also introduce an absolute
    // temperature, and the rules above get the first chance to take those.
    if (DopasujIWymaz(tekst, roznica, m)) {
        P.DTNawiew = G(m, "v");
        // A difference in Fahrenheit is only scaled, without the offset of 32: 18 stf becomes 10
        // K. F2T would be wrong here.
        if (m.captured(QStringLiteral("u")).compare(QLatin1String("k"), Qt::CaseInsensitive) != 0) P.DTNawiew *= 5.0 / 9.0;
    } else if (DopasujIWymaz(tekst, roznica2, m)) {
        P.DTNawiew = G(m, "v");
    }
    return P;
}

}  // namespace assistant
