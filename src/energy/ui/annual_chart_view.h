#pragma once
// The annual energy chart drawn on a QCustomPlot: the content of the last run
// (energy/annual_chart.h) turned into graphs on the two axes and items for the
// grid, bands, texts and legend, in a fixed plot area.
#include "energy/annual_chart.h"

class QCustomPlot;

namespace energy {

// Replots `wykres` from `c`: nothing when there is nothing to draw or the plot
// area is too small (the old picture stays), the no-results text alone, or the
// whole chart.
void RysujWykresRoczny(QCustomPlot* wykres, const TTrescWykresu& c);
// The empty chart of a fresh opening: white, framed in grey, no series and no texts.
void WyczyscWykresRoczny(QCustomPlot* wykres);

// Width [px] of a 7 pt chart text in the font the table gives for "Segoe UI".
int SzerokoscTekstuWykresu(const QString& tekst);

}  // namespace energy
