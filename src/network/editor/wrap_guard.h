#pragma once
// The word-wrap guard of the editor's self-test, over the editor's source text:
// every word-wrapped label must be given its width (or be a text box), since a
// wrapped label left to size itself stands as a narrow column of words.
#include <QString>
#include <QStringList>

namespace network {

struct TWynikZawijania {
    int Etykiety = 0;      // wrapped labels seen
    QStringList Braki;     // " linia N" (1-based) of each one without its width
};

// A line that switches word wrap on (setWordWrap(true), or the editor's builder of a
// wrapped label, UtworzEtykiete) before any line comment and holding no string
// literal is a wrapped label; it is missed unless that line or the 8 before it give
// a width (UtworzEtykiete, setFixedWidth, setFixedSize, setGeometry) or make a
// text box (QTextEdit, QPlainTextEdit, QTextBrowser).
TWynikZawijania SprawdzZawijanieEtykiet(const QString& zrodlo);

}  // namespace network
