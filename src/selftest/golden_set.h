#pragma once
// The golden set's corpus and judge: the built-in corpus, the reading of
// "testy_asystenta.txt" (one test a line: request "=>" expected fragment), the
// verdict on what the model's reply left in the collected commands, and the
// lines of the result file "testy_wynik.txt". No model, no window: the suite
// that asks the model is in ui/.
#include <QList>
#include <QString>
#include <QStringList>

namespace selftest {

// The built-in corpus, 21 lines in their order (17 tests).
const QStringList& DomyslnyZlotyZbior();

// One counted test line. A line with an empty request or fragment counts in
// the total but is never sent: it cannot pass.
struct TTestZloty {
    QString Polecenie;  // the text before the first "=>", trimmed
    QString Fragment;   // the text after it, trimmed
    bool DoWyslania() const { return !Polecenie.isEmpty() && !Fragment.isEmpty(); }
};

// The tests of a corpus text (a byte-order mark is ignored): each line
// trimmed; empty lines and lines starting with "#" skipped; a line holding
// "=>" is a test. Any text gives a result.
QList<TTestZloty> CzytajZlotyZbior(const QString& tekst);

// The verdict: the received text, trimmed, is not empty and holds the
// fragment, both compared without regard to case.
bool ZaliczonyTestZloty(const QString& otrzymane, const QString& fragment);

// The result lines of one sent test: "[OK]   " + request, or "[BLAD] " +
// request with the expected fragment and what came ("a | b" for two command
// lines, "(brak komendy)" for nothing).
QStringList LinieTestuZlotego(const TTestZloty& t, const QString& otrzymane, bool ok);

// "WYNIK: " + passed + "/" + counted + " testow zaliczonych".
QString LiniaWynikuZlotego(int zaliczone, int wszystkie);

}  // namespace selftest
