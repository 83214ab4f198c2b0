#pragma once
// The texts of the editor's four result tables, built from the model without
// widgets: the segment table (17 columns, one more for a gas given at reference
// conditions, five more with the thermal pass), the circuit table with the
// regulation advice and the natural-flow deviation, the sprinkler-head table
// with its total row, and the bill of materials. Texts in Polish or English.
#include <QStringList>
#include <QVector>

namespace network {

struct TTabelaRV {
    QStringList Naglowki;
    QVector<QStringList> Wiersze;     // data rows, each as long as the header
    QVector<int> KolumnyPrzeplywu;    // columns that are 96 px wide
};

// Headers only (rows empty), as the tables are laid out before a calculation.
TTabelaRV UkladTabeliOdcinkow();
TTabelaRV UkladTabeliSciezek();
TTabelaRV UkladTabeliTryskaczy();
TTabelaRV UkladTabeliZestawienia();

// Headers and one row per segment, circuit, sprinkler head (then the total row)
// and bill-of-materials item.
TTabelaRV TabelaOdcinkow();
TTabelaRV TabelaSciezek();
TTabelaRV TabelaTryskaczy();
TTabelaRV TabelaZestawienia();

int LiczbaTryskaczy();

}  // namespace network
