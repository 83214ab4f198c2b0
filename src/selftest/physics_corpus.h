#pragma once
// The physics scenarios as plain text work: the editable corpus
// "testy_fizyka.txt" beside the program with its built-in version, the
// reading of its lines (comments, the two mode lines, scenarios), the values
// of the analysis engine's summary line, the judge of one trial sizing and
// the lines it leaves in "testy_fizyka_wynik.txt". The suite that runs the
// scenarios through the assistant is in ui/.
#include <QString>
#include <QStringList>

#include <limits>

namespace selftest {

// The corpus "testy_fizyka.txt" in the program's folder; empty when the
// program has no folder to write in.
QString SciezkaKorpusuFizyki();
// The built-in corpus: 42 lines in their order, 30 scenarios.
const QStringList& DomyslnyKorpusFizyki();
// Set once the built-in corpus was written because the file was missing; it
// stays set for the rest of the program's run.
extern bool KorpusFizykiOdtworzony;
// Writes the built-in corpus when the file does not exist (a folder of that
// name counts as existing: nothing is ever written over it); a write failure
// is ignored.
void ZapiszDomyslnyKorpusFizyki();

// The lines of a corpus text as a line list reads them: a byte-order mark
// dropped, CR LF or LF ends, no empty line after the last line end.
QStringList LinieKorpusuFizyki(const QString& tekst);
// The lines of the corpus file, read as UTF-8; empty when it cannot be read.
QStringList WczytajKorpusFizyki(const QString& sciezka);

// What one corpus line is, after trimming.
enum class TLiniaKorpusu {
    Pomin,           // empty, or a comment beginning with "#"
    TrybOdpornosci,  // "#TRYB=ODPORNOSC" (any case): only NaN and silence are faults from here on
    TrybNormalny,    // "#TRYB=NORMALNY" (any case): back to the full judge
    Scenariusz,      // an analysis command
    NieAnaliza,      // any other line: never run, the file being editable by anyone
};
TLiniaKorpusu RodzajLiniiKorpusu(const QString& linia);
// The scenarios among the lines: the lines that are analysis commands.
int LiczbaScenariuszyFizyki(const QStringList& linie);
// The scenario as a trial: " probny" appended unless the line already holds
// "probny" in any case.
QString KomendaProbna(const QString& scenariusz);

// The number after " key=" in the summary line: the characters "+", ",", "-",
// "." and digits that follow, with the comma or the point as the decimal
// separator; NaN when the key is absent or no number follows.
double WartoscZPodsumowania(const QString& podsumowanie, const QString& klucz);

// What the judge reads of one scenario's run.
struct TWejscieOcenyFizyki {
    QString Podsumowanie;       // the summary line the trial left; empty: none
    bool Odpornosc = false;     // robustness mode
    QString Komenda;            // the scenario's command
    bool StraznikBilansu = false;   // the balance guard found the supply off the gains
    QString OpisStraznika;          // its description
    bool NawilzaczNasycony = false;  // a steam humidifier stopped at saturation
    double TMinNawilzacza = std::numeric_limits<double>::quiet_NaN();  // and the preheat it needs [C]
    QString Odpowiedz;          // the last reply of the assistant
};
// The verdict: the error text (each finding appended in order; empty: the
// scenario passes) and the information lines, which are no fault.
struct TOcenaFizyki {
    QString Blad;
    QStringList Info;
};
TOcenaFizyki OcenScenariuszFizyki(const TWejscieOcenyFizyki& w);

// The result lines of one scenario: its information lines, then "[OK]   " +
// the corpus line, or "[BLAD] " + the corpus line, the error text and, when
// there is one, the summary line, both indented by seven blanks.
QStringList LinieScenariuszaFizyki(const QString& linia, const TOcenaFizyki& ocena, const QString& podsumowanie);

// The title line of the result file.
QString TytulTestuFizyki();
// The notice of a corpus rewritten from the built-in version, with the number
// of lines of the file as loaded: four lines.
QStringList UwagaKorpusuOdtworzonego(int linii);
// The notice of a line that is no analysis command and was not run.
QString UwagaNieAnalizy(const QString& linia);
// "WYNIK: " + passes + "/" + scenarios + " scenariuszy poprawnych", with the
// rewritten-corpus notice on the same line when the corpus was rewritten.
QString LiniaWynikuFizyki(int zaliczone, int scenariusze, bool odtworzony);

}  // namespace selftest
