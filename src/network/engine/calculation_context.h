#pragma once
// The working record of one network solve: the incidence of the drawing, the
// boundary condition and head of every node, the square-law resistance, head
// offset, direction and flow of every segment, and the dense Newton system.
// The network solve creates one per calculation and hands it by reference to the
// sizing, loss and nodal-solver steps; nothing in it outlives the solve.
// Heads in metres of the working fluid, flows in m³/s (positive W1 → W2).
#include <QVector>

namespace network {

struct KontekstObliczen {
    int N = 0;                          // node count (length of Wezly)
    int S = 0;                          // segment count (length of Odcinki)

    // Per node.
    QVector<QVector<int>> Incydentne;   // segment indexes touching the node, increasing
    QVector<bool> Staly;                // the head is imposed
    QVector<double> H;                  // piezometric head [m]
    QVector<double> WyplywStaly;        // fixed outflow [m³/s]; negative = fed in
    QVector<int> IndeksWolny;           // 0..n−1 for free nodes in node order, −1 for fixed ones
    int n = 0;                          // free node count

    // Newton system, rows and columns in free-index order.
    QVector<double> Macierz;            // n × n, row-major
    QVector<double> PrawaStrona;        // negated residual, then the step

    // Per segment.
    QVector<double> R;                  // resistance [m/(m³/s)²], head loss = R·q²
    QVector<double> hp;                 // fixed head change W1 → W2 [m]
    QVector<int> Znak;                  // ±1: flow sign on entry to the solver
    QVector<double> q;                  // flow [m³/s], positive W1 → W2

    double f = 1;                       // actual-flow factor of gas flows; 1 for liquids
};

// Incident lists of the current drawing, each in increasing segment order, a
// segment under both of its end nodes; a segment whose end lies outside the node
// table is left out at that end.
QVector<QVector<int>> ListyIncydencji();

// Sizes every per-segment and per-node table of the record to the current model
// (new entries: flow 0, sign +1, head = elevation), keeping what is already there.
void DopasujKontekst(KontekstObliczen& k);

}  // namespace network
