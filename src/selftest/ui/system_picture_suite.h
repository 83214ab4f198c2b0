#pragma once
// The suite on the picture of the computed unit that the model is given: the
// outdoor-state excerpt it reads, the judge of the pictures the analyses left,
// and the two seams its own test replaces (the analysis line and the picture).
#include <QString>
#include <QStringList>

#include <functional>

namespace selftest {

// Runs the line through the assistant's entry as the suite's own model line,
// after clearing the last analysis, the engine's question and the awaited
// completion, and returns the outdoor-state excerpt of the picture; empty when
// the line or the picture raised.
QString StanCzerpniPoAnalizie(const QString& komenda);

namespace obraz {

// From "OUTDOOR OA:" up to the next "||" (or the end), trimmed; empty when the
// picture has none.
QString WycinekCzerpni(const QString& obraz);

// What the suite's analyses left: the main picture P, the outdoor excerpts with
// and without the wet bulb, and the pictures of the coil and of the
// contradictory data.
struct TObrazy {
    QString P, E1, E2, PC, PD;
};
// The checks of the pictures as result lines: the fragment checks of P (or,
// for an empty P, the two lines that count in no total), then the wet-bulb,
// coil and contradictory-data checks with their explanations.
struct TOcenaObrazow {
    QStringList Linie;
    int Poprawne = 0;
    int Wszystkie = 0;
};
TOcenaObrazow OcenObrazy(const TObrazy& o);

// The seams: how a line is run (the assistant's entry, from the model) and
// where the picture comes from (the assistant's CURRENT SYSTEM block).
extern std::function<void(const QString& komenda)> WykonajKomendeObrazu;
extern std::function<QString()> PodajObrazUkladu;

}  // namespace obraz

}  // namespace selftest
