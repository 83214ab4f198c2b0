#pragma once
// State of the AHU block diagram drawn for the last analysis, and of the
// presentation of that analysis.
#include <QString>

namespace analysis {

// What the block diagram shows: its number of blocks, the chain name in its
// title and the variant number shown there.
struct TStanSchematuBlokowego {
    int IleBlokow = 0;
    QString NazwaLancucha;
    int NumerWariantu = 0;
};
extern TStanSchematuBlokowego SchematBlokowy;

// Clears the block diagram: no blocks, no chain name, variant 0. Undo runs it,
// since the diagram no longer matches the restored chart.
void WyczyscSchematBlokowy();

// Forgets the block diagram and presentation state of the previous analysis.
void ZresetujStanSchematu();

}  // namespace analysis
