// The local request parser: folds and normalises the sentence, declines what it
// cannot settle beyond doubt, reads the parameters (sentence_parameters.cpp and
// the language's word lists), decides the season and the sections and writes
// one "analiza system ..." command in the engine's words.
#include "assistant/local/local_parser.h"

#include "assistant/local/sentence_parameters.h"
#include "assistant/local/word_lists.h"
#include "physics/converters.h"
#include "platform/numtext.h"
#include "platform/paths.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace assistant {

namespace {

// Rozbierz carries a sentence through numbered steps on one working string, t, and RozbiorLokalny
// wraps it so that a caller gets either a command or a reason. NaN marks a value that was not
// found, and later steps fill only such gaps or let an explicit reading win. Values are held in
// metric units and converted only when the command is written. Words and numbers that have been
// dealt with must be gone from t, since a leftover digit makes the parser decline; the order of
// the steps therefore matters.
constexpr double NaN = TParametryZdania::NaN;
bool Jest(double v) { return !std::isnan(v); }
// A NaN is never out of range, so the range checks pass over values that were not given. Both
// limits are allowed: 60 passes a limit of 60.
bool Poza(double v, double od, double do_) { return Jest(v) && (v < od || v > do_); }
bool Cyfra(QChar c) { return c >= u'0' && c <= u'9'; }

QRegularExpression Rx(const QString& wzor)
{
    return QRegularExpression(wzor, QRegularExpression::CaseInsensitiveOption);
}

bool ZawieraKtores(const QString& tekst, const char* lista)
{
    return ZawieraSlowo(tekst, QLatin1String(lista));
}

// The marker file is looked for on each call, so the trace can be switched while the program runs.
// It only lengthens the decline reasons.
bool Slad()
{
    const QString folder = platform::ProgramFolder();
    return !folder.isEmpty() && QFile::exists(QDir(folder).filePath(QStringLiteral("rozbior_slad.on")));
}

QString Reszta(const QString& tekst)
{
    // Blanked words and padded unit tokens leave long gaps in the text, which are closed up here
    // for reading.
    static const QRegularExpression odstepy(QStringLiteral("\\s+"));
    QString r = tekst;
    r.replace(odstepy, QStringLiteral(" "));
    return QStringLiteral(" | RESZTA: ") + r;
}

// Number text of the command: fixed decimals with ".", trailing zeros and the point dropped.
QString Liczba(double v, int miejsca)
{
    QString s = numtext::FloatToStrFixed(v, 15, miejsca, u'.');
    // Only text with a decimal point is trimmed, otherwise "500" would shrink to "5". The exponent
    // form is left alone for the same reason: its last zeros belong to the exponent. 21.50 gives
    // "21.5" and 20.0 gives "20".
    if (s.contains(u'.') && !s.contains(u'E')) {
        while (s.endsWith(u'0')) s.chop(1);
        if (s.endsWith(u'.')) s.chop(1);
    }
    if (s.isEmpty() || s == QLatin1String("-")) return QStringLiteral("0");
    return s;
}

const char* const kPrzeczenia =
    "bez |nie stosuj|nie stosowac|nie uzywaj|nie uzywac|nie instaluj|nie montuj|nie przewiduj|nie nalezy|nie chce|"
    "nie ma byc|niepotrzebn|zrezygnuj|rezygnuj|pomin |pomijaj|brak |zadnego|zadnej|zadnych|without | no | not |do not|"
    "dont |don t |omit |exclude|excluding|skip |leave out|ohne |kein|nicht |verzicht|sans |aucun|pas de|sin |ningun|"
    "senza|nessun|utan |ilman ";
// The negations that may be accepted when they rule out a single section. Each entry must be
// spelled exactly as in kPrzeczenia, trailing space included, because CzyPrzeczenieSekcji compares
// whole entries; a negation left out here leads to a decline whenever a section follows it.
const char* const kZwykleBez = "bez |without|ohne |sans |sin |senza|utan |ilman ";
// Each row holds the words for one kind of section, so that a second mention is found even under
// another name. A word added to the section list in CzyPrzeczenieSekcji needs a place here too, or
// its second mention goes unnoticed.
const char* const kGrupySekcji[] = {
    "odzysk|rekuperat|wymiennik|rotor|recovery|recuperat|wheel|heat exchanger|wrg|warmeruck",
    "mieszani|recyrkulac|komora mieszan|mixing|recircul|umluft|mischkammer",
    "chlodnic|cooling coil|cooler|kuhler",
    "nagrzewnic|podgrzew|heating coil|heater|reheat|preheat|erhitzer",
    "nawilzacz|nawilzani|humidif|befeuchter",
    "osuszacz|osuszani|dehumidif|entfeuchter",
    "wentylator|fan |ventilator",
    "filtr|filter",
    "zraszan",
};

int Wystapienia(const QString& tekst, const QString& slowo)
{
    // The search moves on by one character, so overlapping occurrences are counted as well.
    int n = 0;
    for (qsizetype i = tekst.indexOf(slowo); i >= 0; i = tekst.indexOf(slowo, i + 1)) ++n;
    return n;
}

// The parser's steps; returns the reason to decline, or empty with `komenda` set.
QString Rozbierz(const QString& zdanie, const QString& kod, bool ip, QString& komenda)
{
    // 1. Word lists.
    TSlownik s;
    if (!SlownikJezyka(kod, s))
        return QStringLiteral("brak slownika dla jezyka ") + kod + QStringLiteral(" (plik slowa_lokalne_") + kod
               + QStringLiteral(".txt)");

    // 2. Character fold.
    QString t = ZwinZnakiSpecjalne(u' ' + zdanie + u' ');

    // 3. What the local path does not take.
    static const QRegularExpression jednostkaPrzeplywu =
        Rx(QStringLiteral("m3/h|m\u00b3/h|qmh|cfm|l/s|m3/s|m\u00b3/s|qms|lps"));
    // A sentence without a selection word is still accepted when it names a section and also holds
    // an airflow unit, as in "nagrzewnica 5000 m3/h". The units are matched in their written form
    // because the tokens are made only later.
    if (!ZawieraSlowo(t, s.Dobor)) {
        bool sekcja = false;
        for (const QString* l : {&s.Chlodnica, &s.Nagrzewnica, &s.Odzysk, &s.Nawilzacz, &s.Osuszacz, &s.ZaChlodnica,
                                 &s.Reheat, &s.Mieszanie})
            sekcja = sekcja || ZawieraSlowo(t, *l);
        if (!sekcja || !jednostkaPrzeplywu.match(t).hasMatch()) return QStringLiteral("brak slowa o doborze ukladu");
    }
    if (ZawieraSlowo(t, s.Stop)) return QStringLiteral("zdanie zawiera element spoza lokalnej sciezki");
    if (CzyPytanieOPowod(t))
        return QStringLiteral("pytanie o POWOD doboru, nie polecenie - oddaje modelowi z pelnym obrazem ukladu");
    // This call may change t even when it returns false: an accepted "bez ..." is blanked together
    // with its section word, so step 21 does not find that section and add it.
    if (CzyPrzeczenieSekcji(t))
        return QStringLiteral("przeczenie przy nazwie sekcji (\"bez ...\", \"nie stosuj ...\") - lokalnie umiem sekcje "
                              "tylko DODAWAC");
    // The bars around each name make the lookup match whole names: "t" is found as "|t|", while
    // "tx" is not found inside a longer entry.
    static const QString kZnaneNazwy = QStringLiteral(
        "|t|rh|te|rhe|tz|rhz|tzew|rhzew|qt|wt|q|mw|x|v|adp|tsc|tn|dtnaw|eta|swieze|odzysk|mieszanie|rhpom|shre|shr|dt|");
    for (qsizetype i = t.indexOf(u'='); i >= 0; i = t.indexOf(u'=', i + 1)) {
        qsizetype a = i;
        while (a > 0 && t[a - 1].isLetterOrNumber()) --a;
        // The name is the run of letters and digits directly left of the sign, so "rhpom=50" gives
        // "rhpom". With a space before the sign the name is empty and the check lets it pass.
        const QString nazwa = t.mid(a, i - a);
        if (!nazwa.isEmpty() && !kZnaneNazwy.contains(u'|' + nazwa + u'|'))
            return QStringLiteral("nieznany parametr \"") + nazwa
                   + QStringLiteral("=\" - nie ryzykuje, ze jego wartosc trafi w zle miejsce");
    }

    // 4-7. Thousands, unit tokens and degrees.
    t = NormalizujTysiace(t, s.Kod.compare(QLatin1String("en"), Qt::CaseInsensitive) == 0);
    // Replaces each spelling in the order listed. Units become tokens without digits, because the
    // 3 of "m3/h" would otherwise count as an unexplained number in step 15.
    const auto zamien = [&t](std::initializer_list<const char*> co, const char* na) {
        for (const char* c : co) t.replace(QLatin1String(c), QLatin1String(na));
    };
    zamien({"m3/s", "m3 /s"}, " qms ");
    zamien({"l/s"}, " lps ");
    zamien({"r.f."}, " rh ");
    zamien({"m3/min"}, " qmmin ");
    zamien({"kg/s"}, " kgs ");
    zamien({"kcal/h"}, " kcalh ");
    zamien({"gr/lb", "grains/lb"}, " grlb ");
    static const QRegularExpression tr = Rx(QStringLiteral(R"((\d)\s*tr\b)"));
    // "20 tons of cooling" is left alone here, so that the replacement of whole phrases further
    // down can remove "of cooling" along with the unit.
    static const QRegularExpression tony = Rx(QStringLiteral(R"((\d)\s*tons?\b(?!\s*(of|chl)))"));
    t.replace(tr, QStringLiteral("\\1 tonchl"));
    t.replace(tony, QStringLiteral("\\1 tonchl"));
    // One sign for all the spellings lets step 14 count the percentages that remain.
    zamien({"procent", "percent", "prozent", "pour cent"}, "%");
    {
        // "20oC", "20 oC", "70F", "70 f" (an f not followed by a letter).
        QString w;
        w.reserve(t.size() + 16);
        // True when a digit stands right before the position or one space away. It keeps the "oc"
        // of "proces" and the "f" of "filtr" from becoming degrees, while "20oc" gives "20 stc "
        // and "70 f" gives "70  stf ".
        const auto poLiczbie = [&t](qsizetype i) {
            return (i >= 1 && Cyfra(t[i - 1])) || (i >= 2 && t[i - 1] == u' ' && Cyfra(t[i - 2]));
        };
        for (qsizetype i = 0; i < t.size(); ++i) {
            if (t[i] == u'o' && i + 1 < t.size() && t[i + 1] == u'c' && poLiczbie(i)) {
                w += QLatin1String(" stc ");
                ++i;
            } else if (t[i] == u'f' && poLiczbie(i) && !(i + 1 < t.size() && t[i + 1].isLetter())) {
                w += QLatin1String(" stf ");
            } else {
                w += t[i];
            }
        }
        t = w;
    }
    // Longer forms come before the shorter ones they contain: with "stopni" first, "stopniach"
    // would leave "ach" behind.
    zamien({"stopniach", "stopniami", "stopnie", "stopnia", "stopniu", "stopni", "degrees", "degree", "grad"}, " stc ");
    t.replace(QStringLiteral("\u00b0f"), QStringLiteral(" stf "));
    t.replace(QStringLiteral("\u00b0 f"), QStringLiteral(" stf "));
    t.replace(QStringLiteral("\u00b0c"), QStringLiteral(" stc "));
    zamien({" c ", " c,"}, " stc ");
    zamien({"m3/h", "m3 /h", "m^3/h", "m3/godz"}, "qmh");
    zamien({"kg/h", "kg /h"}, "kgh");
    zamien({"kilowat"}, "kw");
    zamien({"cu ft/min", "cuft/min", "ft3/min"}, "cfm");
    zamien({"lb/h", "lbs/h", "lb/hr"}, "lbh");
    zamien({"mbh", "kbtu/h", "kbtu/hr"}, "kbtuh");
    zamien({"btu/h", "btu/hr"}, "btuh");
    zamien({"tons of refrigeration", "tons of cooling", "ton of cooling", "refrigeration tons", "refrigeration ton"},
           "tonchl");
    zamien({"deg f", "degf", "fahrenheit"}, " stf ");

    // 8. Extraction.
    const TParametryZdania P = WyciagnijParametry(t, s);
    // The outdoor humidity and wet bulb count only beside an outdoor temperature.
    double tZew = P.TZew, rhZew = Jest(P.TZew) ? P.RHZew : NaN, tMokry = Jest(P.TZew) ? P.TMokryZew : NaN;
    // These are working copies. P stays constant, so later steps can still tell a value read by
    // WyciagnijParametry from one found by the simpler searches below.
    double tPom = P.TPom, rhPom = P.RHPom, sprJ = P.SprawnoscJawna, sprU = P.SprawnoscUtajona, recyrk = P.Recyrkulacja;
    double vCalk = P.StrumienCalk, vSwieze = P.StrumienSwiezy, tZaChl = P.TZaChlodnica, tAdp = P.TAdp;
    double q = P.QJawne, mw = P.ZyskWilgoci;
    if (P.DrugaZewnetrzna)
        return QStringLiteral("zdanie podaje DWA stany zewnetrzne (dwa przebiegi) - jeden rozbior zgubilby drugi");
    // A fresh air flow given alone is the whole supply flow when the system runs on fresh air only
    // or no mixing is named. 3000 m3/h of fresh air then becomes vCalk = 3000 and vSwieze is
    // emptied.
    if (Jest(vSwieze) && !Jest(vCalk) && (P.PelneSwieze || !ZawieraSlowo(t, s.Mieszanie))) {
        vCalk = vSwieze;
        vSwieze = NaN;
    }

    // 9. City.
    QString miasto;
    if (t.contains(QLatin1String("miast"))) {
        // On success the city and country words are blanked in t, so the searches that follow do
        // not meet them.
        miasto = MiastoZeZdania(t);
        if (miasto.isEmpty())
            return QStringLiteral("podano miasto, ale nie rozpoznaje kraju - nie ustawie wlasciwej czerpni");
    }

    // 10. Outdoor air.
    const bool zewnetrze = ZawieraSlowo(t, s.Zewnetrze) || t.contains(QLatin1String("te="))
                           || t.contains(QLatin1String("rhe="));
    double v = 0;
    if (LiczbaPoSlowie(t, QStringLiteral("rhe=|rh zewn|rhz=|wilgotnosc zewn|wilgotnosc powietrza zewn|rh outdoor|outdoor rh"),
                       QString(), v))
        rhZew = v;
    // The Fahrenheit form is tried first, because the second search asks for no unit and takes its
    // number as Celsius.
    if (LiczbaPoSlowie(t, QStringLiteral("te=|tz="), QStringLiteral("stf"), v))
        tZew = ::F2T(v);
    else if (LiczbaPoSlowie(t, QStringLiteral("te=|tz=|t zewn|temperatura zewn|temperatura powietrza zewn|t outdoor|outdoor t"),
                            QString(), v))
        tZew = v;
    // Outdoor air that is mentioned without a readable temperature ends the parse; going on would
    // drop a condition the user gave.
    if (zewnetrze && !Jest(tZew)) {
        QString p = QStringLiteral("podano powietrze zewnetrzne, ale nie odczytalem jednoznacznie t i RH czerpni");
        if (Slad()) p += Reszta(t);
        return p;
    }
    if (Poza(tZew, -50, 60)) return QStringLiteral("temperatura zewnetrzna poza rozsadnym zakresem");
    if (Poza(rhZew, 1, 100)) return QStringLiteral("wilgotnosc zewnetrzna poza zakresem");
    if (zewnetrze && !miasto.isEmpty()) return QStringLiteral("podano naraz miasto i wlasne parametry czerpni");

    // 11. Recovery, mixing and flows.
    if (!Jest(sprJ) && LiczbaObokSlowa(t, s.Odzysk, false, v)) sprJ = v;
    // For enthalpy recovery a single efficiency serves both parts, so 70 is written as
    // "odzysk=70/70".
    if (!Jest(sprU) && P.OdzyskEntalpii) sprU = sprJ;
    bool mieszanie = ZawieraSlowo(t, s.Mieszanie) || Jest(recyrk);
    if (!Jest(vSwieze)) {
        // Units are tried before the bare number, which is taken as m3/h. 500 l/s becomes 500 *
        // 3.6 = 1800 and 2 m3/s becomes 7200.
        if (LiczbaPoSlowie(t, s.Swieze, QStringLiteral("cfm"), v))
            vSwieze = ::CFM2V(v);
        else if (LiczbaPoSlowie(t, s.Swieze, QStringLiteral("lps"), v))
            vSwieze = v * 3.6;
        else if (LiczbaPoSlowie(t, s.Swieze, QStringLiteral("qms"), v))
            vSwieze = v * 3600;
        else if (LiczbaObokSlowa(t, s.Swieze, false, v))
            vSwieze = v;
    }
    if (!Jest(recyrk) && LiczbaObokSlowa(t, s.Mieszanie, false, v)) recyrk = v;
    // Full fresh air overrules a mixing word, unless a recirculation share was actually read.
    if (P.PelneSwieze && !Jest(recyrk)) mieszanie = false;
    // Takes a flow by its unit alone, so it must follow the fresh air search, which looks for its
    // own words. Everything ends in m3/h; a mass flow is divided by an air density of 1.2 kg/m3,
    // so 2 kg/s gives 2 * 3600 / 1.2 = 6000.
    if (!Jest(vCalk)) {
        if (LiczbaPrzedSlowem(t, QStringLiteral("qmh"), v))
            vCalk = v;
        else if (LiczbaPrzedSlowem(t, QStringLiteral("cfm"), v))
            vCalk = ::CFM2V(v);
        else if (LiczbaPrzedSlowem(t, QStringLiteral("qms"), v))
            vCalk = v * 3600;
        else if (LiczbaPrzedSlowem(t, QStringLiteral("lps"), v))
            vCalk = v * 3.6;
        else if (LiczbaPrzedSlowem(t, QStringLiteral("qmmin"), v))
            vCalk = v * 60;
        else if (LiczbaPrzedSlowem(t, QStringLiteral("kgs"), v))
            vCalk = v * 3600 / 1.2;
    }

    // 12. Coil and dehumidifier.
    if (!Jest(tAdp)) {
        // A number without a unit follows the unit system of the request: with ip set, 50 is read
        // as Fahrenheit, unless a Celsius token is still present in t.
        if (LiczbaPoSlowie(t, s.Adp, QStringLiteral("stf"), v))
            tAdp = ::F2T(v);
        else if (LiczbaObokSlowa(t, s.Adp, true, v))
            tAdp = ip && !t.contains(QLatin1String("stc")) ? ::F2T(v) : v;
    }
    if (!Jest(tZaChl)) {
        const QString za = QStringLiteral(
            "temperatura za chlodnic|za chlodnic|after the coil|behind the coil|off coil|off-coil|offcoil");
        if (LiczbaPoSlowie(t, za, QStringLiteral("stc"), v))
            tZaChl = v;
        else if (LiczbaPoSlowie(t, za, QStringLiteral("stf"), v))
            tZaChl = ::F2T(v);
    }
    if (Jest(P.TAdp)) tAdp = P.TAdp;
    if (Jest(P.TZaChlodnica)) tZaChl = P.TZaChlodnica;
    double xOsusz = NaN;
    if (LiczbaObokSlowa(t, QStringLiteral("do x|x=|osuszania do|down to x"), false, v)) xOsusz = v;

    // 13. Loads.
    const bool zyski = ZawieraSlowo(t, s.Zyski), straty = ZawieraSlowo(t, s.Straty);
    // Gains and losses give the load opposite signs, and one number cannot be given to both.
    if (zyski && straty) return QStringLiteral("zdanie mowi naraz o zyskach i stratach - nie zgaduje");
    {
        const QString obciazenie = s.Zyski + u'|' + s.Straty;
        // A unit token with the function that turns its number into kW.
        struct Jednostka {
            const char* nazwa;
            double (*naKw)(double);
        };
        // "kbtuh" stands before "btuh", whose text it contains. A ton of refrigeration is 3.516853
        // kW, so 10 of them give 35.17 kW.
        static const Jednostka jednostki[] = {
            {"kw", [](double x) { return x; }},
            {"kbtuh", ::KBTU2Q},
            {"btuh", ::BTU2Q},
            {"tonchl", [](double x) { return x * 3.516853; }},
        };
        bool jest = false;
        // Every unit is first tried after a load word, and only then in front of the unit alone. A
        // number tied to the words for gains or losses thus wins over another power in the
        // sentence.
        for (const Jednostka& j : jednostki)
            if (!jest && LiczbaPoSlowie(t, obciazenie, QLatin1String(j.nazwa), v)) {
                q = j.naKw(v);
                jest = true;
            }
        for (const Jednostka& j : jednostki)
            if (!jest && LiczbaPrzedSlowem(t, QLatin1String(j.nazwa), v)) {
                q = j.naKw(v);
                jest = true;
            }
        // 860 kcal/h make 1 kW, so 8600 gives 10.
        if (!jest && LiczbaPoSlowie(t, obciazenie, QStringLiteral("kcalh"), v)) {
            q = v / 860;
            jest = true;
        }
        if (!jest && LiczbaPrzedSlowem(t, QStringLiteral("kcalh"), v)) q = v / 860;

        if (LiczbaPoSlowie(t, s.Wilgoc, QStringLiteral("kgh"), v))
            mw = v;
        else if (LiczbaPoSlowie(t, s.Wilgoc, QStringLiteral("lbh"), v))
            mw = ::LBH2KGH(v);
        else if (LiczbaPrzedSlowem(t, QStringLiteral("kgh"), v))
            mw = v;
        else if (LiczbaPrzedSlowem(t, QStringLiteral("lbh"), v))
            mw = ::LBH2KGH(v);
        // The searches above may have replaced the values from WyciagnijParametry; an explicit
        // sensible load or moisture gain is put back here.
        if (Jest(P.QJawne)) q = P.QJawne;
        if (Jest(P.ZyskWilgoci)) mw = P.ZyskWilgoci;
    }

    // 14. Room.
    if (t.count(u'%') >= 2) return QStringLiteral("zostalo kilka wartosci procentowych - nie wiem, ktora to wilgotnosc");
    if (!Jest(rhPom) && LiczbaPrzedSlowem(t, QStringLiteral("%"), v)) rhPom = v;
    // The search goes from a temperature tied to a room word to any temperature still in the text.
    // That last resort depends on the outdoor and coil temperatures having been read earlier.
    if (!Jest(P.TPom)) {
        if (LiczbaPoSlowie(t, s.Pomieszczenie, QStringLiteral("stc"), v))
            tPom = v;
        else if (LiczbaPoSlowie(t, s.Pomieszczenie, QStringLiteral("stf"), v))
            tPom = ::F2T(v);
        else if (LiczbaObokSlowa(t, s.Pomieszczenie, true, v))
            tPom = ip ? ::F2T(v) : v;
        else if (LiczbaPrzedSlowem(t, QStringLiteral("stc"), v))
            tPom = v;
        else if (LiczbaPrzedSlowem(t, QStringLiteral("stf"), v))
            tPom = ::F2T(v);
    }

    // 15. Every number explained.
    for (qsizetype i = 0; i < t.size(); ++i)
        if (Cyfra(t[i])) {
            // A digit still in t belongs to a value that no step used, and a command written
            // without it would silently ignore part of the request. The excerpt starts up to 18
            // characters before the digit and is at most 34 long.
            QString p = QStringLiteral("nie wytlumaczylem liczby w zdaniu (\"...") + t.mid(std::max<qsizetype>(0, i - 18), 34).trimmed()
                        + QStringLiteral("...\") - oddaje modelowi, zeby nie zgadywac");
            if (Slad()) p += Reszta(t);
            return p;
        }

    // 16. Checks.
    if (!Jest(tPom)) return QStringLiteral("brak temperatury pomieszczenia");
    // One of the two is enough to go on, but with neither there is nothing to size the system by.
    if (!Jest(q) && !Jest(vCalk)) return QStringLiteral("brak i obciazenia cieplnego, i strumienia powietrza");
    if (mieszanie && !Jest(recyrk) && !Jest(vSwieze))
        return QStringLiteral("komora mieszania bez stopnia zmieszania i bez minimum swiezego");
    if (Poza(vSwieze, 10, 500000)) return QStringLiteral("ilosc powietrza swiezego poza rozsadnym zakresem");
    // The comparison is false when either flow is NaN, so it acts only when both are known. The
    // 0.5 allows for small differences from unit conversion.
    if (vSwieze > vCalk + 0.5)
        return QStringLiteral("swieze wieksze od strumienia nawiewu - pewnie zle rozdzielilem te dwie liczby");
    if (Poza(tPom, -30, 60) || Poza(rhPom, 5, 100))
        return QStringLiteral("stan pomieszczenia poza rozsadnym zakresem - pewnie zle odczytalem");
    if (Poza(sprJ, 0, 100) || Poza(sprU, 0, 100)) return QStringLiteral("sprawnosc odzysku poza zakresem 0..100");
    if (Poza(recyrk, 0, 100)) return QStringLiteral("udzial recyrkulacji poza zakresem 0..100");
    if (Poza(vCalk, 10, 500000)) return QStringLiteral("strumien powietrza poza rozsadnym zakresem");
    const bool slowoLato = ZawieraSlowo(t, s.Lato), slowoZima = ZawieraSlowo(t, s.Zima);
    if (slowoLato && slowoZima) return QStringLiteral("polecenie nazywa OBA sezony - jeden przebieg zgubilby drugi");

    // 17-18. Season and the sign of the load.
    bool lato;
    // The clues are tried from strongest to weakest: a named season, the words for losses or
    // gains, the sign of the load, a temperature after the cooling coil, a preheat temperature,
    // and last the outdoor air against the room. With 32 outside and 24 inside, the last one gives
    // summer.
    if (slowoZima)
        lato = false;
    else if (slowoLato)
        lato = true;
    else if (straty)
        lato = false;
    else if (zyski)
        lato = true;
    else if (Jest(q))
        lato = q > 0;
    else if (Jest(tZaChl))
        lato = true;
    else if (Jest(P.TPodgrzew))
        lato = false;
    else if (Jest(tZew) && Jest(tPom))
        lato = tZew > tPom;
    else
        return QStringLiteral("nie wiem, czy to lato czy zima");
    // Users write losses as plain numbers while the command needs them negative: "straty 12 kW"
    // becomes -12. A load already negative is kept, and so is one that is called a gain, even in
    // winter.
    if (Jest(q) && q >= 0) {
        if (straty || (!zyski && !lato))
            q = -q;
    }

    // 19. Outdoor humidity.
    if (Jest(tZew) && !Jest(rhZew) && !Jest(tMokry)) {
        // Summer humidity weighs too much in the cooling load to be assumed. A winter intake goes
        // on with 80 %, so -20 alone is written as "zewnetrze t=-20 rh=80".
        if (lato) return QStringLiteral("czerpnia letnia bez wilgotnosci (RH albo mokrego termometru) - nie zgaduje");
        rhZew = 80;
    }

    // 20. Reheat and supply temperatures.
    double tReheat = P.TReheat;
    // In summer a lone supply temperature is taken as the one after the coil. Beside a known coil
    // temperature it means reheat, provided it is higher by more than 0.05: coil 12 and supply 18
    // give tReheat = 18. In winter it is the heater's outlet temperature.
    if (Jest(P.TNawiew)) {
        if (lato) {
            if (!Jest(tZaChl))
                tZaChl = P.TNawiew;
            else if (P.TNawiew > tZaChl + 0.05)
                tReheat = P.TNawiew;
        } else {
            tReheat = P.TNawiew;
        }
    }
    bool reheat = Jest(P.TReheat) || (lato && Jest(tReheat));

    // 21. Sections by their first mention.
    int HC = PierwszaPozycjaSlowa(t, s.Nagrzewnica), CC = PierwszaPozycjaSlowa(t, s.Chlodnica);
    int HU = PierwszaPozycjaSlowa(t, s.Nawilzacz), DH = PierwszaPozycjaSlowa(t, s.Osuszacz);
    // Positions count from 1, and 0 means the section is not named. A section that is only implied
    // gets dl + 1 or dl + 2, which puts it behind everything named, the coil ahead of the heater.
    const int dl = static_cast<int>(t.size());
    // Gives 100 characters starting 40 before the position, or from the start of the text when the
    // word comes earlier than that.
    const auto okolica = [&t](int poz) { return t.mid(std::max(poz - 40, 1) - 1, 100); };
    static const QRegularExpression pytanieNawilzacz = Rx(QStringLiteral(
        "(do we need|do i need|need a|needed|required|is a|faut-il|ist eine|notig|behovs|precisa|any heating or|necessary|"
        "necessario|necessaire)"));
    static const QRegularExpression pytanieOsuszacz = Rx(QStringLiteral(
        "(do we need|do i need|need a|need |needed|required|is a|faut-il|ist eine|notig|behovs|precisa|or not|necessary)"));
    // Asking whether a humidifier is needed does not order one. The first mention is skipped and
    // the nearest later one is used; without a later one HU becomes 0 and the section is dropped.
    if (HU > 0 && pytanieNawilzacz.match(okolica(HU)).hasMatch()) {
        int nast = 0;
        for (const QString& a : AlternatywyListy(s.Nawilzacz)) {
            // HU - 1 is the zero-based start of the first mention, and the extra 3 keeps the
            // search from finding that same word again.
            const qsizetype i = t.indexOf(a, HU - 1 + 3);
            if (i >= 0 && (nast == 0 || i + 1 < nast)) nast = static_cast<int>(i) + 1;
        }
        HU = nast;
    }
    // Unlike the humidifier, a dehumidifier asked about is dropped without looking for a second
    // mention.
    if (DH > 0 && pytanieOsuszacz.match(okolica(DH)).hasMatch()) DH = 0;
    // A temperature after the coil or an apparatus dew point implies a cooling coil even when none
    // is named. The position found with the temperature wins over the first mention of the word.
    if (Jest(tZaChl) || Jest(tAdp)) {
        if (P.PozycjaChlodnicy > 0)
            CC = P.PozycjaChlodnicy;
        else if (CC == 0)
            CC = dl + 1;
    }
    if (Jest(tReheat) || Jest(P.TPodgrzew)) {
        if (P.PozycjaNagrzewnicy > 0 && Jest(tReheat))
            HC = P.PozycjaNagrzewnicy;
        else if (HC == 0)
            HC = dl + 2;
    }
    // A winter system with a humidifier or any heating word gets a heater even when none is named.
    // Beside a humidifier it takes position 1, so that the air is heated first.
    if (!lato && HC == 0
        && (HU > 0 || ZawieraKtores(t, "heat|heiz|varm|chauff|aquec|grze|grza|topen|topi|riscald|calef|verwarm")))
        HC = HU > 0 ? 1 : dl + 2;
    // A heater behind the coil in summer counts as reheat, and that switches off the order check
    // in step 22.
    if (lato && CC > 0 && HC > 0 && CC < HC) reheat = true;
    const bool para = ZawieraSlowo(t, s.Para), woda = ZawieraSlowo(t, s.Woda);
    if (HU > 0 && para && woda) return QStringLiteral("nie wiem, czy nawilzacz ma byc parowy czy wodny");
    const bool parowy = HU > 0 && para;
    // With steam, a heater named after the humidifier is moved just ahead of it, unless the
    // sentence spells out an order: HU = 30 and HC = 45 give HC = 29. At HU = 1 both share the
    // position and the tie rule of the sort puts the heater first.
    if (parowy && HC > HU
        && !ZawieraKtores(t, "za nagrzewnic|za nawilzacz|przed |potem|nastepnie|najpierw|na koncu|after|before|then |"
                             "first|finally"))
        HC = HU > 1 ? HU - 1 : HU;

    // 22. Section order.
    if (!reheat && !parowy
        && !ZawieraKtores(t, "za nagrzewnic|za chlodnic|za nawilzacz|za osuszacz|przed |potem|nastepnie|najpierw|"
                             "na koncu|after|before|then |first|finally")) {
        // Without reheat, steam or words of order, the positions must rise in the order heater,
        // coil, dehumidifier, humidifier. Sections that are absent are skipped and equal positions
        // pass. HC = 40 with CC = 20 in winter is declined, because the order of mention may not
        // be the order of the air.
        int poprzednia = 0;
        for (int poz : {HC, CC, DH, HU}) {
            if (poz == 0) continue;
            if (poz < poprzednia) {
                QString p = QStringLiteral("nietypowa kolejnosc sekcji");
                if (Slad()) p += QString::asprintf(" [HC=%d CC=%d DH=%d HU=%d]", HC, CC, DH, HU);
                return p;
            }
            poprzednia = poz;
        }
    }

    // 23-24. Section text, in inch-pound units when asked.
    const auto temp = [ip](double c) { return Liczba(ip ? ::T2F(c) : c, 1); };
    // Flows are written as whole numbers and temperatures with at most one decimal. With ip set, a
    // stored 20 degrees Celsius comes out as 68.
    const auto przeplyw = [ip](double m3h) { return Liczba(ip ? ::V2CFM(m3h) : m3h, 0); };
    QString sekcje;
    // The preheater is written ahead of the sorted list, so it stays first whatever the positions
    // say. The heater at HC is a separate section.
    if (Jest(P.TPodgrzew)) sekcje += QStringLiteral("nagrzewnica t=") + temp(P.TPodgrzew) + u' ';
    // The order number settles ties between sections that share a position.
    struct Sekcja {
        int poz, kolejnosc;
        QString tekst;
    };
    QList<Sekcja> lista;
    if (HC > 0)
        lista.append(Sekcja{HC, 0, QStringLiteral("nagrzewnica ") + (Jest(tReheat) ? QStringLiteral("t=") + temp(tReheat) + u' ' : QString())});
    if (CC > 0) {
        QString c = QStringLiteral("chlodnica ");
        if (Jest(tAdp)) c += QStringLiteral("tsc=") + temp(tAdp) + u' ';
        if (Jest(tZaChl)) c += QStringLiteral("t=") + temp(tZaChl) + u' ';
        if (P.Nasycone) c += QStringLiteral("rh=100 ");
        lista.append(Sekcja{CC, 1, c});
    }
    // The choice between steam and water is clear here, since a humidifier with both words was
    // declined in step 21.
    if (HU > 0)
        lista.append(Sekcja{HU, 2, QStringLiteral("nawilzacz ") + (para ? QStringLiteral("para ") : woda ? QStringLiteral("woda ") : QString())});
    if (DH > 0)
        lista.append(Sekcja{DH, 3, QStringLiteral("osuszacz ") + (Jest(xOsusz) ? QStringLiteral("x=") + Liczba(xOsusz, 2) + u' ' : QString())});
    std::stable_sort(lista.begin(), lista.end(), [](const Sekcja& a, const Sekcja& b) {
        return a.poz != b.poz ? a.poz < b.poz : a.kolejnosc < b.kolejnosc;
    });
    for (const Sekcja& x : lista) sekcje += x.tekst;

    // 25. The whole load from the sensible load and the moisture.
    if (Jest(P.QJawne) && Jest(mw) && Jest(tPom)) q = P.QJawne + (tPom * 1.84 + 2501) * mw / 3600;

    // 26. The command.
    QString k = QStringLiteral("analiza system ") + (lato ? QStringLiteral("lato") : QStringLiteral("zima")) + u' ';
    // The season keyword stands in for the outdoor values, because a city and own intake
    // conditions together were declined in step 10.
    if (!miasto.isEmpty()) k += lato ? QStringLiteral("summer_ex ") : QStringLiteral("winter_ex ");
    if (Jest(tZew)) {
        k += QStringLiteral("zewnetrze t=") + temp(tZew);
        // The wet bulb is preferred when both are known, so the command carries only one measure
        // of outdoor humidity.
        if (Jest(tMokry))
            k += QStringLiteral(" wbt=") + temp(tMokry);
        else if (Jest(rhZew))
            k += QStringLiteral(" rh=") + Liczba(rhZew, 0);
        k += u' ';
    }
    if (Jest(sprJ)) k += QStringLiteral("odzysk=") + Liczba(sprJ, 0) + (Jest(sprU) ? u'/' + Liczba(sprU, 0) : QString()) + u' ';
    // The bare word is reached only with a known fresh air flow, because mixing with neither a
    // share nor a flow was declined in step 16.
    if (Jest(recyrk))
        k += QStringLiteral("mieszanie=") + Liczba(recyrk, 0) + u' ';
    else if (mieszanie)
        k += QStringLiteral("mieszanie ");
    if (Jest(vSwieze)) k += QStringLiteral("swieze=") + przeplyw(vSwieze) + u' ';
    k += sekcje;
    if (Jest(vCalk)) k += QStringLiteral("nawiew v=") + przeplyw(vCalk) + u' ';
    // After step 25 q includes the latent part: 10 kW sensible with 2 kg/h at 24 degrees gives 10
    // + (24 * 1.84 + 2501) * 2 / 3600 = 11.4, written as "zyski q=11.4 mw=2". If only one of the
    // two values is known, the other is written as 0.
    if (Jest(q) || Jest(mw)) {
        k += QStringLiteral("zyski q=") + (Jest(q) ? Liczba(ip ? ::Q2BTU(q) : q, 1) : QStringLiteral("0"));
        k += QStringLiteral(" mw=") + (Jest(mw) ? Liczba(ip ? ::KGH2LBH(mw) : mw, 2) : QStringLiteral("0")) + u' ';
    }
    k += QStringLiteral("pomieszczenie t=") + temp(tPom);
    if (Jest(rhPom)) k += QStringLiteral(" rh=") + Liczba(rhPom, 0);
    if (Jest(P.DTNawiew)) k += QStringLiteral(" dtnaw=") + Liczba(P.DTNawiew, 1);
    if (Jest(P.WodaZasilanie) && Jest(P.WodaPowrot))
        k += QStringLiteral(" woda=") + Liczba(P.WodaZasilanie, 1) + u'/' + Liczba(P.WodaPowrot, 1);
    k = k.trimmed();
    // The city goes on a line of its own ahead of the analysis. The country can be fixed because
    // MiastoZeZdania returns a city only when Poland is named.
    if (!miasto.isEmpty()) k = QStringLiteral("mapa ") + miasto + QStringLiteral(" poland\r\n") + k;
    komenda = k;
    return {};
}

}  // namespace

