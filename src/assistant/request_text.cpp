// Reading of request texts: simplification, words, numbers, keywords, quotes,
// process kinds, colours, pressure, language code, English word translation and
// the unit-system switch by the units a typed line shows.
#include "assistant/request_text.h"

#include "assistant/language.h"
#include "assistant/run_switches.h"
#include "assistant/session/session.h"
#include "chart/chart_document.h"
#include "core/interface_state.h"
#include "core/language_table.h"
#include "physics/humid_air.h"
#include "platform/numtext.h"

#include <cmath>
#include <utility>

namespace assistant {

// Knows only the lower-case Polish letters and returns a capital such as "Ł" unchanged, so a text
// has to be lowered before it is folded. Each letter gives exactly one letter, which keeps the
// length and the positions of the text.
QChar ZlozLitere(QChar c)
{
    switch (c.unicode()) {
    case u'ą': return u'a';
    case u'ć': return u'c';
    case u'ę': return u'e';
    case u'ł': return u'l';
    case u'ń': return u'n';
    case u'ó': return u'o';
    case u'ś': return u's';
    case u'ź':
    case u'ż': return u'z';
    default: return c;
    }
}

namespace {

// Works on its own copy, taken by value; the caller's string is not changed.
QString ZlozPolskie(QString s)
{
    for (QChar& c : s) c = ZlozLitere(c);
    return s;
}

// ASCII digits only, unlike QChar::isDigit, which accepts the digits of other scripts as well.
bool CzyCyfra(QChar c) { return c >= u'0' && c <= u'9'; }

// The point, the minus and the slash are not separators, so "2.5", "-5" and "m3/h" each stay one
// word.
bool CzySeparatorSlow(QChar c)
{
    switch (c.unicode()) {
    case u'\t': case u' ': case u'!': case u'(': case u')': case u',':
    case u':': case u';': case u'=': case u'?':
        return true;
    default:
        return false;
    }
}

// Passes the point as the decimal mark; PodzielNaSlowa has by then turned a comma between two
// digits into a point.
bool CzytajScisle(const QString& s, double& v) { return numtext::TryStrToFloat(s, v, u'.'); }

// The patterns are decoded as UTF-8 because some hold characters such as "°" and "³", which
// QLatin1String would read as two characters each.
bool Zawiera(const QString& s, std::initializer_list<const char*> wzorce)
{
    for (const char* w : wzorce)
        if (s.contains(QString::fromUtf8(w))) return true;
    return false;
}

struct ParaSlow {
    const char* angielskie;
    const char* polskie;
};

// English command words and the catalogue words they stand for.
constexpr ParaSlow kSlowa[] = {
    {"color", "kolor"}, {"colour", "kolor"}, {"size", "rozmiar"}, {"thickness", "grubosc"},
    {"flow", "przeplyw"}, {"airflow", "przeplyw"}, {"map", "mapa"}, {"grid", "siatka"},
    {"units", "jednostki"}, {"pressure", "cisnienie"}, {"protractor", "katomierz"},
    {"animation", "animacja"}, {"faster", "szybciej"}, {"slower", "wolniej"}, {"report", "raport"},
    {"variant", "wariant"}, {"variants", "warianty"}, {"compare", "porownaj"},
    {"comparison", "porownanie"}, {"photo", "zdjecie"}, {"photos", "zdjecia"}, {"line", "linia"},
    {"circle", "kolo"}, {"rectangle", "prostokat"}, {"arrow", "strzalka"}, {"ellipse", "elipsa"},
    {"move", "przesun"}, {"right", "prawo"}, {"left", "lewo"}, {"up", "gore"}, {"down", "dol"},
    {"isolines", "izolinie"}, {"isoline", "izolinie"}, {"label", "etykieta"},
    {"labels", "etykiety"}, {"density", "gestosci"}, {"enthalpy", "entalpii"},
    {"temperature", "temperatury"}, {"humidity", "wilgotnosci"}, {"project", "projekt"},
    {"image", "obraz"}, {"language", "jezyk"}, {"tutorial", "samouczek"},
    {"suggestions", "sugestie"}, {"text", "tekst"}, {"name", "nazwa"}, {"save", "zapisz"},
    {"open", "otworz"}, {"export", "eksport"}, {"edit", "edytuj"}, {"undo", "cofnij"},
    {"bad", "zle"}, {"delete", "usun"}, {"cooler", "chlodnicy"}, {"heater", "nagrzewnicy"},
    {"humidifier", "nawilzacza"}, {"intake", "czerpni"}, {"from", "od"}, {"to", "do"},
    {"by", "o"}, {"point", "punkt"}, {"points", "punkty"}, {"process", "przemiana"},
    {"processes", "przemiany"}, {"transformations", "przemian"},
    {"transformation", "przemiana"}, {"red", "czerwony"}, {"green", "zielony"},
    {"blue", "niebieski"}, {"yellow", "zolty"}, {"black", "czarny"}, {"white", "bialy"},
    {"orange", "pomaranczowy"}, {"gray", "szary"}, {"grey", "szary"}, {"purple", "fioletowy"},
    {"brown", "brazowy"}, {"recovery", "odzysk"}, {"mixing", "mieszanie"}, {"fan", "wentylator"},
    {"gains", "zyski"}, {"room", "pomieszczenie"}, {"winter", "zima"}, {"summer", "lato"},
    {"efficiency", "sprawnosc"}, {"dehumidifier", "osuszacz"}, {"supply", "nawiew"},
    {"exhaust", "wywiew"}, {"losses", "straty"}, {"fans", "wentylatory"},
};
// Adding or removing a pair means changing this count as well, otherwise the build stops here.
static_assert(std::size(kSlowa) == 90);

// English phrases, replaced before the words and in this order (longer
// phrases before the shorter ones they contain).
constexpr ParaSlow kFrazy[] = {
    {"photos of processes", "zdjecia procesow"}, {"process photos", "zdjecia procesow"},
    {"point on process", "punkt na przemianie"}, {"system analysis", "analiza system"},
    {"analyze system", "analiza system"}, {"analyse system", "analiza system"},
    {"exhaust cooling coil", "wyw_chlodnica"}, {"exhaust heating coil", "wyw_nagrzewnica"},
    {"cooling coil", "chlodnica"}, {"heating coil", "nagrzewnica"},
    {"steam humidifier", "nawilzacz para"}, {"water humidifier", "nawilzacz woda"},
    {"adiabatic humidifier", "nawilzacz woda"}, {"desiccant wheel", "osuszacz"},
    {"exhaust spray", "wyw_zraszanie"},
};

// Ends the word being collected: appends its translation, or the word as typed when the table has
// none, and clears it for the next one. An empty word does nothing, so the caller may call this at
// every separator.
void DopiszSlowoPrzetlumaczone(QString& slowo, QString& wynik)
{
    if (slowo.isEmpty()) return;
    const QString male = slowo.toLower();
    QString zamiana = slowo;
    for (const ParaSlow& p : kSlowa) {
        if (male == QLatin1String(p.angielskie)) {
            zamiana = QLatin1String(p.polskie);
            break;
        }
    }
    wynik += zamiana;
    slowo.clear();
}

struct KolorSlowa {
    std::initializer_list<const char*> slowa;
    int r, g, b;
};

}  // namespace

// "&" is removed without leaving a blank, so "Za&pisz" becomes "zapisz", while a hyphen becomes a
// blank: "Nawilż-Para" gives "nawilz para". That also loses a minus sign, hence the switch to keep
// hyphens. Lowering comes before the folding, which knows only lower-case letters.
QString UproscTekst(const QString& s, bool zostawMyslniki)
{
    QString r = s;
    r.remove(u'&');
    r = r.toLower();
    if (!zostawMyslniki) r.replace(u'-', u' ');
    return ZlozPolskie(r);
}

// Appends to the list without clearing it, so words already there stay in front.
void PodzielNaSlowa(const QString& tekst, QStringList& slowa)
{
    QString s = ZlozPolskie(tekst.toLower());
    // A comma between two digits is a decimal mark: "2,5" becomes "2.5" and stays one word. In
    // "21, 50" a blank follows, so the comma still separates. The loop bounds leave out the first
    // and last characters, which lack a neighbour on one side.
    for (qsizetype i = 1; i + 1 < s.size(); ++i)
        if (s[i] == u',' && CzyCyfra(s[i - 1]) && CzyCyfra(s[i + 1])) s[i] = u'.';

    QString slowo;
    // Strips the points that end a sentence, so "22." is stored as "22". The length test lets a
    // lone "." remain as a word instead of vanishing.
    auto zakoncz = [&] {
        while (slowo.size() >= 2 && slowo.endsWith(u'.')) slowo.chop(1);
        if (!slowo.isEmpty()) slowa.append(slowo);
        slowo.clear();
    };
    for (QChar c : std::as_const(s)) {
        if (CzySeparatorSlow(c))
            zakoncz();
        else
            slowo += c;
    }
    // The last word has no separator behind it and would be lost without this call.
    zakoncz();
}

// Tries three readings, from strict to loose, and leaves liczba untouched when none succeeds.
bool OdczytajLiczbe(const QString& tekst, double& liczba)
{
    double v = 0;
    if (CzytajScisle(tekst, v)) {
        liczba = v;
        return true;
    }
    qsizetype n = tekst.size();
    // Second reading: cuts a unit off the end, so "22c" is read as "22". A text ending in a digit
    // skips this, since nothing would be cut and the strict reading has already failed.
    if (n > 0 && !CzyCyfra(tekst[n - 1])) {
        while (n > 0 && !CzyCyfra(tekst[n - 1])) --n;
        if (n > 0 && CzytajScisle(tekst.left(n), v)) {
            liczba = v;
            return true;
        }
    }
    // Third reading, for units that hold a digit themselves: "5000m3/h" was cut above only to
    // "5000m3", which is no number, while the leading digits give 5000. A point counts only after
    // a digit.
    qsizetype k = 0;
    while (k < tekst.size() && (CzyCyfra(tekst[k]) || (k > 0 && tekst[k] == u'.'))) ++k;
    if (k > 0 && CzytajScisle(tekst.left(k), v)) {
        liczba = v;
        return true;
    }
    return false;
}

// Compares whole words exactly, so it expects them lower-case and without Polish letters, as
// PodzielNaSlowa delivers them. No word stands in two rows, so the order of the rows does not
// matter; a new word must keep that so.
int RodzajParametru(const QString& slowo)
{
    struct Wiersz {
        int rodzaj;
        std::initializer_list<const char*> slowa;
    };
    static const Wiersz tabela[] = {
        {rpT, {"t", "dbt", "temp", "temperatura", "temperatury", "temperature"}},
        {rpRH, {"rh", "fi", "f", "wilgotnosc", "humidity"}},
        {rpX, {"x", "w"}},
        {rpH, {"h", "i", "entalpia", "enthalpy"}},
        {rpNazwa, {"nazwa", "name"}},
        {rpPrzeplyw, {"v", "przeplyw", "strumien", "airflow", "flow"}},
        {rpSHR, {"shr"}},
        {rpEps, {"eps", "epsilon"}},
        {rpMoc, {"q", "moc", "power", "qh"}},
        {rpWilgoc, {"mw"}},
        {rpTsc, {"tsc", "tscc", "scianka"}},
        {rpTmokry, {"wbt", "tmokry"}},
        {rpTrosy, {"dpt", "trosy", "rosy"}},
        {rpPunkt1, {"punkt1", "point1"}},
        {rpPunkt2, {"punkt2", "point2"}},
    };
    for (const Wiersz& w : tabela)
        for (const char* s : w.slowa)
            if (slowo == QLatin1String(s)) return w.rodzaj;
    return rpBrak;
}

QString TekstWCudzyslowie(const QString& tekst)
{
    auto otwierajacy = [](QChar c) { return c == u'"' || c == u'\'' || c == QChar(0x201E); };
    // The closing mark need not match the opening one: a text opened with the low Polish quote may
    // end with a straight one.
    auto zamykajacy = [](QChar c) {
        return c == u'"' || c == u'\'' || c == QChar(0x201D) || c == QChar(0x201E);
    };
    qsizetype p = 0;
    while (p < tekst.size() && !otwierajacy(tekst[p])) ++p;
    // Covers a text without an opening mark and one whose opening mark is the last character. The
    // size is signed, so for an empty text 0 >= -1 holds and it returns here too.
    if (p >= tekst.size() - 1) return {};
    qsizetype k = p + 1;
    while (k < tekst.size() && !zamykajacy(tekst[k])) ++k;
    // Without a closing mark k has reached the end, so everything after the opening mark is taken.
    return tekst.mid(p + 1, k - p - 1).trimmed();
}

// Collects a code for each kind the text names, each followed by "|", in the fixed order of the
// tests below; the result is empty when nothing matches.
QString KodyRodzajowZeSlow(const QString& tekst)
{
    // The added blanks let " para " and " woda " match at either end of the text. Their own blanks
    // keep "para" from matching inside a word such as "parametry".
    const QString s = u' ' + UproscTekst(tekst) + u' ';
    QString k;
    auto dodaj = [&k](const char* kod) { k += QLatin1String(kod) + u'|'; };
    if (Zawiera(s, {"grzanie", "ogrzew", "heat", "nagrzew"})) dodaj("GRZANIE");
    if (Zawiera(s, {"chlodz", "cool"})) {
        // Beside a humidifying word "adiabat" is taken to describe the humidifier, not the
        // cooling: "chlodzenie i nawilzanie adiabatyczne" gives CHLODZENIE and NAWILZ_WODA, while
        // "chlodzenie adiabatyczne" alone gives CHL_ADIAB.
        if (s.contains(u"adiabat") && !Zawiera(s, {"nawilz", "humid"}))
            dodaj("CHL_ADIAB");
        else
            dodaj("CHLODZENIE");
    }
    if (Zawiera(s, {"nawilz", "humid"})) {
        const bool para = Zawiera(s, {"parow", " para ", "steam"});
        const bool woda = Zawiera(s, {"wodn", " woda ", "water", "adiabat"});
        if (para) dodaj("NAWILZ_PARA");
        if (woda) dodaj("NAWILZ_WODA");
        // With neither steam nor water named the request stays open, so both specific codes and
        // the general one are added.
        if (!para && !woda) {
            dodaj("NAWILZ_PARA");
            dodaj("NAWILZ_WODA");
            dodaj("NAWILZANIE");
        }
    }
    if (Zawiera(s, {"osusz", "dehumid", "drying"})) {
        const bool kond = s.contains(u"kondens");
        const bool sorp = Zawiera(s, {"sorp", "desic"});
        // One method named gives only its own code; none or both named gives both. For "osuszanie
        // sorpcyjne" kond is false and sorp is true, so only OSUSZ_SORP is added.
        if (kond || !sorp) dodaj("OSUSZ_KOND");
        if (sorp || !kond) dodaj("OSUSZ_SORP");
    }
    if (Zawiera(s, {"mieszani", "mixing"})) dodaj("MIESZANIE");
    if (s.contains(u"odzysk")) dodaj("ODZYSK");
    if (s.contains(u"nawiew")) dodaj("NAWIEW");
    if (s.contains(u"wywiew")) dodaj("WYWIEW");
    return k;
}

// Expects a lower-case word without Polish letters; kolor is written only when the word is found.
bool KolorZeSlowa(const QString& slowo, int& kolor)
{
    static const KolorSlowa tabela[] = {
        {{"czerwony", "czerwona", "red"}, 255, 0, 0},
        {{"niebieski", "niebieska", "blue"}, 0, 0, 255},
        {{"zielony", "zielona", "green"}, 0, 128, 0},
        {{"czarny", "czarna", "black"}, 0, 0, 0},
        {{"bialy", "biala", "white"}, 255, 255, 255},
        {{"zolty", "zolta", "yellow"}, 255, 255, 0},
        {{"pomaranczowy", "orange"}, 255, 128, 0},
        {{"fioletowy", "purple", "violet"}, 128, 0, 128},
        {{"szary", "szara", "gray", "grey"}, 128, 128, 128},
        {{"brazowy", "brown"}, 128, 64, 19},
        {{"rozowy", "pink"}, 255, 105, 180},
        {{"granatowy", "navy"}, 0, 0, 128},
    };
    for (const KolorSlowa& w : tabela)
        for (const char* s : w.slowa)
            if (slowo == QLatin1String(s)) {
                // Red is the lowest byte: orange (255, 128, 0) gives 255 + 256 * 128 = 33023.
                kolor = w.r + 256 * w.g + 65536 * w.b;
                return true;
            }
    return false;
}

bool KolorZTekstu(const QString& tekst, int& kolor)
{
    if (KolorZeSlowa(tekst.trimmed().toLower(), kolor)) return true;
    // Blanks around a colour name are ignored, but the "#RRGGBB" form must be exactly seven
    // characters with "#" first.
    if (tekst.size() != 7 || tekst[0] != u'#') return false;
    int rgb[3];
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        const QString para = tekst.mid(1 + 2 * i, 2);
        // toInt accepts a sign or blanks; only hexadecimal digits are a colour.
        for (QChar c : para)
            if (!CzyCyfra(c) && !(c.toLower() >= u'a' && c.toLower() <= u'f')) return false;
        rgb[i] = para.toInt(&ok, 16);
        if (!ok) return false;
    }
    // The text names red first while the number keeps it lowest, so "#FF8000" gives 33023, the
    // same as the word "orange". Written only after all three parts are read, so a bad digit
    // leaves kolor unchanged.
    kolor = rgb[0] + 256 * rgb[1] + 65536 * rgb[2];
    return true;
}

