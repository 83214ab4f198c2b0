#pragma once
// The English-commands suite's table and judge: the commands of the English
// help (and two Polish controls) in report order under their group headers,
// the verdict on the assistant's reply to one of them, and its result line.
// Executing the commands is the suite's work, in ui/.
#include <QList>
#include <QString>
#include <QStringList>

namespace selftest {

struct TGrupaAngielska {
    QString Naglowek;          // "--- ... ---"
    QStringList Objasnienie;   // lines under the header (the control group's)
    QStringList Komendy;
};
// The six groups, 34 commands in all.
const QList<TGrupaAngielska>& GrupyKomendAngielskich();

enum class TWerdyktAngielski { Lokalnie, Modelowi, Blad };

// The verdict on the last reply: handed to the model when it begins with the
// thinking notice; understood locally when it is not empty and says nothing
// of not understanding; a failure otherwise (a silent success among them).
TWerdyktAngielski OcenOdpowiedzAngielska(const QString& odpowiedz);

// "[OK  ] " or "[BLAD] ", the command padded to 42 characters, " -> " and the
// reply's first 74 characters on one line ("ODDANE MODELOWI (platne!)" for a
// handed-over one).
QString LiniaKomendyAngielskiej(const QString& komenda, const QString& odpowiedz, TWerdyktAngielski w);

// The counters of one run and its lines.
struct TStanAngielski {
    QStringList Linie;
    int Polecenia = 0;
    int Lokalnie = 0;
    int Modelowi = 0;
    // Judges one reply, counts it and writes its line.
    void Ocen(const QString& komenda, const QString& odpowiedz);
};

// The seven opening lines (the last one empty).
QStringList NaglowekKomendAngielskich();
// The closing lines: an empty line, the two counter lines, an empty line, the summary.
QStringList PodsumowanieKomendAngielskich(const TStanAngielski& s);

}  // namespace selftest
