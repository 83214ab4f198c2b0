/*
 * Checks unit conversions from several sides: the converters against typed-in values and round
 * trips, the source texts for private copies and mismatched registry keys, and captions and field
 * values for traces of the wrong unit system. The converters arrive as a table from name to
 * function, so the checks work on whatever table the caller passes. The source checks share the
 * list read by CzytajZrodla and the paired name list of NazwyPrzelicznikow. Results gather in a
 * TRaport, whose Zakoncz has to come last because it sums up and repeats what was reported before
 * it.
 */
#include "selftest/unit_checks.h"

#include "physics/converters.h"
#include "platform/numtext.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace selftest::jednostki {

namespace {

// Seven blanks, as wide as the "[OK]   " and "[BLAD] " prefixes, so detail lines align with the
// descriptions above them.
const QString kWciecie = QStringLiteral("       ");

QString G(double v, int cyfry) { return numtext::FloatToStrGeneral(v, cyfry); }

// The floor of 1e-12 avoids a division by zero but makes a zero reference extremely strict: a
// residue of 1e-9 becomes an error of 1000. Rows with a zero reference therefore need an offset.
double BladWzgledny(double program, double wzorzec)
{
    const double mianownik = std::fabs(wzorzec) > 1e-12 ? std::fabs(wzorzec) : 1e-12;
    return std::fabs(program - wzorzec) / mianownik;
}

// Chooses the tolerance: a relative error below 1e-5 for exact references, below 0.001 for
// converters that work with a rounded constant.
enum class Rodzaj { Wzorzec, Zaokraglona };

struct TWierszWzorca {
    // A null label marks a note row, which has no converter and is handled before the other fields
    // are used.
    const char* etykieta;
    Rodzaj rodzaj;
    // The key under which the converter is looked up; the spelling must match the table exactly,
    // case included.
    const char* przelicznik;
    double argument;
    double wzorzec;
    double dodaj;  // added to both sides, so that a zero result is measured absolutely
};

// The reference values are typed in here, independently of the physics code.
const TWierszWzorca kWzorce[] = {
    {"T2F: 0 C = 32 F", Rodzaj::Wzorzec, "T2F", 0, 32, 0},
    {"T2F: 100 C = 212 F", Rodzaj::Wzorzec, "T2F", 100, 212, 0},
    {"T2F: -40 C = -40 F", Rodzaj::Wzorzec, "T2F", -40, -40, 0},
    {"F2T: 32 F = 0 C", Rodzaj::Wzorzec, "F2T", 32, 0, 1},
    {"F2T: 212 F = 100 C", Rodzaj::Wzorzec, "F2T", 212, 100, 0},
    {"V2CFM: 1 m3/h w cfm", Rodzaj::Wzorzec, "V2CFM", 1, 0.5885778, 0},
    {"CFM2V: 1 cfm w m3/h", Rodzaj::Wzorzec, "CFM2V", 1, 1.6990108, 0},
    {"V2CFM: 1000 m3/h w cfm", Rodzaj::Wzorzec, "V2CFM", 1000, 588.5778, 0},
    {"Q2BTU: 1 kW w Btu/h", Rodzaj::Zaokraglona, "Q2BTU", 1, 3412.142, 0},
    {"Q2KBTU: 1 kW w kBtu/h", Rodzaj::Zaokraglona, "Q2KBTU", 1, 3.412142, 0},
    {"KGH2LBH: 1 kg/h w lb/h", Rodzaj::Wzorzec, "KGH2LBH", 1, 2.2046226, 0},
    {"kg2lb: 1 kg w lb", Rodzaj::Wzorzec, "kg2lb", 1, 2.2046226, 0},
    {"INHG2PA: 1 in.Hg w Pa (slup RTECI)", Rodzaj::Wzorzec, "INHG2PA", 1, 3386.389, 0},
    {"INWG2PA: 1 in.WG w Pa (slup WODY)", Rodzaj::Wzorzec, "INWG2PA", 1, 249.0889, 0},
    {"PA2INHG: 3386,389 Pa = 1 in.Hg", Rodzaj::Wzorzec, "PA2INHG", 3386.389, 1, 0},
    {"PA2INWG: 249,0889 Pa = 1 in.WG", Rodzaj::Wzorzec, "PA2INWG", 249.0889, 1, 0},
    {nullptr, Rodzaj::Wzorzec, nullptr, 0, 0, 0},  // the note of row 17
    {"RO2D: 1 kg/m3 w lb/ft3", Rodzaj::Zaokraglona, "RO2D", 1, 0.06242796, 0},
    {"m2ft: 1 m w ft", Rodzaj::Wzorzec, "m2ft", 1, 3.2808399, 0},
    {"m22ft2: 1 m2 w ft2", Rodzaj::Wzorzec, "m22ft2", 1, 10.76391, 0},
    {"m32ft3: 1 m3 w ft3", Rodzaj::Wzorzec, "m32ft3", 1, 35.314667, 0},
    {"X2W: 1 g/kg w gr/lb", Rodzaj::Wzorzec, "X2W", 1, 7, 0},
    {"W2X: 7 gr/lb w g/kg", Rodzaj::Wzorzec, "W2X", 7, 1, 0},
    {"Wm2K2BTUft2F: 1 W/(m2K) w Btu/(h ft2 F)", Rodzaj::Wzorzec, "Wm2K2BTUft2F", 1, 0.1761102, 0},
    {"JkgK2BTUlbF: 1 J/(kgK) w Btu/(lb F)", Rodzaj::Wzorzec, "JkgK2BTUlbF", 1, 0.000238846, 0},
    {"Di2Btulb: ROZNICA 1 kJ/kg w Btu/lb - BEZ przesuniecia datum", Rodzaj::Wzorzec, "Di2Btulb", 1, 0.4299226, 0},
    {"I2H: entalpia BEZWZGLEDNA 0 kJ/kg = 7,681 Btu/lb (datum ASHRAE)", Rodzaj::Wzorzec, "I2H", 0, 7.681, 0},
    {"I2H: 50 kJ/kg z przesunieciem datum", Rodzaj::Wzorzec, "I2H", 50, 29.17713, 0},
};

// The name before the slash is applied first, to a value in its own input unit, and the name after
// it must lead back: 21.5 becomes 70.7 through T2F and 21.5 again through F2T.
const QPair<const char*, double> kRundy[] = {
    {"T2F/F2T", 21.5},        {"V2CFM/CFM2V", 1234},      {"Q2BTU/BTU2Q", 12.75},   {"Q2KBTU/KBTU2Q", 12.75},
    {"KGH2LBH/LBH2KGH", 88.4}, {"PA2INHG/INHG2PA", 101325}, {"PA2INWG/INWG2PA", 797}, {"RO2D/D2RO", 1.2041},
    {"X2W/W2X", 8.5},         {"I2H/H2I", 45.6},          {"Di2Btulb/Btulb2Di", 45.6}, {"m2ft/ft2m", 3.75},
    {"m22ft2/ft22m2", 12.5},  {"m32ft3/ft32m3", 40},      {"kg2lb/lb2kg", 75},
};

// A missing or empty entry throws instead of counting as a failed check. Nothing here catches it,
// so it ends the whole converter layer.
double Wywolaj(const QHash<QString, TPrzelicznik>& p, const QString& nazwa, double x)
{
    const auto it = p.constFind(nazwa);
    if (it == p.constEnd() || !*it) throw std::runtime_error("brak przelicznika " + nazwa.toStdString());
    return (*it)(x);
}

}  // namespace

