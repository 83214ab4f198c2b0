#pragma once
// The process table on the chart: one row per process with its flow and
// capacities, a title with pressure, altitude and unit system, the climate-year
// source while one is loaded; and the mark of the selected process.
#include "chart/table_box.h"

#include <array>
#include <vector>

struct TTabelaPrzemian {
    std::array<QString, 9> naglowki, jednostki, podpowiedzi;
    std::vector<TWierszTabeli> wiersze;
    QString tytul, podtytul, linia1, linia2;
    QPoint polozenie;
};

// Builds the table's texts and position (and stores the results of every
// process whose points exist into WynikiPrzemian, cut to 10 characters).
TTabelaPrzemian ZbudujTabelePrzemian();
// Builds and draws the table.
void RysujTabelePrzemian();
// The dotted mark of the selected drawn process.
void RysujZaznaczeniePrzemiany();
