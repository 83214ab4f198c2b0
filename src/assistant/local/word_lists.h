#pragma once
// The word lists the local request parser recognises a request by, one set per
// language: Polish and English built in, any other language read from a
// "slowa_lokalne_<code>.txt" file beside the program or in the user's folder.
#include <QString>
#include <QStringList>

namespace assistant {

// One language's lists. A list is "|"-separated alternatives, lower case and
// without Polish letters, each matched as a plain substring.
struct TSlownik {
    QString Kod;  // two-letter language code
    QString Dobor, Stop, Odzysk, Mieszanie, Przeplyw, Swieze, Zewnetrze, Adp, Zyski, Straty, Wilgoc, Pomieszczenie,
        Lato, Zima, Nagrzewnica, Chlodnica, Nawilzacz, Osuszacz, Para, Woda, Jednostki, ZaChlodnica, NawiewT, Reheat;
    bool Wczytany = false;  // the record is usable
};

void SlownikPL(TSlownik& s);
void SlownikEN(TSlownik& s);

// Reads the file of another language; returns Wczytany. A code that is not two
// ASCII letters reads no file. When no file exists the record is left alone.
bool WczytajSlownikLokalny(const QString& kod, TSlownik& s);

// The lists for a language code through a one-record cache: "pl" and "en" are
// built in, any other code comes from its file (a failed read keeps the cache).
bool SlownikJezyka(const QString& kod, TSlownik& s);

// The alternatives of a list as they are matched: each trimmed, with one blank
// put back at each end that had one; empty alternatives left out.
QStringList AlternatywyListy(const QString& lista);

}  // namespace assistant
