#pragma once
// Hiding and showing points, processes, chains and season systems on request.
// Until the visibility service is built, its entry keeps each request it is
// given, in order, and answers with an empty reply; callers and tests read the
// kept requests.
#include <QList>
#include <QString>
#include <QStringList>

namespace assistant {

// One request to the visibility service, as its caller gave it.
struct TZadanieWidocznosci {
    bool ukryj = false;          // hide (else show)
    bool lato = false;           // the summer system
    bool zima = false;           // the winter system
    int nrPrzemiany = 0;         // 0 or a process number
    QString nazwaNieznaleziona;  // a word the caller could not resolve, or empty
    int ostatniIndeksNazwy = 0;  // highest index the loop over the names may use
    QStringList nazwy;           // up to three point names
    int ileNazw = 0;             // how many of them are given
    bool przemiany = false;      // about processes (process, processes, chain, summer, winter)
    bool punkty = false;         // about points (point, everything)
    bool wszystko = false;       // everything, or all processes
    bool operator==(const TZadanieWidocznosci&) const = default;
};

// Sets the hidden flags of points and the draw flags of processes as asked and
// returns the reply; the caller sets WykresZmieniony and redraws.
void UstawWidocznoscPunktowIPrzemian(bool ukryj, bool lato, bool zima, QString& odpowiedz, int nrPrzemiany,
                                     const QString& nazwaNieznaleziona, int ostatniIndeksNazwy,
                                     const QStringList& nazwy, int ileNazw, bool przemiany, bool punkty,
                                     bool wszystko);

// The requests received so far, in order, and their reset (tests).
const QList<TZadanieWidocznosci>& ZadaniaWidocznosci();
void WyczyscZadaniaWidocznosci();

}  // namespace assistant