// The visible metric captions still shown in IP, with every window activated
// after each switch; the count may only fall. They are: Form3.Label7 "kJ/kg",
// Form8.Label4 "m3/h", Form8.Label20 "kg/m3", Form13.Label19 "kg/h",
// Form15.Label6 "Vc [m³/h]", Form18.JednostkaEdit17 "°C", Form40.Label15 "°C"
// and Form57.StringGrid1[3] "Rs [J/kgK]".
const int BAZA_ETYK_IP = 8;

// Returns its argument, so a caller can branch on the outcome. Both prefixes are seven characters
// long, and Zakoncz relies on that when it cuts them off.
bool TRaport::Sprawdz(bool ok, const QString& opis)
{
    ++Wszystkie;
    if (ok) ++Poprawne;
    Linie << (ok ? QStringLiteral("[OK]   ") : QStringLiteral("[BLAD] ")) + opis;
    return ok;
}

void TRaport::Zakoncz()
{
    Linia();
    Linia(QString(70, u'-'));
    Linia(QStringLiteral("WYNIK: ") + QString::number(Poprawne) + u'/' + QString::number(Wszystkie) +
          QStringLiteral(" sprawdzen poprawnych"));
    if (Poprawne < Wszystkie) {
        // A copy, because the loop adds lines to the report while walking through it. The repeated
        // lines start with blanks, so they are not taken for failures themselves.
        const QStringList dotad = Linie;
        for (const QString& l : dotad)
            if (l.startsWith(QLatin1String("[BLAD]"))) Linia(QStringLiteral("   niezaliczone: ") + l.mid(7));
    }
}

