#pragma once
// The engine's share of the program-wide redraw (TForm25.FormActivate): what has
// to be brought up to date before the chart is drawn. The main window's redraw
// runs it first, then draws; every writer of the tables reaches that redraw
// through PrzerysujWykres() (chart/chart_document.h).

// In this order: the undo change detector, the view update, the chart pressure
// from the settings, the mixed points, the fog companions (through
// ChartHooks.uzupelnijPunktyMgly, which the assistant's services provide), the
// automatic airflow, the point picker's list and the process results.
void PrzeliczWykresPrzedRysowaniem();
