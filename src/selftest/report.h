#pragma once
// The result file every suite writes: the title between "=== " and " ===",
// the summary "WYNIK: passed/all sprawdzen poprawnych" directly under it
// (unless the suite places it at the end), check lines "[OK]   " and
// "[BLAD] " with the details of a failed check indented by seven blanks,
// notices "[UWAGA] " and "[INFO] ", group headers "--- X. title ---". The
// lines are built in memory and written once, UTF-8 with a byte-order mark,
// CR LF after every line; the texts are fixed Polish ones, no language lines.
#include <QString>
#include <QStringList>

#include <functional>

namespace selftest {

// A suite's progress: called after case i of n; false when the person who
// started the suite from the menu asked to stop, and the suite then ends
// after that case. An empty function (a batch run) never stops a suite.
using TPostepZestawu = std::function<bool(int i, int n)>;

class TRaportZestawu {
public:
    // The title as the suite names it; it is written in capitals.
    explicit TRaportZestawu(const QString& tytul);

    // One check: "[OK]   " or "[BLAD] " and the description; the details of a
    // failed check follow on lines of their own, indented by seven blanks.
    // Returns `ok`.
    bool Sprawdz(bool ok, const QString& opis, const QStringList& szczegoly = {});
    void Ok(const QString& opis) { Sprawdz(true, opis); }
    void Blad(const QString& opis, const QStringList& szczegoly = {}) { Sprawdz(false, opis, szczegoly); }
    // A notice ("[UWAGA] ") and information ("[INFO] "); neither is a check.
    void Uwaga(const QString& tekst);
    void Info(const QString& tekst);
    // A group header "--- A. title ---", after an empty line unless it opens the body.
    void Grupa(QChar litera, const QString& tytul);
    // A suite stopped from its progress window after case i of n: the notice
    // "[UWAGA] przerwano po i z n"; the summary counts what ran.
    void Przerwano(int i, int n);
    // A line of plain explanation, or an empty line.
    void Linia(const QString& tekst = QString());

    int Poprawne() const { return poprawne_; }
    int Wszystkie() const { return wszystkie_; }
    // "WYNIK: " + passed + "/" + all + " sprawdzen poprawnych".
    QString LiniaWyniku() const;
    // The summary stands as line 2 (true, the rule) or as the last line.
    bool WynikPodTytulem = true;
    // The whole file as lines.
    QStringList Linie() const;
    // Writes the file once, replacing an older one; false when it could not
    // be written (the suites ignore that).
    bool Zapisz(const QString& sciezka) const;

private:
    QString tytul_;
    QStringList cialo_;
    int poprawne_ = 0;
    int wszystkie_ = 0;
};

// Writes lines as a result file: UTF-8 with a byte-order mark, CR LF after
// every line, through a temporary file and a rename. False on failure.
bool ZapiszPlikWyniku(const QString& sciezka, const QStringList& linie);
// The full path of a result file of that name in the program's folder (where
// the trace goes too); empty when the program has no writable folder.
QString SciezkaWyniku(const QString& nazwa);
// A whole number as the program writes numbers.
QString Liczba(long long n);

}  // namespace selftest
