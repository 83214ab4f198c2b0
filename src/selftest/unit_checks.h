#pragma once
// The unit-system self-test's work that needs no window: the report it
// builds, the SI/IP converters checked against reference values typed in here
// (never taken from the physics code), the source scans for private converter
// copies and for settings written through one converter and read back through
// another, the judging of window captions against the unit tokens, and the
// comparison of two snapshots of numeric fields.
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

namespace selftest::jednostki {

// The report's lines and its two counts. A check is "[OK]   " or "[BLAD] "
// and its description; plain lines are no checks.
struct TRaport {
    QStringList Linie;
    int Wszystkie = 0;
    int Poprawne = 0;
    bool Sprawdz(bool ok, const QString& opis);
    void Linia(const QString& tekst = QString()) { Linie << tekst; }
    // The closing lines: a rule, "WYNIK: p/a sprawdzen poprawnych" and, when
    // something failed, one "   niezaliczone: " line per failed check.
    void Zakoncz();
};

// The converters the test calls, by name; the program's own by default. Tests
// replace one to show that the check catches it.
using TPrzelicznik = std::function<double(double)>;
QHash<QString, TPrzelicznik> PrzelicznikiProgramu();

// Layer 1: the reference table, the round trips and the sensitivity check.
void WarstwaPrzelicznikow(TRaport& r, const QHash<QString, TPrzelicznik>& p);

// The converter names the source layers look for, in their pairing order.
const QStringList& NazwyPrzelicznikow();
// True when the two names are the same converter or an inverse pair.
bool NalezaDoSiebie(const QString& a, const QString& b);

// One source file: its path relative to the source folder (forward slashes,
// "src/physics/converters.cpp") and its text.
struct TZrodlo {
    QString Sciezka;
    QString Tekst;
};
// The folder whose src/ the source layers scan: `folderProgramu` or its parent,
// whichever holds src/physics/converters.cpp; empty when neither does.
QString FolderZrodel(const QString& folderProgramu);
// The .cpp and .h files under that folder's src/, without the excluded ones
// (names holding "kopia" or "orgina" without regard to case, or an apostrophe);
// a file that does not read is skipped. Empty for an empty folder.
QList<TZrodlo> CzytajZrodla(const QString& folderZrodel);
// True for the converters' own folder, src/physics/.
bool ZFolderuPrzelicznikow(const QString& sciezka);

// The files (outside src/physics/) that declare a function named like one of
// the converters.
QStringList PlikiZKopiaPrzelicznika(const QList<TZrodlo>& zrodla);
// Layer 2 over those sources.
void WarstwaKopii(TRaport& r, const QList<TZrodlo>& zrodla);

// Settings written and read by a literal name: for each name (without regard
// to case) the converters used in the statements of its writes and reads, in
// the order met.
QList<QPair<QString, QStringList>> KluczeRejestru(const QList<TZrodlo>& zrodla);
// Layer 2b over those sources (src/physics/ included).
void WarstwaRejestru(TRaport& r, const QList<TZrodlo>& zrodla);

// A caption record: "Form.Name" (a grid column adds "[c]"), the caption and
// its visibility: 'W' visible, 'Z' covered by a visible sibling above it, 'U'
// hidden.
struct TNapis {
    QString Nazwa;
    QString Tekst;
    QChar Widocznosc = u'W';
};
// The first token of the table, in table order, that matches in the caption
// under its boundary rules; empty when none does. `ip`: the metric tokens
// (searched in IP), else the imperial ones (searched in SI).
QString TokenJednostki(const QString& napis, bool ip);
// Judges the records of one unit system: detail lines for each visible finding
// and each ghost, and their counts.
struct TOcenaNapisow {
    int Widoczne = 0;
    int Duchy = 0;
};
TOcenaNapisow OcenNapisy(TRaport& r, const QList<TNapis>& napisy, bool ip);
// The known unconverted captions: none may show in SI, and the IP count may not grow.
inline constexpr int BAZA_ETYK_SI = 0;
extern const int BAZA_ETYK_IP;

// A snapshot of numeric fields: name and text, in order.
using TMigawka = QList<QPair<QString, QString>>;
// True when the trimmed text reads as a number in the program's format.
bool CzyLiczba(const QString& tekst, double* wartosc = nullptr);
// Compares b against a: the fields whose numbers differ by 1e-4 or more
// relatively (|a| floored at 1e-9). Detail lines for the first `limit`, each
// `naLinie`(field, a, b, difference in %); the count beyond the limit is not
// listed. Returns the number of divergences.
int Porownaj(const TMigawka& a, const TMigawka& b, int limit,
             const std::function<QString(const QString&, const QString&, const QString&, double)>& naLinie,
             QStringList& linie);

}  // namespace selftest::jednostki
