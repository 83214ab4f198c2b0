#pragma once
// The boundary readings: for each declared range limit of the analysis engine
// an analysis command with a value just below, exactly at and just above the
// limit, run on the program, and whether the program refused the value as out
// of range ("X") or let it through ("OK"), row by row with its unit, for a
// comparison with a second implementation value against value.
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace selftest {

// Runs the command as the suite's own model line from a cleared request
// state; true when the program refused the value as out of range.
// `zatrzymanaInaczej`: not refused, and the engine still stopped the request;
// `wycinek`: the reply's first 130 characters on one line.
bool ProbaGraniczna(const QString& komenda, bool& zatrzymanaInaczej, QString& wycinek);

namespace granice {

// The name of the source file that declares the range constants.
extern const char* const kPlikStalych;

// The reply begins (lower-cased, trimmed) with the engine's range message, in
// Polish or English.
bool OdmowaZakresu(const QString& odpowiedz);

// What one reading saw.
struct TProba {
    bool Odmowa = false;
    bool ZatrzymanaInaczej = false;
    QString Wycinek;
};
// Judges the program's last reply and its question flag.
TProba OcenProbe(const QString& odpowiedz, bool pytanieProgramu);

// The suite's lines and counts.
struct TOdczyty {
    QStringList Linie;
    int Odczyty = 0;
    int Zgodne = 0;
    int ZatrzymaneInaczej = 0;
};
// The row of one reading (and, when it disagrees with the expected verdict,
// the reply line under it), counted.
void ZapiszOdczyt(TOdczyty& d, const QString& etykieta, const QString& jednostka, const QString& wartosc,
                  bool oczekiwanaOdmowa, const TProba& p);

// One reading as the suite lists it.
struct TOdczytGraniczny {
    QString Etykieta, Jednostka, Szablon, Wartosc;
    bool OczekiwanaOdmowa = false;
};
struct TGrupaOdczytow {
    QString Naglowek;
    QStringList Objasnienie;  // lines under the header
    bool OdstepPrzed = false;  // an empty line before the header
    std::vector<TOdczytGraniczny> Odczyty;
};
// The 13 groups in report order, their values taken from the declared limits.
const std::vector<TGrupaOdczytow>& GrupyOdczytow();
// The two lines of the declared limits, from the same constants.
QStringList LinieGranic();

// How a reading's command is run: the assistant's entry, as the suite's own
// model line. A test replaces it.
extern std::function<void(const QString& komenda)> WykonajKomendeGraniczna;

}  // namespace granice

// One reading: the command from the template ("@" replaced by the value),
// `ProbaGraniczna`, and the row with its counts.
void OdczytGraniczny(granice::TOdczyty& d, const QString& etykieta, const QString& jednostka, const QString& szablon,
                     const QString& wartosc, bool oczekiwanaOdmowa);

}  // namespace selftest