bool CzyPytanieOPowod(const QString& tekst)
{
    // Several phrases end in a space so that they match whole words; the padding added in the call
    // below lets them match at the end of the sentence too.
    static const QString frazy =
        QStringLiteral("dlaczego|czemu |po co |z jakiego powodu|z jakiej przyczyny|przeciez|nie moglbys|nie mogles|"
                       "a nie moznaby|czy nie lepiej|uzasadnij|wytlumacz mi|wyjasnij mi|skoro |why |what for|how come|"
                       "couldnt you|could not you|wouldnt it be|justify|explain why|reason for|warum|wieso|weshalb|"
                       "begrunde|pourquoi|por que|perche|varfor|hvorfor|miksi|waarom|proc ");
    return ZawieraSlowo(u' ' + tekst + u' ', frazy);
}

// Returns true when a negation touches a section in a way that cannot be settled here. On false
// the text may have been changed: a simple "without" and its one section are blanked, and the rest
// of the sentence is parsed as if they were not there.
bool CzyPrzeczenieSekcji(QString& tekst)
{
    const QStringList sekcje = AlternatywyListy(QLatin1String(
        "odzysk|rekuperat|wymiennik|rotor|mieszani|recyrkulac|komora mieszan|chlodnic|nagrzewnic|podgrzew|nawilzacz|"
        "nawilzani|osuszacz|osuszani|wentylator|filtr|zraszan|recovery|recuperat|wheel|heat exchanger|mixing|recircul|"
        "cooling coil|heating coil|heater|cooler|humidif|dehumidif|reheat|preheat|fan |filter|wrg|warmeruck|umluft|"
        "mischkammer|kuhler|erhitzer|befeuchter|entfeuchter|ventilator"));
    const QStringList zwykle = QLatin1String(kZwykleBez).toString().split(u'|');
    for (const QString& n : AlternatywyListy(QLatin1String(kPrzeczenia))) {
        for (qsizetype i = tekst.indexOf(n); i >= 0; i = tekst.indexOf(n, i + 1)) {
            // A negation reaches at most 34 characters past its own end and stops at the first
            // punctuation mark, so in "bez filtra, chlodnica" the coil is not negated.
            QString okno = tekst.mid(i, n.size() + 34);
            static const QRegularExpression koniecZdania(QStringLiteral("[!,.;?]"));
            const qsizetype ciecie = okno.indexOf(koniecZdania);
            if (ciecie >= 0) okno.truncate(ciecie);
            int ile = 0;
            QString jedno;
            for (const QString& sl : sekcje) {
                const int w = Wystapienia(okno, sl);
                if (w > 0) jedno = sl;
                // Overlapping entries add up separately: "dehumidifier" matches both "humidif" and
                // "dehumidif", counts as 2 and leads to a decline.
                ile += w;
            }
            if (ile == 0) continue;
            // Only a plain "without" with exactly one section word can be dropped; a verb such as
            // "nie stosuj", or several sections, ends in a decline.
            if (!zwykle.contains(n) || ile != 1) return true;
            for (const char* g : kGrupySekcji) {
                const QStringList grupa = AlternatywyListy(QLatin1String(g));
                if (!grupa.contains(jedno)) continue;
                // More mentions in the whole text than in the window mean that the section is also
                // named outside the negation, so the sentence both excludes it and speaks of it.
                for (const QString& sl : grupa)
                    if (Wystapienia(tekst, sl) > Wystapienia(okno, sl)) return true;
                break;
            }
            // Blanks from the negation to the end of the section's stem, so "bez wentylatora"
            // leaves only the final "a". Spaces instead of removal keep the length, and with it
            // the index of the running loop.
            const qsizetype koniec = i + okno.indexOf(jedno) + jedno.size();
            for (qsizetype j = i; j < koniec; ++j) tekst[j] = u' ';
        }
    }
    return false;
}