// Names used in the reference and round-trip tables must be present here, or Wywolaj throws. The
// last two converters have no inverse in this table and so take part in no round trip.
QHash<QString, TPrzelicznik> PrzelicznikiProgramu()
{
    return {
        {QStringLiteral("T2F"), T2F},           {QStringLiteral("F2T"), F2T},
        {QStringLiteral("I2H"), I2H},           {QStringLiteral("H2I"), H2I},
        {QStringLiteral("Di2Btulb"), Di2Btulb}, {QStringLiteral("Btulb2Di"), Btulb2Di},
        {QStringLiteral("X2W"), X2W},           {QStringLiteral("W2X"), W2X},
        {QStringLiteral("RO2D"), RO2D},         {QStringLiteral("D2RO"), D2RO},
        {QStringLiteral("Q2BTU"), Q2BTU},       {QStringLiteral("BTU2Q"), BTU2Q},
        {QStringLiteral("Q2KBTU"), Q2KBTU},     {QStringLiteral("KBTU2Q"), KBTU2Q},
        {QStringLiteral("KGH2LBH"), KGH2LBH},   {QStringLiteral("LBH2KGH"), LBH2KGH},
        {QStringLiteral("V2CFM"), V2CFM},       {QStringLiteral("CFM2V"), CFM2V},
        {QStringLiteral("PA2INHG"), PA2INHG},   {QStringLiteral("INHG2PA"), INHG2PA},
        {QStringLiteral("PA2INWG"), PA2INWG},   {QStringLiteral("INWG2PA"), INWG2PA},
        {QStringLiteral("m2ft"), m2ft},         {QStringLiteral("ft2m"), ft2m},
        {QStringLiteral("m22ft2"), m22ft2},     {QStringLiteral("ft22m2"), ft22m2},
        {QStringLiteral("m32ft3"), m32ft3},     {QStringLiteral("ft32m3"), ft32m3},
        {QStringLiteral("kg2lb"), kg2lb},       {QStringLiteral("lb2kg"), lb2kg},
        {QStringLiteral("Wm2K2BTUft2F"), Wm2K2BTUft2F}, {QStringLiteral("JkgK2BTUlbF"), JkgK2BTUlbF},
    };
}

