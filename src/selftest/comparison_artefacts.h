#pragma once
// The comparison artefacts without windows: the command file read into
// scenarios, the load command recognised, the two CSV tables' headers, number
// and text cells and the section row computed from its two states, the UTF-8
// files with a byte-order mark and CR LF lines that the run writes, and the
// chart file saved and loaded for the run.
// Another implementation of the engine runs the same commands, so the cells
// carry numbers with '.' and 15 significant digits, never the program's comma.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace selftest {

// The headers of "sekcje.csv" (17 columns) and "podsumowanie.csv" (34 columns).
extern const QString NaglowekSekcji;
extern const QString NaglowekPodsumowania;

// A number cell: empty for NaN, else the general format with 15 significant
// digits and '.' as the decimal separator ("24.5", "1E-11").
QString LiczbaDoCsv(double v);
// The columns of a header: its ';' count plus one.
int PoliczKolumny(const QString& naglowek);

// A text cell: each ';' becomes ','. `zamiastCRLF` (when not null) also
// replaces each CR LF.
QString KomorkaTekstu(QString tekst, const QString& zamiastCRLF = QString());

// One scenario of the command file: its id and its commands in order.
struct TScenariuszArtefaktow {
    QString Id;
    QStringList Komendy;
    bool operator==(const TScenariuszArtefaktow&) const = default;
};
// The command file's text as scenarios. A line blank after trimming or
// beginning with '#' is skipped, as is one without '|' or with an empty
// command; the id is the trimmed text before the first '|', the command the
// trimmed rest. Consecutive lines with one id (compared exactly) form one
// scenario; an id that comes back later starts a new one.
QList<TScenariuszArtefaktow> PodzielNaScenariusze(const QString& tekst);

// A chart-load command: "wczytaj_vyc " matched on its first 12 characters in
// any case; `sciezka` := the trimmed rest. False for every other command.
bool KomendaWczytaniaWykresu(const QString& komenda, QString& sciezka);

// One state of a section: t [°C], x [kg/kg], RH [fraction 0..1], h [kJ/kg].
struct TStanSekcji {
    double T = 0, X = 0, RH = 0, H = 0;
};
// One drawn section: a process whose two points are both in use.
struct TSekcjaArtefaktu {
    QString Id;
    int Nr = 0;  // within the scenario, from 1
    QString Przemiana, Wlot, Wylot;
    TStanSekcji Poczatek, Koniec;
    double V = 0;  // the process's airflow [m3/h]
};
// Its row of "sekcje.csv" at the pressure p [Pa]: the dry-air mass flow m =
// gestosc_sucha(x1, t1, p)·V/3600 [kg/s]; Qs = (1.005 + 1.84·x1)·(t2 − t1)·m;
// when |x2 − x1| < 5e-6 kg/kg Qt = Qs and Ql = moisture = 0, else Qt =
// m·(h2 − h1), Ql = Qt − Qs, moisture = m·(x2 − x1)·3600 [kg/h] (kW, negative
// = cooling or drying); x in g/kg and RH in % in the row.
QString WierszSekcji(const TSekcjaArtefaktu& s, double p);

// The summary row of a scenario that built no analysis: its id, the notice,
// its commands joined by " | " and its replies (CR LF as " || "), every other
// column empty.
QString WierszBezAnalizy(const QString& id, const QStringList& komendy, const QString& odpowiedzi);

// The text of a CSV or log file: a UTF-8 byte-order mark, then each line
// followed by CR LF.
QByteArray TekstPlikuArtefaktu(const QStringList& linie);
// Writes it through a safe save; false (the old file whole) on failure.
bool ZapiszPlikArtefaktu(const QString& sciezka, const QStringList& linie);

// Saves the chart to `sciezka` as a chart save does (the pressure
// CisnienieBarometryczne, the automatic-airflow link in slot 20, the trailer).
// False with the reason in `blad`; the old file stays whole.
bool ZapiszWykresArtefakt(const QString& sciezka, QString& blad);

// Loads a chart file for the "wczytaj_vyc " command: the file must hold a
// whole record (15368 bytes), the undo history is emptied and the trailer
// read; the counts are the leading named slots and the points are used as
// stored. The axes widen in steps of 5 to hold the points (the settings'
// up-downs and their edits, ZakresOsi); the record's pressure (101325 Pa when
// not finite or not positive) goes to the pressure field and
// CisnienieBarometryczne; the chart counts as unchanged and unzoomed (the
// redraw is the caller's). Throws std::runtime_error with the reason when the
// file cannot be read or is too short or its record is refused (the chart then
// stays).
void WczytajWykresArtefaktu(const QString& sciezka);
// The same from the file's bytes.
void WczytajWykresArtefaktuZBajtow(const QByteArray& bajty);

}  // namespace selftest