QString ZwinZnakiSpecjalne(const QString& tekst)
{
    // Folds typographic signs and accented small letters to the plain forms used in the word
    // lists. Capitals and unlisted characters pass unchanged; the degree sign is one of these and
    // is needed by the later unit step.
    QString w;
    w.reserve(tekst.size() + 8);
    for (QChar c : tekst) {
        switch (c.unicode()) {
        case 0x00B1: w += QLatin1String(" +- "); break;
        case 0x00B2: w += u'2'; break;
        case 0x00B3: w += u'3'; break;
        case 0x00DF: w += QLatin1String("ss"); break;
        case 0x00E0: case 0x00E1: case 0x00E2: case 0x00E3: case 0x00E4: case 0x00E5: w += u'a'; break;
        case 0x00E6: w += QLatin1String("ae"); break;
        case 0x00E7: w += u'c'; break;
        case 0x00E8: case 0x00E9: case 0x00EA: case 0x00EB: w += u'e'; break;
        case 0x00EC: case 0x00ED: case 0x00EE: case 0x00EF: w += u'i'; break;
        case 0x00F0: w += u'd'; break;
        case 0x00F1: w += u'n'; break;
        case 0x00F2: case 0x00F3: case 0x00F4: case 0x00F5: case 0x00F6: case 0x00F8: w += u'o'; break;
        case 0x00F9: case 0x00FA: case 0x00FB: case 0x00FC: w += u'u'; break;
        case 0x00FD: case 0x00FF: w += u'y'; break;
        case 0x0394: case 0x03B4: w += QLatin1String(" delta "); break;
        // Dashes and the true minus sign become a hyphen, so that a negative temperature has one
        // spelling.
        case 0x2013: case 0x2014: case 0x2212: w += u'-'; break;
        case 0x2192: case 0x2794: w += QLatin1String(" -> "); break;
        default: w += c;
        }
    }
    return w;
}