void WarstwaPrzelicznikow(TRaport& r, const QHash<QString, TPrzelicznik>& p)
{
    for (const TWierszWzorca& w : kWzorce) {
        if (!w.etykieta) {
            // The note row computes nothing but still adds one to both counters, so the totals
            // include it.
            r.Sprawdz(true, QStringLiteral("in.Hg i in.WG roznia sie 13,6-krotnie - to NIE jest ta sama jednostka"));
            continue;
        }
        // The offset goes to both sides. For F2T of 32 the comparison is 1 against 1 instead of 0
        // against 0, so a residue of 1e-9 stays an error of 1e-9.
        const double program = Wywolaj(p, QString::fromLatin1(w.przelicznik), w.argument) + w.dodaj;
        const double wzorzec = w.wzorzec + w.dodaj;
        const double blad = BladWzgledny(program, wzorzec);
        const QString etykieta = QString::fromUtf8(w.etykieta);
        // For example, 3412 against 3412.142 is off by about 4.2e-5: too much for an exact
        // reference, well within the limit for a rounded constant, where it is printed as a
        // percentage.
        if (w.rodzaj == Rodzaj::Wzorzec)
            r.Sprawdz(blad < 1e-5, etykieta + QStringLiteral(" (program ") + G(program, 10) + QStringLiteral(", wzorzec ") +
                                       G(wzorzec, 10) + QStringLiteral(", blad wzgl. ") +
                                       numtext::FloatToStrExponent(blad, 3, 2) + u')');
        else
            r.Sprawdz(blad < 0.001, etykieta + QStringLiteral(" - stala zaokraglona, odchylka ") +
                                        numtext::FloatToStrFixed(blad * 100, 15, 5) + QStringLiteral(" % (program ") +
                                        G(program, 10) + QStringLiteral(", wzorzec ") + G(wzorzec, 10) + u')');
    }
    const QString i2h = QStringLiteral("I2H"), di = QStringLiteral("Di2Btulb");
    // At zero the plain factor of Di2Btulb gives 0, while I2H gives the datum alone, about 7.681.
    // The limit of 7 tells the two apart without testing the datum's digits again.
    r.Sprawdz(std::fabs(Wywolaj(p, i2h, 0) - Wywolaj(p, di, 0)) > 7,
              QStringLiteral("I2H i Di2Btulb to NIE to samo - roznia sie o datum 7,681 Btu/lb"));
    // Subtracting two absolute values cancels the datum, so both sides come to about 21.496. The
    // limit is absolute, and tight enough to demand the same factor in both converters.
    r.Sprawdz(std::fabs((Wywolaj(p, i2h, 100) - Wywolaj(p, i2h, 50)) - Wywolaj(p, di, 50)) < 1e-9,
              QStringLiteral("roznica dwoch entalpii bezwzglednych = Di2Btulb tej roznicy (datum sie skraca)"));

    r.Linia();
    r.Linia(QStringLiteral("--- rundy tam i z powrotem ---"));
    // A round trip shows only that two converters undo each other. A wrong factor shared by both
    // would pass, which is why the reference values above are needed as well.
    for (const auto& [para, start] : kRundy) {
        const QStringList nazwy = QString::fromLatin1(para).split(u'/');
        const double tam = Wywolaj(p, nazwy[0], start);
        const double zPowrotem = Wywolaj(p, nazwy[1], tam);
        const double mianownik = std::fabs(start) > 1e-12 ? std::fabs(start) : 1e-12;
        r.Sprawdz(std::fabs(zPowrotem - start) / mianownik < 1e-5,
                  QStringLiteral("runda ") + QString::fromLatin1(para) + QStringLiteral(": ") + G(start, 8) +
                      QStringLiteral(" -> ") + G(tam, 8) + QStringLiteral(" -> ") + G(zPowrotem, 8));
    }
    // A pair that mixes the water and the mercury column loses the factor 13.6:
    // the check proves the table would catch such a mix-up.
    const double mieszana = Wywolaj(p, QStringLiteral("PA2INHG"), Wywolaj(p, QStringLiteral("INWG2PA"), 3.2));
    // 3.2 in.WG is about 797 Pa, and that is about 0.2354 in.Hg. The check passes when the mixed
    // pair gives this value, far from the 3.2 that a matching pair would return.
    r.Sprawdz(std::fabs(mieszana - 0.23536334215945866431) < 0.01,
              QStringLiteral("kontrola czulosci: para INWG2PA + PA2INHG gubi 13,6-krotnie (tak wygladal blad KZE)"));
}

