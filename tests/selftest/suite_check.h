#pragma once
// The verdict CI gives a suite's result file, and one suite run in-process as
// a batch run would run it: what every suite's own test uses.
#include <QString>
#include <QStringList>

#include <functional>

namespace testhelpers {

// How a suite's file is judged.
enum class TRodzajWyniku {
    // At least one "WYNIK:" line, and in every one the first two integers
    // (passed, all) are equal and not 0 (0 only when a line begins with
    // "POMINIETY", the suite's own word for a skipped run); no line begins with "[BLAD".
    Sprawdzenia,
    // No line begins with "[BLAD"; the summary is no count of checks.
    BezBledow,
};

struct TWerdykt {
    bool Zaliczony = false;
    QString Powod;       // why not, for the failure message
    QStringList Bledy;   // the file's "[BLAD" lines
};

// Reads the file (UTF-8, with or without a byte-order mark) and judges it.
TWerdykt SprawdzWynikZestawu(const QString& plik, TRodzajWyniku rodzaj);

// The text of a result file, UTF-8 with its byte-order mark dropped; empty
// when it cannot be read.
QString TekstWyniku(const QString& plik);

// Copies a folder with its sub-folders (a program's installation data for a
// run of the built program); false on the first failure.
bool KopiujFolder(const QString& z, const QString& do_);

struct TWynikUruchomienia {
    TWerdykt Werdykt;
    QStringList OknaZablokowane;  // the modal guard's lines
    QString Tekst;                // the result file as the suite wrote it
};

// Runs one suite as the batch runner does: a batch run in progress, the modal
// guard ticking, a fresh temporary program folder, the key list and every
// model provider on 127.0.0.1; `plik` is the suite's result file name in that
// folder, given to the suite as its full path.
TWynikUruchomienia UruchomZestawWsadowo(const std::function<void(const QString& sciezka)>& zestaw, const QString& plik,
                                        TRodzajWyniku rodzaj);

}  // namespace testhelpers