QString NormalizujTysiace(const QString& tekst, bool angielski)
{
    // Handles grouping by two digits, so "1,20,000" becomes "120000".
    static const QRegularExpression lakh(QStringLiteral(R"((\d),(\d\d),(\d{3})(?![\d,.]))"));
    static const QRegularExpression odstep(QStringLiteral(R"((\d) (\d{3})(?![\d,.]))"));
    // The number must start with 1 to 9, so "0.125" stays a decimal. The comma counts as a
    // thousands separator only in English; elsewhere "12,500" keeps its decimal comma.
    static const QRegularExpression przecinekLubKropka(QStringLiteral(R"(([1-9]\d*)[,.](\d{3})(?![\d,.]))"));
    static const QRegularExpression kropka(QStringLiteral(R"(([1-9]\d*)\.(\d{3})(?![\d,.]))"));
    QString t = tekst;
    t.replace(lakh, QStringLiteral("\\1\\2\\3"));
    // One pass cannot join "1 250 000", because the digit before the second gap was already used
    // by the first match. It gives "1250 000", and the second pass completes "1250000".
    for (int i = 0; i < 2; ++i) t.replace(odstep, QStringLiteral("\\1\\2"));
    for (int i = 0; i < 2; ++i) t.replace(angielski ? przecinekLubKropka : kropka, QStringLiteral("\\1\\2"));
    return t;
}

