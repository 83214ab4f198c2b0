#pragma once
// The AHU selection's report data: the air states of the chain as chart points
// (in the sections' on-screen order, as the draw boxes choose them), the chain
// of states with their airflows, the processes between consecutive states and
// each process's capacities; and the two reports written from it, the workbook
// and the PDF. Units: t [°C], x [kg/kg], p [Pa], airflows [m³/h], powers [kW],
// moisture [kg/h]; IP only in what the reports show.
#include "ahu/calculator.h"
#include "ahu/chart_plot.h"
#include "chart/chart_document.h"

#include <QDateTime>
#include <QImage>
#include <QString>

#include <array>

namespace ahu {

// The report data set, rebuilt for every report (entries 1..20; 0 unused).
struct TDaneRaportuKCW {
    std::array<TPunktWykresu, 21> PunktyKCW{};
    int IlePunktowKCW = 0;
    std::array<TWpisPrzeplywuKCW, 21> LancuchRaportuKCW{};  // point in PunktyKCW (0 = empty), airflow
    std::array<TPrzemianaWykresu, 21> PrzemianyKCW{};
    int IlePrzemianKCW = 0;
    std::array<TWynikPrzemiany, 21> WynikiPrzemianKCW{};
};

// Builds the report data of the window model and WynikiKCW at pressure p [Pa]
// (the calculation pressure energy::CisnienieObliczen by default).
TDaneRaportuKCW ZbudujDaneRaportuKCW(const TKalkulatorKCW& k);
TDaneRaportuKCW ZbudujDaneRaportuKCW(const TKalkulatorKCW& k, double p);

// What both reports show above their tables.
struct TNaglowekRaportuKCW {
    QString Plik;        // the chart file title
    QString Projekt, Etap, Inwestor, Projektant;
    QDateTime Data;
    double Cisnienie = 101325;  // [Pa]
};

// The workbook report: header C3..C8 and G8, point rows 14..13+n, process rows
// 20+n..19+n+m, the window picture at A28 moved down as the rows grow, 740 pt
// wide (the rows of reports::UkladRaportuWykresu). Names and texts are written
// as strings (a name starting with "=" stays text). False with `blad` when the
// file cannot be written.
bool ZapiszRaportKCWXlsx(const QString& plik, const TDaneRaportuKCW& d, const TNaglowekRaportuKCW& n, bool ip,
                         bool pl, const QImage& okno, QString* blad);

// The PDF report into `plik` (reports::EBladPdf when it cannot be written);
// opened after writing when `otworz`.
void ZapiszRaportKCWPdf(const QString& plik, const TDaneRaportuKCW& d, const TNaglowekRaportuKCW& n, bool ip, bool pl,
                        QImage okno, bool otworz);

}  // namespace ahu
