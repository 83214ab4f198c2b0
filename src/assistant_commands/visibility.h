#pragma once
// Hiding and showing points, processes, chains and season systems on request.
// A process is shown only while both its end points are visible; a system is
// the set of points and processes joined through shared end points, and the
// system an analysis drew second carries names suffixed "_2".."_9".
#include <QList>
#include <QString>
#include <QStringList>

namespace assistant {

// Sets the hidden flags of points and the draw flags of processes as asked and
// returns the reply, which counts what changed; the caller sets
// WykresZmieniony and redraws.
//  - nrPrzemiany: 0 or a process number; nazwaNieznaleziona: a word the caller
//    could not resolve, or empty;
//  - nazwy: up to three point names, ileNazw of them given (the protocol gives 1
//    for a point or chain and 2 for the ends of a process); ostatniIndeksNazwy:
//    the highest index the loop over the names may use (callers pass 2);
//  - przemiany: about processes (process, processes, chain, summer, winter);
//    punkty: about points (point, everything); wszystko: all, or all processes.
void UstawWidocznoscPunktowIPrzemian(bool ukryj, bool lato, bool zima, QString& odpowiedz, int nrPrzemiany,
                                     const QString& nazwaNieznaleziona, int ostatniIndeksNazwy,
                                     const QStringList& nazwy, int ileNazw, bool przemiany, bool punkty,
                                     bool wszystko);

// Process n (1..IlePrzemian) hidden (with its flow labels) or shown when both
// its ends are visible; ile grows for each change.
void UstawWidocznoscPrzemiany(int n, bool ukryj, int& ile);
// Point i hidden or shown with every process that starts or ends at it.
void UstawWidocznoscPunktu(int i, bool ukryj, int& ilePunktow, int& ilePrzemian);
// Both end points of process n exist and neither is hidden.
bool CzyMoznaPokazacPrzemiane(int n);
// The system reached from point `start`, breadth first: its points (at most
// 50, the start first) and its processes, by number.
void ZbierzUklad(int start, QList<int>& punkty, QList<int>& przemiany);
// The system of the summer (lato) or winter, told apart by the second system's
// suffixed names and the season of the last analysis; false with the message
// when it cannot be told.
bool WybierzUkladSezonu(bool lato, QList<int>& punkty, QList<int>& przemiany, QString& komunikat);

}  // namespace assistant
