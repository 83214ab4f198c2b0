#pragma once
// The learned examples: "nauka.txt" in the user's data folder, UTF-8 lines
// "request TAB command" (the command's lines joined by "|"), newest last, each
// request once (letter case aside), at most kMaksLiniiNauki lines. A request
// the model once answered runs again with new numbers put in; the requests
// sharing most words with a new one show the model this user's style. File
// errors never reach the callers: learning is skipped, reuse finds nothing and
// the examples are empty.
#include <QString>
#include <QStringList>

namespace assistant {

inline constexpr int kMaksLiniiNauki = 400;
inline constexpr int kMaksZapytaniaNauki = 300;
inline constexpr int kMaksKomendyNauki = 600;

// Path of nauka.txt in the user's data folder (the folder is made when missing).
QString PlikNauki();

// A text with every number replaced by "#", lower-cased, runs of blanks made
// one and trimmed, and the numbers' texts in order. A number is a digit, or a
// "-" followed by a digit at the start or after a blank or "=", then the
// longest run of digits and of "," or "." each followed by a digit.
struct TWzorzecLiczb {
    QString wzorzec;
    QStringList liczby;
};
TWzorzecLiczb WzorzecLiczb(const QString& tekst);

// Learns a request and the command lines that answered it ("|" between lines).
void NaukaZapamietaj(const QString& zapytanie, const QString& komenda);
// The stored command of the newest request with the sentence's template, its
// numbers put in and its lines separated by CR LF, and that request; both
// empty when none fits.
void NaukaDopasujWzorzec(const QString& zdanie, QString& komenda, QString& wzorzec);
// The best `ile` examples for the query (0 or less: 2), one
// "input: <request>   ->   <command>" line each; empty when none scores 2.
QString NaukaPrzyklady(const QString& zapytanie, int ile);

// The same three on the lines of a file's text (the fuzz target and the tests).
void NaukaDopasujWzorzecWLiniach(const QStringList& linie, const QString& zdanie, QString& komenda,
                                 QString& wzorzec);
QString NaukaPrzykladyZLinii(const QStringList& linie, const QString& zapytanie, int ile);
QStringList LinieNauki(const QByteArray& bajty);

}  // namespace assistant