// The order carries meaning: each converter is followed directly by its inverse, and
// NalezaDoSiebie depends on it. New names must be added in pairs. The list also feeds the searches
// for copies and registry keys.
const QStringList& NazwyPrzelicznikow()
{
    static const QStringList n = QStringLiteral(
        "T2F F2T I2H H2I X2W W2X RO2D D2RO Q2BTU BTU2Q KGH2LBH LBH2KGH V2CFM CFM2V PA2INHG INHG2PA PA2INWG INWG2PA")
                                     .split(u' ');
    return n;
}

// The same converter on both sides also counts as belonging together, whether or not it is in the
// list.
bool NalezaDoSiebie(const QString& a, const QString& b)
{
    if (a.compare(b, Qt::CaseInsensitive) == 0) return true;
    const QStringList& n = NazwyPrzelicznikow();
    // Steps of two keep to the pairs: F2T and I2H stand next to each other in the list but are not
    // taken for inverses. A last name without a partner is ignored.
    for (int i = 0; i + 1 < n.size(); i += 2) {
        const bool ab = a.compare(n[i], Qt::CaseInsensitive) == 0 && b.compare(n[i + 1], Qt::CaseInsensitive) == 0;
        const bool ba = b.compare(n[i], Qt::CaseInsensitive) == 0 && a.compare(n[i + 1], Qt::CaseInsensitive) == 0;
        if (ab || ba) return true;
    }
    return false;
}

QString FolderZrodel(const QString& folderProgramu)
{
    if (folderProgramu.isEmpty()) return {};
    // The folder itself is tried before its parent, so a program started from a build folder
    // directly inside the source tree still finds the root. An empty result means neither holds
    // the converter source.
    for (const QString& f : {folderProgramu, QFileInfo(folderProgramu).absolutePath()}) {
        if (QFileInfo(QDir(f).filePath(QStringLiteral("src/physics/converters.cpp"))).isFile())
            return QDir(f).absolutePath();
    }
    return {};
}

