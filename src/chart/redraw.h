#pragma once
// The chart's recompute and drawing without a window: PrzeliczWykresPrzedRysowaniem,
// then RysujWykres, leave the finished chart in ObrazWykresu (chart/drawing_layer.h).
// The main window's refresh (TForm25.FormActivate) runs the same work in its
// full order with the window's steps, OdswiezWykres (chart/refresh.h); every
// writer of the tables reaches it through PrzerysujWykres() (chart/chart_document.h).
// The copy of the finished picture taken by both is kept here.
#include <QImage>

// In this order: the view update, the undo change detector, the chart pressure
// from the settings, the mixed points, the fog companions (through
// ChartHooks.uzupelnijPunktyMgly, which the assistant's services provide), the
// automatic airflow and the point picker's list.
void PrzeliczWykresPrzedRysowaniem();

// Draws the chart image in the redraw's order: grid, isolines in one pass of the
// drawing layer, margins, the SHR/eps protractor, axis titles and ticks, the label layout and every
// shown point with its label, the point tree, the direction lines, the process
// lines, the user comfort zones, the drawing elements, the labels of SHR line elements, the mark of the selected process, the
// process results and the process table; then keeps a copy of the finished
// picture for drags and previews. On the white page only the drawing elements
// are drawn.
void RysujWykres();

// The chart's background, the first part of every redraw: grid, isolines in one
// pass of the drawing layer, margins, the SHR/eps protractor, axis titles and ticks.
void RysujTloWykresu();

// The copy of the finished chart picture taken at the end of every redraw.
extern QImage KopiaObrazuWykresu;
extern bool KopiaObrazuWykresuAktualna;   // the copy is valid
// The same flag under the name the main window's frame still uses.
inline bool& KopiaObrazuWykresuWazna = KopiaObrazuWykresuAktualna;