double PodajCisnienieWykresu()
{
    const double p = CisnienieBarometryczne;
    // NaN makes both comparisons false and would slip through the range test, hence its own check.
    // The limits themselves are accepted; anything outside gives the standard atmosphere, 101325
    // Pa.
    if (std::isnan(p) || p < 30000 || p > 120000) return 101325;
    return p;
}

QString PodajKodJezyka()
{
    // A test code that is set comes first and is returned as it stands, neither shortened nor
    // lowered.
    if (!KodJezykaTestu.isEmpty()) return KodJezykaTestu;
    // Keeps the first two letters, so a code such as "PL-pl" gives "pl"; an empty one falls
    // through to "en".
    const QString k = core::KodJezyka.left(2).toLower();
    if (!k.isEmpty()) return k;
    return QStringLiteral("en");
}

QString PrzetlumaczAngielskieSlowa(const QString& linia)
{
    // Phrases go before words because a word pass would break them up: "exhaust cooling coil" has
    // to become "wyw_chlodnica", whereas "cooling coil" replaced first would leave "exhaust", and
    // the result would be "wywiew chlodnica".
    QString s = linia;
    for (const ParaSlow& f : kFrazy)
        s.replace(QLatin1String(f.angielskie), QLatin1String(f.polskie), Qt::CaseInsensitive);

    QString wynik;
    QString slowo;
    // True between two double quotes, where single words are copied as typed, so a quoted name
    // such as "Supply fan" is not translated word by word.
    bool cytat = false;
    for (QChar c : std::as_const(s)) {
        if (c == u'"') {
            DopiszSlowoPrzetlumaczone(slowo, wynik);
            wynik += c;
            cytat = !cytat;
        } else if (cytat) {
            wynik += c;
        } else if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_') {
            // The underscore belongs to a word, so "wyw_chlodnica" is looked up whole. A digit
            // ends one: "point1" becomes "punkt" followed by "1", and "punkt1" is a word
            // RodzajParametru knows.
            slowo += c;
        } else {
            DopiszSlowoPrzetlumaczone(slowo, wynik);
            wynik += c;
        }
    }
    // Writes out a word that runs to the end of the line.
    DopiszSlowoPrzetlumaczone(slowo, wynik);
    return wynik;
}

