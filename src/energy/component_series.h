#pragma once
// The series of the component charts: for the chart mode (0 the outdoor air,
// k = 1..9 the air after a section of the unit), the temperature, relative
// humidity and humidity ratio over the computed hours, each beside the outdoor
// air in grey.
#include <QList>
#include <QPointF>
#include <array>

#include "energy/calculator_state.h"

namespace energy {

// One series of a component chart: its points (hour i = 1..8760, value as
// stored: °C, %, g/kg) and the offset of its title among lines 1603..1632
// (line 1603 + TytulOd).
struct TSeriaSkladnika {
    QList<QPointF> Punkty;
    int TytulOd = 0;
};

// The six series of the window: [0] Series1 (temperature, coloured), [1] Series2
// (temperature, grey), [2] LineSeries1 (RH, coloured), [3] Series4 (RH, grey),
// [4] LineSeries2 (x, coloured), [5] Series3 (x, grey). Mode 0 fills the
// coloured series with the outdoor air and leaves the grey ones empty; mode k
// fills the grey series with the outdoor air and the coloured ones with point k.
// A mode outside 0..9 counts as 0.
std::array<TSeriaSkladnika, 6> SerieWykresuSkladnika(int tryb, const TSeriaStanow& t, const TSeriaStanow& rh,
                                                     const TSeriaStanow& x);

}  // namespace energy
