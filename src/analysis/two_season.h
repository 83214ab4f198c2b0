#pragma once
// One AHU for summer and winter: each season sized by a silent trial run, the
// larger airflow taken for both, and both systems drawn on one chart.
#include <QString>

#include <functional>

namespace analysis {

// The request cut into its shared part and its two season parts; Jest false
// when a season word is missing.
struct TCzesciSezonow {
    bool Jest = false;
    bool LatoPierwsze = true;
    QString Wspolna, Lato, Zima;
};
TCzesciSezonow RozdzielSezony(const QString& prosba);

// Runs the two-season command; always true (the command was handled).
bool AnalizaDwusezonowa(const QString& prosba);
// One silent trial run; the supply airflow it produced [m3/h] or -1.
double ProbaSezonu(const QString& slowoSezonu, const QString& czescSezonu, const QString& czescWspolna);

// Lower case with the Polish letters folded, every position kept.
QString UproscTekstSezonow(const QString& tekst);
// The position after the run of letters a..z that starts at the 0-based position.
int KoniecSlowa(const QString& tekst, int pozycja);
// Trimmed, stripped of leading blanks, '-' and ':', trimmed again.
QString OczyscCzescSezonu(const QString& tekst);

// The engine run used by the command (AnalizaSystemu unless replaced, for tests).
void UstawSilnikDwusezonowy(std::function<void(const QString& komenda)> silnik);

}  // namespace analysis