bool CzyJestTemperaturaF(const QString& tekst)
{
    // Starts at 1 because an "F" counts only with a character before it.
    for (qsizetype i = 1; i < tekst.size(); ++i) {
        if (tekst[i] != u'F' && tekst[i] != u'f') continue;
        // A letter or digit behind it makes the "f" part of a longer word, so "70ft" is no
        // temperature while "70f" is.
        if (i + 1 < tekst.size() && tekst[i + 1].isLetterOrNumber()) continue;
        const QChar p = tekst[i - 1];
        if (CzyCyfra(p)) return true;
        // Accepts a degree sign, or an "o" typed in its place, between digit and "F": "70°F" and
        // "70oF". The test of i keeps the index i - 2 inside the text.
        if ((p == u'o' || p == u'O' || p == QChar(0x00B0)) && i >= 2 && CzyCyfra(tekst[i - 2])) return true;
    }
    return false;
}

void WykryjJednostkiIP(const QString& linia)
{
    // The leading blank lets patterns such as " ft3" and " kw" match at the start of the line as
    // well.
    const QString s = u' ' + linia.toLower() + u' ';
    const bool ip = Zawiera(s, {"fahrenheit", "°f", "deg f", "cfm", "btu", "lb/h", "lb/hr", " ft3", "in.wg",
                                "in.w.g", "in.hg", "inhg", "grains", "gr/lb"})
                    || CzyJestTemperaturaF(s);
    const bool si = Zawiera(s, {"celsius", "°c", "m3/h", "m³/h", "m3 na", "kg/h", " kw", "hpa"});
    const bool terazIP = core::CzyIP();
    // -1 leaves the unit system alone, 0 selects SI and 1 selects IP.
    int nowy = -1;
    // Switches only on units of the other system alone. A line with both, such as "20°C, 500 cfm",
    // sets ip and si and changes nothing, as does a line in the units already in use.
    if (ip && !si && !terazIP) {
        nowy = 1;
        // Stands before the try block, so the reply is given even if the change or the redraw then
        // throws.
        AsystentOdpowiedz(WybierzTekstJezyka(
            QStringLiteral("Wykrylem jednostki IP - przelaczam wykres na imperialne."),
            QStringLiteral("IP units detected - switching the chart to imperial.")));
    } else if (si && !ip && terazIP) {
        nowy = 0;
        AsystentOdpowiedz(WybierzTekstJezyka(
            QStringLiteral("Wykrylem jednostki SI - przelaczam wykres na metryczne."),
            QStringLiteral("SI units detected - switching the chart to metric.")));
    }
    if (nowy < 0) return;
    // An exception from the unit change or the redraw ends here and does not reach the caller. If
    // only the redraw throws, the new unit system is already set.
    try {
        // The unit selector's change: the program-wide unit system, then the redraw.
        core::InterfaceState::instance().setUnitSystem(nowy);
        PrzerysujWykres();
    } catch (...) {
    }
}

}  // namespace assistant
