#pragma once
// The understanding-without-the-model corpus and judge: the built-in corpus,
// the reading of "testy_jezyka.txt" (language code "|" sentence "=>"
// expectation), the verdict on what the local request parser made of one
// sentence, and the lines of "testy_jezyka_wynik.txt". No parser here: the
// suite hands one in, so tests and the fuzz target judge crafted outcomes.
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace selftest {

// Set when the built-in corpus was written because the file was missing;
// stays set until the program ends, so later runs keep saying so.
extern bool KorpusJezykaOdtworzony;

// The built-in corpus, 39 lines in their order (25 cases).
const QStringList& DomyslnyKorpusJezyka();

// One case line the reading rules accept.
struct TZdanieKorpusu {
    QString Jezyk;       // the trimmed text before the first "|"
    QString Zdanie;      // as written, before the first "=>" of the rest
    QString Oczekiwane;  // after it: "ODDAJ", "POKAZ" or a command
};

// The cases of a corpus text (a byte-order mark is ignored): each line
// trimmed; empty lines, lines beginning with "#" and lines without "|" or
// without "=>" after it skipped. Any text gives a result.
QList<TZdanieKorpusu> CzytajKorpusJezyka(const QString& tekst);
// How many lines the text has, as a line list loaded from it would hold.
int LiczbaLiniiKorpusu(const QString& tekst);

// A produced command as the corpus writes it: trimmed, each line break " ;; ".
QString KomendaKorpusu(const QString& komenda);

// The lines of one judged case (the parser's command already in corpus form)
// and whether it counts as correct.
QStringList LinieZdaniaKorpusu(const TZdanieKorpusu& z, const QString& komenda, const QString& powod, bool& ok);

// What the parser made of one sentence of a language.
using TRozbiorZdania = std::function<void(const QString& zdanie, const QString& jezyk, QString& powod, QString& komenda)>;
// Called after case i of n; false stops the run after that case.
using TPostepKorpusu = std::function<bool(int i, int n)>;

// The whole result file for a corpus text: title, summary (with the
// recreated-corpus suffix), the four notice lines when recreated, each case's
// lines; a run stopped from its progress ends with a notice. `nazwaPliku`
// names the corpus in the notice.
QStringList LinieTestuJezyka(const QString& tekstKorpusu, bool odtworzony, const QString& nazwaPliku,
                             const TRozbiorZdania& rozbior, const TPostepKorpusu& postep = {},
                             int* poprawne = nullptr, int* ocenione = nullptr);

}  // namespace selftest