QString MiastoZeZdania(QString& tekst)
{
    const qsizetype i = tekst.indexOf(QLatin1String("miast"));
    if (i < 0) return {};
    // Only a to z count as letters of the city's name, so the name ends at the first space, comma
    // or digit.
    const auto litera = [&tekst](qsizetype k) { return k < tekst.size() && tekst[k] >= u'a' && tekst[k] <= u'z'; };
    qsizetype k = i;
    while (k < tekst.size() && tekst[k].isLetter()) ++k;
    while (k < tekst.size() && tekst[k] == u' ') ++k;
    const qsizetype start = k;
    while (litera(k)) ++k;
    const QString miasto = tekst.mid(start, k - start);
    // Rejects a short word in place of a name, such as the "w" of "miasto w polsce". The text is
    // left unchanged.
    if (miasto.size() <= 2) return {};
    qsizetype koniec = k;
    bool kraj = false;
    // The country may stand anywhere in the text. When it follows the city, the stretch to be
    // blanked grows to its end.
    for (const char* c : {"polsce", "polska", "polski", "polce", "poland"}) {
        const qsizetype j = tekst.indexOf(QLatin1String(c));
        if (j < 0) continue;
        kraj = true;
        koniec = std::max(koniec, j + qsizetype(qstrlen(c)));
    }
    if (!kraj) return {};
    // Reached only when both a city and the country were found; "miasto krakow, polska" is blanked
    // whole, comma included, and the length of the text stays the same.
    for (qsizetype j = i; j < koniec; ++j) tekst[j] = u' ';
    return miasto;
}

void RozbiorLokalny(const QString& zdanie, const QString& kodJezyka, QString& powod, QString& komenda, bool ip)
{
    // On return exactly one of powod and komenda is filled, so a caller can test either of them.
    powod.clear();
    komenda.clear();
    // An exception from any step becomes an ordinary reason to decline and does not reach the
    // caller.
    try {
        powod = Rozbierz(zdanie, kodJezyka, ip, komenda);
    } catch (...) {
        komenda.clear();
        powod = QStringLiteral("blad lokalnego rozbioru");
    }
    if (!powod.isEmpty()) komenda.clear();
}

}  // namespace assistant