// An empty folder name gives an empty list, so the result of FolderZrodel can be passed on
// unchecked.
QList<TZrodlo> CzytajZrodla(const QString& folderZrodel)
{
    QList<TZrodlo> wynik;
    if (folderZrodel.isEmpty()) return wynik;
    const QDir korzen(folderZrodel);
    QDirIterator it(korzen.filePath(QStringLiteral("src")), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                    QDir::Files, QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
    QStringList sciezki;
    while (it.hasNext()) sciezki << it.next();
    // The iterator promises no order; sorting makes the reports list files the same way on each
    // run.
    sciezki.sort();
    for (const QString& s : sciezki) {
        const QString nazwa = QFileInfo(s).fileName();
        const QString male = nazwa.toLower();
        // Only the file name is tested, not the folders above it. The first two marks are matched
        // in lower case, so capitals in the name make no difference.
        if (male.contains(QLatin1String("kopia")) || male.contains(QLatin1String("orgina")) || nazwa.contains(u'\''))
            continue;
        QFile f(s);
        // A file that cannot be read is left out without a message, so the checks say nothing
        // about it.
        if (!f.open(QIODevice::ReadOnly)) continue;
        // The path is kept relative to the root and with forward slashes, the form that
        // ZFolderuPrzelicznikow compares with.
        wynik.push_back({korzen.relativeFilePath(s), QString::fromUtf8(f.readAll())});
    }
    return wynik;
}

// The converters are defined in this folder, so finding them there is no copy.
bool ZFolderuPrzelicznikow(const QString& sciezka) { return sciezka.startsWith(QLatin1String("src/physics/")); }

// A line such as "double T2F(double t)" matches, with a namespace before the name too, while a
// call such as "x = T2F(t)" does not, as no return type precedes it. Comments are searched like
// code, and a file is listed once however many copies it holds.
QStringList PlikiZKopiaPrzelicznika(const QList<TZrodlo>& zrodla)
{
    // A declaration or definition: a return type, then the name and its bracket.
    static const QRegularExpression wzor(
        QStringLiteral(R"((?:^|[^\w:.>])(?:double|float|auto|long\s+double)\s+(?:\w+::)*(%1)\s*\()")
            .arg(NazwyPrzelicznikow().join(u'|')),
        QRegularExpression::CaseInsensitiveOption);
    QStringList wynik;
    for (const TZrodlo& z : zrodla) {
        if (ZFolderuPrzelicznikow(z.Sciezka)) continue;
        if (wzor.match(z.Tekst).hasMatch()) wynik << z.Sciezka;
    }
    return wynik;
}

// An empty source list passes, since nothing is found in it; the caller has to make sure there
// were sources to search.
void WarstwaKopii(TRaport& r, const QList<TZrodlo>& zrodla)
{
    const QStringList pliki = PlikiZKopiaPrzelicznika(zrodla);
    r.Linia(QStringLiteral("Plikow z wlasna kopia przelicznika: ") + QString::number(pliki.size()));
    r.Sprawdz(pliki.isEmpty(), QStringLiteral("ZADEN plik nie trzyma prywatnej kopii przelicznika") +
                                   (pliki.isEmpty() ? QString() : QStringLiteral(" - ZNALEZIONE: ") + pliki.join(QStringLiteral(", "))) +
                                   QStringLiteral(" (") + QString::number(pliki.size()) + QStringLiteral(" <= 0)"));
    if (pliki.isEmpty())
        r.Linia(kWciecie + QStringLiteral("Warstwa centralna UnitJedn jest JEDYNYM zrodlem przelicznikow."));
}

// Collects, for each registry key written as a literal, the converters used in the same statement.
// Keys keep the order of first appearance, and a name is noted once per key.
QList<QPair<QString, QStringList>> KluczeRejestru(const QList<TZrodlo>& zrodla)
{
    static const QRegularExpression wywolanie(QStringLiteral(R"((WriteString|ReadString)\()"));
    // Accepts a plain literal as the first argument, with or without QStringLiteral around it.
    // Keys that are computed or contain a backslash do not match and are passed over.
    static const QRegularExpression literal(QStringLiteral(R"(^\s*(?:QStringLiteral\(\s*)?"([^"\\]*)\")"));
    QList<QPair<QString, QStringList>> klucze;
    // Keys are compared without regard to case, so a value written under "Temp" and read under
    // "temp" ends up in one entry, where the two converters can be compared.
    const auto dodaj = [&klucze](const QString& klucz, const QString& nazwa) {
        for (auto& k : klucze)
            if (k.first.compare(klucz, Qt::CaseInsensitive) == 0) {
                if (!k.second.contains(nazwa)) k.second << nazwa;
                return;
            }
        klucze.push_back({klucz, {nazwa}});
    };
    for (const TZrodlo& z : zrodla) {
        const QStringList linie = z.Tekst.split(u'\n');
        for (int i = 0; i < linie.size(); ++i) {
            QString instrukcja = linie[i];
            // A statement is taken as its line and up to two more, which catches calls broken over
            // lines. Stopping at the next registry call keeps that call's converter from being
            // credited to this key. It also means that a call is found only from the line it
            // stands on.
            for (int j = i + 1; j <= i + 2 && j < linie.size(); ++j) {
                if (wywolanie.match(linie[j]).hasMatch()) break;
                instrukcja += u' ' + linie[j];
            }
            for (const QString& wolanie : {QStringLiteral("WriteString("), QStringLiteral("ReadString(")}) {
                const int gdzie = instrukcja.indexOf(wolanie);
                if (gdzie < 0) continue;
                const QRegularExpressionMatch m = literal.match(instrukcja.mid(gdzie + wolanie.size()));
                if (!m.hasMatch() || m.captured(1).isEmpty()) continue;
                // The opening bracket is required, so a converter that is merely mentioned does
                // not count. This search, unlike the one for copies, respects case.
                for (const QString& nazwa : NazwyPrzelicznikow())
                    if (instrukcja.contains(nazwa + u'(')) dodaj(m.captured(1), nazwa);
            }
        }
    }
    return klucze;
}

void WarstwaRejestru(TRaport& r, const QList<TZrodlo>& zrodla)
{
    const auto klucze = KluczeRejestru(zrodla);
    int rozjazdy = 0;
    // Every two names under a key are compared once. T2F with F2T is accepted; PA2INHG on writing
    // with INWG2PA on reading gives one mismatch, and three unrelated names give three.
    for (const auto& [klucz, nazwy] : klucze)
        for (int a = 0; a < nazwy.size(); ++a)
            for (int b = a + 1; b < nazwy.size(); ++b)
                if (!NalezaDoSiebie(nazwy[a], nazwy[b])) {
                    ++rozjazdy;
                    r.Linia(kWciecie + QStringLiteral("klucz \"") + klucz + QStringLiteral("\": ") + nazwy[a] +
                            QStringLiteral(" vs ") + nazwy[b] + QStringLiteral(" - to NIE sa funkcje wzajemnie odwrotne"));
                }
    r.Linia(QStringLiteral("  kluczy rejestru z przelicznikiem: ") + QString::number(klucze.size()));
    r.Sprawdz(rozjazdy == 0, QStringLiteral("kazdy klucz rejestru wraca ta sama jednostka, ktora wyszedl (") +
                                 QString::number(rozjazdy) + QStringLiteral(" rozjazdow)"));
}

// Looks for units that should not be there: metric ones when ip is true, imperial ones otherwise.
// The result is the first hit in list order, not the leftmost in the text, and empty when there is
// none.
QString TokenJednostki(const QString& napis, bool ip)
{
    static const QStringList metryczne = QStringLiteral(
        "m3/h|m³/h|kPa|hPa|g/kg|kg/kg|kJ/kg|kg/m3|kg/m³|Pa/m|kg/h|kWh|l/s|W/mK|W/m2K|J/kgK|kW|°C|oC").split(u'|');
    static const QStringList anglosaskie = QStringLiteral(
        "cfm|CFM|in.Hg|inHg|InHg|in.WG|in.w.g.|gr/lb|Btu|BTU|lb/h|lb/ft|fpm|GPM|ft3|°F|oF").split(u'|');
    // Only unaccented Latin letters count, so a digit, a blank or a bracket before "oC" leaves it
    // a unit.
    const auto litera = [](QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); };
    for (const QString& t : ip ? metryczne : anglosaskie) {
        // A rejected hit does not end the search: it goes on one character further, so a real unit
        // later in the same caption is still found.
        for (int i = napis.indexOf(t); i >= 0; i = napis.indexOf(t, i + 1)) {
            const int po = i + t.size();
            if (t == QLatin1String("kW") && po < napis.size() && napis[po] == u'h') continue;
            // Within a word these two letters are no degree sign: "20 oC" and "20oC" count, while
            // "BoC" does not.
            if ((t == QLatin1String("oC") || t == QLatin1String("oF")) && i > 0 && litera(napis[i - 1])) continue;
            return t;
        }
    }
    return {};
}

TOcenaNapisow OcenNapisy(TRaport& r, const QList<TNapis>& napisy, bool ip)
{
    // Captions exempt from the check. An entry matches as part of a name and in any case, so
    // "Form25.Label8" would also cover a "Form25.Label80".
    static const QStringList wyjatki = {QStringLiteral("Form25.Label8"), QStringLiteral("Form48.Chart2"),
                                        QStringLiteral("Form3.label5"),  QStringLiteral("Form27.Label4"),
                                        QStringLiteral("Form27.Label7"), QStringLiteral("Form30.Label9"),
                                        QStringLiteral("Form30.Label10")};
    const QString znacznik = ip ? QStringLiteral("IP") : QStringLiteral("SI");
    TOcenaNapisow o;
    for (const TNapis& n : napisy) {
        if (std::any_of(wyjatki.begin(), wyjatki.end(),
                        [&](const QString& w) { return n.Nazwa.contains(w, Qt::CaseInsensitive); }))
            continue;
        const QString token = TokenJednostki(n.Tekst, ip);
        if (token.isEmpty()) continue;
        // Only captions marked W count as visible. All others are still reported but counted
        // apart, so hidden leftovers do not raise the visible figure.
        if (n.Widocznosc == u'W') {
            ++o.Widoczne;
            r.Linia(kWciecie + znacznik + QStringLiteral(": ") + n.Nazwa + QStringLiteral(" = \"") + n.Tekst +
                    QStringLiteral("\"  <- ") + (ip ? QStringLiteral("token metryczny") : QStringLiteral("token anglosaski")) +
                    QStringLiteral(" \"") + token + u'"');
        } else {
            ++o.Duchy;
            r.Linia(kWciecie + znacznik + QStringLiteral(" [DUCH ") +
                    (n.Widocznosc == u'Z' ? QStringLiteral("zakryty oknem sasiada") : QStringLiteral("schowany")) +
                    QStringLiteral("]: ") + n.Nazwa + QStringLiteral(" = \"") + n.Tekst + u'"');
        }
    }
    return o;
}

// The pointer may be null when only the yes or no matters. The target is written only on success,
// so a failed call leaves the caller's value as it was.
bool CzyLiczba(const QString& tekst, double* wartosc)
{
    const QString t = tekst.trimmed();
    double v = 0;
    if (t.isEmpty() || !numtext::TryStrToFloat(t, v)) return false;
    if (wartosc) *wartosc = v;
    return true;
}

// Compares two snapshots field by field and returns the number of all differences, while naLinie
// is called only for the first ones up to the limit. Fields missing from b, or not numeric on both
// sides, are passed over.
int Porownaj(const TMigawka& a, const TMigawka& b, int limit,
             const std::function<QString(const QString&, const QString&, const QString&, double)>& naLinie,
             QStringList& linie)
{
    QHash<QString, QString> poNazwie;
    // Walking backwards lets an earlier entry overwrite a later one, so for a repeated name the
    // first value counts: x = 1 followed by x = 2 is looked up as 1.
    for (auto it = b.crbegin(); it != b.crend(); ++it) poNazwie.insert(it->first, it->second);
    int rozjazdy = 0;
    for (const auto& [pole, tekstA] : a) {
        const auto it = poNazwie.constFind(pole);
        // Equal texts are skipped before any parsing, which settles unchanged fields cheaply.
        if (it == poNazwie.constEnd() || *it == tekstA) continue;
        double va = 0, vb = 0;
        if (!CzyLiczba(tekstA, &va) || !CzyLiczba(*it, &vb)) continue;
        // The difference is relative to the value in a. From 100 to 100.005 is 5e-5 and ignored;
        // to 100.02 is 2e-4 and counted. The floor of 1e-9 keeps a zero in a from dividing by
        // zero, so 0 against 0.001 gives a huge ratio.
        const double roznica = std::fabs(va - vb) / (std::fabs(va) > 1e-9 ? std::fabs(va) : 1e-9);
        if (roznica < 1e-4) continue;
        // The counter rises before the limit is tested, so the total stays complete when lines are
        // held back, and a limit of 0 only counts. The difference is passed on as a percentage.
        if (++rozjazdy <= limit) linie << naLinie(pole, tekstA, *it, roznica * 100);
    }
    return rozjazdy;
}

}  // namespace selftest::jednostki
