#pragma once
// The editor's one-line status: a hint for what the user is doing (a waiting
// palette kind, a message of the last calculation or command, an empty sheet,
// routing, the mode, the selection), followed after a calculation by the
// source pressure, the gas conditions, the flow balance and the unregulated
// deviation; red when something needs attention.
#include <QString>

namespace network {

struct TStanStatusuRV {
    int FArmCzeka = -1;          // palette kind waiting to be placed; -1 none
    bool TrybRysowania = true;   // draw mode (else select mode)
    bool Trasa = false;          // a pipe is being routed
    QString Dlugosc;             // length typed while routing
    bool Ramka = false;          // rubber band under way
    int Zaznaczonych = 0;        // items in the multiple selection
};

struct TStatusRV {
    QString Tekst;
    bool Czerwony = false;       // RGB(192, 0, 0), else the window-text colour
};

// Reads the model and the results of the last calculation.
TStatusRV PodpowiedzStatusu(const TStanStatusuRV& s);

}  // namespace network
